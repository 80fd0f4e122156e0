#include "7_events/RicercheRitorni.h"

#include <cmath>

#include "1_calc/Luna.h"
#include "1_calc/Primitive.h"
#include "1_calc/Sole.h"

namespace orvandi {

double RiduciDifferenza(double x) {
    if (x > -180 && x <= 180) return x;
    x = Riduci360(x, 1);
    return x > 180 ? x - 360 : x;
}

RisultatoRicerca Secante(const FunzioneAngolo& angolo, double bersaglio, double jd, double valore,
                         double jd2, double valore2, const FinestraRicerca& finestra) {
    for (int n = 0;;) {
        const double denominatore = RiduciDifferenza(valore - valore2);
        if (denominatore == 0) return {EsitoRicerca::DenominatoreNullo, jd, n};
        const double jdn = jd - (jd - jd2) * RiduciDifferenza(valore - bersaglio) / denominatore;
        const bool fermo = n < IterazioniEsatte ? jdn == jd : std::fabs(jdn - jd) <= TolleranzaSecante;
        if (fermo) return {EsitoRicerca::Trovato, jd, n + 1};
        ++n;
        if (n >= IterazioniMassime) return {EsitoRicerca::TroppeIterazioni, jd, n};
        // Checked before the angle is taken there: far outside its dates
        // the ephemeris has nothing to say.
        if (!finestra.contiene(jdn)) return {EsitoRicerca::FuoriFinestra, jdn, n};
        jd2 = jd;
        valore2 = valore;
        jd = jdn;
        valore = angolo(jd);
    }
}

double LongitudineSole(double jd) {
    double longitudine, raggio;
    longitudineERaggioSole(jd, 1, longitudine, raggio);
    return longitudine;
}

namespace {

double lunaGeocentrica(double jd) {
    double longitudine, latitudine;
    longitudineLatitudineLuna(jd, longitudine, latitudine);
    return longitudine;
}

// The angle from the Moon to the Sun, 0..360.
double angoloSinodico(double sole, double luna) { return Riduci360(sole - luna, 1); }

bool vicino(double valore, double bersaglio) {
    return std::fabs(RiduciDifferenza(valore - bersaglio)) <= VicinoAlBersaglio;
}

// The instant from a first estimate jd (where the angle is valore): jd
// itself when it is already on the target, else the secant from jd and the
// second point that secondoPunto gives for the estimate's signed distance
// from the target.
template <typename SecondoPunto>
RisultatoRicerca cercaDa(const FunzioneAngolo& angolo, double bersaglio, double jd, double valore,
                         SecondoPunto secondoPunto, const FinestraRicerca& finestra) {
    if (vicino(valore, bersaglio)) return {EsitoRicerca::Trovato, jd, 0};
    const double jd2 = secondoPunto(RiduciDifferenza(valore - bersaglio));
    return Secante(angolo, bersaglio, jd, valore, jd2, angolo(jd2), finestra);
}

// A lunar search's window: the month of the start with a month on either side.
FinestraRicerca finestraMese(float anno, float mese, float giorno) {
    return {GiornoGiuliano(anno, mese, giorno) - MargineFinestra,
            GiornoGiuliano(anno, mese + 1, giorno) + MargineFinestra};
}

int giornoDelMese(double jd, float& mese) {
    float anno, giorno;
    DataDaGiuliano(jd, anno, mese, giorno);
    return static_cast<int>(std::floor(giorno));
}

}  // namespace

double LongitudineLuna(double jd, const LunaRicerca& luna) {
    if (luna.TipoLuna == 1) return lunaGeocentrica(jd);
    double longitudine, latitudine, parallasse;
    Luna(jd, longitudine, latitudine, parallasse);
    const double giorno = GiornoZeroUT(jd);
    double lonTopo, latTopo;
    LunaTopocentrica(giorno, (jd - giorno) * 24, luna.Lon, luna.Lat, TipoCoordinate{longitudine, latitudine, 0},
                     parallasse, lonTopo, latTopo);
    return lonTopo;
}

RisultatoRicerca RitornoSolare(float anno, double bersaglio) {
    const double jd0 = GiornoGiuliano(anno, 1, 1);
    const FinestraRicerca finestra{jd0 - MargineFinestra, GiornoGiuliano(anno + 1, 1, 1) + MargineFinestra};

    // First estimate at one degree a day, always within the 360 days ahead.
    const double lambda0 = LongitudineSole(jd0);
    const double primoBersaglio = lambda0 > bersaglio ? bersaglio + 360 : bersaglio;
    const double jd = jd0 + (primoBersaglio - lambda0);
    return cercaDa(LongitudineSole, bersaglio, jd, LongitudineSole(jd),
                   [jd](double d) { return d <= 0 ? jd + 5 : jd - 5; }, finestra);
}

RitorniTropici RitorniLunariTropici(float anno, float mese, float giorno, double bersaglio,
                                    const LunaRicerca& luna) {
    const FinestraRicerca finestra = finestraMese(anno, mese, giorno);
    const FunzioneAngolo moon = [&luna](double t) { return LongitudineLuna(t, luna); };
    RitorniTropici esito;

    // First estimate from the geocentric Moon at its mean motion.
    double jd = GiornoGiuliano(anno, mese, giorno);
    jd = jd + Riduci360(bersaglio - lunaGeocentrica(jd), 1) / MotoMedioLuna;
    const RisultatoRicerca primo = cercaDa(
        moon, bersaglio, jd, moon(jd),
        [jd](double d) {
            return std::fabs(d) < LimiteSecondoPuntoTropico ? jd + d / MotoMedioLuna : jd + SecondoPuntoTropicoLontano;
        },
        finestra);
    if (!primo.trovato()) {
        esito.Esito = primo.Esito;
        return esito;
    }
    esito.JDPrimo = primo.JD;
    float mesePrimo;
    if (giornoDelMese(esito.JDPrimo, mesePrimo) > UltimoGiornoSecondaRicerca) return esito;

    // The Moon comes back a tropical month later, perhaps in the same month.
    esito.SecondaRicerca = true;
    jd = esito.JDPrimo + MeseTropico;
    const RisultatoRicerca secondo =
        cercaDa(moon, bersaglio, jd, moon(jd), [jd](double d) { return jd + d / MotoMedioLuna; }, finestra);
    if (!secondo.trovato()) {
        esito.Esito = secondo.Esito;
        return esito;
    }
    esito.JDSecondo = secondo.JD;
    float meseSecondo;
    giornoDelMese(esito.JDSecondo, meseSecondo);
    esito.DueNelMese = meseSecondo == mesePrimo;
    return esito;
}

RisultatoRicerca RitornoLunareSinodico(float anno, float mese, float giorno, double angolo,
                                       const LunaRicerca& luna) {
    const FinestraRicerca finestra = finestraMese(anno, mese, giorno);
    const FunzioneAngolo fase = [&luna](double t) {
        return angoloSinodico(LongitudineSole(t), LongitudineLuna(t, luna));
    };

    // First estimate from the geocentric Moon, at the Moon's mean motion
    // from the Sun, always ahead of the start.
    double jd = GiornoGiuliano(anno, mese, giorno);
    double phi = angoloSinodico(LongitudineSole(jd), lunaGeocentrica(jd));
    if (phi < angolo) phi = phi + 360;
    jd = jd + (phi - angolo) / MotoMedioSinodico;

    // One day back when the angle passed through 0 during the day before.
    double sole = LongitudineSole(jd);
    double lunaGeo = lunaGeocentrica(jd);
    const double soleIeri = LongitudineSole(jd - PassoIndietroSinodico);
    const double lunaIeri = lunaGeocentrica(jd - PassoIndietroSinodico);
    if (angoloSinodico(soleIeri, lunaIeri) < angoloSinodico(sole, lunaGeo)) {
        jd = jd - PassoIndietroSinodico;
        sole = soleIeri;
        lunaGeo = lunaIeri;
    }

    phi = angoloSinodico(sole, luna.TipoLuna == 1 ? lunaGeo : LongitudineLuna(jd, luna));
    return cercaDa(fase, angolo, jd, phi, [jd](double) { return jd - SecondoPuntoSinodico; }, finestra);
}

}  // namespace orvandi
