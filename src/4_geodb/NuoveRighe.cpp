#include "4_geodb/NuoveRighe.h"

#include <cmath>
#include <limits>

#include "3_shared/Momento.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "4_geodb/ListeStorie.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

[[noreturn]] void codiciUnificati(const std::string& casella) {
    throw CasellaRifiutata(
        casella, lineeMessaggio({"cFusi  o  cEst > 10000", "", "Nessuna Azione", "", "click su tab    ZoneOrarie"}),
        "Info Codici", CasellaRifiutata::Icona::Informativo);
}

[[noreturn]] void codiceNonValido(bool fuso) {
    const std::string campo = fuso ? "cFusi" : "cEst";
    throw CasellaRifiutata(campo, lineeMessaggio({campo + " non valido !", Trattini30, campo + " not legal !"}),
                           fuso ? "Selvane - New Fusi" : "Selvane - New Estive");
}

}  // namespace

std::string testoCaselleVuote() {
    return lineeMessaggio({"Caselle Nuova Riga vuote", Trattini30, "Day  or  Mese  or  Anno  not legal"});
}

CasellaRifiutata rifiutoCaselleVuote(const std::string& casella) {
    return {casella, testoCaselleVuote(), TitoloErroreEstive};
}

std::int32_t interoCasella(const std::string& testo) { return interoEntro32(leadingNumber(testo)); }

void controllaDataNuovaRiga(std::int32_t giorno, std::int32_t mese, std::int32_t anno, std::int32_t ora,
                            std::int32_t minuti, const std::string& vuote) {
    if (giorno == 0 || mese == 0 || anno == 0)
        throw CasellaRifiutata(giorno == 0 ? "Day" : mese == 0 ? "Mese" : "Anno", vuote, TitoloErroreEstive);
    const std::string motivo = motivoDataStoria(giorno, mese, anno, ora, minuti);
    if (motivo.empty()) return;
    throw CasellaRifiutata(casellaDataStoria(giorno, mese, anno, ora, minuti, {"Day", "Mese", "Anno", "Ora", "Minuti"}),
                           motivo + "\r\nNessuna riga aggiunta.", TitoloErroreEstive);
}

std::string casellaDataStoria(double giorno, double mese, double anno, double ora, double minuti,
                              const std::array<const char*, 5>& campi) {
    std::optional<DataOraNonValida> r = controllaData(giorno, mese, anno);
    if (!r) r = controllaOra(ora, minuti);
    if (!r) return campi[2];  // the year, outside the histories' years
    switch (r->campo) {
        case CampoDataOra::Giorno: return campi[0];
        case CampoDataOra::Mese: return campi[1];
        case CampoDataOra::Anno: return campi[2];
        case CampoDataOra::Ora: return campi[3];
        default: return campi[4];
    }
}

std::string motivoDataStoria(double giorno, double mese, double anno, double ora, double minuti) {
    std::string motivo;
    for (const auto& r : {controllaData(giorno, mese, anno), controllaOra(ora, minuti)})
        if (r) motivo += (motivo.empty() ? "" : "\r\n") + r->motivo;
    if (motivo.empty() && !formaMomento(anno, mese, giorno, ora, minuti))
        motivo = "Le storie dei fusi e delle estive tengono solo date degli anni da 100 a 9999 del calendario "
                 "gregoriano.";
    return motivo;
}

std::string oreFusoNuovo(const std::string& ore, bool est) {
    if (!est) return ore;
    return leadingNumber(ore) == 0 ? std::string("-") : "-" + ore;
}

PianoNuoveRighe pianoNuoveRighe(const CaselleNuoveRighe& c) {
    PianoNuoveRighe p;
    // Unified codes have their histories elsewhere.
    if (leadingNumber(c.Text33) > MassimoCodiceNazione) codiciUnificati("cFusi");
    if (leadingNumber(c.Text34) > MassimoCodiceNazione) codiciUnificati("cEst");
    // A date that exists; for summer time a change time within the day.
    const std::int32_t giorno = interoCasella(c.Text17), mese = interoCasella(c.Text8), anno = interoCasella(c.Text5);
    const std::int32_t ora = c.fuso ? 0 : interoCasella(c.Text6), minuti = c.fuso ? 0 : interoCasella(c.Text7);
    controllaDataNuovaRiga(giorno, mese, anno, ora, minuti);
    if (c.unCodice) {
        const std::int32_t codice = interoCasella(c.fuso ? c.Text33 : c.Text34);
        if (codice == 0) codiceNonValido(c.fuso);
        p.codici.push_back(codice);
    } else {
        for (const std::string& voce : c.fuso ? c.Combo8 : c.Combo9) p.codici.push_back(interoCasella(voce));
    }
    if (c.fuso) {
        p.oreAZero = c.Text22.empty();
        p.minutiAZero = c.Text23.empty();
        const std::string ore = p.oreAZero ? "00" : c.Text22;
        p.fusi = {giorno, mese, anno, oreFusoNuovo(ore, c.Combo5 == 0), p.minutiAZero ? "00" : c.Text23};
        p.eseguito = {"Selvane - Fusi", lineeMessaggio({"New Fusi. Eseguito", Trattini30, "New time zone. Done"}),
                      vbOKOnly + vbInformation};
    } else {
        p.estive = {giorno, mese, anno, ora, minuti, interoCasella(c.Text22), interoCasella(c.Text23)};
        p.eseguito = {"Selvane - Estive", lineeMessaggio({"New Estive. Eseguito", Trattini30, "New summer time. Done"}),
                      vbOKOnly + vbInformation};
    }
    return p;
}

void scriviNuoveRighe(Database& db, Recordset& storia, bool fuso, const PianoNuoveRighe& piano) {
    Transaction transazione(db);
    try {
        for (std::int32_t codice : piano.codici) {
            storia.AddNew();
            storia.SetField(fuso ? "cFusi" : "cEst", codice);
            if (fuso) {
                const RigaFusiNuova& r = piano.fusi;
                storia.SetField("Day", r.Day);
                storia.SetField("Mese", r.Mese);
                storia.SetField("Anno", r.Anno);
                storia.SetField("fH_h", r.fH_h);
                storia.SetField("fH_m", r.fH_m);
            } else {
                const RigaEstiveNuova& r = piano.estive;
                storia.SetField("Day", r.Day);
                storia.SetField("Mese", r.Mese);
                storia.SetField("Anno", r.Anno);
                storia.SetField("h", r.h);
                storia.SetField("min", r.min);
                storia.SetField("HE_h", r.HE_h);
                storia.SetField("HE_m", r.HE_m);
            }
            storia.Update();
        }
        transazione.Commit();
    } catch (...) {
        if (storia.GetEditMode() != Recordset::EditMode::None) storia.CancelUpdate();
        transazione.Rollback();
        throw;
    }
}

Avviso avvisoNuoveRigheRifiutate(bool fuso, const std::string& motivo) {
    return {fuso ? "Selvane - Fusi" : "Selvane - Estive", testoScritturaRifiutata(motivo), vbOKOnly + vbCritical};
}

}  // namespace orvandi
