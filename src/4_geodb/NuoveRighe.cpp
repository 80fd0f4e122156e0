/*
 * Checks the boxes of a new zone or summer-time history row and writes the rows they make.
 * pianoNuoveRighe runs the checks in a fixed order: unified codes first, then the date and change
 * time through controllaDataNuovaRiga, then the list of codes, then the row itself through
 * rigaFusiNuova or rigaEstiveNuova. Any refusal throws a CasellaRifiutata that names the box at
 * fault. scriviNuoveRighe then adds one row per planned code inside a single transaction,
 * repeating the same values with only the code changing. Only the Fusi or the Estive row of the
 * plan is filled and read, as `fuso` chooses.
 */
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

using C = CasellaNuovaRiga;

// Always throws, which is why it is [[noreturn]]: callers in pianoNuoveRighe need nothing after
// the call.
[[noreturn]] void codiciUnificati(CasellaCodiceStoria casella) {
    throw CasellaRifiutata(
        casella, lineeMessaggio({"cFusi  o  cEst > 10000", "", "Nessuna Azione", "", "click su tab    ZoneOrarie"}),
        TitoloCodici, Rifiuto::Icona::Informativo);
}

// The code of the history that gets the new row (Text33 for a zone,
// Text34 for a summer time) by its leading number: refused when it reads as
// 0 (no number among them), and when it is no whole code (a fraction is
// not rounded into another code).
std::int32_t codiceDellaStoria(const std::string& testo, bool fuso) {
    const std::string campo = fuso ? "cFusi" : "cEst";
    const CasellaCodiceStoria casella = fuso ? CasellaCodiceStoria::cFusi : CasellaCodiceStoria::cEst;
    const char* const titolo = fuso ? "Selvane - New Fusi" : "Selvane - New Estive";
    const double codice = leadingNumber(testo);
    // interoEntro32 rounds half to even. So "abc" (reads 0), "0.4" and "0.5" are all refused here,
    // while "2.5" gets past and is left to controllaCodice.
    if (interoEntro32(codice) == 0)
        throw CasellaRifiutata(casella, lineeMessaggio({campo + " non valido !", Trattini30, campo + " not legal !"}),
                               titolo);
    if (const auto m = controllaCodice(campo, codice)) throw CasellaRifiutata(casella, *m, titolo);
    // The cast cannot drop a fraction here, because controllaCodice has already refused any
    // non-whole code.
    return static_cast<std::int32_t>(codice);
}

// A zone's or a summer time's clock checked as its field, the part at
// fault refused in its box: `ore` or `minuti`.
template <typename F>
void controllaOrario(F controlla, C ore, C minuti) {
    // The checker reports its fault as a ParteOrario. Only that exception is caught and re-thrown
    // against this window's box; any other exception passes through untouched.
    try {
        controlla();
    } catch (const CasellaRifiutata<ParteOrario>& r) {
        throw CasellaRifiutata(r.casella() == ParteOrario::Ore ? ore : minuti, r);
    }
}

}  // namespace

std::string testoCaselleVuote() {
    return lineeMessaggio({"Caselle Nuova Riga vuote", Trattini30, "Day  or  Mese  or  Anno  not legal"});
}

const char* nomeCasella(CasellaNuovaRiga casella) {
    switch (casella) {
        case C::Day: return "Day";
        case C::Mese: return "Mese";
        case C::Anno: return "Anno";
        case C::OraCambio: return "Ora";
        case C::MinutiCambio: return "Minuti";
        case C::OreFuso: return "Ore del fuso";
        case C::MinutiFuso: return "Minuti del fuso";
        case C::OreEstive: return "Ore estive";
        case C::MinutiEstive: return "Minuti estivi";
    }
    // Reached only for a value outside the enumerators, such as an integer cast to the enum.
    return "";
}

Rifiuto rifiutoCaselleVuote() { return Rifiuto(testoCaselleVuote(), TitoloErroreEstive); }

std::int32_t interoCasella(const std::string& testo) { return interoEntro32(leadingNumber(testo)); }

void controllaDataNuovaRiga(std::int32_t giorno, std::int32_t mese, std::int32_t anno, double ora, double minuti,
                            const std::string& vuote) {
    // An empty box reads as 0, so this test runs before the calendar check and gives `vuote`
    // rather than a calendar reason. The first zero picks the box: with day 0 and month 0 the box
    // is Day.
    if (giorno == 0 || mese == 0 || anno == 0)
        throw CasellaRifiutata(giorno == 0 ? C::Day : mese == 0 ? C::Mese : C::Anno, vuote, TitoloErroreEstive);
    const std::string motivo = motivoDataStoria(giorno, mese, anno, ora, minuti);
    if (motivo.empty()) return;
    C casella = C::Anno;
    // campoDataStoria names the date's fault, or the time's only when the date passes. Anno stays
    // when only the 100 to 9999 range failed. Secondi falls to the minutes box because the window
    // has no seconds box.
    switch (campoDataStoria(giorno, mese, anno, ora, minuti)) {
        case CampoDataOra::Giorno: casella = C::Day; break;
        case CampoDataOra::Mese: casella = C::Mese; break;
        case CampoDataOra::Anno: casella = C::Anno; break;
        case CampoDataOra::Ora: casella = C::OraCambio; break;
        case CampoDataOra::Minuti:
        case CampoDataOra::Secondi: casella = C::MinutiCambio; break;
    }
    throw CasellaRifiutata(casella, motivo + "\r\nNessuna riga aggiunta.", TitoloErroreEstive);
}

