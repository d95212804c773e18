// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's tune at the guest's seat starts inside the delivery of queued events, under Qt's
// real event loop: what the message changed is painted before the tune starts, and what was
// queued behind it runs while the tune plays.
#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/EventPump.h"
#include "shell/App.h"
#include "sound/face/MusicPlayer.h"

namespace qtt::test {
namespace {

std::vector<std::string> happened;

// A player that, as the real one does with a rendered tune, handles the program's events while
// the tune plays and sleeps until one comes.
bool playing = false;
std::function<void()> whenTheTuneEnds;
void Play(MusicHost& host, const std::string&, bool) {
    happened.emplace_back("tune started");
    playing = true;
    while (playing && host.ProcessEventsUntilWoken()) {
    }
    if (whenTheTuneEnds) whenTheTuneEnds();
}
void Stop() { playing = false; }
const MusicPlayer kSleepingPlayer{.play = Play, .stop = Stop};

// A window that tells when it is painted.
class Painted final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { happened.emplace_back("painted"); }
};

TEST(GuestTune, TheMessagesChangesArePaintedBeforeTheTuneStarts) {
    Painted window;
    window.show();
    while (happened.empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QEventLoop program;
    // The message that says the tune is on, as the link hands it over when its socket has
    // something to read: it changes the window and starts the tune; and the next message comes
    // queued behind it, and stops the tune.
    int link[2];
    ASSERT_EQ(::pipe(link), 0);
    QSocketNotifier heard(link[0], QSocketNotifier::Read);
    QObject::connect(&heard, &QSocketNotifier::activated, [&window, &heard] {
        heard.setEnabled(false);
        happened.clear();
        window.update();
        HearTheHostsTune(kSleepingPlayer, true);
        Defer([] {
            happened.emplace_back("next message");
            HearTheHostsTune(kSleepingPlayer, false);
        });
    });
    ASSERT_EQ(::write(link[1], "m", 1), 1);
    // Only if the next message waits: the tune stops all the same, so that the test ends.
    QTimer::singleShot(2000, &window, [] {
        happened.emplace_back("a timer woke the loop");
        HearTheHostsTune(kSleepingPlayer, false);
    });
    whenTheTuneEnds = [&program] { program.quit(); };
    program.exec();
    whenTheTuneEnds = nullptr;
    ::close(link[0]);
    ::close(link[1]);

    EXPECT_EQ(happened, (std::vector<std::string>{"painted", "tune started", "next message"}));
}

} // namespace
} // namespace qtt::test
