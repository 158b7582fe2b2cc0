// Feeds arbitrary JSON Lines to the review database: the import (its check
// of every line, the store), then the insights and the training of every
// stored player, and the export, each on a database of its own.
#include "store/insights.h"
#include "store/review_transfer.h"
#include "store/stored_training.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "db_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    const QString lines = dir.filePath(QStringLiteral("lines.jsonl")), path = dir.filePath(QStringLiteral("reviews.sqlite"));
    for (const QString& file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
        QFile::remove(file);
    {
        QFile input(lines);
        if (!input.open(QIODevice::WriteOnly))
            return 0;
        input.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(path);
    if (!db)
        return 0;
    static_cast<void>(ImportReviews(*db.Value(), {lines}));
    if (const TResult<std::vector<TStoredPlayer>> players = StoredPlayers(*db.Value()))
        for (const TStoredPlayer& player : players.Value()) {
            if (const TResult<TInsights> insights = PlayerInsights(*db.Value(), {player.Name}, QStringLiteral("2000.01.01"))) {
                static_cast<void>(InsightsText(insights.Value(), QLatin1Char(',')));
                static_cast<void>(InsightsJson(insights.Value()));
            }
            static_cast<void>(DueMistakes(*db.Value(), {player.Name}, QDate(2030, 1, 1)));
        }
    static_cast<void>(ExportReviews(*db.Value(), dir.filePath(QStringLiteral("out.jsonl"))));
    return 0;
}
