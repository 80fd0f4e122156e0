#pragma once
// Starting an outside program: the program's path, its arguments one by one
// and the folder it works in. Never through a shell and never as one command
// string: each argument reaches the program exactly as given, blanks, quotes
// and any other character included.
//
//   ProcessStart r = startProgram(PercorsoAstrolog.trimmed(), {"=X", "-zd", "15"}, CartellaAstrolog);
//   if (r.error == errInvalidCall) ...   // could not be started: retry, report
//
// The program runs on its own (it is not a child that this program waits
// for) and keeps running when this program ends; on this system every
// program opens its own windows as normal windows.
//
// Failures keep the old platform's error numbers:
//    5  invalid procedure call or argument: the program exists but could not
//       be started (not executable, not a program, an argument holding a NUL
//       character or an argument list too long for the system, no program
//       named at all)
//   53  file not found: there is no program at that path
//   76  path not found: the working folder does not exist or cannot be entered
#include <QString>
#include <QStringList>

namespace orvandi {

constexpr int errInvalidCall = 5;
constexpr int errFileNotFound = 53;
constexpr int errPathNotFound = 76;

struct ProcessStart {
    int error = 0;       // 0 when the program was started, else 5, 53 or 76
    QString detail;      // the system's reason when it failed, in Italian
    qint64 pid = 0;      // the started program's process id

    bool started() const { return error == 0; }
    // The old platform's text of the error number, in Italian ("Impossibile
    // trovare il file" for 53).
    QString errorText() const;
};

// Starts `program` with `arguments` in `workingFolder` (empty: the current
// folder). A relative program path is taken from the current folder.
ProcessStart startProgram(const QString& program, const QStringList& arguments,
                          const QString& workingFolder);

}  // namespace orvandi
