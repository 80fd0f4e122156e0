#include "1_calc/LuogoValido.h"

#include <cmath>

#include "1_calc/Numbers.h"

namespace orvandi {

namespace {

bool entro(double x, double da, double a) { return x >= da && x <= a; }

// A number a message names: rounded to six places, so that a value worked
// out from what was typed (200 degrees as hours and back) reads as typed;
// in full when the rounding would bring it within the range it is refused
// for (12,0000001 hours is not 12). A value beyond any number (minutes of
// 1E300 turned into degrees) is said to be so.
std::string n(double x, double massimo = 0, double minimo = 0) {
    if (!std::isfinite(x)) return "un numero fuori misura";
    const std::string arrotondato = roundedNumber(x, 6);
    if (massimo > minimo && std::isfinite(x) && entro(parseLocaleNumber(arrotondato), minimo, massimo))
        return generalNumber(x);
    return arrotondato;
}

// "da -12 a 12"
std::string daA(double massimo, bool negativo = true) {
    return "da " + n(negativo ? -massimo : 0) + " a " + n(massimo);
}

}  // namespace

std::optional<std::string> controllaLongitudine(double oreOvest) {
    if (entro(oreOvest, -LongitudineMassimaOre, LongitudineMassimaOre)) return std::nullopt;
    return "La longitudine deve essere " + daA(LongitudineMassimaOre) +
           " ore (180° a Est o a Ovest di Greenwich, Est negativo), non " +
           n(oreOvest, LongitudineMassimaOre, -LongitudineMassimaOre) + ".";
}

std::optional<std::string> controllaLongitudine(double oreOvest, UnitaLongitudine unita) {
    if (unita == UnitaLongitudine::OreOvest || entro(oreOvest, -LongitudineMassimaOre, LongitudineMassimaOre))
        return controllaLongitudine(oreOvest);
    const bool gradi = unita == UnitaLongitudine::Gradi;
    const double perUnita = gradi ? 15 : 1;
    const double massimo = LongitudineMassimaOre * perUnita;
    const std::string nomeUnita = gradi ? " gradi" : " ore";
    return "La longitudine deve essere al massimo " + n(massimo) + nomeUnita +
           " a Est o a Ovest di Greenwich, non " + n(std::fabs(oreOvest) * perUnita, massimo) + nomeUnita + " a " +
           (oreOvest < 0 ? "Est" : "Ovest") + ".";
}

std::optional<std::string> controllaLatitudine(double gradiNord) {
    if (entro(gradiNord, -LatitudineMassima, LatitudineMassima)) return std::nullopt;
    return "La latitudine deve essere " + daA(LatitudineMassima) + " gradi (Sud negativo), non " +
           n(gradiNord, LatitudineMassima, -LatitudineMassima) + ".";
}

std::optional<std::string> controllaFuso(double oreOvest) {
    if (entro(oreOvest, -FusoMassimoOre, FusoMassimoOre)) return std::nullopt;
    return "Il fuso deve essere " + daA(FusoMassimoOre) + " ore (Est di Greenwich negativo), non " +
           n(oreOvest, FusoMassimoOre, -FusoMassimoOre) + ".";
}

std::optional<std::string> controllaEstiva(double ore) {
    if (entro(ore, 0, EstivaMassimaOre)) return std::nullopt;
    return "L'ora estiva deve essere " + daA(EstivaMassimaOre, false) + " ore, non " + n(ore, EstivaMassimaOre) + ".";
}

}  // namespace orvandi
