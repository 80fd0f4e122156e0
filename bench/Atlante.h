#pragma once
// The bundled geographic database, built once per run from the CSV sources
// of data/ into a temporary folder, for the benchmarks that step a chart at
// a real place: every step there looks up the zone and summer time of the
// place at its new moment, as it does in the program.
#include <QTemporaryDir>
#include <string>

#include "1_calc/TipiRecord.h"
#include "data/DefaultDatabase.h"

namespace orvandi::bench {

inline const std::string& atlante() {
    static QTemporaryDir dir;
    static const std::string path = [] {
        const std::string p = dir.path().toStdString() + "/Orvandi.Mdb";
        geodata::buildDefaultDatabase(ORVANDI_DATA_DIR, p);
        return p;
    }();
    return path;
}

// A chart's place as the atlas names it: Forlì, Italia.
inline void aForli(TipoTema& t) {
    t.Stato = "Italia";
    t.City = "Forlì";
    t.cNaz = 380;
}

}  // namespace orvandi::bench
