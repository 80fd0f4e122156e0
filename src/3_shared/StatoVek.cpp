/*
 * Defines `vek` and resets it by assigning a default-built StatoVek.
 */
#include "3_shared/StatoVek.h"

namespace orvandi {

StatoVek vek;

void resetStatoVek() { vek = StatoVek{}; }

}  // namespace orvandi
