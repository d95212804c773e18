// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* Times the repaint of a rectangle of a window: says "ready", and at each line on its input
   ("go") reads the rectangle, says "armed" and prints the milliseconds until the rectangle reads
   otherwise, or -1 after ten seconds. Usage: paint_timer WINDOW X Y WIDTH HEIGHT */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static XImage* grab(Display* d, Window w, int x, int y, unsigned width, unsigned height) {
    return XGetImage(d, w, x, y, width, height, AllPlanes, ZPixmap);
}

static int same(const XImage* a, const XImage* b) {
    return a && b && a->bytes_per_line == b->bytes_per_line && a->height == b->height &&
           memcmp(a->data, b->data, (size_t)a->bytes_per_line * a->height) == 0;
}

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    Display* d = XOpenDisplay(NULL);
    if (!d) return 3;
    const Window w = strtoul(argv[1], NULL, 0);
    const int x = atoi(argv[2]), y = atoi(argv[3]);
    const unsigned width = atoi(argv[4]), height = atoi(argv[5]);
    printf("ready\n");
    fflush(stdout);
    char line[64];
    while (fgets(line, sizeof line, stdin)) {
        XImage* before = grab(d, w, x, y, width, height);
        if (!before) return 4;
        printf("armed\n");
        fflush(stdout);
        const double start = now_ms();
        double took = -1;
        while (now_ms() - start < 10000) {
            XImage* now = grab(d, w, x, y, width, height);
            const int changed = now && !same(now, before);
            if (now) XDestroyImage(now);
            if (changed) {
                took = now_ms() - start;
                break;
            }
        }
        XDestroyImage(before);
        printf("%.2f\n", took);
        fflush(stdout);
    }
    return 0;
}
