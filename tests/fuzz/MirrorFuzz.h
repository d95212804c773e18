// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a host sends, as a guest takes it: messages built of the wire's own ops, with windows,
// controls, numbers and texts at and past the edges of what a real game sends, some of them
// damaged byte by byte; each decoded and applied to a guest's windows as the guest does, and
// painted. A message refused hangs the guest up with its windows as far as it went; the next
// goes on from there. Any crash, sanitizer report or window grown past its bounds is a fault.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace qtt::fuzz {

// A choice among `count`, from 0: random numbers or the fuzzer's bytes.
using Choose = std::function<std::uint32_t(std::uint32_t count)>;

std::vector<std::string> HostMessages(const Choose& choose);

// Empty when the guest took the messages as it should, else what went wrong.
std::string ApplyAsGuest(const std::vector<std::string>& messages);

// The Qt application the guest's windows need, once per process: on the offscreen platform
// unless another is asked for (QT_QPA_PLATFORM=wayland, under a compositor).
std::unique_ptr<QApplication> StartGuest();

} // namespace qtt::fuzz
