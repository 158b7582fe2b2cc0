/*
 * Gathers a player's results, accuracy and mistakes from the review database and presents them as
 * JSON or as a text report. PlayerInsights resolves the names and builds one condition on games
 * that both queries share. ReadGames has to run first, because it records the player's colour in
 * each game and ReadMoves uses that to drop the opponent's moves. Many fields hold running sums
 * while rows are read and are divided into averages once afterwards, so they must not be read or
 * divided earlier. The remaining functions fetch the text, review or title of a single stored
 * game.
 */
#include "store/insights.h"

#include "pgn/time_control.h"
#include "store/player_aliases.h"


#include "review/cost_words.h"
#include "review/move_assessment.h"
#include "util/number_format.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <map>

namespace {

// Running sums of a group of moves.
struct TMoveSums {
    int Moves = 0, Mistakes = 0;
    double Accuracy = 0;
    void Add(double accuracy, int quality)
    {
        ++Moves;
        Accuracy += accuracy;
        Mistakes += IsErrorMark(uint16_t(quality)) ? 1 : 0;
    }
    TPhaseFigures Figures() const
    {
        // An empty group returns default figures instead of dividing by zero. With 40 moves, an
        // accuracy sum of 3400 and 3 mistakes, the result is 85 and 7.5.
        return Moves == 0 ? TPhaseFigures{} : TPhaseFigures{Moves, Accuracy / Moves, 100.0 * Mistakes / Moves};
    }
};

double Per100(int count, int moves) { return moves > 0 ? 100.0 * count / moves : 0.0; }

QJsonArray SplitsJson(const std::vector<TSplitFigures>& splits)
{
    QJsonArray array;
    for (const TSplitFigures& f : splits) {
        QJsonObject o{{"name", f.Name}, {"games", f.Games}, {"score", f.Score}, {"accuracy", f.Accuracy}};
        // The rating is written only when some game of the split had one, so a missing key means
        // unknown and never has to be told apart from 0.
        if (f.Rated > 0)
            o.insert(QStringLiteral("rating"), f.Rating);
        array.append(o);
    }
    return array;
}

// The splits players ask for, as report lines: colour, speed, result, the opponent's rating, the marks, the time a move took.
QStringList QuestionsText(const TInsights& in, QChar sep)
{
    const auto number = [sep](double value, int decimals) { return FormatFixed(value, decimals, sep); };
    QStringList lines;
    // QT_TRANSLATE_NOOP only marks a title for the translation tools. The translation itself
    // happens in the loop below, in the language in force when the report is made.
    const std::pair<const char*, const std::vector<TSplitFigures>*> splits[] = {
        {QT_TRANSLATE_NOOP("Insights", "По цвету (партий, очков, точность):"), &in.ByColour},
        {QT_TRANSLATE_NOOP("Insights", "По темпу:"), &in.BySpeed},
        {QT_TRANSLATE_NOOP("Insights", "По результату:"), &in.ByResult},
        {QT_TRANSLATE_NOOP("Insights", "По рейтингу соперника:"), &in.ByOpponentRating}};
    for (const auto& [title, list] : splits) {
        lines << QString() << QCoreApplication::translate("Insights", title);
        // Score is a mean between 0 and 1 and is multiplied by 100 for display, so 0.5 prints as
        // 50. Accuracy is printed on its own scale.
        for (const TSplitFigures& f : *list)
            lines << QStringLiteral("  %1 %2  %3 %  %4 %").arg(f.Name.leftJustified(14), QString::number(f.Games).rightJustified(4),
                                                               number(100 * f.Score, 0).rightJustified(4), number(f.Accuracy, 1).rightJustified(6));
    }
    if (!in.RatingByMonth.empty()) {
        lines << QString() << QCoreApplication::translate("Insights", "Свой рейтинг по месяцам:");
        for (const TSplitFigures& f : in.RatingByMonth)
            lines << QStringLiteral("  %1 %2").arg(f.Name.leftJustified(8), number(f.Rating, 0).rightJustified(5));
    }
    const TMarkRates& m = in.Marks;
    lines << QString() << QCoreApplication::translate("Insights", "На 100 ходов: неточностей %1, ошибок %2, грубых ошибок %3 (ходов: %4)")
                              .arg(number(Per100(m.Inaccuracies, m.Moves), 1), number(Per100(m.Mistakes, m.Moves), 1),
                                   number(Per100(m.Blunders, m.Moves), 1))
                              .arg(m.Moves);
    // The labels are matched to in.Spent by index, so their order must follow the limits of 5, 30
    // and 120 seconds that ReadMoves sorts by.
    const char* spent[] = {QT_TRANSLATE_NOOP("Insights", "меньше 5 секунд"), QT_TRANSLATE_NOOP("Insights", "от 5 до 30 секунд"),
                           QT_TRANSLATE_NOOP("Insights", "от 30 секунд до 2 минут"), QT_TRANSLATE_NOOP("Insights", "больше 2 минут")};
    lines << QString() << QCoreApplication::translate("Insights", "По времени на ход (ошибок на 100 ходов):");
    // A group without moves shows a dash, since a zero would read as play without mistakes.
    for (int k = 0; k < 4; ++k)
        lines << QStringLiteral("  %1 %2  (%3)")
                     .arg(QCoreApplication::translate("Insights", spent[k]).leftJustified(24),
                          in.Spent[k].Moves > 0 ? number(in.Spent[k].MistakesPer100, 1).rightJustified(5) : QStringLiteral("    —"))
                     .arg(QCoreApplication::translate("Insights", "ходов: %1").arg(in.Spent[k].Moves));
    return lines;
}

// Stages, clock groups and time-per-move groups all go through here, which gives their JSON
// objects the same three keys.
QJsonObject PhaseJson(const TPhaseFigures& f)
{
    return {{"moves", f.Moves}, {"accuracy", f.Accuracy}, {"mistakesPer100", f.MistakesPer100}};
}

}  // namespace

