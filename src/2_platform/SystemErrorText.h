#pragma once
// The system's reasons for a failed file or process operation, in Italian:
// the program's messages quote them in brackets after their own Italian
// lines. The system gives them in English (the program does not change the
// C library's language), so the common ones are translated here; any other
// keeps the system's own text.
#include <QString>

namespace orvandi {

// The reason of an errno value ("File o cartella inesistente" for ENOENT).
QString systemErrorText(int error);

// Whether an errno value tells a write that found no room: no space left
// on the device, a quota reached, or a limit on the size of the process's
// files. The program tells all three as a full disk (3026).
bool isDiskFullError(int error);

}  // namespace orvandi
