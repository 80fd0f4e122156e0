#include "9_selvane/FineProgramma.h"

#include <QApplication>

#include "9_selvane/modOrvandi.h"
#include "2_platform/Translation.h"

namespace orvandi {

namespace {
bool g_terminato = false;
bool g_cicloInCorso = false;
}  // namespace

void TerminaProgramma() {
    g_terminato = true;
    // Stopping the event loop from outside it would also stop every later
    // modal loop, so it is asked only while the loop runs.
    if (g_cicloInCorso) QCoreApplication::exit(0);
}

bool programmaTerminato() { return g_terminato; }

void resetFineProgramma() { g_terminato = false; }

int eseguiProgramma() {
    // Qt's own texts in Italian; without the catalogue the program still
    // starts, with the texts that QtUi sets itself.
    installItalianTranslation();
    Main();
    if (g_terminato) return 0;
    g_cicloInCorso = true;
    const int code = QApplication::exec();
    g_cicloInCorso = false;
    return code;
}

}  // namespace orvandi
