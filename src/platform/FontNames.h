#pragma once
// The font names of the old windows and the installed families that stand
// for them (the DejaVu families, which also carry the arrows and the
// astrological symbols). Symbol fonts that put pictures on letters
// ("Marlett") need their text translated too: symbolText() does it.
#include <QString>

namespace orvandi {

// The installed family for an old font name ("MS Sans Serif" -> "DejaVu Sans").
QString localFontFamily(const QString& oldName);
// The text to show for a text written in the old symbol font: "Marlett"
// letters become the arrows they drew ("5" up, "6" down, "3" left, "4"
// right); other fonts keep the text.
QString symbolText(const QString& oldFontName, const QString& text);

}  // namespace orvandi
