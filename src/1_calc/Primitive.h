#pragma once
// Calendar, angle and wheel-geometry primitives of the calculation library:
// Julian day and calendar date, degrees-minutes-seconds, radians, reduction
// into 0..360 degrees, arc sine and arc cosine with the library's error flag,
// angular distance, the sign of a longitude and the screen geometry of a
// drawn wheel.
//
// Inputs are taken by value, outputs through references. Calendar
// components and screen coordinates are single precision (float), 16-bit
// integers are std::int16_t, everything else is double.
//
// Degrees (or hours), minutes and seconds travel as three doubles g, p, s;
// a negative value carries its sign on g, or on p and s when g is 0
// (-0.5 degrees is 0, -30, -0).
#include <cmath>
#include <cstdint>
#include <string>

namespace orvandi {

// pi as every formula of the library uses it.
constexpr double Pi = 3.141592653589793;

// Arc-cosine domain error: set (True, -1) by ArcoCoseno when its argument
// lies outside -1..1, never cleared by it; the house computation reads it
// and clears it. False (0) at start. One flag per thread, so that charts
// may be computed on several threads at once.
extern thread_local std::int16_t ErroreArcoCoseno;

// The twelve sign abbreviations, index 0 (Aries) to 11 (Pisces).
extern const char* const AbbreviazioniSegni[12];

// Julian day of a calendar date; a fractional day gives the fraction of the
// day. Dates before 1582 October 15 are read in the Julian calendar.
double GiornoGiuliano(float anno, float mese, float giorno);
// Calendar date of a Julian day; giorno keeps the fraction of the day.
// Exact from the day before 1 January -4712 on (DataOraValida.h).
void DataDaGiuliano(double jd, float& anno, float& mese, float& giorno);
// The Julian day of 0 h UT of the calendar date of jd.
double GiornoZeroUT(double jd);

// Sign abbreviation, whole degrees and minutes and seconds within the sign,
// and decimal degrees within the sign of an ecliptic longitude (degrees).
// With arrotonda = 1 the seconds are rounded into the minutes (and the
// minutes into the degrees). segno is left as it was for a longitude
// outside 0..360.
void SegnoGradi(double lon, std::string& segno, double& gradi, double& primi, double& secondi,
                double& gradiDec, std::int16_t arrotonda);

// Decimal value of degrees (or hours), minutes and seconds.
double GradiDecimali(double g, double p, double s);
// Julian centuries of 36525 days from 1900 January 0.5 (JD 2415020).
inline double SecoliDa1900(double jd) { return (jd - 2415020) / 36525; }
// Splits a decimal value into degrees (hours), minutes and seconds.
void DecimaliInGMS(double x, double& g, double& p, double& s);
// Degrees, minutes and seconds of an angle in radians.
void RadiantiInGMS(double rad, double& g, double& p, double& s);
// Radians of an angle in degrees, minutes and seconds.
double GMSInRadianti(double g, double p, double s);
// Rounds the seconds of a split value for display, carrying into minutes
// and degrees.
void ArrotondaGMS(double& g, double& p, double& s);

// What every text that shows degrees (or hours), minutes and seconds goes
// through, so that none reads 60 seconds or 60 minutes: the seconds of a
// split value rounded to the `decimali` places the text shows (halves away
// from zero), a rounded 60 seconds carried into the minutes and 60 minutes
// into the units. The parts keep the sign convention of DecimaliInGMS (a
// carry that makes the units 1 moves the sign onto them).
void ArrotondaSessagesimali(double& g, double& p, double& s, int decimali);
// DecimaliInGMS of x, then ArrotondaSessagesimali.
void GMSMostrati(double x, int decimali, double& g, double& p, double& s);
// A clock time (hours from 0 up to 24) split as GMSMostrati shows it. True
// when the rounding reaches 24 hours: the time is then 0:0:0 of the next
// day, which the caller's date must show. (A value of 24 or more is split
// as it is.)
bool OraMostrata(double ora, int decimali, double& h, double& m, double& s);
// A clock time as a text or a pair of boxes that show hours and minutes
// only: the seconds are dropped, as a clock without seconds drops them, so
// that 10:30:40 shows 10:30; but seconds within SecondiDaRiportare of the
// next minute are that minute, as a moment taken through a Julian day
// carries it (19:12 comes back as 19:11:59.9999, the conversion being
// good to a millisecond), and are carried into the minutes and the hours.
// True when that carry reaches 24 hours: the time is then 0:00 of the next
// day, which the caller's date must show. A value of 24 or more is split
// as it is, a negative one as DecimaliInGMS splits it.
inline constexpr double SecondiDaRiportare = 0.01;
bool OraMinutiMostrati(double ora, double& h, double& m);
// The sign, the degrees within it, the minutes and the seconds of an
// ecliptic longitude (0 up to 360 degrees) as GMSMostrati shows them, a
// carry that reaches 30 degrees going on to 0 degrees of the next sign (and
// 360 to Aries). segno is left as it was for a longitude outside 0..360.
void SegnoGradiMostrati(double lon, int decimali, std::string& segno, double& gradi, double& primi,
                        double& secondi);

// The conversions and the reduction are inline: the ephemeris calls them
// some hundreds of times per chart.
inline double GradiInRadianti(double x) { return x * Pi / 180; }
inline double RadiantiInGradi(double x) { return x * 180 / Pi; }
// Angle in degrees, 0 up to but excluding 360 (see the tests for the one
// case that yields 360). inGradi = 0: x is in radians; otherwise degrees.
inline double Riduci360(double x, std::int16_t inGradi) {
    if (x == 0 || x == 360) return 0;
    if (inGradi == 0) x = RadiantiInGradi(x);
    if (std::fabs(x) < 2147483648.0) {
        // x - 360 k with k the whole part of x / 360 taken downwards,
        // exact because x and 360 k are close: the exact remainder, with
        // the one rounding of the addition of 360 to a negative x that the
        // general way below also makes (a tiny negative x gives 360).
        double k = static_cast<double>(static_cast<std::int64_t>(x * (1.0 / 360)));
        if (360 * k > x)
            k = k - 1;
        else if (360 * (k + 1) <= x)
            k = k + 1;
        return x - 360 * k;
    }
    const double i = std::trunc(x);
    const double f = x - i;
    // The remainder of the whole part by 360 with the sign of i, exactly as
    // fmod gives it.
    const double n = i - 360 * std::trunc(i / 360);
    if (n > 0) return f + n;
    if (n < 0) return f + n + 360;
    if (f > 0) return f;
    if (f < 0) return f + 360;
    return 0;
}

// Arc cosine in radians (0..pi); 0 and ErroreArcoCoseno set when x lies
// outside -1..1.
double ArcoCoseno(double x);
// Arc sine in radians (-pi/2..pi/2); 0 when x lies outside -1..1.
double ArcoSeno(double x);
// An arc tangent v moved into the half-turn given by the signs of its
// numerator (s1) and denominator (s2); 0 when either sign is not 1 or -1.
double Quadrante(std::int16_t s1, std::int16_t s2, double v);
// Angular distance in radians of two points (longitudes and latitudes in
// radians).
double DistanzaAngolare(double lon1, double lat1, double lon2, double lat2);

// Screen position of the point at angle theta (radians) and radius r around
// (cx, cy) on a wheel that puts 0 on the left and grows anticlockwise on a
// screen whose y axis points down.
float CoordX(float cx, float cy, float r, double theta);
float CoordY(float cx, float cy, float r, double theta);
// Middle of two cusps a and b (degrees) when n <= 2, else a + n; 360 is
// added when b < a. Not reduced.
double PuntoMedio(double a, double b, std::int16_t n);

}  // namespace orvandi
