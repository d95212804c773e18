# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Loaded by the python that runs Orca in the keyboard test (its folder is put on PYTHONPATH).

Orca writes its debug output, where it says what it speaks, through a file it opens with the
default buffering, so a test reading it while Orca runs would see it in late blocks of 8 KB.
This opens the one file named in QTT_LINE_BUFFERED line by line instead; nothing else changes.
"""
import builtins
import os

_path = os.environ.get("QTT_LINE_BUFFERED")
if _path:
    _open = builtins.open

    def _line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
        if file == _path and "w" in mode:
            buffering = 1
        return _open(file, mode, buffering, *args, **kwargs)

    builtins.open = _line_buffered_open
