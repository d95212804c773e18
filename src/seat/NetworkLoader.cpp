// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/EventPump.h"
#include "paths/ProgramFiles.h"
#include "paths/ProgramModule.h"
#include "seat/Network.h"

namespace qtt::seat {
namespace {

// The module as the build names it, in the program's folder.
constexpr const char* kNetworkModuleFile = "libqtt_network.so";

} // namespace

void HangUpAndLetGo(std::unique_ptr<net::Link>& link) {
    if (!link) return;
    link->Close();
    Defer([gone = std::shared_ptr<net::Link>(std::move(link))] {});
}

const Network* NetworkInModule(std::string& error) {
    static const Network* loaded = nullptr;
    if (loaded) return loaded;
    const auto* api = static_cast<const NetworkModuleApi*>(
        LoadProgramModule(kNetworkModuleFile, "qtt_network_module", error));
    if (!api) return nullptr;
    if (api->version != kNetworkModuleVersion || !api->network) {
        error = "The network module does not match this game: " + ProgramFile(kNetworkModuleFile);
        return nullptr;
    }
    return loaded = api->network;
}

} // namespace qtt::seat
