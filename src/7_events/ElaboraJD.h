#pragma once
// The arithmetic of the Julian-day tool (frmElaJD) as plain functions: a
// chart's local date and time as the date frame shows them, the frame's
// boxes read into a chart record ("&Aggiorna  (JD) ", "&Memorizza (JD) su
// Nuovo"), a Julian day turned back into a local date and time ("A&ggiorna
// [Data di  (JD)]"), and the sum with its result line.
//
// The Julian day of a chart is that of universal time, Day + (OraL -
// Estiva + Fuso) / 24 (JDdaTema.h).
#include <optional>
#include <string>
#include <string_view>

#include "1_calc/DataOraValida.h"
#include "1_calc/TipiRecord.h"
#include "7_events/CaselleNumeriche.h"
#include "7_events/JDdaTema.h"

namespace orvandi {

// The tool's boxes that a reading refuses: the date frame's, the Julian
// day and the sum's operand.
enum class CasellaElaJD {
    Giorno,      // Text1
    Mese,        // Text2
    Anno,        // Text3
    Ora,         // Text4
    Minuti,      // Text5
    Secondi,     // Text11
    FusoOrario,  // Text6
    JD,          // Text7
    Operando,    // Text9
};
// The name a refusal gives the box ("Giorno", "Fuso Orario").
const char* nomeCasella(CasellaElaJD casella);

// The boxes and lists of the date frame.
struct CampiDataJD {
    DataInCaselle data;                 // Text1, Text2, Text3
    std::string ore, minuti, secondi;   // Text4, Text5, Text11
    int estiva = -1;                    // List1: the summer hours 0..3, -1 none chosen
    std::string fuso;                   // Text6: whole hours without sign, 99 for the longitude
    bool est = false;                   // List2: " EST " (index 0) rather than " OVEST" (index 1)
};

// A chart as the frame shows it: date and time with the day shift, the
// seconds as "#0.0", the summer hours rounded (halves to even; none chosen
// outside 0..3), the zone's hours or "99" when not whole, East for a
// negative zone.
CampiDataJD CampiDaTema(const TipoTema& tema);

// The frame's numbers, every box read before anything is written.
struct ValoriDataJD {
    float giorno = 0, mese = 0, anno = 0;
    double ore = 0, minuti = 0, secondi = 0;
    double fuso = 0;
    int estiva = -1;
    bool est = false;
};
// Empty boxes read as 0; the first box that holds no number, or the box of
// a date its month lacks or a time outside the day, throws
// CasellaRifiutata<CasellaElaJD> instead.
ValoriDataJD LeggiCampiDataJD(const CampiDataJD& campi);

// "&Aggiorna  (JD) ": the summer hour chosen (the record's own when none
// is), the zone (99: the record's longitude, local mean time; East: made
// negative), Day and OraL from the boxes.
void AggiornaJD(TipoTema& x, const ValoriDataJD& v);
// "&Memorizza (JD) su Nuovo": the window's own chart from the boxes, at
// the working record's place. The zone's sign is changed for East before
// 99 is tested, and plainly: 99 East gives the longitude as it is.
void MemorizzaNuovo(TipoTema& nuovo, const TipoTema& x, const ValoriDataJD& v);
// The sum of "Somme Algebriche": a + b for "+", a - b for "-", else 0.
double SommaAlgebrica(double a, double b, std::string_view operatore);
// The result line: date, time (whole seconds), summer hours and the zone's
// hours in five characters with "E" (East) or "O" (West).
std::string RigaRisultato(const TipoTema& tema);

}  // namespace orvandi
