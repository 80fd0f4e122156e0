#pragma once
// The aspect table of the Vek half (vek.NomiAspetti, AngoliAspetti,
// SelezioneAspetti, Orbita): the seventeen aspects with their names as the
// windows print them (trailing blanks included) and their exact angles.
#include <array>
#include <string>

#include "3_shared/StatoVek.h"

namespace orvandi {

// The seventeen names and angles, index 0 to 16, into the given lists (the
// query window fills its own lists with the same ones).
void riempiNomiEAngoliAspetti(std::array<std::string, NumeroAspetti>& nomi, std::array<double, NumeroAspetti>& angoli);

// The table as every start of the Vek half leaves it: names and angles
// anew, the five major aspects selected (the others kept as the aspect
// window last set them), the orb 2.5 degrees when it is 0.
void preparaTabellaAspetti();

}  // namespace orvandi
