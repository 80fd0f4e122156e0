// The three double-wheel drawings on recorded primitives: layouts, the
// coincidence rotations, the ascensional ring of the outer chart, and the
// three families of aspect lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "1_calc/Primitive.h"
#include "7_doublewheel/RuotaDoppia.h"
#include "6_output/RuotaTema.h"
#include "2_platform/RecordingCanvas.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"

using namespace orvandi;

namespace {

// VbColor is in 0xBBGGRR order, so 0xFF0000 is blue and 0xFF is red.
constexpr VbColor kGrigio = 0x808080, kAzzurro = 0xFF0000, kCiano = 0xFFFF00, kRosso = 0xFF;

// A chart whose points lie where the test puts them.
struct Carta {
    TipoTema tema;
    TipoPosizioni pos;
    // Default cusps are I 20, II 50, III 80, X 290, XI 320, XII 350. Body i is placed at 27·i+1,
    // so body 1 is at 28 and body 11 at 298.
    Carta() {
        tema.Day = 2451544.5;
        tema.OraL = 12;
        tema.Lat = 45;
        cuspidi(20, 50, 80, 290, 320, 350);
        for (std::size_t i = 1; i <= 11; ++i) pos.Corpi(i).Longitudine = 27.0 * static_cast<double>(i) + 1;
        pos.LunaNeraVera.Longitudine = 331;
        pos.LunaNeraMedia.Longitudine = 333;
    }
    // The six arguments go to Cuspidi(1) to Cuspidi(6) in this order. Cuspidi(4) is therefore the
    // MC, which the aspect cases use as point 13.
    void cuspidi(double i, double ii, double iii, double x, double xi, double xii) {
        const double l[] = {i, ii, iii, x, xi, xii};
        for (std::size_t k = 1; k <= 6; ++k) pos.Cuspidi(k).Longitudine = l[k - 1];
    }
    // Rebuilt at each call, so a drawing sees whatever the test has changed on the chart.
    CartaRuota ruota() const { return {tema, pos}; }
};

class RuotaDoppia : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts with no aspect kind selected and an orbit of 1. The options are read
        // from vek only after those settings.
        resetStatoVek();
        preparaTabellaAspetti();
        vek.SelezioneAspetti.fill(false);
        vek.Orbita = 1;
        opzioni = OpzioniDaVek();
    }
    void TearDown() override { resetStatoVek(); }

    // Lines drawn from radius r1 to radius r2 around (cx, cy).
    static int lineeRadiali(const RecordingCanvas& c, double cx, double cy, double r1, double r2,
                            std::optional<VbColor> colore = std::nullopt) {
        int n = 0;
        for (const Primitive& p : c.primitives(Primitive::Line))
            if (std::fabs(std::hypot(p.x1 - cx, p.y1 - cy) - r1) < 0.5 &&
                std::fabs(std::hypot(p.x2 - cx, p.y2 - cy) - r2) < 0.5 && (!colore || p.color == *colore))
                ++n;
        return n;
    }
    // Lines joining two placed points, in a colour.
    static int lineeTra(const RecordingCanvas& c, const TipoPuntoRuota& a, const TipoPuntoRuota& b, VbColor colore) {
        int n = 0;
        for (const Primitive& p : c.primitives(Primitive::Line))
            if (p.color == colore && std::fabs(p.x1 - a.X) < 0.01 && std::fabs(p.y1 - a.Y) < 0.01 &&
                std::fabs(p.x2 - b.X) < 0.01 && std::fabs(p.y2 - b.Y) < 0.01)
                ++n;
        return n;
    }
    // Looks for the segment in the given direction, in any colour.
    static bool linea(const RecordingCanvas& c, double x1, double y1, double x2, double y2) {
        for (const Primitive& p : c.primitives(Primitive::Line))
            if (std::fabs(p.x1 - x1) < 0.01 && std::fabs(p.y1 - y1) < 0.01 && std::fabs(p.x2 - x2) < 0.01 &&
                std::fabs(p.y2 - y2) < 0.01)
                return true;
        return false;
    }

    Carta interno, esterno;
    OpzioniRuotaDoppia opzioni;
};

}  // namespace

