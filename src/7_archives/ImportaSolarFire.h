#pragma once
// The Solar Fire simple text export read as charts: ten items a chart
// (name, date "d Mon yyyy", clock time, "AM"/"PM", zone designation, zone
// "h:mm" West positive, city, nation, latitude "45N24", longitude
// "11E53"), items separated by commas or line ends, a quoted item holding
// commas. Every chart that cannot be read whole gives one line of the log
// instead, and costs only itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "1_calc/Records.h"

namespace orvandi {

struct LetturaSolarFire {
    std::vector<TipoTema> temi;    // the charts read whole, in the file's order
    std::vector<std::string> log;  // one line per refused chart, in order
};

// Reads the text of an export (UTF-8). Items are gathered line by line: a
// chart is complete with ten items at the end of a line (a chart wrapped
// over several lines still reads); a line that would take the items
// gathered past ten refuses them and starts the next chart with its own; a
// line of more than ten items is refused whole; items left at the end are
// refused.
LetturaSolarFire LeggiSolarFire(std::string_view testo);

// The items of one line, as a sequential input reads them: blanks before
// an item skipped, a quoted item ending at its closing quote, an unquoted
// one at the next comma (its trailing blanks dropped); an empty line has
// none, a line ending in a comma ends with an empty item.
std::vector<std::string> VociDiRiga(std::string_view riga);

// One chart of ten items (commas in them already made blanks): the chart,
// or nothing and the log line of its first fault.
std::optional<TipoTema> TemaSolarFire(const std::vector<std::string>& voci, std::string& rifiuto);

}  // namespace orvandi
