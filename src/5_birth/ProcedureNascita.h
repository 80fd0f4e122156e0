#pragma once
// The zone and summer-time procedures that each birth-data window carries
// (CaricaTemaDaDB, AggiornaDataOra, PosizionaEstive): thin glue between the
// window's controls and the resolution of RisoluzioneZona.h. The Selvane
// birth-data window and the Vek chart data-entry window fill one
// FinestraNascita with their own controls, sources and chart record
// (FinestraDatiNascita.h) and call these functions from their procedures of the
// same names; the differences of the Vek copy are its fields `copia`,
// `ordineDB`, `temaNatale` and `parteData`.
#include <cstdint>
#include <functional>
#include <string>

#include "5_birth/RisoluzioneZona.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/TipiRecord.h"

namespace orvandi {

class CheckBox;
class DBGrid;
class DataSource;
class Label;
class ListBox;
class StatusBar;
class TextBox;

struct FinestraNascita {
    CopiaNascita copia = CopiaNascita::Selvane;

    TextBox* Text1 = nullptr;   // name
    TextBox* Text2 = nullptr;   // city search box
    TextBox* Text3 = nullptr;   // day
    TextBox* Text4 = nullptr;   // month
    TextBox* Text5 = nullptr;   // year
    TextBox* Text6 = nullptr;   // hour
    TextBox* Text7 = nullptr;   // minute
    TextBox* Text19 = nullptr;  // nation search box
    TextBox* Text22 = nullptr;  // summer-time hours
    TextBox* Text23 = nullptr;  // summer-time minutes
    // The zone and coordinate fields (CaselleFinestraNascita.h).
    TextBox* Text8 = nullptr;   // zone hours
    TextBox* Text18 = nullptr;  // zone minutes
    TextBox* Text9 = nullptr;   // longitude degrees (hours)
    TextBox* Text10 = nullptr;  // longitude minutes
    TextBox* Text11 = nullptr;  // longitude seconds
    TextBox* Text12 = nullptr;  // longitude decimal
    TextBox* Text13 = nullptr;  // latitude degrees
    TextBox* Text14 = nullptr;  // latitude minutes
    TextBox* Text15 = nullptr;  // latitude seconds
    TextBox* Text16 = nullptr;  // latitude decimal
    ListBox* List2 = nullptr;   // East / West of Greenwich
    ListBox* List3 = nullptr;   // longitude format
    ListBox* List4 = nullptr;   // North / South of the equator
    ListBox* List5 = nullptr;   // latitude format
    Label* Label1 = nullptr;    // "summer time inside the zone" note
    CheckBox* chkSolare = nullptr;  // LMT box; its Tag carries the LMT mark
    StatusBar* StatusBar1 = nullptr;  // panel 2: outcome of the resolution
    // The reason of a refused date or time written in panel 2, until the
    // boxes are valid again (CaselleFinestraNascita.h).
    std::string rifiutoNelPannello;

    DataSource* Data1 = nullptr;  // AllCity: the chosen city
    DataSource* Data2 = nullptr;  // Nazioni: the chosen nation
    DataSource* Data3 = nullptr;  // Fusi by iFusi: the zone cursor
    DataSource* Data4 = nullptr;  // Estive by IndEstiTbEstive: the summer-time cursor
    DataSource* Data5 = nullptr;  // Nazioni by code (the place choice, SceltaLuogo.h)
    DBGrid* DBGrid1 = nullptr;    // the city grid on Data1
    DBGrid* DBGrid2 = nullptr;    // the nation grid on Data2

    // The window's bookmark of the nation row (SegnalibroNazione).
    std::string* SegnalibroNazione = nullptr;
    // The window's chart record: TemaPrincipale or TemaX.
    TipoTema* tema = nullptr;
    // The grid ordering of the window's settings record ("C" or "N").
    std::function<std::string()> ordineDB;
    // The natal chart named by the Vek copy's nation mismatch message.
    const TipoTema* temaNatale = nullptr;
    // The part of the date the window's confirmation reads (the whole date
    // when not set; the Vek copy's return modes read less).
    std::function<ParteData()> parteData;

    // The window's sources read again where they stand, the zone and
    // summer-time rows placed for the boxes' year and month (the user's
    // choice of nation and city kept); and the window's MostraTema.
    std::function<void()> rileggiSorgenti;
    std::function<void()> MostraTema;
};

// Writes status panel 2 of the window (nothing when it has no such panel).
void scriviPannello2(FinestraNascita& f, const std::string& t);

// Fills `tema` from the window's boxes and the current rows of its
// sources, resolving zone and summer time, and shows the outcome in the
// window (status panel 2, summer-time boxes or note, LMT mark, the
// missing-zone question, whose Yes shows the history window of the city's
// zone code, the nation check). False when the input could not
// be resolved and the record kept its values (the status panel says why).
bool CaricaTemaDaDB(FinestraNascita& f, TipoTema& tema);

// Status panel 2 for the window's chart record at its own place and
// moment, as importing that city with the record's date and time in the
// boxes writes it (risolviLuogoDelTema): after a chart is imported from an
// archive the panel describes the chart's place, not the place before.
// The panel is emptied first and stays empty for a place the tables lack
// or tables that cannot be read; the record (a chart keeps its own zone
// and summer time) and the rest of the window are left as they are.
void MostraStatoDelLuogo(FinestraNascita& f);

// After a date or time box changed: when the nation and city boxes still
// name the current rows, reads the sources again where they stand (the
// grids stay on the place the user chose, not back on the record's),
// empties status panel 2, resolves again into the window's record and
// shows it; true then. A resolution that leaves the record as it was
// leaves the boxes as typed too (false), so that a box left without a
// number, even by the click of a command, is told by that command's own
// reading instead of being computed with the old date.
bool AggiornaDataOra(FinestraNascita& f);

// Places the summer-time cursor Data4 (see RisoluzioneZona.h). The zone
// resolution places its own cursor with PosizionaEstive(Recordset&, ...).
void PosizionaEstive(FinestraNascita& f, std::int32_t codice, std::int32_t anno, std::int32_t mese);

// The zone and summer-time positioning for the city current in Data1 and
// the year and month boxes; false when a step had to be skipped (no
// current city, or a year or month box that holds no number).
bool posizionaFusiEstive(FinestraNascita& f);

}  // namespace orvandi
