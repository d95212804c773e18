// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* Starts a program and prints the milliseconds from its exec to the mapping of its first
   window whose title starts with the given text. Usage: map_timer TITLE_PREFIX PROGRAM [ARGS] */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int title_matches(Display* d, Window w, const char* prefix) {
    char* name = NULL;
    int match = XFetchName(d, w, &name) && name && strncmp(name, prefix, strlen(prefix)) == 0;
    if (name) XFree(name);
    return match;
}

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Display* d = XOpenDisplay(NULL);
    if (!d) return 3;
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        /* The program must not hold our output open, or whoever reads it waits for its end. */
        int null_fd = open("/dev/null", O_WRONLY);
        dup2(null_fd, STDOUT_FILENO);
        dup2(null_fd, STDERR_FILENO);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && title_matches(d, e.xmap.window, argv[1])) {
            printf("%d %.1f\n", (int)pid, now_ms() - start);
            fflush(stdout);
            return 0;
        }
    }
}
