#include "2_platform/FontNames.h"

#include <iterator>

namespace orvandi {

namespace {

bool isFont(const QString& name, const char* wanted) {
    return name.trimmed().compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString localFontFamily(const QString& oldName) {
    const QString n = oldName.trimmed().toLower();
    if (n.contains("courier") || n.contains("ocr") || n.contains("fixedsys") || n.contains("terminal") ||
        n.contains("mono"))
        return QStringLiteral("DejaVu Sans Mono");
    if (n == "ms serif" || n.contains("times") || n.contains("roman") || n.contains("georgia") ||
        n == "serif")
        return QStringLiteral("DejaVu Serif");
    return QStringLiteral("DejaVu Sans");
}

QString signLetter(int k) { return QString(QChar(SignLetters.at(static_cast<std::size_t>(k)))); }

QString bodyLetter(int i) { return QString(QChar(BodyLetters.at(static_cast<std::size_t>(i)))); }

const std::vector<std::pair<QChar, QChar>>& zodiacFontLetters() {
    // The symbols of the bodies, in the order of BodyLetters.
    constexpr char16_t corpi[] = {
        0x2609,  // Sun
        0x263D,  // Moon
        0x263F,  // Mercury
        0x2640,  // Venus
        0x2642,  // Mars
        0x2643,  // Jupiter
        0x2644,  // Saturn
        0x2645,  // Uranus
        0x2646,  // Neptune
        0x2647,  // Pluto
        0x260A,  // lunar node
    };
    static_assert(SignLetters.size() == 12 && std::size(corpi) == BodyLetters.size());
    static const std::vector<std::pair<QChar, QChar>> letters = [&corpi] {
        std::vector<std::pair<QChar, QChar>> v;
        // The signs are the twelve symbols from Aries (U+2648) on.
        for (std::size_t k = 0; k < SignLetters.size(); ++k)
            v.emplace_back(QChar(SignLetters[k]), QChar(static_cast<char16_t>(0x2648 + k)));
        for (std::size_t i = 0; i < BodyLetters.size(); ++i) v.emplace_back(QChar(BodyLetters[i]), QChar(corpi[i]));
        // The mark the rulership table puts before a sign.
        v.emplace_back(QChar('T'), QChar('*'));
        return v;
    }();
    return letters;
}

QString symbolText(const QString& oldFontName, const QString& text) {
    if (isFont(oldFontName, SymbolFont)) {
        QString out;
        for (QChar c : text) {
            QChar shown = c;
            for (const auto& [letter, symbol] : zodiacFontLetters())
                if (letter == c) shown = symbol;
            out += shown;
        }
        return out;
    }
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
    font.setPointSizeF(points > 0 ? points : 8.25);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Keep the symbols in the chosen family rather than a substitute's shapes.
    font.setStyleStrategy(QFont::PreferMatch);
    return {font, symbolText(oldName, text)};
}

}  // namespace orvandi