// Side 0 is White and 1 is Black. Any other result text, such as "*" for an unfinished game, gives
// nothing; such a game still counts as a game but not as a win, draw or loss.
std::optional<double> GamePoints(const QString& result, int side)
{
    if (result == QLatin1String("1/2-1/2"))
        return 0.5;
    if (result == QLatin1String("1-0"))
        return side == 0 ? 1.0 : 0.0;
    if (result == QLatin1String("0-1"))
        return side == 1 ? 1.0 : 0.0;
    return std::nullopt;
}


namespace {

using TOpeningKey = std::tuple<QString, QString, int>;  // ECO, name, the player's colour

constexpr std::size_t kCostliestKept = 10;

bool CostlierFirst(const TCostlyMistake& a, const TCostlyMistake& b)
{
    return a.Loss > b.Loss;
}

// The player's games and moves, as SQL selects them.
struct TPlayerQuery {
    QSqlDatabase Sql;
    QStringList Names;
    QString From, Until;  // the dates the games are between, "" for no bound
    // The text contains positional placeholders, so it can be changed only together with Bind,
    // which supplies their values in the same order.
    QString Where;        // the condition on the games `g`

    // Values go in the order of the placeholders in Where: all names for White, all names for
    // Black, then each bound twice, once for the test for emptiness and once for the comparison.
    // Two names make 4 + 4 = 8 values. A query that puts a placeholder of its own before Where
    // would shift them all.
    void Bind(QSqlQuery& query) const
    {
        for (int twice = 0; twice < 2; ++twice)
            for (const QString& name : Names)
                query.addBindValue(name);
        for (const QString& bound : {From, From, Until, Until})
            query.addBindValue(bound);
    }
    TError Failed(const QSqlQuery& query) const
    {
        return ReviewDbError(Sql.databaseName(), query.lastError().text());
    }
};

// A stored date as the days it may be: «1970.??.??» is 1970.01.01 to
// 1970.12.31; its month as far as it is known («1970.??»).
struct TDateRange {
    bool Known = false;  // the year is known
    QString First, Last, Month;
};

TDateRange DateRangeOf(const QString& date)
{
    const QString full = (date.trimmed() + QStringLiteral(".??.??")).left(10);
    TDateRange range;
    range.Month = full.left(7);
    range.Known = full.left(4).count(QLatin1Char('?')) == 0;
    range.First = full.left(5) + QString(full.mid(5, 2)).replace(QStringLiteral("??"), QStringLiteral("01")) + QLatin1Char('.') +
                  QString(full.mid(8, 2)).replace(QStringLiteral("??"), QStringLiteral("01"));
    range.Last = full.left(5) + QString(full.mid(5, 2)).replace(QStringLiteral("??"), QStringLiteral("12")) + QLatin1Char('.') +
                 QString(full.mid(8, 2)).replace(QStringLiteral("??"), QStringLiteral("31"));
    return range;
}

// The same range in SQL, of the games' `g.date`.
const char* const kDateFirstSql = "replace(substr(g.date || '.?\?.?\?', 1, 10), '?\?', '01')";
// Month and day need different replacements here, 12 and 31, so the date is taken apart, while the
// first day can replace both with 01 at once. The rules must stay in step with DateRangeOf, which
// judges the same dates in C++. The backslashes keep two question marks before a quote from
// forming a trigraph.
const char* const kDateLastSql = "(substr(g.date || '.?\?.?\?', 1, 5) || replace(substr(g.date || '.?\?.?\?', 6, 2), '?\?', '12') || '.' || "
                                 "replace(substr(g.date || '.?\?.?\?', 9, 2), '?\?', '31'))";

// Finds the split by name or appends it, so a list keeps the order in which names first appeared.
// The reference is valid only until the next append to the same vector. A new entry has no games
// yet, and callers must count one before the averages are taken.
TSplitFigures& Split(std::vector<TSplitFigures>& splits, const QString& name)
{
    for (TSplitFigures& f : splits)
        if (f.Name == name)
            return f;
    splits.push_back({name});
    return splits.back();
}

// Adds to sums that ReadGames later divides by Games. A game without a result adds no points but
// is still counted.
void Count(TSplitFigures& f, const std::optional<double>& points, double accuracy)
{
    ++f.Games;
    f.Score += points.value_or(0);
    f.Accuracy += accuracy;
}

// The bands of the opponent's rating the figures are split by.
QString RatingBand(const QVariant& elo)
{
    const int rating = elo.toInt();
    // A missing rating, text that is not a number (which toInt turns into 0) and a value of zero
    // or less all land in the same band.
    if (elo.isNull() || rating <= 0)
        return QStringLiteral("unknown");
    // The bounds must rise, because the first one above the rating decides. For 1750 the loop
    // passes 1200 and 1600 and stops at 2000 with low at 1600, giving "1600-1999". A rating equal
    // to a bound belongs to the band that starts there.
    static const int bounds[] = {1200, 1600, 2000, 2400};
    int low = 0;
    for (int bound : bounds) {
        if (rating < bound)
            return low == 0 ? QStringLiteral("<1200") : QStringLiteral("%1-%2").arg(low).arg(bound - 1);
        low = bound;
    }
    return QStringLiteral("2400+");
}

// One game in the splits players ask for: colour, speed, result, the opponent's rating, the own rating by month.
void AddSplits(TInsights& insights, int side, const std::optional<double>& points, double accuracy, const QString& timeControl,
               const QVariant& ownElo, const QVariant& opponentElo, const QString& month)
{
    Count(Split(insights.ByColour, side == 0 ? QStringLiteral("white") : QStringLiteral("black")), points, accuracy);
    const QString speed = SpeedClass(timeControl);
    Count(Split(insights.BySpeed, speed.isEmpty() ? QStringLiteral("unknown") : speed), points, accuracy);
    // A game without a result is left out of this split only, so its game counts can add up to
    // less than those of the split by colour.
    if (points)
        Count(Split(insights.ByResult, *points == 1.0 ? QStringLiteral("won") : *points == 0.5 ? QStringLiteral("drawn") : QStringLiteral("lost")),
              points, accuracy);
    Count(Split(insights.ByOpponentRating, RatingBand(opponentElo)), points, accuracy);
    // Only games with a positive own rating enter the monthly list. Rating is a sum until
    // ReadGames divides it by Rated.
    if (!ownElo.isNull() && ownElo.toInt() > 0) {
        TSplitFigures& rated = Split(insights.RatingByMonth, month);
        Count(rated, points, accuracy);
        rated.Rating += ownElo.toInt();
        ++rated.Rated;
    }
}

// Results, accuracy and loss of the player's games, by month and by opening;
// `sideOf` gets the player's colour in each game.
TStatus ReadGames(const TPlayerQuery& player, TInsights& insights, std::map<qlonglong, int>& sideOf,
                  std::map<TOpeningKey, TOpeningFigures>& openings)
{
    QSqlQuery games(player.Sql);
    games.setForwardOnly(true);  // a row at a time: Qt keeps none behind
    // Columns are read by number below, and several are picked by adding the side to an index. The
    // White and Black columns must therefore stay next to each other, and a new column belongs at
    // the end.
    games.prepare(QStringLiteral("SELECT g.id, g.white, g.result, g.date, g.eco, g.opening, g.white_accuracy, g.black_accuracy, "
                                 "g.white_loss, g.black_loss, g.time_control, g.white_elo, g.black_elo FROM games g WHERE ") + player.Where);
    player.Bind(games);
    if (!games.exec())
        return player.Failed(games);
    std::map<QString, TMonthFigures> months;
    double accuracy = 0, loss = 0;
    while (games.next()) {
        // The condition guarantees that one of the players matches, so if White does not, Black
        // does. A game with the player's names on both sides counts as White's.
        const int side = player.Names.contains(games.value(1).toString()) ? 0 : 1;
        sideOf[games.value(0).toLongLong()] = side;
        ++insights.Games;
        const std::optional<double> points = GamePoints(games.value(2).toString(), side);
        // An empty optional equals none of the three values, so a game without a result raises
        // none of these counters.
        insights.Wins += points == 1.0 ? 1 : 0;
        insights.Draws += points == 0.5 ? 1 : 0;
        insights.Losses += points == 0.0 ? 1 : 0;
        // Columns 6 and 7 hold the accuracy of White and Black, 8 and 9 their loss, so the side
        // selects the right one.
        const double a = games.value(6 + side).toDouble(), l = games.value(8 + side).toDouble();
        accuracy += a;
        loss += l;
        // A month as precisely as the date gives it: «1959» and «1959.??» are one unknown month of 1959.
        const TDateRange range = DateRangeOf(games.value(3).toString());
        insights.UncertainDates += range.Known && ((!player.From.isEmpty() && range.First < player.From) ||
                                                   (!player.Until.isEmpty() && range.Last > player.Until));
        TMonthFigures& month = months[range.Month];
        month.Month = range.Month;
        ++month.Games;
        month.Accuracy += a;
        month.AverageLoss += l;
        // The own rating is at 11 + side and the opponent's at 12 - side: for Black that is column
        // 12 and column 11.
        AddSplits(insights, side, points, a, games.value(10).toString(), games.value(11 + side), games.value(12 - side), range.Month);
        // The colour is part of the key, so an opening played with both colours gives two entries.
        TOpeningFigures& opening = openings[{games.value(4).toString(), games.value(5).toString(), side}];
        opening.Eco = games.value(4).toString();
        opening.Name = games.value(5).toString();
        opening.Side = side;
        ++opening.Games;
        opening.Score += points.value_or(0);
        opening.Accuracy += a;
    }
    if (insights.Games > 0) {
        insights.Accuracy = accuracy / insights.Games;
        insights.AverageLoss = loss / insights.Games;
    }
    // No test for zero is needed here: a month enters the map only together with its first game.
    for (auto& [key, month] : months) {
        month.Accuracy /= month.Games;
        month.AverageLoss /= month.Games;
        insights.Months.push_back(month);
    }
    for (std::vector<TSplitFigures>* split : {&insights.ByColour, &insights.BySpeed, &insights.ByResult, &insights.ByOpponentRating,
                                              &insights.RatingByMonth})
        for (TSplitFigures& f : *split) {
            // Each entry was counted at least once when it was made, so Games is not zero. Rated
            // can be, as only the monthly list fills it, and then the rating stays 0.
            f.Score /= f.Games;
            f.Accuracy /= f.Games;
            f.Rating = f.Rated > 0 ? f.Rating / f.Rated : 0;
        }
    return Success();
}

// The time the move of the row took: its [%emt], or the clocks before and
// after it and the increment; `lastClock` keeps each game's clock after the player's move.
std::optional<double> TimeTaken(const QSqlQuery& row, qlonglong game, std::map<qlonglong, double>& lastClock)
{
    // Stays empty when the row has no recorded time and no earlier clock to compare with, as on a
    // player's first move with only a clock. The caller then leaves the move out of the time
    // groups.
    std::optional<double> took;
    if (!row.value(17).isNull())
        took = row.value(17).toDouble();
    if (!row.value(8).isNull()) {
        const double left = row.value(8).toDouble();
        // A recorded time takes precedence over the clocks. Otherwise 300 seconds before, 290
        // after and an increment of 5 give 300 - 290 + 5 = 15. A clock that gained more than the
        // increment would give a negative time, which is raised to 0.
        if (!took)
            if (const auto before = lastClock.find(game); before != lastClock.end())
                took = std::max(0.0, before->second - left + IncrementOf(row.value(18).toString()));
        // The clock is stored even when the recorded time was used, because the next move may need
        // it.
        lastClock[game] = left;
    }
    return took;
}

// The player's analysed moves: by phase, by the clock, the costliest
// mistakes, and where in each opening the player erred.
TStatus ReadMoves(const TPlayerQuery& player, const std::map<qlonglong, int>& sideOf, TInsights& insights,
                  std::map<TOpeningKey, std::map<QString, int>>& erredIn)
{
    QSqlQuery moves(player.Sql);
    moves.setForwardOnly(true);  // a row at a time: Qt keeps none behind
    // Moves without an accuracy were not analysed and are left out. The order by ply is required,
    // since TimeTaken compares each clock with the one read before it in the same game. TimeTaken
    // also reads this row by column number, so both functions depend on the order of the columns.
    moves.prepare(QStringLiteral("SELECT h.game_id, h.side, h.ply, h.move_no, h.san, h.loss, h.quality, h.accuracy, h.clock, h.phase, "
                                 "h.position, g.white, g.black, g.date, g.eco, g.opening, h.mate, h.spent, g.time_control "
                                 "FROM half_moves h JOIN games g ON g.id = h.game_id "
                                 "WHERE h.accuracy IS NOT NULL AND ") + player.Where + QStringLiteral(" ORDER BY h.game_id, h.ply"));
    player.Bind(moves);
    if (!moves.exec())
        return player.Failed(moves);
    TMoveSums phases[3], clock[3], spent[4];
    std::map<qlonglong, double> lastClock;  // the player's clock after their previous move, per game
    while (moves.next()) {
        const qlonglong game = moves.value(0).toLongLong();
        const int side = moves.value(1).toInt();
        // Drops the opponent's moves, along with moves of a game that ReadGames did not see. It
        // has to come before TimeTaken, or the clocks of both players would be mixed under one
        // game.
        if (const auto found = sideOf.find(game); found == sideOf.end() || found->second != side)
            continue;
        const int quality = moves.value(6).toInt();
        const double moveAccuracy = moves.value(7).toDouble();
        // The clamp keeps an unexpected phase number inside the three sums: 0 is the opening, 1
        // the middlegame and 2 the endgame.
        phases[std::clamp(moves.value(9).toInt(), 0, 2)].Add(moveAccuracy, quality);
        insights.Marks.Add(quality);
        const std::optional<double> took = TimeTaken(moves, game, lastClock);
        // A limit belongs to the slower group: exactly 5 seconds goes to the second and exactly
        // 120 to the last.
        if (took)
            spent[*took < 5 ? 0 : *took < 30 ? 1 : *took < 120 ? 2 : 3].Add(moveAccuracy, quality);
        if (!moves.value(8).isNull()) {
            const double left = moves.value(8).toDouble();
            // Exactly 300 and exactly 60 seconds both fall in the middle group, and anything under
            // 60 in the last.
            clock[left > 300 ? 0 : left >= 60 ? 1 : 2].Add(moveAccuracy, quality);
        }
        // The key must be built from the same three values as in ReadGames, or PlayerInsights
        // would not find these positions for the opening.
        if (IsErrorMark(uint16_t(quality)))
            ++erredIn[{moves.value(14).toString(), moves.value(15).toString(), side}][moves.value(10).toString()];
        // The moves that lost most, marked or not (a mark also weighs the
        // position: a loss in a won game may go unmarked). Only the costliest
        // ten are kept as the moves go by.
        const int loss = moves.value(5).toInt();
        // The list is sorted by falling loss, so its last entry is the cheapest one kept. When the
        // list is full, a new move must lose strictly more to get in, and on a tie the earlier
        // move stays. Most moves leave the loop here, so work meant for every move belongs above
        // this line.
        if (loss <= 0 || (insights.Costliest.size() == kCostliestKept && insights.Costliest.back().Loss >= loss))
            continue;
        if (insights.Costliest.size() == kCostliestKept)
            insights.Costliest.pop_back();
        const TMateDistance mate = moves.value(16).isNull() ? TMateDistance() : TMateDistance(int16_t(moves.value(16).toInt()));
        const TCostlyMistake mistake{moves.value(11).toString(), moves.value(12).toString(), moves.value(13).toString(),
                                     moves.value(4).toString(), moves.value(3).toInt(), side, moves.value(2).toInt(), loss, mate, game};
        // The insertion keeps the list sorted, with equal losses in reading order: a new 500 goes
        // into 900, 500, 500, 200 just before the 200.
        insights.Costliest.insert(std::upper_bound(insights.Costliest.begin(), insights.Costliest.end(), mistake, CostlierFirst), mistake);
    }
    for (int k = 0; k < 3; ++k) {
        insights.Phases[k] = phases[k].Figures();
        insights.Clock[k] = clock[k].Figures();
    }
    for (int k = 0; k < 4; ++k)
        insights.Spent[k] = spent[k].Figures();
    return Success();
}

}  // namespace

