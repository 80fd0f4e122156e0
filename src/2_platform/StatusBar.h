#pragma once
// Status bars: a strip along the bottom of the window's client area with
// panels numbered from 1. StatusBar1->Panels(2).setText("...").
#include <QLabel>
#include <QWidget>
#include <memory>
#include <vector>

#include "2_platform/Control.h"

class QHBoxLayout;

namespace orvandi {

// How a panel takes its width: 0 fixed (Width), 1 shares the room left
// over, 2 fits its text.
constexpr int sbrNoAutoSize = 0;
constexpr int sbrSpring = 1;
constexpr int sbrContents = 2;

class StatusPanel {
public:
    explicit StatusPanel(QLabel* label) : label_(label) {}
    QString Text() const { return text_; }
    void setText(const TextArg& text);
    void setWidth(double twips);
    void setAutoSize(int mode);
    // 0 left, 1 centre, 2 right.
    void setAlignment(int alignment);

private:
    void applyWidth();
    QLabel* label_;
    QString text_;
    double width_ = 1440;
    int autoSize_ = sbrNoAutoSize;
};

class StatusBar : public Control<QWidget> {
public:
    // A status bar with the given number of panels, aligned to the bottom.
    explicit StatusBar(QWidget* parent, const QString& name = QString(), int panels = 1);
    ~StatusBar() override;

    int PanelCount() const { return static_cast<int>(panels_.size()); }
    StatusPanel& Panels(int index);  // 1-based
    StatusPanel& AddPanel();

protected:
    int alignedHeight() const override;

private:
    QHBoxLayout* layout_;
    std::vector<std::unique_ptr<StatusPanel>> panels_;
};

}  // namespace orvandi
