#include "4_geodb/NuoveRighe.h"

#include <cmath>
#include <limits>

#include "3_shared/Momento.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "4_geodb/CampiGeografici.h"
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
        TitoloCodici, CasellaRifiutata::Icona::Informativo);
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

void controllaDataNuovaRiga(std::int32_t giorno, std::int32_t mese, std::int32_t anno, double ora, double minuti,
                            const std::string& vuote) {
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

std::vector<CasellaNominata> caselleNuovaRiga(QWidget* Text17, QWidget* Text8, QWidget* Text5, QWidget* Text6,
                                              QWidget* Text7, QWidget* Text22, QWidget* Text23) {
    return {{"Day", Text17},
            {"Mese", Text8},
            {"Anno", Text5},
            {CasellaOraCambio, Text6},
            {CasellaMinutiCambio, Text7},
            {CasellaOreFuso, Text22},
            {CasellaMinutiFuso, Text23},
            {CasellaOreEstive, Text22},
            {CasellaMinutiEstive, Text23}};
}

OrarioCambio orarioCambio(const std::string& ora, const std::string& minuti) {
    return {numeroCasellaOrario(ora, CasellaOraCambio, TitoloErroreEstive),
            numeroCasellaOrario(minuti, CasellaMinutiCambio, TitoloErroreEstive)};
}

RigaFusiNuova rigaFusiNuova(std::int32_t giorno, std::int32_t mese, std::int32_t anno, const std::string& ore,
                            const std::string& minuti, bool est) {
    controllaOreFusoDigitate(ore, CasellaOreFuso);
    RigaFusiNuova r{giorno, mese, anno, oreFusoNuovo(ore.empty() ? "00" : ore, est), minuti.empty() ? "00" : minuti};
    // The row as the zone's field takes it: the grid can edit it again.
    controllaTestiFuso(r.fH_h, r.fH_m, CasellaOreFuso, CasellaMinutiFuso);
    r.oreAZero = ore.empty();
    r.minutiAZero = minuti.empty();
    return r;
}

RigaEstiveNuova rigaEstiveNuova(std::int32_t giorno, std::int32_t mese, std::int32_t anno, OrarioCambio cambio,
                                const std::string& ore, const std::string& minuti) {
    const double HE_h = numeroCasellaOrario(ore, CasellaOreEstive, TitoloEstive);
    const double HE_m = numeroCasellaOrario(minuti, CasellaMinutiEstive, TitoloEstive);
    controllaOraEstiva(HE_h, HE_m, CasellaOreEstive, CasellaMinutiEstive);
    // The change time is whole, as controllaDataNuovaRiga has found it.
    return {giorno,
            mese,
            anno,
            interoEntro32(cambio.ora),
            interoEntro32(cambio.minuti),
            interoEntro32(HE_h),
            interoEntro32(HE_m)};
}

PianoNuoveRighe pianoNuoveRighe(const CaselleNuoveRighe& c) {
    PianoNuoveRighe p;
    // Unified codes have their histories elsewhere.
    if (leadingNumber(c.Text33) > MassimoCodiceNazione) codiciUnificati("cFusi");
    if (leadingNumber(c.Text34) > MassimoCodiceNazione) codiciUnificati("cEst");
    // A date that exists; for summer time a change time within the day.
    const std::int32_t giorno = interoCasella(c.Text17), mese = interoCasella(c.Text8), anno = interoCasella(c.Text5);
    const OrarioCambio cambio = c.fuso ? OrarioCambio{} : orarioCambio(c.Text6, c.Text7);
    controllaDataNuovaRiga(giorno, mese, anno, cambio.ora, cambio.minuti);
    if (c.unCodice) {
        const std::string& testo = c.fuso ? c.Text33 : c.Text34;
        const double codice = leadingNumber(testo);
        if (interoCasella(testo) == 0) codiceNonValido(c.fuso);
        // A fraction is no code: it is not rounded into another one.
        if (const auto m = controllaCodice(c.fuso ? "cFusi" : "cEst", codice))
            throw CasellaRifiutata(c.fuso ? "cFusi" : "cEst", *m, c.fuso ? "Selvane - New Fusi" : "Selvane - New Estive");
        p.codici.push_back(interoCasella(testo));
    } else {
        for (const std::string& voce : c.fuso ? c.Combo8 : c.Combo9) p.codici.push_back(interoCasella(voce));
    }
    if (c.fuso) {
        p.fusi = rigaFusiNuova(giorno, mese, anno, c.Text22, c.Text23, c.Combo5 == 0);
        p.eseguito = {TitoloFusi, lineeMessaggio({"New Fusi. Eseguito", Trattini30, "New time zone. Done"}),
                      vbOKOnly + vbInformation};
    } else {
        p.estive = rigaEstiveNuova(giorno, mese, anno, cambio, c.Text22, c.Text23);
        p.eseguito = {TitoloEstive, lineeMessaggio({"New Estive. Eseguito", Trattini30, "New summer time. Done"}),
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
        throw;
    }
}

Avviso avvisoNuoveRigheRifiutate(bool fuso, const std::string& motivo) {
    return {fuso ? TitoloFusi : TitoloEstive, testoScritturaRifiutata(motivo), vbOKOnly + vbCritical};
}

}  // namespace orvandi
