#pragma once
// How the search and tool windows read the numbers typed in their boxes,
// as plain functions: the locale reading (decimal comma), the repair of the
// tool windows (an empty box becomes "0" and the group is read again) and
// the check of a date and clock time (DataOraValida.h). A box that holds
// no number, or a date its month lacks, throws the one kind of a refused
// box (CasellaRifiutata.h, without a title: the window gives its own) and
// nothing is computed in its place; the Julian-day sum, which runs at
// every key, tells a box once, when it stops reading.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "1_calc/CasellaRifiutata.h"

namespace orvandi {

// Places to which these windows show a computed value (roundedNumber): a
// Julian day to a tenth of a second of time, an angle in degrees to a few
// thousandths of an arc second. The value the window keeps is not rounded.
constexpr int DecimaliJD = 6;
constexpr int DecimaliGradi = 6;

// A box that is empty or holds only blanks (spaces, tabs).
bool CasellaVuota(std::string_view testo);

// The number in a box, with the decimal comma; an empty (or blank) box
// reads as 0 when vuotaZero. No value when the text is no number.
std::optional<double> LeggiNumero(std::string_view testo, bool vuotaZero);

// The same for a box that must hold a number: CasellaRifiutata::senzaNumero
// of the box `nome` otherwise.
double LeggiCasella(const std::string& nome, std::string_view testo, bool vuotaZero);
// A moment (a Julian day and clock time of a chart record) that the box
// `nome` gave, refused (CasellaRifiutata) when it leaves the program's years
// (DataOraValida.h: controllaMomento).
void ControllaMomentoCasella(const std::string& nome, double giorno, double ora);

// One box of a group read together.
struct CasellaGruppo {
    std::string nome;
    std::string testo;  // the box's text; the repair may change it
};

// The date of a tool's day, month and year boxes (by their names), read as
// the numbers g, m and a, checked as DataOraValida.h checks it:
// CasellaRifiutata of the box at fault, with the reason, when the date is
// none.
void ControllaDataCaselle(const std::string& giorno, const std::string& mese, const std::string& anno, double g,
                          double m, double a);
// The same for a clock time of hours, minutes and, when the tool has a box
// for them, seconds.
void ControllaOraCaselle(const std::string& ore, const std::string& minuti, const std::string* secondi, double h,
                         double mi, double s);

struct LetturaGruppo {
    std::vector<double> valori;  // one per box
    bool riparato = false;       // the repair ran on this group
};

// Reads a group of boxes. When a box holds no number, every empty (or
// blank) box of the group becomes "0" and the group is read again; a box
// that holds text which is no number stays as it is and is refused
// (CasellaRifiutata::senzaNumero), the repair kept in `caselle`. With
// `ripara` the repair runs before the first reading (a click whose earlier
// group was repaired repairs every later group).
LetturaGruppo LeggiGruppo(std::vector<CasellaGruppo>& caselle, bool ripara = false);

// LeggiGruppo on texts the caller holds: each box's text takes its repair,
// also when the group is refused.
struct CasellaDi {
    const char* nome;
    std::string* testo;
};
LetturaGruppo LeggiCaselle(std::initializer_list<CasellaDi> caselle);

}  // namespace orvandi