TEST_F(RuotaDoppia, PlainWheelLayoutsAndOuterHouses) {
    interno.pos.Corpi(1).Longitudine = 90;
    RecordingCanvas c;
    c.setFontName("MS Sans Serif");
    c.setFontSize(8.25);
    c.setForeColor(0x123456);
    // The plain layout has its centre at (7000, 4000). Zero degrees lies at the left, where the
    // Aries line runs from radius 2400 to 2900, that is from x 4600 to 4100. Ninety degrees lies
    // straight below, so the inner Sun sits at (7000, 4000 + 2400).
    PuntiRuotaDoppia p = DisegnaRuotaDoppia(c, interno.ruota(), esterno.ruota(), opzioni);
    EXPECT_EQ(c.primitives().front().kind, Primitive::Clear);
    EXPECT_TRUE(linea(c, 4600, 4000, 4100, 4000));  // the Aries boundary
    EXPECT_NEAR(p.interni[0].X, 7000, 0.01);          // 90 degrees straight below the centre
    EXPECT_NEAR(p.interni[0].Y, 6400, 0.01);
    EXPECT_EQ(lineeRadiali(c, 7000, 4000, 500, 3300), 4);           // the four angles
    // There are 12 outer cusps from radius 2900 to 3400, in 0x800000. Only the outer chart's Asc
    // and MC get labels.
    EXPECT_EQ(lineeRadiali(c, 7000, 4000, 2900, 3400, 0x800000), 12);  // the outer cusps
    EXPECT_EQ(p.esterni[12].Etichetta, "Asc");
    EXPECT_EQ(p.esterni[13].Etichetta, "MC");
    EXPECT_TRUE(p.interni[12].Etichetta.empty());
    // The drawing restores the font name, size and fore colour it found; the size of 8.25 set
    // earlier reads back as 8.
    EXPECT_EQ(c.FontName(), "MS Sans Serif");
    EXPECT_EQ(c.FontSize(), 8);
    EXPECT_EQ(c.ForeColor(), 0x123456u);

    // Undefined houses of the inner chart: its four angles only, no number.
    interno.pos.CaseIndefinite = VeroVB;
    c.forget();
    DisegnaRuotaDoppia(c, interno.ruota(), esterno.ruota(), opzioni);
    EXPECT_EQ(lineeRadiali(c, 7000, 4000, 500, 3300), 4);
    // With undefined inner houses, no inner cusp runs from 500 to 2400, and no "Ms Serif" number
    // is drawn in any colour other than the outer cusps' colour.
    EXPECT_EQ(lineeRadiali(c, 7000, 4000, 500, 2400), 0);
    int numeriInterni = 0;
    for (const Primitive& t : c.primitives(Primitive::Text))
        numeriInterni += t.state.fontName == "Ms Serif" && t.state.foreColor != 0x800000;
    EXPECT_EQ(numeriInterni, 0);
    interno.pos.CaseIndefinite = 0;

    // The relocation view: the wheel moves and shrinks.
    opzioni.rilocazione = true;
    c.forget();
    p = DisegnaRuotaDoppia(c, interno.ruota(), esterno.ruota(), opzioni);
    // The relocation view moves the centre to (8000, 4500) and shortens the angle lines to 3000,
    // the outer cusps to 2600–3100 and the outer points' radius to 2600.
    EXPECT_EQ(lineeRadiali(c, 8000, 4500, 500, 3000), 4);
    EXPECT_EQ(lineeRadiali(c, 8000, 4500, 2600, 3100), 12);
    EXPECT_NEAR(std::hypot(p.esterni[0].X - 8000, p.esterni[0].Y - 4500), 2600, 0.01);

    // Without the outer houses no outer cusp, arrow, circle or number.
    opzioni.caseEsterne = false;
    c.forget();
    DisegnaRuotaDoppia(c, interno.ruota(), esterno.ruota(), opzioni);
    EXPECT_EQ(lineeRadiali(c, 8000, 4500, 2600, 3100), 0);
    int numeri = 0;
    for (const Primitive& t : c.primitives(Primitive::Text)) numeri += t.state.fontName == "Ms Serif";
    // The 12 numbers left are the inner houses' numbers; the outer houses add none.
    EXPECT_EQ(numeri, 12);
}

