// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole program on virtual time, with the random square chosen by the test and a recorder
// that turns what the window shows into a timeline of erasures, messages and status texts.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "attacks/Attacks.h"
#include "support/GameFixture.h"

namespace qtt::test {

// One width or height of the window, with the time it was first seen.
struct Size {
    double time;
    int value;
};

class AttackTest : public GameTest {
protected:
    ~AttackTest() override { InstallRandomSource({}); }

    Battlefield& field() { return app.Field(); }
    int width() { return static_cast<int>(main().Width()); }
    int height() { return static_cast<int>(main().Height()); }
    std::string message() { return main().virusMessage.Caption(); }

    // The random draws fall on these squares in turn, the last one over and over.
    void DrawSquares(const std::vector<int>& squares) {
        InstallRandomSource([this, squares] {
            const int n = squares[std::min(draws, squares.size() - 1)];
            ++draws;
            return (n - 0.5) / 9;
        });
    }
    std::size_t draws = 0;

    // A mark on every square, so that every erasure shows.
    void FillBoard() {
        for (int n = 1; n <= 9; ++n) game().Square(n).SetCaption(n % 2 ? "X" : "O");
    }

    // The strike grid cell aimed at a square, and the four options.
    Label& GridCell(int target) { return main().StrikeCell(target); }
    OptionButton& Option(int n) { return *field().weapons[static_cast<std::size_t>(n - 1)]; }
    // 1 to 4 for the selected option, 0 for none.
    int Chosen() {
        for (int n = 1; n <= 4; ++n)
            if (Option(n).Value()) return n;
        return 0;
    }

    // Records the board, the virus message, the status and the window's size from now on.
    void Record() {
        recordedFrom_ = kit.Now();
        kit.Watch([this] {
            std::string mask;
            for (int n = 1; n <= 9; ++n) mask += square(n).empty() ? '.' : '#';
            return mask + '\t' + message() + '\t' + status() + '\t' + std::to_string(width()) +
                   '\t' + std::to_string(height());
        });
    }

    struct Frame {
        double time;
        std::string board, message, status;
        int width, height;
    };
    std::vector<Frame> Frames() {
        kit.RunFor(kStep); // a change made after a handler's last wait is seen here
        std::vector<Frame> frames;
        for (const auto& sample : kit.Samples()) {
            std::istringstream in(sample.value);
            Frame f{sample.time, {}, {}, {}, 0, 0};
            std::string w, h;
            std::getline(in, f.board, '\t');
            std::getline(in, f.message, '\t');
            std::getline(in, f.status, '\t');
            std::getline(in, w, '\t');
            std::getline(in, h, '\t');
            f.width = std::stoi(w);
            f.height = std::stoi(h);
            frames.push_back(f);
        }
        return frames;
    }

    // What changed, as "seconds what", timed from the moment Record() was called plus
    // `offset`. The kit samples after each clock step, so it sees a change that a handler makes
    // between two waits one step after it was made.
    std::vector<std::string> Timeline(double offset = 0, bool withStatus = true) {
        const auto frames = Frames();
        std::vector<std::string> events;
        const double origin = recordedFrom_ + kStep + offset;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            const Frame& was = frames[i - 1];
            const Frame& is = frames[i];
            const std::string at = Seconds(is.time - origin) + " ";
            for (int n = 1; n <= 9; ++n)
                if (was.board[n - 1] == '#' && is.board[n - 1] == '.')
                    events.push_back(at + "erase " + std::to_string(n));
            if (was.message != is.message) events.push_back(at + "message \"" + is.message + "\"");
            if (withStatus && was.status != is.status)
                events.push_back(at + "status \"" + is.status + "\"");
        }
        return events;
    }

    // The distinct sizes the window went through, with the time each was first seen.
    std::vector<Size> Widths() { return Sizes(&Frame::width); }
    std::vector<Size> Heights() { return Sizes(&Frame::height); }

    static std::string Seconds(double t) {
        const long cs = std::lround(t * 100);
        char text[32];
        std::snprintf(text, sizeof text, "%s%ld.%02ld", cs < 0 ? "-" : "", std::labs(cs) / 100,
                      std::labs(cs) % 100);
        return text;
    }

    static constexpr double kStep = 0.01;

private:
    double recordedFrom_ = 0;

    std::vector<Size> Sizes(int Frame::* member) {
        std::vector<Size> sizes;
        for (const Frame& f : Frames())
            if (sizes.empty() || sizes.back().value != f.*member)
                sizes.push_back({f.time, f.*member});
        return sizes;
    }
};

// Whether a run of sizes moves one pixel (15 twips) per clock step from `from` to `to`.
inline ::testing::AssertionResult OnePixelPerStep(const std::vector<Size>& run) {
    for (std::size_t i = 1; i < run.size(); ++i) {
        if (std::abs(run[i].value - run[i - 1].value) != 15)
            return ::testing::AssertionFailure()
                   << "step " << i << ": " << run[i - 1].value << " to " << run[i].value;
        if (std::abs(run[i].time - run[i - 1].time - 0.01) > 1e-9)
            return ::testing::AssertionFailure()
                   << "step " << i << " took " << run[i].time - run[i - 1].time << " s";
    }
    return ::testing::AssertionSuccess();
}

} // namespace qtt::test
