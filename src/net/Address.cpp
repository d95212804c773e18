// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/Address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace qtt::net {

namespace {

// Counts the dots between labels too, and is checked on the whole text before any label is looked
// at.
constexpr std::size_t kLongestName = 253;
constexpr std::size_t kLongestLabel = 63;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Narrows the view without copying, so the result still points into the caller's text. A space
// inside the text stays and makes the host or port check fail later.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// inet_pton reads a null-terminated string, which a view need not be, hence the copy. The 16 bytes
// hold the larger of the two families; the parsed address is thrown away, as only the verdict
// counts.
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
        // inet_pton takes no zone, so it is checked here and cut off below. "fe80::1%" is refused
        // for its empty zone.
        if (zone.empty() || !std::all_of(zone.begin(), zone.end(), zoneChar)) return false;
    }
    return ParsesAs(AF_INET6, text.substr(0, percent));
}

bool IsLabel(std::string_view label) {
    return !label.empty() && label.size() <= kLongestLabel && label.front() != '-' &&
           label.back() != '-' && std::all_of(label.begin(), label.end(), [](char c) {
               return IsLetterOrDigit(c) || c == '-';
           });
}

// A name, or four numbers with dots; digits and dots alone that are no IPv4 address are neither.
bool IsNameOrIpv4(std::string_view text) {
    if (text.empty() || text.size() > kLongestName) return false;
    // Decided before the labels are tried, since "1.2.3" would pass as three valid labels.
    if (std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; })) {
        return ParsesAs(AF_INET, text);
    }
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        // At the last label `dot` is npos, and substr clamps the huge count to the end of the
        // text. An empty label fails, so "a..b" and "host." are refused.
        if (!IsLabel(text.substr(start, dot - start))) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

std::optional<std::uint16_t> ParsePort(std::string_view text) {
    // Five digits at most keep the sum below at 99999 or less, so it cannot overflow an int.
    // "00080" is accepted as 80; "0" and "65536" fail the range check.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    int port = 0;
    for (const char c : text) port = port * 10 + (c - '0');
    if (port < 1 || port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

} // namespace

std::optional<Address> ParseAddress(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::string_view host = text;
    std::optional<std::string_view> port;
    bool ipv6 = false;
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // For "[::1]:5" `close` is 4, so the host is "::1", the rest ":5" and the port text "5".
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
        port = text.substr(colon + 1);
    }
    if (ipv6 ? !IsIpv6(host) : !IsNameOrIpv4(host)) return std::nullopt;
    Address address{std::string(host)};
    // Without a port the default in Address stands. A colon with nothing after it, as in "host:",
    // sets an empty port text, which ParsePort refuses.
    if (port) {
        const std::optional<std::uint16_t> number = ParsePort(*port);
        if (!number) return std::nullopt;
        address.port = *number;
    }
    return address;
}

} // namespace qtt::net
