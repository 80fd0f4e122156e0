#pragma once
// A refused box told in a search or tool window: the message for it
// (TestoRifiuto of CaselleNumeriche.h) in a message box with the window's
// title and the exclamation icon, and the focus back into the box, found
// by the name the reading gave it.
#include <QString>
#include <vector>

#include "7_events/CaselleNumeriche.h"

namespace orvandi {

class TextBox;

struct CasellaNominata {
    const char* nome;
    TextBox* casella;
};

void AvvisaRifiuto(const CasellaIllegibile& rifiutata, const QString& titolo,
                   const std::vector<CasellaNominata>& caselle);

}  // namespace orvandi