TResult<TInsights> PlayerInsights(const TReviewDb& db, const QStringList& given, const QString& since, const QString& until)
{
    // The player under every stored spelling of the names given, and every name joined to them.
    const TResult<QStringList> all = AllNamesOf(db, given);
    if (!all)
        return all.Failure();
    // A reference into the result above, which must therefore stay alive until the function ends.
    const QStringList& names = all.Value();
    TInsights insights;
    insights.Names = names;
    // One placeholder per name; the text is used twice in the condition, which is why Bind passes
    // the names twice.
    const QString in = SqlPlaceholders(names.size());
    // An empty date, not a null one: NULL would compare as unknown.
    // A game counts where its date may lie within the bounds: a date known
    // only in part is a range, and a game of no known year has none.
    const QString dated = QStringLiteral("g.date GLOB '[0-9][0-9][0-9][0-9]*'");
    const TPlayerQuery player{QSqlDatabase::database(db.Connection()), names, since.isEmpty() ? QStringLiteral("") : since,
                              until.isEmpty() ? QStringLiteral("") : until,
                              QStringLiteral("(g.white IN (%1) OR g.black IN (%1)) AND (? = '' OR (%2 AND %3 >= ?)) AND (? = '' OR (%2 AND %4 <= ?))")
                                  .arg(in, dated, QLatin1String(kDateLastSql), QLatin1String(kDateFirstSql))};
    std::map<qlonglong, int> sideOf;
    std::map<TOpeningKey, TOpeningFigures> openings;
    if (const TStatus read = ReadGames(player, insights, sideOf, openings); !read)
        return read.Failure();
    std::map<TOpeningKey, std::map<QString, int>> erredIn;
    if (const TStatus read = ReadMoves(player, sideOf, insights, erredIn); !read)
        return read.Failure();
    // ReadGames left the openings as sums. They are turned into averages here, where the positions
    // with mistakes are known too.
    for (auto& [key, opening] : openings) {
        opening.Score /= opening.Games;
        opening.Accuracy /= opening.Games;
        std::vector<std::pair<int, QString>> positions;
        // The count is negated so that an ordinary ascending sort puts the most frequent position
        // first, and equal counts fall back to the order of the position text. Counts of 2, 5 and
        // 3 sort as -5, -3, -2.
        for (const auto& [position, count] : erredIn[key])
            positions.push_back({-count, position});
        std::sort(positions.begin(), positions.end());
        for (std::size_t i = 0; i < positions.size() && i < 3; ++i)
            opening.MistakePositions << positions[i].second;
        insights.Openings.push_back(opening);
    }
    // Openings with the same number of games come in no promised order, as std::sort is not
    // stable.
    std::sort(insights.Openings.begin(), insights.Openings.end(),
              [](const TOpeningFigures& a, const TOpeningFigures& b) { return a.Games > b.Games; });
    return insights;
}

