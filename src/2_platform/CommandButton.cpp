#include "2_platform/CommandButton.h"
#include "2_platform/FaultNotice.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>

namespace orvandi {

namespace {

// Breaks each line wider than `width` pixels at its blanks (the blanks of
// a break go); a single word wider than the width stays whole.
QString wrapped(const QString& text, const QFontMetrics& fm, int width) {
    auto fits = [&fm, width](const QString& s) { return fm.horizontalAdvance(displayCaption(s, false)) <= width; };
    QStringList out;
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
            if (current.isEmpty() || fits(joined)) {
                current = joined;
            } else {
                out << current;
                current = m.captured(2);
            }
        }
        out << current;
    }
    return out.join('\n');
}

}  // namespace

CommandButton::CommandButton(QWidget* parent, const QString& name) : Control<QPushButton>(parent, name) {
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { atQtBoundary(this, [this] { Click(); }); });
}

void CommandButton::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    showCaption();
}

void CommandButton::showCaption() {
    const int margin = 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) + 4;
    setText(symbolText(FontName(), wrapped(displayText(caption_), fontMetrics(), width() - margin)));
}

void CommandButton::resizeEvent(QResizeEvent* e) {
    atQtBoundary(this, [&] {
        Control<QPushButton>::resizeEvent(e);
        showCaption();
    });
}

void CommandButton::changeEvent(QEvent* e) {
    atQtBoundary(this, [&] {
        Control<QPushButton>::changeEvent(e);
        if (e->type() == QEvent::FontChange) showCaption();
    });
}

void CommandButton::setCancel(bool on) {
    delete cancelKey_;
    cancelKey_ = nullptr;
    if (!on) return;
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this->window());
    cancelKey_->setContext(Qt::WindowShortcut);
    QObject::connect(cancelKey_, &QShortcut::activated, this, [this] { if (isEnabled() && isVisible()) click(); });
}

}  // namespace orvandi
