#include "2_platform/ScrollBox.h"


namespace orvandi {

ScrollBox::ScrollBox(QWidget* parent, const QString& name) : Control<QScrollArea>(parent, name) {
    picture_ = new PictureBox(nullptr);
    setWidget(picture_);  // the area takes the box and keeps its size
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}


}  // namespace orvandi
