#include "Runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Clock.h"
#include "EventPump.h"
#include "FormSlot.h"
#include "MessageBox.h"
#include "Timer.h"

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

// The real pump: runs fired timers, else blocks until the next event or the clock's next
// reading of interest. The wake-up is armed afresh on every pass, and each block is capped, so
// a wake-up that lands a hair early never leaves the loop blocked.
class QtPump final : public EventPump {
public:
    QtPump() {
        wake_.setSingleShot(true);
        wake_.setTimerType(Qt::PreciseTimer);
    }
    void Pump(std::int64_t untilStep) override {
        if (TimerQueue::Dispatch()) return;
        const Clock& clock = TheClock();
        const std::int64_t target = std::max(untilStep, clock.Steps() + 1);
        wake_.start(std::clamp(clock.MsUntil(target), 1, kMaxBlockMs));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wake_.stop();
    }

private:
    static constexpr int kMaxBlockMs = 40;
    QTimer wake_;
};

class QtPresenter final : public MessagePresenter {
public:
    void Present(const std::string& text, int style, const std::string& title) override {
        QMessageBox box;
        box.setWindowTitle(QString::fromStdString(title));
        box.setText(QString::fromStdString(DisplayText(text)));
        box.setTextFormat(Qt::PlainText);
        box.setIcon(style == kWarning       ? QMessageBox::Warning
                    : style == kInformation ? QMessageBox::Information
                                            : QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.exec();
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

EventPump* installedPump = nullptr;
MessagePresenter* installedPresenter = nullptr;
std::function<void()> terminator;

} // namespace

void EnsureRuntime() {
    static TimerDispatcher* dispatcher = nullptr;
    if (dispatcher) return;
    dispatcher = new TimerDispatcher;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setStyle(new GameStyle);
    TimerQueue::SetWaker([] { QCoreApplication::postEvent(dispatcher, new QEvent(QEvent::User)); });
}

EventPump& ThePump() {
    if (installedPump) return *installedPump;
    static QtPump real;
    return real;
}
void InstallPump(EventPump* pump) { installedPump = pump; }

std::string MapFontFamily(const std::string& family) {
    if (family == "MS Sans Serif" || family == "Arial") return "Liberation Sans";
    return family;
}

std::string ProgramFile(const std::string& name) {
    return QCoreApplication::applicationDirPath().toStdString() + "/" + name;
}

void Defer(std::function<void()> action) {
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(action));
}

void InstallTerminator(std::function<void()> t) { terminator = std::move(t); }

void EndProgram() {
    if (terminator) terminator();
    std::fflush(nullptr);
    std::_Exit(0);
}

std::string DisplayText(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            shown += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

void InstallPresenter(MessagePresenter* presenter) { installedPresenter = presenter; }

void MsgBox(const std::string& text, int style, const std::string& title) {
    static QtPresenter real;
    MessagePresenter& presenter = installedPresenter ? *installedPresenter : real;
    presenter.Present(text, style, title.empty() ? std::string(kProgramTitle) : title);
}

} // namespace qtt
