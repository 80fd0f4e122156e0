#pragma once
// Tool bars: a strip along the top of the window's client area with
// buttons addressed by number (1-based) or key. Each button may take its
// picture from the bar's image list by key. Other controls may
// stand on the bar (parented to it, placed in twips). ClickPulsante (the
// windows' Toolbar1_ClickPulsante) receives the button pressed.
#include <QToolButton>
#include <QWidget>
#include <vector>

#include "2_platform/Control.h"
#include "2_platform/ImageList.h"

namespace orvandi {

constexpr int tbrDefault = 0;
constexpr int tbrCheck = 1;
constexpr int tbrButtonGroup = 2;
constexpr int tbrSeparator = 3;
constexpr int tbrPlaceholder = 4;
constexpr int tbrUnpressed = 0;
constexpr int tbrPressed = 1;

class Toolbar;

class ToolbarButton : public QToolButton {
public:
    ToolbarButton(Toolbar* bar, const QString& key, int style);

    QString Key() const { return key_; }
    // The program only sets a button up; Index, ToolTipText, ImageKey,
    // Value and Visible are how the tests read it as the user sees it.
    int Index() const;
    QString Tag() const { return tag_; }
    void setTag(const TextArg& tag) { tag_ = tag.str(); }
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const TextArg& t) { setToolTip(t.str()); }
    // The picture: a key of the bar's image list.
    void setImage(const QString& key);
    QString ImageKey() const { return imageKey_; }
    int Value() const { return isChecked() ? tbrPressed : tbrUnpressed; }
    void setValue(int value);
    bool Visible() const { return !isHidden(); }
    // Shown or hidden; the bar lays its buttons out again.
    void setVisible(bool visible) override;
    // Width in twips (separators and placeholders).
    void setWidth(double twips);

private:
    Toolbar* bar_;
    QString key_;
    QString tag_;
    QString imageKey_;
};

class Toolbar : public Control<QWidget> {
public:
    explicit Toolbar(QWidget* parent, const QString& name = QString());

    void setImageList(ImageList* images) { images_ = images; }
    ImageList* imageList() const { return images_; }
    ToolbarButton& AddButton(const QString& key = QString(), int style = tbrDefault);
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    ToolbarButton& Buttons(int index);  // 1-based
    ToolbarButton& Buttons(const QString& key);
    // Lays the buttons out again (after a change of visibility or width).
    void relayout();

    Event<ToolbarButton&> ClickPulsante;

protected:
    int alignedHeight() const override;

private:
    friend class ToolbarButton;
    ImageList* images_ = nullptr;
    std::vector<ToolbarButton*> buttons_;
};

}  // namespace orvandi
