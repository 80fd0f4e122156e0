#pragma once
// A message box of the geographic editor as data: title, text (lines
// joined by CR LF) and the old style number (buttons and icon), so that
// the plain functions can say what to show and the window shows it. A box
// refused is not one of these: it is thrown as a CasellaRifiutata and told
// as every window tells one (3_shared/AvvisoCasella.h).
#include <initializer_list>
#include <string>

namespace orvandi {

struct Avviso {
    std::string titolo;
    std::string testo;
    int stile = 0;  // vbOKOnly + vbInformation, ...
};

// Shows the box; the answer (vbOK, vbYes, vbNo, ...).
int mostraAvviso(const Avviso& a);

// Message lines joined by CR LF, with one more after the last unless
// `crLfFinale` is false.
std::string lineeMessaggio(std::initializer_list<std::string> linee, bool crLfFinale = true);

// The text of a row that the database refused, with its reason.
std::string testoScritturaRifiutata(const std::string& motivo);

// A row of 30 hyphens, the separator of the bilingual messages.
extern const std::string Trattini30;
extern const std::string CrLf;

}  // namespace orvandi
