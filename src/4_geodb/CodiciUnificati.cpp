#include "4_geodb/CodiciUnificati.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "1_calc/Numbers.h"
#include "4_geodb/ListeStorie.h"
#include "4_geodb/NuoveRighe.h"
#include "2_platform/Database.h"
#include "2_platform/Recordset.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

Avviso nota(std::initializer_list<std::string> linee) {
    return {"Info Codici", lineeMessaggio(linee), vbOKOnly + vbInformation};
}

// A box refused with a note.
CasellaRifiutata notaRifiutata(const std::string& casella, const Avviso& a) {
    return {casella, a.testo, a.titolo, CasellaRifiutata::Icona::Informativo};
}

[[noreturn]] void rifiuta(const std::string& casella, const Avviso& a) { throw notaRifiutata(casella, a); }

std::string intero(double x) { return generalNumber(x); }

}  // namespace

Avviso avvisoCodiceOltre32767(std::int64_t codice) {
    return nota({"Codice  " + std::to_string(codice) + " > " + std::to_string(MassimoCodiceUnificato), "",
                 "Nessuna Azione"});
}

CasellaRifiutata rifiutoCodiceOltre32767(const std::string& casella, std::int64_t codice) {
    return notaRifiutata(casella, avvisoCodiceOltre32767(codice));
}

EsitoRigaUnificata leggiRigaUnificata(const CaselleRigaUnificata& c) {
    EsitoRigaUnificata e;
    const double ttn = leadingNumber(c.Text44);
    if (ttn < MassimoCodiceNazione)
        rifiuta("Text44",
                nota({"Codice  " + c.Text44 + " < 10000", "", "Nessuna Azione", "", "click su tab    Fuso / Estive "}));
    const double ttv = leadingNumber(c.Text45), zzo = leadingNumber(c.Text46);
    for (const auto& [codice, casella] : {std::pair{ttn, "Text44"}, {ttv, "Text45"}}) {
        if (roundHalfEven(codice) > MassimoCodiceUnificato)
            throw rifiutoCodiceOltre32767(casella, static_cast<std::int64_t>(roundHalfEven(codice)));
    }
    const double giorno = leadingNumber(c.Text39), mese = leadingNumber(c.Text40), anno = leadingNumber(c.Text41);
    const double ora = leadingNumber(c.Text42), minuti = leadingNumber(c.Text43);
    const std::optional<Momento> momento = formaMomento(anno, mese, giorno, ora, minuti);
    if (!momento) {
        // The date as read, and why it cannot be stored.
        const std::string casella =
            casellaDataStoria(giorno, mese, anno, ora, minuti, {"Text39", "Text40", "Text41", "Text42", "Text43"});
        rifiuta(casella, nota({"Data non valida: " + intero(giorno) + "/" + intero(mese) + "/" + intero(anno) +
                                           " " + intero(ora) + ":" + intero(minuti),
                                       motivoDataStoria(giorno, mese, anno, ora, minuti), "", "Nessuna Azione"}));
    }
    e.riga.TTN = interoEntro32(ttn);
    e.riga.TTV = interoEntro32(ttv);
    e.riga.ZZo = interoEntro32(zzo);
    e.riga.wdata = *momento;
    e.chiediExtraCod = e.riga.TTV != 0;
    return e;
}

std::optional<Avviso> zonaAssente(const Database& db, std::int32_t ZZo) {
    Recordset zone = db.OpenRecordset("ZoneOrarie");
    zone.SetIndex("PrimaryKey");
    zone.Seek("=", ZZo);
    if (!zone.NoMatch()) return std::nullopt;
    return nota({"Zona " + std::to_string(ZZo) + " assente in ZoneOrarie", "", "Nessuna Azione"});
}

void scriviRigaUnificata(Database& db, const RigaUnificataNuova& r) {
    Recordset rs = db.OpenRecordset("FusiEstiveUniti");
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
    return {"Info Codici", lineeMessaggio({"Attenzione!", "", "ExtraCod <> 0", "", "Continuo ?"}),
            vbYesNo + vbInformation};
}

Avviso avvisoRigaUnificataRifiutata(const std::string& motivo) {
    return {"Info Codici", testoScritturaRifiutata(motivo), vbOKOnly + vbCritical};
}

std::int32_t codiceZoom(const std::string& testo) {
    const double x = roundHalfEven(leadingNumber(testo));
    if (x < MassimoCodiceNazione)
        rifiuta("Text37", nota({"codice  < 10000", "", "Nessuna Azione", "", "click su tab    Fuso / Estive < 10000"}));
    if (x > MassimoCodiceUnificato)
        throw rifiutoCodiceOltre32767(
            "Text37", x > 9.2e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(x));
    return static_cast<std::int32_t>(x);
}

}  // namespace orvandi
