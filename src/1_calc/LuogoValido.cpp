#include "1_calc/LuogoValido.h"

#include <cmath>

#include "1_calc/Numbers.h"

namespace orvandi {

namespace {

std::string n(double x) { return generalNumber(x); }

bool entro(double x, double da, double a) { return x >= da && x <= a; }

// "da -12 a 12"
std::string daA(double massimo, bool negativo = true) {
    return "da " + n(negativo ? -massimo : 0) + " a " + n(massimo);
}

}  // namespace

std::optional<std::string> controllaLongitudine(double oreOvest) {
    if (entro(oreOvest, -LongitudineMassimaOre, LongitudineMassimaOre)) return std::nullopt;
    return "La longitudine deve essere " + daA(LongitudineMassimaOre) +
           " ore (180° a Est o a Ovest di Greenwich, Est negativo), non " + n(oreOvest) + ".";
}

std::optional<std::string> controllaLatitudine(double gradiNord) {
    if (entro(gradiNord, -LatitudineMassima, LatitudineMassima)) return std::nullopt;
    return "La latitudine deve essere " + daA(LatitudineMassima) + " gradi (Sud negativo), non " + n(gradiNord) + ".";
}

std::optional<std::string> controllaFuso(double oreOvest) {
    if (entro(oreOvest, -FusoMassimoOre, FusoMassimoOre)) return std::nullopt;
    return "Il fuso deve essere " + daA(FusoMassimoOre) + " ore (Est di Greenwich negativo), non " + n(oreOvest) +
           ".";
}

std::optional<std::string> controllaEstiva(double ore) {
    if (entro(ore, 0, EstivaMassimaOre)) return std::nullopt;
    return "L'ora estiva deve essere " + daA(EstivaMassimaOre, false) + " ore, non " + n(ore) + ".";
}

}  // namespace orvandi
