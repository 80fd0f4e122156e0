#pragma once
// The system's reasons for a failed file or process operation, in Italian:
// the program's messages quote them in brackets after their own Italian
// lines. The system gives them in English (the program does not change the
// C library's language), so the common ones are translated here; any other
// keeps the system's own text.
#include <QString>
#include <string>
#include <system_error>

namespace orvandi {

// The reason of an errno value ("File o cartella inesistente" for ENOENT).
QString systemErrorText(int error);
// The same for an error code of std::filesystem.
QString systemErrorText(const std::error_code& error);
// A reason that a Qt file class gave (QFile::errorString and the like): the
// C library's English text of an errno becomes its Italian text; any other
// text is kept (Qt's own texts come from the Italian catalogue).
QString italianSystemText(const QString& text);

// Whether an errno value tells a write that found no room: no space left
// on the device, a quota reached, or a limit on the size of the process's
// files. The program tells all three as a full disk (3026).
bool isDiskFullError(int error);

}  // namespace orvandi
