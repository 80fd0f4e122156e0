#pragma once
// The zone and summer-time procedures that each birth-data window carries
// (CaricaTemaDaDB, AggiornaDataOra, PosizionaEstive): thin glue between the
// window's controls and the resolution of RisoluzioneZona.h. The Selvane
// birth-data window and the Vek chart data-entry window fill one
// FinestraNascita with their own controls, sources and chart record and
// call these functions from their procedures of the same names; the
// differences of the Vek copy are its fields `copia`, `ordineDB` and
// `temaNatale`.
#include <cstdint>
#include <functional>
#include <string>

#include "app/RisoluzioneZona.h"
#include "calc/Records.h"

namespace orvandi {

class CheckBox;
class DBGrid;
class DataSource;
class Label;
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
    Label* Label1 = nullptr;    // "summer time inside the zone" note
    CheckBox* chkSolare = nullptr;  // LMT box; its Tag carries the LMT mark
    StatusBar* StatusBar1 = nullptr;  // panel 2: outcome of the resolution

    DataSource* Data1 = nullptr;  // AllCity: the chosen city
    DataSource* Data2 = nullptr;  // Nazioni: the chosen nation
    DataSource* Data3 = nullptr;  // Fusi by iFusi: the zone cursor
    DataSource* Data4 = nullptr;  // Estive by IndEstiTbEstive: the summer-time cursor
    DataSource* Data5 = nullptr;  // Nazioni by code (the place choice, PlaceChoice.h)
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

    // The window's own "Aggiorna DB" (Command5_Click) and MostraTema.
    std::function<void()> Command5_Click;
    std::function<void()> MostraTema;
};

// Fills `tema` from the window's boxes and the current rows of its
// sources, resolving zone and summer time, and shows the outcome in the
// window (status panel 2, summer-time boxes or note, LMT mark, the
// missing-zone question, the nation check). False when the input could not
// be resolved and the record kept its values (the status panel says why).
bool CaricaTemaDaDB(FinestraNascita& f, TipoTema& tema);

// After a date or time box changed: when the nation and city boxes still
// name the current rows, refreshes the sources, empties status panel 2,
// resolves again into the window's record and shows it.
void AggiornaDataOra(FinestraNascita& f);

// Places the summer-time cursor Data4 (see RisoluzioneZona.h).
void PosizionaEstive(FinestraNascita& f, std::int32_t codice, std::int32_t anno, std::int32_t mese);

// The zone and summer-time positioning for the city current in Data1 and
// the year and month boxes; false when a step had to be skipped (no
// current city, or a year or month box that holds no number).
bool posizionaFusiEstive(FinestraNascita& f);

}  // namespace orvandi
