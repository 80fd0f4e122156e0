/*
 * Builds the user-facing Italian messages of database errors and the DbError exceptions that carry
 * them. A fixed table pairs each dberr number with a message in which "|" marks where the item
 * goes, and dbErrorText looks a number up there and fills the item in. engineErrorReason turns an
 * SQLite result code into a short Italian reason, which a caller can pass as the item of an
 * EngineError. The first DbError constructor takes its text from dbErrorText; the second keeps a
 * caller's text while still carrying the number and item.
 */
#include "2_platform/DbError.h"

#include <sqlite3.h>

namespace orvandi {

namespace {

// One row of the message table: a dberr number and its text, where at most one "|" stands for the
// item.
struct ErrorText {
    int number;
    const char* text;
};

// Each number appears once here; a number that is missing falls back to the generic text in
// dbErrorText.
constexpr ErrorText Texts[] = {
    {dberr::EngineError, "Errore del motore di database: |"},
    {dberr::InvalidArgument, "Argomento non valido."},
    {dberr::TableExists, "La tabella '|' esiste già."},
    {dberr::NotAnIndex, "'|' non è un indice di questa tabella."},
    {dberr::NoCurrentIndex, "Operazione non valida senza un indice corrente."},
    {dberr::UpdateWithoutEdit, "Update o CancelUpdate senza AddNew o Edit."},
    {dberr::NoCurrentRecord, "Nessun record corrente."},
    {dberr::DuplicateKey,
     "Le modifiche richieste alla tabella non sono riuscite perché creerebbero valori duplicati "
     "nell'indice o nella chiave primaria."},
    {dberr::FileNotFound, "Impossibile trovare il file '|'."},
    {dberr::DiskFull, "Spazio insufficiente sul disco per scrivere '|'."},
    {dberr::ReadOnly, "Impossibile aggiornare. Database o oggetto di sola lettura."},
    {dberr::CommitWithoutBegin, "Tentativo di confermare o annullare una transazione mai iniziata."},
    {dberr::InvalidPath, "'|' non è un percorso valido."},
    {dberr::FileInUse, "Impossibile utilizzare '|': il file è già in uso."},
    {dberr::CannotOpenDatabase,
     "Impossibile aprire il database '|'. Potrebbe non essere un database oppure il file potrebbe essere danneggiato."},
    {dberr::CannotOpenFile, "Impossibile aprire il file '|'."},
    {dberr::NullInIndex, "Un indice o una chiave primaria non può contenere un valore Null."},
    {dberr::TableNotFound, "Impossibile trovare la tabella o la query di input '|'."},
    {dberr::InvalidName,
     "'|' non è un nome valido. Verificare che non contenga caratteri o segni di punteggiatura non validi "
     "e che non sia troppo lungo."},
    {dberr::InvalidBookmark, "Segnalibro non valido."},
    {dberr::FieldTooSmall, "Il campo '|' è troppo piccolo per i dati che si è tentato di aggiungere."},
    {dberr::RecordDeleted, "Il record è stato eliminato."},
    {dberr::ChangedMeanwhile,
     "Il record è stato modificato da un altro programma dopo essere stato letto: la modifica non è "
     "stata salvata."},
    {dberr::FieldDefinedTwice, "Impossibile definire il campo '|' più di una volta."},
    {dberr::DatabaseExists, "Il database '|' esiste già."},
    {dberr::ItemNotFound, "Elemento '|' non trovato nell'insieme."},
    {dberr::IndexExists, "L'indice '|' esiste già."},
    {dberr::ZeroLengthText, "Il campo '|' non può contenere un testo di lunghezza zero."},
    {dberr::UnrecognisedFormat, "Formato di database '|' non riconosciuto."},
    {dberr::NumericOverflow, "Overflow del campo numerico."},
    {dberr::TableDoesNotExist, "La tabella '|' non esiste."},
    {dberr::ObjectInvalid, "Oggetto non valido o non più impostato."},
    {dberr::ConversionError, "Errore di conversione del tipo di dati."},
};

}  // namespace

std::string engineErrorReason(int sqliteResult, const std::string& engineText) {
    // The mask keeps only the primary code, so an extended code such as SQLITE_IOERR_WRITE (778)
    // becomes SQLITE_IOERR (10) and gets the same reason.
    switch (sqliteResult & 0xFF) {
    case SQLITE_FULL: return "database o disco pieno";
    case SQLITE_IOERR: return "errore di lettura o scrittura sul disco";
    case SQLITE_NOMEM: return "memoria insufficiente";
    case SQLITE_PERM: return "accesso negato";
    case SQLITE_CORRUPT: return "il file del database è danneggiato";
    case SQLITE_TOOBIG: return "dato troppo grande";
    case SQLITE_CONSTRAINT: return "un vincolo della tabella non è rispettato";
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT: return "operazione interrotta";
    case SQLITE_MISMATCH: return "tipo di dato non corrispondente";
    case SQLITE_PROTOCOL: return "il file del database è bloccato";
    // A code not listed gets the engine's own message unchanged.
    default: return engineText;
    }
}

std::string dbErrorText(int number, std::string_view item) {
    std::string text = "Errore del database.";
    // The whole table is scanned and the last matching row wins; with no match the generic text
    // stays.
    for (const auto& t : Texts)
        if (t.number == number) text = t.text;
    // Only the first "|" is replaced, so a "|" inside the item is never expanded again; texts
    // without one ignore the item.
    auto bar = text.find('|');
    // For example dbErrorText(3024, "dati.db") gives "Impossibile trovare il file 'dati.db'.".
    if (bar != std::string::npos) text.replace(bar, 1, item);
    return text;
}

DbError::DbError(int number, std::string_view item)
    : std::runtime_error(dbErrorText(number, item)), number_(number), item_(item) {}

// The text is taken as given, with no lookup and no "|" replacement, but number() and item() still
// report the number and item passed in.
DbError::DbError(int number, std::string_view item, std::string text)
    : std::runtime_error(std::move(text)), number_(number), item_(item) {}

}  // namespace orvandi
