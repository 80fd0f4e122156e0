#pragma once
// The font names of the old windows and the installed families that stand
// for them (the DejaVu families, which also carry the arrows and the
// astrological symbols). Symbol fonts put pictures on letters, so their
// text is translated too:
//   "Marlett"            the rotation arrows ("5" up, "6" down, "3" left,
//                        "4" right) and the close cross ("r");
//   "Bookshelf Symbol 3" the signs ("L" Aries ... "\" Pisces) and the bodies
//                        ("C" Sun ... "^" Pluto, "R" the lunar node) become
//                        the Unicode astrological symbols, drawn with
//                        DejaVu Sans.
// Everything that shows text in an old font goes through fontText(), or
// localFontFamily() and symbolText() where the font is set apart.
#include <QFont>
#include <QString>
#include <utility>
#include <vector>

namespace orvandi {

// The installed family for an old font name ("MS Sans Serif" -> "DejaVu Sans",
// "Ms Serif" -> "DejaVu Serif").
QString localFontFamily(const QString& oldName);
// The text to show for a text written in an old font: the letters of a
// symbol font become what they drew; other fonts keep the text.
QString symbolText(const QString& oldFontName, const QString& text);
// The letters of the sign and body font and the symbols they stand for, in
// the font's letter order (for tests and lists).
const std::vector<std::pair<QChar, QChar>>& zodiacFontLetters();

// A font and the text to draw with it.
struct FontText {
    QFont font;
    QString text;
};
// The Qt font (installed family, size in points, bold, italic, underline)
// and the text to draw for a text written in an old font.
FontText fontText(const QString& oldName, double points, bool bold, bool italic, bool underline,
                  const QString& text);

}  // namespace orvandi
