// Prints the figures of the review database on a synthetic collection:
// the time to store one review, the insights and the repertoire of one player, and the file's
// size, for N games of 80 half-moves (10,000 by default) among 100 players.
//   ladyevid-db-bench [--games N]
#include "store/insights.h"
#include "store/repertoire.h"
#include "store/review_db.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A review as --json writes it: 80 half-moves, a mistake now and then.
QJsonObject SyntheticReview(int n)
{
    // The review depends on n alone, so every run stores the same collection.
    QJsonArray line, moves;
    for (int i = 0; i < 80; ++i) {
        // The game number is part of each coordinate ("g12m5" for n = 12, i = 5), so no two games
        // share a line, while the position text is the same throughout.
        line.append(QJsonObject{{"coord", QStringLiteral("g%1m%2").arg(n).arg(i)},
                                {"position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"}});
        // Four or five of the 80 half-moves meet this: in game 0 they are i = 0, 17, 34, 51 and
        // 68. The step shifts with n, so the mistakes fall on both sides and at different depths.
        const bool mistake = (n + i) % 17 == 0;
        // The clock drops 7 a half-move from 600 and ends at 47 for i = 79, so it stays positive.
        // Raising the 80 past 86 would make it negative.
        moves.append(QJsonObject{{"moveNo", i / 2 + 1}, {"side", i % 2 == 0 ? "white" : "black"}, {"san", "Nf3"},
                                 {"coord", "g1f3"}, {"score", 20}, {"loss", mistake ? 150 : 5},
                                 {"marks", QJsonArray{mistake ? 2 : 0}}, {"book", i < 6}, {"accuracy", mistake ? 40.0 : 98.0},
                                 {"clock", 600.0 - i * 7}});
    }
    // 7 and 100 have no common factor, so in any 100 games in a row each player has White once and
    // Black once. The two names never match: n = 0 pairs Player 0 with Player 3.
    const QString white = QStringLiteral("Player %1").arg(n % 100), black = QStringLiteral("Player %1").arg((n * 7 + 3) % 100);
    return {{"tags", QJsonObject{{"White", white}, {"Black", black}, {"Result", n % 3 == 0 ? "1-0" : n % 3 == 1 ? "0-1" : "1/2-1/2"},
                                 {"Date", QStringLiteral("20%1.%2.01").arg(10 + n % 14).arg(1 + n % 12, 2, 10, QLatin1Char('0'))},
                                 {"ECO", QStringLiteral("C%1").arg(n % 100, 2, 10, QLatin1Char('0'))}}},
            {"result", n % 3 == 0 ? "1-0" : n % 3 == 1 ? "0-1" : "1/2-1/2"},
            {"startPosition", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"},
            {"startSide", "white"},
            {"line", line},
            {"settings", QJsonObject{{"moveTimeMs", 1000}, {"nodes", 0}, {"search", "deep"}}},
            {"accuracy", QJsonObject{{"white", QJsonObject{{"accuracy", 85.0}, {"averageLoss", 30.0}}},
                                     {"black", QJsonObject{{"accuracy", 80.0}, {"averageLoss", 40.0}}}}},
            {"moves", moves}};
}

}  // namespace

// Fills the database first and then queries it, so the insights and the repertoire are timed on
// the full collection. The first failure prints its message and ends the run with 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int games = 10000;
    const QStringList args = QCoreApplication::arguments();
    // Stopping one short of the end keeps args[i + 1] in range; a trailing --games without a
    // number leaves the default.
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--games"))
            games = args[i + 1].toInt();
    // Declared before the database, so it is destroyed after it: the directory is removed only
    // once the database object is gone.
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reviews.sqlite"));
    TResult<std::unique_ptr<TReviewDb>> opened = TReviewDb::Open(path);
    if (!opened) {
        std::printf("db: %s\n", opened.Error().toUtf8().constData());
        return 1;
    }
    TReviewDb& db = *opened.Value();
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int n = 0; n < games; ++n) {
        const QJsonObject review = SyntheticReview(n);
        // Started after the review is built, so only the store is timed.
        clock.start();
        if (const TResult<TStoreOutcome> stored = db.Store(review, {}, QStringLiteral("stockfish")); !stored) {
            std::printf("store: %s\n", stored.Error().toUtf8().constData());
            return 1;
        }
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // The percentiles are read by position: for 10,000 games the median is entry 5,000 and the p90
    // entry 9,000.
    std::sort(ms.begin(), ms.end());
    std::printf("store one review (80 half-moves, %d games): median %.2f ms, p90 %.2f ms, max %.2f ms\n", games,
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
    std::vector<double> insights;
    for (int player = 0; player < 5; ++player) {
        clock.start();
        const TResult<TInsights> figures = PlayerInsights(db, {QStringLiteral("Player %1").arg(player)});
        // Taken before the result is checked, so the check is not timed.
        insights.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!figures) {
            std::printf("insights: %s\n", figures.Error().toUtf8().constData());
            return 1;
        }
    }
    std::sort(insights.begin(), insights.end());
    // Each player has two games in every 100, one per colour, hence games / 50: 200 of 10,000.
    std::printf("insights of one player (about %d games): median %.1f ms, max %.1f ms\n", games / 50,
                insights[insights.size() / 2], insights.back());
    std::vector<double> repertoire;
    for (int player = 0; player < 5; ++player) {
        clock.start();
        const TResult<TRepertoire> tree = PlayerRepertoire(db, {QStringLiteral("Player %1").arg(player)}, 0, 12);
        repertoire.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!tree) {
            std::printf("repertoire: %s\n", tree.Error().toUtf8().constData());
            return 1;
        }
    }
    std::sort(repertoire.begin(), repertoire.end());
    // Only the games with White count here, one in every 100, so half the number given for the
    // insights.
    std::printf("repertoire of one player as White, 12 half-moves (about %d games): median %.1f ms, max %.1f ms\n", games / 100,
                repertoire[repertoire.size() / 2], repertoire.back());
    // The database is still open, and SQLite may hold recent pages in the write-ahead log, so its
    // size is added; a missing log counts as 0.
    std::printf("database: %.1f MB for %d games\n", double(QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size()) / 1e6,
                games);
    return 0;
}
