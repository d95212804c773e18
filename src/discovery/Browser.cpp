// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "discovery/Browser.h"

#include "discovery/DaemonLink.h"
#include "discovery/ServiceRecord.h"
#include "discovery/Sightings.h"

#include <avahi-client/lookup.h>
#include <avahi-common/address.h>
#include <avahi-common/strlst.h>
#include <map>
#include <net/if.h>
#include <optional>
#include <string>
#include <tuple>

namespace qtt::discovery {

namespace {

// Where a game was seen: the same name on another interface or address family is another
// sighting of it.
using SightingKey = std::tuple<AvahiIfIndex, AvahiProtocol, std::string, std::string>;

bool IsLinkLocal(const AvahiAddress& address) {
    return address.proto == AVAHI_PROTO_INET6 && address.data.ipv6.address[0] == 0xFE &&
           (address.data.ipv6.address[1] & 0xC0U) == 0x80U;
}

Reach ReachOf(const AvahiAddress& address) {
    if (address.proto == AVAHI_PROTO_INET) return Reach::Ipv4;
    return IsLinkLocal(address) ? Reach::Ipv6LinkLocal : Reach::Ipv6;
}

// A link-local address reaches the game only through the interface it was seen on.
std::string AddressText(const AvahiAddress& address, AvahiIfIndex interface) {
    char text[AVAHI_ADDRESS_STR_MAX] = {};
    avahi_address_snprint(text, sizeof text, &address);
    std::string result = text;
    char name[IF_NAMESIZE] = {};
    if (IsLinkLocal(address) && if_indextoname(static_cast<unsigned>(interface), name) != nullptr)
        result += std::string("%") + name;
    return result;
}

std::vector<std::string> Entries(AvahiStringList* txt) {
    std::vector<std::string> entries;
    for (AvahiStringList* entry = txt; entry != nullptr; entry = avahi_string_list_get_next(entry))
        entries.emplace_back(reinterpret_cast<const char*>(avahi_string_list_get_text(entry)),
                             avahi_string_list_get_size(entry));
    return entries;
}

} // namespace

struct Browser::Impl {
    explicit Impl(Browser& owner)
        : owner_(owner),
          link_([this](AvahiClient* client, AvahiClientState state) { OnState(client, state); }) {
        link_.Start();
    }

    ~Impl() {
        if (notice_ != 0) g_source_remove(notice_);
        Forget();
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // A game being resolved, or resolved: where it is.
    struct Lookup {
        AvahiServiceResolver* resolver = nullptr;
        std::optional<Sighting> sighting;
    };

    void OnState(AvahiClient* client, AvahiClientState state) {
        if (state == AVAHI_CLIENT_S_RUNNING && browser_ == nullptr) {
            browser_ =
                avahi_service_browser_new(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, kServiceType,
                                          nullptr, AvahiLookupFlags{}, &Impl::OnBrowsed, this);
        } else if (state == AVAHI_CLIENT_FAILURE) {
            Forget();
            Changed();
        }
    }

    static void OnBrowsed(AvahiServiceBrowser* browser, AvahiIfIndex interface,
                          AvahiProtocol protocol, AvahiBrowserEvent event, const char* name,
                          const char* type, const char* domain, AvahiLookupResultFlags /*flags*/,
                          void* self) {
        auto* impl = static_cast<Impl*>(self);
        switch (event) {
        case AVAHI_BROWSER_NEW: {
            Lookup& lookup = impl->lookups_[SightingKey(interface, protocol, name, domain)];
            if (lookup.resolver != nullptr) break;
            // The address of the family the game was seen over: each family is a sighting.
            lookup.resolver = avahi_service_resolver_new(
                avahi_service_browser_get_client(browser), interface, protocol, name, type, domain,
                protocol, AvahiLookupFlags{}, &Impl::OnResolved, impl);
            if (lookup.resolver == nullptr)
                impl->lookups_.erase(SightingKey(interface, protocol, name, domain));
            break;
        }
        case AVAHI_BROWSER_REMOVE: {
            const auto found = impl->lookups_.find(SightingKey(interface, protocol, name, domain));
            if (found == impl->lookups_.end()) break;
            avahi_service_resolver_free(found->second.resolver);
            impl->lookups_.erase(found);
            impl->Changed();
            break;
        }
        case AVAHI_BROWSER_FAILURE:
            impl->Forget();
            impl->Changed();
            break;
        case AVAHI_BROWSER_ALL_FOR_NOW:
        case AVAHI_BROWSER_CACHE_EXHAUSTED: break;
        }
    }

    // The resolver stays while the game is there, and tells of its changes too.
    static void OnResolved(AvahiServiceResolver* resolver, AvahiIfIndex interface,
                           AvahiProtocol /*protocol*/, AvahiResolverEvent event, const char* name,
                           const char* /*type*/, const char* /*domain*/, const char* host,
                           const AvahiAddress* address, std::uint16_t port, AvahiStringList* txt,
                           AvahiLookupResultFlags /*flags*/, void* self) {
        auto* impl = static_cast<Impl*>(self);
        auto lookup = impl->lookups_.begin();
        while (lookup != impl->lookups_.end() && lookup->second.resolver != resolver) ++lookup;
        if (lookup == impl->lookups_.end()) return;
        if (event == AVAHI_RESOLVER_FOUND && address != nullptr) {
            lookup->second.sighting =
                Sighting{FoundGame{name, host, AddressText(*address, interface), port,
                                   VersionIn(Entries(txt))},
                         ReachOf(*address), interface};
        } else {
            // Not resolved in time: the game is left out until it is announced again.
            avahi_service_resolver_free(resolver);
            impl->lookups_.erase(lookup);
        }
        impl->Changed();
    }

    // Frees whatever was made with the client.
    void Forget() {
        for (auto& [key, lookup] : lookups_) avahi_service_resolver_free(lookup.resolver);
        lookups_.clear();
        if (browser_ != nullptr) avahi_service_browser_free(browser_);
        browser_ = nullptr;
    }

    // Tells the owner from a source of its own on the main context: a change comes inside Avahi's
    // message handling, where the owner must not wait (Avahi would stay deaf until it returned)
    // nor destroy the browser. Changes that come together are told once.
    void Changed() {
        if (notice_ == 0) notice_ = g_timeout_add(0, &Impl::Notice, this);
    }

    static gboolean Notice(gpointer self) {
        auto* impl = static_cast<Impl*>(self);
        impl->notice_ = 0;
        std::vector<Sighting> sightings;
        for (const auto& [key, lookup] : impl->lookups_)
            if (lookup.sighting) sightings.push_back(*lookup.sighting);
        std::vector<FoundGame> games = GamesSeen(sightings);
        if (games == impl->games_) return G_SOURCE_REMOVE;
        impl->games_ = std::move(games);
        // A copy: the call may replace the handler, or destroy the browser and the handler with it.
        if (const std::function<void()> changed = impl->owner_.OnChanged) changed();
        return G_SOURCE_REMOVE;
    }

    Browser& owner_;
    std::vector<FoundGame> games_;
    guint notice_ = 0;
    // Made before the browser and the resolvers and freed after them: they belong to its client.
    DaemonLink link_;
    AvahiServiceBrowser* browser_ = nullptr;
    std::map<SightingKey, Lookup> lookups_;
};

Browser::Browser() : impl_(std::make_unique<Impl>(*this)) {}

Browser::~Browser() = default;

const std::vector<FoundGame>& Browser::Games() const { return impl_->games_; }

} // namespace qtt::discovery
