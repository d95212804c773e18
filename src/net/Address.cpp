// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/Address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <tuple>

namespace qtt::net {

namespace {

// The limits DNS sets on a written host name and on one part of it between dots.
constexpr std::size_t kLongestName = 253;
constexpr std::size_t kLongestLabel = 63;

// Compared by range rather than with the C library's isdigit, so the locale plays no part and a
// char with a negative value is simply no digit.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Returns a view into the caller's text, which must outlive it; text of blanks alone becomes
// empty.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Sixteen bytes hold an address of either family. inet_pton needs a string ending in a null, which
// a view need not have, so the text is copied first; anything but 1 means that it did not parse.
bool ParsesAs(int family, std::string_view text) {
    std::array<unsigned char, 16> address{};
    return inet_pton(family, std::string(text).c_str(), address.data()) == 1;
}

// "fe80::1" or "fe80::1%eth0": the address, then the interface a link-local one is reached by.
bool IsIpv6(std::string_view text) {
    const std::size_t percent = text.find('%');
    if (percent != std::string_view::npos) {
        const std::string_view zone = text.substr(percent + 1);
        const auto zoneChar = [](char c) {
            return IsLetterOrDigit(c) || c == '-' || c == '_' || c == '.';
        };
        // The empty zone of "fe80::1%" has to be refused by name, since all_of holds for an empty
        // range. Whether an interface of that name exists is not asked.
        if (zone.empty() || !std::all_of(zone.begin(), zone.end(), zoneChar)) return false;
    }
    // inet_pton does not take a zone, so only what stands before the '%' is parsed; without one,
    // the npos length takes the whole text.
    return ParsesAs(AF_INET6, text.substr(0, percent));
}

// The empty test comes first because front() and back() need a character. Underscores are refused
// here, though a zone may have them.
bool IsLabel(std::string_view label) {
    return !label.empty() && label.size() <= kLongestLabel && label.front() != '-' &&
           label.back() != '-' && std::all_of(label.begin(), label.end(), [](char c) {
               return IsLetterOrDigit(c) || c == '-';
           });
}

// A name, or four numbers with dots; digits and dots alone that are no IPv4 address are neither.
bool IsNameOrIpv4(std::string_view text) {
    if (text.empty() || text.size() > kLongestName) return false;
    if (std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; })) {
        return ParsesAs(AF_INET, text);
    }
    // Checks one label a turn: "a.bc" gives "a", then "bc", whose overlong length substr cuts at
    // the end of the text. A leading, doubled or trailing dot leaves an empty label, which IsLabel
    // refuses.
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        if (!IsLabel(text.substr(start, dot - start))) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

// Digits only, so signs and blanks are refused. Five digits at most keep the sum at 99999 or
// below, well inside an int, before the range test; port 0 is refused too.
std::optional<std::uint16_t> ParsePort(std::string_view text) {
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    int port = 0;
    for (const char c : text) port = port * 10 + (c - '0');
    if (port < 1 || port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

// Which interfaces come first; nothing for those no other computer can reach.
constexpr int kVirtualRank = 2;

// A lower rank is listed earlier. The default route is tested before the kind, so a virtual
// interface that carries it gets 0 and is not held back as virtual by AddressesToJoinAt; a
// loopback interface is left out even then.
std::optional<int> InterfaceRank(const NetworkInterface& interface) {
    if (!interface.running) return std::nullopt;
    if (interface.defaultRoute && interface.kind != InterfaceKind::Loopback) return 0;
    switch (interface.kind) {
    case InterfaceKind::Loopback: return std::nullopt;
    case InterfaceKind::Device:
    case InterfaceKind::Tunnel: return 1;
    case InterfaceKind::Virtual: return kVirtualRank;
    }
    return std::nullopt;
}

// IPv4, the shortest to read out and type, first; an IPv4 address a computer gave itself for want
// of any other last; a link-local IPv6 address not at all (see AddressesToJoinAt).
std::optional<int> AddressRank(const std::string& text) {
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET, text.c_str(), bytes.data()) == 1)
        return bytes[0] == 169 && bytes[1] == 254 ? 2 : 0;
    // The zone has to go before inet_pton sees the address; without a '%' the whole text is kept.
    const std::string bare = text.substr(0, text.find('%'));
    if (inet_pton(AF_INET6, bare.c_str(), bytes.data()) != 1) return std::nullopt;
    // Link-local is fe80::/10, so only the top two bits of the second byte count: febf:: gives
    // 0xBF & 0xC0 = 0x80 and is dropped, fec0:: gives 0xC0 and is kept.
    if (bytes[0] == 0xFE && (bytes[1] & 0xC0U) == 0x80U) return std::nullopt;
    return 1;
}

struct Route {
    std::string interface;
    unsigned long metric = 0;
};

// Splits at blanks and tabs. A separator right after another gives end == start and adds no field,
// so padded columns do not shift the numbering. The fields are views into the line.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = line.find_first_of(" \t", start);
        if (end != start) fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

// The whole text must be one number. from_chars takes no leading blank, plus sign or "0x", and a
// value too large for unsigned long is an error, so all of these give nothing, as empty text does.
std::optional<unsigned long> Number(std::string_view text, int base) {
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// An address's flags in the kernel's table: one made for this machine's own connections, and one
// that cannot be reached at (being checked for a duplicate, a duplicate, or on its way out).
constexpr unsigned long kAddressTemporary = 0x01; // IFA_F_TEMPORARY
// One of these bits is enough to leave an address out. Ipv6AddressesInUse also uses the whole mask
// in place of flags it cannot read.
constexpr unsigned long kAddressNotInUse =
    0x08 | 0x20 | 0x40; // IFA_F_DADFAILED, _DEPRECATED, _TENTATIVE

constexpr unsigned long kRouteUp = 0x0001;     // RTF_UP
constexpr unsigned long kRouteReject = 0x0200; // RTF_REJECT

// The default routes of one table: /proc/net/route's lines are "Iface Destination Gateway Flags
// RefCnt Use Metric Mask ..." (hexadecimal but the metric), under a heading; /proc/net/ipv6_route's
// "Destination PrefixLength Source SourceLength NextHop Metric RefCnt Use Flags Iface", all
// hexadecimal, without one.
std::vector<Route> DefaultRoutes(std::string_view table, int family) {
    // clang-format off
    struct Columns { std::size_t count, iface, destination, prefix, flags, metric; int metricBase; };
    // The fewest fields a line must have, then the position of each column counted from 0. The
    // prefix column is the mask for IPv4 and the prefix length for IPv6; in both, zero together
    // with a zero destination marks a default route.
    const Columns columns = family == 4 ? Columns{8, 0, 1, 7, 3, 6, 10}
                                        : Columns{10, 9, 0, 1, 8, 5, 16};
    // clang-format on
    std::vector<Route> routes;
    for (std::size_t start = 0; start < table.size();) {
        // A last line without a newline ends at the end of the table: find gives npos, and min
        // brings it down to the size.
        const std::size_t end = std::min(table.find('\n', start), table.size());
        const std::vector<std::string_view> fields = Fields(table.substr(start, end - start));
        // Moved on before the tests below, whose continue would otherwise read the same line for
        // ever.
        start = end + 1;
        if (fields.size() < columns.count) continue;
        // An IPv6 destination has 32 digits, more than unsigned long holds. All zeros still read
        // as 0, while one such as fe80:: overflows and gives nothing; its line is then skipped,
        // which is right, as it is no default route.
        const std::optional<unsigned long> destination = Number(fields[columns.destination], 16);
        const std::optional<unsigned long> prefix = Number(fields[columns.prefix], 16);
        const std::optional<unsigned long> flags = Number(fields[columns.flags], 16);
        const std::optional<unsigned long> metric =
            Number(fields[columns.metric], columns.metricBase);
        if (!destination || !prefix || !flags || !metric) continue; // the heading, or garbled
        if (*destination != 0 || *prefix != 0) continue;
        // A route that is down, or that exists to turn traffic away, is no way out of this
        // machine.
        if ((*flags & kRouteUp) == 0 || (*flags & kRouteReject) != 0) continue;
        routes.push_back({std::string(fields[columns.iface]), *metric});
    }
    return routes;
}

// "20010db8000000000000000000000001": "2001:db8::1".
std::optional<std::string> Ipv6FromHex(std::string_view hex) {
    std::array<unsigned char, 16> bytes{};
    // Exactly 32 digits, two a byte, which also keeps each substr below inside the text.
    if (hex.size() != 2 * bytes.size()) return std::nullopt;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::optional<unsigned long> byte = Number(hex.substr(2 * i, 2), 16);
        if (!byte) return std::nullopt;
        bytes[i] = static_cast<unsigned char>(*byte);
    }
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (inet_ntop(AF_INET6, bytes.data(), text.data(), text.size()) == nullptr) return std::nullopt;
    return std::string(text.data());
}

// Reads up to the end instead of asking for the size, which files under /proc give as 0. A file
// that cannot be opened gives empty text, which the callers take as nothing known.
std::string FileText(const char* path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

constexpr int kEthernet = 1; // ARPHRD_ETHER

// What an interface is, from the kernel's description of it: a card has a device behind it; a
// link that is not Ethernet (a VPN's, a PPP line's) is a tunnel; Ethernet without a device is
// made in software. Where the kernel's description cannot be read, the interface counts as a card.
NetworkInterface Described(const std::string& name, unsigned flags) {
    NetworkInterface interface{.name = name};
    // Up is what the administrator set, running is whether the link works: a card with its cable
    // out may be up but not running.
    interface.running = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0;
    const std::string folder = "/sys/class/net/" + name;
    // The kernel ends the number with a newline, which Number would refuse, hence the Trim.
    const std::optional<unsigned long> type =
        Number(Trim(FileText((folder + "/type").c_str())), 10);
    if ((flags & IFF_LOOPBACK) != 0) {
        interface.kind = InterfaceKind::Loopback;
    } else if (!type || Exists(folder + "/device")) {
        // The missing type is caught here, before the next branch reads its value.
        interface.kind = InterfaceKind::Device;
    } else {
        interface.kind = *type == kEthernet ? InterfaceKind::Virtual : InterfaceKind::Tunnel;
    }
    return interface;
}

// An interface may be listed without an address, or with one of another family, such as its
// hardware address; both give nothing. The text of a link-local IPv6 address comes without its
// zone.
std::optional<std::string> AddressText(const sockaddr* address) {
    if (address == nullptr) return std::nullopt;
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes = nullptr;
    if (address->sa_family == AF_INET) {
        bytes = &reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    } else if (address->sa_family == AF_INET6) {
        bytes = &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    } else {
        return std::nullopt;
    }
    if (inet_ntop(address->sa_family, bytes, text.data(), text.size()) == nullptr)
        return std::nullopt;
    return std::string(text.data());
}

} // namespace

// Splits the text into host and port by its shape, then checks each. The parts are views into the
// caller's text until the host is copied into the result.
std::optional<Address> ParseAddress(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::string_view host = text;
    std::optional<std::string_view> port;
    bool ipv6 = false;
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // "[2001:db8::1]:4000" gives the host "2001:db8::1", then ":4000" as the rest and "4000"
        // as the port. After the bracket only a colon may follow.
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
        }
        ipv6 = true;
    } else if (std::count(text.begin(), text.end(), ':') >= 2) {
        ipv6 = true; // a bare IPv6 address: its last group is no port
    } else if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        // For "name:" the port is present but empty, and ParsePort refuses it, so a colon without
        // a number is an error, not a missing port.
        port = text.substr(colon + 1);
    }
    // Brackets promise an IPv6 address, so a name or an IPv4 address inside them is refused.
    if (ipv6 ? !IsIpv6(host) : !IsNameOrIpv4(host)) return std::nullopt;
    Address address{std::string(host)};
    // Without a port in the text, the address keeps the one its type starts with.
    if (port) {
        const std::optional<std::uint16_t> number = ParsePort(*port);
        if (!number) return std::nullopt;
        address.port = *number;
    }
    return address;
}

