// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace qtt::test {

// Drives Qt's event loop for the tests and captures error output by pointing the stderr descriptor
// at a temporary file.
void RunPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool WaitForGames(discovery::Browser& browser,
                  const std::function<bool(const std::vector<discovery::FoundGame>&)>& wanted,
                  std::chrono::milliseconds limit) {
    // The list may already match, and then no further change need come to wake the loop.
    if (wanted(browser.Games())) return true;
    QEventLoop loop;
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    browser.OnChanged = [&] {
        if (wanted(browser.Games())) loop.quit();
    };
    loop.exec();
    // The callback refers to this call's locals, so it must not outlive them.
    browser.OnChanged = nullptr;
    return wanted(browser.Games());
}

ErrorOutput::ErrorOutput() {
    std::fflush(stderr);
    FILE* file = std::tmpfile();
    if (file == nullptr) return;
    // The duplicate keeps the temporary file alive after fclose.
    file_ = dup(fileno(file));
    std::fclose(file);
    saved_ = dup(STDERR_FILENO);
    dup2(file_, STDERR_FILENO);
}

ErrorOutput::~ErrorOutput() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    close(file_);
}

std::string ErrorOutput::Text() const {
    std::fflush(stderr);
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        // stderr shares this descriptor's file offset, which pread leaves alone, so later output
        // still lands at the end.
        const ssize_t got = pread(file_, buffer, sizeof buffer, at);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    return text;
}

} // namespace qtt::test
