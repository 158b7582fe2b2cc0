#pragma once
// Ctrl-C, SIGTERM and SIGHUP stop a run as the window's «Стоп!» does: the
// half-move under way is finished, the review so far is printed and written,
// and the program ends with the code of a stopped run. The same signal a
// second time ends the program at once.

// Catches the signals from now on.
void CatchStopSignals();

// Whether one of them has come.
bool StopSignalled();
