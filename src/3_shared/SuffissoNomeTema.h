#pragma once
// The suffix that marks a chart derived from another (" Tra" for a transit,
// " RS" for a solar return, " P. 24,00" for a direction ...): written into
// the fixed-length name from a given character on, never appended, so the
// name keeps its width and every character outside the suffix.
#include <string_view>

#include "1_calc/FixedText.h"

namespace orvandi {

// Writes `suffisso` into `nome` from character `posizione` (1-based) on,
// as far as the name's 30 characters reach; the rest of the name stays.
// Characters are counted, not bytes. A position outside 1..30 writes
// nothing and answers false.
bool SuffissoNomeTema(FixedText<30>& nome, std::string_view suffisso, int posizione);

}  // namespace orvandi
