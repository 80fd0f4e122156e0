#pragma once
// A refused box told, the same in every window that reads boxes: the
// message of the refusal (CasellaIlleggibile.h), with a line of the
// window's own after it when it has one ("Il Tema non è stato aggiornato."),
// in a message box with the window's title, and the focus back into the
// box, found among the window's boxes by the name the reading gave it.
#include <QString>
#include <vector>

#include "1_calc/CasellaIlleggibile.h"
#include "2_platform/UiServices.h"

namespace orvandi {

class TextBox;

struct CasellaNominata {
    const char* nome;
    TextBox* casella;
};

void AvvisaRifiuto(const CasellaIlleggibile& rifiutata, const QString& titolo,
                   const std::vector<CasellaNominata>& caselle, int icona = vbExclamation,
                   const char* seguito = nullptr);

}  // namespace orvandi
