/*
 * Stores finished reviews while a run goes on, and serves the commands that work on the database
 * itself. TCliDatabase opens the database at the first review worth keeping and counts tries and
 * failures, which ExitCode turns into the final code, so it belongs after the last Keep.
 * DatabaseCommand checks the outputs, opens the database once and lends it to the import, export,
 * alias and report steps in a fixed order. Each step speaks through the view and yields a code
 * that decides whether the next one runs.
 */
#include "review_database.h"

#include "exit_codes.h"
#include "output_files.h"

#include "store/insights.h"
#include "store/player_aliases.h"
#include "store/player_names.h"
#include "store/repertoire.h"
#include "store/keep_review.h"
#include "store/review_transfer.h"
#include "util/number_format.h"
#include "util/text_decode.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>

namespace {

// The refused lines are listed up to this many; the rest are counted.
constexpr qsizetype kRefusedListed = 20;

// --db-import: the files stored and what became of their lines; the exit code.
int Import(TReviewDb& db, const TCliOptions& options, TCliView& view)
{
    const TImportTally tally = ImportReviews(db, options.DbImport);
    for (qsizetype k = 0; k < tally.Refused.size() && k < kRefusedListed; ++k)
        view.ShowMessage(QCoreApplication::translate("ReviewDb", "Не загружено: %1").arg(tally.Refused[k]));
    // With 23 refused lines the loop shows 20 and this message counts the other 3; with exactly 20
    // it is not shown.
    if (tally.Refused.size() > kRefusedListed)
        view.ShowMessage(QCoreApplication::translate("ReviewDb", "Не загружено ещё строк: %1.").arg(tally.Refused.size() - kRefusedListed));
    view.ShowMessage(QCoreApplication::translate("ReviewDb", "Загружено анализов: %1 новых, %2 заменили прежние, %3 не заменили более глубокие; отклонено строк: %4.")
            .arg(tally.Added)
            .arg(tally.Replaced)
            .arg(tally.Kept)
            .arg(tally.Refused.size()));
    // A failure outranks refused lines, though the counts above have been shown by then. Without a
    // failure, one refused line is enough for kSomeGamesFailed, the only code besides kDone that
    // lets DatabaseCommand go on.
    if (tally.Failure) {
        view.ShowError(*tally.Failure);
        return ExitCodeOf(tally.Failure->Kind);
    }
    return tally.Refused.isEmpty() ? kDone : kSomeGamesFailed;
}

// --insights: the player's figures as a report or JSON; the exit code.
int Insights(const TReviewDb& db, const TCliOptions& options, TCliView& view)
{
    const TResult<TInsights> insights = PlayerInsights(db, QStringList{options.Insights} + options.Aliases, options.Since, options.Until);
    if (!insights) {
        view.ShowError(insights.Failure());
        return ExitCodeOf(insights.Kind());
    }
    // A name with no games is most likely mistyped: said, with the stored names it may have meant.
    if (insights.Value().Games == 0 && options.Since.isEmpty() && options.Until.isEmpty()) {
        // The search for similar names is an extra: if it fails, the list stays empty and the main
        // message is still shown. With Since or Until set this branch is skipped, as a known
        // player may have no games in that period, and the report is printed with zero games.
        const TResult<std::vector<TStoredPlayer>> stored = StoredPlayers(db);
        const QStringList like = stored ? NamesLike(stored.Value(), options.Insights) : QStringList();
        QString text = QCoreApplication::translate("ReviewDb", "В базе анализов нет партий игрока «%1».").arg(options.Insights);
        if (!like.isEmpty())
            text += QLatin1Char(' ') + QCoreApplication::translate("ReviewDb", "Похожие имена: %1.").arg(like.join(QStringLiteral("; ")));
        view.ShowError(TError{WithoutControlCharacters(text), TErrorKind::Input});
        return ExitCodeOf(TErrorKind::Input);
    }
    // Only the text report takes this separator: one set in the options comes first, then the
    // locale's.
    const QChar sep = !options.DecimalSeparator.isNull() ? options.DecimalSeparator
                      : options.Json                     ? QLatin1Char('.')
                                                         : LocaleDecimalSeparator();
    // The names and openings come from game files: no control character of theirs reaches a terminal.
    const QByteArray out = options.Json ? QJsonDocument(InsightsJson(insights.Value())).toJson(QJsonDocument::Compact) + '\n'
                                        : WithoutControlCharacters(InsightsText(insights.Value(), sep)).toUtf8();
    std::fputs(out.constData(), stdout);
    return kDone;
}

// --players: each stored player once, under every name of theirs, with their games; the exit code.
int Players(const TReviewDb& db, const TCliOptions& options, TCliView& view)
{
    const TResult<std::vector<TPlayerGroup>> groups = StoredPlayerGroups(db);
    if (!groups) {
        view.ShowError(groups.Failure());
        return ExitCodeOf(groups.Kind());
    }
    // The filter and the stored names both go through PlayerKey, so they are compared in the same
    // form.
    const QString filter = PlayerKey(options.PlayerFilter);
    QStringList lines;
    QJsonArray list;
    for (const TPlayerGroup& group : groups.Value()) {
        // One matching name is enough, and the group is then listed under all its names, including
        // those without the filter in them. An empty key lets every group through.
        const bool matches = filter.isEmpty() || std::any_of(group.Names.begin(), group.Names.end(),
                                                             [&filter](const QString& name) { return PlayerKey(name).contains(filter); });
        if (!matches)
            continue;
        // Both forms are filled in one pass and the option picks one afterwards. The list also
        // tells, below, whether anything matched, so it is needed for the text form too.
        list.append(QJsonObject{{"names", QJsonArray::fromStringList(group.Names)}, {"games", group.Games}});
        // The count is padded to six places, so that 42 gets four spaces before it and the names
        // line up.
        lines << QStringLiteral("%1  %2").arg(group.Games, 6).arg(group.Names.join(QStringLiteral("; ")));
    }
    const QByteArray out = options.Json ? QJsonDocument(list).toJson(QJsonDocument::Compact) + '\n'
                                        : WithoutControlCharacters(lines.join(QLatin1Char('\n')) + (lines.isEmpty() ? "" : "\n")).toUtf8();
    std::fputs(out.constData(), stdout);
    // Finding nobody is a message here, not an error: the code stays kDone, and with JSON an empty
    // array has already been printed.
    if (list.isEmpty() && !filter.isEmpty())
        view.ShowMessage(QCoreApplication::translate("ReviewDb", "В базе анализов нет игроков, в чьём имени есть «%1».").arg(options.PlayerFilter));
    return kDone;
}

// --repertoire: the player's tree of positions as a report or JSON; the exit code.
int Repertoire(const TReviewDb& db, const TCliOptions& options, TCliView& view)
{
    const TResult<TRepertoire> tree =
        PlayerRepertoire(db, QStringList{options.Repertoire} + options.Aliases, options.RepertoireSide, options.RepertoireDepth);
    if (!tree) {
        view.ShowError(tree.Failure());
        return ExitCodeOf(tree.Kind());
    }
    // No similar names are offered here, since the player may well be stored with games of the
    // other colour only.
    if (tree.Value().Games == 0) {
        view.ShowError(TError{WithoutControlCharacters(QCoreApplication::translate("ReviewDb", "В базе анализов нет партий игрока «%1» этим цветом.")
                                                           .arg(options.Repertoire)),
                              TErrorKind::Input});
        return ExitCodeOf(TErrorKind::Input);
    }
    const QChar sep = !options.DecimalSeparator.isNull() ? options.DecimalSeparator : options.Json ? QLatin1Char('.') : LocaleDecimalSeparator();
    const QByteArray out = options.Json ? QJsonDocument(RepertoireJson(tree.Value())).toJson(QJsonDocument::Compact) + '\n'
                                        : WithoutControlCharacters(RepertoireText(tree.Value(), options.RepertoireDepth, sep)).toUtf8();
    std::fputs(out.constData(), stdout);
    return kDone;
}

// --alias A=B: the joins kept in the database; the exit code.
int Join(TReviewDb& db, const TCliOptions& options, TCliView& view)
{
    // The loop ends at the first pair that fails: the pairs before it have been joined and
    // announced, those after it are not tried.
    for (const auto& [name, player] : options.Joins) {
        if (const TStatus joined = JoinNames(db, name, player); !joined) {
            view.ShowError(joined.Failure());
            return ExitCodeOf(joined.Kind());
        }
        view.ShowMessage(QCoreApplication::translate("ReviewDb", "«%1» — другое имя игрока «%2»: запомнено в базе анализов.").arg(name, player));
    }
    return kDone;
}

}  // namespace

