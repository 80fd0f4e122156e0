/*
 * Maps errno values to Italian reason texts by a front-to-back search of a fixed table, falling
 * back to a generic numbered message; it also groups three errno values as a full disk.
 */
#include "2_platform/SystemErrorText.h"

#include <cerrno>

namespace orvandi {

namespace {

struct Reason {
    int error;
    const char* text;
};

// The table is searched front to back by systemErrorText, so a value listed twice would only ever
// give its first text, and any value not listed reaches the fallback.
constexpr Reason Reasons[] = {
    {EPERM, "Operazione non permessa"},
    {ENOENT, "File o cartella inesistente"},
    {EIO, "Errore di lettura o scrittura sul dispositivo"},
    {E2BIG, "Elenco degli argomenti troppo lungo"},
    {ENOEXEC, "Il file non è un programma eseguibile"},
    {EBADF, "Descrittore di file non valido"},
    {ENOMEM, "Memoria insufficiente"},
    {EACCES, "Permesso negato"},
    {EBUSY, "Dispositivo o risorsa occupati"},
    {EEXIST, "Il file esiste già"},
    {EXDEV, "Collegamento tra dispositivi diversi non valido"},
    {ENOTDIR, "Un elemento del percorso non è una cartella"},
    {EISDIR, "È una cartella"},
    {EINVAL, "Argomento non valido"},
    {EMFILE, "Troppi file aperti"},
    {ETXTBSY, "Il file eseguibile è in uso"},
    {EFBIG, "File troppo grande"},
    {ENOSPC, "Spazio esaurito sul disco"},
    {EROFS, "File system in sola lettura"},
    {ENAMETOOLONG, "Nome del file troppo lungo"},
    {ENOTEMPTY, "La cartella non è vuota"},
    {ELOOP, "Troppi livelli di collegamenti simbolici"},
    {EDQUOT, "Quota del disco superata"},
};

}  // namespace

QString systemErrorText(int error) {
    for (const Reason& r : Reasons) {
        if (r.error == error) return QString::fromUtf8(r.text);
    }
    // An unlisted value, for example 9999, gives "Errore di sistema 9999".
    return QStringLiteral("Errore di sistema %1").arg(error);
}

bool isDiskFullError(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

}  // namespace orvandi
