#include "2_platform/TextBox.h"
#include "2_platform/FaultNotice.h"

#include <QMimeData>
#include <QTextCursor>

namespace orvandi {

namespace {

bool hasLongRun(const QString& text) {
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > MultiLineTextBox::LongestRunWrappedAtWords) return true;
    }
    return false;
}

}  // namespace

TextBox::TextBox(QWidget* parent, const QString& name) : Control<QLineEdit>(parent, name) {
    QLineEdit::setMaxLength(32767);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { atQtBoundary(this, [this] { Change(); }); });
}

void TextBox::focusInEvent(QFocusEvent* e) {
    Control<QLineEdit>::focusInEvent(e);
    // Tab selects the whole text with the caret at its end, which scrolls a
    // box narrower than its text to the end; the caret goes to the start,
    // the text stays selected.
    const int length = static_cast<int>(text().size());
    if (length > 0 && hasSelectedText() && selectionStart() == 0 && selectedText().size() == length &&
        cursorPosition() == length)
        setSelection(length, -length);
}

void TextBox::setText(const TextArg& text) {
    // Code may write more than the user may type.
    if (maxLength_ > 0) QLineEdit::setMaxLength(32767);
    QLineEdit::setText(text.str());
    if (maxLength_ > 0) QLineEdit::setMaxLength(std::max(maxLength_, static_cast<int>(QLineEdit::text().size())));
}

void TextBox::setTextFromStart(const TextArg& text) {
    setText(text);
    setSelStart(0);
}

void TextBox::setSelStart(int start) {
    deselect();
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

void TextBox::setMaxLength(int length) {
    maxLength_ = std::max(0, length);
    QLineEdit::setMaxLength(maxLength_ > 0 ? std::max(maxLength_, static_cast<int>(text().size())) : 32767);
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const QString& name) : Control<QPlainTextEdit>(parent, name) {
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // The text as it now stands decides, both ways.
        setWrap(hasLongRun(toPlainText()));
        atQtBoundary(this, [this] { Change(); });
    });
}

void MultiLineTextBox::setWrap(bool anywhere) {
    const QTextOption::WrapMode mode =
        anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode) setWordWrapMode(mode);
}

void MultiLineTextBox::beforeInserting(const QString& incoming) {
    // Before the text comes in, so that it is never laid out between words.
    if (hasLongRun(incoming)) setWrap(true);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) beforeInserting(source->text());
    QPlainTextEdit::insertFromMimeData(source);
}

QString MultiLineTextBox::Text() const {
    QString s = toPlainText();
    s.replace('\n', QStringLiteral("\r\n"));
    return s;
}

void MultiLineTextBox::setText(const TextArg& text) {
    const QString plain = shownText(text.str());
    if (plain == toPlainText()) return;
    beforeInserting(plain);
    setPlainText(plain);
}

}  // namespace orvandi
