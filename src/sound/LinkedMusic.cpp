#include "sound/BackgroundMusic.h"
#include "sound/MusicPlayer.h"

namespace qtt {

const MusicPlayer& LinkedMusic() {
    static const MusicPlayer player{.play = PlayMusic, .stop = StopMusic};
    return player;
}

} // namespace qtt
