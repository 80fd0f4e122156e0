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

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::setSelStart(int start) {
    deselect();
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

int TextBox::SelLength() const { return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0; }

void TextBox::setSelLength(int length) {
    const int start = SelStart();
    setSelection(start, std::clamp(length, 0, static_cast<int>(text().size()) - start));
}

void TextBox::setSelText(const TextArg& text) { insert(text.str()); }

void TextBox::setMaxLength(int length) {
    maxLength_ = std::max(0, length);
    QLineEdit::setMaxLength(maxLength_ > 0 ? std::max(maxLength_, static_cast<int>(text().size())) : 32767);
}

int TextBox::Alignment() const {
    const Qt::Alignment a = QLineEdit::alignment();
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

void TextBox::setAlignment(int alignment) {
    QLineEdit::setAlignment(alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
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
    const QString plain = displayText(text.str());
    if (plain == toPlainText()) return;
    beforeInserting(plain);
    setPlainText(plain);
}

int MultiLineTextBox::SelStart() const {
    // Counted in the old form, where each line break is two characters.
    const QTextCursor c = textCursor();
    const QString before = toPlainText().left(c.selectionStart());
    return static_cast<int>(before.size() + before.count('\n'));
}

void MultiLineTextBox::setSelStart(int start) {
    const QString plain = toPlainText();
    int pos = 0;
    for (int counted = 0; pos < plain.size() && counted < start; ++pos) counted += plain[pos] == '\n' ? 2 : 1;
    QTextCursor c = textCursor();
    c.setPosition(pos);
    setTextCursor(c);
}

int MultiLineTextBox::SelLength() const {
    const QString sel = textCursor().selectedText();
    return static_cast<int>(sel.size() + sel.count(QChar::ParagraphSeparator));
}

void MultiLineTextBox::setSelLength(int length) {
    QTextCursor c = textCursor();
    const int start = c.position();
    const QString plain = toPlainText();
    int end = start;
    for (int counted = 0; end < plain.size() && counted < length; ++end) counted += plain[end] == '\n' ? 2 : 1;
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString MultiLineTextBox::SelText() const {
    QString s = textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return s;
}

void MultiLineTextBox::setSelText(const TextArg& text) {
    const QString plain = displayText(text.str());
    beforeInserting(plain);
    insertPlainText(plain);
}

}  // namespace orvandi
