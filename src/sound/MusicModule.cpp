// The music player as a module of its own, loaded by the game on first use.
#include "sound/MusicPlayer.h"

extern "C" __attribute__((visibility("default"))) const qtt::MusicModuleApi* qtt_music_module() {
    static const qtt::MusicModuleApi api{.version = qtt::kMusicModuleVersion,
                                         .player = qtt::LinkedMusic()};
    return &api;
}
