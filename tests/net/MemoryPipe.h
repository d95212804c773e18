// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "net/ByteStream.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace qtt::net::test {

// Two ends of a line in memory. Bytes written wait until the test pumps them across, so each
// test says exactly what arrives when.
class MemoryPipe {
public:
    class End;
    MemoryPipe();
    ~MemoryPipe();

    // The ends, to be handed to links; the pipe keeps working after they are gone.
    std::unique_ptr<ByteStream> TakeFirst();
    std::unique_ptr<ByteStream> TakeSecond();

    // Delivers what is in flight, and the tasks posted with Soon, until nothing is left.
    void Pump();
    // Bytes pushed in as if the first (0) or second (1) end had written them.
    void Inject(int from, std::string bytes);
    // From now on, what `from` writes is lost.
    void Cut(int from) { cut_[from] = true; }
    // While held, what `from` writes stays in flight, as over a line that loses packets while
    // the links stay up; let go, it arrives.
    void Hold(int from, bool held) { held_[from] = held; }
    // The other side hangs up on end `to`.
    void Hangup(int to);
    bool Closed(int end) const { return closed_[end]; }
    // Bytes end `from` has written so far.
    std::size_t Written(int from) const { return written_[from]; }

private:
    friend class End;
    struct Delivery {
        int to;
        std::string bytes;
    };
    End* ends_[2] = {nullptr, nullptr};
    std::unique_ptr<End> owned_[2];
    std::deque<Delivery> inFlight_;
    std::deque<std::pair<std::weak_ptr<int>, std::function<void()>>> tasks_;
    bool cut_[2] = {false, false};
    bool held_[2] = {false, false};
    bool closed_[2] = {false, false};
    std::size_t written_[2] = {0, 0};
};

} // namespace qtt::net::test
