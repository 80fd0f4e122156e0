/*
 * Turns a chart into the positions table's texts. puntiTabella lays out the 25 row points,
 * testiTabellaPosizioni turns each row into up to ten cell texts, and testoArchi formats the arcs
 * between two rows. The helpers format degrees, hours and declinations. A cell that a row never
 * assigns stays an empty optional, which the table fill leaves untouched.
 */
#include "6_output/TabellaPosizioni.h"

#include <cmath>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "6_output/RuotaTema.h"

namespace orvandi {

namespace {

// A whole number with a blank before it, or its minus sign.
std::string intero(double x) { return strNumber(x); }

// Degrees (hours) and minutes: " 12°  35'".
std::string posizione(double g, double p) { return intero(g) + "°" + " " + intero(p) + "'"; }

// Hours, minutes and whole seconds with their pattern: " 5  12 34" (24
// hours are 0).
std::string ore(double valore, std::string_view modelloSecondi) {
    double g, p, s;
    OraMostrata(valore, 0, g, p, s);
    return intero(g) + " " + intero(p) + " " + formatNumber(s, modelloSecondi);
}

// The hour text of a number, or the text an ascension holds instead.
std::string oreOTesto(const Variant& v, std::string_view modelloSecondi) {
    return v.isNumber() ? ore(v.number(), modelloSecondi) : v.text();
}

std::string declinazione(double decl) {
    double g, p, s;
    // The declination arrives in radians; it is split into degrees, minutes and seconds and
    // rounded to whole seconds before formatting.
    RadiantiInGMS(decl, g, p, s);
    ArrotondaSessagesimali(g, p, s, 0);
    return intero(g) + "° " + intero(p) + "' " + formatNumber(s, "##") + "''";
}

}  // namespace

PuntiTabella puntiTabella(const TipoTema& tema, const TipoPosizioni& pos) {
    // The completed cusps fill rows 1 to 12 directly.
    const TipoCase cuspidi = CuspidiComplete(tema, pos);
    PuntiTabella punti;
    for (std::size_t i = 1; i <= 12; ++i) punti(i) = cuspidi(i);
    // Body j goes to row 12 + j, so Corpi(1) lands on RigaSole (13) and Corpi(11) on row 23.
    for (std::size_t j = 1; j <= 11; ++j) punti(12 + j) = pos.Corpi(j);
    punti(24) = pos.LunaNeraMedia;
    punti(25) = pos.LunaNeraVera;
    return punti;
}

TestiTabella testiTabellaPosizioni(const TipoTema& tema, const TipoPosizioni& pos) {
    const PuntiTabella punti = puntiTabella(tema, pos);
    TestiTabella t;
    std::string segno;
    double g, p, s, gd;
    for (int riga = 1; riga <= RigheTabella; ++riga) {
        const TipoCorpo& k = punti(static_cast<std::size_t>(riga));
        auto& c = t.celle[static_cast<std::size_t>(riga)];
        const bool cuspide = riga <= 12;
        const bool sole = riga == RigaSole;
        const bool lilithMedia = riga == RigaLilithMedia;
        // This flag covers both Liliths, rows 24 and 25: each gets "**" in column 3 whatever its
        // retrograde flag.
        const bool lilith = riga >= RigaLilithMedia;

        // The Sun with its whole seconds, the others to the minute.
        if (sole) SegnoGradiMostrati(k.Longitudine, 0, segno, g, p, s);
        else SegnoGradi(k.Longitudine, segno, g, p, s, gd, 1);
        c[1] = segno;
        c[2] = sole ? posizione(g, p) + " " + formatNumber(s, "##") + "''" : posizione(g, p);
        // For example, a cusp shows "***", a Lilith "**", a retrograde body "R" and a direct body
        // an empty text.
        c[3] = cuspide || sole ? "***" : lilith ? "**" : k.Retrogrado ? "R" : "";
        c[4] = cuspide ? "******" : intero(k.Casa);
        c[5] = lilithMedia ? "******" : declinazione(k.Decl);
        // A cusp's ascension may hold a text instead of a number, so it goes through oreOTesto. A
        // body's is read as a number, with a blank before its seconds.
        if (cuspide) c[6] = oreOTesto(k.AR, "##");
        else c[6] = lilithMedia ? "******" : ore(k.AR.number(), " ##");
        c[7] = lilithMedia ? "******" : oreOTesto(k.AO, "##");
        c[8] = formatNumber(k.Longitudine, "###.#####0");
        // Each kind of row gets its own latitude pattern; the Sun and mean Lilith show stars
        // instead.
        if (cuspide) c[9] = formatNumber(k.Latitudine, "##0.#####0");
        else if (sole || lilithMedia) c[9] = "******";
        else c[9] = formatNumber(k.Latitudine, " #0.###0");
        // The Sun gets a wider decimal pattern than the other bodies. Cusp rows never set column
        // 10.
        if (sole) c[10] = formatNumber(k.AR.number(), "###.#####0");
        else if (!cuspide) c[10] = lilithMedia ? "******" : formatNumber(k.AR.number(), "##.#####0");
    }
    return t;
}

std::string testoArchi(const PuntiTabella& punti, int vecchia, int nuova, const std::string& intestazioneVecchia,
                       const std::string& intestazioneNuova) {
    const TipoCorpo& a = punti(static_cast<std::size_t>(vecchia));
    const TipoCorpo& b = punti(static_cast<std::size_t>(nuova));
    // Both directions are reduced to the circle: a at 350 and b at 10 gives 20 forward and 340
    // back.
    const double avanti = Riduci360(b.Longitudine - a.Longitudine, 1);
    const double indietro = Riduci360(a.Longitudine - b.Longitudine, 1);
    std::string differenza = "******";
    std::string distanza = "******";
    // Mean Lilith has only a longitude, so with it these two columns keep their stars.
    if (vecchia != RigaLilithMedia && nuova != RigaLilithMedia) {
        // This compares distances from the equator, not signed values: declinations of +20 and -15
        // give 5, not 35.
        differenza = formatNumber(
            std::fabs(std::fabs(RadiantiInGradi(a.Decl)) - std::fabs(RadiantiInGradi(b.Decl))), "#0.0#°");
        distanza = formatNumber(RadiantiInGradi(DistanzaAngolare(GradiInRadianti(b.Longitudine),
                                                                 GradiInRadianti(b.Latitudine),
                                                                 GradiInRadianti(a.Longitudine),
                                                                 GradiInRadianti(a.Latitudine))),
                                "##0.0#°");
    }
    // Two CRLF-separated lines: the first carries the forward arc and both comparisons, the second
    // only the arc back.
    return " " + intestazioneVecchia + " --> " + intestazioneNuova + "   " + formatNumber(avanti, "##0.0##°") +
           "     " + differenza + "     " + distanza + "\r\n" + "  " + intestazioneNuova + " --> " +
           intestazioneVecchia + "   " + formatNumber(indietro, "##0.0##°");
}

}  // namespace orvandi
