#include "formats/text_report.h"

#include "review/cost_words.h"

#include "annotations/move_label.h"
#include "chess/move_notation.h"
#include "chess/score.h"
#include "pgn/pgn_tags.h"
#include "review/accuracy.h"
#include "review/mark_colour.h"
#include "review/move_assessment.h"
#include "util/number_format.h"
#include "util/text_decode.h"

#include <QCoreApplication>

namespace {

constexpr int kWidth = 100;
constexpr int kLabelWidth = 24;  // the table's first column
constexpr int kSideWidth = 36;   // each side's column

// Cut to `width` characters, the last one an ellipsis when cut.
QString Fit(const QString& text, int width)
{
    return text.size() <= width ? text : text.left(width - 1) + QChar(0x2026);
}

// A mark's text in its colour (ANSI 24-bit) when colours are wanted.
QString Coloured(const QString& text, uint16_t quality, bool colour)
{
    const std::optional<TMarkColour> c = colour ? MarkColourOf(quality) : std::nullopt;
    if (!c || text.isEmpty())
        return text;
    return QStringLiteral("\033[38;2;%1;%2;%3m%4\033[0m").arg(c->Red).arg(c->Green).arg(c->Blue).arg(text);
}

// Pawns with two decimals ("1,00").
QString Pawns(int centipawns, QChar sep)
{
    return FormatFixed(centipawns / 100.0, 2, sep);
}

QString WhiteEvaluation(const TMove& move, QChar sep)
{
    return WhiteEvaluationText(move.Score, move.Mate, move.Side, sep);
}

// Trailing spaces cut: a line ends where its text does.
QString Ended(QString line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}


bool Analysed(const TGameState& state, std::size_t ply, std::size_t analysed)
{
    return ply < analysed && ply < state.Result.Moves.size();
}

// The book moves of each side: the game's first half-moves on the classification's positions.
std::array<int, 2> BookMoves(const TGameState& state)
{
    std::array<int, 2> book{};
    for (int ply = 0; ply < state.Document.Opening.BookPlies; ++ply)
        ++book[std::size_t((state.Document.Start.SideToMove + ply) % 2)];
    return book;
}

QString Row(const QString& label, const QString& white, const QString& black)
{
    return Ended(Fit(label, kLabelWidth - 1).leftJustified(kLabelWidth) + Fit(white, kSideWidth - 1).leftJustified(kSideWidth) +
                 Fit(black, kSideWidth - 1));
}

// Who played how well: accuracy, average loss, the marks, book moves.
QStringList SummaryTable(const TGameState& state, bool colour)
{
    const QChar sep = state.Settings.DecimalSeparator;
    const TAccuracy& a = state.Result.Accuracy;
    QStringList lines{Row(QString(), QCoreApplication::translate("TextReport", "Белые"), QCoreApplication::translate("TextReport", "Чёрные")),
                      Row(QString(), WithoutControlCharacters(PlayerName(state.Document.Header.Players, 0)),
                          WithoutControlCharacters(PlayerName(state.Document.Header.Players, 1)))};
    if (a[0].Moves + a[1].Moves == 0)
        return lines;
    lines << Row(QCoreApplication::translate("TextReport", "Точность"), FormatFixed(a[0].Accuracy, 1, sep) + QStringLiteral(" %"),
                 FormatFixed(a[1].Accuracy, 1, sep) + QStringLiteral(" %"))
          << Row(QCoreApplication::translate("TextReport", "Средняя потеря, пешки"), Pawns(int(a[0].AverageLoss), sep), Pawns(int(a[1].AverageLoss), sep));
    struct TMarkRow {
        std::vector<uint16_t> Codes;
        const char* Name;
    };
    static const TMarkRow rows[] = {{{BrilliantMove}, QT_TRANSLATE_NOOP("TextReport", "блестящие ходы")},
                                    {{GoodMove}, QT_TRANSLATE_NOOP("TextReport", "хорошие ходы")},
                                    {{ClearBestMove}, QT_TRANSLATE_NOOP("TextReport", "явно сильнейшие ходы")},
                                    {{OnlyMove}, QT_TRANSLATE_NOOP("TextReport", "единственные ходы")},
                                    {{DubiousMove}, QT_TRANSLATE_NOOP("TextReport", "неточности")},
                                    {{WeakMove}, QT_TRANSLATE_NOOP("TextReport", "ошибки")},
                                    {{Blunder, WorstMove}, QT_TRANSLATE_NOOP("TextReport", "грубые ошибки")},
                                    {{MissedChance}, QT_TRANSLATE_NOOP("TextReport", "упущенные возможности")}};
    for (const TMarkRow& row : rows) {
        int count[2] = {0, 0};
        for (int side = 0; side < 2; ++side)
            for (uint16_t code : row.Codes)
                count[side] += MarkCount(a[std::size_t(side)], code);
        // The mark is coloured after the label is padded: escapes take no column.
        const QString mark = ReaderMark(row.Codes.front()).trimmed();
        const QString label = (mark + QLatin1Char(' ') + QCoreApplication::translate("TextReport", row.Name)).leftJustified(kLabelWidth);
        lines << Coloured(mark, row.Codes.front(), colour) + label.mid(mark.size()) +
                     QString::number(count[0]).leftJustified(kSideWidth) + QString::number(count[1]);
    }
    const std::array<int, 2> book = BookMoves(state);
    lines << Row(QCoreApplication::translate("TextReport", "Ходы по теории"), QString::number(book[0]), QString::number(book[1]));
    return lines;
}

constexpr int kNotationWidth = 13, kEvaluationWidth = 7, kHalfMoveWidth = kNotationWidth + kEvaluationWidth + 4;

// One half-move of the list: its notation with its mark, and its evaluation when analysed.
QString ListedMove(const TGameState& state, std::size_t ply, std::size_t analysed, bool colour)
{
    if (!Analysed(state, ply, analysed))
        return WithoutControlCharacters(state.Document.GameMoves.Moves[ply].San).leftJustified(kHalfMoveWidth);
    const TMove& m = *state.Result.Moves[ply];
    const uint16_t quality = MarkedQuality(m);
    const QString notation = MoveNotation(m), mark = ReaderMark(quality), missed = MissedMark(m);
    // Padded before the mark is coloured: escapes take no column.
    const QString padding = QString(std::max(1, kNotationWidth - int(notation.size() + mark.size() + missed.size())), QLatin1Char(' '));
    return notation + Coloured(mark, quality, colour) + Coloured(missed, MissedChance, colour) + padding +
           WhiteEvaluation(m, state.Settings.DecimalSeparator).rightJustified(kEvaluationWidth) + QStringLiteral("    ");
}

// The game as numbered lines of two half-moves.
QStringList MoveList(const TGameState& state, std::size_t analysed, bool colour)
{
    QStringList lines;
    const std::size_t count = state.Document.GameMoves.Moves.size();
    int number = state.Document.Start.MoveNumber;
    // A game from a position with Black to move starts its first line with "...".
    std::size_t ply = 0;
    QString line;
    if (state.Document.Start.SideToMove == 1 && count > 0) {
        line = QStringLiteral("%1. ").arg(number, 4) + QStringLiteral("...").leftJustified(kHalfMoveWidth);
        line += ListedMove(state, ply++, analysed, colour);
        lines << Ended(line);
        ++number;
    }
    for (; ply < count; ply += 2, ++number) {
        line = QStringLiteral("%1. ").arg(number, 4) + ListedMove(state, ply, analysed, colour);
        if (ply + 1 < count)
            line += ListedMove(state, ply + 1, analysed, colour);
        lines << Ended(line);
    }
    return lines;
}

// Words wrapped to the width, each line indented.
QStringList Wrapped(const QString& text, int indent)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > kWidth) {
            lines << QString(indent, QLatin1Char(' ')) + line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << QString(indent, QLatin1Char(' ')) + line;
    return lines;
}

