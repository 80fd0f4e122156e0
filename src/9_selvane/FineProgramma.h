#pragma once
// The end of the program, as the old End statement had it: wherever it is
// called, the program stops without running the windows' unload handlers.
// While the event loop runs, TerminaProgramma() stops it and main() returns; during
// start-up (before the loop) Main sees programmaTerminato() and gives up, and the
// loop is never entered.
//
// The program also ends, with status 0, as the old platform ended it:
//   - when no window is shown any longer once the handlers have returned
//     (the last window closed by its close box, Alt+F4 or the window
//     manager, or unloaded by its own button): the windows still loaded
//     and hidden are unloaded, then the end as above. A handler that
//     unloads every window on its way to showing another (the hand-over to
//     Vek and back, the clean-up) ends nothing (Application.h);
//   - when it is asked to from outside (the desktop's session ending,
//     SIGHUP, SIGTERM): the end first, so that no dialog waits for an
//     answer any longer, then every window unloaded for that reason (each
//     closes its data sources; the Vek menu, which refuses its close box,
//     lets it through), and nothing more is opened.
// Nothing is saved at the end: the settings file is written only when the
// user changes the settings, and the database by each command.
namespace orvandi {

void TerminaProgramma();
bool programmaTerminato();

// Runs Main and then the event loop, unless start-up ended the program;
// the process's exit code. The windows unloaded are deleted before it
// returns, and with them whatever they held open.
int eseguiProgramma();

// Tests: forget an TerminaProgramma() of an earlier test.
void resetFineProgramma();

}  // namespace orvandi
