/*
 * Gives the main window its caption and client size.
 */
#include "app/frmMainSelvane.h"

namespace orvandi {

frmMainSelvane::frmMainSelvane() {
    setCaption("Selvane - Main Menu");
    setClientSize(11400, 7800);
}

}  // namespace orvandi
