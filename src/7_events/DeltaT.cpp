#include "7_events/DeltaT.h"

#include <vector>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"

namespace orvandi {

const std::array<TipoDeltaT, 27> TabellaDeltaT = {{
    {1710, -0.2},         {1730, -0.1},         {1750, 0},            {1770, 0.1},          {1800, 0.1},
    {1840, 0},            {1870, 0},            {1880, -0.1},         {1895, -0.1},         {1903, 0},
    {1912, 0.2},          {1927, 0.4},          {1940, 0.4},          {1950, 0.5},          {1965, 0.6},
    {1971, 0.7},          {1977, 0.8},          {1987, 1.0},          {1990, 56.86 / 60},   {1991, 57.57 / 60},
    {1992, 58.31 / 60},   {1993, 59.12 / 60},   {1994, 59.98 / 60},   {1995, 60.78 / 60},   {1996, 62.0 / 60},
    {1997, 63.0 / 60},    {1998, 64.0 / 60},
}};

std::optional<double> DeltaTDaTabella(float anno) {
    if (anno < TabellaDeltaT.front().AnnoTabella || anno > TabellaDeltaT.back().AnnoTabella) return std::nullopt;
    for (const TipoDeltaT& r : TabellaDeltaT)
        if (r.AnnoTabella == anno) return r.DeltaT;
    for (std::size_t i = 0; i + 1 < TabellaDeltaT.size(); ++i) {
        const TipoDeltaT& a = TabellaDeltaT[i];
        const TipoDeltaT& b = TabellaDeltaT[i + 1];
        if (a.AnnoTabella < anno && anno < b.AnnoTabella)
            return a.DeltaT + (anno - a.AnnoTabella) * (b.DeltaT - a.DeltaT) / (b.AnnoTabella - a.AnnoTabella);
    }
    return std::nullopt;
}

double DeltaTFormula(double jd) {
    const double T = SecoliDa1900(jd);
    return 0.41 + 1.2053 * T + 0.4992 * T * T;
}

std::string TestoDeltaT(double minuti) {
    return "DeltaT = " + formatNumber(60 * minuti, "###0.#0") + "s" + "  = " + formatNumber(minuti, "###0.###0") +
           "m" + "  = " + formatNumber(minuti / 60, "###0.###0") + "h";
}

EsitoDeltaT CalcolaDeltaT(std::string& giorno, std::string& mese, std::string& anno) {
    std::vector<CasellaGruppo> soloAnno{{"Anno", anno}};
    LetturaGruppo a = LeggiGruppo(soloAnno);
    anno = soloAnno[0].testo;
    if (a.illeggibile) return {std::nullopt, a.illeggibile};
    const float A = static_cast<float>(a.valori[0]);
    if (std::optional<double> dt = DeltaTDaTabella(A)) return {TestoDeltaT(*dt), std::nullopt};
    std::vector<CasellaGruppo> data{{"Anno", anno}, {"Mese", mese}, {"Day", giorno}};
    LetturaGruppo d = LeggiGruppo(data);
    anno = data[0].testo;
    mese = data[1].testo;
    giorno = data[2].testo;
    if (d.illeggibile) return {std::nullopt, d.illeggibile};
    if (auto r = DataRifiutata(data[2], data[1], data[0], d.valori[2], d.valori[1], d.valori[0]))
        return {std::nullopt, r};
    const double jd = GiornoGiuliano(static_cast<float>(d.valori[0]), static_cast<float>(d.valori[1]),
                                     static_cast<float>(d.valori[2]));
    return {TestoDeltaT(DeltaTFormula(jd)), std::nullopt};
}

}  // namespace orvandi
