// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/render/SoundFontLoader.h"

#include "sound/render/SoundFontSubset.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace qtt {

namespace {

// The presets wanted of each SoundFont path. FluidSynth opens the file again to read samples:
// when presets are pinned, and from its audio thread for any preset that is not.
struct Wanted {
    std::mutex lock;
    std::map<std::string, std::set<MidiPreset>> byPath;
};

Wanted& TheWanted() {
    static Wanted wanted;
    return wanted;
}

std::optional<std::set<MidiPreset>> WantedOf(const std::string& path) {
    Wanted& wanted = TheWanted();
    std::lock_guard guard(wanted.lock);
    const auto found = wanted.byPath.find(path);
    if (found == wanted.byPath.end()) return std::nullopt;
    return found->second;
}

// An open file as FluidSynth reads it: the real file's bytes up to its preset lists (with the
// RIFF size of the whole changed), then the new lists from memory.
struct ViewedFile {
    std::ifstream in;
    std::optional<SoundFontView> view;
    std::uint64_t size = 0;
    std::uint64_t position = 0;
    std::uint64_t streamAt = 0; // where the real file's stream stands, to seek only on jumps

    bool ReadReal(std::uint64_t at, char* to, std::uint64_t count) {
        if (at != streamAt || !in) {
            in.clear();
            in.seekg(static_cast<std::streamoff>(at));
        }
        in.read(to, static_cast<std::streamsize>(count));
        streamAt = at + static_cast<std::uint64_t>(std::max<std::streamsize>(0, in.gcount()));
        return static_cast<std::uint64_t>(in.gcount()) == count;
    }

    bool Read(char* to, std::uint64_t count) {
        if (count > size || position > size - count) return false;
        const std::uint64_t start = position;
        if (!view) {
            if (!ReadReal(start, to, count)) return false;
            position += count;
            return true;
        }
        const std::uint64_t kept = view->keptBytes;
        const std::uint64_t fromFile = start < kept ? std::min(count, kept - start) : 0;
        if (fromFile > 0 && !ReadReal(start, to, fromFile)) return false;
        // The RIFF size field, bytes 4 to 7, describes the new whole.
        for (std::uint64_t i = std::max<std::uint64_t>(start, 4);
             i < std::min<std::uint64_t>(start + fromFile, 8); ++i)
            to[i - start] = static_cast<char>(view->riffSize >> (8 * (i - 4)));
        if (fromFile < count) {
            const std::uint64_t listsAt = start + fromFile - kept;
            std::copy_n(view->presetLists.begin() + static_cast<std::ptrdiff_t>(listsAt),
                        count - fromFile, to + fromFile);
        }
        position += count;
        return true;
    }
};

void* OpenViewed(const char* filename) {
    auto file = std::make_unique<ViewedFile>();
    file->in.open(filename, std::ios::binary);
    if (!file->in) return nullptr;
    if (const auto presets = WantedOf(filename)) file->view = SubsetSoundFont(file->in, *presets);
    if (const auto& view = file->view) {
        file->size = view->keptBytes + view->presetLists.size();
    } else {
        file->in.clear();
        file->in.seekg(0, std::ios::end);
        file->size = static_cast<std::uint64_t>(std::max<std::streamoff>(0, file->in.tellg()));
    }
    file->in.clear();
    file->in.seekg(0);
    return file.release();
}

int ReadViewed(void* buffer, fluid_long_long_t count, void* handle) {
    if (count < 0) return FLUID_FAILED;
    auto* file = static_cast<ViewedFile*>(handle);
    return file->Read(static_cast<char*>(buffer), static_cast<std::uint64_t>(count)) ? FLUID_OK
                                                                                     : FLUID_FAILED;
}

int SeekViewed(void* handle, fluid_long_long_t offset, int origin) {
    auto* file = static_cast<ViewedFile*>(handle);
    const fluid_long_long_t base = origin == SEEK_SET ? 0
                                   : origin == SEEK_CUR
                                       ? static_cast<fluid_long_long_t>(file->position)
                                   : origin == SEEK_END ? static_cast<fluid_long_long_t>(file->size)
                                                        : -1;
    if (base < 0 || base + offset < 0) return FLUID_FAILED;
    file->position = static_cast<std::uint64_t>(base + offset);
    return FLUID_OK;
}

fluid_long_long_t TellViewed(void* handle) {
    return static_cast<fluid_long_long_t>(static_cast<ViewedFile*>(handle)->position);
}

int CloseViewed(void* handle) {
    delete static_cast<ViewedFile*>(handle);
    return FLUID_OK;
}

} // namespace

void AddPresetSubsetLoader(fluid_settings_t* settings, fluid_synth_t* synth) {
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (loader == nullptr) return; // the synthesizer's own loader reads files whole
    fluid_sfloader_set_callbacks(loader, OpenViewed, ReadViewed, SeekViewed, TellViewed,
                                 CloseViewed);
    fluid_synth_add_sfloader(synth, loader);
}

int LoadSoundFontPresets(fluid_synth_t* synth, const std::string& path,
                         const std::set<MidiPreset>& presets) {
    {
        Wanted& wanted = TheWanted();
        std::lock_guard guard(wanted.lock);
        wanted.byPath[path] = presets;
    }
    return fluid_synth_sfload(synth, path.c_str(), 1);
}

} // namespace qtt
