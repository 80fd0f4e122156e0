#pragma once
// The equation of time of the tool frmEqT_Vek: apparent minus mean solar
// time in radians, from the Sun's mean longitude and anomaly, the
// eccentricity of the Earth's orbit and the mean obliquity (the library's
// 1900 elements), for an instant of universal time.
#include <string>

#include "7_events/CaselleNumeriche.h"

namespace orvandi {

// E in radians for a Julian day (UT).
double EquazioneDelTempo(double jd);
// "EqT = <E> radianti", seven decimals.
std::string TestoEqT(double radianti);

// The tool's boxes (Text3 to Text7 of frmEqT_Vek).
enum class CasellaEqT { Giorno, Mese, Anno, Ora, Minuti };
// The name a refusal gives the box ("Day", "Mese", "Anno", "Ora", "Min").
const char* nomeCasella(CasellaEqT casella);

// The tool's button on the texts of its boxes (day, month, year, hour,
// minute; the time taken as universal time): the result line. Empty boxes
// are repaired to "0" as the tool does (also when refused); a box that
// still holds no number, or the box of a date its month lacks or a time
// outside the day, throws CasellaRifiutata<CasellaEqT> instead.
std::string CalcolaEqT(std::string& giorno, std::string& mese, std::string& anno, std::string& ora,
                       std::string& minuti);

}  // namespace orvandi
