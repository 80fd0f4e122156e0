/*
 * Small path helpers that treat "/" and "\" alike wherever a path is split, always join with "/",
 * and map old executable names and file filters to their local forms.
 */
#include "2_platform/Paths.h"

#include <QCoreApplication>

namespace orvandi {

QString programFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
    return folder;
}

QString folderOf(const QString& path) {
    // Each lastIndexOf is -1 when that separator is absent, so the max is the later separator of
    // either kind, or -1 when neither occurs.
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return cut < 0 ? QString() : path.left(cut);
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    if (folder.endsWith('/')) return folder + name;
    return folder + '/' + name;
}

bool pathNamesExecutable(const QString& path, const QString& exeName) {
    if (path.contains(exeName, Qt::CaseInsensitive)) return true;
    QString bare = exeName;
    // "Astrolog.Exe" gives the bare name "Astrolog", which must then equal the path's last part,
    // so "/usr/bin/astrolog" matches.
    if (bare.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) bare.chop(4);
    QString last = path.trimmed();
    const qsizetype cut = std::max(last.lastIndexOf('/'), last.lastIndexOf('\\'));
    last = last.mid(cut + 1);
    return !bare.isEmpty() && last.compare(bare, Qt::CaseInsensitive) == 0;
}

QString localFilePattern(const QString& oldPattern) {
    const QString p = oldPattern.trimmed();
    if (p == QStringLiteral("*.*")) return QStringLiteral("*");
    if (p.compare(QStringLiteral("*.exe"), Qt::CaseInsensitive) == 0) return QStringLiteral("*");
    return p;
}

}  // namespace orvandi
