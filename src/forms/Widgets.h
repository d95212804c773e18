// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Qt widgets behind the controls: they turn the user's actions into the control's events.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <vector>

class QAccessibleInterface;

namespace qtt {

class Control;

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);
    ~LabelWidget() override;
    void Attach(Control* control) { control_ = control; }
    bool IsImage() const;
    // Whether the game listens to clicks on this label (a square, a strike grid cell).
    bool Clickable() const;
    // A click asked for by assistive technology: run once its request has been answered.
    void ClickLater();

    // Shows a caption; an announced one tells assistive technology what changed, from the
    // caption it last heard: the text removed and inserted, the description that follows the
    // caption, and a live label's announcement. (Qt itself tells a change of a name that is the
    // caption.)
    void ShowCaption(const QString& text, bool announce);
    // The caption as laid out, heard as the label appears.
    void SetFirstCaption(const QString& text) {
        setText(text);
        heard_ = text;
    }
    void DescribeBy(std::function<QString(const QString&)> describe);
    // The description that follows the caption; a null string when none does.
    QString Description() const;
    // The caption as assistive technology last heard it: what its text reads.
    const QString& Heard() const { return heard_; }
    void SetLive(bool live) { live_ = live; }
    bool Live() const { return live_; }
    // A live label's latest announcement, read as a notification inside it
    // (LabelAnnouncements.cpp).
    QAccessibleInterface* Announcement();
    void SetAccessibleHidden(bool hidden) { hidden_ = hidden; }
    bool AccessibleHidden() const { return hidden_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Control* control_ = nullptr;
    bool pressed_ = false;
    bool live_ = false;
    bool hidden_ = false;
    QString heard_; // the caption as assistive technology last heard it
    std::function<QString(const QString&)> describe_;
    // The last few announcements, each keeping its text for a reader that comes to it late.
    std::vector<QAccessibleInterface*> announcements_;
    std::size_t latest_ = 0;
};

class OptionWidget : public QRadioButton {
public:
    explicit OptionWidget(QWidget* parent);
    void Attach(Control* control) { control_ = control; }
    // Where a click takes it, in its own coordinates: the circle and the caption.
    QRect ClickRect() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Control* control_ = nullptr;
};

class CheckWidget : public QCheckBox {
public:
    explicit CheckWidget(QWidget* parent) : QCheckBox(parent) {}
    // Where a click takes it, in its own coordinates: the box and the caption.
    QRect ClickRect() const;
};

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Whether some of a control shows inside its window's client area, where a mouse could click it:
// not one beyond the edge of a window shown smaller than designed (the strike grid and the
// weapons of the main window before Planned Warfare widens it).
bool ShownInWindow(const QWidget& widget);

// What assistive technology reads of a label: its own caption, even an empty one, or the name of
// its picture; and its click, offered as the press action.
QAccessibleInterface* AccessibleLabel(LabelWidget* label);
// What it reads of a push button, option button or check box of a form: what Qt reads of any
// button, except that beyond the window's edge it is off-screen and offers no action.
QAccessibleInterface* AccessibleButton(QAbstractButton* button);
// Gives the forms' windows, labels and buttons their own reading by assistive technology; once
// for the program, however often it is called.
void InstallFormAccessibility();

} // namespace qtt
