// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QProxyStyle>
#include <QStyleFactory>

#include "forms/Timer.h"

namespace qtt {
namespace {

// Runs fired timers when the event loop that is current gets to them.
class TimerDispatcher : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        TimerQueue::Dispatch();
        return true;
    }
};

// Check boxes and option buttons as the game's layouts were drawn for: a 13-pixel indicator
// and a narrow gap, so that captions fit boxes only 13 pixels high.
class GameStyle final : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 4;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

void EnsureRuntime() {
    static TimerDispatcher* dispatcher = nullptr;
    if (dispatcher) return;
    dispatcher = new TimerDispatcher;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setStyle(new GameStyle);
    TimerQueue::SetWaker([] { QCoreApplication::postEvent(dispatcher, new QEvent(QEvent::User)); });
}

} // namespace qtt
