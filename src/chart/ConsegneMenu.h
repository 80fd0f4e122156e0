#pragma once
// What the Vek menu hands to the output windows of a slot, as plain
// functions: the hand-over records each window reads when it loads, and
// the captions and settings the menu gives it afterwards. Slots by index:
// 0 natal, 1 transit, 2 return, 3 direction.
//
// A window that is open already is brought forward and filled again; its
// caption is set from its base each time (TitoloDomicili,
// TitoloRuotaDoppia), never appended to what it shows.
#include <QString>

namespace orvandi {

// ---- rulership window (frmDomicili) -----------------------------------------

inline const char* const TitoloBaseDomicili = "Vek - Domiciliazioni di ";

// PosDomicili := the slot's positions. TemaX and PosCorrente stay.
void ConsegnaDomicili(int k);
// "[tema natale] ", "[transito] ", "[Rivoluzione] ", "[Direzione] ".
const char* EtichettaDomicili(int k);
// The base caption, the slot's label and the slot's Nome in all its 30
// characters.
QString TitoloDomicili(int k);

// ---- aspect selection (frmSelAspetti) ------------------------------------------

// The menu's opening: the natal chart against itself (TemaX, TemaAspetti :=
// Tema; PosCorrente, PosAspetti := PosTema), no opener flag.
void ConsegnaSelAspetti();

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
