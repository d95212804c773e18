// The music player as a module of its own: the game loads it, and FluidSynth with its many
// libraries, only when a game first starts with sound on, so start-up never pays for them.
#include "BackgroundMusic.h"
#include "MusicModule.h"

namespace {

const qtt::MusicModuleApi kApi{
    .version = qtt::kMusicModuleVersion,
    .play = [](qtt::MusicHost& host, const std::string& path, bool repeat) {
        qtt::PlayMusic(host, path, repeat);
    },
    .stop = [] { qtt::StopMusic(); },
};

} // namespace

extern "C" __attribute__((visibility("default"))) const qtt::MusicModuleApi* qtt_music_module() {
    return &kApi;
}
