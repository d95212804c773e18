// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/SharedWindows.h"

#include <algorithm>
#include <cstdio>

#include "forms/FormGeometry.h"
#include "seat/Wire.h"

namespace qtt::seat {
namespace {

// FNV-1a: a layout or a wire format that differs in any byte gives another fingerprint; no
// secret rests on it.
class Fnv {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // The product wraps at 64 bits, as the hash intends. Each step builds on the last, so the
        // order of the bytes counts too.
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
    }
    // The closing zero byte marks where a text ends: without it "ab" then "c" would hash the same
    // as "a" then "bc".
    void Add(const std::string& text) {
        Add(text.data(), text.size());
        Add(std::uint8_t{0});
    }
    // Hashes the value's bytes as they lie in memory, so it suits plain numbers and enums, not
    // types that hold pointers or padding.
    template <class T> void Add(T value) { Add(&value, sizeof value); }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

} // namespace

SharedWindows::Size SharedWindows::Largest(std::uint8_t window) const {
    const WindowDesign& design = windows.at(window);
    double width = design.form.clientWidth, height = design.form.clientHeight;
    for (const ControlSpec& c : design.controls) {
        if (*c.parent != '\0') continue; // inside a frame, which is itself in the window
        width = std::max(width, c.left + c.width);
        height = std::max(height, c.top + c.height);
    }
    const FrameSize frame = FrameOf(design.form.border);
    width += (frame.left + frame.right) * kTwipsPerPixel;
    height += (frame.top + frame.bottom) * kTwipsPerPixel;
    // A panel slides open to its controls' edge and the cut-scene a little past its picture
    // (5145 of 5040); a quarter more holds both with room to spare.
    constexpr double kRoom = 1.25;
    return {width * kRoom, height * kRoom};
}

// The number is the window's position in the list, cut to one byte for the wire, so positions past
// 255 would not be told apart. If a name occurs twice, the first wins.
std::optional<std::uint8_t> SharedWindows::Number(const std::string& name) const {
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (name == windows[i].form.name) return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

std::string SharedWindows::Fingerprint() const { return Fingerprint(FormatSample()); }

std::string SharedWindows::Fingerprint(std::string_view format) const {
    Fnv fnv;
    fnv.Add(kMirrorFormatVersion);
    fnv.Add(std::string(format));
    for (const WindowDesign& w : windows) {
        fnv.Add(std::string(w.form.name));
        fnv.Add(w.form.caption);
        fnv.Add(w.form.clientWidth);
        fnv.Add(w.form.clientHeight);
        for (const ControlSpec& c : w.controls) {
            fnv.Add(std::string(c.name));
            fnv.Add(c.kind);
            fnv.Add(std::string(c.parent));
            fnv.Add(std::string(c.caption));
            for (const double v : {c.left, c.top, c.width, c.height}) fnv.Add(v);
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "qtt-%u-%016llx", unsigned{kMirrorFormatVersion},
                  static_cast<unsigned long long>(fnv.Value()));
    return text;
}

} // namespace qtt::seat
