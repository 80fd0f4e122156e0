#pragma once
// The four chart slots of the Vek half by their index (0 natal, 1 transit,
// 2 return, 3 direction): record, positions and presence flag (none for
// the natal slot, which is always filled while the menu is loaded).
#include "3_shared/VekState.h"

namespace orvandi {

struct SlotVek {
    TipoTema& tema;
    TipoPosizioni& pos;
    bool* presente;
};

// k from 0 to 3 (std::out_of_range otherwise).
SlotVek slotVek(int k);

}  // namespace orvandi
