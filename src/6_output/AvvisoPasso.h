#pragma once
// What the positions window and the double wheel do with the step count
// typed in their box and with a time step of their transit that was not
// taken (PassoTempo.h), the same in both: a count that is no number, or a
// step that would leave the years the program computes, is a refused box
// (LeggiPassi, PassoFatto), told as every one is (AvvisaRifiuto) with the
// focus back in the step count's box; a key that is no step does nothing.
#include <optional>

#include <QString>

#include "6_output/PassoTempo.h"

namespace orvandi {

class TextBox;

// The count in txtTempi (Italian form, Numbers.h); none when it is no
// finite number, told (TestoPassoIlleggibile) under `titolo` as above.
std::optional<double> PassiLetti(TextBox* txtTempi, const QString& titolo);

// True when the step was taken (Fatto); otherwise as above.
bool PassoEseguito(EsitoPasso esito, TextBox* txtTempi);

}  // namespace orvandi
