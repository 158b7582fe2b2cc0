#include "pgn/move_text.h"

#include <QRegularExpression>
#include <array>
#include <QCoreApplication>

// Tokens are read as views into the line: a file of thousands of games has
// millions of them, and only the moves kept are copied.
bool IsResult(QStringView token)
{
    // Most tokens are moves: a first character that no result has settles it.
    if (token.isEmpty() || !(token[0] == QLatin1Char('1') || token[0] == QLatin1Char('0') || token[0] == QLatin1Char('*')))
        return false;
    switch (token.size()) {
    case 1: return token[0] == QLatin1Char('*');
    case 3: return token == QLatin1String("1-0") || token == QLatin1String("0-1");
    case 7: return token == QLatin1String("1/2-1/2");
    default: return false;
    }
}

QStringView MoveOf(QStringView token)
{
    if (token.size() == 4 && token == QLatin1String("e.p."))
        return {};
    qsizetype start = 0;
    while (start < token.size() && token[start].isDigit())
        ++start;
    qsizetype dots = start;
    while (dots < token.size() && token[dots] == QLatin1Char('.'))
        ++dots;
    if (dots > start)
        start = dots;  // a move number, with its dots
    else if (start == token.size() && token != QLatin1String("0000"))
        return {};     // a bare number (not the null move of coordinate notation)
    else
        start = 0;     // digits that are part of the move
    qsizetype end = token.size();
    while (end > start && (token[end - 1] == QLatin1Char('!') || token[end - 1] == QLatin1Char('?')))
        --end;
    return token.mid(start, end - start);
}

namespace {

bool IsFile(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('h');
}

bool IsRank(QChar c)
{
    return c >= QLatin1Char('1') && c <= QLatin1Char('8');
}

// Long algebraic with a hyphen ("e2-e4", "Ng1-f3", "e7-e8=Q") as the
// hyphen-free form the algebraic forms know ("e2e4", "Ng1f3").
QString WithoutSquareHyphen(QStringView move)
{
    const qsizetype dash = move.indexOf(QLatin1Char('-'));
    if (dash >= 2 && dash + 2 < move.size() && IsFile(move[dash - 2]) && IsRank(move[dash - 1]) &&
        IsFile(move[dash + 1]) && IsRank(move[dash + 2]))
        return move.left(dash).toString() + move.mid(dash + 1).toString();
    return move.toString();
}

bool IsNullMove(QStringView move)
{
    return move == QLatin1String("--") || move == QLatin1String("Z0") || move == QLatin1String("0000");
}

// The number of '"' in a line that are not escaped by a backslash.
int QuoteCount(QStringView line)
{
    int count = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\\'))
            ++i;
        else if (line[i] == QLatin1Char('"'))
            ++count;
    }
    return count;
}

// White space and the characters that open or close a comment or variation
// end a token; a table answers for ASCII, the one hot check of the scan.
constexpr std::array<bool, 128> kEndsAsciiToken = [] {
    std::array<bool, 128> ends{};
    for (char16_t c = 0; c < 128; ++c)
        ends[c] = QChar::isSpace(c) || c == u'{' || c == u'(' || c == u')' || c == u';';
    return ends;
}();

inline bool EndsToken(char16_t c)
{
    return c < 128 ? kEndsAsciiToken[c] : QChar::isSpace(c) || c == 0xFEFF;
}

// A line that opens a game: one whole Event tag pair, the first tag of every
// game a database writes.
bool IsGameStartLine(QStringView line)
{
    static const QRegularExpression pair(QStringLiteral("^\\[Event\\s+\"[^\"]*\"\\]\\s*$"));
    return line.startsWith(QLatin1String("[Event")) && pair.match(line).hasMatch();
}

class Scanner {
public:
    explicit Scanner(bool keepMoves, int firstLine = 0) : keepMoves_(keepMoves), firstLine_(firstLine) {}

