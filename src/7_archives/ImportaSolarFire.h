#pragma once
// The Solar Fire simple text export read as charts: ten items a chart
// (name, date "d Mon yyyy", clock time, "AM"/"PM", zone designation, zone
// "h:mm" West positive, city, nation, latitude "45N24", longitude
// "11E53"), items separated by commas or line ends, a quoted item holding
// commas. Numbers are read strictly: digits only where the format has
// digits, minutes and seconds of two digits each and below 60, coordinates
// with one hemisphere letter and no sign, within 90 and 180 degrees, years
// within those every window takes (DataOraValida.h: -4712 to 9999). Every
// chart that cannot be read whole gives one line of the log instead, naming
// the chart, and costs only itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "1_calc/TipiRecord.h"

namespace orvandi {

struct LetturaSolarFire {
    std::vector<TipoTema> temi;    // the charts read whole, in the file's order
    std::vector<std::string> log;  // one line per refused chart, in order
};

// Reads the text of an export (UTF-8). Items are gathered line by line: a
// chart is complete with ten items at the end of a line (a chart wrapped
// over several lines still reads); a line that would take the items
// gathered past ten refuses them and starts the next chart with its own; a
// line of more than ten items is refused whole; a line that ends within a
// quoted item (a file cut short) refuses the items gathered with it; items
// left at the end are refused.
LetturaSolarFire LeggiSolarFire(std::string_view testo);

// The items of one line, as a sequential input reads them: blanks before
// an item skipped, a quoted item ending at its closing quote (two quotes
// within it standing for one quote of its text), an unquoted
// one at the next comma (its trailing blanks dropped); an empty line has
// none, a line ending in a comma ends with an empty item. A quoted item
// without its closing quote runs to the line's end and raises
// `virgolettaAperta` when given.
std::vector<std::string> VociDiRiga(std::string_view riga, bool* virgolettaAperta = nullptr);

// One chart of ten items (commas in them already made blanks): the chart,
// or nothing and the log line of its first fault, which quotes the item
// and names the chart: "  [Errore  Mese SF: 12 mar 1951  Tema: Mario Rossi ]".
std::optional<TipoTema> TemaSolarFire(const std::vector<std::string>& voci, std::string& rifiuto);

}  // namespace orvandi
