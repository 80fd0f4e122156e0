#include "9_selvane/FineProgramma.h"

#include <QApplication>

#include "9_selvane/modOrvandi.h"
#include "2_platform/Application.h"
#include "2_platform/FaultNotice.h"
#include "2_platform/FormRegistry.h"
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

namespace {

// The two ends of the header, which eseguiProgramma installs while they
// apply.
void fineSenzaFinestre() {
    forms::unloadAll();
    TerminaProgramma();
}

void fineRichiesta(int modoChiusura) {
    TerminaProgramma();
    // Every event loop stops, also those opened later, and so during
    // start-up too (which then unwinds): a dialog or a box that waits
    // returns as cancelled, and nothing new waits for an answer.
    if (!g_cicloInCorso) QCoreApplication::exit(0);
    atQtBoundary(nullptr, [modoChiusura] { forms::unloadAll(modoChiusura); });
}

}  // namespace

int eseguiProgramma() {
    // Qt's own texts in Italian; without the catalogue the program still
    // starts, with the texts that QtUi sets itself.
    installItalianTranslation();
    Application::setWhenAskedToEnd(fineRichiesta);
    Main();
    int code = 0;
    if (!g_terminato) {
        Application::setWhenNoWindowShown(fineSenzaFinestre);
        g_cicloInCorso = true;
        code = QApplication::exec();
        g_cicloInCorso = false;
    }
    Application::setWhenNoWindowShown({});
    Application::setWhenAskedToEnd({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

}  // namespace orvandi