QStringList StoredGameText(const TReviewDb& db, qlonglong game)
{
    QSqlQuery text(QSqlDatabase::database(db.Connection()));
    text.prepare(QStringLiteral("SELECT game_text FROM games WHERE id = ?"));
    text.addBindValue(game);
    // A failed query, an unknown game and an empty text all give an empty list, so the caller
    // cannot tell them apart.
    if (!text.exec() || !text.next() || text.value(0).toString().isEmpty())
        return {};
    return text.value(0).toString().split(QLatin1Char('\n'));
}

TStoredGame StoredGameOf(const TReviewDb& db, qlonglong game)
{
    QSqlQuery review(QSqlDatabase::database(db.Connection()));
    review.prepare(QStringLiteral("SELECT review FROM searches WHERE game_id = ?"));
    review.addBindValue(game);
    // A game without a stored search still returns its text, with empty bytes for the review. The
    // value may be read only after next() has succeeded.
    const bool kept = review.exec() && review.next();
    return {StoredGameText(db, game), kept ? review.value(0).toByteArray() : QByteArray()};
}

QString StoredGameTitle(const TReviewDb& db, qlonglong game)
{
    QSqlQuery title(QSqlDatabase::database(db.Connection()));
    title.prepare(QStringLiteral("SELECT white, black, date, result FROM games WHERE id = ?"));
    title.addBindValue(game);
    if (!title.exec() || !title.next())
        return {};
    // All four values go into one arg call, so a percent sign followed by a digit in a name is not
    // taken for a placeholder.
    return QStringLiteral("%1 - %2, %3, %4").arg(title.value(0).toString(), title.value(1).toString(), title.value(2).toString(),
                                                   title.value(3).toString());
}

