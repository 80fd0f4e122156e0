#pragma once
// The birth-data fields of a data-entry window as the window's glue: what
// MostraTema, LeggiTema, the coordinate format lists, the LMT box and the
// date and time boxes do with the window's controls, the same in the
// Selvane window and in the Vek chart data-entry window. Each window fills
// its FinestraNascita (ProcedureNascita.h) with its boxes and lists and
// calls these from its handlers of the same role; the texts themselves are
// the plain functions of BirthFields.h. Boxes written here show their text
// from its first character, as a box written by code did.
#include <QString>

#include "5_birth/BirthFields.h"
#include "5_birth/ProcedureNascita.h"

namespace orvandi {

// MostraTema: the window's chart record into the name, place, date, time,
// zone, summer-time and coordinate boxes (both coordinates sexagesimal),
// the LMT mark turned into the LMT box, the state legend in status panel 3.
void showChart(FinestraNascita& f);

// The texts and choices that LeggiTema reads.
BirthFieldInput readBoxes(const FinestraNascita& f);
// LeggiTema: the boxes into `tema`. False, with the message of a missing
// city titled "<titolo> - Manca Città" and the record untouched, when the
// city box is empty. A box that holds no number throws UnreadableField,
// nothing written.
bool readChart(const FinestraNascita& f, TipoTema& tema, const QString& titolo);

// ConvertiFormatoLon / ConvertiFormatoLat: the boxes of a format from the
// window's chart record (any other index: nothing).
void showLongitudeFormat(FinestraNascita& f, int format);
void showLatitudeFormat(FinestraNascita& f, int format);
// The boxes of a format shown, the others hidden (any other index:
// nothing). List3_Click and List5_Click call ConvertiFormatoLon or
// ConvertiFormatoLat, then these.
void showLongitudeBoxes(FinestraNascita& f, int format);
void showLatitudeBoxes(FinestraNascita& f, int format);

// chkSolare_Click: ticked "99", "", "0", "0"; unticked the zone and summer
// time of the chart record; greyed nothing.
void showZoneBoxes(FinestraNascita& f);

// The warning about a null or negative day (1) or month (2).
void ControllaData(std::int16_t tipo);
// The day (tipo 1) or month (tipo 2) box left: a leading number of 0 or
// less is warned about and the focus goes back; otherwise as timeBoxLeft.
void dateBoxLeft(FinestraNascita& f, TextBox* box, std::int16_t tipo);
// A date or time box left with a text other than its Tag: zone and summer
// time resolved again (AggiornaDataOra), then the Tag takes the text.
void timeBoxLeft(FinestraNascita& f, TextBox* box);
// A coordinate box left empty becomes "0".
void emptyBoxToZero(TextBox* box);

}  // namespace orvandi
