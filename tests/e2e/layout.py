# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the game's controls are, as the build writes them beside the game: controls.json, which
tools/write_controls.cpp makes from the game's own windows. For each window its controls, each
with its designer name ("Command1"), its role (the name the game's code binds it by, "start"),
its kind, its place and size in pixels from the corner of the client area, and its English
caption as laid out. A control is addressed by its role, or by its designer name where the
code binds none.

The game's folder is QTT_GAME_FOLDER (CTest sets it), else the project's build/bin.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

MAIN_TITLE = "quarn tac toe - https://quarntactoe.example.org/"
SHOP_TITLE = "Item To Buy"
OPTIONS_TITLE = "Program Options"
# The splash window has no title and is known by the empty one; the cut-scene, untitled too, by
# its designer name.
SPLASH = "Form3"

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


def pixels(twips):
    """Twips to whole pixels, halves rounded away from zero as the game does."""
    return int(math.floor(twips / 15.0 + 0.5))


class Layout:
    """The controls of one window: name -> (kind, x, y, width, height) in client pixels, their
    captions as laid out, and the designer name behind each role."""

    def __init__(self, window):
        self.controls = {}
        self.captions = {}
        self.roles = {}
        for control in window["controls"]:
            name = control["name"]
            self.controls[name] = (control["kind"], control["x"], control["y"], control["width"],
                                   control["height"])
            self.captions[name] = control["caption"]
            if control["role"]:
                self.roles[control["role"]] = name
        self.role_of = {name: role for role, name in self.roles.items()}

    def name(self, control):
        """The designer name of a control given by its role or its designer name."""
        name = self.roles.get(control, control)
        if name not in self.controls:
            raise KeyError(f"no control {control!r}")
        return name

    def rect(self, control):
        """(x, y, width, height) of a control, relative to the window's client area."""
        return self.controls[self.name(control)][1:]

    def centre(self, control):
        x, y, w, h = self.rect(control)
        return x + w // 2, y + h // 2


class Windows:
    """The windows by title (and by designer name), read from the game's folder when first
    asked for."""

    def __init__(self):
        self._by_key = None

    def _load(self):
        if self._by_key is None:
            folder = os.environ.get("QTT_GAME_FOLDER") or os.path.join(ROOT, "build", "bin")
            with open(os.path.join(folder, "controls.json"), encoding="utf-8") as f:
                windows = json.load(f)
            self._by_key = {}
            for form, window in windows.items():
                layout = Layout(window)
                self._by_key[form] = layout
                self._by_key[window["title"] or ("" if form == SPLASH else form)] = layout
        return self._by_key

    def __getitem__(self, title):
        return self._load()[title]


LAYOUTS = Windows()

# The nine squares' big labels, Square 1 to 9 in reading order.
SQUARES = [f"square{n}" for n in range(1, 10)]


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