bool KeyMoment(uint16_t quality)
{
    return quality == WeakMove || quality == Blunder || quality == WorstMove || quality == BrilliantMove;
}

// Each mistake (?, ??, ???) and brilliant move: the better move and its line, the loss, what is said of it.
QStringList KeyMoments(const TGameState& state, const std::vector<TMoveMemo>& analysed, bool colour)
{
    const QChar sep = state.Settings.DecimalSeparator;
    QStringList lines;
    for (std::size_t ply = 0; ply < analysed.size() && ply < state.Result.Moves.size(); ++ply) {
        const TMove& m = *state.Result.Moves[ply];
        const uint16_t quality = MarkedQuality(m);
        const bool missed = MarkedMissed(m);
        if (!KeyMoment(quality) && !missed)
            continue;
        QString head = MoveNumberPrefix(m.MoveNo, m.Side) + MoveNotation(m) + Coloured(ReaderMark(quality).trimmed(), quality, colour) +
                       Coloured(MissedMark(m), MissedChance, colour) + QStringLiteral("  ") + WhiteEvaluation(m, sep) + QStringLiteral("  ") +
                       MarkNames(quality, missed).join(QStringLiteral(", "));
        // A mate is said as a mate, never as a loss in pawns.
        if (const QString cost = CostWords(m, sep); quality != BrilliantMove && !cost.isEmpty())
            head += QStringLiteral(", ") + cost;
        lines << QString() << QStringLiteral("  ") + head;
        const TMove* best = m.Candidates.Deepest(0);
        if (quality != BrilliantMove && best != nullptr && best->Coord.str() != m.Coord.str())
            lines << Wrapped(QCoreApplication::translate("TextReport", "Лучше: %1 (%2)").arg(WrittenLine(best, kBetterLineMoves), WhiteEvaluation(*best, sep)), 6);
        lines << Wrapped(WithoutControlCharacters(analysed[ply].Commentary), 6);
    }
    if (lines.isEmpty())
        lines << QStringLiteral("  ") + QCoreApplication::translate("TextReport", "Ни ошибок, ни блестящих ходов.");
    return lines;
}

}  // namespace

QString TextReport(const TGameState& state, const QStringList& header, const std::vector<TMoveMemo>& analysed,
                   bool colour)
{
    QStringList lines;
    // What comes from the game's text never reaches a terminal as a control character.
    for (const QString& line : header)
        if (!line.trimmed().isEmpty())
            lines << Fit(WithoutControlCharacters(line), kWidth);
    const std::size_t total = state.Document.GameMoves.Moves.size();
    if (analysed.size() < total)
        lines << QCoreApplication::translate("TextReport", "Проанализировано полуходов: %1 из %2.").arg(analysed.size()).arg(total);
    lines << QString() << SummaryTable(state, colour) << QString() << QCoreApplication::translate("TextReport", "Ходы") << MoveList(state, analysed.size(), colour)
          << QString() << QCoreApplication::translate("TextReport", "Ключевые моменты") << KeyMoments(state, analysed, colour);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
