// PlayMusic and StopMusic for the game itself: the first PlayMusic loads the music module from
// the program's folder; before that nothing can be open, so StopMusic has nothing to stop.
#include <dlfcn.h>

#include "BackgroundMusic.h"
#include "MusicModule.h"
#include "Settings.h"

namespace qtt {
namespace {

const MusicModuleApi* module = nullptr;

const MusicModuleApi* Load(std::string& error) {
    if (module) return module;
    const std::string path = ProgramFolder() + "/" + kMusicModuleFile;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = ::dlerror();
        return nullptr;
    }
    using Entry = const MusicModuleApi* (*)();
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, "qtt_music_module"));
    const MusicModuleApi* api = entry ? entry() : nullptr;
    if (!api || api->version != kMusicModuleVersion) {
        error = "The music player does not match this game: " + path;
        return nullptr;
    }
    return module = api;
}

} // namespace

void PlayMusic(MusicHost& host, const std::string& path, bool repeat) {
    std::string error;
    if (const MusicModuleApi* api = Load(error))
        api->play(host, path, repeat);
    else
        host.MessageBox("The music player could not be loaded: " + error, 48);
}

void StopMusic() {
    if (module) module->stop();
}

} // namespace qtt
