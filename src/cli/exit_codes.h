#pragma once
// One exit code for each way a command-line review ends.
#include "analysis/analysis_run.h"

enum TExitCode {
    kDone = 0,
    kInternalError = 1,
    kBadInput = 2,
    kNoMatch = 3,
    kEngineUnavailable = 4,
    kEngineOutput = 5,
    kStopped = 6,
    kWriteFailed = 7,
    kSomeGamesFailed = 8,
    kFetchFailed = 9,  // a site could not be reached or refused the games (some may have come)
};

TExitCode ExitCode(TRunEnd end);
// The code of a review that could not go on for this reason.
TExitCode ExitCodeOf(TErrorKind kind);
