/*
 * Fills the shared vek hand-over records from a chart slot before a rulership, aspect or
 * double-wheel window opens, and builds their captions. Indexes outside the table throw
 * std::out_of_range.
 */
#include "chart/ConsegneMenu.h"

#include <stdexcept>

#include "chart/VekSlots.h"
#include "shared/VekState.h"

namespace orvandi {

void ConsegnaDomicili(int k) { vek.PosDomicili = slotVek(k).pos; }

const char* EtichettaDomicili(int k) {
    static const char* const etichette[] = {"[tema natale] ", "[transito] ", "[Rivoluzione] ", "[Direzione] "};
    if (k < 0 || k > 3) throw std::out_of_range("slot");
    return etichette[k];
}

// The caption is the base, then the slot label, then the text of the slot chart's Nome.
QString TitoloDomicili(int k) {
    return QString::fromUtf8(TitoloBaseDomicili) + QString::fromUtf8(EtichettaDomicili(k)) +
           QString::fromStdString(slotVek(k).tema.Nome.str());
}

void ConsegnaSelAspetti() {
    // The natal chart becomes both the current chart and the aspect chart.
    vek.TemaX = vek.Tema;
    vek.PosCorrente = vek.PosTema;
    vek.TemaAspetti = vek.Tema;
    vek.PosAspetti = vek.PosTema;
}

RuotaDoppiaSlot ruotaDoppiaSlot(int k) {
    static const RuotaDoppiaSlot slot[] = {
        {": Interno [Tema Natale],  Esterno [Transito]", "1", BarraRuotaDoppia::PassiTempo},
        {": Interno [Tema Natale],  Esterno [Rivoluzione]", "2", BarraRuotaDoppia::Rilocazione},
        {": Interno [Tema Natale],  Esterno [Direzione]", "3", BarraRuotaDoppia::Invariata},
    };
    // Slot k from 1 to 3 maps to entry k - 1.
    if (k < 1 || k > 3) throw std::out_of_range("slot");
    return slot[k - 1];
}

QString TitoloRuotaDoppia(int k) {
    return QString::fromUtf8(TitoloBaseRuotaDoppia) + QString::fromUtf8(ruotaDoppiaSlot(k).suffisso);
}

void ConsegnaRuotaDoppia(int k) {
    // The check comes before any copy, so an invalid k leaves vek unchanged.
    if (k < 1 || k > 3) throw std::out_of_range("slot");
    vek.TemaX = vek.Tema;
    vek.PosCorrente = vek.PosTema;
    SlotVek esterno = slotVek(k);
    vek.TemaEsterno = esterno.tema;
    vek.PosEsterno = esterno.pos;
}

}  // namespace orvandi
