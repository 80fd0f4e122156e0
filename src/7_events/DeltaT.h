#pragma once
// DeltaT = TE - TU for a date, as the DeltaT tool (frmTE_TU_Vek) computes
// it: an estimate in seconds from the year with its fraction, continuous
// from one year to the next. The observed values of the IERS from 2005 to
// 2025; before 2005 the polynomials of Espenak and Meeus, except from 1570
// to 1720, where a correction fitted to the 2016 reconstruction of
// Stephenson, Morrison and Hohenkerk lowers the early telescopic decades;
// after 2025 a forecast that joins the long-term parabola by 2050. The
// tool reads the year alone between 1710 and 1998, the full date outside.
#include <optional>
#include <string>

#include "7_events/CaselleNumeriche.h"

namespace orvandi {

// DeltaT in seconds at a year with its fraction (1985.0 the start of 1985).
double DeltaTSecondi(double anno);
// The last year with an observed value; the years after it are forecast.
constexpr int UltimoAnnoOsservato = 2025;
// The year with its fraction of a Julian day (365.25 days a year from
// J2000.0).
double AnnoDelGiorno(double jd);

// The years the tool reads without day and month.
constexpr float PrimoAnnoSolo = 1710;
constexpr float UltimoAnnoSolo = 1998;
// DeltaT in minutes for a year inside PrimoAnnoSolo..UltimoAnnoSolo, at its
// start (the fraction typed counts); nothing outside.
std::optional<double> DeltaTDaAnno(float anno);
// DeltaT in minutes for a Julian day.
double DeltaTFormula(double jd);
// "DeltaT = <s>s  = <m>m  = <h>h" from minutes.
std::string TestoDeltaT(double minuti);

// The tool's three boxes (Text3, Text4, Text5 of frmTE_TU_Vek).
enum class CasellaDeltaT { Giorno, Mese, Anno };
// The name a refusal gives the box ("Day", "Mese", "Anno").
const char* nomeCasella(CasellaDeltaT casella);

// The tool's button on the texts of its three boxes: the year alone inside
// PrimoAnnoSolo..UltimoAnnoSolo, the full date outside: the result line.
// An empty box is repaired to "0" as the tool does (also when refused); a
// box that still holds no number, or the box of a date its month lacks,
// throws CasellaRifiutata<CasellaDeltaT> instead.
std::string CalcolaDeltaT(std::string& giorno, std::string& mese, std::string& anno);

}  // namespace orvandi
