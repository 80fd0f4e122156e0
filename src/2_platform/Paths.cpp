#include "2_platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>


namespace orvandi {

QString programFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
    return folder;
}

QString tempFolder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Orvandi");
    const QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileInfo before(folder);
    if (!before.exists() && !before.isSymLink()) {
        QDir().mkpath(folderOf(folder));
        QDir().mkdir(folder, ownerOnly);
    }
    const QFileInfo found(folder);
    if (found.isSymLink() || !found.isDir() || found.ownerId() != ::getuid() ||
        !QFile::setPermissions(folder, ownerOnly))
        throw FileError(75, "Cartella temporanea non utilizzabile: " + folder.toStdString());
    return folder;
}

QString localPath(const QString& oldPath) {
    static const QString oldTemp = QStringLiteral("C:\\Temp");
    QString path = oldPath;
    if (path.startsWith(oldTemp, Qt::CaseInsensitive) &&
        (path.size() == oldTemp.size() || path.at(oldTemp.size()) == '\\' ||
         path.at(oldTemp.size()) == '/')) {
        path = tempFolder() + path.mid(oldTemp.size());
    }
    path.replace('\\', '/');
    return path;
}

QString folderOf(const QString& path) {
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
