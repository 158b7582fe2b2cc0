#pragma once
// The command line's use of the review database: each completed review is
// kept there, and --db-import, --db-export and --insights work on it.
#include "analysis/run_end.h"
#include "cli_options.h"
#include "cli_view.h"

#include "review/game_state.h"
#include "store/review_db.h"

#include <memory>

class TCliDatabase {
public:
    explicit TCliDatabase(const TCliOptions& options);
    // Keeps a completed review (not with --no-db). A store that fails is
    // said and counted; the next review tries again (a lock may be gone).
    // Keeps a complete review, or the analysed part of one that ended at a move that cannot be played.
    void Keep(const TGameState& state, TCliView& view, const QString& engine, TRunEnd end);
    // The exit code once the reviews are kept: a review that went well ends
    // with the code of a write that failed when one was not stored, said
    // with how many.
    int ExitCode(int code, TCliView& view) const;

private:
    QString path_;
    bool off_ = false;
    int tried_ = 0, failed_ = 0;
    std::unique_ptr<TReviewDb> db_;
};

// The database files a review reads as well as writes: the file and its
// write-ahead log; none with --no-db. No output may be one of them.
QStringList DatabaseFiles(const TCliOptions& options);

// --db-import, --db-export or --insights; the exit code.
int DatabaseCommand(const TCliOptions& options, TCliView& view);