// The path is settled here but nothing is opened; that waits for a Keep that has something to
// store.
TCliDatabase::TCliDatabase(const TCliOptions& options) : path_(ReviewDbPath(options.Db)), off_(options.NoDb)
{
}

void TCliDatabase::Keep(const TGameState& state, TCliView& view, const QString& engine, TRunEnd end)
{
    // A complete review is kept, and the analysed part of a game a later move of which cannot be played; no file is made for less.
    const bool unplayable = end == TRunEnd::NoMatch && !state.Result.Searches.empty();
    if (off_ || state.Result.Moves.empty() || !(ReviewComplete(state) || unplayable))
        return;
    // Counted only past the test above, so a review not fit to keep is neither a try nor a
    // failure. Counting before the open puts a failed open into both figures: three reviews with
    // one failure are reported as 1 of 3.
    ++tried_;
    // The pointer is set only after a successful open. It stays null after a failure, which makes
    // the next call open again, and is reused for the rest of the run once set.
    if (!db_) {
        TResult<std::unique_ptr<TReviewDb>> opened = TReviewDb::Open(path_);
        if (!opened) {
            view.ShowError(opened.Failure());
            ++failed_;
            return;
        }
        db_ = std::move(opened).Value();
    }
    // The last argument marks a review that stops at an unplayable move. Of the outcomes only Kept
    // is announced, because the new review did not replace the stored one; an empty optional or
    // another outcome passes in silence.
    const TResult<std::optional<TStoreOutcome>> kept = KeepReview(*db_, state, engine, unplayable);
    if (!kept) {
        view.ShowError(kept.Failure());
        ++failed_;
    } else if (kept.Value() == TStoreOutcome::Kept) {
        view.ShowMessage(QCoreApplication::translate("ReviewDb", "База анализов «%1»: в ней анализ этой партии с большим бюджетом, он и остаётся.").arg(path_));
    }
}

