#include "4_geodb/CelleDbEdit.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>

#include "1_calc/CasellaRifiutata.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/FixedText.h"
#include "1_calc/LuogoValido.h"
#include "1_calc/Numbers.h"
#include "2_platform/UiServices.h"
#include "3_shared/ControlloCelle.h"
#include "4_geodb/NuovaCitta.h"
#include "4_geodb/NuoveRighe.h"

namespace orvandi {

namespace {

bool stessoNome(const std::string& a, const char* b) {
    return QString::fromStdString(a).compare(b, Qt::CaseInsensitive) == 0;
}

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

// The box with the line that says the cell was not saved.
Avviso nonSalvata(Avviso a) {
    if (a.testo.size() < 2 || a.testo.compare(a.testo.size() - 2, 2, CrLf) != 0) a.testo += CrLf;
    a.testo += CellaNonSalvata;
    return a;
}

Avviso avviso(const char* titolo, const std::string& motivo) {
    return nonSalvata({titolo, motivo, vbOKOnly + vbExclamation});
}

// A cell that holds no number, as a box that holds none is told.
std::string nessunNumero(const CellWrite& c) { return CasellaRifiutata::senzaNumero(c.field, c.typed).testo(); }

std::optional<Avviso> cittaRifiutata(const CellWrite& c) {
    if (!unoDi(c, {"Lon", "Lat"})) return std::nullopt;
    const std::optional<double> x = numero(c.value);
    if (!x) return nonSalvata(avvisoTipoNonCorrispondente());
    if (const auto m = c.is("Lon") ? controllaLongitudine(*x) : controllaLatitudine(*x))
        return nonSalvata(avvisoCoordinataFuoriLimiti(*m));
    return std::nullopt;
}

// The day, month and year of a history row, with the change time of a
// summer-time row, as a new row's boxes are checked.
std::optional<Avviso> dataRifiutata(const CellWrite& c, bool estive) {
    const bool oraDelCambio = estive && unoDi(c, {"h", "min"});
    if (!unoDi(c, {"Day", "Mese", "Anno"}) && !oraDelCambio) return std::nullopt;
    if (oraDelCambio && !numero(c.value)) return avviso(TitoloErroreEstive, nessunNumero(c));
    const std::optional<double> g = numero(c["Day"]), m = numero(c["Mese"]), a = numero(c["Anno"]);
    if (!g || !m || !a || *g == 0 || *m == 0 || *a == 0) return nonSalvata(avvisoCaselleVuote());
    const double ora = estive ? numero(c["h"]).value_or(0) : 0, minuti = estive ? numero(c["min"]).value_or(0) : 0;
    const std::string motivo = motivoDataStoria(*g, *m, *a, ora, minuti);
    if (!motivo.empty()) return avviso(TitoloErroreEstive, motivo);
    return std::nullopt;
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

std::optional<Avviso> fusoRifiutato(const CellWrite& c) {
    if (!unoDi(c, {"fH_h", "fH_m"})) return std::nullopt;
    const char* const Titolo = "Selvane - Fusi";
    bool meno = false;
    const std::optional<double> ore = oreFuso(c["fH_h"].toText(), meno);
    if (!ore)
        return avviso(Titolo, "Le ore del fuso devono essere un numero intero (\"-\" solo per meno di un'ora a Est), "
                              "non \"" + c["fH_h"].toText() + "\".");
    const QString testoMinuti = QString::fromStdString(trimBlanks(c["fH_m"].toText()));
    static const QRegularExpression cifre(QStringLiteral("^[0-9]+$"));
    const double minuti = cifre.match(testoMinuti).hasMatch() ? testoMinuti.toDouble() : -1;
    if (const auto r = controllaOra(0, minuti)) {
        if (minuti < 0)
            return avviso(Titolo, "I minuti del fuso devono essere un numero intero da 0 a 59, non \"" +
                                      testoMinuti.toStdString() + "\".");
        return avviso(Titolo, r->motivo);
    }
    const double zona = (meno ? -1 : 1) * (*ore + minuti / 60);
    if (const auto m = controllaFuso(zona)) return avviso(Titolo, *m);
    return std::nullopt;
}

std::optional<Avviso> estivaRifiutata(const CellWrite& c) {
    if (!unoDi(c, {"HE_h", "HE_m"})) return std::nullopt;
    const char* const Titolo = "Selvane - Estive";
    const std::optional<double> x = numero(c.value);
    if (!x) return avviso(Titolo, nessunNumero(c));
    const double ore = numero(c["HE_h"]).value_or(0), minuti = numero(c["HE_m"]).value_or(0);
    if (!intero(ore))
        return avviso(Titolo, "Le ore estive devono essere un numero intero, non " + generalNumber(ore) + ".");
    if (const auto r = controllaOra(0, minuti)) return avviso(Titolo, r->motivo);
    if (const auto m = controllaEstiva(ore + minuti / 60)) return avviso(Titolo, *m);
    return std::nullopt;
}

std::optional<Avviso> zonaRifiutata(const CellWrite& c) {
    const char* const Titolo = "Info Codici";
    if (c.is("ZUnterschied")) {
        const std::optional<double> giorni = numero(c.value);
        if (!giorni) return avviso(Titolo, nessunNumero(c));
        const double ore = *giorni * 24;
        if (ore < 0 || ore > FusoMassimoOre)
            return avviso(Titolo, "La differenza dal tempo universale deve essere da 0 a " +
                                      generalNumber(FusoMassimoOre) + " ore, non " + generalNumber(ore) + ".");
    }
    if (c.is("plusmin")) {
        const std::string segno = trimBlanks(c.value.toText());
        if (segno != "+" && segno != "-")
            return avviso(Titolo, "PlusMin deve essere \"+\" o \"-\", non \"" + c.typed + "\".");
    }
    return std::nullopt;
}

}  // namespace

std::optional<Avviso> rifiutoCellaDbEdit(const std::string& tabella, const CellWrite& cella) {
    if (stessoNome(tabella, "AllCity")) return cittaRifiutata(cella);
    if (stessoNome(tabella, "Fusi")) {
        if (auto a = dataRifiutata(cella, false)) return a;
        return fusoRifiutato(cella);
    }
    if (stessoNome(tabella, "Estive")) {
        if (auto a = dataRifiutata(cella, true)) return a;
        return estivaRifiutata(cella);
    }
    if (stessoNome(tabella, "ZoneOrarie")) return zonaRifiutata(cella);
    return std::nullopt;
}

}  // namespace orvandi
