#pragma once
// What the double wheel is handed when the Vek menu opens it on slot k
// (1 transit, 2 return, 3 direction): the charts it reads, its caption and
// the tool bar the menu sets up after loading.
#include <QString>
#include <optional>

namespace orvandi {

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

// The first of the two slots of the double wheel on slot k, the natal one
// and k, that holds no computed chart (TemaNelloSlot); none when both do.
std::optional<int> SlotSenzaTema(int k);

// The relocation tool bar's texts (five blanks before "Negativi").
inline const char* const SuggerimentoUnG = "Gradi o Primi. Variazione Coordinate Geografiche";
inline const char* const SuggerimentoEstOvest = "Positivi: Ovest     Negativi: Est";
inline const char* const SuggerimentoNordSud = "Positivi: Nord     Negativi: Sud";

}  // namespace orvandi
