/*
 * Starts a program through a double fork. A middle process starts a new session, forks the
 * program, sends its pid through a close-on-exec pipe and exits, so the caller waits only for that
 * middle process. The grandchild resets its signals, enters the working folder and calls execv,
 * and sends errno if either step fails. The parent reads reports until end of file and maps errno
 * values to the old error numbers.
 */
#include "2_platform/Process.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "2_platform/SystemErrorText.h"

namespace orvandi {

namespace {

// What the started side reports through the pipe.
struct Report {
    char kind;   // 'P' the program's pid, 'C' chdir failed, 'E' exec failed
    int value;   // pid or errno
};

ProcessStart failure(int error, const QString& detail) {
    ProcessStart r;
    r.error = error;
    r.detail = detail;
    return r;
}

QString systemText(int err) { return systemErrorText(err); }

// The whole struct is written in a loop that resumes after partial writes and EINTR; any other
// failure ends the report.
void writeReport(int fd, char kind, int value) {
    const Report report{kind, value};
    const char* p = reinterpret_cast<const char*>(&report);
    std::size_t left = sizeof report;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

QString ProcessStart::errorText() const {
    switch (error) {
    case 0: return QString();
    case errInvalidCall: return QStringLiteral("Chiamata di routine o argomento non validi");
    case errFileNotFound: return QStringLiteral("Impossibile trovare il file");
    case errPathNotFound: return QStringLiteral("Impossibile trovare il percorso");
    default: return QStringLiteral("Errore %1").arg(error);
    }
}

ProcessStart startProgram(const QString& program, const QStringList& arguments,
                          const QString& workingFolder) {
    if (program.isEmpty()) return failure(errInvalidCall, QStringLiteral("nessun programma indicato"));
    // A NUL would cut short the C string that execv receives, so such input is refused before any
    // fork.
    if (program.contains(QChar(0))) return failure(errInvalidCall, QStringLiteral("carattere NUL nel percorso del programma"));
    for (const QString& argument : arguments) {
        if (argument.contains(QChar(0)))
            return failure(errInvalidCall, QStringLiteral("carattere NUL in un argomento"));
    }
    if (workingFolder.contains(QChar(0)))
        return failure(errPathNotFound, QStringLiteral("carattere NUL nella cartella di lavoro"));

    // Everything the started side needs is prepared here: between fork and
    // exec only calls that are safe in a forked copy of a threaded program.
    const QByteArray path = QFile::encodeName(QFileInfo(program).absoluteFilePath());
    const QByteArray folder = QFile::encodeName(workingFolder);
    std::vector<QByteArray> args;
    args.reserve(static_cast<std::size_t>(arguments.size()) + 1);
    // argv[0] is the program as given, while execv gets the absolute path; arguments go as UTF-8
    // and paths in the file-name encoding.
    args.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments) args.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    // With O_CLOEXEC the pipe closes in the program at exec, so a successful exec leaves the
    // parent only end of file, while a failed one still writes its report.
    if (::pipe2(fds, O_CLOEXEC) != 0) return failure(errInvalidCall, systemText(errno));

    const pid_t middle = ::fork();
    if (middle < 0) {
        const int err = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return failure(errInvalidCall, systemText(err));
    }
    if (middle == 0) {
        // The middle process starts the program and leaves at once, so that
        // the program is not our child and nobody has to wait for it.
        ::close(fds[0]);
        ::setsid();
        const pid_t child = ::fork();
        if (child < 0) {
            writeReport(fds[1], 'E', errno);
            ::_exit(1);
        }
        if (child > 0) {
            writeReport(fds[1], 'P', static_cast<int>(child));
            ::_exit(0);
        }
        // Blocked signals and an ignored SIGPIPE would survive exec, so they are reset and the
        // program starts with the defaults.
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        if (!folder.isEmpty() && ::chdir(folder.constData()) != 0) {
            writeReport(fds[1], 'C', errno);
            ::_exit(127);
        }
        ::execv(path.constData(), argv.data());
        writeReport(fds[1], 'E', errno);
        ::_exit(127);
    }

    ::close(fds[1]);
    int status = 0;
    // Reaping the middle process, retried after EINTR, leaves no zombie; the grandchild is left
    // without a parent here.
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }

    ProcessStart result;
    Report report{};
    std::size_t got = 0;
    char* into = reinterpret_cast<char*>(&report);
    for (;;) {
        const ssize_t n = ::read(fds[0], into + got, sizeof report - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
        // A short read keeps filling the same report; a full report is handled, and the next one
        // starts again at offset 0.
        if (got < sizeof report) continue;
        got = 0;
        if (report.kind == 'P') {
            result.pid = report.value;
        } else if (report.kind == 'C') {
            result.error = errPathNotFound;
            result.detail = systemText(report.value);
        } else {
            const int err = report.value;
            // ENOENT or ENOTDIR means there is no program at the path (53); any other exec error,
            // such as EACCES, maps to 5.
            result.error = (err == ENOENT || err == ENOTDIR) ? errFileNotFound : errInvalidCall;
            result.detail = systemText(err);
        }
    }
    ::close(fds[0]);
    // Neither a pid nor an error means the pipe closed with no report at all, which counts as a
    // failed start.
    if (result.pid == 0 && result.error == 0) {
        result.error = errInvalidCall;
        result.detail = QStringLiteral("il programma non è stato avviato");
    }
    // When 'P' arrives and then 'E', the pid is cleared, so a pid comes back only for a start that
    // succeeded.
    if (result.error != 0) result.pid = 0;
    return result;
}

}  // namespace orvandi
