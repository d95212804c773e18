#pragma once
// The Qt widgets behind the controls: they turn the user's actions into the control's events.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class QAccessibleInterface;

namespace qtt {

class Control;

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);
    void Attach(Control* control) { control_ = control; }
    bool IsImage() const;
    // Whether the game listens to clicks on this label (a square, a strike grid cell).
    bool Clickable() const;
    // A click asked for by assistive technology: run once its request has been answered.
    void ClickLater();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Control* control_ = nullptr;
    bool pressed_ = false;
};

class OptionWidget : public QRadioButton {
public:
    explicit OptionWidget(QWidget* parent);
    void Attach(Control* control) { control_ = control; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Control* control_ = nullptr;
};

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What assistive technology reads of a label: its own caption, even an empty one, or the name of
// its picture; and its click, offered as the press action.
QAccessibleInterface* AccessibleLabel(LabelWidget* label);

} // namespace qtt
