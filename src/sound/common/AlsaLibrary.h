// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <alsa/asoundlib.h>

#include <string>

namespace qtt {

// The part of ALSA the game uses, bound at run time: a game that plays through PulseAudio never
// maps libasound, which costs about 300 kB of resident memory even when unused.
struct AlsaLibrary {
    decltype(&snd_pcm_open) pcmOpen;
    decltype(&snd_pcm_nonblock) pcmNonblock;
    decltype(&snd_pcm_set_params) pcmSetParams;
    decltype(&snd_pcm_get_params) pcmGetParams;
    decltype(&snd_pcm_writei) pcmWritei;
    decltype(&snd_pcm_recover) pcmRecover;
    decltype(&snd_pcm_drop) pcmDrop;
    decltype(&snd_pcm_close) pcmClose;
    decltype(&snd_strerror) strerror;
    decltype(&snd_lib_error_set_local) errorSetLocal;
};

// ALSA, loaded on the first call; nullptr with the reason in `error` when it cannot be.
const AlsaLibrary* LoadAlsa(std::string& error);

// ALSA if it is in the process already, loaded by the game or by another library; else nullptr.
const AlsaLibrary* LoadedAlsa();

} // namespace qtt
