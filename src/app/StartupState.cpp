/*
 * Defines the shared start-up state and resets it to its defaults.
 */
#include "app/StartupState.h"

namespace orvandi {

StartupState startup;

void resetStartupState() { startup = StartupState{}; }

}  // namespace orvandi
