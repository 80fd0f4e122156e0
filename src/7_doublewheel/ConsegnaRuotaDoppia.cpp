/*
 * Describes the three double wheels the Vek menu opens and prepares the shared Vek state for one
 * of them: the natal slot becomes the inner chart and slot k the outer one. ConsegnaRuotaDoppia
 * checks the range before any assignment, so an invalid k leaves vek untouched.
 */
#include "7_doublewheel/ConsegnaRuotaDoppia.h"

#include <stdexcept>

#include "3_shared/SlotVek.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

RuotaDoppiaSlot ruotaDoppiaSlot(int k) {
    static const RuotaDoppiaSlot slot[] = {
        {": Interno [Tema Natale],  Esterno [Transito]", "1", BarraRuotaDoppia::PassiTempo},
        {": Interno [Tema Natale],  Esterno [Rivoluzione]", "2", BarraRuotaDoppia::Rilocazione},
        {": Interno [Tema Natale],  Esterno [Direzione]", "3", BarraRuotaDoppia::Invariata},
    };
    if (k < 1 || k > 3) throw std::out_of_range("slot");
    return slot[k - 1];
}

QString TitoloRuotaDoppia(int k) {
    // For k = 2 this gives "Vek - Ruota Doppia: Interno [Tema Natale],  Esterno [Rivoluzione]".
    return QString::fromUtf8(TitoloBaseRuotaDoppia) + QString::fromUtf8(ruotaDoppiaSlot(k).suffisso);
}

void ConsegnaRuotaDoppia(int k) {
    if (k < 1 || k > 3) throw std::out_of_range("slot");
    vek.TemaX = vek.Tema;
    vek.PosCorrente = vek.PosTema;
    SlotVek esterno = slotVek(k);
    vek.TemaEsterno = esterno.tema;
    vek.PosEsterno = esterno.pos;
}

std::optional<int> SlotSenzaTema(int k) {
    if (!TemaNelloSlot(0)) return 0;
    if (!TemaNelloSlot(k)) return k;
    return std::nullopt;
}

}  // namespace orvandi
