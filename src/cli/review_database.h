#pragma once
// The command line's use of the review database: each completed review is
// kept there, and --db-import, --db-export and --insights work on it.
#include "cli_options.h"
#include "cli_view.h"

#include "review/game_state.h"
#include "store/review_db.h"

#include <memory>

class TCliDatabase {
public:
    explicit TCliDatabase(const TCliOptions& options);
    // Keeps a completed review (not with --no-db); a database that cannot be
    // written is said once, and the review's own outputs stand.
    void Keep(const TGameState& state, TCliView& view, const QString& engine);

private:
    QString path_;
    bool off_ = false;
    std::unique_ptr<TReviewDb> db_;
};

// --db-import, --db-export or --insights; the exit code.
int DatabaseCommand(const TCliOptions& options, TCliView& view);
