#pragma once
// The end of the program, as the old End statement had it: wherever it is
// called, the program stops without running the windows' unload handlers.
// While the event loop runs, End() stops it and main() returns; during
// start-up (before the loop) Main sees programEnded() and gives up, and the
// loop is never entered.
namespace orvandi {

void End();
bool programEnded();

// Runs Main and then the event loop, unless start-up ended the program;
// the process's exit code.
int runProgram();

// Tests: forget an End() of an earlier test.
void resetProgramEnd();

}  // namespace orvandi
