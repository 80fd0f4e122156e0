#pragma once
// The four chart slots of the Vek half by their index (0 natal, 1 transit,
// 2 return, 3 direction): record, positions and presence flag (none for
// the natal slot, which is always filled while the menu is loaded).
#include <string>

#include "3_shared/VekState.h"

namespace orvandi {

struct SlotVek {
    TipoTema& tema;
    TipoPosizioni& pos;
    bool* presente;
};

// k from 0 to 3 (std::out_of_range otherwise).
SlotVek slotVek(int k);

// Whether slot k holds a computed chart: every computation of a chart
// gives its Sun a right ascension, which blank positions lack. A slot that
// was never filled (no return found, no direction computed) holds none.
bool TemaNelloSlot(int k);

// The slot's name as the menus call it: "Tema Natale", "Transito",
// "Rivoluzione", "Direzione".
const char* NomeSlot(int k);

// The refusal of a window that would show slot k without a computed chart,
// by the slot's name: "Nessun Tema da <azione> in  Transito:  calcolarlo o
// importarlo prima." (azione "stampare", "mostrare").
std::string TestoSlotSenzaTema(const std::string& azione, int k);

}  // namespace orvandi
