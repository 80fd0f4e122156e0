#pragma once
// The positions table of a chart without a window: the 25 points of its
// rows (twelve cusps, the eleven bodies, mean and true Lilith) and the
// texts of its cells, and the arcs between two of its rows.
//
// Rows: 1 to 12 the house cusps I to XII (the six stored cusps completed
// by their opposites), 13 the Sun, 14 to 22 the Moon to Pluto, 23 the lunar
// node, 24 mean Lilith, 25 true Lilith. Columns: 1 sign, 2 position in the
// sign, 3 retrograde mark, 4 house, 5 declination, 6 right ascension and 7
// oblique ascension in hours minutes seconds, 8 longitude, 9 latitude, 10
// right ascension in decimal hours.
#include <array>
#include <optional>
#include <string>

#include "1_calc/TipiRecord.h"

namespace orvandi {

constexpr int RigheTabella = 25;
constexpr int RigaSole = 13;
constexpr int RigaLilithMedia = 24;

// The points of the rows 1 to 25.
using PuntiTabella = Array1<TipoCorpo, RigheTabella>;
PuntiTabella puntiTabella(const TipoTema& tema, const TipoPosizioni& pos);

// The texts of rows 1 to 25, columns 1 to 10 (UTF-8); a cell without a
// text is one the fill leaves as it is.
struct TestiTabella {
    std::array<std::array<std::optional<std::string>, 11>, RigheTabella + 1> celle;
    const std::optional<std::string>& operator()(int riga, int colonna) const {
        return celle.at(static_cast<std::size_t>(riga)).at(static_cast<std::size_t>(colonna));
    }
};
TestiTabella testiTabellaPosizioni(const TipoTema& tema, const TipoPosizioni& pos);

// The two lines of the arcs from the point of row `vecchia` to the point of
// row `nuova` (their row headers given): the arc of longitude forward, the
// difference of the distances from the equator, the distance on the
// sphere; then the arc back. Mean Lilith has a longitude only: with it the
// declination difference and the distance show "******".
std::string testoArchi(const PuntiTabella& punti, int vecchia, int nuova, const std::string& intestazioneVecchia,
                       const std::string& intestazioneNuova);

}  // namespace orvandi
