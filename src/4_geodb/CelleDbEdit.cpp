#include "4_geodb/CelleDbEdit.h"

#include <cmath>

#include "1_calc/DataOraValida.h"
#include "1_calc/FixedText.h"
#include "1_calc/LuogoValido.h"
#include "1_calc/Numbers.h"
#include "4_geodb/CampiGeografici.h"
#include "4_geodb/NuovaCitta.h"
#include "3_shared/ControlloCelle.h"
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
    throw CellaRifiutata(c, motivo, titolo);
}

// A cell that holds no number, as a box that holds none is told.
[[noreturn]] void nessunNumero(const char* titolo, const CellWrite& c) {
    throw CellaRifiutata(c, Rifiuto::senzaNumero(c.field, c.typed, titolo));
}

// A field's check shared with the panels, its refusal (of a part of the
// field's clock) the cell's.
template <typename F>
void comeCella(const CellWrite& c, F controlla) {
    try {
        controlla();
    } catch (const CasellaRifiutata<ParteOrario>& r) {
        throw CellaRifiutata(c, r);
    }
}

// The codes of each table, under the titles of the input that writes them:
// a city's and a nation's as the new city's, a history's and a zone's as
// the editor's code notes.
void controllaCodiceCella(const std::string& tabella, const CellWrite& c) {
    const bool citta = sameDbName(tabella, "AllCity") || sameDbName(tabella, "Nazioni");
    if (!unoDi(c, {"cCity", "cNaz", "cFusi", "cEst", "ZZonenNummer"})) return;
    const std::optional<double> x = numero(c.value);
    if (citta) {
        if (!x) throw CellaRifiutata(c, rifiutoTipoNonCorrispondente());
        if (const auto m = controllaCodice(c.field, *x)) throw CellaRifiutata(c, rifiutoNuovaCitta(*m));
        return;
    }
    if (!x) nessunNumero(TitoloCodici, c);
    if (const auto m = controllaCodice(c.field, *x))
        throw CellaRifiutata(c, Rifiuto(*m, TitoloCodici, Rifiuto::Icona::Informativo));
}

void controllaCittaCella(const CellWrite& c) {
    if (!unoDi(c, {"Lon", "Lat"})) return;
    const std::optional<double> x = numero(c.value);
    if (!x) throw CellaRifiutata(c, rifiutoTipoNonCorrispondente());
    if (const auto m = c.is("Lon") ? controllaLongitudine(*x) : controllaLatitudine(*x))
        throw CellaRifiutata(c, rifiutoNuovaCitta(*m));
}

// The day, month and year of a history row, with the change time of a
// summer-time row, as a new row's boxes are checked.
void controllaDataCella(const CellWrite& c, bool estive) {
    const bool oraDelCambio = estive && unoDi(c, {"h", "min"});
    if (!unoDi(c, {"Day", "Mese", "Anno"}) && !oraDelCambio) return;
    if (oraDelCambio && !numero(c.value)) nessunNumero(TitoloErroreEstive, c);
    const std::optional<double> g = numero(c["Day"]), m = numero(c["Mese"]), a = numero(c["Anno"]);
    if (!g || !m || !a || *g == 0 || *m == 0 || *a == 0) throw CellaRifiutata(c, rifiutoCaselleVuote());
    const double ora = estive ? numero(c["h"]).value_or(0) : 0, minuti = estive ? numero(c["min"]).value_or(0) : 0;
    const std::string motivo = motivoDataStoria(*g, *m, *a, ora, minuti);
    if (!motivo.empty()) rifiuta(TitoloErroreEstive, c, motivo);
}

void controllaFusoCella(const CellWrite& c) {
    if (!unoDi(c, {"fH_h", "fH_m"})) return;
    comeCella(c, [&] { controllaTestiFuso(c["fH_h"].toText(), c["fH_m"].toText()); });
}

void controllaEstivaCella(const CellWrite& c) {
    if (!unoDi(c, {"HE_h", "HE_m"})) return;
    if (!numero(c.value)) nessunNumero(TitoloEstive, c);
    comeCella(c, [&] { controllaOraEstiva(numero(c["HE_h"]).value_or(0), numero(c["HE_m"]).value_or(0)); });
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
