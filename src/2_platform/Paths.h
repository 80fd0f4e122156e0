#pragma once
// Where the old program's Windows-only paths go on this system. Every fixed
// path or file-name form of the old program is mapped here, once:
//   program folder        -> the folder of the executable
//   "C:\Temp"             -> the user's own scratch folder .../Orvandi (created on use,
//                            owner-only)
//   backslash separators  -> "/"
//   "<Name>.Exe"          -> also the Linux executable name "<name>" (no extension)
//   "*.Exe" file filters  -> "*" (Linux executables carry no extension)
#include <QString>

#include "2_platform/FileError.h"

namespace orvandi {

// The folder of the running executable, without a trailing separator.
QString programFolder();

// The temporary folder of the old program ("C:\Temp"): "Orvandi" in the
// user's cache folder (never the machine's shared temporary folder, which
// other users may write into), created owner-only when missing and made
// owner-only when found. A folder that is not the user's own (a link, or
// another user's) or cannot be made throws FileError 75.
QString tempFolder();

// An old path in its local form: a leading "C:\Temp" (any letter case)
// becomes tempFolder(), and every backslash becomes "/".
QString localPath(const QString& oldPath);

// The text of a path before its last separator ("/" or "\"), without the
// separator; empty when the path has none.
QString folderOf(const QString& path);

// A folder and a file name joined by one "/".
QString joinPath(const QString& folder, const QString& name);

// True when the path names the executable that the old program knew as
// exeName ("Astrolog.Exe"): the old name appears in the path (letter case
// ignored), or the path's last part is the name without ".Exe" (letter
// case ignored), as Linux executables are named.
bool pathNamesExecutable(const QString& path, const QString& exeName);

// A file-dialog pattern in its local form: "*.Exe" (any case) becomes "*",
// "*.*" becomes "*", others stay.
QString localFilePattern(const QString& oldPattern);

}  // namespace orvandi
