// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/PieceStore.h"

#include <algorithm>

namespace qtt {

namespace {

class MemoryPieceStore final : public PieceStore {
public:
    explicit MemoryPieceStore(std::int64_t capacity)
        : capacity_(capacity),
          // Left uninitialised: pages that the rendering never reaches are never made resident.
          samples_(new std::int16_t[static_cast<std::size_t>(capacity) * 2]) {}

    bool Append(const std::int16_t* frames, std::int64_t count) override {
        if (count > capacity_ - size_) return false;
        std::copy_n(frames, count * 2, samples_.get() + size_ * 2);
        size_ += count;
        return true;
    }

    void Read(std::int64_t frame, std::int64_t count, std::int16_t* to) const override {
        std::copy_n(samples_.get() + frame * 2, count * 2, to);
    }

    void Complete(std::int64_t) override {}

private:
    std::int64_t capacity_;
    std::int64_t size_ = 0; // written only by the rendering's thread
    std::unique_ptr<std::int16_t[]> samples_;
};

} // namespace

std::unique_ptr<PieceStore> NewMemoryPieceStore(std::int64_t capacity) {
    return std::make_unique<MemoryPieceStore>(capacity);
}

} // namespace qtt
