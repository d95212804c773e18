// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

#include "forms/Layout.h"

namespace qtt {
namespace {

// The Motif window manager hints, which every common X window manager reads: bits of the
// hints' 32-bit fields, so of their type.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;

constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimise = 1u << 3;
constexpr std::uint32_t kFunctionClose = 1u << 5;

constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorTitle = 1u << 3;
constexpr std::uint32_t kDecorMenu = 1u << 4;
constexpr std::uint32_t kDecorMinimise = 1u << 5;

// Sent to the X server as it lies in memory, so the order, the number and the 32-bit size of the
// fields must stay.
struct MotifHints {
    std::uint32_t flags, functions, decorations, inputMode, status;
};

// Both flags are set, so a zero field means none rather than unspecified. A FixedSingle window
// with a close box and no minimise button gets functions 4 + 32 = 36 and decorations 2 + 8 + 16 =
// 26.
MotifHints HintsFor(const FormSpec& design) {
    MotifHints hints{kHintsFunctions | kHintsDecorations, kFunctionMove, 0, 0, 0};
    if (design.border == Border::FixedSingle) hints.decorations |= kDecorBorder | kDecorTitle;
    if (design.closeBox) {
        hints.functions |= kFunctionClose;
        if (design.border == Border::FixedSingle) hints.decorations |= kDecorMenu;
    }
    if (design.minButton) {
        hints.functions |= kFunctionMinimise;
        hints.decorations |= kDecorMinimise;
    }
    return hints;
}

xcb_atom_t MotifAtom(xcb_connection_t* connection) {
    // Asked of the server once, on the first call; the answer is kept for later calls, even when
    // it is XCB_ATOM_NONE.
    static xcb_atom_t atom = [connection] {
        static constexpr char kName[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        // The caller owns an xcb reply and frees it; freeing null does nothing.
        std::free(reply);
        return found;
    }();
    return atom;
}

} // namespace

void DescribeFrame(QWidget* window, const FormSpec& design) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // There is no window handle until the native window has been created, so an earlier call
    // changes nothing.
    if (!x11 || !window->windowHandle()) return;
    xcb_connection_t* connection = x11->connection();
    if (!connection) return; // a platform that offers the interface without an X server
    const xcb_atom_t atom = MotifAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    const MotifHints hints = HintsFor(design);
    // The atom serves as both property name and type; 32 and 5 are the bits in each item and the
    // number of fields in MotifHints.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom, atom, 32, 5, &hints);
    // xcb buffers requests, so the flush sends this one now.
    xcb_flush(connection);
}

} // namespace qtt
