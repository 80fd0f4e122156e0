/*
 * Maps the font names of the old windows onto installed DejaVu families, and rewrites text written
 * in the two symbol fonts into the Unicode characters those fonts drew. localFontFamily picks a
 * family from substrings of the lowercased name. symbolText translates the text one character at a
 * time, through the zodiac table or a fixed arrow switch. fontText combines both, with size and
 * style, into one font and text pair.
 */
#include "platform/FontNames.h"

namespace orvandi {

namespace {

// Exact name match after trimming, ignoring case: " marlett " matches, but "Marlett Bold" does
// not.
bool isFont(const QString& name, const char* wanted) {
    return name.trimmed().compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString localFontFamily(const QString& oldName) {
    const QString n = oldName.trimmed().toLower();
    // Monospace words are tested first. The serif names are compared whole because "MS Sans Serif"
    // contains "serif": it equals neither "ms serif" nor "serif", so it falls through to DejaVu
    // Sans.
    if (n.contains("courier") || n.contains("ocr") || n.contains("fixedsys") || n.contains("terminal") ||
        n.contains("mono"))
        return QStringLiteral("DejaVu Sans Mono");
    if (n == "ms serif" || n.contains("times") || n.contains("roman") || n.contains("georgia") ||
        n == "serif")
        return QStringLiteral("DejaVu Serif");
    return QStringLiteral("DejaVu Sans");
}

const std::vector<std::pair<QChar, QChar>>& zodiacFontLetters() {
    // Built once, on the first call, and returned by reference for the rest of the program.
    static const std::vector<std::pair<QChar, QChar>> letters = {
        // Signs.
        {'L', QChar(0x2648)},   // Aries
        {'M', QChar(0x2649)},   // Taurus
        {'N', QChar(0x264A)},   // Gemini
        {'O', QChar(0x264B)},   // Cancer
        {'P', QChar(0x264C)},   // Leo
        {'Q', QChar(0x264D)},   // Virgo
        {'Y', QChar(0x264E)},   // Libra
        {'Z', QChar(0x264F)},   // Scorpio
        {'[', QChar(0x2650)},   // Sagittarius
        {'a', QChar(0x2651)},   // Capricorn
        {'b', QChar(0x2652)},   // Aquarius
        {'\\', QChar(0x2653)},  // Pisces
        // Bodies.
        {'C', QChar(0x2609)},  // Sun
        {'_', QChar(0x263D)},  // Moon
        {'D', QChar(0x263F)},  // Mercury
        {'E', QChar(0x2640)},  // Venus
        {'G', QChar(0x2642)},  // Mars
        {'H', QChar(0x2643)},  // Jupiter
        {'V', QChar(0x2644)},  // Saturn
        {'W', QChar(0x2645)},  // Uranus
        {'X', QChar(0x2646)},  // Neptune
        {'^', QChar(0x2647)},  // Pluto
        {'R', QChar(0x260A)},  // lunar node
        // The mark the rulership table puts before a sign.
        {'T', QChar('*')},
    };
    return letters;
}

QString symbolText(const QString& oldFontName, const QString& text) {
    if (isFont(oldFontName, "Bookshelf Symbol 3")) {
        QString out;
        for (QChar c : text) {
            QChar shown = c;
            // Scans the whole table for each character. A character with no entry is kept, and 'T'
            // becomes a plain '*' rather than a symbol.
            for (const auto& [letter, symbol] : zodiacFontLetters())
                if (letter == c) shown = symbol;
            out += shown;
        }
        return out;
    }
    // Bookshelf Symbol 3 has already been handled, so any font other than Marlett returns the text
    // unchanged.
    if (!isFont(oldFontName, "Marlett")) return text;
    QString out;
    for (QChar c : text) {
        switch (c.unicode()) {
            case '3': out += QChar(0x25C0); break;  // left
            case '4': out += QChar(0x25B6); break;  // right
            case '5': out += QChar(0x25B2); break;  // up
            case '6': out += QChar(0x25BC); break;  // down
            case 'r': out += QChar(0x00D7); break;  // close cross
            default: out += c; break;
        }
    }
    return out;
}

FontText fontText(const QString& oldName, double points, bool bold, bool italic, bool underline,
                  const QString& text) {
    QFont font(localFontFamily(oldName));
    // A size of zero or less falls back to 8.25 points.
    font.setPointSizeF(points > 0 ? points : 8.25);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Keep the symbols in the chosen family rather than a substitute's shapes.
    font.setStyleStrategy(QFont::PreferMatch);
    return {font, symbolText(oldName, text)};
}

}  // namespace orvandi
