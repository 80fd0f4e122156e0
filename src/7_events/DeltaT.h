#pragma once
// DeltaT = TE - TU for a date, as the DeltaT tool (frmTE_TU_Vek) computes
// it: from a table of 27 years between 1710 and 1998 (the exact row, or
// linear interpolation on the year alone), and outside it from a quadratic
// in Julian centuries since 1900 of the full date.
#include <array>
#include <optional>
#include <string>

#include "7_events/CaselleNumeriche.h"

namespace orvandi {

struct TipoDeltaT {
    float AnnoTabella;  // year
    double DeltaT;      // minutes of time
};
extern const std::array<TipoDeltaT, 27> TabellaDeltaT;

// DeltaT in minutes from the table for a year inside it (1710..1998).
std::optional<double> DeltaTDaTabella(float anno);
// DeltaT in minutes from the formula for a Julian day.
double DeltaTFormula(double jd);
// "DeltaT = <s>s  = <m>m  = <h>h" from minutes.
std::string TestoDeltaT(double minuti);

// The tool's button on the texts of its three boxes: the year alone inside
// the table, the full date outside it. An empty box is repaired to "0" as
// the tool does; a box that still holds no number, or the box of a date
// its month lacks, is returned instead of a result.
struct EsitoDeltaT {
    std::optional<std::string> testo;              // the result line
    std::optional<CasellaIllegibile> illeggibile;  // or the box that stopped it
};
EsitoDeltaT CalcolaDeltaT(std::string& giorno, std::string& mese, std::string& anno);

}  // namespace orvandi
