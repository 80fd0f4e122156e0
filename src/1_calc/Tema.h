#pragma once
// Chart assembly: the positions of the Sun, the Moon, the planets, the mean
// lunar node and the mean and true Lilith of a chart, with right and oblique
// ascensions, declinations, motion and houses.
//
// A chart is computed by CalcoloCase followed by CalcolaTema on the same
// house array: the houses of the points are looked up in its twelve cusps.
//
// The Sun is computed once per instant and handed to every planet
// (geocentricoDalSole). A planet's motion is decided by its longitude one day
// later; for Mars to Neptune within three centuries of 1900 that second
// longitude is first taken with the first day's perturbations, and computed
// in full only when the motion is too slow for that to decide (the margins
// are in Tema.cpp; TemaTest checks the marks against the full computation).
// A true-Lilith search that fails leaves the record's true Lilith as it was.
//
// Every instant is a Julian day of universal time, taken as the time
// argument of every series: no DeltaT is applied (DeltaT is only the
// estimate that the DeltaT tool shows, 7_events/DeltaT.h). The records hold
// latitudes in degrees: the chart converts the radians of the ephemeris
// routines when it stores its points.
//
// Accuracy: each point is as accurate as the routine that computes it, as
// its header states (TempoSiderale.h, Sole.h, Luna.h, Pianeti.h, Plutone.h,
// Lilith.h, Case.h), measured from 1800 to 2100 with the reference given
// the same number as a Julian day of terrestrial time. Against the sky the
// missing DeltaT adds what a body moves in DeltaT: about 0.01 degrees for
// the Moon early in this century (DeltaT about 65 seconds), a few
// thousandths at most for the others. Whole charts are frozen in
// tests/1_calc/TemiCongelatiTest.cpp; the speed of a chart is measured by
// bench/BenchTema.cpp.
#include <cstdint>

#include "1_calc/TipiRecord.h"

namespace orvandi {

// Fills `blocco` for the chart `tema`. `opzioneLuna`: 1 geocentric Moon,
// 0 topocentric Moon (any other value leaves the Moon's record alone).
// `corpo`: 0 the whole chart; 1 to 9 the Sun and the one planet code (the
// other planet records become blank); 10 the Sun and the mean node.
void CalcolaTema(const TipoTema& tema, const TipoCase& caseArr, TipoPosizioni& blocco,
                 std::int16_t opzioneLuna, std::int16_t corpo);

// The positions of a chart computed afresh: CalcoloCase (apparent sidereal
// time) then CalcolaTema for every body, on blank positions.
TipoPosizioni PosizioniTema(const TipoTema& tema, std::int16_t opzioneLuna);

// One body at the instant jd (Julian day of universal time) for the ingress
// search: `codice` 1 to 9 a planet code (its longitude, declination and
// house; every other planet record becomes blank), 10 the mean node. Also
// rewrites tema.Day and tema.OraL to describe jd. `riservato` is not read.
void PosizioneCorpo(double jd, TipoTema& tema, const TipoCase& caseArr, TipoPosizioni& blocco,
                    std::int16_t riservato, std::int16_t codice);

// The house (1 to 12) whose cusps hold the longitude `lon` (degrees); 13
// when no cusp does.
std::int16_t CasaDelPunto(double lon, const TipoCase& caseArr);

}  // namespace orvandi
