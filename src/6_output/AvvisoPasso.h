#pragma once
// What the positions window and the double wheel do with a time step of
// their transit that was not taken (PassoTempo.h), the same in both: a
// step that would leave the years the program computes is told, with the
// focus back in the step count's box; a key that is no step does nothing.
#include "6_output/PassoTempo.h"

namespace orvandi {

class TextBox;

// True when the step was taken (Fatto); otherwise as above.
bool PassoEseguito(EsitoPasso esito, TextBox* txtTempi);

}  // namespace orvandi
