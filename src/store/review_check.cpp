#include "store/review_check.h"

#include "chess/apply_move.h"
#include "chess/fen.h"
#include "chess/legal_moves.h"
#include "formats/saved_review.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>

namespace {

// A number a review may hold at `key`: absent or null, or within [low, high]
// (and whole when `whole`).
bool InRange(const QJsonObject& object, const char* key, double low, double high, bool whole)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    const double number = value.toDouble();
    return value.isDouble() && number >= low && number <= high && (!whole || number == std::floor(number));
}

// The figures of one half-move: scores within the engine's scale, a loss
// no larger than the scale's width, an accuracy in per cent, clocks within a
// year, known marks.
std::optional<QString> HalfMoveProblem(const QJsonObject& move)
{
    struct TField {
        const char* Key;
        double Low, High;
        bool Whole;
    };
    constexpr double kYear = 366.0 * 24 * 3600;
    const TField fields[] = {{"moveNo", 1, 100000, true},   {"score", -32000, 32000, true}, {"mate", -1000, 1000, true},
                             {"loss", 0, 64000, true},      {"accuracy", 0, 100, false},    {"clock", 0, kYear, false},
                             {"timeSpent", 0, kYear, false}};
    for (const TField& f : fields)
        if (!InRange(move, f.Key, f.Low, f.High, f.Whole))
            return QCoreApplication::translate("ReviewCheck", "%1 вне допустимого").arg(QLatin1String(f.Key));
    if (!move.value(QStringLiteral("moveNo")).isDouble())
        return QCoreApplication::translate("ReviewCheck", "нет номера хода");
    for (const auto& mark : move.value(QStringLiteral("marks")).toArray())
        if (!mark.isDouble() || mark.toDouble() < 0 || mark.toDouble() > 999 || mark.toDouble() != std::floor(mark.toDouble()))
            return QCoreApplication::translate("ReviewCheck", "неизвестная оценка хода");
    return std::nullopt;
}

// The moves replayed from the start: each is the mover's own piece, leaves
// its king safe, and gives the position the review writes after it.
std::optional<QString> LineProblem(const QJsonObject& review, const QJsonArray& line, const QJsonArray& moves)
{
    const QString start = review.value(QStringLiteral("startPosition")).toString();
    const QString side = review.value(QStringLiteral("startSide")).toString();
    if (side != QLatin1String("white") && side != QLatin1String("black"))
        return QCoreApplication::translate("ReviewCheck", "не указано, кто начинает");
    const TResult<TFenPosition> fen = ParseFen(start + (side == QLatin1String("white") ? QStringLiteral(" w - - 0 1") : QStringLiteral(" b - - 0 1")));
    if (!fen)
        return QCoreApplication::translate("ReviewCheck", "начальная позиция не читается");
    TBoard board = fen.Value().Board;
    int mover = side == QLatin1String("white") ? 0 : 1;
    // The analysed half-moves: all of the line, or those before a move that cannot be played.
    for (qsizetype ply = 0; ply < moves.size(); ++ply, mover = 1 - mover) {
        const QJsonObject half = line[ply].toObject();
        const QJsonObject move = moves[ply].toObject();
        const QString coord = half.value(QStringLiteral("coord")).toString();
        const QString told = move.value(QStringLiteral("side")).toString();
        const QString played = QCoreApplication::translate("ReviewCheck", "полуход %1").arg(ply + 1);
        if (move.value(QStringLiteral("coord")).toString() != coord || told != (mover == 0 ? QLatin1String("white") : QLatin1String("black")))
            return QCoreApplication::translate("ReviewCheck", "%1 не тот, что в партии").arg(played);
        if (const std::optional<QString> wrong = HalfMoveProblem(move))
            return played + QStringLiteral(": ") + *wrong;
        const QChar from = coord.size() >= 2 ? coord[0] : QChar();
        const int rank = coord.size() >= 2 ? coord[1].unicode() - '0' : 0;
        const char piece = TBoard::IsSquare(char(from.unicode()), rank) ? board.at(char(from.unicode()), rank) : '\0';
        if (piece == '\0' || (piece >= 'a') != (mover == 1) || !ApplyMove(coord, board) || KingInCheck(board, mover) ||
            PiecePlacement(board) != half.value(QStringLiteral("position")).toString())
            return QCoreApplication::translate("ReviewCheck", "%1 (%2) не ход в этой позиции").arg(played, coord.left(5));
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> ReviewProblem(const QJsonObject& review)
{
    const QJsonValue moves = review.value(QStringLiteral("moves")), line = review.value(QStringLiteral("line"));
    if (!moves.isArray() || !line.isArray() || moves.toArray().isEmpty())
        return QCoreApplication::translate("ReviewCheck", "нет ходов партии");
    // A review that ended at a move that cannot be played holds the half-moves before it.
    const bool partial = review.value(QStringLiteral("end")).toString() == QLatin1String("noMatch");
    if (partial ? moves.toArray().size() > line.toArray().size() : moves.toArray().size() != line.toArray().size())
        return QCoreApplication::translate("ReviewCheck", "ходов анализа %1, а в партии %2").arg(moves.toArray().size()).arg(line.toArray().size());
    if (std::optional<QString> wrong = SettingsOutOfRange(review.value(QStringLiteral("settings")).toObject()))
        return wrong;
    const QJsonObject accuracy = review.value(QStringLiteral("accuracy")).toObject();
    for (const char* colour : {"white", "black"}) {
        const QJsonObject side = accuracy.value(QLatin1String(colour)).toObject();
        if (!InRange(side, "accuracy", 0, 100, false) || !InRange(side, "averageLoss", 0, 64000, false))
            return QCoreApplication::translate("ReviewCheck", "точность или потеря вне допустимого");
    }
    return LineProblem(review, line.toArray(), moves.toArray());
}
