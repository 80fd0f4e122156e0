#pragma once
// The birth-data fields of a data-entry window as the window's glue: what
// MostraTema, LeggiTema, the coordinate format lists, the LMT box and the
// date and time boxes do with the window's controls, the same in the
// Selvane window and in the Vek chart data-entry window: their shared part
// (FinestraDatiNascita.h) calls these on itself from the handlers of the
// same role; the texts themselves are the plain functions of TestiNascita.h.
// Boxes written here show their text from its first character, as a box
// written by code did.
#include <QString>
#include <cstdint>

#include "3_shared/AvvisoCasella.h"
#include "5_birth/TestiNascita.h"
#include "5_birth/ProcedureNascita.h"

namespace orvandi {

class TextBox;

// MostraTema: the window's chart record into the name, place, date, time,
// zone, summer-time and coordinate boxes (both coordinates sexagesimal),
// the LMT mark turned into the LMT box, the state legend in status panel 3.
// The nation box is written before the city box, so that the city search
// that writing runs looks in the chart's nation.
void mostraTemaNelleCaselle(FinestraDatiNascita& f);

// The texts and choices that LeggiTema reads.
TestiCaselleNascita leggiCaselle(const FinestraDatiNascita& f);
// LeggiTema: the boxes into `tema`. False, with the message of a missing
// city titled "<titolo> - Manca Città" and the record untouched, when the
// city box is empty. A box that reading refuses throws
// CasellaRifiutata<CasellaNascita> (without a title: the command gives its
// own), nothing written.
bool leggiTemaDalleCaselle(const FinestraDatiNascita& f, TipoTema& tema, const QString& titolo);

// ConvertiFormatoLon / ConvertiFormatoLat: the boxes of a format from the
// window's chart record (any other index: nothing).
void mostraFormatoLon(FinestraDatiNascita& f, int format);
void mostraFormatoLat(FinestraDatiNascita& f, int format);
// The boxes of a format shown, the others hidden (any other index:
// nothing). List3_Click and List5_Click call ConvertiFormatoLon or
// ConvertiFormatoLat, then these.
void mostraCaselleLon(FinestraDatiNascita& f, int format);
void mostraCaselleLat(FinestraDatiNascita& f, int format);

// chkSolare_Click: ticked "99", "", "0", "0"; unticked the zone and summer
// time of the chart record; greyed nothing.
void mostraCaselleFuso(FinestraDatiNascita& f);

// The warning about a null or negative day (1) or month (2), told as a
// refused box (AvvisaRifiuto: information icon, TitoloDataNascita), the
// focus back in the day or month box.
void ControllaData(FinestraDatiNascita& f, std::int16_t tipo);
// The title of the date warnings, in both windows.
inline const char* const TitoloDataNascita = "Selvane - data di Nascita ";
// The date and time boxes as the commands read them (controllaCampiData of
// TestiNascita.h): false when one is refused, told in a message box with
// this title (and in status panel 2) and the focus back in the box at
// fault; true, and the reason of an earlier refusal gone from status panel
// 2, when they are valid.
bool caselleDataAccettate(FinestraDatiNascita& f, const QString& titolo = TitoloDataNascita);
// A date or time box holds a text the chart record has not taken yet (its
// Tag differs): the place in the boxes was not the one in the grids when
// it was left, or it was never left.
bool caselleDataCambiate(const FinestraDatiNascita& f);
// What leaving its box does, for a command that reads the chart: a menu
// command leaves the focus in the date or time box last typed into, whose
// LostFocus has therefore not run. When that box was changed and the boxes
// are valid, zone and summer time are resolved again (AggiornaDataOra).
// A refusal is left to the command's own reading, which tells it.
void prendiModificheData(FinestraDatiNascita& f);
// Every date and time box taken as the record now holds it (its Tag).
void modificheDataPrese(FinestraDatiNascita& f);
// A box that reading refused (leggiTemaDalleCaselle, controllaCampiData)
// told as every window tells one (AvvisaRifiuto): the message, here under
// the command's title and icon and followed by TemaNonAggiornato, the focus
// back in the window's box at fault (FinestraDatiNascita::casella).
inline const char* const TemaNonAggiornato = "Il Tema non è stato aggiornato.";
void avvisaRifiutoNascita(const FinestraDatiNascita& f, const CasellaRifiutata<CasellaNascita>& e,
                          const QString& titolo, Rifiuto::Icona icona = Rifiuto::Icona::Esclamativo);
// The day (tipo 1) or month (tipo 2) box left: a leading number of 0 or
// less is warned about and the focus goes back; otherwise as casellaOraLasciata.
void casellaDataLasciata(FinestraDatiNascita& f, TextBox* box, std::int16_t tipo);
// A date or time box left. The day, month and year are one group: while
// the focus moves among them only what the box left refuses on its own is
// told (controllaCasellaDataLetta: no number, a month 13, a year outside the program's
// years), so that a date can be typed in any order (30 over the 15 of
// 15/2/1990, then 4 in the month); once the focus leaves the group, or a
// command reads the boxes, the date is checked whole, a day against its
// month. A time box is checked when it was changed. A change that passes
// is taken: zone and summer time resolved again (AggiornaDataOra), the Tag
// taking the text once the record holds it, so that a change not yet
// taken (the place in the boxes is not the one in the grids) is still a
// change. A refusal is told once the focus has finished moving, unless a
// command the click went to told it already (the focus is then back in the
// box at fault) or is telling it in a message box of its own; its first
// line stays in status panel 2 until the boxes are valid again.
void casellaOraLasciata(FinestraDatiNascita& f, TextBox* box);
// A coordinate box left empty becomes "0".
void casellaVuotaAZero(TextBox* box);

}  // namespace orvandi
