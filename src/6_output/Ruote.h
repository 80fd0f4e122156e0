#pragma once
// The two wheels of the positions window, drawn on any canvas in twips:
// the ecliptic wheel (centre 7200, 3650: shaded zodiac ring with sign
// glyphs, cusps with the Ascendant's arrow and the Midheaven's circle, house
// numbers, stacked body glyphs, the chosen planetary nodes, aspect lines)
// and the ascensional wheel (centre 7500, 3900: an inner ecliptic chart with
// sign letters, and an outer ring of cusps and bodies placed by their right
// or oblique ascension).
//
// When a chart's houses are undefined only the four angles are drawn (no
// other cusp line and no house number); the Ascendant and the Midheaven
// keep their aspects. On the outer ring a cusp or body without a number of
// hours (an undefined ascension, the mean Lilith) has no place: it is left
// out of the drawing and of that ring's stacking.
//
// Both are composed of the pieces of ElementiRuota.h, the ecliptic wheel's
// house numbers in the canvas's font, the ascensional wheel's sign letters
// and numbers in fonts of their own. The chosen planetary nodes are the
// ring of bodies' other glyphs (AltroGlifo): each goes one ring further in
// for every body close by, in the bodies' own stacking, so that they cover
// no glyph either. The ecliptic wheel's glyphs stay out of the hub where
// its house numbers stand (CorpiRuotaEclittica). Every glyph keeps clear
// of the house numbers, the Midheaven's circles, the Ascendant's arrows
// and the rings' circles, and of the glyphs of the rings placed before its
// own (IngombriRuota, RuotaTema.h). Every house
// number, inside or on the ascensional ring (3 degrees past its cusp),
// keeps clear of the other numbers, the Midheaven's circles, the arrows,
// the ticks of the signs, of the bodies and of the nodes and the ring's
// circle, moving along its ring (on past its cusp, on the ring) or across
// it where it would meet them (NumeroCasa). A
// sign glyph keeps its 500-twip cell where that fits between the zodiac
// ring's rims and is drawn smaller, about the same centre, where a diagonal
// would take it past them. Each wheel is one CanvasDrawing, so a picture
// box repaints it once; a whole wheel and one rotation tick on the window
// are timed by bench/BenchRuota.cpp.
#include <array>
#include <cstdint>
#include <optional>

#include "1_calc/TipiRecord.h"
#include "6_output/ElementiRuota.h"
#include "2_platform/Canvas.h"

namespace orvandi {

struct OpzioniRuota {
    float angolo = 0;            // rotation of the ecliptic wheel and of the inner chart, degrees
    float angoloAsc = 0;         // rotation of the ascensional ring, degrees
    std::int32_t modo = 1;       // ascensional wheel: 1 right, 2 oblique ascension
    std::int32_t sceltaNodi = 0; // entry of the node list (ecliptic wheel)
    std::int16_t modoColori = 0; // 0 shaded ring, 1 plain
    std::int32_t tipoLilith = 1; // 1 true, 0 mean Lilith
    bool aspetti = false;        // draw the aspect lines
    VbColor coloreCuspidiAnello = 0x800000;  // ascensional wheel: the ring's cusps and numbers
};

// A second chart on the ascensional ring (the double wheel): its cusps from
// the ring's circle outwards and its bodies outside it, turned further by
// the solar arc.
struct AnelloEsterno {
    const TipoTema& tema;
    const TipoPosizioni& pos;
    float arcoSolare = 0;
};

// The points of a wheel as it placed them (PuntiRuota, RuotaTema.h).
struct PuntiRuotaAscensionale {
    PuntiRuota interni;      // the inner ecliptic chart
    PuntiRuota ascensionali; // the ring (no Corpo; Livello 0 where a point has no place)
    PuntiRuota esterni;      // the second chart on the ring, when there is one (likewise)
};

// Draws the ecliptic wheel over what the canvas shows (it clears its own
// disc). Leaves draw width 1 and the fill transparent.
PuntiRuota DisegnaRuota(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniRuota& opzioni);
// Clears the canvas and draws the ascensional wheel, with a second chart on
// its ring when given. Leaves draw width 1 and the font name and the
// foreground colour found (the font size as the nearest whole size,
// StatoTrovato).
PuntiRuotaAscensionale DisegnaRuotAscensionale(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos,
                                               const OpzioniRuota& opzioni,
                                               const std::optional<AnelloEsterno>& esterno = std::nullopt);

}  // namespace orvandi
