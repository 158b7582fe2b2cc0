#include "review/pgn_export.h"

#include "annotations/comment_composer.h"
#include "chess/legal_moves.h"
#include "review/game_line.h"
#include "chess/san_writer.h"
#include "engine/move_assessment.h"
#include "review/move_text.h"
#include "review/statistics.h"
#include "util/number_format.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr int kLineWidth = 80;
constexpr int kVariationHalfMoves = 8;

// Words joined by blanks into lines of at most kLineWidth characters.
class TWrapper {
public:
    void Add(const QString& token)
    {
        if (!line_.isEmpty() && line_.size() + 1 + token.size() > kLineWidth) {
            text_ += line_ + QLatin1Char('\n');
            line_.clear();
        }
        line_ += (line_.isEmpty() ? QString() : QStringLiteral(" ")) + token;
    }
    // Joined to the token before it, as ")" closing a variation.
    void Attach(const QString& text)
    {
        if (line_.isEmpty() || line_.size() + text.size() > kLineWidth)
            Add(text);
        else
            line_ += text;
    }
    // A comment: its words may wrap, the eval command stays whole.
    void AddComment(const QString& eval, const QString& words)
    {
        Add(QStringLiteral("{"));
        if (!eval.isEmpty())
            Add(QStringLiteral("[%eval ") + eval + QLatin1Char(']'));
        QString clean = words;
        clean.replace(QLatin1Char('}'), QLatin1Char(')'));  // a "}" would end the comment
        for (const QString& word : clean.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            Add(word);
        Add(QStringLiteral("}"));
    }
    QString Text() const { return text_ + line_ + QLatin1Char('\n'); }

private:
    QString text_, line_;
};

QString Quoted(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString MoveNumberToken(const TMove& move, bool afterBreak)
{
    if (move.Side == 0)
        return QString::number(move.MoveNo) + QLatin1Char('.');
    return afterBreak ? QString::number(move.MoveNo) + QStringLiteral("...") : QString();
}

uint16_t QualityCode(const TMove& move)
{
    for (uint16_t code : move.Marks)
        if (code >= 1 && code <= 9)
            return code;
    return 0;
}

// The engine's best line of the half-move's deepest depth, written from the
// position before the played move.
void AddBestLine(TWrapper& out, const TMove& played, TBoard board, QString last)
{
    const TMove* move = played.Candidates.Deepest(0);
    if (move == nullptr)
        return;
    out.Add(QStringLiteral("(") + QString::number(played.MoveNo) +
            (played.Side == 0 ? QStringLiteral(".") : QStringLiteral("...")));
    const QString evaluation = WhiteEvaluation(*move);
    for (int n = 0; move != nullptr && n < kVariationHalfMoves; ++n, move = move->Next) {
        const QString coord = move->Coord.str();
        if (!IsLegalMove(board, coord, move->Side, last))
            break;
        if (n > 0 && move->Side == 0)
            out.Add(QString::number(move->MoveNo) + QLatin1Char('.'));
        out.Add(WriteSan(board, coord, move->Side, last));
        if (n == 0)
            out.AddComment(evaluation, QString());
        ApplyMove(coord, board);
        last = coord;
    }
    out.Attach(QStringLiteral(")"));
}

// "Статистика. Белые: ...; ... Черные: ..." with the figures of the tree's
// statistics and accuracy branches (fractions to two decimals); empty when
// the run ended without them.
QString StatisticsText(const TGameState& state)
{
    const auto& branches = state.Tree.Root().Children;
    if (std::none_of(branches.begin(), branches.end(), [](const auto& b) { return b->Kind == TNodeKind::Statistics; }))
        return {};
    const QChar sep = state.DecimalSeparator;
    const auto twoDecimals = [sep](double value) { return FormatFixed(value, 2, sep); };
    QStringList parts;
    for (int side = 0; side < 2; ++side)
        parts << SideName(side) + QStringLiteral(": ") +
                     DeviationFigures(state.Statistics, side, state.Moves.size(), twoDecimals).join(QStringLiteral("; ")) +
                     QLatin1Char('.');
    for (int side = 0; side < 2; ++side)
        parts << SideName(side) + QStringLiteral(": ") +
                     AccuracyFigures(state.Accuracy[std::size_t(side)], sep).join(QStringLiteral("; ")) + QLatin1Char('.');
    return QStringLiteral("Статистика. ") + parts.join(QLatin1Char(' '));
}

QString ResultOf(const TGameState& state, const std::vector<TTagPair>& tags)
{
    static const QStringList results{QStringLiteral("1-0"), QStringLiteral("0-1"), QStringLiteral("1/2-1/2"),
                                     QStringLiteral("*")};
    const TFirstGame game = ReadFirstGame(TTextLines(state.GameText.join(QLatin1Char('\n'))));
    if (results.contains(game.Result))
        return game.Result;
    for (const TTagPair& tag : tags)
        if (tag.Name == QLatin1String("Result") && results.contains(tag.Value))
            return tag.Value;
    return QStringLiteral("*");
}

}  // namespace

int QualityNag(uint16_t code)
{
    static constexpr std::array<int, 10> nags = {0, 1, 2, 3, 4, 5, 6, 8, 7, 4};
    return code < nags.size() ? nags[code] : 0;
}

QString WhiteEvaluation(const TMove& move)
{
    const int toWhite = move.Side == 0 ? 1 : -1;
    if (move.Mate) {
        // The mover's distance before the move, seen by the side to move after it.
        const TMateDistance after = MateAfterReply(move.Mate);
        if (!after || *after == 0)
            return {};
        return QStringLiteral("#") + QString::number(-toWhite * *after);
    }
    return QString::number(toWhite * move.Score / 100.0, 'f', 2);
}

QString AnnotatedPgn(const TGameState& state)
{
    const std::vector<TTagPair> tags = ReadTagPairs(state.GameText);
    const QString result = ResultOf(state, tags);
    const auto tagValue = [&tags](const char* name, const char* missing) {
        for (const TTagPair& tag : tags)
            if (tag.Name == QLatin1String(name))
                return tag.Value;
        return QString::fromLatin1(missing);
    };
    static const char* const roster[] = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};
    QString text;
    for (const char* name : roster) {
        const QString value = QLatin1String(name) == QLatin1String("Result")
                                  ? result
                                  : tagValue(name, QLatin1String(name) == QLatin1String("Date") ? "????.??.??" : "?");
        text += QLatin1Char('[') + QLatin1String(name) + QLatin1Char(' ') + Quoted(value) + QStringLiteral("]\n");
    }
    for (const TTagPair& tag : tags) {
        const bool inRoster = std::any_of(std::begin(roster), std::end(roster),
                                          [&tag](const char* name) { return tag.Name == QLatin1String(name); });
        if (!inRoster && tag.Name != QLatin1String("Annotator"))
            text += QLatin1Char('[') + tag.Name + QLatin1Char(' ') + Quoted(tag.Value) + QStringLiteral("]\n");
    }
    text += QStringLiteral("[Annotator \"Ладьевид " LADYEVID_VERSION "\"]\n\n");

