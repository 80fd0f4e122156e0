#pragma once
// The state in which the program's windows open with something to show, for
// the tests that open them all: a geographic database of two places, an
// empty archive, charts in the natal and return slots.
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "3_shared/StartupState.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/VekState.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/TemaDi.h"

namespace orvandi::testing {

struct AmbienteFinestre {
    FixtureDb db;
    AmbienteFinestre() {
        db.nazione(380, "Italia").nazione(36, "Australia");
        db.city(380, "Padova", -0.7932, 45.4064, 380, 380).city(36, "Sydney", -10.0619, -33.8688, 36, 36);
        db.fuso(380, 1893, 11, 1, "-01", "00").fuso(36, 1895, 2, 1, "-10", "00");
        db.estiva(380, 1980, 4, 6, 2, 0, 1, 0).estiva(380, 1980, 9, 28, 3, 0, 0, 0);
        resetStartupState();
        resetVekState();
        startup.PercorsoDB = QString::fromStdString(db.path());
        startup.ImpostazioniIni.OrdineDB = "C";
        vek.ImpostazioniVek.OrdineDB = "C";
        prepareAspectTable();
        vek.Tema = temaDi("Padova 1970", GiornoGiuliano(1970, 12, 10), 12.5, -0.7932, 45.4064, -1, 0);
        vek.Tema.Stato = "Italia";
        vek.Tema.City = "Padova";
        vek.PosTema = PosizioniTema(vek.Tema, 1);
        vek.TemaRivoluzione =
            temaDi("Padova 2004 RSol", GiornoGiuliano(2004, 12, 9), 20.25, -0.7932, 45.4064, -1, 0);
        vek.PosRivoluzione = PosizioniTema(vek.TemaRivoluzione, 1);
        vek.RivoluzionePresente = true;
        vek.JDRivoluzione = vek.TemaRivoluzione.giornoGiulianoUT();
        startup.TemaPrincipale = vek.Tema;
    }
};

}  // namespace orvandi::testing
