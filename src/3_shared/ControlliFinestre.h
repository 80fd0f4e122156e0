#pragma once
// The properties the windows' tables share, and the helpers that keep a
// text whole in its control. The search and tool windows set each
// control's font, and a label of one line there takes the width of its
// caption, since this system's fonts draw wider than the ones the windows
// were laid out for; the helpers that keep a text whole serve the
// rulership window and the double wheel's list of cities too.
#include <QString>
#include <functional>

#include "2_platform/Controls.h"

namespace orvandi {

// The properties of the search and tool windows' controls, for their
// tables (ControlTable.h), in a font of their own: a frame whose caption is
// bold in the designed face; a control not bold (a frame with a bold
// caption does not make its contents bold); a label of one line that takes
// the width of its caption, not bold, or bold in the designed face.
inline const ControlProps CorniceInGrassetto{.fontName = "MS Sans Serif", .bold = true};
inline const ControlProps SenzaGrassetto{.bold = false};
inline const ControlProps EtichettaSuUnaRiga{.bold = false, .wordWrap = false, .autoSize = true};
inline const ControlProps EtichettaSuUnaRigaInGrassetto{
    .fontName = "MS Sans Serif", .fontSize = 8.25, .bold = true, .wordWrap = false, .autoSize = true};

// A caption that would break onto a second line in the button's width is
// drawn in the condensed face, and a quarter point smaller at a time while
// it still breaks, so that it stands on one line in the button's designed
// size.
void pulsanteSuUnaRiga(CommandButton* pulsante);
// A text written for a narrower screen font than this system's, in the
// control's condensed face.
void facciaStretta(QWidget* controllo);
// While `troppoLargo` holds, the control's text is drawn in the condensed
// face, then a quarter point smaller at a time (down to 6 points).
void stringiFinche(QWidget* controllo, const std::function<bool()>& troppoLargo);
// The width in pixels that a one-line box gives its text (inside its frame
// and margins).
int larghezzaTestoCasella(const TextBox* casella);
// A text written by code into a one-line box, shown from its start: in the
// font `progetto` (the box's design font), and condensed by stringiFinche
// while it is wider than the box.
void scriviIntero(TextBox* casella, const QString& testo, const QFont& progetto);
// The same for a box of several lines, whose text wraps at blanks: it is
// condensed while its lines are more than the box holds.
void scriviIntero(MultiLineTextBox* casella, const QString& testo, const QFont& progetto);
// The width and height in pixels that such a box gives its text.
QSize areaTestoCasella(const MultiLineTextBox* casella);
// A list filled by code: in the font `progetto` (its design font), and
// condensed by stringiFinche while its widest entry is wider than the list
// gives it (less the scroll bar when the entries need one).
void elencoIntero(ListBox* lista, const QFont& progetto);
// The width in pixels that a list gives its entries.
int larghezzaVociElenco(const ListBox* lista);
// A heading whose words stand over columns through runs of blanks: its
// font is made smaller, a quarter point at a time, until the heading is no
// wider than the window's design gave it, so that the words come back over
// their columns.
void stringiAllaLarghezza(Label* etichetta, double larghezza);
// A label laid out at the top of a frame, where this system draws the
// frame's caption and line lower than the windows were laid out for: it is
// moved down to just under the line when it stood higher, its bottom at
// `fondo` (twips in the frame: where the controls under it begin), and its
// font made smaller, a quarter point at a time down to 6 points, while its
// text (broken at blanks when it wraps) needs more room than that. The
// face stays, so that the lines break where they did.
void sottoIlBordo(Label* etichetta, double fondo);

}  // namespace orvandi
