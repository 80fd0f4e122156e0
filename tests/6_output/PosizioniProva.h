#pragma once
// The positions of a test chart as the Vek half computes them: houses,
// then every body with the geocentric Moon.
#include "1_calc/Case.h"
#include "1_calc/Tema.h"

namespace orvandi::testing {

inline TipoPosizioni calcola(const TipoTema& t) {
    TipoCase caseArr;
    TipoPosizioni pos;
    CalcoloCase(t, caseArr, pos, 1);
    CalcolaTema(t, caseArr, pos, 1, 0);
    return pos;
}

}  // namespace orvandi::testing
