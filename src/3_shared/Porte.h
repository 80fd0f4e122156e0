#pragma once
// Doors upward. The menus open the windows of every subsystem; when one of
// those windows must tell the menu above it that something changed, it does
// so through one of these small interfaces, which the menu windows
// implement, and never through the menu's own header: the window finds the
// loaded one with forms::findAs<Door>() and does nothing when none is. A
// window that must call back the window that opened it gets a function
// from its opener instead (the aspect selection's RichiamoOutDati and
// RichiamoStampe, the clean-up window's allaChiusura, the Vek menu's
// RitornoSelvane on its way back to the Selvane window).
#include <cstdint>

#include "2_platform/FormRegistry.h"

namespace orvandi {

// The Vek menu (frmMenu), as the windows it opens see it.
class PortaMenuVek {
public:
    // Another window rewrote slot k (1 transit, 2 return) with a chart of
    // its own: the slot's "S&alvo" mark is cleared and its frame rewritten
    // from the slot.
    virtual void SlotRiscritto(std::int16_t k) = 0;
    // The archive import stored a chart into slot k (0 to 3): only that
    // frame is marked for the refresh when the import window closes, and
    // the slot's Astrolog button shows.
    virtual void TemaImportato(int k) = 0;

protected:
    ~PortaMenuVek() = default;
};

// The Selvane window (frmMainSelvane), as the geographic editor sees it.
class PortaFinestraSelvane {
public:
    // The grids and the chart read again after the geographic tables changed.
    virtual void Command5_Click() = 0;

protected:
    ~PortaFinestraSelvane() = default;
};

// Slot k rewritten, told to the Vek menu when it is loaded (it is never
// loaded for it).
inline void SlotRiscritto(std::int16_t k) {
    if (PortaMenuVek* menu = forms::findAs<PortaMenuVek>()) menu->SlotRiscritto(k);
}

}  // namespace orvandi
