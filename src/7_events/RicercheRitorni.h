#pragma once
// The return searches without a window: the instant at which the Sun comes
// back to a longitude within a year (solar return), the Moon to a longitude
// within a month (tropical lunar return, one or two), and the angle from the
// Moon to the Sun takes a value within a month (synodic lunar return).
//
// Each search makes a first estimate from the mean motion, then runs one
// secant (Secante) over a longitude function until two successive instants
// agree. Differences of longitudes are always taken across 0/360 the short
// way (RiduciDifferenza), so targets near 0 Aries and near 360 behave like
// any other. Every secant is bounded: it gives up on a zero denominator, at
// the twentieth iteration, or when an estimate leaves the search's window
// (the typed year with a month on either side, or the chosen month with a
// month on either side), so a runaway estimate never reaches instants far
// outside the ephemeris' dates (EquazioneKeplero is bounded besides).
//
// Julian days are of universal time, as everywhere in the Vek half. The
// instants found are checked against the Swiss Ephemeris in
// tests/7_events/RitorniSwissEphTest.cpp; bench/BenchRitorni.cpp times a
// search of each kind.
#include <cstdint>
#include <functional>

namespace orvandi {

// Mean motions and steps of the searches.
inline constexpr double MotoMedioLuna = 13.17635;          // degrees a day
inline constexpr double MotoMedioSinodico = 12.19;         // degrees a day, Moon from the Sun
inline constexpr double MeseTropico = 27.3215821;          // days
inline constexpr double LimiteSecondoPuntoTropico = 16;    // degrees
inline constexpr double SecondoPuntoTropicoLontano = 1.5;  // days
inline constexpr int UltimoGiornoSecondaRicerca = 4;       // a first return up to this day looks for a second
inline constexpr double PassoIndietroSinodico = 1;         // day: the step-back test of the synodic estimate
inline constexpr double SecondoPuntoSinodico = 0.5;        // days before the synodic estimate
inline constexpr double VicinoAlBersaglio = 1e-11;         // degrees: an instant this close ends at once
// The bound of every secant: exact agreement of two successive instants
// for the first ten iterations, agreement within TolleranzaSecante days from
// the eleventh, and giving up at the twentieth.
inline constexpr int IterazioniEsatte = 10;
inline constexpr int IterazioniMassime = 20;
inline constexpr double TolleranzaSecante = 1e-8;  // days
// Margin of a search's window on either side, in days.
inline constexpr double MargineFinestra = 31;

// x (degrees) reduced into (-180, 180]: the signed way from one longitude
// to another across 0/360. A value already there comes back unchanged.
double RiduciDifferenza(double x);

// A longitude or an angle, in degrees, as a function of the Julian day.
using FunzioneAngolo = std::function<double(double jd)>;

// The Julian days a secant may visit.
struct FinestraRicerca {
    double Inizio = 0;
    double Fine = 0;
    bool contiene(double jd) const { return jd >= Inizio && jd <= Fine; }
};

enum class EsitoRicerca {
    Trovato,
    DenominatoreNullo,  // two points with the same angle: no next point
    TroppeIterazioni,   // twenty iterations without meeting the stopping rule
    FuoriFinestra,      // an estimate left the search's window
};

struct RisultatoRicerca {
    EsitoRicerca Esito = EsitoRicerca::Trovato;
    double JD = 0;        // the instant found, or the last one reached
    int Iterazioni = 0;   // secant steps taken
    bool trovato() const { return Esito == EsitoRicerca::Trovato; }
};

// The secant from the points (jd, valore) and (jd2, valore2), valore being
// angolo(jd): the instant at which angolo equals bersaglio. Each step takes
// jdn = jd - (jd - jd2) * d(valore - bersaglio) / d(valore - valore2) with d
// the reduction into (-180, 180]; it stops when jdn equals jd (jd is the
// instant), or from the eleventh step when they differ by 1e-8 days at
// most; it gives up as EsitoRicerca says.
RisultatoRicerca Secante(const FunzioneAngolo& angolo, double bersaglio, double jd, double valore,
                         double jd2, double valore2, const FinestraRicerca& finestra);

// Which Moon a lunar search follows: TipoLuna 1 geocentric, any other value
// topocentric as seen from the place (Lon in hours West positive, Lat in
// degrees North positive).
struct LunaRicerca {
    std::int16_t TipoLuna = 1;
    double Lon = 0;
    double Lat = 0;
};

// The Sun's apparent longitude at jd (degrees, 0..360).
double LongitudineSole(double jd);
// The Moon's longitude at jd as the search sees it: geocentric from Luna,
// or corrected by LunaTopocentrica for the place, given the Julian day of
// 0 h UT of jd's date and the hours after it, with Luna's parallax.
double LongitudineLuna(double jd, const LunaRicerca& luna);

// Solar return: the instant at which the Sun's apparent longitude equals
// bersaglio (degrees, 0..360), searching from 1 January at 0 h UT of the
// year (a fraction of a year moves the start forward by that fraction).
RisultatoRicerca RitornoSolare(float anno, double bersaglio);

struct RitorniTropici {
    EsitoRicerca Esito = EsitoRicerca::Trovato;  // the first failure, if any
    double JDPrimo = 0;            // the first return
    bool SecondaRicerca = false;   // the first fell on a day up to 4: a second was sought
    double JDSecondo = 0;          // the second search's instant (when sought)
    bool DueNelMese = false;       // both returns fall in the first's month
    bool trovato() const { return Esito == EsitoRicerca::Trovato; }
};

// Tropical lunar returns: the first instant from the start (0 h UT of
// giorno/mese/anno) at which the Moon's longitude equals bersaglio; when it
// falls on a day up to 4 of its month, the next one a tropical month later,
// and whether the two share the month.
RitorniTropici RitorniLunariTropici(float anno, float mese, float giorno, double bersaglio,
                                    const LunaRicerca& luna);

// Synodic lunar return: the first instant from the start at which the angle
// from the Moon to the Sun (Sun minus Moon, 0..360) equals angolo.
RisultatoRicerca RitornoLunareSinodico(float anno, float mese, float giorno, double angolo,
                                       const LunaRicerca& luna);

}  // namespace orvandi
