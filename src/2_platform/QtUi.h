#pragma once
// The real dialogs of the windows on Qt Widgets. File dialogs are Qt's own,
// never the desktop's, so that every label is ours or the Italian
// catalogue's (Translation.h); the buttons' captions are set here too.
// Every dialog opens wholly on its screen (ScreenFit.h); the input box's
// prompt wraps between words.
#include "2_platform/UiServices.h"

namespace orvandi {

// The Italian caption of the button that gives an answer (vbOK ... vbNo):
// "OK", "Annulla", "Interrompi", "Riprova", "Ignora", "Sì", "No".
QString buttonText(int answer);

class QtUi : public UiServices {
public:
    int messageBox(const MessageBoxRequest& request) override;
    QString inputBox(const InputBoxRequest& request) override;
    FileDialogResult openFile(const FileDialogRequest& request) override;
    FileDialogResult saveFile(const FileDialogRequest& request) override;
    void setHourglass(bool on) override;
    void beep() override;
    void doEvents() override;

private:
    bool hourglass_ = false;
};

}  // namespace orvandi
