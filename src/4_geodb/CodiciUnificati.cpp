/*
 * Turns the "Zone Orarie" tab's typed boxes into a checked FusiEstiveUniti row, checks its zone
 * and writes it, and checks the zoom's code. Each check that fails throws CasellaRifiutata naming
 * the box to blame. The first failure ends the reading, so later checks can count on the earlier
 * boxes having passed. leggiRigaUnificata opens no database. zonaAssente and scriviRigaUnificata
 * each open a recordset of their own on the database they are given. Every note here is built by
 * nota, and every refusal carries the same title and text as its note.
 */
#include "4_geodb/CodiciUnificati.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "1_calc/Numbers.h"
#include "4_geodb/CampiGeografici.h"
#include "4_geodb/ListeStorie.h"
#include "4_geodb/NuoveRighe.h"
#include "2_platform/Database.h"
#include "2_platform/Recordset.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

// Builds an OK-only note with the information icon under TitoloCodici. The refusals below reuse
// it, so a refused box and its note read the same.
Avviso nota(std::initializer_list<std::string> linee) {
    return {TitoloCodici, lineeMessaggio(linee), vbOKOnly + vbInformation};
}

using C = CasellaCodiciUnificati;

// A box refused with a note.
Rifiuto notaRifiutata(const Avviso& a) { return Rifiuto(a.testo, a.titolo, Rifiuto::Icona::Informativo); }

// Never returns: throwing is how a refused box leaves the reading. The code after each call can
// therefore assume the box passed.
[[noreturn]] void rifiuta(C casella, const Avviso& a) { throw CasellaRifiutata(casella, notaRifiutata(a)); }

std::string intero(double x) { return generalNumber(x); }

// The new row's box of a part of its date and time (no seconds are read).
C casellaDelCampo(CampoDataOra campo) {
    // No seconds box exists, so a fault in the seconds is pinned on the minute box. The return
    // after the switch covers values outside the enum.
    switch (campo) {
        case CampoDataOra::Giorno: return C::Text39;
        case CampoDataOra::Mese: return C::Text40;
        case CampoDataOra::Anno: return C::Text41;
        case CampoDataOra::Ora: return C::Text42;
        case CampoDataOra::Minuti:
        case CampoDataOra::Secondi: return C::Text43;
    }
    return C::Text43;
}

}  // namespace

Avviso avvisoCodiceOltre32767(std::int64_t codice) {
    return nota({"Codice  " + std::to_string(codice) + " > " + std::to_string(MassimoCodiceUnificato), "",
                 "Nessuna Azione"});
}

Rifiuto rifiutoCodiceOltre32767(std::int64_t codice) { return notaRifiutata(avvisoCodiceOltre32767(codice)); }

// Text37 has no field name of its own, so its control name is used. The trailing empty string
// covers values outside the enum.
const char* nomeCasella(CasellaCodiciUnificati casella) {
    switch (casella) {
        case C::Text44: return "Cod";
        case C::Text45: return "ExtraCod";
        case C::Text46: return "ZZonenNummer";
        case C::Text39: return "Day";
        case C::Text40: return "Mese";
        case C::Text41: return "Anno";
        case C::Text42: return "Ora";
        case C::Text43: return "Minuti";
        case C::Text37: return "Text37";
    }
    return "";
}

