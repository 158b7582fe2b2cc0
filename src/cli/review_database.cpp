#include "review_database.h"

#include "exit_codes.h"

#include "store/insights.h"
#include "store/keep_review.h"
#include "util/number_format.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <cstdio>

TCliDatabase::TCliDatabase(const TCliOptions& options) : path_(ReviewDbPath(options.Db)), off_(options.NoDb)
{
}

void TCliDatabase::Keep(const TGameState& state, TCliView& view, const QString& engine)
{
    if (off_ || state.Result.Moves.empty() || !ReviewComplete(state))
        return;  // only a complete review is kept: no file made for less
    if (!db_) {
        TResult<std::unique_ptr<TReviewDb>> opened = TReviewDb::Open(path_);
        if (!opened) {
            view.ShowError(opened.Failure());
            off_ = true;
            return;
        }
        db_ = std::move(opened).Value();
    }
    if (const TResult<bool> kept = KeepReview(*db_, state, engine); !kept) {
        view.ShowError(kept.Failure());
        off_ = true;
    }
}

int DatabaseCommand(const TCliOptions& options, TCliView& view)
{
    TResult<std::unique_ptr<TReviewDb>> opened = TReviewDb::Open(ReviewDbPath(options.Db));
    if (!opened) {
        view.ShowError(opened.Failure());
        return ExitCodeOf(opened.Kind());
    }
    TReviewDb& db = *opened.Value();
    if (!options.DbImport.isEmpty()) {
        const TResult<int> imported = db.Import(options.DbImport);
        if (!imported) {
            view.ShowError(imported.Failure());
            return ExitCodeOf(imported.Kind());
        }
        std::fputs(QCoreApplication::translate("ReviewDb", "Загружено анализов: %1.\n").arg(imported.Value()).toUtf8().constData(), stderr);
    }
    if (!options.DbExport.isEmpty())
        if (const TStatus exported = db.Export(options.DbExport); !exported) {
            view.ShowError(exported.Failure());
            return ExitCodeOf(exported.Kind());
        }
    if (!options.Insights.isEmpty()) {
        const TResult<TInsights> insights = PlayerInsights(db, QStringList{options.Insights} + options.Aliases, options.Since);
        if (!insights) {
            view.ShowError(insights.Failure());
            return ExitCodeOf(insights.Kind());
        }
        const QChar sep = !options.DecimalSeparator.isNull() ? options.DecimalSeparator
                          : options.Json                     ? QLatin1Char('.')
                                                             : LocaleDecimalSeparator();
        const QByteArray out = options.Json ? QJsonDocument(InsightsJson(insights.Value())).toJson(QJsonDocument::Compact) + '\n'
                                            : InsightsText(insights.Value(), sep).toUtf8();
        std::fputs(out.constData(), stdout);
    }
    return kDone;
}