// A colon in the host can only mean IPv6, as names and IPv4 addresses have none. Brackets are
// added only with a port, to keep it apart from the last group, in the form ParseAddress reads
// back.
std::string FormatAddress(const Address& address, UsualPort usual) {
    const bool ipv6 = address.host.find(':') != std::string::npos;
    if (address.port == kDefaultPort && usual == UsualPort::Left) return address.host;
    const std::string port = ":" + std::to_string(address.port);
    return ipv6 ? "[" + address.host + "]" + port : address.host + port;
}

std::vector<std::string> AddressesToJoinAt(std::span<const NetworkInterface> interfaces,
                                           std::uint16_t port) {
    struct Choice {
        int interfaceRank;
        int addressRank;
        std::string text;
    };
    std::vector<Choice> choices;
    bool anyButVirtual = false;
    for (const NetworkInterface& interface : interfaces) {
        const std::optional<int> interfaceRank = InterfaceRank(interface);
        if (!interfaceRank) continue;
        for (const std::string& address : interface.addresses) {
            const std::optional<int> addressRank = AddressRank(address);
            if (!addressRank) continue;
            // Set only once an address is usable, so a card without one does not hide the
            // addresses of virtual interfaces.
            anyButVirtual = anyButVirtual || *interfaceRank < kVirtualRank;
            // Not listening yet: no port to tell.
            const Address where{address, port == 0 ? kDefaultPort : port};
            choices.push_back({*interfaceRank, *addressRank, FormatAddress(where)});
        }
    }
    // The interface outweighs the address: IPv6 on the default route (0, 1) comes before IPv4 on
    // another card (1, 0). Being stable, the sort keeps the caller's order between equals.
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& one, const Choice& other) {
        return std::tie(one.interfaceRank, one.addressRank) <
               std::tie(other.interfaceRank, other.addressRank);
    });
    std::vector<std::string> shown;
    for (const Choice& choice : choices) {
        // The virtual rank is the highest, so after sorting nothing but virtual interfaces can
        // follow and the loop may stop.
        if (anyButVirtual && choice.interfaceRank == kVirtualRank) break;
        if (std::find(shown.begin(), shown.end(), choice.text) == shown.end())
            shown.push_back(choice.text);
    }
    return shown;
}

