#pragma once
// Zone and summer-time resolution of a birth chart, free of any window:
// from the current rows of a birth-data window's city, nation, zone and
// summer-time sources and the texts of its date and time boxes it fills a
// chart record with the place, the date and the standard zone (`Fuso`) and
// summer time (`Estiva`) in force, or local mean time where no zone is
// known, and says what the window is to show: the status text of panel 2,
// the LMT mark, which summer-time boxes stay visible and whether to ask
// about a city without zone rows.
//
// Cities with per-nation codes (up to 10000) are resolved from `Fusi` and
// `Estive` through the window's two cursors; a city whose two codes are
// equal and above 10000 from its unified history in `FusiEstiveUniti`
// (CercaZonaOraria). Both birth-data windows run the same code: their
// differences are the CopiaNascita argument.
//
// Input that cannot form a moment (a year box without a number, in the Vek
// window any date or time box without one, a unified history asked for an
// impossible date, a unified code above 32767, a database that cannot be
// read, no current city or nation) leaves the record as it was and puts an
// explanation into the status text.
#include <cstdint>
#include <optional>
#include <string>

#include "3_shared/Momento.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/TipiRecord.h"

namespace orvandi {

class Database;
class Recordset;

// Which window's copy runs: the Selvane birth-data window reads its date
// and time boxes by their leading number, the Vek chart data-entry window
// reads them strictly in the locale form.
enum class CopiaNascita { Selvane, Vek };

// The texts of the window's name, date and time boxes, as typed.
struct CampiNascita {
    std::string Text1;  // name
    DataInCaselle data;  // Text3, Text4, Text5
    std::string Text6;  // hour
    std::string Text7;  // minute
};

// The current row of the city source (table AllCity).
struct RigaCitta {
    std::string City;
    std::int32_t cCity = 0;
    double Lon = 0;
    double Lat = 0;
    std::int32_t cFusi = 0;
    std::int32_t cEst = 0;
};

// The current row of the nation source (table Nazioni); a null name is
// nothing.
struct RigaNazione {
    std::int32_t cNaz = 0;
    std::optional<std::string> Nazione;
};

// The current rows of the sources; nothing when a source has none (DbError
// 3021 or 3167 are taken as no row).
std::optional<RigaCitta> leggiRigaCitta(const Recordset& cities);
std::optional<RigaNazione> leggiRigaNazione(const Recordset& nations);

// A chart record's own place in the tables: the nation of its Stato and,
// in that nation, the city of its City (names compared as the tables
// compare them), with the bookmarks of the two rows (valid in any
// recordset of their table). Nothing when the tables lack either. DbError
// when a table or its index cannot be read.
struct LuogoDelTema {
    RigaNazione nazione;
    RigaCitta citta;
    std::string segnalibroNazione, segnalibroCitta;
};
std::optional<LuogoDelTema> cercaLuogoDelTema(const Database& db, const TipoTema& tema);

// The zone and summer time of a chart's place (cercaLuogoDelTema) at
// another moment, from the geographic tables of the file `percorsoDB`: for
// a transit moved by a time step, or a moment found by a search, whose
// zone and summer time are those of another season or era. The histories
// are read as the Vek data-entry window reads a typed date and time, a row
// holding from its moment on the clock before it.
//
// The clock of the place at an instant. Every row of the place's histories,
// of the standard zone as of summer time, changes the clock at the instant
// the clock before it reaches the row's local moment, to the zone and
// summer time the histories give at that moment; the clock at an instant
// follows from the changes before it, whatever zone and summer time the
// record carried (an earlier standard zone, local mean time, another
// season). The file is opened once, and only the changes of the days
// around the moment are read.

// The instant the record names (Day and OraL on its own Fuso and Estiva)
// kept, on the clock of its place at that instant: Fuso and Estiva those
// in force then, OraL moved by their change (Day kept, OraL not brought
// into 0..24). False, the record as it was, for a place the tables lack
// (a relocated "Jolly" chart, a city typed by hand) or whose zone code has
// no row, a moment the histories cannot resolve or a file that cannot be
// read: such a chart keeps its own zone and summer time.
bool ZonaEstivaAllIstante(TipoTema& tema, const std::string& percorsoDB);

// The record's local date and clock time kept, with the zone and summer
// time the place's clock reads them in: the clocks of the place in force
// at the instant they name by that time. Where the clock reads it twice
// (the hour repeated when summer time ends or the zone goes back), the
// record keeps its own zone and summer time when they are one of the two,
// so that a step of nothing, or there and back, keeps the instant; else
// the one in force at the instant its own names, else the first pass.
// Where the clock never reads it (the time skipped when summer time begins
// or the zone goes forward), the instant is the one the clock before the
// change names, and the clock time moves on by the length of the gap
// (2:30 becomes 3:30 of summer time; Day kept, OraL not brought into
// 0..24). False, the record as it was, where ZonaEstivaAllIstante is.
bool ZonaEstivaAllOraLocale(TipoTema& tema, const std::string& percorsoDB);

// How the summer-time part of the window looks after a resolution.
enum class RiquadroEstiva {
    Invariato,         // untouched (the record was not written)
    Caselle,           // Label1 hidden, Text22 and Text23 shown
    CompresaNelFuso,   // Label1 shown ("summer time inside the zone"), Text22, Text23 hidden
};

struct EsitoRisoluzione {
    // False when the input could not be resolved: the record kept every
    // value it had.
    bool temaScritto = false;
    // New text of status-bar panel 2; nothing leaves the panel as it is.
    std::optional<std::string> pannello2;
    // Local mean time taken: the window's chkSolare.Tag becomes "Ok".
    bool lmt = false;
    RiquadroEstiva riquadro = RiquadroEstiva::Invariato;
    // The city's zone code has no row: ask whether to open its history
    // (question text from testoFusiMancanti).
    bool fusiMancanti = false;
    // Number of times the unified walk found the zone in force (unified
    // histories only).
    int colpi = 0;
};

struct IngressoRisoluzione {
    CopiaNascita copia = CopiaNascita::Selvane;
    CampiNascita campi;
    std::optional<RigaCitta> citta;
    std::optional<RigaNazione> nazione;
};

// True when a city with these codes is resolved through its unified
// history: the two codes equal and above 10000.
bool codiciUnificati(std::int32_t cFusi, std::int32_t cEst);

// The resolution of the city import: fills `tema` (name, city, nation,
// date, clock time, coordinates, history codes, zone and summer time).
// `fusi` and `estive` are the window's zone cursor (Fusi by iFusi), already
// sought "<=" on (cFusi, year, month), and summer-time cursor (Estive by
// IndEstiTbEstive), already placed by PosizionaEstive; either may be moved
// to the table's first row or one row back. Unified codes go to
// CercaZonaOraria, which opens the database file `percorsoDB` itself. The
// nation check against the nation grid's bookmark is the window's part.
EsitoRisoluzione risolviFusoEstiva(const IngressoRisoluzione& in, Recordset& fusi, Recordset& estive,
                                   const std::string& percorsoDB, TipoTema& tema);

// The lookup in the unified history of the city's cFusi: opens the
// database file, walks the history with its splices, closes it. Fills the
// whole record; summer time is inside the zone found (`Estiva` 0).
EsitoRisoluzione CercaZonaOraria(const IngressoRisoluzione& in, const std::string& percorsoDB,
                                 TipoTema& tema);

// The resolution of a chart record's own place (cercaLuogoDelTema) at
// its own local moment, in hours and minutes (dataOraMinutiLocale), on the
// tables of `percorsoDB`, as the window of `copia` resolves that place
// and that date and time in its boxes: into `risolto`, with the status
// text that window would show. Nothing for a place the tables lack.
// DbError when the file or a table cannot be read.
std::optional<EsitoRisoluzione> risolviLuogoDelTema(const TipoTema& tema, CopiaNascita copia,
                                                    const std::string& percorsoDB, TipoTema& risolto);

// The walk itself on an open database: the zone in force at `momento` in
// the unified history of `codice`. A row linked to another code splices in
// that code's rows, backward up to the link's moment or forward after it;
// zones 138, 139 and 140 take their distance from the zone taken before
// them.
struct EsitoZonaUnificata {
    double Fuso = 0;                    // hours, West positive
    bool lmt = false;                   // the moment lies before the history
    std::optional<std::string> stato;   // status text, when the walk sets one
    int colpi = 0;                      // hit count
};
EsitoZonaUnificata camminaStoriaUnificata(const Database& db, std::int32_t codice, Momento momento,
                                          double lon, const std::string& city,
                                          const std::optional<std::string>& nazione);

// Places the summer-time cursor for a resolution: on the row of (codice,
// anno, mese) when there is one; else on the later change of that year
// when the last row at or before the keys is followed by one of the same
// year; else on that last row; at the table's first row when there is no
// row at or before the keys.
void PosizionaEstive(Recordset& estive, std::int32_t codice, std::int32_t anno, std::int32_t mese);

// The zone and summer-time positioning that ends every handler moving the
// city source: the zone cursor sought "<=" on (cFusi, year, month) with the
// leading numbers of the year and month boxes rounded, then PosizionaEstive
// with cEst and the two boxes read strictly as whole numbers. False when
// that strict reading fails (PosizionaEstive is then skipped, as the
// windows' handlers skip a failing step).
bool posizionaFusiEstive(Recordset& fusi, Recordset& estive, const RigaCitta& citta,
                         const std::string& testoAnno, const std::string& testoMese);

// A box read strictly as a whole number (locale form, rounded half to
// even); nothing when it holds no number or one beyond 32-bit range.
std::optional<std::int32_t> interoStretto(const std::string& testo);

// The zone of a Fusi row from its hour and minute texts, West positive; an
// hour text beginning with "-" is an East zone.
double zonaDaTesti(const std::string& fH_h, const std::string& fH_m);

// Message texts (lines joined by CR LF).
// The question about a city whose zone code has no row.
std::string testoFusiMancanti(const std::string& city, const std::optional<std::string>& nazione);
// Caption of the history window opened from that question.
std::string titoloStoriaFusi(const std::optional<std::string>& nazione);
// Contact address of the nation mismatch message; while it is empty the
// message names no address.
extern const char* const IndirizzoManutentori;
// Title and text of the nation mismatch message for the ordering
// `ordineDB` ("C" or "N"); nothing for any other ordering. For the Vek copy
// the text names the natal chart `temaNatale` and the record `tema`.
struct MessaggioErrore {
    std::string titolo;
    std::string testo;
};
std::optional<MessaggioErrore> messaggioNazioneDiversa(CopiaNascita copia, const std::string& ordineDB,
                                                       const TipoTema& tema, const RigaCitta& citta,
                                                       const std::optional<RigaNazione>& nazione,
                                                       const TipoTema& temaNatale);

}  // namespace orvandi
