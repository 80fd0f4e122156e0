#pragma once
// Dialogs of a run without the test framework (a benchmark, the program
// the address sanitizer checks, tests/sanitizer): none is expected, each
// one is counted, its text kept, and answered OK (or No where a question
// asks); pending events run as asked.
#include <QApplication>

#include "2_platform/UiServices.h"

namespace orvandi::bench {

class QuietUi : public UiServices {
public:
    explicit QuietUi(int answer = vbOK) : answer_(answer) {}
    int messageBox(const MessageBoxRequest& request) override {
        ++dialogs;
        lastText = request.text;
        return answer_;
    }
    QString inputBox(const InputBoxRequest&) override { return {}; }
    FileDialogResult openFile(const FileDialogRequest&) override { return {}; }
    FileDialogResult saveFile(const FileDialogRequest&) override { return {}; }
    void setHourglass(bool) override {}
    void beep() override {}
    void doEvents() override { QApplication::processEvents(); }
    int dialogs = 0;
    QString lastText;  // of the last message box

private:
    int answer_;
};

}  // namespace orvandi::bench
