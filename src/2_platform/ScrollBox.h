#pragma once
// A frame with scroll bars around one picture box larger than itself: the
// picture box keeps the size set for it (Picture()->Move, in twips) and
// what the frame cannot show is reached with the scroll bars. A drawing too
// large for its window (a printed page's preview) stands in one.
#include <QScrollArea>

#include "2_platform/Control.h"
#include "2_platform/PictureBox.h"

namespace orvandi {

class ScrollBox : public Control<QScrollArea> {
public:
    explicit ScrollBox(QWidget* parent, const QString& name = QString());

    // The picture box inside, at the top-left corner of the scrolled area.
    PictureBox* Picture() const { return picture_; }

private:
    PictureBox* picture_;
};

}  // namespace orvandi
