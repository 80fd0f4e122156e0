/*
 * Maps a slot index to references into `vek`. The natal slot has no presence flag, and any index
 * outside 0..3 throws.
 */
#include "3_shared/VekSlots.h"

#include <stdexcept>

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

}  // namespace orvandi
