// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Seating.h"

namespace qtt {

// Anything else on the command line is passed over, as the game always has.
Seating ReadSeating(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--host") return {Seating::Kind::Host, {}};
        if (arguments[i] == "--join") {
            const bool given = i + 1 < arguments.size() && !arguments[i + 1].starts_with("-");
            return {Seating::Kind::Join, given ? arguments[i + 1] : std::string()};
        }
    }
    return {};
}

} // namespace qtt