TEST_F(RuotaDoppia, OuterGlyphsStackOutwardsAndTheArcTurnsThem) {
    // Sun 100, Moon 106, Mercury 102: levels 1, 2, 3 outwards from 2900
    // (clear of the angles' arrows and circles and of the house numbers).
    esterno.pos.Corpi(1).Longitudine = 100;
    esterno.pos.Corpi(2).Longitudine = 106;
    esterno.pos.Corpi(3).Longitudine = 102;
    opzioni.arcoSolare = 10;
    RecordingCanvas c;
    // Points within a few degrees stack one level further out each time, giving the Sun, Mercury
    // and Moon levels 1, 2 and 3. The arc adds 10 to every outer longitude, so the Sun is drawn at
    // 110.
    const PuntiRuotaDoppia p = DisegnaRuotaDoppia(c, interno.ruota(), esterno.ruota(), opzioni);
    EXPECT_EQ(p.esterni[0].Livello, 1);
    EXPECT_EQ(p.esterni[1].Livello, 2);
    EXPECT_EQ(p.esterni[2].Livello, 3);
    const PuntoSchermo sole = PuntoPolare(7000, 4000, 2900, 110);  // 100 + the arc
    EXPECT_NEAR(p.esterni[0].X, sole.x, 0.01);
    EXPECT_NEAR(p.esterni[0].Y, sole.y, 0.01);
    // The outer ticks run outwards by half a cell.
    EXPECT_TRUE(
        linea(c, sole.x, sole.y, PuntoPolare(7000, 4000, 3075, 110).x, PuntoPolare(7000, 4000, 3075, 110).y));
}

