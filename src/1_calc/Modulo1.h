#pragma once
// The whole calculation library in one include.
//
// The library is plain C++ under the system's procedure names: no Qt, no
// files, no global state but the installed message sink and the arc-cosine
// flag (one per thread, so the astrological query computes its charts on
// every core). Between the
// ephemeris routines longitudes travel in degrees and latitudes in radians;
// the chart converts when it stores its points. Every coefficient series is
// a static table in the order of the published theory; the lunar and
// planetary series are compiled term by term with only the products they
// need (MultipliAngolo.h). The library is built without
// floating-point contraction or fast-math: the program's searches stop on
// exact equality of doubles, so results must not depend on the compiler's
// choices.
// No procedure ends the program; its few messages go through Messages.h.
//
// Accuracy is checked against the Swiss Ephemeris in its analytical mode
// (tests/1_calc/SwissEphTest.cpp, each body's tolerance with its reason) and
// whole charts are frozen in tests/1_calc/TemiCongelatiTest.cpp; the speed
// of a whole chart is timed by bench/BenchTema.cpp.
#include "1_calc/FixedText.h"
#include "1_calc/Messages.h"
#include "1_calc/Primitive.h"
#include "1_calc/TipiRecord.h"
#include "1_calc/Variant.h"
#include "1_calc/TempoSiderale.h"
#include "1_calc/Case.h"
#include "1_calc/Numbers.h"
#include "1_calc/TestiTema.h"
#include "1_calc/Sole.h"
#include "1_calc/Luna.h"
#include "1_calc/ElementiOrbitali.h"
#include "1_calc/Pianeti.h"
#include "1_calc/Plutone.h"
#include "1_calc/Lilith.h"
#include "1_calc/Tema.h"
