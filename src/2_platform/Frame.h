#pragma once
// Frames: a caption and a border around other controls, which stand in the
// frame's own coordinates. Disabling a frame disables what it holds.
#include <QGroupBox>

#include "2_platform/Control.h"

namespace orvandi {

class Frame : public Control<QGroupBox> {
public:
    explicit Frame(QWidget* parent, const QString& name = QString());

    QString Caption() const { return caption_; }
    void setCaption(const TextArg& caption);

    Event<> Click;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString caption_;
};

}  // namespace orvandi
