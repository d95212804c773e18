// Pictures of the two panels open, for a person to look at:
//   attacks_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
// writes qtt-virus-panel.png, qtt-warfare-panel.png and qtt-both-panels.png to the temporary
// folder. Add "-platform xcb" to draw them on an X display instead of offscreen.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "AttackFixture.h"

namespace qtt::test {
namespace {

using PanelScreenshots = AttackTest;

void Save(Form& window, const char* name) {
    const QString path = QDir::temp().filePath(name);
    EXPECT_TRUE(window.Window()->grab().save(path)) << name;
    std::printf("%s drawn on the %s platform\n", qPrintable(path),
                qPrintable(QGuiApplication::platformName()));
}

TEST_F(PanelScreenshots, DISABLED_SavesBothPanelsOpen) {
    StartGame();
    Play({1, 2, 3, 4, 6, 7});
    DrawSquares({9});
    kit.At(kit.Now() + 0.66 + 0.2, [&] { Save(main(), "qtt-virus-panel.png"); });
    Click(main().Command6);

    Click(main().Command8);
    Click(Option(1));
    MoveMouseOver(Option(1));
    Save(main(), "qtt-warfare-panel.png");

    DrawSquares({5});
    kit.At(kit.Now() + 0.66 + 2.2, [&] { Save(main(), "qtt-both-panels.png"); });
    Click(main().Command6);
}

} // namespace
} // namespace qtt::test
