// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paths/ProgramModule.h"

#include <dlfcn.h>

#include "paths/ProgramFiles.h"

namespace qtt {

// Finds the module in the program's folder, looks up its entry by name and returns what the entry
// gives. RTLD_NOW makes an unresolved function fail here, with a reason, and not at its first
// call.
const void* LoadProgramModule(const char* file, const char* entry, std::string& error) {
    const std::string path = ProgramFile(file);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = ::dlerror();
        return nullptr;
    }
    using Entry = const void* (*)();
    auto offered = reinterpret_cast<Entry>(::dlsym(handle, entry));
    if (!offered) {
        error = "The module does not match this game: " + path;
        return nullptr;
    }
    return offered();
}

} // namespace qtt
