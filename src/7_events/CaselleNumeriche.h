#pragma once
// How the search and tool windows read the numbers typed in their boxes,
// as plain functions: the locale reading (decimal comma), the repair of the
// tool windows (a box whose leading number is 0 becomes "0" and the group
// is read again), and the message for a box that holds no number. A box
// that still holds none is named in that message and nothing is computed
// from 0 in its place; the Julian-day sum, which runs at every key, tells a
// box once, when it stops reading.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandi {

// Places to which these windows show a computed value (roundedNumber): a
// Julian day to a tenth of a second of time, an angle in degrees to a few
// thousandths of an arc second. The value the window keeps is not rounded.
constexpr int DecimaliJD = 6;
constexpr int DecimaliGradi = 6;

// A box that does not hold a number: its name as the message gives it, and
// its text.
struct CasellaIllegibile {
    std::string nome;
    std::string testo;
};

// The text of the message for such a box.
std::string TestoNonNumero(const CasellaIllegibile& casella);

// The number in a box, with the decimal comma; an empty (or blank) box
// reads as 0 when vuotaZero. No value when the text is no number.
std::optional<double> LeggiNumero(std::string_view testo, bool vuotaZero);

// One box of a group read together.
struct CasellaGruppo {
    std::string nome;
    std::string testo;  // the box's text; the repair may change it
};

struct LetturaGruppo {
    std::vector<double> valori;                   // one per box, when every box was read
    std::optional<CasellaIllegibile> illeggibile;  // else the first box that holds no number
    bool riparato = false;                         // the repair ran on this group
};

// Reads a group of boxes. When a box holds no number, every box of the
// group whose text reads 0 as a leading number with the decimal point (an
// empty box, one that begins with a letter, "0", and also one that begins
// "0,") becomes "0" and the group is read again. With `ripara` the repair
// runs before the first reading (a click whose earlier group was repaired
// repairs every later group).
LetturaGruppo LeggiGruppo(std::vector<CasellaGruppo>& caselle, bool ripara = false);

}  // namespace orvandi
