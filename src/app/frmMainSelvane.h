#pragma once
// The main window of the Selvane half (birth data, place and zone lookup,
// hand-over to Astrolog and to Vek). For now only its frame: start-up shows it.
#include "platform/Controls.h"

namespace orvandi {

class frmMainSelvane : public Form {
public:
    frmMainSelvane();
};

}  // namespace orvandi
