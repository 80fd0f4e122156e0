/*
 * Reaches the four chart slots of vek by index, checks whether one holds a computed chart, and
 * refuses one that holds none with a message box naming the slot.
 */
#include "3_shared/SlotVek.h"

#include <stdexcept>

#include "2_platform/UiServices.h"

namespace orvandi {

SlotVek slotVek(int k) {
    switch (k) {
    case 0: return {vek.Tema, vek.PosTema, nullptr};
    case 1: return {vek.TemaTransito, vek.PosTransito, &vek.TransitoPresente};
    case 2: return {vek.TemaRivoluzione, vek.PosRivoluzione, &vek.RivoluzionePresente};
    case 3: return {vek.TemaDirezione, vek.PosDirezione, &vek.DirezionePresente};
    default: throw std::out_of_range("chart slot");
    }
}

// Corpi(1) is read as the Sun. Blank positions have an AR that is not a number, so any blank or
// cleared slot answers false.
bool TemaNelloSlot(int k) { return slotVek(k).pos.Corpi(1).AR.isNumber(); }

const char* NomeSlot(int k) {
    static const char* const nomi[] = {"Tema Natale", "Transito", "Rivoluzione", "Direzione"};
    // The index is checked before the array is read, as slotVek does, so k outside 0..3 throws
    // rather than reading out of bounds.
    if (k < 0 || k > 3) throw std::out_of_range("chart slot");
    return nomi[k];
}

std::string TestoSlotSenzaTema(const std::string& azione, int k) {
    return "Nessun Tema da " + azione + " in  " + NomeSlot(k) + ":  calcolarlo o importarlo prima.";
}

bool RifiutaSlotSenzaTema(int k, const std::string& azione, const QString& titolo) {
    if (TemaNelloSlot(k)) return false;
    // The message box is shown before returning true, so the caller only needs to return when
    // refused.
    MsgBox(QString::fromStdString(TestoSlotSenzaTema(azione, k)), vbExclamation, titolo);
    return true;
}

}  // namespace orvandi
