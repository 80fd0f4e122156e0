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

Avviso nota(std::initializer_list<std::string> linee) {
    return {TitoloCodici, lineeMessaggio(linee), vbOKOnly + vbInformation};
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
    // A code below 10000, a text that is no number among them, is told with
    // the code as typed.
    const std::optional<double> ttn = readLeadingNumber(c.Text44);
    if (!ttn || *ttn < MassimoCodiceNazione)
        rifiuta(CasellaCod,
                nota({"Codice  " + c.Text44 + " < 10000", "", "Nessuna Azione", "", "click su tab    Fuso / Estive "}));
    // Each code as its field takes it, never a text read as 0 nor a
    // fraction rounded into another code; the walk holds codes to 32767.
    const auto codice = [](const std::string& testo, const char* casella, const char* campo) {
        return codiceCasella(testo, casella, campo, TitoloCodici, CasellaRifiutata::Icona::Informativo);
    };
    EsitoRigaUnificata e;
    e.riga.TTN = codice(c.Text44, CasellaCod, "TTN");
    if (e.riga.TTN > MassimoCodiceUnificato) throw rifiutoCodiceOltre32767(CasellaCod, e.riga.TTN);
    e.riga.TTV = codice(c.Text45, CasellaExtraCod, CasellaExtraCod);
    if (e.riga.TTV > MassimoCodiceUnificato) throw rifiutoCodiceOltre32767(CasellaExtraCod, e.riga.TTV);
    e.riga.ZZo = codice(c.Text46, CasellaZZonenNummer, CasellaZZonenNummer);
    // The hour and minute hold numbers; the date is read by its leading
    // numbers, and with the time it must be a moment the histories hold.
    const double ora = numeroCasellaOrario(c.Text42, CasellaOraUnificata, TitoloCodici);
    const double minuti = numeroCasellaOrario(c.Text43, CasellaMinutiUnificati, TitoloCodici);
    const double giorno = leadingNumber(c.Text39), mese = leadingNumber(c.Text40), anno = leadingNumber(c.Text41);
    const std::optional<Momento> momento = formaMomento(anno, mese, giorno, ora, minuti);
    if (!momento) {
        // The date as read, and why it cannot be stored.
        const std::string casella = casellaDataStoria(giorno, mese, anno, ora, minuti,
                                                      {CasellaGiornoUnificato, CasellaMeseUnificato,
                                                       CasellaAnnoUnificato, CasellaOraUnificata,
                                                       CasellaMinutiUnificati});
        rifiuta(casella, nota({"Data non valida: " + intero(giorno) + "/" + intero(mese) + "/" + intero(anno) +
                                   " " + intero(ora) + ":" + intero(minuti),
                               motivoDataStoria(giorno, mese, anno, ora, minuti), "", "Nessuna Azione"}));
    }
    e.riga.wdata = *momento;
    e.chiediExtraCod = e.riga.TTV != 0;
    return e;
}

std::vector<CasellaNominata> caselleRigaUnificata(QWidget* Text44, QWidget* Text45, QWidget* Text46, QWidget* Text39,
                                                  QWidget* Text40, QWidget* Text41, QWidget* Text42, QWidget* Text43) {
    return {{CasellaCod, Text44},
            {CasellaExtraCod, Text45},
            {CasellaZZonenNummer, Text46},
            {CasellaGiornoUnificato, Text39},
            {CasellaMeseUnificato, Text40},
            {CasellaAnnoUnificato, Text41},
            {CasellaOraUnificata, Text42},
            {CasellaMinutiUnificati, Text43}};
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
    return {TitoloCodici, lineeMessaggio({"Attenzione!", "", "ExtraCod <> 0", "", "Continuo ?"}),
            vbYesNo + vbInformation};
}

Avviso avvisoRigaUnificataRifiutata(const std::string& motivo) {
    return {TitoloCodici, testoScritturaRifiutata(motivo), vbOKOnly + vbCritical};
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
