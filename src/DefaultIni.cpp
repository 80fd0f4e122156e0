// Writes the settings file of a new installation next to the program, so
// that a new user reaches the Selvane window at once: the bundled database
// beside the executable and the Astrolog found on the PATH (or its usual
// install path when there is none). An existing settings file, even an
// empty one, is never touched. scripts/run.sh runs it before the program.
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

#include "9_selvane/SettingsFile.h"
#include "2_platform/Paths.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace orvandi;
    const QString folder = programFolder();
    const QString ini = joinPath(folder, NomeFileIni);
    QString astrolog = QStandardPaths::findExecutable(QStringLiteral("astrolog"));
    if (astrolog.isEmpty()) astrolog = QStringLiteral("/usr/local/bin/astrolog");
    if (writeDefaultSettings(ini, joinPath(folder, QStringLiteral("Orvandi.Mdb")), astrolog))
        std::printf("Written %s (Astrolog: %s)\n", qPrintable(ini), qPrintable(astrolog));
    return 0;
}
