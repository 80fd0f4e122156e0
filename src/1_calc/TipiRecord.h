#pragma once
// The records that carry every chart: the chart record (who, where, when),
// one computed point and the computed points of one chart.
//
// Units: Julian days in days; local time, zone and summer time in hours;
// longitude of a place in hours West positive; latitude in degrees North
// positive; ecliptic longitudes in degrees 0..360; declinations in radians;
// right and oblique ascensions in hours.
#include <array>
#include <cstdint>
#include <string>

#include "1_calc/FixedText.h"
#include "1_calc/Variant.h"

namespace orvandi {

struct TipoTema {
    std::int32_t cNaz = 0;
    FixedText<30> Nome;
    FixedText<38> Stato;
    FixedText<30> City;
    double Day = 0;      // Julian day of the local date at 0 h
    double OraL = 0;     // local clock time, decimal hours
    double Lon = 0;      // hours, West positive
    double Lat = 0;      // degrees, North positive
    FixedText<7> SiglaZona;
    double Fuso = 0;     // standard zone, hours West positive
    double Estiva = 0;   // summer time, hours
    std::int32_t cFusi = 0;
    std::int32_t cEst = 0;
    std::string Cmto;

    // Universal time of the chart in hours from 0 h of Day, and back: the
    // clock time that gives `ut` in the record's own zone and summer time.
    // Every computation of the chart goes through these two, so that the
    // searches, which compare instants exactly, always meet the same
    // sequence of operations.
    double oraUniversale() const { return OraL - Estiva + Fuso; }
    void impostaOraUniversale(double ut) { OraL = ut + Estiva - Fuso; }
    // Julian day of the instant of the chart, and back: Day the 0 h UT
    // date of jd, OraL the clock time in the record's own zone and summer
    // time, not brought into 0..24 (a time past local midnight stays above
    // 24 with the UT date).
    double giornoGiulianoUT() const { return Day + oraUniversale() / 24; }
    void impostaGiornoGiulianoUT(double jd);
};

struct TipoCorpo {
    double Longitudine = 0;   // degrees, 0 up to 360
    double Latitudine = 0;    // degrees
    Variant AR;               // hours, or "NonDefinita"
    double Decl = 0;          // radians
    Variant AO;               // hours, or "Indefinita"
    double NodoPianeta = 0;   // degrees, not reduced
    std::int16_t Retrogrado = 0;  // True (-1) or False (0)
    std::int16_t Casa = 0;        // 1 to 12
};

// An array numbered from 1 as the records number their elements.
template <typename T, std::size_t N>
struct Array1 {
    std::array<T, N> valori{};
    T& operator()(std::size_t i) { return valori.at(i - 1); }
    const T& operator()(std::size_t i) const { return valori.at(i - 1); }
    static constexpr std::size_t size() { return N; }
};

struct TipoPosizioni {
    Array1<TipoCorpo, 11> Corpi;  // 1 Sun .. 10 Pluto, 11 mean lunar node
    std::int16_t CaseIndefinite = 0;
    Array1<TipoCorpo, 6> Cuspidi;  // cusps I, II, III, X, XI, XII
    TipoCorpo LunaNeraMedia;
    TipoCorpo LunaNeraVera;
};

// The caller's house array: element i holds the cusp of house i (1 to 12).
using TipoCase = Array1<TipoCorpo, 12>;

// The 16-bit Booleans of the records: True is -1, False 0.
constexpr std::int16_t VeroVB = -1;
constexpr std::int16_t FalsoVB = 0;

}  // namespace orvandi
