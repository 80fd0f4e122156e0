#pragma once
// The relocated solar return without a window: one step of the return's
// place in longitude or latitude, the return cast again at its own instant
// for the new place (local mean time, summer time 0, place "Jolly"), the
// texts of the coordinates, the cross on the world map and the search of
// the cities near the place in the geographic database.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "1_calc/TipiRecord.h"
#include "2_platform/Database.h"
#include "2_platform/Recordset.h"

namespace orvandi {

// Degrees of one step: the count in degrees for the unit "UnG", in
// arc-minutes for "UnP", 0 for any other unit.
double GradiDelPasso(double conteggio, const QString& unita);

struct Rilocazione {
    enum Esito {
        Fatta,
        LongitudineOltre,  // beyond 180 degrees: "Longitudine > 180°"
        LatitudineOltre,   // beyond 90 degrees: "Latitudine > 90°"
        SenzaRivoluzione,  // no return to relocate: "Necessaria Rivoluzione!"
    };
    Esito esito = Fatta;
    TipoTema tema;        // the relocated chart (when Fatta)
    TipoPosizioni pos;    // its positions
};

// One relocation step of the return chart: "UnSec" moves the
// place `gradi` degrees West (East when negative), "UnMin" North (South);
// any other key keeps the place. A place beyond 12 hours or 90 degrees is
// refused, and so is a step without a return (`rivoluzione` false). The
// chart is then cast for the new place at its own instant (Day + (OraL -
// Estiva + Fuso) / 24): Stato and City "Jolly", Fuso the longitude, Estiva
// 0, Day the universal date at 0 h and OraL the local mean time of the
// instant (below 0 or from 24 on when the place is far from Greenwich);
// its positions computed afresh (PosizioniTema, Moon as tipoLuna).
Rilocazione Riloca(const TipoTema& tema, const QString& chiave, double gradi, bool rivoluzione,
                   std::int16_t tipoLuna);

// The place's coordinates as the map shows them: "12E30 00.0   45N24 00.0".
std::string TestoCoordinate(double lon, double lat);

// The map's cross for a place (longitude in hours West, latitude in
// degrees) on a map box of W x H twips inside: a vertical and a horizontal
// line, from (x1, y1) to (x2, y2).
struct LineaMirino {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct MirinoFusi {
    LineaMirino verticale, orizzontale;
};
MirinoFusi CalcolaMirino(double w, double h, double lon, double lat);

// The nearby-city search on AllCity in the order of iLonLat (Lon, Lat) and
// Nazioni by IndCoNazi: eleven passes, from the place and from 1 to 10
// arc-minutes of longitude east of it, each adding at most one line "City -
// Nazione - lon   lat"; a pass whose seek finds nothing, or whose walk meets
// an end of the table, adds none; a city whose nation is missing gets an
// empty nation. At most 64 moves of the walk in a pass.
std::vector<std::string> CittaVicine(Recordset& citta, Recordset& nazioni, double lon, double lat);

// The search on the database file: opens Nazioni and AllCity by their
// indexes; when AllCity has no iLonLat, runs `primaDellIndice` (the window
// shows its notice) and creates it (CreaIndiceLonLat). Faults are DbError.
std::vector<std::string> CercaCittaVicine(const std::string& percorso, double lon, double lat,
                                          const std::function<void()>& primaDellIndice);

}  // namespace orvandi
