#pragma once
// Where the old program's Windows-only paths go on this system. Every fixed
// path or file-name form of the old program is mapped here, once:
//   program folder        -> the folder of the executable
//   backslash separators  -> taken as "/" where a path is split
//   "<Name>.Exe"          -> also the Linux executable name "<name>" (no extension)
//   "*.Exe" file filters  -> "*" (Linux executables carry no extension)
#include <QString>

namespace orvandi {

// The folder of the running executable, without a trailing separator.
QString programFolder();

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
