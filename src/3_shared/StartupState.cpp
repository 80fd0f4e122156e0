/*
 * Defines the one start-up state object and its reset to the defaults.
 */
#include "3_shared/StartupState.h"

namespace orvandi {

StartupState startup;

void resetStartupState() { startup = StartupState{}; }

}  // namespace orvandi
