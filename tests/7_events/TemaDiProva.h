#pragma once
// The natal chart of the event tests: Padova, 17 May 1960 at 10:30, zone
// one hour East (Fuso -1), no summer time, computed into vek.Tema and
// vek.PosTema after every other Vek item is reset.
#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "3_shared/StatoVek.h"

namespace orvandi::testing {

inline void temaNataleDiProva() {
    resetStatoVek();
    TipoTema t;
    t.Nome = "Mario Rossi";
    t.Stato = "Italia";
    t.City = "Padova";
    t.Day = GiornoGiuliano(1960, 5, 17);
    t.OraL = 10.5;
    t.Lon = -0.79;
    t.Lat = 45.4;
    t.Fuso = -1;
    vek.Tema = t;
    TipoCase c;
    CalcoloCase(vek.Tema, c, vek.PosTema, 1);
    CalcolaTema(vek.Tema, c, vek.PosTema, 1, 0);
}

}  // namespace orvandi::testing
