#pragma once
// Text boxes. Change fires whenever the text changes, typed by the user or
// written by code (not when code writes the text it already holds). A box
// reached by the keyboard shows its text from the start, selected whole
// (a blank-padded name in a narrow box reads "Italia", not its blanks);
// in a box of several lines Tab goes to the next control, as in a line box.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "2_platform/Control.h"

namespace orvandi {

class TextBox : public Control<QLineEdit> {
public:
    explicit TextBox(QWidget* parent, const QString& name = QString());

    QString Text() const { return text(); }
    void setText(const TextArg& text);
    // Writes the text with the caret at its start, as the old boxes showed
    // a text set by code: one longer than the box shows its first
    // characters.
    void setTextFromStart(const TextArg& text);

    // Puts the caret at this character (0-based), nothing selected.
    void setSelStart(int start);

    void setLocked(bool on) { setReadOnly(on); }
    // Longest text the user may type; 0 means no limit. MaxLength: the
    // program only sets it; the tests read it.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);

    Event<> Change;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    int maxLength_ = 0;
};

// A text box of several lines. Its text uses the old line breaks (CR LF).
// Lines wrap at the box's width, between words; a text with a long run of
// characters without a blank (a comment of a megabyte without a space) wraps
// anywhere instead, since the search for a word boundary would take a time
// that grows with the square of the run.
class MultiLineTextBox : public Control<QPlainTextEdit> {
public:
    explicit MultiLineTextBox(QWidget* parent, const QString& name = QString());

    QString Text() const;
    void setText(const TextArg& text);
    void setLocked(bool on) { setReadOnly(on); }

    Event<> Change;

    // The longest run without a blank that still wraps between words.
    static constexpr int LongestRunWrappedAtWords = 1000;

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    void setWrap(bool anywhere);
    // Wraps anywhere when a text about to come in holds a longer run than
    // LongestRunWrappedAtWords; once the text has changed, the whole text
    // decides.
    void beforeInserting(const QString& incoming);
};

}  // namespace orvandi
