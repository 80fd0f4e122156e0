/*
 * Turns the old platform's style numbers into message box requests and routes every dialog call
 * through the services in use, which are the Qt ones unless setUi has installed others. MsgBox
 * splits its style with fromStyle and hands the request to those services, and InputBoxNumber
 * builds on InputBox and MsgBox. qtFileFilters rewrites an old filter of pipe-separated pairs into
 * Qt filter entries.
 */
#include "2_platform/UiServices.h"

#include "1_calc/Numbers.h"
#include "2_platform/Paths.h"
#include "2_platform/QtUi.h"

namespace orvandi {

namespace {
// The services set by setUi; while null, ui() falls back to the Qt dialogs. Nothing here ever
// deletes them.
UiServices* g_installed = nullptr;
}

MessageBoxRequest MessageBoxRequest::fromStyle(const QString& text, int style, const QString& title) {
    MessageBoxRequest r;
    r.title = title;
    r.text = text;
    // The low three bits pick the buttons; 0, 6 and 7 all give the single OK button.
    switch (style & 7) {
        case vbOKCancel: r.buttons = MsgButtons::OKCancel; break;
        case vbAbortRetryIgnore: r.buttons = MsgButtons::AbortRetryIgnore; break;
        case vbYesNoCancel: r.buttons = MsgButtons::YesNoCancel; break;
        case vbYesNo: r.buttons = MsgButtons::YesNo; break;
        case vbRetryCancel: r.buttons = MsgButtons::RetryCancel; break;
        default: r.buttons = MsgButtons::OK; break;
    }
    switch (style & 0x70) {
        case vbCritical: r.icon = MsgIcon::Critical; break;
        case vbQuestion: r.icon = MsgIcon::Question; break;
        case vbExclamation: r.icon = MsgIcon::Warning; break;
        case vbInformation: r.icon = MsgIcon::Information; break;
        default: r.icon = MsgIcon::None; break;
    }
    // Bits 8 and 9 give the default button: vbDefaultButton2 (256) gives 2. A default beyond the
    // buttons shown, such as 3 with vbYesNo (two answers), drops back to 1.
    r.defaultButton = ((style & 0x300) >> 8) + 1;
    if (r.defaultButton > static_cast<int>(r.answers().size())) r.defaultButton = 1;
    return r;
}

QList<int> MessageBoxRequest::answers() const {
    switch (buttons) {
        case MsgButtons::OK: return {vbOK};
        case MsgButtons::OKCancel: return {vbOK, vbCancel};
        case MsgButtons::AbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case MsgButtons::YesNoCancel: return {vbYes, vbNo, vbCancel};
        case MsgButtons::YesNo: return {vbYes, vbNo};
        case MsgButtons::RetryCancel: return {vbRetry, vbCancel};
    }
    // Reached only for a value outside the enum.
    return {vbOK};
}

UiServices& ui() {
    if (g_installed) return *g_installed;
    // Built on the first call that finds nothing installed, then kept until the program ends.
    static QtUi qtUi;
    return qtUi;
}

UiServices* setUi(UiServices* services) {
    UiServices* previous = g_installed;
    g_installed = services;
    return previous;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    return ui().messageBox(MessageBoxRequest::fromStyle(prompt, style, title));
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return ui().inputBox(InputBoxRequest{prompt, title, defaultText});
}

std::optional<float> InputBoxNumber(const QString& prompt, const QString& title, const QString& defaultText,
                                    const QString& rifiuto) {
    QString risposta = InputBox(prompt, title, defaultText);
    if (risposta.isEmpty()) risposta = "0";
    try {
        // parseLocaleSingle throws TypeMismatch for text it cannot read. Only that exception is
        // caught here; any other passes to the caller.
        return parseLocaleSingle(risposta.toStdString());
    } catch (const TypeMismatch&) {
        MsgBox(rifiuto, vbExclamation, title);
        return std::nullopt;
    }
}

void DoEvents() { ui().doEvents(); }

QStringList qtFileFilters(const QString& oldFilter) {
    QStringList result;
    const QStringList parts = oldFilter.split('|');
    // Walks the parts in pairs, description then patterns. An odd last part has no patterns and is
    // dropped: "A|*.a|B" gives only the entry for A.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            // Patterns that become the same local pattern appear once in the entry.
            const QString local = localFilePattern(p);
            if (!patterns.contains(local)) patterns << local;
        }
        // Qt reads the patterns from the last parenthesis of the entry, so
        // the description's own pattern list is replaced by the local one.
        if (description.endsWith(')')) {
            const qsizetype open = description.lastIndexOf('(');
            if (open >= 0) description = description.left(open).trimmed();
        }
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(' '));
    }
    // An old filter with no pair, such as "*.txt", is passed on whole, trimmed, as the single
    // entry.
    if (result.isEmpty() && !oldFilter.trimmed().isEmpty()) result << oldFilter.trimmed();
    return result;
}

}  // namespace orvandi
