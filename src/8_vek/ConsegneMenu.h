#pragma once
// What the Vek menu hands to the output windows of a slot, as plain
// functions: the hand-over records each window reads when it loads, and
// the captions and settings the menu gives it afterwards. Slots by index:
// 0 natal, 1 transit, 2 return, 3 direction.
//
// A window that is open already is brought forward and filled again; its
// caption is set from its base each time (TitoloDomiciliSlot,
// TitoloRuotaDoppia), never appended to what it shows. A slot that holds
// no computed chart is refused by name before anything is handed over
// (RifiutaSlotSenzaTema, 3_shared/SlotVek.h). The aspect selection's
// opening is ApriSelAspetti (6_output/frmSelAspetti.h).
#include <QString>

#include "7_doublewheel/ConsegnaRuotaDoppia.h"
#include "7_events/FinestraRitorni.h"

namespace orvandi {

class frmCheRivoluzione;

// ---- rulership window (frmDomicili) -----------------------------------------

// What follows the window's own caption for slot k: "[tema natale] ",
// "[transito] ", "[Rivoluzione] " or "[Direzione] " and the slot's Nome in
// all its 30 characters (ApriDomicili puts it after its base).
QString TitoloDomiciliSlot(int k);

// ---- return search (frmCheRivoluzione) ----------------------------------------

// The search window loaded in its own design (it unloads itself after each
// search), its icon set and put into the mode of the menu's item: the
// solar return on " Sole"; the tropical lunar return ("LunTropica", its
// caption, " Luna", the Moon from frmLunaImg, the help in Label4, "Lunare
// TROPICA"); the synodic one ("LunSinodica", its caption, the Moon, "Lunare
// SINODICA", the choice of a point hidden for the Moon-Sun angle: the
// Moon setting in Label38, "  Angolo di Nascita" ticked). The caller shows
// it modally.
frmCheRivoluzione& PreparaRicercaRitorno(ModoRitorno modo);

}  // namespace orvandi
