# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the game's controls are, read from the layout tables in its sources.

Each window's controls are listed in twips as {"Name", Kind::..., "Parent", left, top, width,
height, ...}; controls inside a frame are placed relative to the frame. The game rounds every
place and size to whole pixels (15 twips to the pixel) one control at a time, and so does this.
"""
import math
import os
import re

SRC = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src"))

MAIN_TITLE = "quarn tac toe - https://quarntactoe.example.org/"
SHOP_TITLE = "Item To Buy"
OPTIONS_TITLE = "Program Options"

# Window title -> the source file that holds its layout table.
LAYOUT_FILES = {
    MAIN_TITLE: "shell/MainWindowLayout.cpp",
    SHOP_TITLE: "shop/ShopWindow.cpp",
    OPTIONS_TITLE: "shell/OptionsWindow.cpp",
    "": "shell/SplashWindow.cpp",
}

# The role a screen reader meets for each kind of control (shapes and the hidden text box it
# needn't), named as a11y.role names it: after pyatspi's constant, ROLE_PUSH_BUTTON -> "push button".
KIND_ROLES = {
    "Label": "label",
    "CommandButton": "push button",
    "OptionButton": "radio button",
    "CheckBox": "check box",
    "Frame": "panel",
    "Image": "image",
}

# A caption marked for translation stands inside GAME_TEXT("Form1", ...): the window's name
# is no part of it.
_ROW = re.compile(r'\{"(\w+)",\s*Kind::(\w+),\s*"(\w*)",\s*([\d.]+),\s*([\d.]+),\s*([\d.]+),'
                  r'\s*([\d.]+)((?:,?\s*(?:GAME_TEXT\("\w+",\s*)?"(?:[^"\\]|\\.)*"\)?)*)')
_MARKER = re.compile(r'GAME_TEXT\("\w+",')
_LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
_ESCAPE = re.compile(r'\\(u[0-9a-fA-F]{4}|.)')


def _caption(literals):
    """The caption's C++ string literals, joined and unescaped."""
    def unescape(m):
        code = m.group(1)
        return chr(int(code[1:], 16)) if code.startswith("u") else code
    literals = _MARKER.sub("", literals)
    return "".join(_ESCAPE.sub(unescape, part) for part in _LITERAL.findall(literals))


def pixels(twips):
    """Twips to whole pixels, halves rounded away from zero as the game does."""
    return int(math.floor(twips / 15.0 + 0.5))


class Layout:
    """The controls of one window: name -> (kind, x, y, width, height) in client pixels, and
    their captions as laid out."""

    def __init__(self, title):
        with open(os.path.join(SRC, LAYOUT_FILES[title]), encoding="utf-8") as f:
            rows = _ROW.findall(f.read())
        if not rows:
            raise RuntimeError(f"no layout table found for {title!r}")
        self.controls = {}
        self.captions = {}
        for name, kind, parent, left, top, width, height, literals in rows:
            self.captions[name] = _caption(literals)
            x, y = pixels(float(left)), pixels(float(top))
            if parent:
                _, px, py, _, _ = self.controls[parent]
                x, y = x + px, y + py
            self.controls[name] = (kind, x, y, pixels(float(width)), pixels(float(height)))

    def rect(self, name):
        """(x, y, width, height) of a control, relative to the window's client area."""
        return self.controls[name][1:]

    def centre(self, name):
        x, y, w, h = self.rect(name)
        return x + w // 2, y + h // 2


LAYOUTS = {title: Layout(title) for title in LAYOUT_FILES}

# The nine squares' big labels, Square 1 to 9 in reading order.
SQUARES = [f"Label{n}" for n in range(1, 10)]


WINDOW_KEYS = {"main": MAIN_TITLE, "shop": SHOP_TITLE, "options": OPTIONS_TITLE, "splash": ""}


def main(argv):
    """layout.py WINDOW CONTROL...: each control's centre, "x y" in pixels from the corner of
    the window's client area (WINDOW: main, shop, options or splash), for scripts that click."""
    if len(argv) < 2 or argv[0] not in WINDOW_KEYS:
        raise SystemExit(f"usage: layout.py {{{','.join(WINDOW_KEYS)}}} CONTROL...")
    layout = LAYOUTS[WINDOW_KEYS[argv[0]]]
    for name in argv[1:]:
        print(*layout.centre(name))


if __name__ == "__main__":
    import sys
    main(sys.argv[1:])
