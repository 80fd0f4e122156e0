/*
 * Defines `avvio` and resets it by assigning a default-built StatoAvvio.
 */
#include "3_shared/StatoAvvio.h"

namespace orvandi {

StatoAvvio avvio;

void resetStatoAvvio() { avvio = StatoAvvio{}; }

}  // namespace orvandi
