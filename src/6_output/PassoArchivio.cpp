/*
 * Takes one step through the archive table, opened by name and ordered by its name index. The step
 * starts from the bookmark of the chart loaded last or, when there is none, from a seek on the
 * shown chart's name. Each refusal returns a message built by messaggio. A bookmark that belongs
 * to another table or to a deleted row is also cleared through dimentica. Any DbError thrown
 * during the walk becomes the text of TestoRifiuto.
 */
#include "6_output/PassoArchivio.h"

#include "3_shared/ArchivioTemi.h"
#include "2_platform/Database.h"
#include "2_platform/TableName.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

EsitoPassoArchivio messaggio(const QString& testo, int stile, const QString& titolo) {
    EsitoPassoArchivio e;
    e.testo = testo;
    e.stile = stile;
    e.titolo = titolo;
    return e;
}

}  // namespace

EsitoPassoArchivio PassoArchivio(VersoArchivio verso, const std::string& nomeArchivio, const std::string& percorsoDB,
                                 const TipoTema& corrente, const SegnalibroTema& segnalibro) {
    const bool indietro = verso == VersoArchivio::Precedente;
    const QString titolo = indietro ? "Vek - Info TN Precedente" : "Vek - Info TN Successivo";
    const QString archivio = QString::fromStdString(nomeArchivio);
    // With no archive set, this is told before the database is touched, and the window's bookmark
    // is left unchanged.
    if (nomeArchivio.empty()) return messaggio("Nessun Archivio impostato", vbInformation, titolo);

    const QString ricomincia =
        "\r\nIl prossimo passo parte dal Tema mostrato.";
    auto dimentica = [&](const QString& testo) {
        EsitoPassoArchivio e = messaggio(testo + ricomincia, vbExclamation, titolo);
        e.segnalibro = SegnalibroTema{};
        return e;
    };
    // A bookmark taken in another table cannot be used here, so it is cleared and the next step
    // seeks by name.
    if (!segnalibro.vuotoONullo() && !stessaTabella(segnalibro.tabella, nomeArchivio))
        return dimentica("L'Archivio impostato non è più " + QString::fromStdString(segnalibro.tabella) +
                         ", ma " + archivio + ".");

    try {
        quoteUserTableName(nomeArchivio);
        Database db(percorsoDB);
        Recordset rs = db.OpenRecordset(nomeArchivio);
        rs.SetIndex(IndiceNome);
        if (rs.RecordCount() == 0)
            return messaggio("L'Archivio " + archivio + " non contiene Temi.",
                             vbExclamation, titolo);

        if (segnalibro.vuotoONullo()) {
            // Seek finds the name through the index set just above, so SetIndex must come first.
            rs.Seek("=", corrente.Nome.str());
            if (rs.NoMatch()) {
                // A chart not in the archive: the walk starts at its far end.
                if (indietro) rs.MoveLast();
                else rs.MoveFirst();
            } else if (indietro) {
                rs.MovePrevious();
            } else {
                rs.MoveNext();
            }
        } else {
            try {
                rs.SetBookmark(segnalibro.segnalibro);
            } catch (const DbError& e) {
                // Only a deleted row or a bad bookmark is forgiven; any other error goes on to the
                // outer catch.
                if (e.number() != dberr::RecordDeleted && e.number() != dberr::InvalidBookmark) throw;
                return dimentica("L'ultimo Tema caricato non è più in " + archivio + ".");
            }
            if (indietro) rs.MovePrevious();
            else rs.MoveNext();
        }

        // Passing an end is checked only in the direction of travel, and the bookmark is kept.
        if (indietro ? rs.Bof() : rs.Eof())
            return messaggio((indietro ? "Primo record di " : "Ultimo record di ") + archivio, vbInformation,
                             indietro ? "Vek - Primo record" : "Vek - Ultimo record");

        EsitoPassoArchivio esito;
        // The bookmark is set before the row is read, so an unreadable row is still skipped on the
        // next step.
        esito.segnalibro = SegnalibroTema{SegnalibroTema::Segnalibro, rs.Bookmark(), nomeArchivio};
        TipoTema letto;
        if (LeggiTemaDaRiga(rs, letto)) {
            esito.tema = letto;
        } else {
            esito.testo = "Il Tema " + QString::fromStdString(rs.Fields("Nome").toText()).trimmed() +
                          " ha un campo senza valore: non può essere caricato.";
            esito.stile = vbExclamation;
            esito.titolo = titolo;
        }
        return esito;
    } catch (const DbError& e) {
        return messaggio(TestoRifiuto(e), vbExclamation, titolo);
    }
}

}  // namespace orvandi
