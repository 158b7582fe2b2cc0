/*
 * Extracts the first game's main-line moves from PGN lines and finds where that game ends. The
 * scanner gathers characters into a token, which a separator or line end flushes into a result, a
 * move or nothing. Comment and variation state carries over between lines, so both may span
 * several.
 */
#include "review/move_text.h"

#include <QRegularExpression>

namespace {

bool IsResult(const QString& token)
{
    return token == QLatin1String("1-0") || token == QLatin1String("0-1") || token == QLatin1String("1/2-1/2") ||
           token == QLatin1String("*");
}

// The move in a token, or empty when the token is numbering or a glyph only.
QString MoveOf(const QString& token)
{
    // Strips numbering glued to a move: "12.e4" gives "e4" and "3..." gives nothing.
    static const QRegularExpression number(QStringLiteral("^\\d*\\.+"));
    QString move = token;
    move.remove(number);
    // A number without a dot passes the first pattern, so "12" is dropped here.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (digits.match(move).hasMatch())
        return {};
    while (!move.isEmpty() && (move.endsWith(QLatin1Char('!')) || move.endsWith(QLatin1Char('?'))))
        move.chop(1);
    return move;
}

class Scanner {
public:
    TFirstGame Run(const QStringList& lines)
    {
        // EndLine is exclusive: it covers all lines unless a result or a later tag line ends the
        // game sooner.
        game_.EndLine = int(lines.size());
        for (int i = 0; i < lines.size() && !ended_; ++i) {
            const QString& line = lines[i];
            if (!inComment_ && line.startsWith(QLatin1Char('%')))
                continue;
            // Within a comment or variation a leading bracket is ordinary text, not a tag.
            if (!inComment_ && variations_ == 0 && line.trimmed().startsWith(QLatin1Char('['))) {
                if (moveTextSeen_) {
                    game_.EndLine = i;
                    break;
                }
                continue;
            }
            ScanLine(line);
            if (ended_)
                game_.EndLine = i + 1;
        }
        return std::move(game_);
    }

private:
    void ScanLine(const QString& line)
    {
        for (qsizetype i = 0; i < line.size() && !ended_; ++i) {
            const QChar c = line[i];
            if (inComment_) {
                inComment_ = c != QLatin1Char('}');
                continue;
            }
            if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(';') ||
                c.isSpace()) {
                // Flushed before the state changes, so a move touching "(" or "{" still belongs to
                // the main line.
                Flush();
                if (c == QLatin1Char('{'))
                    inComment_ = true;
                else if (c == QLatin1Char('('))
                    ++variations_;
                else if (c == QLatin1Char(')') && variations_ > 0)
                    --variations_;
                else if (c == QLatin1Char(';'))
                    break;
                continue;
            }
            if (variations_ == 0)
                token_ += c;
        }
        Flush();
    }

    void Flush()
    {
        const QString token = std::exchange(token_, QString());
        if (token.isEmpty() || token.startsWith(QLatin1Char('$')))
            return;
        // Even a bare move number counts as move text, so a tag line after it ends the game.
        moveTextSeen_ = true;
        if (IsResult(token)) {
            ended_ = true;
            return;
        }
        const QString move = MoveOf(token);
        if (move.isEmpty())
            return;
        const std::size_t n = game_.Moves.size();
        // Numbering follows the list index: the fifth half-move, n = 4, gets move 3, side 0. Text
        // past six characters is cut, so "Qa1xb2+" loses its check sign.
        game_.Moves.push_back(TMoveText{uint16_t(n / 2 + 1), uint8_t(n % 2), move.left(6)});
    }

    TFirstGame game_;
    QString token_;
    bool inComment_ = false;
    int variations_ = 0;
    bool moveTextSeen_ = false;
    bool ended_ = false;
};

}  // namespace

TFirstGame ReadFirstGame(const QStringList& lines)
{
    return Scanner().Run(lines);
}
