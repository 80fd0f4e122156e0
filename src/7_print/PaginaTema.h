#pragma once
// The printed chart page as plain drawing on any canvas, in twips of a
// portrait page: the wheel (upper left), the framed header with the chart
// data and the note (upper right), the table of positions, qualities,
// elements and dignities with their totals (lower half), the ruler of the
// Ascendant, the house cusps, the selected aspects and the footer.
//
// The page is drawn once, on a recording canvas; the printing window shows
// that recording on its preview and sends the same recording to the
// printer, so the preview and the paper carry the same strokes. The bitmap
// export draws the page's two halves with the same blocks.
//
// The wheel (centre 3700, 3650) is the positions window's ecliptic wheel in
// black on white, composed of the same pieces (6_output/ElementiRuota.h):
// it stacks its bodies inward but never into the hub where the house
// numbers stand (a glyph the stacking would push there takes the nearest
// free place outside it), and keeps them off the Midheaven's line and
// circle, the Ascendant's arrow and the house numbers (PilaGlifi); its sign glyphs shrink where a diagonal would take them past
// the ring's rims; where the houses are undefined it draws the four angles
// only, with no house number. The aspect list is the wheel's own
// lines (AspettiTraPunti), in their order; an aspect row too long for the
// page is written smaller, down to two thirds, and otherwise ends with
// "..." before the edge. Qualities, elements and dignities come
// from 6_output/DignitaPlanetarie.h with the page's own texts.
#include <cstdint>

#include <QString>

#include "1_calc/TipiRecord.h"
#include "6_output/RuotaTema.h"
#include "2_platform/Canvas.h"

namespace orvandi {

// What a page is drawn with.
struct OpzioniPagina {
    float rotazione = 0;         // RotazionePagina: 360 minus the Ascendant's longitude
    QString titolo;              // the kind of chart: "TEMA NATALE", "TRANSITO", ...
    QString dataStampa;          // the date of printing, short form
    std::int16_t tipoLuna = 1;   // 1 geocentric Moon, 0 topocentric
    std::int32_t tipoLilith = 1; // 1 true, 0 mean Lilith
    bool aspetti = false;        // AspettiInterni: aspect lines and list
};

// The size of the page's text, in points. The page sets no font of its own;
// the canvas's default face stands for the old screen font, which was
// narrower, so the page writes it a little smaller to keep its columns apart.
constexpr double MisuraTestoPagina = 7.5;

// The page's origin of the lower half.
constexpr double PaginaX0 = 200;
constexpr double PaginaY0 = 7500;

// The rotation of a chart's page wheel (RotazionePagina): 360 minus cusp I,
// single precision.
float RotazioneDi(const TipoPosizioni& pos);

// The texts of the chart data, Dati(1) to Dati(8): local date, time,
// summer time, longitude, latitude, zone, local sidereal time, Julian day.
// Every rounding carries (seconds into minutes, hours and degrees); a clock
// time outside 0..24 h is written on the real date before or after, and the
// part of a day that a direction by a fraction of a year leaves in Day goes
// into the clock time, so that date and time name the Julian day's moment;
// the sidereal time is brought into 0..24 h; coordinates take their E/O and
// N/S letter and unsigned parts.
using DatiPagina = Array1<QString, 8>;
DatiPagina FormattaDatiTema(const TipoTema& tema);

// The three lines of the note on zodiac, houses and Moon; the bitmap
// export has its own spacing.
Array1<QString, 3> TestiNota(std::int16_t tipoLuna, bool perBitmap);

// The wheel's cusps and points: cusps 1 to 12 (CasePagina), points 1 to 14
// (PuntiPagina: bodies, Lilith, Ascendant, MC, placed and stacked by the
// wheel).
struct RuotaPagina {
    TipoCase CasePagina;
    PuntiRuota PuntiPagina;
};
// The cusps and points of a chart before the wheel places them.
RuotaPagina PreparaRuotaPagina(const TipoTema& tema, const TipoPosizioni& pos, std::int32_t tipoLilith);

// The blocks. Each starts from what the one before leaves (draw width 1,
// fill transparent) and leaves the same.
RuotaPagina DisegnaRuotaPagina(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniPagina& o);
void DisegnaIntestazione(Canvas& c, const TipoTema& tema, const OpzioniPagina& o, bool perBitmap);
void DisegnaPosizioni(Canvas& c, const TipoPosizioni& pos, std::int32_t tipoLilith, double x0, double y0);
// Ruler, cusps, aspect header and list, footer; returns ContaAspetti.
std::int16_t DisegnaReggenteCuspidiAspetti(Canvas& c, const RuotaPagina& ruota, bool aspetti, double x0,
                                          double y0);

// The whole page (its text at MisuraTestoPagina; the canvas's font size is
// put back at the end).
struct PaginaDisegnata {
    RuotaPagina ruota;
    std::int16_t ContaAspetti = 0;
};
PaginaDisegnata DisegnaPagina(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniPagina& o);

// The two halves of the bitmap export: the upper half at the page's own
// places (wheel, header with the export's note), the lower half with its
// origin at (0, 0).
void DisegnaMetaSuperiore(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniPagina& o);
void DisegnaMetaInferiore(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniPagina& o);
// The sizes of the two halves and of the whole page, in twips (the
// footer's two lines end the lower half).
double LarghezzaMetaSuperiore();
double AltezzaMetaSuperiore();
double LarghezzaMetaInferiore();
double AltezzaMetaInferiore();
double LarghezzaPagina();
double AltezzaPagina();

}  // namespace orvandi
