// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/WireCount.h"

#if defined(__linux__)
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace qtt::net {

#if defined(__linux__)
namespace {

// What each segment carries besides its payload: an Ethernet header, an IP header and a TCP
// header, with timestamps when the two sides agreed on them.
constexpr std::uint64_t kEthernet = 14, kIpv4 = 20, kIpv6 = 40, kTcp = 20, kTimestamps = 12;

bool OverIpv6(int descriptor) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return false;
    if (peer.ss_family != AF_INET6) return false;
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(peer);
    return !IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr); // a mapped address goes as IPv4
}

} // namespace
#endif

std::optional<std::uint64_t> TcpBytesOnWire(int descriptor) {
#if defined(__linux__)
    tcp_info info{};
    socklen_t size = sizeof info;
    if (descriptor < 0 || getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) {
        return std::nullopt;
    }
    // Older kernels fill a shorter structure, without these counters.
    if (size < offsetof(tcp_info, tcpi_bytes_sent) + sizeof info.tcpi_bytes_sent) {
        return std::nullopt;
    }
    const std::uint64_t header = kEthernet + (OverIpv6(descriptor) ? kIpv6 : kIpv4) + kTcp +
                                 ((info.tcpi_options & TCPI_OPT_TIMESTAMPS) ? kTimestamps : 0);
    const std::uint64_t segments = std::uint64_t{info.tcpi_segs_out} + info.tcpi_segs_in;
    // What went out, retransmissions included, whether or not the other side has acknowledged
    // it yet: a count read just after the other side has read everything includes all of it.
    return info.tcpi_bytes_sent + info.tcpi_bytes_received + segments * header;
#else
    (void)descriptor;
    return std::nullopt;
#endif
}

} // namespace qtt::net
