// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/FormGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "forms/Form.h"
#include "forms/FormWindow.h"
#include "forms/Onlooker.h"

namespace qtt {
namespace {

constexpr FrameSize kFixedSingleFrame{4, 23, 4, 4};
constexpr FrameSize kNoFrame{0, 0, 0, 0};

} // namespace

FrameSize FrameOf(Border border) {
    return border == Border::FixedSingle ? kFixedSingleFrame : kNoFrame;
}

double Form::Left() const { return ToTwips(leftPx_); }
double Form::Top() const { return ToTwips(topPx_); }
double Form::Width() const { return ToTwips(widthPx_); }
double Form::Height() const { return ToTwips(heightPx_); }

void Form::SetLeft(double twips) {
    leftPx_ = ToPixels(twips);
    PlaceFrame();
    TellOnlooker(*this, Seen::Left);
}
void Form::SetTop(double twips) {
    topPx_ = ToPixels(twips);
    PlaceFrame();
    TellOnlooker(*this, Seen::Top);
}
void Form::SetWidth(double twips) {
    widthPx_ = ToPixels(twips);
    ApplySize();
    TellOnlooker(*this, Seen::Width);
}
void Form::SetHeight(double twips) {
    heightPx_ = ToPixels(twips);
    ApplySize();
    TellOnlooker(*this, Seen::Height);
}

// The client area is the outer size less the fixed frame of the border style, whatever frame the
// window manager draws, so every layout and every growing step stays as designed. A size change
// leaves the frame's corner where it is, also where the player has dragged the window.
void Form::ApplySize() {
    const FrameSize frame = FrameOf(border_);
    const int clientWidth = std::max(1, widthPx_ - frame.left - frame.right);
    const int clientHeight = std::max(1, heightPx_ - frame.top - frame.bottom);
    // Qt sends the size with the place it last knew for the client; a window manager that
    // answered late can leave that place short of the frame's extents. Placing the frame first
    // puts the client right before the size goes out, and placing it again afterwards covers
    // extents that are not known yet.
    const bool shown = window_->isVisible();
    if (shown) PlaceFrame();
    window_->setFixedSize(clientWidth, clientHeight);
    if (shown) PlaceFrame();
}

// Where the window manager has moved a shown frame is where the window is now: Left and Top
// read it back and the next size change keeps it. Only a frame whose extents are known is
// followed; before that, the client's place is not yet the frame's.
//
// One move is the window manager's own and is passed over: the client's corner where the frame's
// should be. The first placement gives the frame's corner (its size hints say so), the first size
// change makes Qt rewrite the hints to say the client's corner, and a window manager that reads
// the new hints before the request that comes with them (openbox, answering late) lays the frame
// out from the old place under the new meaning, one decoration up and left, until that request
// reaches it. Followed, that move would send every later step of a growing panel there.
void Form::FollowFrame() {
    QWindow* handle = window_->windowHandle();
    if (border_ == Border::None || !handle || handle->frameMargins().isNull()) return;
    if (!window_->isVisible() || window_->isMinimized()) return;
    if (window_->geometry().topLeft() == QPoint(leftPx_, topPx_)) return;
    const QPoint corner = window_->frameGeometry().topLeft();
    leftPx_ = corner.x();
    topPx_ = corner.y();
}

// Left and Top are the corner of the frame the window manager draws, with none the client's
// corner. Once the frame's extents are known (or there is no frame), the widget turns the frame's
// place into the client's itself and keeps its own geometry current for the size changes that
// follow. Before that (not yet created, or mapped before the window manager has told its
// extents, or no window manager at all) the window manager is asked for the frame's place
// itself, so extents that arrive later change nothing. Reading back gives what was set, at once.
void Form::PlaceFrame() {
    QWindow* handle = window_->windowHandle();
    if (handle && border_ != Border::None && handle->frameMargins().isNull())
        handle->setFramePosition(QPoint(leftPx_, topPx_));
    else
        window_->move(leftPx_, topPx_);
}

double ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ToTwips(screen->geometry().width()) : 0;
}

double ScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ToTwips(screen->geometry().height()) : 0;
}

void CentreForm(Form& form) {
    form.SetTop(ScreenHeight() * 0.85 / 2 - form.Height() / 2);
    form.SetLeft(ScreenWidth() / 2 - form.Width() / 2);
}

} // namespace qtt
