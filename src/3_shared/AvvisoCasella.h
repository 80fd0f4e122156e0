#pragma once
// A refused box told (CasellaRifiutata.h), the same in every window: the
// refusal's message in a message box through ui() (its title, text and
// icon, an OK button), then the focus back in the box it names; and once
// more when the focus has finished moving, so that a box left by a click
// or a Tab, or one told about while the focus was moving away from it,
// takes it back.
//
// The window gives its function from the enumeration of the boxes the
// refusal names to its own controls (a switch without a default, or a
// lambda for a single box): the compiler checks that the refusal is of the
// window's boxes and that every one of them has its control.
//
// A refused grid cell (CellaRifiutata, ControlloCelle.h) is told by its
// message only: the grid opens the cell's editor again itself.
#include <type_traits>

#include "1_calc/CasellaRifiutata.h"

class QWidget;

namespace orvandi {

class CellaRifiutata;

namespace dettaglio {
void avvisaNellaCasella(const Rifiuto& rifiuto, QWidget* casella);
}  // namespace dettaglio

template <typename Casella, typename Controlli>
    requires std::is_convertible_v<std::invoke_result_t<Controlli&, Casella>, QWidget*>
void AvvisaRifiuto(const CasellaRifiutata<Casella>& rifiutata, Controlli&& controlloDi) {
    dettaglio::avvisaNellaCasella(rifiutata, controlloDi(rifiutata.casella()));
}

void AvvisaRifiuto(const CellaRifiutata& rifiutata);

}  // namespace orvandi
