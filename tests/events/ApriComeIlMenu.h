#pragma once
// The return window put into a mode as the Vek menu's three items leave it.
#include "chart/ConsegneMenu.h"
#include "events/FinestraRitorni.h"
#include "events/frmCheRivoluzione.h"

namespace orvandi::testing {

inline frmCheRivoluzione& apriComeIlMenu(ModoRitorno modo) { return PreparaRicercaRitorno(modo); }

}  // namespace orvandi::testing
