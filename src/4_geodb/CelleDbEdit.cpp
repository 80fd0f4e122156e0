#include "4_geodb/CelleDbEdit.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>

#include "1_calc/DataOraValida.h"
#include "1_calc/FixedText.h"
#include "1_calc/LuogoValido.h"
#include "1_calc/Numbers.h"
#include "4_geodb/NuovaCitta.h"
#include "4_geodb/NuoveRighe.h"

namespace orvandi {

namespace {

bool unoDi(const CellWrite& c, std::initializer_list<const char*> campi) {
    for (const char* campo : campi)
        if (c.is(campo)) return true;
    return false;
}

std::optional<double> numero(const DbValue& v) {
    if (v.isNumber()) return v.toDouble();
    return std::nullopt;
}

bool intero(double x) { return x == std::trunc(x); }

[[noreturn]] void rifiuta(const char* titolo, const CellWrite& c, const std::string& motivo) {
    throw CasellaRifiutata(c.field, motivo, titolo);
}

// A cell that holds no number, as a box that holds none is told.
[[noreturn]] void nessunNumero(const char* titolo, const CellWrite& c) {
    throw CasellaRifiutata::senzaNumero(c.field, c.typed, titolo);
}

void controllaCittaCella(const CellWrite& c) {
    if (!unoDi(c, {"Lon", "Lat"})) return;
    const std::optional<double> x = numero(c.value);
    if (!x) throw rifiutoTipoNonCorrispondente(c.field);
    if (const auto m = c.is("Lon") ? controllaLongitudine(*x) : controllaLatitudine(*x))
        throw rifiutoCoordinataFuoriLimiti(c.field, *m);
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

// The hours of a zone row as the table keeps them: a whole number with or
// without its sign, or "-" alone for less than an hour East of Greenwich.
std::optional<double> oreFuso(const std::string& testo, bool& meno) {
    const QString t = QString::fromStdString(trimBlanks(testo));
    meno = t.startsWith('-');
    if (t == QLatin1String("-")) return 0.0;
    static const QRegularExpression forma(QStringLiteral("^[+-]?[0-9]+$"));
    if (!forma.match(t).hasMatch()) return std::nullopt;
    return std::fabs(t.toDouble());
}

void controllaFusoCella(const CellWrite& c) {
    if (!unoDi(c, {"fH_h", "fH_m"})) return;
    const char* const Titolo = "Selvane - Fusi";
    bool meno = false;
    const std::optional<double> ore = oreFuso(c["fH_h"].toText(), meno);
    if (!ore)
        rifiuta(Titolo, c,
                "Le ore del fuso devono essere un numero intero (\"-\" solo per meno di un'ora a Est), non \"" +
                    c["fH_h"].toText() + "\".");
    const QString testoMinuti = QString::fromStdString(trimBlanks(c["fH_m"].toText()));
    static const QRegularExpression cifre(QStringLiteral("^[0-9]+$"));
    const double minuti = cifre.match(testoMinuti).hasMatch() ? testoMinuti.toDouble() : -1;
    if (const auto r = controllaOra(0, minuti)) {
        if (minuti < 0)
            rifiuta(Titolo, c,
                    "I minuti del fuso devono essere un numero intero da 0 a 59, non \"" + testoMinuti.toStdString() +
                        "\".");
        rifiuta(Titolo, c, r->motivo);
    }
    const double zona = (meno ? -1 : 1) * (*ore + minuti / 60);
    if (const auto m = controllaFuso(zona)) rifiuta(Titolo, c, *m);
}

void controllaEstivaCella(const CellWrite& c) {
    if (!unoDi(c, {"HE_h", "HE_m"})) return;
    const char* const Titolo = "Selvane - Estive";
    const std::optional<double> x = numero(c.value);
    if (!x) nessunNumero(Titolo, c);
    const double ore = numero(c["HE_h"]).value_or(0), minuti = numero(c["HE_m"]).value_or(0);
    if (!intero(ore)) rifiuta(Titolo, c, "Le ore estive devono essere un numero intero, non " + generalNumber(ore) + ".");
    if (const auto r = controllaOra(0, minuti)) rifiuta(Titolo, c, r->motivo);
    if (const auto m = controllaEstiva(ore + minuti / 60)) rifiuta(Titolo, c, *m);
}

void controllaZonaCella(const CellWrite& c) {
    const char* const Titolo = "Info Codici";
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