// Numbers are written unrounded and losses in their stored unit, while InsightsText rounds them
// and divides losses by 100.
QJsonObject InsightsJson(const TInsights& insights)
{
    QJsonArray months, openings, costliest;
    for (const TMonthFigures& m : insights.Months)
        months.append(QJsonObject{{"month", m.Month}, {"games", m.Games}, {"accuracy", m.Accuracy}, {"averageLoss", m.AverageLoss}});
    for (const TOpeningFigures& o : insights.Openings)
        openings.append(QJsonObject{{"eco", o.Eco}, {"name", o.Name}, {"side", o.Side == 0 ? "white" : "black"},
                                    {"games", o.Games}, {"score", o.Score}, {"accuracy", o.Accuracy},
                                    {"mistakePositions", QJsonArray::fromStringList(o.MistakePositions)}});
    // The cost is worded with a decimal point whatever separator the user's report has, so the
    // JSON does not vary with it.
    for (const TCostlyMistake& c : insights.Costliest)
        costliest.append(QJsonObject{{"game", c.Game}, {"white", c.White}, {"black", c.Black}, {"date", c.Date},
                                     {"moveNo", c.MoveNo}, {"side", c.Side == 0 ? "white" : "black"}, {"san", c.San},
                                     {"halfMove", c.Ply}, {"loss", c.Loss}, {"cost", CostWords(c.Loss, c.Mate, std::nullopt, QLatin1Char('.'))}});
    // The names given to the entries of Phases, Clock and Spent rest on the index alone, so a
    // change to the groups in ReadMoves has to be repeated here and in the labels of the text
    // report.
    return {{"player", QJsonArray::fromStringList(insights.Names)},
            {"games", insights.Games},
            {"uncertainDates", insights.UncertainDates},
            {"accuracy", insights.Accuracy},
            {"averageLoss", insights.AverageLoss},
            {"results", QJsonObject{{"wins", insights.Wins}, {"draws", insights.Draws}, {"losses", insights.Losses}}},
            {"months", months},
            {"phases", QJsonObject{{"opening", PhaseJson(insights.Phases[0])},
                                   {"middlegame", PhaseJson(insights.Phases[1])},
                                   {"endgame", PhaseJson(insights.Phases[2])}}},
            {"openings", openings},
            {"clock", QJsonObject{{"over5min", PhaseJson(insights.Clock[0])},
                                  {"from1to5min", PhaseJson(insights.Clock[1])},
                                  {"under1min", PhaseJson(insights.Clock[2])}}},
            {"costliest", costliest},
            {"byColour", SplitsJson(insights.ByColour)},
            {"bySpeed", SplitsJson(insights.BySpeed)},
            {"byResult", SplitsJson(insights.ByResult)},
            {"byOpponentRating", SplitsJson(insights.ByOpponentRating)},
            {"ratingByMonth", SplitsJson(insights.RatingByMonth)},
            {"marksPer100", QJsonObject{{"moves", insights.Marks.Moves},
                                        {"inaccuracies", Per100(insights.Marks.Inaccuracies, insights.Marks.Moves)},
                                        {"mistakes", Per100(insights.Marks.Mistakes, insights.Marks.Moves)},
                                        {"blunders", Per100(insights.Marks.Blunders, insights.Marks.Moves)}}},
            {"timePerMove", QJsonObject{{"under5s", PhaseJson(insights.Spent[0])},
                                        {"from5to30s", PhaseJson(insights.Spent[1])},
                                        {"from30sTo2min", PhaseJson(insights.Spent[2])},
                                        {"over2min", PhaseJson(insights.Spent[3])}}}};
}

