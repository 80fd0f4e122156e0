// Writes the settings file of a new installation next to the program, so
// that a new user reaches the Selvane window at once: the bundled database
// beside the executable (by its name alone, so that the program starts from
// a folder of any name) and the Astrolog found on the PATH (or its usual
// install path when there is none), unless the settings cannot hold its
// path, which is then said. An existing settings file, even an empty one,
// is never touched. scripts/run.sh runs it before the program.
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

#include "9_selvane/FileImpostazioni.h"
#include "2_platform/Paths.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace orvandi;
    const QString folder = programFolder();
    const QString ini = joinPath(folder, NomeFileIni);
    QString astrolog = QStandardPaths::findExecutable(QStringLiteral("astrolog"));
    if (astrolog.isEmpty()) astrolog = QStringLiteral("/usr/local/bin/astrolog");
    QString nota;
    if (scriviImpostazioniNuovaInstallazione(folder, astrolog, &nota)) {
        std::printf("Written %s (Astrolog: %s)\n", qPrintable(ini), nota.isEmpty() ? qPrintable(astrolog) : "none");
        if (!nota.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(nota));
    }
    return 0;
}
