#pragma once
// The ecliptic-equatorial conversion tool (frmEclEqu_Vek) as plain
// functions: one point converted both ways for a date and clock time (no
// zone applied), with the mean obliquity of that instant.
#include <string>

#include "1_calc/DataOraValida.h"
#include "7_events/CaselleNumeriche.h"

namespace orvandi {

// The sign names of the tool's drop-down list, index 0 (Aries) to 11.
extern const char* const SegniEclEqu[12];

// The tool's boxes and its sign list.
struct CaselleEclEqu {
    DataInCaselle data;                           // txDay, txMese, txYear
    std::string ore, minuti;                      // txH, txMn
    int segno = 0;                                // cbSegni
    std::string lonGradi, lonPrimi, lonSec;       // degrees within the sign, minutes, seconds
    std::string latGradi, latPrimi;
    std::string arOre, arMinuti, arSec;
    std::string decGradi, decPrimi;
};

// The tool's boxes that a conversion refuses.
enum class CasellaEclEqu {
    Giorno, Mese, Anno, Ora, Minuti,             // txDay, txMese, txYear, txH, txMn
    LonGradi, LonPrimi, LonSecondi,              // txLon_Gradi, txLon_Primi, txLon_Sec
    LatGradi, LatPrimi,                          // txLat_Gradi, txLat_Primi
    AROre, ARMinuti, ARSecondi,                  // txAR_h, txAR_m, txAR_s
    DecGradi, DecPrimi,                          // txDec_Gradi, txDec_Primi
};
// The name a refusal gives the box ("Day", "Longitudine - Gradi").
const char* nomeCasella(CasellaEclEqu casella);

enum class EsitoEclEqu {
    Convertito,      // the boxes hold the result
    NecessariaData,  // a date box empty: nothing converted
    NecessariaOra,   // a time box empty: nothing converted
};

struct ConversioneEclEqu {
    EsitoEclEqu esito = EsitoEclEqu::Convertito;
    CaselleEclEqu caselle;  // after the conversion (unchanged when not converted)
};

// A date or time box, or a coordinate box even after the repair, that
// holds no number, or a date its month lacks or a time outside the day,
// throws CasellaRifiutata<CasellaEclEqu> (CaselleNumeriche.h): nothing
// converted.
//
// "---> Eq&uatoriali": longitude (degrees from the start of the chosen
// sign) and latitude to right ascension (hours, minutes, seconds) and
// declination (degrees, minutes).
ConversioneEclEqu EclitticheInEquatoriali(const CaselleEclEqu& caselle);
// "---> E&clittiche": right ascension and declination to the sign,
// longitude within it (seconds with their decimals) and latitude.
ConversioneEclEqu EquatorialiInEclittiche(const CaselleEclEqu& caselle);

}  // namespace orvandi
