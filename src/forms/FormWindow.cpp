// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/FormWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyleHints>
#include <algorithm>
#include <iterator>
#include <vector>

#include "forms/Form.h"
#include "forms/KeyMapping.h"
#include "forms/Widgets.h"
#include "forms/WindowManager.h"

namespace qtt {
namespace {

Qt::WindowFlags FlagsFor(const FormSpec& design) {
    // A tool window keeps the window off the task bar.
    Qt::WindowFlags flags = design.showInTaskbar ? Qt::Window : Qt::Tool;
    if (design.border == Border::None) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minButton) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

} // namespace

FormWindow::FormWindow(Form* form, const FormSpec& design)
    : QWidget(nullptr, FlagsFor(design)), form_(form), design_(design) {}

// A close request from the frame, a shortcut or a pager reaches a window whose design has
// no close box only to be refused.
void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (design_.closeBox && form_->Loaded()) form_->Close();
}

// Comes after the native window exists and before it is mapped, on every showing.
void FormWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        DescribeFrame(this, design_);
        form_->PlaceFrame();
    }
    QWidget::showEvent(event);
}

// A control the window shrinks away from hands the focus back to the one before it, most
// often the one that opened the panel now closing; it would go on taking keys unseen.
void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QWidget* focus = focusWidget();
    if (!isVisible() || !focus || ShownInWindow(*focus)) return;
    if (QWidget* back = NextInTabOrder(false)) back->setFocus(Qt::OtherFocusReason);
}

// Tab and Shift+Tab pass over what lies wholly beyond the window's edge (a panel the window
// has not grown to uncover), which Qt's own order would reach.
//
// Qt asks the same when it disables the control with the focus. That control hands the focus on
// only once the click that disabled it is over, when what the same click enables can take it.
bool FormWindow::focusNextPrevChild(bool next) {
    if (QWidget* focus = focusWidget(); focus && !focus->isEnabled()) {
        QMetaObject::invokeMethod(
            this, [this, from = QPointer<QWidget>(focus)] { HandOnFocus(from); },
            Qt::QueuedConnection);
        return true;
    }
    QWidget* to = NextInTabOrder(next);
    if (!to) return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// A move the window manager made (a drag on the caption bar, its keyboard move) is the
// player's: the window stays there.
void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (event->spontaneous()) form_->FollowFrame();
}

// Window managers draw a minimise button on every frame, whatever the hints say. A window
// designed without one has no task bar entry to come back from, so it comes back at once;
// the game's own minimising stays.
void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !design_.minButton && isMinimized())
        QMetaObject::invokeMethod(this, [this] { BringBack(); }, Qt::QueuedConnection);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultButton && defaultButton->isEnabled() && defaultButton->isVisible()) {
        defaultButton->click();
        return;
    }
    if (TakeKey(*event)) return;
    QWidget::keyPressEvent(event);
}

// The keypad reaches the form before the control with the focus (Form::KeyDown).
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers().testFlag(Qt::KeypadModifier) && TakeKey(*key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool FormWindow::TakeKey(QKeyEvent& event) {
    if (!form_->KeyDown || !form_->KeyDown(StrokeOf(event))) return false;
    event.accept();
    return true;
}

// Whether Tab may stop at a control: one of this window's, enabled, in view.
bool FormWindow::TakesTab(QWidget& control) const {
    const Qt::FocusPolicy tabs =
        QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls
            ? Qt::TabFocus
            : Qt::StrongFocus;
    return (control.focusPolicy() & tabs) == tabs && !control.focusProxy() && control.isEnabled() &&
           isAncestorOf(&control) && ShownInWindow(control);
}

// The control Tab (next) or Shift+Tab reaches from the focus, going round the focus chain
// as Qt does and taking only what the window shows; none when no other control would do.
QWidget* FormWindow::NextInTabOrder(bool next) {
    QWidget* from = focusWidget() ? focusWidget() : this;
    QWidget* found = nullptr;
    for (QWidget* at = from->nextInFocusChain(); at && at != from; at = at->nextInFocusChain()) {
        if (!TakesTab(*at)) continue;
        found = at;
        if (next) break;
    }
    return found;
}

// A disabled control's focus goes to its nearest neighbour in the tab order that can take it,
// the next one when both are as near: Start and Stop, each disabled by its own press, hand it
// to each other, and the player's Space never wanders off to a button further away (Exit).
void FormWindow::HandOnFocus(const QPointer<QWidget>& from) {
    if (!from || focusWidget() != from || from->isEnabled()) return; // moved or back already
    std::vector<QWidget*> round; // the chain from the control on, round to the one before it
    for (QWidget* at = from->nextInFocusChain(); at && at != from; at = at->nextInFocusChain())
        round.push_back(at);
    const auto ahead =
        std::find_if(round.begin(), round.end(), [this](QWidget* at) { return TakesTab(*at); });
    const auto behind =
        std::find_if(round.rbegin(), round.rend(), [this](QWidget* at) { return TakesTab(*at); });
    if (ahead == round.end()) {
        from->clearFocus();
        return;
    }
    const bool nearerBehind =
        std::distance(round.rbegin(), behind) < std::distance(round.begin(), ahead);
    (nearerBehind ? *behind : *ahead)->setFocus(Qt::OtherFocusReason);
}

void FormWindow::BringBack() {
    if (isMinimized() && form_->State() == WindowState::Normal) showNormal();
}

} // namespace qtt