TEST_F(RuotaDoppia, CoincidenceRotations) {
    // The MC case: inner Ascendant 100, inner MC 10, outer MC 50.
    interno.cuspidi(100, 130, 160, 10, 40, 70);
    esterno.cuspidi(140, 170, 200, 50, 80, 110);
    RecordingCanvas c;
    // House 10 case: 10 + 260 = 270 and 50 + 220 = 270, so both MCs land straight above the centre
    // in this angle convention.
    DisegnoCoincidenza d = DisegnaRuotaCoincidenzaCase(c, interno.ruota(), esterno.ruota(), 10, opzioni);
    EXPECT_FLOAT_EQ(d.rotazioni.angoloRuota, 260);
    EXPECT_FLOAT_EQ(d.rotazioni.angoloRuotaEsterna, 220);
    // The wheel's centre is (7800, 4150): low enough for the outer zodiac
    // (radius 4100) to stay inside the window.
    EXPECT_NEAR(d.punti.interni[13].X, 7800, 0.01);  // both MCs straight above the centre
    EXPECT_NEAR(d.punti.interni[13].Y, 4150 - 2000, 0.01);
    EXPECT_NEAR(d.punti.esterni[13].X, 7800, 0.01);
    EXPECT_NEAR(d.punti.esterni[13].Y, 4150 - 3600, 0.01);
    EXPECT_EQ(lineeRadiali(c, 7800, 4150, 2500, 3600, 0x800000), 12);  // outer cusps between the rings

    // House 1: both Ascendants on the left; houses 4 to 9 match their opposites.
    d = DisegnaRuotaCoincidenzaCase(c, interno.ruota(), esterno.ruota(), 1, opzioni);
    EXPECT_FLOAT_EQ(d.rotazioni.angoloRuotaEsterna, 220);
    // Houses 4–9 are paired with (casa+5)%12+1: 4 with 10, 5 with 11 and so on to 9 with 3. The
    // outer rotations must agree modulo 360.
    for (int casa = 4; casa <= 9; ++casa) {
        const float a = CalcolaRotazioniCoincidenza(CuspidiComplete(interno.tema, interno.pos),
                                                    CuspidiComplete(esterno.tema, esterno.pos), casa)
                            .angoloRuotaEsterna;
        const float b = CalcolaRotazioniCoincidenza(CuspidiComplete(interno.tema, interno.pos),
                                                    CuspidiComplete(esterno.tema, esterno.pos), (casa + 5) % 12 + 1)
                            .angoloRuotaEsterna;
        EXPECT_NEAR(std::remainder(a - b, 360.0f), 0, 1e-3) << casa;
    }

    // Outer glyphs stack inwards from 3600; the arc turns the outer chart
    // but not its zodiac ring.
    esterno.pos.Corpi(1).Longitudine = 10;
    esterno.pos.Corpi(2).Longitudine = 12;
    opzioni.arcoSolare = 5;
    c.forget();
    d = DisegnaRuotaCoincidenzaCase(c, interno.ruota(), esterno.ruota(), 1, opzioni);
    EXPECT_EQ(d.punti.esterni[1].Livello, 2);
    // The outer Moon at level 2 sits 700 inside 3600, drawn at 12 + 220 + 5 = 237. The Aries line
    // below stays at 220, so the arc does not turn the zodiac.
    const PuntoSchermo luna = PuntoPolare(7800, 4150, 3600 - 700, 12 + 220 + 5);
    bool glifo = false;
    for (const Primitive& t : c.primitives(Primitive::Circle))
        glifo = glifo || (std::fabs(t.x1 - luna.x) < 200 && std::fabs(t.y1 - luna.y) < 200 && t.color == 0x800000);
    EXPECT_TRUE(glifo);
    const PuntoSchermo ariete3 = PuntoPolare(7800, 4150, 3600, 220);
    const PuntoSchermo ariete4 = PuntoPolare(7800, 4150, 4100, 220);
    EXPECT_TRUE(linea(c, ariete3.x, ariete3.y, ariete4.x, ariete4.y));
}

TEST_F(RuotaDoppia, AscensionalRingOfTheOuterChart) {
    for (Carta* k : {&interno, &esterno}) {
        for (std::size_t i = 1; i <= 11; ++i) k->pos.Corpi(i).AR = 2.0 * static_cast<double>(i);
        for (std::size_t h = 1; h <= 6; ++h) k->pos.Cuspidi(h).AR = 2.0 * static_cast<double>(h);
    }
    // Right ascension is in hours here: 6 × 15 = 90 degrees, which puts the point straight below
    // the ring's centre (7500, 3900).
    esterno.pos.Corpi(1).AR = 6.0;  // 90 degrees: straight below, outside the ring
    opzioni.modoRuota = 1;
    opzioni.arcoSolare = 0;
    RecordingCanvas c;
    c.setDrawWidth(3);
    const PuntiRuotaAscensionale r = DisegnaRuotAscensionaleDoppia(c, interno.ruota(), esterno.ruota(), opzioni);
    EXPECT_NEAR(r.esterni[0].X, 7500, 0.01);
    EXPECT_NEAR(r.esterni[0].Y, 3900 + 3250, 0.01);
    EXPECT_EQ(r.esterni[0].Livello, 1);
    EXPECT_EQ(lineeRadiali(c, 7500, 3900, 2200, 3250, kRosso), 12);  // inner chart's ring cusps, red
    EXPECT_EQ(lineeRadiali(c, 7500, 3900, 3250, 3650, 0xC0), 12);    // outer chart's, dark red
    // Eleven ticks, one fewer than the 12 ring cusps.
    EXPECT_EQ(lineeRadiali(c, 7500, 3900, 3250, 3400, 0xC0), 11);    // outer ticks outwards (Lilith has no AR)
    // The zodiac band keeps the width found; the ring's circle is 2, then 1.
    EXPECT_EQ(c.primitives(Primitive::Circle)[0].state.drawWidth, 3);
    // The first circle keeps the width of 3 found on the canvas. The ring circle is drawn at width
    // 2, and the canvas is left at width 1.
    EXPECT_EQ(c.DrawWidth(), 1);
    bool r3 = false;
    for (const Primitive& p : c.primitives(Primitive::Circle))
        r3 = r3 || (p.radius == 3250 && p.state.drawWidth == 2);
    EXPECT_TRUE(r3);
}

