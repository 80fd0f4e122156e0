#include "4_geodb/CelleDbEdit.h"

#include <cmath>

#include "1_calc/DataOraValida.h"
#include "1_calc/FixedText.h"
#include "1_calc/LuogoValido.h"
#include "1_calc/Numbers.h"
#include "4_geodb/CampiGeografici.h"
#include "4_geodb/NuovaCitta.h"
#include "4_geodb/NuoveRighe.h"

namespace orvandi {

namespace {

bool unoDi(const CellWrite& c, std::initializer_list<const char*> campi) {
    for (const char* campo : campi)
        if (c.is(campo)) return true;
    return false;
}

// A cell's number; nothing for a text, an empty cell or a value that is
// not finite.
std::optional<double> numero(const DbValue& v) {
    if (v.isNumber() && std::isfinite(v.toDouble())) return v.toDouble();
    return std::nullopt;
}

[[noreturn]] void rifiuta(const char* titolo, const CellWrite& c, const std::string& motivo) {
    throw CasellaRifiutata(c.field, motivo, titolo);
}

// A cell that holds no number, as a box that holds none is told.
[[noreturn]] void nessunNumero(const char* titolo, const CellWrite& c) {
    throw CasellaRifiutata::senzaNumero(c.field, c.typed, titolo);
}

// The codes of each table, under the titles of the input that writes them:
// a city's and a nation's as the new city's, a history's and a zone's as
// the editor's code notes.
void controllaCodiceCella(const std::string& tabella, const CellWrite& c) {
    const bool citta = sameDbName(tabella, "AllCity") || sameDbName(tabella, "Nazioni");
    if (!unoDi(c, {"cCity", "cNaz", "cFusi", "cEst", "ZZonenNummer"})) return;
    const std::optional<double> x = numero(c.value);
    if (citta) {
        if (!x) throw rifiutoTipoNonCorrispondente(c.field);
        if (const auto m = controllaCodice(c.field, *x)) throw rifiutoNuovaCitta(c.field, *m);
        return;
    }
    if (!x) nessunNumero(TitoloCodici, c);
    if (const auto m = controllaCodice(c.field, *x))
        throw CasellaRifiutata(c.field, *m, TitoloCodici, CasellaRifiutata::Icona::Informativo);
}

void controllaCittaCella(const CellWrite& c) {
    if (!unoDi(c, {"Lon", "Lat"})) return;
    const std::optional<double> x = numero(c.value);
    if (!x) throw rifiutoTipoNonCorrispondente(c.field);
    if (const auto m = c.is("Lon") ? controllaLongitudine(*x) : controllaLatitudine(*x))
        throw rifiutoNuovaCitta(c.field, *m);
}

// The day, month and year of a history row, with the change time of a
// summer-time row, as a new row's boxes are checked.
void controllaDataCella(const CellWrite& c, bool estive) {
    const bool oraDelCambio = estive && unoDi(c, {"h", "min"});
    if (!unoDi(c, {"Day", "Mese", "Anno"}) && !oraDelCambio) return;
    if (oraDelCambio && !numero(c.value)) nessunNumero(TitoloErroreEstive, c);
    const std::optional<double> g = numero(c["Day"]), m = numero(c["Mese"]), a = numero(c["Anno"]);
    if (!g || !m || !a || *g == 0 || *m == 0 || *a == 0) throw rifiutoCaselleVuote(c.field);
    const double ora = estive ? numero(c["h"]).value_or(0) : 0, minuti = estive ? numero(c["min"]).value_or(0) : 0;
    const std::string motivo = motivoDataStoria(*g, *m, *a, ora, minuti);
    if (!motivo.empty()) rifiuta(TitoloErroreEstive, c, motivo);
}

void controllaFusoCella(const CellWrite& c) {
    if (!unoDi(c, {"fH_h", "fH_m"})) return;
    controllaTestiFuso(c["fH_h"].toText(), c["fH_m"].toText(), c.field, c.field);
}

void controllaEstivaCella(const CellWrite& c) {
    if (!unoDi(c, {"HE_h", "HE_m"})) return;
    if (!numero(c.value)) nessunNumero(TitoloEstive, c);
    controllaOraEstiva(numero(c["HE_h"]).value_or(0), numero(c["HE_m"]).value_or(0), c.field, c.field);
}

void controllaZonaCella(const CellWrite& c) {
    const char* const Titolo = TitoloCodici;
    if (c.is("ZUnterschied")) {
        const std::optional<double> giorni = numero(c.value);
        if (!giorni) nessunNumero(Titolo, c);
        const double ore = *giorni * 24;
        if (ore < 0 || ore > FusoMassimoOre)
            rifiuta(Titolo, c,
                    "La differenza dal tempo universale deve essere da 0 a " + generalNumber(FusoMassimoOre) +
                        " ore, non " + generalNumber(ore) + ".");
    }
    if (c.is("plusmin")) {
        const std::string segno = trimBlanks(c.value.toText());
        if (segno != "+" && segno != "-") rifiuta(Titolo, c, "PlusMin deve essere \"+\" o \"-\", non \"" + c.typed + "\".");
    }
}

}  // namespace

void ControllaCellaDbEdit(const std::string& tabella, const CellWrite& cella) {
    controllaCodiceCella(tabella, cella);
    if (sameDbName(tabella, "AllCity")) {
        controllaCittaCella(cella);
    } else if (sameDbName(tabella, "Fusi")) {
        controllaDataCella(cella, false);
        controllaFusoCella(cella);
    } else if (sameDbName(tabella, "Estive")) {
        controllaDataCella(cella, true);
        controllaEstivaCella(cella);
    } else if (sameDbName(tabella, "ZoneOrarie")) {
        controllaZonaCella(cella);
    }
}

}  // namespace orvandi
