#pragma once
// The Julian day (UT) of a chart record's moment, as the buttons that copy
// a chart slot's Julian day into a box show it (the ingress window's TN, T,
// R, D and the Julian-day tool's operand buttons).
#include "calc/Records.h"

namespace orvandi {

// Day + (OraL - Estiva + Fuso) / 24.
inline double JDdaTema(const TipoTema& tema) { return tema.giornoGiulianoUT(); }

}  // namespace orvandi