    TGameMoveText Run(const TTextLines& lines, int from)
    {
        game_.EndLine = int(lines.size());
        bool inTagValue = false;  // a tag value that runs on from the line before
        for (int i = from; i < lines.size() && !ended_; ++i) {
            QStringView line = lines[i];
            // Files joined end to end carry the second file's byte-order mark
            // at the start of a line, before its first tag.
            if (line.startsWith(QChar(0xFEFF)))
                line = line.mid(1);
            if (inTagValue) {
                inTagValue = QuoteCount(line) % 2 == 0;
                if (!inTagValue)
                    ScanLine(line, line.lastIndexOf(QLatin1Char(']')) + 1, i);
                continue;
            }
            if (!inComment_ && line.startsWith(QLatin1Char('%')))
                continue;
            // A comment or a variation left open runs into the next game:
            // where a line is a whole Event tag after an empty line, the next
            // game begins, as other readers take it, and this game is refused.
            if ((inComment_ || variations_ > 0) && i > from && lines[i - 1].trimmed().isEmpty() && IsGameStartLine(line)) {
                game_.EndLine = i;
                game_.Error = (inComment_ ? QCoreApplication::translate("MoveText", "Комментарий «{», открытый в строке %1, не закрыт до начала следующей "
                                                                        "партии (строка %2); следующие партии читаются.")
                                          : QCoreApplication::translate("MoveText", "Вариант «(», открытый в строке %1, не закрыт до начала следующей "
                                                                        "партии (строка %2); следующие партии читаются."))
                                  .arg(firstLine_ + openedAt_ + 1)
                                  .arg(firstLine_ + i + 1);
                return std::move(game_);
            }
            if (!inComment_ && variations_ == 0 && line.trimmed().startsWith(QLatin1Char('['))) {
                // Move text, or a game's own Event tag, before it: the next
                // game's tags (a game with tags only is then a game without moves).
                const bool event = IsGameStartLine(line.trimmed());
                if (moveTextSeen_ || (event && eventSeen_)) {
                    game_.EndLine = i;
                    break;
                }
                eventSeen_ = eventSeen_ || event;
                inTagValue = QuoteCount(line) % 2 == 1;
                // Move text may follow the tag on its line: [Result "1-0"] e4 *
                if (!inTagValue)
                    ScanLine(line, line.lastIndexOf(QLatin1Char(']')) + 1, i);
                continue;
            }
            ScanLine(line, 0, i);
            if (ended_)
                game_.EndLine = i + 1;
        }
        if (!ended_ && inComment_)
            game_.Error = QCoreApplication::translate("MoveText", "Комментарий «{», открытый в строке %1, не закрыт до конца файла.")
                              .arg(firstLine_ + openedAt_ + 1);
        else if (!ended_ && variations_ > 0)
            game_.Error = QCoreApplication::translate("MoveText", "Вариант «(», открытый в строке %1, не закрыт до конца файла.")
                              .arg(firstLine_ + openedAt_ + 1);
        return std::move(game_);
    }

private:
    // Scans a line from `from` on; `number` is its index in the file. Tokens
    // are taken whole (a file of thousands of games has millions of them) and
    // a comment is skipped to its "}" in one search.
    void ScanLine(QStringView line, qsizetype from, int number)
    {
        const char16_t* chars = line.utf16();
        const qsizetype size = line.size();
        for (qsizetype i = from; i < size && !ended_;) {
            if (inComment_) {
                const qsizetype close = line.indexOf(u'}', i);
                if (close < 0)
                    return;
                inComment_ = false;
                i = close + 1;
                continue;
            }
            const char16_t c = chars[i];
            if (!EndsToken(c)) {
                qsizetype end = i + 1;
                while (end < size && !EndsToken(chars[end]))
                    ++end;
                if (variations_ == 0)
                    Flush(line.mid(i, end - i));
                i = end;
                continue;
            }
            if (c == u'{') {
                inComment_ = true;
                openedAt_ = number;
            } else if (c == u'(') {
                if (variations_++ == 0)
                    openedAt_ = number;
            } else if (c == u')' && variations_ > 0) {
                --variations_;
            } else if (c == u';') {
                return;
            }
            ++i;
        }
    }

    void Flush(QStringView token)
    {
        if (token.isEmpty() || token.startsWith(QLatin1Char('$')))
            return;
        moveTextSeen_ = true;
        if (IsResult(token)) {
            game_.Result = token.toString();
            ended_ = true;
            return;
        }
        const QStringView move = MoveOf(token);
        if (move.isEmpty())
            return;
        const std::size_t n = moveCount_++;
        if (keepMoves_)
            game_.Moves.push_back(TMoveText{uint16_t(n / 2 + 1), uint8_t(n % 2),
                                            IsNullMove(move) ? QString::fromLatin1(kNullMove)
                                                             : WithoutSquareHyphen(move).left(6),
                                            move.toString()});
    }

    const bool keepMoves_;
    TGameMoveText game_;
    std::size_t moveCount_ = 0;
    int firstLine_ = 0;  // the line of the file the scanned lines start at
    bool inComment_ = false;
    int variations_ = 0;
    int openedAt_ = 0;  // the line of the comment or outermost variation still open
    bool moveTextSeen_ = false;
    bool eventSeen_ = false;
    bool ended_ = false;

public:
    std::size_t MoveCount() const { return moveCount_; }
};

}  // namespace

TGameMoveText ReadGameMoveText(const TTextLines& lines, int from, int firstLine)
{
    return Scanner(true, firstLine).Run(lines, from);
}

TGameExtent MeasureGame(const TTextLines& lines, int from)
{
    Scanner scanner(false);
    TGameMoveText game = scanner.Run(lines, from);
    return {game.EndLine, int(scanner.MoveCount()), std::move(game.Result), std::move(game.Error)};
}
