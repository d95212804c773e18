// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the host by bench/seat --nodelay: every TCP connection it accepts sends small
// writes at once (TCP_NODELAY), to show what the link's timing would be without Nagle's wait for
// the other side's delayed acknowledgement.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

static int no_delay(int fd) {
    if (fd >= 0) {
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on); // not TCP (a local socket): no harm
    }
    return fd;
}

int accept4(int fd, struct sockaddr* address, socklen_t* length, int flags) {
    static int (*real)(int, struct sockaddr*, socklen_t*, int);
    if (!real) real = (int (*)(int, struct sockaddr*, socklen_t*, int))dlsym(RTLD_NEXT, "accept4");
    return no_delay(real(fd, address, length, flags));
}

int accept(int fd, struct sockaddr* address, socklen_t* length) {
    static int (*real)(int, struct sockaddr*, socklen_t*);
    if (!real) real = (int (*)(int, struct sockaddr*, socklen_t*))dlsym(RTLD_NEXT, "accept");
    return no_delay(real(fd, address, length));
}
