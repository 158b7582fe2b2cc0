#pragma once
// Ctrl-C, SIGTERM and SIGHUP stop a run as the window's «Стоп!» does: the
// half-move under way is finished, the review so far is printed and written,
// and the program ends with the code of a stopped run. A signal that comes
// again a moment later (kStopAgainMs) ends the program at once; one that comes
// sooner is the same stop delivered twice (GNU timeout sends one kill to its
// child and again to the whole process group) and changes nothing.

// How long after the first stop signal another one counts as a second request.
constexpr long long kStopAgainMs = 1000;

// Catches the signals from now on.
void CatchStopSignals();

// Whether one of them has come.
bool StopSignalled();