EsitoRigaUnificata leggiRigaUnificata(const CaselleRigaUnificata& c) {
    // A code below 10000, a text that is no number among them, is told with
    // the code as typed.
    const std::optional<double> ttn = readLeadingNumber(c.Text44);
    // readLeadingNumber gives nullopt for a text that is no number, so "abc" fails here as "Codice
    // abc < 10000" before codiceCasella ever sees it. "9999" fails here too.
    if (!ttn || *ttn < MassimoCodiceNazione)
        rifiuta(C::Text44,
                nota({"Codice  " + c.Text44 + " < 10000", "", "Nessuna Azione", "", "click su tab    Fuso / Estive "}));
    // Each code as its field takes it, never a text read as 0 nor a
    // fraction rounded into another code; the walk holds codes to 32767.
    const auto codice = [](const std::string& testo, C casella, const char* campo) {
        return codiceCasella(testo, casella, campo, TitoloCodici, Rifiuto::Icona::Informativo);
    };
    EsitoRigaUnificata e;
    // Passing the check above does not make a code valid. For example "40000" passes it, is read
    // as 40000, and is refused on the next line with the over-limit note.
    e.riga.TTN = codice(c.Text44, C::Text44, "TTN");
    if (e.riga.TTN > MassimoCodiceUnificato)
        throw CasellaRifiutata(C::Text44, rifiutoCodiceOltre32767(e.riga.TTN));
    e.riga.TTV = codice(c.Text45, C::Text45, "ExtraCod");
    if (e.riga.TTV > MassimoCodiceUnificato)
        throw CasellaRifiutata(C::Text45, rifiutoCodiceOltre32767(e.riga.TTV));
    // ZZo gets no range check here. Whether the zone exists is left to zonaAssente.
    e.riga.ZZo = codice(c.Text46, C::Text46, "ZZonenNummer");
    // The hour and minute hold numbers; the date is read by its leading
    // numbers, and with the time it must be a moment the histories hold.
    const double ora = numeroCasellaOrario(c.Text42, C::Text42, TitoloCodici);
    const double minuti = numeroCasellaOrario(c.Text43, C::Text43, TitoloCodici);
    const double giorno = leadingNumber(c.Text39), mese = leadingNumber(c.Text40), anno = leadingNumber(c.Text41);
    const std::optional<Momento> momento = formaMomento(anno, mese, giorno, ora, minuti);
    // campoDataStoria picks the part of the date or time to blame. casellaDelCampo then maps that
    // part to its box, which the refusal names.
    if (!momento) {
        // The date as read, and why it cannot be stored.
        const C casella = casellaDelCampo(campoDataStoria(giorno, mese, anno, ora, minuti));
        rifiuta(casella, nota({"Data non valida: " + intero(giorno) + "/" + intero(mese) + "/" + intero(anno) +
                                   " " + intero(ora) + ":" + intero(minuti),
                               motivoDataStoria(giorno, mese, anno, ora, minuti), "", "Nessuna Azione"}));
    }
    // This line is reached only with a moment present, because rifiuta throws.
    e.riga.wdata = *momento;
    // Any TTV other than 0 sets the flag, so the caller asks with domandaExtraCod before writing.
    e.chiediExtraCod = e.riga.TTV != 0;
    return e;
}

std::optional<Avviso> zonaAssente(const Database& db, std::int32_t ZZo) {
    Recordset zone = db.OpenRecordset("ZoneOrarie");
    zone.SetIndex("PrimaryKey");
    // Seeks the zone number on the primary key. A match means the zone exists and no note is
    // needed.
    zone.Seek("=", ZZo);
    if (!zone.NoMatch()) return std::nullopt;
    return nota({"Zona " + std::to_string(ZZo) + " assente in ZoneOrarie", "", "Nessuna Azione"});
}

void scriviRigaUnificata(Database& db, const RigaUnificataNuova& r) {
    Recordset rs = db.OpenRecordset("FusiEstiveUniti");
    // If any field or Update throws, CancelUpdate drops the pending row before rethrowing, so the
    // recordset is not left in add mode. wdata is stored as the day count that giorniDaMomento
    // gives.
    rs.AddNew();
    try {
        rs.SetField("TTN", r.TTN);
        rs.SetField("TTV", r.TTV);
        rs.SetField("ZZo", r.ZZo);
        rs.SetField("wdata", giorniDaMomento(r.wdata));
        rs.Update();
    } catch (...) {
        rs.CancelUpdate();
        throw;
    }
}

Avviso domandaExtraCod() {
    return {TitoloCodici, lineeMessaggio({"Attenzione!", "", "ExtraCod <> 0", "", "Continuo ?"}),
            vbYesNo + vbInformation};
}

Avviso avvisoRigaUnificataRifiutata(const std::string& motivo) {
    return {TitoloCodici, testoScritturaRifiutata(motivo), vbOKOnly + vbCritical};
}

std::int32_t codiceZoom(const std::string& testo) {
    // Rounding is half to even. For example "9999.5" rounds to 10000 and passes, and "10000.5"
    // also rounds to 10000.
    const double x = roundHalfEven(leadingNumber(testo));
    if (x < MassimoCodiceNazione)
        rifiuta(C::Text37,
                nota({"codice  < 10000", "", "Nessuna Azione", "", "click su tab    Fuso / Estive < 10000"}));
    if (x > MassimoCodiceUnificato)
        throw CasellaRifiutata(C::Text37, rifiutoCodiceOltre32767(x > 9.2e18 ? std::numeric_limits<std::int64_t>::max()
                                                                             : static_cast<std::int64_t>(x)));
    return static_cast<std::int32_t>(x);
}

}  // namespace orvandi
