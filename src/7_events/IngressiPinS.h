#pragma once
// The ingress search: the Julian day (UT) near a start day at which a
// planet (Mercury to Pluto) or the Moon's mean north node stands at a given
// ecliptic longitude, or, when the body turns before it gets there, the
// moment of that station.
//
// The search chains a first estimate from the body's period, an approach
// toward the start, secant steps on the Julian day, scans on both sides of
// a diverging estimate, the unwrap of the 0/360 seam, brackets, the
// classification of the logged rows by motion and distance, and a
// dichotomic search for a station (checked, and where it stalled replaced
// by a golden-section search for the extremum). Every evaluation computes
// the one body (PosizioneCorpo); those before the station are logged in the
// scratch table (TabellaPinS.h).
//
// It starts from the natal slot vek.Tema, evaluates its estimates on
// vek.TemaX / vek.PosCorrente and, when it finds a moment, leaves in
// vek.TemaX the transit slot (when a transit is present) or the natal
// record carrying that moment, with " Tra" from the 25th character of the
// name. The natal slot is never written. After a search that found nothing
// vek.TemaX is the natal record at the moment of the last evaluation made on
// it.
//
// A body and a target on the two sides of 0 Aries (one above 330, the
// other below 60) are searched in unwrapped longitudes from the start, the
// target below 60 raised by 360, so that the way across 0 is the short one.
//
// Guards beyond the ones of the phases themselves: a body already at the
// target succeeds at once; an approach whose estimate is exactly as far as
// the start ends there; a scan skips the days already logged; a secant
// result counts only with the body at the target (1e-6 degree); a round of
// scan and classification that logs nothing new, more than
// MassimoValutazioni evaluations, a moment farther from the start than the
// body's CicloGeocentrico, or a station of the node (which never turns) end
// with the loop message.
//
// bench/BenchIngressi.cpp times searches with their table: the planets to
// the next sign from starts over a year, the lunar node, a Mercury search
// that ends at a station, and a node search that runs to the bound.
#include <cstdint>
#include <string>
#include <string_view>

#include "1_calc/TipiRecord.h"
#include "7_events/TabellaPinS.h"

namespace orvandi {

// The bodies offered, in list order, and the body code of a list index
// (index + 1, one more from the third on: code 3, the Earth, never occurs).
inline constexpr const char* CorpiIngressi[9] = {" Mercurio", " Venere", " Marte",   " Giove",           " Saturno",
                                                 " Urano",    " Nettuno", " Plutone", " Nodo Luna Nord!"};
std::int16_t CodiceCorpoIngressi(int indiceLista);
// The Moon's mean north node, the list's last body.
inline constexpr std::int16_t CodiceNodo = 10;

// The approximate period in days of a body code (1 to 10; 0 for 3 and
// codes outside).
double PeriodoPianeta(std::int16_t codice);
// The time in days in which the body's geocentric longitude goes once
// round the ecliptic on average: its period, or a year for Mercury and
// Venus, which stay near the Sun. Within a cycle before or after any day
// the body passes every longitude at least once (its retrograde loops take
// back far less than a round), so an ingress or a station farther from the
// start than a cycle is never the one nearest the start: such a result is
// refused with the loop message. 0 for code 3 and codes outside 1..10.
inline constexpr double AnnoGeocentrico = 365.25;
double CicloGeocentrico(std::int16_t codice);
// The longitude of a body code in a positions block; with `svolta` 1 a
// longitude below 60 comes with 360 added. 0 for code 3, a code outside
// 1..10 or a flag other than 0 and 1.
double LonPianeta(const TipoPosizioni& blocco, std::int16_t codice, std::int16_t svolta);

// The spacing in days of one pass of a scan around jdc, with the secant's
// older point at jda: 1,3 days on the side away from jda, |jdc - jda| / 6,1
// (at least a day) on the side toward it (`avanti`: the pass after jdc).
// With jda = jdc the step of the pass before, or 1,3 days when none was
// set yet.
double PassoScansione(double jda, double jdc, double passoPrima, bool avanti);

// At most this many evaluations in one search.
inline constexpr int MassimoValutazioni = 1000;

// The output boxes of the ingress window that the search writes.
enum class CasellaIngressi { Text3, Text4, Text5, Text6, Text7, Text8 };

// Where the search shows its progress.
class UsciteIngressi {
public:
    virtual ~UsciteIngressi() = default;
    virtual void Scrivi(CasellaIngressi casella, double valore) = 0;
    // A station: the warning labels and the station boxes are shown, the
    // labels completed by the two words ("RETROGRADO" and "MASSIMO", or
    // "DIRETTO" and "MINIMO").
    virtual void Stazione(std::string_view moto, std::string_view estremo) = 0;
};

// An output that shows nothing (benchmarks, checks in bulk).
class UsciteIngressiMute : public UsciteIngressi {
public:
    void Scrivi(CasellaIngressi, double) override {}
    void Stazione(std::string_view, std::string_view) override {}
};

struct DatiIngressi {
    std::int16_t codice = 0;  // body code
    double bersaglio = 0;     // target longitude, degrees
    double jdPartenza = 0;    // start, Julian day UT
};

struct RisultatoIngressi {
    bool trovato = false;   // a moment was found and is in vek.TemaX
    bool stazione = false;  // that moment is a station
    double jd = 0;          // the moment found (UT)
    double bersaglio = 0;   // the target as the search ended (360 more after an unwrap)
    int valutazioni = 0;    // evaluations made
    // The message of a search that ended without a result (critical box,
    // OK only); both empty when the search ended silently or found a moment.
    std::string titolo;
    std::string testo;
};

// Runs one search on a fresh scratch table and closes the table at every
// ending. The moment found goes into vek.TemaX as the transit slot (or,
// without one, the natal chart) at that instant, with the zone and summer
// time of its place then, read from the geographic tables of
// avvio.PercorsoDB (DataDaJDNelLuogo of JDdaTema.h).
RisultatoIngressi IngressiPinS(const DatiIngressi& dati, TabellaPinS& tabella, UsciteIngressi& uscite);

// The message of the revisit guard (" ENTRATO IN UN LOOP SENZA FINE ").
extern const char* const TitoloLoopInfinito;
std::string MessaggioLoopInfinito();

}  // namespace orvandi
