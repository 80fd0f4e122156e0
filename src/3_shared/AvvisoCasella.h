#pragma once
// A refused box told (CasellaRifiutata.h), the same in every window: the
// refusal's message in a message box through ui() (its title, text and
// icon, an OK button), then the focus back in the box it names, found
// among the window's boxes by that name; and once more when the focus has
// finished moving, so that a box left by a click or a Tab, or one told
// about while the focus was moving away from it, takes it back. A refusal
// that names none of the boxes given (a grid's cell, whose editor the grid
// opens again itself) leaves the focus where it is.
#include <vector>

#include "1_calc/CasellaRifiutata.h"

class QWidget;

namespace orvandi {

struct CasellaNominata {
    const char* nome;
    QWidget* casella;
};

void AvvisaRifiuto(const CasellaRifiutata& rifiutata, const std::vector<CasellaNominata>& caselle = {});

}  // namespace orvandi