// The names of the interfaces with a default route, lowest metric first, each once. With eth0 at
// 100, wlan0 at 600 and eth0 again at 1024, the result is eth0, wlan0.
std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes,
                                                std::string_view ipv6Routes) {
    std::vector<Route> routes = DefaultRoutes(ipv4Routes, 4);
    const std::vector<Route> ipv6 = DefaultRoutes(ipv6Routes, 6);
    // IPv4 goes in first, so the stable sort leaves it ahead of an IPv6 route with the same
    // metric.
    routes.insert(routes.end(), ipv6.begin(), ipv6.end());
    std::stable_sort(routes.begin(), routes.end(), [](const Route& one, const Route& other) {
        return one.metric < other.metric;
    });
    std::vector<std::string> names;
    for (const Route& route : routes)
        if (std::find(names.begin(), names.end(), route.interface) == names.end())
            names.push_back(route.interface);
    return names;
}

// Temporary addresses are gathered apart and put after the others, so an address likely to last is
// offered first; within each group the table's order stays.
std::vector<InterfaceAddress> Ipv6AddressesInUse(std::string_view table) {
    std::vector<InterfaceAddress> stable;
    std::vector<InterfaceAddress> temporary;
    for (std::size_t start = 0; start < table.size();) {
        const std::size_t end = std::min(table.find('\n', start), table.size());
        const std::vector<std::string_view> fields = Fields(table.substr(start, end - start));
        start = end + 1;
        // Address, interface number, prefix length, scope, flags, interface name.
        if (fields.size() != 6) continue;
        const std::optional<std::string> address = Ipv6FromHex(fields[0]);
        // Flags that cannot be read count as not in use, so the address is left out.
        const unsigned long flags = Number(fields[4], 16).value_or(kAddressNotInUse);
        if (!address || (flags & kAddressNotInUse) != 0) continue;
        ((flags & kAddressTemporary) != 0 ? temporary : stable)
            .push_back({std::string(fields[5]), *address});
    }
    stable.insert(stable.end(), temporary.begin(), temporary.end());
    return stable;
}