int TCliDatabase::ExitCode(int code, TCliView& view) const
{
    if (failed_ == 0)
        return code;
    view.ShowMessage(QCoreApplication::translate("ReviewDb", "В базе анализов «%1» не сохранено разборов: %2 из %3.").arg(path_).arg(failed_).arg(tried_));
    // Only kDone gives way to the write failure. A run that was stopped and also failed to store a
    // review still ends with kStopped, after the message.
    return code == kDone ? kWriteFailed : code;
}

QStringList DatabaseFiles(const TCliOptions& options)
{
    if (options.NoDb)
        return {};
    const QString db = ReviewDbPath(options.Db);
    // SQLite keeps recent changes in the -wal file beside the database and its shared index in
    // -shm, so an output written over either could damage the database as much as one written over
    // the main file.
    return {db, db + QStringLiteral("-wal"), db + QStringLiteral("-shm")};
}

int DatabaseCommand(const TCliOptions& options, TCliView& view)
{
    // The database and the files imported are read: an export never replaces them.
    if (const TStatus outputs = CheckOutputs(options, DatabaseFiles(options) + options.DbImport); !outputs) {
        view.ShowError(outputs.Failure());
        return ExitCodeOf(outputs.Kind());
    }
    // Only an import writes: an export or the insights never make or change a database.
    const TDbAccess access = options.DbImport.isEmpty() && options.Joins.empty() ? TDbAccess::Read : TDbAccess::Write;
    TResult<std::unique_ptr<TReviewDb>> opened = TReviewDb::Open(ReviewDbPath(options.Db), access);
    if (!opened) {
        view.ShowError(opened.Failure());
        return ExitCodeOf(opened.Kind());
    }
    // The result object keeps ownership, so this reference holds until the function returns and
    // all the steps share one open database.
    TReviewDb& db = *opened.Value();
    // Lines an import refused leave their code, whatever follows.
    const int imported = options.DbImport.isEmpty() ? kDone : Import(db, options, view);
    // Refused lines alone do not stop the run; any other import code ends it before the export
    // writes its file.
    if (imported != kDone && imported != kSomeGamesFailed)
        return imported;
    // The export follows the import, so it works on a database that already has the newly loaded
    // reviews.
    if (!options.DbExport.isEmpty()) {
        const TResult<int> exported = ExportReviews(db, options.DbExport);
        if (!exported) {
            view.ShowError(exported.Failure());
            return ExitCodeOf(exported.Kind());
        }
        view.ShowMessage(QCoreApplication::translate("ReviewDb", "Выгружено анализов: %1.").arg(exported.Value()));
    }
    // Joins come before the reports, so the names joined by this command are already kept when the
    // players, insights and repertoire are read.
    if (!options.Joins.empty())
        if (const int code = Join(db, options, view); code != kDone)
            return code;
    if (options.Players)
        if (const int code = Players(db, options, view); code != kDone)
            return code;
    if (options.InsightsAsked)
        if (const int code = Insights(db, options, view); code != kDone)
            return code;
    if (options.RepertoireAsked)
        if (const int code = Repertoire(db, options, view); code != kDone)
            return code;
    // Reached only when the later steps all went well, so this is kDone or, after refused lines,
    // kSomeGamesFailed. A later step that fails has returned its own code instead.
    return imported;
}
