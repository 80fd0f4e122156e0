#include "7_archives/RuotaAnteprima.h"

#include <algorithm>

#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "6_output/ElementiRuota.h"

namespace orvandi {

namespace {

constexpr float Cx = 7500, Cy = 3250;
constexpr float RaggioInterno = 1600;
constexpr float RaggioEsterno = 2000;
constexpr float PassoLivello = 350;
constexpr double Vicinanza = 9;

}  // namespace

std::array<std::int16_t, 11> LivelliAnteprima(const TipoPosizioni& pos) {
    std::array<std::int16_t, 11> livelli{};
    for (std::size_t i = 1; i <= 11; ++i) {
        std::int16_t livello = 1;
        for (std::size_t j = 1; j < i; ++j)
            if (Vicini(pos.Corpi(i).Longitudine, pos.Corpi(j).Longitudine, Vicinanza)) ++livello;
        livelli[i - 1] = livello;
    }
    return livelli;
}

QString TestoDataAnteprima(const TipoTema& tema) {
    const DataOraMinuti d = dataOraMinutiLocale(tema.Day, tema.OraL);
    return QString::fromStdString(generalNumber(d.giorno) + "/" + generalNumber(d.mese) + "/" +
                                  generalNumber(d.anno) + "  " + generalNumber(d.ore) + ":" +
                                  generalNumber(d.minuti));
}

void DisegnaAnteprima(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos) {
    const TipoCase cuspidi = CuspidiComplete(tema, pos);
    // The Ascendant on the left.
    const float rotazione = static_cast<float>(360 - cuspidi(1).Longitudine);

    c.Cls();
    {
        const StatoTrovato trovato(c);
        // The letters keep clear of the signs, the house numbers, the arrow
        // and the circle.
        IngombriRuota ingombri;
        FasciaZodiacale(c, Cx, Cy, {.r1 = RaggioInterno, .r2 = RaggioEsterno, .tacche = false}, rotazione, ingombri);

        const MisureCuspidi misure = CuspidiAttornoFascia(RaggioInterno, RaggioEsterno);

        // The letters of the eleven bodies (no Lilith) go first to their
        // counting level, never past the second nor into the hub among the
        // house numbers, and are turned aside where a letter would cover
        // another; each is one part of the drawing, named after the body's
        // glyph. Their ticks are known before the house numbers, which keep
        // clear of them.
        PuntiRuota punti = PuntiRuotaTema(pos, cuspidi, 1);
        ValoriPunti valori;
        std::array<std::int16_t, 12> livelli{};
        const auto contati = LivelliAnteprima(pos);
        for (std::size_t i = 0; i < 11; ++i) {
            valori[i] = pos.Corpi(i + 1).Longitudine;
            livelli[i] = contati[i];
        }
        const AnelloCorpi lettere{.raggio = RaggioInterno,
                                  .passo = PassoLivello,
                                  .soglia = Vicinanza,
                                  .massimo = LivelloMassimo(RaggioInterno, PassoLivello, misure.raggioNumeri),
                                  .glifi = LettereSimbolo(),
                                  .livelli = livelli,
                                  .fuoriDaiNumeri = true};
        TaccheCorpi(c, Cx, Cy, valori, rotazione, lettere, ingombri);
        CuspidiInterne(c, Cx, Cy, misure, cuspidi, rotazione, pos.CaseIndefinite != 0, ingombri);
        CorpiSuAnello(c, Cx, Cy, punti, valori, rotazione, lettere, ColoreUnico(c.ForeColor()), ingombri);
    }

    c.setCurrentX(Cx - 2550);
    c.setCurrentY(Cy - 2400);
    c.Print(TestoDataAnteprima(tema));
    c.setCurrentX(Cx + 1300);
    c.setCurrentY(Cy - 2400);
    c.Print(QStringLiteral("Estiva =  ") + QString::fromStdString(generalNumber(tema.Estiva)));
    AvvisoCaseAnteprima(c, pos);
}

void AvvisoCaseAnteprima(Canvas& c, const TipoPosizioni& pos) {
    if (pos.CaseIndefinite == FalsoVB) return;
    const CanvasGroup avviso(c, QString::fromLatin1(GruppoCaseNonDefinite));
    c.setCurrentX(Cx - 2550);
    c.setCurrentY(Cy - 2400 + c.TextHeight());
    c.Print(QString::fromLatin1(TestoCaseNonDefiniteAnteprima));
}

}  // namespace orvandi
