/*
 * Draws the page glyphs that are chosen by a name or a number, all through GlifoSimbolo. Signs are
 * matched against the twelve abbreviations, points by a whole index from 1 to 14, and rulers
 * through ReggentiAscendente.
 */
#include "7_print/GlifiPagina.h"

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "6_output/DignitaPlanetarie.h"

namespace orvandi {

OpzioniGlifo OpzioniGlifoPagina(float spessore) {
    OpzioniGlifo o;
    // Rounds half to even: 2.5 gives 2 and 1.5 gives 2, while the 1.0 used for signs stays 1.
    o.larghezzaSegno = static_cast<int>(roundHalfEven(spessore));
    o.puntoSagittarioRosso = false;
    return o;
}

void GlifoSegno(Canvas& c, std::string_view nome, float size, float x, float y) {
    for (int k = 0; k < 12; ++k) {
        if (nome == AbbreviazioniSegni[k]) {
            GlifoSimbolo(c, glifoSegno(k), size, x, y, 0, OpzioniGlifoPagina(1.0f));
            break;
        }
    }
    // Set after the loop, so a name that matches none of the twelve still leaves width 1.
    c.setDrawWidth(1);
}

void GlifoCorpo(Canvas& c, double indice, float size, float x, float y, float) {
    for (int i = 1; i <= 12; ++i) {
        // A double compared with whole numbers, so 3.5 matches nothing and draws nothing.
        if (indice == i) {
            GlifoSimbolo(c, glifoCorpo(i), size, x, y, 0);
            return;
        }
    }
    if (indice == 13) c.Print(QStringLiteral("Asc "));
    if (indice == 14) c.Print(QStringLiteral("MC "));
}

void GlifoReggente(Canvas& c, std::string_view segno, std::int16_t notte, float size, float colore) {
    const std::optional<Reggenti> r = ReggentiAscendente(segno);
    if (!r) return;
    // Any notte other than 0 picks the night ruler, and a negative body means there is no ruler.
    // The body is zero-based, so a body of 0 draws glyph 1.
    const int corpo = notte == 0 ? r->diurno : r->notturno;
    if (corpo < 0) return;
    GlifoSimbolo(c, glifoCorpo(corpo + 1), size, c.CurrentX(), c.CurrentY(), coloreGlifo(colore));
}

}  // namespace orvandi