QString InsightsText(const TInsights& in, QChar sep)
{
    const auto number = [sep](double value, int decimals) { return FormatFixed(value, decimals, sep); };
    QStringList lines;
    lines << QCoreApplication::translate("Insights", "Игрок: %1").arg(in.Names.join(QStringLiteral(", ")))
          << QCoreApplication::translate("Insights", "Партий: %1 (выиграно %2, ничьих %3, проиграно %4)").arg(in.Games).arg(in.Wins).arg(in.Draws).arg(in.Losses);
    // Without games there is nothing to average, so the report ends after the name and the counts.
    if (in.Games == 0)
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (in.UncertainDates > 0)
        lines << QCoreApplication::translate("Insights", "Из них с датой, известной не до дня, которая может быть и вне заданных дат: %1.").arg(in.UncertainDates);
    // The average loss is divided by 100 for display: 45 prints as 0.45, with the caller's
    // separator.
    lines << QCoreApplication::translate("Insights", "Точность: %1 %, средняя потеря: %2").arg(number(in.Accuracy, 1), number(in.AverageLoss / 100, 2)) << QString()
          << QCoreApplication::translate("Insights", "По месяцам:");
    for (const TMonthFigures& m : in.Months)
        lines << QStringLiteral("  %1  %2  %3 %  %4").arg(m.Month.leftJustified(8), QString::number(m.Games).rightJustified(4),
                                                            number(m.Accuracy, 1).rightJustified(6), number(m.AverageLoss / 100, 2));
    lines << QString() << QCoreApplication::translate("Insights", "По стадиям (точность, ошибок на 100 ходов):");
    const char* phases[] = {QT_TRANSLATE_NOOP("Insights", "дебют"), QT_TRANSLATE_NOOP("Insights", "миттельшпиль"),
                            QT_TRANSLATE_NOOP("Insights", "эндшпиль")};
    for (int k = 0; k < 3; ++k)
        lines << QStringLiteral("  %1 %2 %  %3  (%4)").arg(QCoreApplication::translate("Insights", phases[k]).leftJustified(14), number(in.Phases[k].Accuracy, 1).rightJustified(6),
                                                          number(in.Phases[k].MistakesPer100, 1).rightJustified(5))
                     .arg(QCoreApplication::translate("Insights", "ходов: %1").arg(in.Phases[k].Moves));
    lines << QString() << QCoreApplication::translate("Insights", "По времени на часах (ошибок на 100 ходов):");
    // The order follows the clock groups of ReadMoves, from the most time left to the least.
    const char* clocks[] = {QT_TRANSLATE_NOOP("Insights", "больше 5 минут"), QT_TRANSLATE_NOOP("Insights", "от 1 до 5 минут"),
                            QT_TRANSLATE_NOOP("Insights", "меньше минуты")};
    for (int k = 0; k < 3; ++k)
        lines << QStringLiteral("  %1 %2  (%3)").arg(QCoreApplication::translate("Insights", clocks[k]).leftJustified(16), number(in.Clock[k].MistakesPer100, 1).rightJustified(5))
                     .arg(QCoreApplication::translate("Insights", "ходов: %1").arg(in.Clock[k].Moves));
    lines << QString() << QCoreApplication::translate("Insights", "По дебютам:");
    // Names are cut to 40 characters and padded to the same width, so a long opening name cannot
    // push the numbers out of their columns.
    for (const TOpeningFigures& o : in.Openings)
        lines << QStringLiteral("  %1 %2 %3  %4  %5 %").arg(o.Eco.leftJustified(4), (o.Side == 0 ? QCoreApplication::translate("Insights", "белыми") : QCoreApplication::translate("Insights", "чёрными")).leftJustified(8),
                                                           o.Name.left(40).leftJustified(40), QString::number(o.Games).rightJustified(3),
                                                           number(o.Accuracy, 1).rightJustified(6));
    lines << QuestionsText(in, sep);
    lines << QString() << QCoreApplication::translate("Insights", "Самые дорогие ошибки:");
    // Black's moves get three dots after the move number, as in chess notation: "17." for White
    // and "17..." for Black.
    for (const TCostlyMistake& c : in.Costliest)
        lines << QStringLiteral("  %1%2 %3  %4  (%5 - %6, %7)")
                     .arg(c.MoveNo)
                     .arg(c.Side == 0 ? QStringLiteral(".") : QStringLiteral("..."))
                     .arg(c.San, CostWords(c.Loss, c.Mate, std::nullopt, sep), c.White, c.Black, c.Date);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
