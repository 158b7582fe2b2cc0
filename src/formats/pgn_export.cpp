#include "formats/pgn_export.h"

#include "chess/apply_move.h"
#include "annotations/move_label.h"
#include "chess/legal_moves.h"
#include "pgn/game_line.h"
#include "chess/san_writer.h"
#include "review/move_assessment.h"
#include "review/move_memo.h"
#include "pgn/move_text.h"
#include "pgn/own_annotations.h"
#include "review/statistics.h"
#include "util/number_format.h"
#include "util/text_decode.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <iterator>
#include <QCoreApplication>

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
    // One comment: the game's own words first, then the eval command and the
    // review's words. Words may wrap; a command ("[%clk 0:05:00]") stays whole.
    void AddComment(const QString& own, const QString& eval, const QString& words)
    {
        QString text = own;
        if (!eval.isEmpty())
            text += QStringLiteral(" [%eval ") + eval + QLatin1Char(']');
        text += QLatin1Char(' ') + words;
        text.replace(QLatin1Char('}'), QLatin1Char(')'));  // a "}" would end the comment
        if (text.trimmed().isEmpty())
            return;
        Add(QStringLiteral("{"));
        static const QRegularExpression unit(QStringLiteral("\\[%[^\\]]*\\]|\\S+"));
        for (const QRegularExpressionMatch& m : unit.globalMatch(text))
            Add(m.captured().simplified());
        Add(QStringLiteral("}"));
    }
    // Text written as it stands, wrapped at its blanks (a variation of the game's own).
    void AddText(const QString& text)
    {
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            Add(word);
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

// A variation of the moves `coords` instead of the half-move `moveNo` of
// `side`, from the position before it, as far as each move can be played;
// `evaluation` comments its first move.
void AddVariation(TWrapper& out, int moveNo, int side, const QStringList& coords, TBoard board, QString last,
                  const QString& evaluation)
{
    out.Add(QStringLiteral("(") + QString::number(moveNo) + (side == 0 ? QStringLiteral(".") : QStringLiteral("...")));
    for (int n = 0; n < coords.size(); ++n) {
        const QString& coord = coords[n];
        if (!IsLegalMove(board, coord, side, last))
            break;
        if (n > 0 && side == 0)
            out.Add(QString::number(moveNo) + QLatin1Char('.'));
        out.Add(WriteSan(board, coord, side));
        if (n == 0)
            out.AddComment(QString(), evaluation, QString());
        ApplyMove(coord, board);
        last = coord;
        moveNo += side;
        side = 1 - side;
    }
    out.Attach(QStringLiteral(")"));
}

// The engine's best line of the half-move's deepest depth, written from the
// position before the played move.
void AddBestLine(TWrapper& out, const TMove& played, const TBoard& board, const QString& last)
{
    const TMove* best = played.Candidates.Deepest(0);
    if (best == nullptr)
        return;
    QStringList coords;
    for (const TMove* move = best; move != nullptr && coords.size() < kVariationHalfMoves; move = move->Next)
        coords << move->Coord.str();
    AddVariation(out, played.MoveNo, played.Side, coords, board, last, WhiteEvaluation(*best));
}

// The lines the user played out and kept from the position before half-move
// `ply`; true when there were any.
bool AddKeptLines(TWrapper& out, const TGameState& state, const TMove& move, int ply, const TBoard& board, const QString& last)
{
    bool any = false;
    for (const TShownLine& variation : state.Document.KeptLines)
        if (variation.Ply == ply) {
            AddVariation(out, move.MoveNo, move.Side, variation.Moves, board, last, QString());
            any = true;
        }
    return any;
}

// "Статистика. Белые: ...; ... Черные: ..." with the figures of the run's
// statistics and accuracy (fractions to two decimals); empty when the run
// ended without them.
QString StatisticsText(const TGameState& state)
{
    if (!state.Result.Summarised)
        return {};
    const QChar sep = state.Settings.DecimalSeparator;
    const auto twoDecimals = [sep](double value) { return FormatFixed(value, 2, sep); };
    QStringList parts;
    for (int side = 0; side < 2; ++side)
        parts << SideName(side) + QStringLiteral(": ") +
                     DeviationFigures(state.Result.Statistics, side, state.Result.Moves.size(), twoDecimals).join(QStringLiteral("; ")) +
                     QLatin1Char('.');
    for (int side = 0; side < 2; ++side)
        parts << SideName(side) + QStringLiteral(": ") +
                     AccuracyFigures(state.Result.Accuracy[std::size_t(side)], sep).join(QStringLiteral("; ")) + QLatin1Char('.');
    // The star and the square are said once: no reader of a PGN file is told them elsewhere.
    parts << QCoreApplication::translate("PgnExport", "%1 — %2, %3 — %4.")
                 .arg(ReaderMark(ClearBestMove).trimmed(), QualityName(ClearBestMove), ReaderMark(OnlyMove).trimmed(), QualityName(OnlyMove));
    return QCoreApplication::translate("PgnExport", "Статистика. ") + parts.join(QLatin1Char(' '));
}

QString ResultOf(const TGameState& state, const std::vector<TTagPair>& tags)
{
    static const QStringList results{QStringLiteral("1-0"), QStringLiteral("0-1"), QStringLiteral("1/2-1/2"),
                                     QStringLiteral("*")};
    if (results.contains(state.Document.GameMoves.Result))
        return state.Document.GameMoves.Result;
    for (const TTagPair& tag : tags)
        if (tag.Name == QLatin1String("Result") && results.contains(tag.Value))
            return tag.Value;
    return QStringLiteral("*");
}

}  // namespace

