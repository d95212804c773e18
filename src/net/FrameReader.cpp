// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/FrameReader.h"

#include <cstdint>

namespace qtt::net {

std::string Frame(std::string_view message) {
    const auto length = static_cast<std::uint32_t>(message.size());
    std::string frame;
    frame.reserve(kFrameHeaderBytes + message.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        frame.push_back(static_cast<char>((length >> shift) & 0xFF));
    }
    frame.append(message);
    return frame;
}

void FrameReader::Feed(std::string_view bytes) {
    if (Broken()) return;
    // Read bytes are dropped from the front only once they are most of the buffer, so a long
    // run of small messages costs no quadratic copying.
    if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    buffer_.append(bytes);
}

std::optional<std::string> FrameReader::Next() {
    if (Broken() || Buffered() < kFrameHeaderBytes) return std::nullopt;
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < kFrameHeaderBytes; ++i) {
        length = (length << 8) | static_cast<unsigned char>(buffer_[start_ + i]);
    }
    if (length > limit_) {
        fault_ = "a message of " + std::to_string(length) + " bytes, more than the " +
                 std::to_string(limit_) + " allowed";
        buffer_.clear();
        start_ = 0;
        return std::nullopt;
    }
    if (Buffered() - kFrameHeaderBytes < length) return std::nullopt;
    std::string message = buffer_.substr(start_ + kFrameHeaderBytes, length);
    start_ += kFrameHeaderBytes + length;
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    return message;
}

} // namespace qtt::net
