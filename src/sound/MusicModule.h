#pragma once
#include <string>

#include "MusicHost.h"

namespace qtt {

// What the music module offers the game, found by the name "qtt_music_module".
inline constexpr int kMusicModuleVersion = 1;
inline constexpr const char* kMusicModuleFile = "libqtt_music.so";

struct MusicModuleApi {
    int version;
    void (*play)(MusicHost& host, const std::string& path, bool repeat);
    void (*stop)();
};

} // namespace qtt
