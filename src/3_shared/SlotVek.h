#pragma once
// The four chart slots of the Vek half by their index (0 natal, 1 transit,
// 2 return, 3 direction): record, positions and presence flag (none for
// the natal slot, which is always filled while the menu is loaded).
//
// Every window that would show or store a slot (the positions, the
// rulerships, the double wheel, printing, a slot's save and its comment)
// refuses one that holds no computed chart, by the slot's name, before
// anything is handed over.
#include <QString>
#include <string>

#include "3_shared/StatoVek.h"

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
// importarlo prima." (azione "stampare", "mostrare", "salvare",
// "commentare").
std::string TestoSlotSenzaTema(const std::string& azione, int k);

// True when slot k holds no computed chart, after telling so
// (TestoSlotSenzaTema, exclamation icon, under `titolo`): the window that
// would show or store it is then not opened, and whatever is open keeps
// what it shows.
bool RifiutaSlotSenzaTema(int k, const std::string& azione, const QString& titolo);

}  // namespace orvandi