CampoDataOra campoDataStoria(double giorno, double mese, double anno, double ora, double minuti) {
    std::optional<DataOraNonValida> r = controllaData(giorno, mese, anno);
    // The time is looked at only when the date has no fault.
    if (!r) r = controllaOra(ora, minuti);
    // When neither check reports a fault, the only reason left is formaMomento's year range, so
    // the year is blamed.
    return r ? r->campo : CampoDataOra::Anno;
}

std::string motivoDataStoria(double giorno, double mese, double anno, double ora, double minuti) {
    std::string motivo;
    // Both checks run so that both reasons are told together, joined by CRLF.
    for (const auto& r : {controllaData(giorno, mese, anno), controllaOra(ora, minuti)})
        if (r) motivo += (motivo.empty() ? "" : "\r\n") + r->motivo;
    // The range of the histories is tested only once date and time are each valid.
    if (motivo.empty() && !formaMomento(anno, mese, giorno, ora, minuti))
        motivo = "Le storie dei fusi e delle estive tengono solo date degli anni da 100 a 9999 del calendario "
                 "gregoriano.";
    return motivo;
}

std::string oreFusoNuovo(const std::string& ore, bool est) {
    if (!est) return ore;
    // For example, East "5" becomes "-5". East "0", "00" or text with no number all become "-"
    // alone.
    return leadingNumber(ore) == 0 ? std::string("-") : "-" + ore;
}

OrarioCambio orarioCambio(const std::string& ora, const std::string& minuti) {
    // Each box is refused on its own by numeroCasellaOrario when it is not a number; an empty box
    // gives 0.
    return {numeroCasellaOrario(ora, C::OraCambio, TitoloErroreEstive),
            numeroCasellaOrario(minuti, C::MinutiCambio, TitoloErroreEstive)};
}

RigaFusiNuova rigaFusiNuova(std::int32_t giorno, std::int32_t mese, std::int32_t anno, const std::string& ore,
                            const std::string& minuti, bool est) {
    // The hours are checked as typed, before the "-" is added. The second check below then tests
    // the texts exactly as they will be stored.
    controllaOrario([&] { controllaOreFusoDigitate(ore); }, C::OreFuso, C::MinutiFuso);
    // An empty box becomes "00" before oreFusoNuovo, so an empty East hours box stores "-".
    RigaFusiNuova r{giorno, mese, anno, oreFusoNuovo(ore.empty() ? "00" : ore, est), minuti.empty() ? "00" : minuti};
    // The row as the zone's field takes it: the grid can edit it again.
    controllaOrario([&] { controllaTestiFuso(r.fH_h, r.fH_m); }, C::OreFuso, C::MinutiFuso);
    // These flags record the empty boxes, read from the original arguments rather than from the
    // filled texts.
    r.oreAZero = ore.empty();
    r.minutiAZero = minuti.empty();
    return r;
}

RigaEstiveNuova rigaEstiveNuova(std::int32_t giorno, std::int32_t mese, std::int32_t anno, OrarioCambio cambio,
                                const std::string& ore, const std::string& minuti) {
    const double HE_h = numeroCasellaOrario(ore, C::OreEstive, TitoloEstive);
    const double HE_m = numeroCasellaOrario(minuti, C::MinutiEstive, TitoloEstive);
    // The whole-number conversions below run only after controllaOraEstiva has accepted these
    // values.
    controllaOrario([&] { controllaOraEstiva(HE_h, HE_m); }, C::OreEstive, C::MinutiEstive);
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
    if (leadingNumber(c.Text33) > MassimoCodiceNazione) codiciUnificati(CasellaCodiceStoria::cFusi);
    if (leadingNumber(c.Text34) > MassimoCodiceNazione) codiciUnificati(CasellaCodiceStoria::cEst);
    // A date that exists; for summer time a change time within the day.
    const std::int32_t giorno = interoCasella(c.Text17), mese = interoCasella(c.Text8), anno = interoCasella(c.Text5);
    // Zones have no change time: {0, 0} is used, so Text6 and Text7 are neither read nor refused.
    const OrarioCambio cambio = c.fuso ? OrarioCambio{} : orarioCambio(c.Text6, c.Text7);
    controllaDataNuovaRiga(giorno, mese, anno, cambio.ora, cambio.minuti);
    if (c.unCodice) {
        p.codici.push_back(codiceDellaStoria(c.fuso ? c.Text33 : c.Text34, c.fuso));
    } else {
        // The list entries go through interoCasella only, without codiceDellaStoria's checks. An
        // empty list leaves `codici` empty, and then nothing is written.
        for (const std::string& voce : c.fuso ? c.Combo8 : c.Combo9) p.codici.push_back(interoCasella(voce));
    }
    if (c.fuso) {
        // Combo5 index 0 is EST, which gets the "-" hours.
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
    // Commit runs only after every row has been updated. A throw at any row skips it, so the rows
    // are kept all together or not at all.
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
        // A throw between AddNew and Update leaves a pending new row open; it is cancelled before
        // the error is re-thrown.
        if (storia.GetEditMode() != Recordset::EditMode::None) storia.CancelUpdate();
        throw;
    }
}

Avviso avvisoNuoveRigheRifiutate(bool fuso, const std::string& motivo) {
    return {fuso ? TitoloFusi : TitoloEstive, testoScritturaRifiutata(motivo), vbOKOnly + vbCritical};
}

}  // namespace orvandi
