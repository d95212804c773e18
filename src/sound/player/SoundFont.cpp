// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/SoundFont.h"

#include "sound/player/Mci.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace qtt {

namespace {

constexpr std::string_view kSystemFolder = "/usr/share/sounds/sf2";

// Debian's configurable default first, then the small and the large General MIDI sets.
constexpr std::array<std::string_view, 3> kCandidates{"default-GM.sf2", "TimGM6mb.sf2",
                                                      "FluidR3_GM.sf2"};

std::string& FolderOverride() {
    static std::string folder;
    return folder;
}

std::filesystem::path Folder() {
    const auto& folder = FolderOverride();
    return folder.empty() ? std::filesystem::path(kSystemFolder) : std::filesystem::path(folder);
}

} // namespace

std::optional<std::string> FindGeneralMidiSoundFont() {
    for (const auto name : kCandidates) {
        const auto path = Folder() / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    return std::nullopt;
}

// Paths alone, with no word of English: the description stands inside a translated message.
std::string SoundFontSearchDescription() {
    std::string paths;
    for (const auto name : kCandidates) {
        paths += (paths.empty() ? "" : ", ") + (Folder() / name).string();
    }
    return paths;
}

void SetSoundFontFolderForTesting(std::string folder) {
    // The loaded SoundFont may come from the old folder: start afresh.
    ForgetMusicRendering();
    FolderOverride() = std::move(folder);
}

} // namespace qtt
