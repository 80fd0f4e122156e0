/*
 * Command buttons that keep their caption as set and show it wrapped to the button's current
 * width, wrapping it again whenever the size or the font changes. Click is fired from Qt's clicked
 * signal inside atQtBoundary. Cancel and Default belong to one button per window: setting either
 * on a button clears it on every other command button under the same window. Default also sets
 * Qt's own default button, which decides how it is drawn.
 */
#include "2_platform/CommandButton.h"
#include "2_platform/FaultNotice.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>

namespace orvandi {

namespace {

// Breaks each line wider than `width` pixels at its blanks (the blanks of
// a break go); a single word wider than the width stays whole.
QString wrapped(const QString& text, const QFontMetrics& fm, int width) {
    // Widths are measured on the caption as shown, without its access-key ampersands, so a marker
    // takes up no room.
    auto fits = [&fm, width](const QString& s) { return fm.horizontalAdvance(displayCaption(s, false)) <= width; };
    QStringList out;
    // Each match is a run of blanks and the word after it. The blanks are kept when the word joins
    // the current line and dropped when the word starts a new one.
    static const QRegularExpression words(QStringLiteral("( *)([^ ]+)"));
    for (const QString& line : text.split('\n')) {
        if (fits(line)) {
            out << line;
            continue;
        }
        QString current;
        auto it = words.globalMatch(line);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString joined = current.isEmpty() ? m.captured(2) : current + m.captured(1) + m.captured(2);
            // The first word of a line is always taken, even when it is too wide, so a long word
            // stands whole on its own line.
            if (current.isEmpty() || fits(joined)) {
                current = joined;
            } else {
                out << current;
                current = m.captured(2);
            }
        }
        // A line with no words still adds an empty line, so the caption keeps its number of lines.
        out << current;
    }
    return out.join('\n');
}

}  // namespace

CommandButton::CommandButton(QWidget* parent, const QString& name) : Control<QPushButton>(parent, name) {
    // Turned off so that a button does not become the default just by taking the focus; only
    // setDefault makes a button the default.
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { atQtBoundary(this, [this] { Click(); }); });
}

void CommandButton::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    showCaption();
}

void CommandButton::showCaption() {
    // The style's button margin is taken for both sides, plus four pixels; with a margin metric of
    // 6 the text gets the width minus 16.
    const int margin = 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) + 4;
    setText(symbolText(FontName(), wrapped(shownText(caption_), fontMetrics(), width() - margin)));
}

// Wraps again after the base class has applied the new size, since the wrap width is read from
// width().
void CommandButton::resizeEvent(QResizeEvent* e) {
    atQtBoundary(this, [&] {
        Control<QPushButton>::resizeEvent(e);
        showCaption();
    });
}

void CommandButton::changeEvent(QEvent* e) {
    atQtBoundary(this, [&] {
        Control<QPushButton>::changeEvent(e);
        // Only a font change wraps again, because the line widths depend on the font.
        if (e->type() == QEvent::FontChange) showCaption();
    });
}

// findChildren searches the whole tree, so buttons inside frames are found; push buttons that are
// not CommandButtons are skipped by the cast.
std::vector<CommandButton*> commandButtonsOf(const QWidget& window) {
    std::vector<CommandButton*> buttons;
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (auto* c = dynamic_cast<CommandButton*>(b)) buttons.push_back(c);
    return buttons;
}

void CommandButton::setCancel(bool on) {
    if (on)
        for (CommandButton* other : commandButtonsOf(*window())) other->cancel_ = false;
    cancel_ = on;
}

void CommandButton::setDefault(bool on) {
    if (on)
        for (CommandButton* other : commandButtonsOf(*window()))
            if (other->default_) {
                other->default_ = false;
                other->QPushButton::setDefault(false);
            }
    default_ = on;
    QPushButton::setDefault(on);
}

}  // namespace orvandi
