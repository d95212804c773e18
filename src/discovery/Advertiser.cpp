// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "discovery/Advertiser.h"

#include "discovery/DaemonLink.h"
#include "discovery/ServiceRecord.h"

#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <utility>

namespace qtt::discovery {

namespace {

// Games of the same name on one network take "name #2", "name #3", ...; past this many, something
// else is wrong and the game goes unannounced.
constexpr int kNamesToTry = 100;

} // namespace

struct Advertiser::Impl {
    Impl(std::string name, std::uint16_t port, int version)
        : name_(InstanceName(std::move(name))), port_(port), txt_(VersionEntry(version)),
          link_([this](AvahiClient* client, AvahiClientState state) { OnState(client, state); }) {
        link_.Start();
    }

    ~Impl() {
        // Freeing the group withdraws the game: the daemon says goodbye for it on the network.
        if (group_ != nullptr) avahi_entry_group_free(group_);
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void OnState(AvahiClient* client, AvahiClientState state) {
        switch (state) {
        case AVAHI_CLIENT_S_RUNNING: Publish(client); break;
        case AVAHI_CLIENT_S_REGISTERING:
        case AVAHI_CLIENT_S_COLLISION:
            // The computer is being renamed; the game comes back with the new host name.
            if (group_ != nullptr) avahi_entry_group_reset(group_);
            break;
        case AVAHI_CLIENT_FAILURE:
            if (group_ != nullptr) avahi_entry_group_free(group_);
            group_ = nullptr;
            break;
        case AVAHI_CLIENT_CONNECTING: break;
        }
    }

    static void OnGroupState(AvahiEntryGroup* group, AvahiEntryGroupState state, void* self) {
        // Another computer announced the name first: take the next one.
        if (state != AVAHI_ENTRY_GROUP_COLLISION) return;
        auto* impl = static_cast<Impl*>(self);
        impl->TakeNextName();
        impl->Publish(avahi_entry_group_get_client(group));
    }

    void Publish(AvahiClient* client) {
        if (group_ == nullptr) group_ = avahi_entry_group_new(client, &Impl::OnGroupState, this);
        if (group_ == nullptr) return;
        for (int tried = 0; tried < kNamesToTry; ++tried) {
            avahi_entry_group_reset(group_);
            const int added = avahi_entry_group_add_service(
                group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags{}, name_.c_str(),
                kServiceType, nullptr, nullptr, port_, txt_.c_str(), nullptr);
            // A service of this computer has the name already.
            if (added == AVAHI_ERR_COLLISION) {
                TakeNextName();
                continue;
            }
            if (added == AVAHI_OK) avahi_entry_group_commit(group_);
            return;
        }
    }

    void TakeNextName() {
        char* next = avahi_alternative_service_name(name_.c_str());
        if (next == nullptr) return;
        name_ = next;
        avahi_free(next);
    }

    std::string name_;
    std::uint16_t port_;
    std::string txt_;
    // Made before the group and freed after it: the group belongs to the link's client.
    DaemonLink link_;
    AvahiEntryGroup* group_ = nullptr;
};

Advertiser::Advertiser(std::string name, std::uint16_t port, int version)
    : impl_(std::make_unique<Impl>(std::move(name), port, version)) {}

Advertiser::~Advertiser() = default;

const std::string& Advertiser::Name() const { return impl_->name_; }

} // namespace qtt::discovery
