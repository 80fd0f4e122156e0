#pragma once
// The Julian day (UT) of a chart record's moment and back: what the buttons
// that copy a chart slot's Julian day into a box show (the ingress window's
// TN, T, R, D and the Julian-day tool's operand buttons), and how a moment
// found by a search or typed as a Julian day is written into a record.
#include <string>

#include "1_calc/TipiRecord.h"

namespace orvandi {

// Day + (OraL - Estiva + Fuso) / 24 (TipoTema::giornoGiulianoUT).
inline double JDdaTema(const TipoTema& tema) { return tema.giornoGiulianoUT(); }

// A Julian day (UT) into a record with its own zone and summer hour
// (TipoTema::impostaGiornoGiulianoUT): Day the 0 h UT date, OraL the local
// clock time, not brought into 0..24 (a time past local midnight stays
// above 24 with the UT date).
void DataDaJD(TipoTema& tema, double jd);

// A moment found by a search into a record as DataDaJD writes it, with the
// zone and summer time in force at the record's place at that instant
// (ZonaEstivaAllIstante of RisoluzioneZona.h, on the geographic tables of
// `percorsoDB`): a found July instant of a Sydney chart born in January
// takes the standard time of July, and an instant in the hour the clock
// repeats when summer time ends is told apart by its pass. A place the
// tables lack keeps the record's own zone and summer time.
void DataDaJDNelLuogo(TipoTema& tema, double jd, const std::string& percorsoDB);

}  // namespace orvandi
