/*
 * Defines `vek` and resets it by assigning a default-built VekState.
 */
#include "3_shared/VekState.h"

namespace orvandi {

VekState vek;

void resetVekState() { vek = VekState{}; }

}  // namespace orvandi
