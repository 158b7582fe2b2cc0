#include "store/keep_review.h"

#include "formats/saved_review.h"

#include "formats/json_report.h"
#include "review/header_lines.h"
#include "review/move_memo.h"

#include <QJsonDocument>
#include <future>

TResult<std::optional<TStoreOutcome>> KeepReview(TReviewDb& db, const TGameState& state, const QString& engine, bool unplayable)
{
    const bool complete = ReviewComplete(state);
    // A game whose later move cannot be played keeps what was analysed before it.
    if (state.Result.Moves.empty() || (!complete && !(unplayable && !state.Result.Searches.empty())))
        return std::optional<TStoreOutcome>();
    // With its searches, so the game reopens as this review: packed beside
    // the document (both only read the review), compressed fast, as storing
    // follows every review of a batch.
    constexpr int kFastCompression = 1;
    std::future<QByteArray> searches = std::async(std::launch::async, [&state] { return SavedReviewBytes(state, kFastCompression); });
    const QStringList header = HeaderLines(state.Document);
    const QByteArray json = JsonReport(state, header[0], header[1], AnalysedMemos(state),
                                       complete ? QStringLiteral("completed") : QStringLiteral("noMatch"), false);
    const TResult<TStoreOutcome> stored =
        db.Store(QJsonDocument::fromJson(json).object(), state.Document.GameText, engine, searches.get());
    if (!stored)
        return stored.Failure();
    return std::optional<TStoreOutcome>(stored.Value());
}
