/*
 * Finds the birthday database file and copies its Compleanni table into the program's database.
 * The rows go first under a hidden program name, then take the user's name in one transaction. A
 * failure at any step therefore leaves the user's table as it was, and the hidden copy is dropped.
 * It also builds the refusal texts for a file that is the program's own database or is not in its
 * format.
 */
#include "7_archives/Compleanni.h"

#include "3_shared/ArchivioTemi.h"
#include "2_platform/Paths.h"
#include "2_platform/TableName.h"

namespace orvandi {

QString PercorsoCompleanni() { return joinPath(programFolder(), QStringLiteral("AstDbTmp.mdb")); }

namespace {

std::string TestoStessoDatabase(const std::string& sorgente) {
    return (QStringLiteral("Il file\r\n") + QString::fromStdString(sorgente) +
            QStringLiteral("\r\nè il DataBase del programma: non si può importare in sé stesso.\r\n"))
        .toStdString();
}

}  // namespace

void RifiutaDatabaseStesso(const Database& db, const std::string& sorgente) {
    // The check comes before any table is touched, so this refusal changes nothing.
    if (db.SameFile(sorgente)) throw DbError(dberr::FileInUse, sorgente, TestoStessoDatabase(sorgente));
}

long long CopiaCompleanni(Database& db, const std::string& sorgente, const std::string& destinazione,
                          bool sostituisci) {
    quoteUserTableName(destinazione);
    RifiutaDatabaseStesso(db, sorgente);
    // Without sostituisci, a name already taken is refused before the rows are copied.
    if (!sostituisci && db.HasTable(destinazione)) throw DbError(dberr::TableExists, destinazione);
    // The copy stands under a name that no archive list shows until it is
    // complete; one left over by an import cut short goes first.
    const std::string provvisoria = "MSysCopia_" + destinazione;
    if (db.HasTable(provvisoria)) db.DropTable(provvisoria, NameCheck::Program);
    // The count is taken here, from the copy into the hidden table; it is the value returned.
    const long long righe = db.CopyTableFrom(sorgente, "Compleanni", provvisoria, NameCheck::Program);
    try {
        InTransazione(db, [&] {
            // The old table is dropped inside the transaction, so a failing SelectInto or
            // CreateIndex rolls the drop back and the old table survives.
            if (sostituisci && db.HasTable(destinazione)) db.DropTable(destinazione, NameCheck::User);
            db.SelectInto(destinazione, provvisoria, {}, {}, NameCheck::User);
            // The indexes are made again on the new table, one by one, from the hidden copy's
            // definition.
            for (const IndexDef& indice : db.TableDefinition(provvisoria).indexes) db.CreateIndex(destinazione, indice);
            db.DropTable(provvisoria, NameCheck::Program);
        });
    } catch (...) {
        // On any failure the hidden copy is dropped and the original error rethrown; a drop that
        // fails here is swallowed so it cannot hide that error.
        try {
            db.DropTable(provvisoria, NameCheck::Program);
        } catch (const DbError&) {
            // Already gone: nothing is left behind.
        }
        throw;
    }
    return righe;
}

QString TestoRifiutoCompleanni(const DbError& e, const QString& sorgente) {
    // Only an unrecognised format gets its own text naming the file; every other error takes the
    // shared wording.
    if (e.number() == dberr::UnrecognisedFormat)
        return QStringLiteral("Il file\r\n") + sorgente +
               QStringLiteral("\r\nnon è un DataBase di questo programma: non si può importare.\r\n");
    return TestoRifiuto(e);
}

}  // namespace orvandi
