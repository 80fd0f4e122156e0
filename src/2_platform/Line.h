#pragma once
// Line controls: thin black lines drawn among the controls, from one point
// to another in twips of their container's coordinates. A line does not
// take the mouse.
#include <QLineF>
#include <QWidget>

#include "2_platform/Control.h"

namespace orvandi {

class Line : public Control<QWidget> {
public:
    explicit Line(QWidget* parent, const QString& name = QString());

    void setPoints(double x1, double y1, double x2, double y2);
    // The two points in twips: only the tests read them.
    QLineF Points() const { return QLineF(x1_, y1_, x2_, y2_); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void place();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace orvandi
