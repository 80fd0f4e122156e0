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
#include <string_view>
#include <utility>
#include <vector>

namespace orvandi {

// The symbol font of the sign and body letters, as the windows name it.
// These letters are the one table of them: the wheels, the double wheel,
// the rulership window and the archive preview all print from it.
inline constexpr char SymbolFont[] = "Bookshelf Symbol 3";
// Its letters, one character each: the signs Aries to Pisces, ...
inline constexpr std::string_view SignLetters = "LMNOPQYZ[ab\\";
// ... and the bodies Sun, Moon, Mercury to Pluto, then the lunar node.
inline constexpr std::string_view BodyLetters = "C_DEGHVWX^R";
// The letter of sign k (0 Aries ... 11 Pisces) and of body i (0 Sun ...
// 9 Pluto, 10 the lunar node), as a text.
QString signLetter(int k);
QString bodyLetter(int i);

// The installed family for an old font name: fixed-pitch names (Courier,
// Terminal, ...) -> "DejaVu Sans Mono", serif names ("Ms Serif", Times, ...)
// -> "DejaVu Serif", any other ("MS Sans Serif") -> "DejaVu Sans".
QString localFontFamily(const QString& oldName);
// The text to show for a text written in an old font: the letters of a
// symbol font become what they drew; other fonts keep the text.
QString symbolText(const QString& oldFontName, const QString& text);
// The letters of the sign and body font and the symbols they stand for:
// the signs, the bodies and the lunar node in the order above, then the
// mark the rulership table puts before a sign.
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