    TWrapper out;
    const TGameLine line = ReadGameLine(state.GameText, state.Start);
    TBoard board = state.Start.Board;
    QString last;
    bool afterBreak = true;  // a comment or variation came last: Black's move needs its number
    bool resolved = true;    // the board follows the game as long as each move is known
    // The statistics open the move text: a comment after the last move's own
    // would be two comments in a row, which some readers refuse.
    if (const QString statistics = StatisticsText(state); !statistics.isEmpty())
        out.AddComment(QString(), statistics);
    const std::size_t analysed = state.Searches.size();
    for (std::size_t i = 0; i < state.Moves.size(); ++i) {
        const TMove& move = *state.Moves[i];
        // The engine's reading of an analysed move, else the text's only legal move.
        QString coord = move.Coord.str();
        if (coord.isEmpty() && qsizetype(i) < line.Coords.size())
            coord = line.Coords[qsizetype(i)];
        resolved = resolved && !coord.isEmpty();
        if (const QString number = MoveNumberToken(move, afterBreak); !number.isEmpty())
            out.Add(number);
        afterBreak = false;
        // A move the board cannot follow is written as the game text has it.
        out.Add(resolved ? WriteSan(board, coord, move.Side, last) : move.San.str());
        if (i < analysed) {
            const uint16_t quality = QualityCode(move);
            if (const int nag = QualityNag(quality); nag != 0)
                out.Add(QLatin1Char('$') + QString::number(nag));
            out.AddComment(WhiteEvaluation(move), ComposeComment(move, board, state.Moves, state.Annotations));
            if (quality == WeakMove || quality == Blunder || quality == DubiousMove || quality == WorstMove)
                AddBestLine(out, move, board, last);
            afterBreak = true;
        }
        if (resolved) {
            ApplyMove(coord, board);
            last = coord;
        }
    }
    out.Add(result);
    return text + out.Text();
}