bool IsPositionNag(uint16_t code)
{
    // The position, space and initiative codes are numbered as the standard
    // NAGs that say the same: $10 drawish ... $21 Black has a crushing
    // advantage, $24-$29 space, $36-$41 initiative and attack.
    return (code >= DrawnPosition && code <= BlackCanResign + 1) || (code >= SlightSpaceWhite && code <= DecisiveSpaceWhite + 1) ||
           (code >= InitiativeWhite && code <= AttackWhite + 1);
}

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

namespace {

// The seven tags every game has first, the game's other tags, the
// classification's names where the game gives none of its own, the annotator.
QString TagSection(const TGameState& state, const std::vector<TTagPair>& tags, const QString& result)
{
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
    // The classification's names where the game gives none of its own.
    const TOpening& opening = state.Document.Opening.Opening;
    const std::pair<const char*, QString> named[] = {
        {"ECO", opening.Eco}, {"Opening", opening.Name}, {"Variation", opening.Variation}};
    for (const auto& [name, value] : named)
        if (!value.isEmpty() && tagValue(name, "").isEmpty())
            text += QLatin1Char('[') + QLatin1String(name) + QLatin1Char(' ') + Quoted(value) + QStringLiteral("]\n");
    // The program's name in the review's language.
    text += QStringLiteral("[Annotator \"%1 " LADYEVID_VERSION "\"]\n\n").arg(QCoreApplication::translate("PgnExport", "Ладьевид"));
    return text;
}

// The game's own NAGs of a half-move, then the review's: its quality and position codes.
QStringList MoveNags(const TMove& move, const TMoveNotes& notes, bool analysed)
{
    QStringList nags = notes.Nags;
    if (analysed) {
        if (const int nag = QualityNag(MarkedQuality(move)); nag != 0)
            nags << QLatin1Char('$') + QString::number(nag);
        for (const uint16_t code : move.Marks)
            if (IsPositionNag(code))
                nags << QLatin1Char('$') + QString::number(code);
    }
    nags.removeDuplicates();
    return nags;
}

// An evaluation the file already gives (a server's analysis) makes way for
// the review's: readers take the first one they find.
QString WithoutEvaluation(QString words)
{
    static const QRegularExpression evalCommand(QStringLiteral("\\[%eval[^\\]]*\\]"));
    return words.remove(evalCommand);
}

// The review's words of an analysed half-move: the missed chance first (it
// has no NAG of its own), then the commentary.
QString ReviewWords(const TGameState& state, const TMove& move, const TBoard& board)
{
    QString words = MoveMemo(state, move, board).Commentary;
    // A rules file that has a sentence of its own for the missed chance has said it.
    if (!MarkedMissed(move) || words.contains(MissedChanceWord()))
        return words;
    return MissedChanceWord() + QStringLiteral(". ") + words;
}

}  // namespace

QString AnnotatedPgn(const TGameState& state)
{
    const std::vector<TTagPair>& tags = state.Document.Tags;
    const QString result = ResultOf(state, tags);
    const QString text = TagSection(state, tags, result);
    TWrapper out;
    const TGameLine& line = state.Document.Line;
    TBoard board = state.Document.Start.Board;
    QString last;
    bool afterBreak = true;  // a comment or variation came last: Black's move needs its number
    bool resolved = true;    // the board follows the game as long as each move is known
    // The game's own comments, NAGs and variations stay where they were, the
    // review's after them in the same place. The statistics open the move
    // text with the game's first comment: two comments in a row are refused
    // by some readers.
    const TOwnAnnotations own = ReadOwnAnnotations(state.Document.GameText);
    const std::size_t analysedCount = state.Result.Searches.size();
    out.AddComment(own.Before.join(QLatin1Char(' ')), QString(), StatisticsText(state));
    for (std::size_t i = 0; i < state.Result.Moves.size(); ++i) {
        const TMove& move = *state.Result.Moves[i];
        const TMoveNotes notes = i < own.After.size() ? own.After[i] : TMoveNotes{};
        // The engine's reading of an analysed move, else the text's only legal move.
        QString coord = move.Coord.str();
        if (coord.isEmpty() && qsizetype(i) < line.Coords.size())
            coord = line.Coords[qsizetype(i)];
        resolved = resolved && !coord.isEmpty();
        if (const QString number = MoveNumberToken(move, afterBreak); !number.isEmpty())
            out.Add(number);
        afterBreak = false;
        // A move the board cannot follow is written as the game text has it.
        out.Add(resolved ? WriteSan(board, coord, move.Side) : move.San.str());
        const bool analysed = i < analysedCount;
        for (const QString& nag : MoveNags(move, notes, analysed))
            out.Add(nag);
        const QString ownWords = analysed ? WithoutEvaluation(notes.Comments.join(QLatin1Char(' '))) : notes.Comments.join(QLatin1Char(' '));
        if (analysed)
            out.AddComment(ownWords, WhiteEvaluation(move), ReviewWords(state, move, board));
        else
            out.AddComment(ownWords, QString(), QString());
        for (const QString& variation : notes.Variations)
            out.AddText(variation);
        const uint16_t quality = analysed ? MarkedQuality(move) : 0;
        if (analysed && (IsErrorMark(quality) || MarkedMissed(move)))
            AddBestLine(out, move, board, last);
        const bool kept = resolved && AddKeptLines(out, state, move, int(i), board, last);
        afterBreak = analysed || kept || !ownWords.isEmpty() || !notes.Variations.isEmpty();
        if (resolved) {
            ApplyMove(coord, board);
            last = coord;
        }
    }
    out.Add(result);
    // Control characters of the game's text, the rules or the classification
    // never reach the file: other readers refuse them, and so would this program.
    return WithoutControlCharacters(text + out.Text());
}
