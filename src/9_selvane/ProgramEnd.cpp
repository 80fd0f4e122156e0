#include "9_selvane/ProgramEnd.h"

#include <QApplication>

#include "9_selvane/modOrvandi.h"
#include "2_platform/Translation.h"

namespace orvandi {

namespace {
bool g_ended = false;
bool g_loopRunning = false;
}  // namespace

void End() {
    g_ended = true;
    // Stopping the event loop from outside it would also stop every later
    // modal loop, so it is asked only while the loop runs.
    if (g_loopRunning) QCoreApplication::exit(0);
}

bool programEnded() { return g_ended; }

void resetProgramEnd() { g_ended = false; }

int runProgram() {
    // Qt's own texts in Italian; without the catalogue the program still
    // starts, with the texts that QtUi sets itself.
    installItalianTranslation();
    Main();
    if (g_ended) return 0;
    g_loopRunning = true;
    const int code = QApplication::exec();
    g_loopRunning = false;
    return code;
}

}  // namespace orvandi
