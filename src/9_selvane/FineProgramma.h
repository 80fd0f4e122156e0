#pragma once
// The end of the program, as the old End statement had it: wherever it is
// called, the program stops without running the windows' unload handlers.
// While the event loop runs, TerminaProgramma() stops it and main() returns; during
// start-up (before the loop) Main sees programmaTerminato() and gives up, and the
// loop is never entered.
namespace orvandi {

void TerminaProgramma();
bool programmaTerminato();

// Runs Main and then the event loop, unless start-up ended the program;
// the process's exit code.
int eseguiProgramma();

// Tests: forget an TerminaProgramma() of an earlier test.
void resetFineProgramma();

}  // namespace orvandi
