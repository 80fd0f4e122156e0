#pragma once
// The return window put into a mode as the Vek menu's three items leave it.
#include "8_vek/ConsegneMenu.h"
#include "7_events/FinestraRitorni.h"
#include "7_events/frmCheRivoluzione.h"

namespace orvandi::testing {

inline frmCheRivoluzione& apriComeIlMenu(ModoRitorno modo) { return PreparaRicercaRitorno(modo); }

}  // namespace orvandi::testing
