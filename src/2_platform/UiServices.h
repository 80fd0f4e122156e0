#pragma once
// The dialogs and small screen services of the windows: message boxes,
// input boxes, open and save file dialogs, the hourglass pointer, the beep
// and letting pending events run. Every window reaches them through ui(),
// so that tests can install a scripted stand-in (tests/fixtures/FakeUi.h).
//
// Message box styles and answers keep the numbers of the old platform, so
// that window code reads as it was written: MsgBox(text, vbYesNo + vbQuestion,
// title) == vbYes.
#include <QString>
#include <QStringList>
#include <optional>

namespace orvandi {

// Buttons of a message box (the low bits of a style).
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Default button.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The error number that a cancelled file dialog raised on the old platform.
constexpr int cdlCancel = 32755;

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Warning, Information };

struct MessageBoxRequest {
    QString title;
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;  // 1, 2 or 3: which button Enter presses

    // Splits an old style number (buttons + icon + default button).
    static MessageBoxRequest fromStyle(const QString& text, int style, const QString& title);
    // The answer codes of the buttons, in the order they are shown.
    QList<int> answers() const;
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

struct FileDialogRequest {
    QString title;
    QString filter;         // old form: "Testo (*.txt)|*.txt|Tutti i file (*.*)|*.*"
    int filterIndex = 1;    // 1-based, as the old dialog counted its filters
    QString initialDir;     // empty: the current directory
    QString fileName;       // proposed name, may be empty
    bool overwritePrompt = true;  // save dialog: ask before replacing a file
};

struct FileDialogResult {
    bool cancelled = true;
    QString fileName;       // full path of the chosen file; empty when cancelled
    int filterIndex = 1;    // 1-based filter in use when the user confirmed
    // The old platform's error number of the dialog: cdlCancel when cancelled, else 0.
    int error() const { return cancelled ? cdlCancel : 0; }
};

class UiServices {
public:
    virtual ~UiServices() = default;
    // Shows a modal message box; returns one of vbOK .. vbNo.
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // Shows a modal input box; the typed text, or an empty text on Cancel.
    virtual QString inputBox(const InputBoxRequest& request) = 0;
    virtual FileDialogResult openFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult saveFile(const FileDialogRequest& request) = 0;
    // Hourglass pointer on (true) or back to the default pointer (false).
    // Not counted: one false restores the pointer whatever came before.
    virtual void setHourglass(bool on) = 0;
    virtual void beep() = 0;
    // Lets the window system process pending events once.
    virtual void doEvents() = 0;
};

// The services in use: the Qt dialogs unless a test installed its own.
UiServices& ui();
// Installs services (nullptr restores the Qt ones); returns the previous ones.
UiServices* setUi(UiServices* services);

// Installs services for the lifetime of the object (tests).
class ScopedUi {
public:
    explicit ScopedUi(UiServices& services) : previous_(setUi(&services)) {}
    ~ScopedUi() { setUi(previous_); }
    ScopedUi(const ScopedUi&) = delete;
    ScopedUi& operator=(const ScopedUi&) = delete;

private:
    UiServices* previous_;
};

// Shows the hourglass for the lifetime of the object.
class HourglassScope {
public:
    HourglassScope() { ui().setHourglass(true); }
    ~HourglassScope() { ui().setHourglass(false); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;
};

// The calls as the window code makes them.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
void DoEvents();

// An input box that asks for a number in the program's format
// (1_calc/Numbers.h): an empty answer, which Cancel also gives, counts as 0;
// an answer that is no number single precision can hold is told in a
// message box (exclamation icon, the same title, the text `rifiuto`) and
// nothing comes back.
std::optional<float> InputBoxNumber(const QString& prompt, const QString& title, const QString& defaultText,
                                    const QString& rifiuto);

// The Qt filter entries of an old filter, one per pair: "Descr (*.a)|*.a|
// Other|*.b;*.c" gives "Descr (*.a)" and "Other (*.b *.c)". "*.*" becomes
// "*"; executable patterns take their Linux form (see Paths.h).
QStringList qtFileFilters(const QString& oldFilter);

}  // namespace orvandi
