/*
 * Moves a history grid to a typed code and deletes the single row that a confirmation showed.
 * cercaCodice seeks the recordset and returns the frame caption. rigaDaEliminare captures the
 * current row's bookmark together with the question describing that row. eliminaRiga then deletes
 * by that bookmark, so the row removed is the row that was shown, even if the cursor moved in
 * between.
 */
#include "4_geodb/RigheStoria.h"

#include "3_shared/Momento.h"
#include "1_calc/Numbers.h"
#include "4_geodb/ListeStorie.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

// A value as a message shows it: numbers without leading zeros (a fraction
// with the decimal comma), texts as stored, an empty field as nothing.
std::string testo(const DbValue& v) {
    // Null is tested first, then integer, then double; anything else is shown as its text.
    if (v.isNull()) return {};
    if (v.isInteger()) return std::to_string(v.integer());
    if (v.isDouble()) return generalNumber(v.real());
    return v.text();
}

std::string titolo(TabellaStoria t) {
    switch (t) {
    case TabellaStoria::Fusi: return "Selvane - Elimino Fusi";
    case TabellaStoria::Estive: return "Selvane - Elimina Una riga Estive";
    // Unificata, like any value outside the enumerators, gets the TTN title below.
    case TabellaStoria::Unificata: break;
    }
    return "Selvane - Elimina Codice TTN (Zone Orarie) ";
}

std::string domanda(const Recordset& rs, TabellaStoria t) {
    auto f = [&rs](const char* campo) { return testo(rs.Fields(campo)); };
    if (t == TabellaStoria::Fusi)
        return lineeMessaggio({"Elimino la riga   " + f("cFusi"), "Da " + f("Day") + "/" + f("Mese") + "/" + f("Anno") +
                                                                        "     Fuso " + f("fH_h") + ":" + f("fH_m") + " ?"});
    if (t == TabellaStoria::Estive) {
        const std::string data = f("Day") + "/" + f("Mese") + "/" + f("Anno");
        const std::string ora = f("h") + ":" + f("min");
        const std::string estiva = f("HE_h") + ":" + f("HE_m");
        return lineeMessaggio({"Elimino la riga  " + f("cEst"), "Da " + data + " Alle " + ora + "  Estive " + estiva + " ?",
                               "", "ATTENZIONE! Eliminare successivamente anche",
                               "l'eventuale seconda riga dell' anno " + f("Anno"), "", "Procedo?", Trattini30,
                               "Delete row " + f("cEst"),
                               "From " + data + " Hour " + ora + "  Summer time " + estiva + " ?", "", "Continue?"});
    }
    // wdata is turned into a date through momentoDaGiorni; a null field leaves that part of the
    // line empty.
    const DbValue wdata = rs.Fields("wdata");
    const std::string momento = wdata.isNull() ? std::string() : testoDataGenerale(momentoDaGiorni(wdata.toDouble()));
    return lineeMessaggio({"Elimino la riga.  Delete row. ", "",
                           f("TTN") + " ; " + f("TTV") + " ; " + f("ZZo") + " ; " + momento, "", Trattini30, "",
                           "Continue?"});
}

}  // namespace

std::string cercaCodice(Recordset& rs, const char* campoCodice, const std::string& testo, const std::string& presente,
                        const std::string& assente) {
    // Only a wholly whole-number text seeks. A failing seek is ignored, and the check of the
    // current row below decides the caption.
    if (const std::optional<std::int32_t> codice = codiceIntero(testo)) {
        try {
            rs.Seek(">=", *codice);
        } catch (const DbError&) {
        }
    }
    try {
        // No current row is turned into NoCurrentRecord, so the same handler as a failed read
        // moves to the first row.
        if (!rs.CurrentRowId()) throw DbError(dberr::NoCurrentRecord);
        // The stored code is compared as text, so typing "05" does not match 5.
        if (rs.Fields(campoCodice).toText() == testo) return presente;
    } catch (const DbError& e) {
        // Other DbErrors give the `assente` caption without moving the cursor.
        if (e.number() == dberr::NoCurrentRecord) {
            try {
                rs.MoveFirst();
            } catch (const DbError&) {
            }
        }
    }
    return assente + testo;
}

std::optional<RigaDaEliminare> rigaDaEliminare(const Recordset& rs, TabellaStoria t) {
    try {
        if (!rs.CurrentRowId()) return std::nullopt;
        // The bookmark is taken in the same step as the question, so the row deleted is the row
        // described.
        return RigaDaEliminare{rs.Bookmark(), {titolo(t), domanda(rs, t), vbYesNo + vbInformation}};
    } catch (const DbError&) {
        return std::nullopt;
    }
}

void eliminaRiga(Recordset& rs, const std::string& segnalibro) {
    rs.SetBookmark(segnalibro);
    rs.Delete();
    // The row before the deleted one becomes current. When the first row was deleted, MovePrevious
    // lands on Bof, and the first remaining row is made current instead.
    rs.MovePrevious();
    if (rs.Bof()) {
        try {
            rs.MoveFirst();
        } catch (const DbError&) {
            // the table is empty now
        }
    }
}

Avviso avvisoNessunaRigaCorrente(TabellaStoria t) {
    return {titolo(t),
            lineeMessaggio({"Nessuna riga scelta: nulla da eliminare."}),
            vbOKOnly + vbInformation};
}

Avviso avvisoEliminazioneRigaFallita(TabellaStoria t, const std::string& motivo) {
    return {titolo(t),
            lineeMessaggio({"Eliminazione NON eseguita:", motivo}),
            vbOKOnly + vbCritical};
}

}  // namespace orvandi