std::vector<NetworkInterface> ThisMachinesInterfaces() {
    const std::vector<std::string> ways =
        DefaultRouteInterfaces(FileText("/proc/net/route"), FileText("/proc/net/ipv6_route"));
    // The kernel's own table tells which IPv6 addresses are in use; without it, every one is.
    const std::string ipv6Table = FileText("/proc/net/if_inet6");
    std::vector<NetworkInterface> interfaces;
    ifaddrs* list = nullptr;
    // On failure there is no list to free, and the caller gets no interfaces.
    if (getifaddrs(&list) != 0) return interfaces;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // The system lists an entry for each address, so an interface can turn up several times;
        // its entries are gathered under its name.
        auto found =
            std::find_if(interfaces.begin(), interfaces.end(),
                         [&](const NetworkInterface& i) { return i.name == entry->ifa_name; });
        if (found == interfaces.end()) {
            interfaces.push_back(Described(entry->ifa_name, entry->ifa_flags));
            // push_back may move the elements, so the iterator is taken afresh.
            found = interfaces.end() - 1;
        }
        const bool ipv6 = entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET6;
        // Skipped only after the interface has been entered: one with nothing but IPv6 addresses
        // must be in the list for the loop over the kernel's table to find it.
        if (ipv6 && !ipv6Table.empty()) continue;
        if (std::optional<std::string> text = AddressText(entry->ifa_addr))
            found->addresses.push_back(std::move(*text));
    }
    // Names and addresses have been copied into strings by now, so nothing points into the list
    // any more.
    freeifaddrs(list);
    for (const auto& [name, address] : Ipv6AddressesInUse(ipv6Table))
        for (NetworkInterface& interface : interfaces)
            if (interface.name == name) interface.addresses.push_back(address);
    for (NetworkInterface& interface : interfaces)
        interface.defaultRoute = std::find(ways.begin(), ways.end(), interface.name) != ways.end();
    // The ways out in the order of their metrics, then the others as the system lists them.
    std::stable_sort(interfaces.begin(), interfaces.end(),
                     [&](const NetworkInterface& one, const NetworkInterface& other) {
                         // An interface without a default route gets the size of the list as its
                         // place, behind all the ways out. The stable sort leaves such interfaces
                         // in the order they were found.
                         const auto place = [&](const NetworkInterface& i) {
                             return std::find(ways.begin(), ways.end(), i.name) - ways.begin();
                         };
                         return place(one) < place(other);
                     });
    return interfaces;
}

} // namespace qtt::net
