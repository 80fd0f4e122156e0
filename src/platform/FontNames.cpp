#include "platform/FontNames.h"

namespace orvandi {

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

QString symbolText(const QString& oldFontName, const QString& text) {
    if (oldFontName.trimmed().compare(QStringLiteral("Marlett"), Qt::CaseInsensitive) != 0) return text;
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

}  // namespace orvandi
