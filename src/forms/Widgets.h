#pragma once
// The Qt widgets behind the controls: they turn the user's actions into the control's events.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace qtt {

class Control;

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);
    void Attach(Control* control) { control_ = control; }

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

} // namespace qtt
