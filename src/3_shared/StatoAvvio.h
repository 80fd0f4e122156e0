#pragma once
// Module state of the start-up module (modOrvandi): the Selvane chart, the
// settings record, the paths derived at start-up, and the small variables
// that the Selvane window's commands set for the windows they open.
// One instance, `avvio`; resetStatoAvvio() gives it its values at
// program start (tests call it).
#include <QString>
#include <cstdint>

#include "3_shared/TipoImpostazioni.h"
#include "1_calc/TipiRecord.h"

namespace orvandi {

struct StatoAvvio {
    TipoTema TemaPrincipale;           // the Selvane chart
    TipoImpostazioni ImpostazioniIni;  // record 1 of the settings file
    QString PercorsoIni;               // full path of the settings file
    QString PercorsoDB;                // full path of the database file
    QString PercorsoAstrolog;          // path of the Astrolog executable followed by one blank
    QString CartellaAstrolog;          // Astrolog's folder
    // Confirmation of the Vek input dialogs; in the Selvane half it marks
    // that the first-time settings dialog is running.
    bool DatiConfermati = false;
    std::int16_t ModoPulizia = 0;      // 1 zone codes, 2 summer-time codes, 3 compaction
    double CodiceFusi = 0;             // the zone code whose history frmFusiEstive lists
    double CodiceEstive = 0;           // the summer-time code whose history frmFusiEstive lists
    double AnnoEstive = 0;             // the year frmFusiEstive proposes for a new row
    std::int16_t ModoFusiEstive = 0;   // -1 zone history of CodiceFusi, 0 summer-time history
    std::int32_t CodiceNazione = 0;    // the nation whose cities frmZoomN lists
    // The remembered archive: the chart archive last chosen or saved into
    // (empty: none) and its position in the archive list (0 = first). Every
    // archive window opens on it; the positions window steps through it.
    QString NomeArchivio;
    std::int32_t IndiceArchivio = 0;
};

extern StatoAvvio avvio;

// Every item back to its value at program start.
void resetStatoAvvio();

}  // namespace orvandi