// One table of aspect-line cases between chosen points of the two charts.
TEST_F(RuotaDoppia, AspectLines) {
    // Indexes a and b pick the point in the chart given by internoA and internoB. Kind is the only
    // aspect kind selected for that case.
    struct Caso {
        const char* nome;
        std::function<void(Carta&, Carta&, OpzioniRuotaDoppia&)> prepara;
        int kind;                     // the one kind selected
        bool internoA, internoB;      // which chart each end belongs to
        std::size_t a, b;             // point indexes (0 Sun ... 12 Asc, 13 MC)
        VbColor colore;
        int attese;
        bool coincidenza = false;
    };
    // Sets only body 1, the Sun, which is point index 0.
    auto sole = [](Carta& k, double l) { k.pos.Corpi(1).Longitudine = l; };
    // The coincidence case of the Sun at 10 and the Ascendants at 100 and 190 (house 1).
    auto soleMarte = [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o, double marte) {
        sole(i, 10);
        i.pos.Cuspidi(1).Longitudine = 100;
        e.pos.Corpi(5).Longitudine = marte;
        e.pos.Cuspidi(1).Longitudine = 190;
        o.aspettiComparati = true;
    };
    // In the plain wheel the compared distance is inner − outer + arc. So 50 − 0 + 10 = 60 passes
    // kind 1, 50 alone fails it, and 60 + 360 = 420 wraps back to 60.
    const Caso casi[] = {
        {"conjunction within the inner chart, grey",
         [&](Carta& i, Carta&, OpzioniRuotaDoppia& o) { sole(i, 10); i.pos.Corpi(2).Longitudine = 10.5; o.aspettiInterni = true; },
         0, true, true, 0, 1, kGrigio, 1},
        {"no conjunction between the charts",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) { sole(i, 10); sole(e, 10.5); o.aspettiComparati = true; },
         0, true, false, 0, 0, kCiano, 0},
        {"square between the charts, cyan",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) { sole(i, 10); sole(e, 100); o.aspettiComparati = true; },
         2, true, false, 0, 0, kCiano, 1},
        {"both lists empty",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) {
             // With both point lists emptied, no line is drawn even though the square is exact.
             sole(i, 10); sole(e, 100); o.aspettiComparati = true; o.filtroInterni.fill(false); o.filtroEsterni.fill(false); },
         2, true, false, 0, 0, kCiano, 0},
        {"the Sun left out of the inner list",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) {
             // Only index 2 is kept in the inner list, which leaves the Sun out.
             sole(i, 10); sole(e, 100); o.aspettiComparati = true; o.filtroInterni.fill(false); o.filtroInterni[2] = true; },
         2, true, false, 0, 0, kCiano, 0},
        {"TUTTI passes every point whatever else is chosen",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) {
             sole(i, 10); sole(e, 100); o.aspettiComparati = true; o.filtroEsterni[5] = true; },
         2, true, false, 0, 0, kCiano, 1},
        {"transit without houses: no line to its Ascendant",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) {
             // A transit without outer houses draws no line to its Ascendant. The later case, a
             // return rather than a transit, still draws it.
             sole(i, 10); e.pos.Cuspidi(1).Longitudine = 100; o.aspettiComparati = true; o.transito = true; o.caseEsterne = false; },
         2, true, false, 0, 12, kCiano, 0},
        {"transit with houses: the line to its Ascendant",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) {
             sole(i, 10); e.pos.Cuspidi(1).Longitudine = 100; o.aspettiComparati = true; o.transito = true; },
         2, true, false, 0, 12, kCiano, 1},
        {"return without houses: the line to its Ascendant",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) {
             sole(i, 10); e.pos.Cuspidi(1).Longitudine = 100; o.aspettiComparati = true; o.caseEsterne = false; },
         2, true, false, 0, 12, kCiano, 1},
        {"transit without houses: no outer line to its MC",
         [&](Carta&, Carta& e, OpzioniRuotaDoppia& o) {
             // The same rule applies within the outer chart: a transit without houses gets no blue
             // line from its Sun to its MC at 100.
             sole(e, 10); e.pos.Cuspidi(4).Longitudine = 100; o.aspettiEsterni = true; o.transito = true; o.caseEsterne = false; },
         2, false, false, 0, 13, kAzzurro, 0},
        {"outer square within the outer chart, blue",
         [&](Carta&, Carta& e, OpzioniRuotaDoppia& o) { sole(e, 10); e.pos.Cuspidi(4).Longitudine = 100; o.aspettiEsterni = true; },
         2, false, false, 0, 13, kAzzurro, 1},
        {"the arc is added to inner minus outer",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) { sole(i, 50); sole(e, 0); o.arcoSolare = 10; o.aspettiComparati = true; },
         1, true, false, 0, 0, kCiano, 1},
        {"without the arc the same points are 50 degrees apart",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) { sole(i, 50); sole(e, 0); o.aspettiComparati = true; },
         1, true, false, 0, 0, kCiano, 0},
        {"an arc past a whole turn comes back into it",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) { sole(i, 60); sole(e, 0); o.arcoSolare = 360; o.aspettiComparati = true; },
         1, true, false, 0, 0, kCiano, 1},
        {"coincidence: semisextile as drawn",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) { soleMarte(i, e, o, 130); },
         5, true, false, 0, 4, kCiano, 1, true},
        {"coincidence: no zodiacal trine",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) { soleMarte(i, e, o, 130); },
         3, true, false, 0, 4, kCiano, 0, true},
        {"coincidence: squares between the charts red",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) { soleMarte(i, e, o, 190.5); },
         2, true, false, 0, 4, kRosso, 1, true},
        {"coincidence: the arc turns the outer point as drawn",
         [&](Carta& i, Carta& e, OpzioniRuotaDoppia& o) { soleMarte(i, e, o, 130); o.arcoSolare = 30; },
         1, true, false, 0, 4, kCiano, 1, true},
    };
    for (const Caso& caso : casi) {
        Carta i, e;
        // The selection is set after the options are built, so it takes effect through vek when
        // the wheel is drawn.
        OpzioniRuotaDoppia o = OpzioniDaVek();
        caso.prepara(i, e, o);
        vek.SelezioneAspetti.fill(false);
        vek.SelezioneAspetti[static_cast<std::size_t>(caso.kind)] = true;
        RecordingCanvas c;
        const PuntiRuotaDoppia p = caso.coincidenza
                                       ? DisegnaRuotaCoincidenzaCase(c, i.ruota(), e.ruota(), 1, o).punti
                                       : DisegnaRuotaDoppia(c, i.ruota(), e.ruota(), o);
        // Each end is looked up in the list of the chart the case names, by the case's point
        // index.
        const TipoPuntoRuota& a = (caso.internoA ? p.interni : p.esterni)[caso.a];
        const TipoPuntoRuota& b = (caso.internoB ? p.interni : p.esterni)[caso.b];
        EXPECT_EQ(lineeTra(c, a, b, caso.colore), caso.attese) << caso.nome;
    }
}

