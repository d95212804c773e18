// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/common/AlsaLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace qtt {

namespace {

template <typename Function> bool Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

bool BindAll(void* library, AlsaLibrary& alsa) {
    // clang-format off
    return Bind(library, "snd_pcm_open",            alsa.pcmOpen) &&
           Bind(library, "snd_pcm_nonblock",        alsa.pcmNonblock) &&
           Bind(library, "snd_pcm_set_params",      alsa.pcmSetParams) &&
           Bind(library, "snd_pcm_get_params",      alsa.pcmGetParams) &&
           Bind(library, "snd_pcm_writei",          alsa.pcmWritei) &&
           Bind(library, "snd_pcm_recover",         alsa.pcmRecover) &&
           Bind(library, "snd_pcm_drop",            alsa.pcmDrop) &&
           Bind(library, "snd_pcm_close",           alsa.pcmClose) &&
           Bind(library, "snd_strerror",            alsa.strerror) &&
           Bind(library, "snd_lib_error_set_local", alsa.errorSetLocal);
    // clang-format on
}

// `extraFlags` RTLD_NOLOAD only looks for a library already loaded. The library stays loaded
// for good once bound: its plugins and configuration cache outlive any one device.
const AlsaLibrary* Bound(int extraFlags, std::string* error) {
    static std::mutex mutex;
    static AlsaLibrary alsa{};
    static bool bound = false;
    std::lock_guard lock(mutex);
    if (bound) return &alsa;
    void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | extraFlags);
    bound = library != nullptr && BindAll(library, alsa);
    if (bound) return &alsa;
    const char* reason = ::dlerror(); // read even when unwanted, so that it is not left pending
    if (error != nullptr) *error = reason != nullptr ? reason : "libasound.so.2 is incomplete";
    if (library != nullptr) ::dlclose(library);
    return nullptr;
}

} // namespace

const AlsaLibrary* LoadAlsa(std::string& error) { return Bound(0, &error); }

const AlsaLibrary* LoadedAlsa() { return Bound(RTLD_NOLOAD, nullptr); }

} // namespace qtt
