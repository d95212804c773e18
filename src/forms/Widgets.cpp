// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "forms/Controls.h"

namespace qtt {

// Passes mouse and key input on labels and option buttons to the attached Control as its events,
// and works out where widgets can be clicked or seen. The control pointer is null until Attach is
// called, so each use tests it first.
LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {}

bool LabelWidget::IsImage() const { return control_ && control_->ControlKind() == Kind::Image; }

bool LabelWidget::Clickable() const { return control_ && control_->Click; }

// The label is the timer's context object, so the click is dropped if the label is destroyed
// first.
void LabelWidget::ClickLater() {
    // The click may wait inside the game's handlers; the request must not wait with it.
    QTimer::singleShot(0, this, [this] {
        if (control_) control_->RaiseClick();
    });
}

bool ShownInWindow(const QWidget& widget) {
    if (!widget.isVisible()) return false;
    QRect shown = widget.rect();
    for (const QWidget* inner = &widget; !inner->isWindow(); inner = inner->parentWidget()) {
        // Position is relative to the parent, so the rectangle is moved before it is clipped
        // there. A widget 40 wide at x 100 in a parent 120 wide keeps 20; at x 130 nothing is
        // left.
        shown.translate(inner->pos());
        shown &= inner->parentWidget()->rect();
    }
    return !shown.isEmpty();
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes the release come back here, so a click is a press and a
    // release on the same label.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    // Reset before the click is raised, since the handler may process more mouse events for this
    // label.
    pressed_ = false;
    if (click && control_) control_->RaiseClick();
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event) {
    if (control_) control_->RaiseMouseMove();
    QLabel::mouseMoveEvent(event);
}

OptionWidget::OptionWidget(QWidget* parent) : QRadioButton(parent) { setMouseTracking(true); }

void OptionWidget::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only keys that give a single character below 256 reach the control, and they do so before
    // the button acts on them.
    if (control_ && text.size() == 1 && text[0].unicode() < 256)
        control_->RaiseKeyPress(text[0].unicode());
    QRadioButton::keyPressEvent(event);
}

void OptionWidget::mouseMoveEvent(QMouseEvent* event) {
    if (control_) control_->RaiseMouseMove();
    QRadioButton::mouseMoveEvent(event);
}

QRect OptionWidget::ClickRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, this);
}

QRect CheckWidget::ClickRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, this);
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    // Clicks pass through the shape to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // A one-pixel pen draws one pixel past the rectangle's width and height, so 10 wide is drawn
    // as 9 to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace qtt
