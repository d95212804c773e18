// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paths/ProgramFiles.h"
#include "paths/ProgramModule.h"
#include "sound/face/MusicPlayer.h"
#include "words/Words.h"

namespace qtt {
namespace {

// The module as the build names it, in the program's folder.
constexpr const char* kMusicModuleFile = "libqtt_music.so";

// Set only once the module has loaded and its version matches, and never cleared, so later calls
// skip the loading.
const MusicPlayer* loaded = nullptr;

// A failure leaves loaded null, so the next Play tries again and reports its own error.
const MusicPlayer* Load(std::string& error) {
    if (loaded) return loaded;
    const auto* api = static_cast<const MusicModuleApi*>(
        LoadProgramModule(kMusicModuleFile, "qtt_music_module", error));
    if (!api) return nullptr;
    // Checked before player is touched, because its layout is known only when the versions agree.
    if (api->version != kMusicModuleVersion) {
        error = "The music player does not match this game: " + ProgramFile(kMusicModuleFile);
        return nullptr;
    }
    return loaded = &api->player;
}

void Play(MusicHost& host, const std::string& path, bool repeat) {
    std::string error;
    if (const MusicPlayer* player = Load(error))
        player->play(host, path, repeat);
    else
        host.ReportTrouble(GAME_TEXT("MsgBox", "The music player could not be loaded: %1"), error,
                           MusicTrouble::kFailure);
}

// Goes by loaded instead of calling Load, so that stopping never brings the module in.
void Stop() {
    if (loaded) loaded->stop();
}

} // namespace

const MusicPlayer& PlayerInModule() {
    static const MusicPlayer player{.play = Play, .stop = Stop};
    return player;
}

} // namespace qtt
