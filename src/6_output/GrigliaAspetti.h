#pragma once
// The aspect grid of the aspect selection window without a window: every
// aspect between the points of two charts, rows from one and columns from
// the other, with the gap to the exact angle, the difference of the
// declinations and the parallel ("P") or contraparallel ("C") mark.
//
// Points of each chart, 1 to 15: Sole to Plutone, the lunar node, mean
// Lilith, true Lilith, the Ascendant (cusp I), the MC (cusp X). Grid: 31
// rows and 16 columns; row 0 and column 0 are headers; column j is point j
// of the column chart; point i of the row chart owns row 2i - 1 (its name
// in the header, the aspect's name in the cells) and row 2i (the numbers).
// Every kind of the Vek half's aspect table is tested, whatever is
// selected; when several kinds hold, the last in table order fills the
// cells.
#include <array>
#include <string>

#include "1_calc/TipiRecord.h"

namespace orvandi {

constexpr int RigheGrigliaAspetti = 31;
constexpr int ColonneGrigliaAspetti = 16;
constexpr int PuntiGrigliaAspetti = 15;

// The grid's format string: column headers padded to 14 characters, then
// the row headers after ";".
extern const char* const FormatoGrigliaAspetti;

struct OpzioniGrigliaAspetti {
    float orbita = 2.5f;
    // Two different charts: the diagonal (a point against the same point of
    // the other chart) is examined, and the solar arc is added to every
    // difference of longitude. One chart: the diagonal stays empty.
    bool comparati = false;
    float arcoSolare = 0;
};

// The 31 x 16 cell texts (UTF-8), headers included; empty where no aspect.
using CelleAspetti = std::array<std::array<std::string, ColonneGrigliaAspetti>, RigheGrigliaAspetti>;
CelleAspetti CalcolaAspetti(const TipoPosizioni& righe, const TipoPosizioni& colonne,
                            const OpzioniGrigliaAspetti& opzioni);

}  // namespace orvandi
