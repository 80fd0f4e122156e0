#pragma once
// The birth-data fields of a data-entry window as texts, and the chart
// record they stand for: the record's date, clock time, zone, summer time
// and coordinates turned into the texts the boxes show (MostraTema,
// chkSolare_Click, the coordinate format lists), and the boxes' texts read
// back into a record (LeggiTema). Plain functions without Qt, so that the
// windows that repeat these fields share them and tests need no window.
//
// Coordinates in the boxes are magnitudes; the sense lives in a side list
// (East or West of Greenwich, North or South of the equator). The record
// keeps longitudes in hours West positive and latitudes in degrees North
// positive.
#include <optional>
#include <string>

#include "1_calc/CasellaRifiutata.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "1_calc/TipiRecord.h"

namespace orvandi {

// Degrees (or hours), minutes and seconds as three box texts; the seconds
// to a thousandth, so that they stand whole in their box.
struct TestiSessagesimali {
    std::string g, p, s;
};

// What MostraTema writes into the date, time and summer-time boxes and into
// the sexagesimal coordinate boxes.
struct TestiCampiTema {
    DataInCaselle data;                   // Text3, Text4, Text5
    std::string ora, minuti;              // Text6, Text7 (dataOraMinutiLocale: the seconds dropped)
    std::string oreEstive, minutiEstivi;  // Text22, Text23
    TestiSessagesimali lon;               // absolute longitude in degrees, minutes, seconds (Text9-Text11)
    TestiSessagesimali lat;               // absolute latitude (Text13-Text15)
};
TestiCampiTema testiCampiTema(const TipoTema& tema);

// The zone and summer-time boxes of a cleared LMT box (Text8, Text18,
// Text22, Text23) from the record's zone and summer time.
struct TestiFuso {
    std::string oreFuso, minutiFuso, oreEstive, minutiEstivi;
};
TestiFuso testiFuso(double fuso, double estiva);

// The coordinate boxes of one entry of a format list: the three
// sexagesimal boxes, or the one decimal box.
struct TestiCoordinata {
    bool sessagesimale = true;
    TestiSessagesimali gps;  // when sexagesimal
    std::string decimale;    // otherwise
};
// Longitude formats: 0 degrees sexagesimal, 1 hours sexagesimal, 2 degrees
// decimal, 3 hours decimal; nothing for any other index. From the magnitude
// of `lonHours`.
std::optional<TestiCoordinata> testiFormatoLongitudine(double lonHours, int format);
// Latitude formats: 0 degrees sexagesimal, 1 degrees decimal.
std::optional<TestiCoordinata> testiFormatoLatitudine(double latDegrees, int format);

// The texts and choices of the fields that LeggiTema reads.
struct TestiCaselleNascita {
    std::string nome, citta, nazione;           // Text1, Text2, Text19
    DataInCaselle data;                         // Text3, Text4, Text5
    std::string ora, minuti;                    // Text6, Text7
    std::string oreEstive, minutiEstivi;        // Text22, Text23
    std::string oreFuso, minutiFuso;            // Text8, Text18
    int formatoLon = 0;                         // List3 index, -1 none chosen
    std::string lonG, lonP, lonS, lonDecimale;  // Text9, Text10, Text11, Text12
    bool lonEst = true;                         // List2 on "EST"
    int formatoLat = 0;                         // List5 index, -1 none chosen
    std::string latG, latP, latS, latDecimale;  // Text13, Text14, Text15, Text16
    bool latSud = false;                        // List4 on "SUD"
    // The part of the date that the command reads (the return searches
    // read only the year, or the month and year, of the Vek window).
    ParteData dataLetta = ParteData::Tutta;
};

// The boxes that reading refuses, in the order of reading; each window's
// control for each is its own (FinestraDatiNascita::casella).
enum class CasellaNascita {
    Giorno,        // Text3
    Mese,          // Text4
    Anno,          // Text5
    Ora,           // Text6
    Minuti,        // Text7
    LonGradi,      // Text9
    LonPrimi,      // Text10
    LonSecondi,    // Text11
    LonDecimale,   // Text12
    LatGradi,      // Text13
    LatPrimi,      // Text14
    LatSecondi,    // Text15
    LatDecimale,   // Text16
    OreEstive,     // Text22
    MinutiEstivi,  // Text23
};
// The name a refusal gives the box ("Day", "Longitudine: primi").
const char* nomeCasella(CasellaNascita casella);

// The date and clock-time boxes as every command that computes or hands
// over a chart reads them (day, month, year, hour, minute in the locale
// form): CasellaRifiutata<CasellaNascita> at the first box that is not a
// number, then at the box of a date its month lacks or a time outside the
// day, with the reason.
void controllaCampiData(const TestiCaselleNascita& in);
// One date box on its own (day, month or year), as it is left while the
// focus stays among the date's boxes: CasellaRifiutata when it holds no
// number or what controllaCasellaData refuses.
void controllaCasellaDataLetta(const TestiCaselleNascita& in, CampoDataOra campo);

enum class EsitoLettura { Letto, SenzaCitta };
// Reads the fields into `tema` (name, city, nation, Day, OraL, Estiva, Lon,
// Lat, Fuso; the comment emptied; cNaz and SiglaZona untouched). SenzaCitta
// when the city text is exactly empty: nothing written. Throws
// CasellaRifiutata at the first box that is not a number or that
// controllaCampiData refuses, before anything is written. A zone of 99 or -99
// hours is local mean time: Fuso = Lon.
EsitoLettura leggiCampiTema(const TestiCaselleNascita& in, TipoTema& tema);

// The state legend of status panel 3 for Canadian and Australian cities
// ("" when none applies).
std::string legendaStato(const std::string& stato, const std::string& city);

// The text of the warning about a null or negative day (tipo 1) or month
// (tipo 2).
std::string testoControllaData(int tipo);

}  // namespace orvandi
