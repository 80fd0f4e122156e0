#pragma once
// What the Vek menu hands to the output windows of a slot, as plain
// functions: the hand-over records each window reads when it loads, and
// the captions and settings the menu gives it afterwards. Slots by index:
// 0 natal, 1 transit, 2 return, 3 direction.
//
// A window that is open already is brought forward and filled again; its
// caption is set from its base each time (TitoloDomiciliSlot,
// TitoloRuotaDoppia), never appended to what it shows. The aspect
// selection's opening is ApriSelAspetti (output/frmSelAspetti.h).
#include <QString>

#include "events/FinestraRitorni.h"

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

// ---- double wheel (frmRuotaDoppia) ------------------------------------------------

inline const char* const TitoloBaseRuotaDoppia = "Vek - Ruota Doppia";

// The tool bar the menu sets up after loading.
enum class BarraRuotaDoppia {
    PassiTempo,   // transit: "CaseTra" with image "CaseTransito", the six time steps, txtTempi, UpDown1
    Rilocazione,  // return: "CaseTra" as "UnG", "UnSec" as "EstOvest", "UnMin" as "NordSud", txtTempi, UpDown1
    Invariata,    // direction: as the window sets it
};

struct RuotaDoppiaSlot {
    const char* suffisso;      // ": Interno [Tema Natale],  Esterno [Transito]"
    const char* tag;           // List2.Tag: "1" transit, "2" return, "3" direction
    BarraRuotaDoppia barra;
};

// k = 1, 2 or 3 (std::out_of_range otherwise).
RuotaDoppiaSlot ruotaDoppiaSlot(int k);
QString TitoloRuotaDoppia(int k);

// Inner chart the natal slot (TemaX, PosCorrente), outer chart slot k
// (TemaEsterno, PosEsterno). NascondiCaseEsterne is the caller's: true
// while a transit's wheel loads, false again right after.
void ConsegnaRuotaDoppia(int k);

// The relocation tool bar's texts (five blanks before "Negativi").
inline const char* const SuggerimentoUnG = "Gradi o Primi. Variazione Coordinate Geografiche";
inline const char* const SuggerimentoEstOvest = "Positivi: Ovest     Negativi: Est";
inline const char* const SuggerimentoNordSud = "Positivi: Nord     Negativi: Sud";

}  // namespace orvandi
