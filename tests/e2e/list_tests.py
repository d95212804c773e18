# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Lists the end-to-end tests for CTest: one line per test class of every test_*.py here that
has a test method, "script Class timeout labels". Each script takes the game's folder first,
then the classes to run.

A module may set E2E_TIMEOUT (seconds a class may take, 120 by default), E2E_LABELS (CTest's
labels, comma-separated, "e2e" by default) and E2E_ALONE (True for classes that use something
of the machine's that others use too, and so run with no other test beside them; by default a
class has servers of its own and runs beside others). A new method or class runs without being
named anywhere else."""
import glob
import importlib
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def classes_with_tests(module):
    suites = unittest.defaultTestLoader.loadTestsFromModule(module)
    found = []
    for suite in suites:
        for test in suite:
            cls = type(test)
            if cls.__module__ == module.__name__ and cls.__name__ not in found:
                found.append(cls.__name__)
    return found


def main():
    sys.path.insert(0, HERE)
    for path in sorted(glob.glob(os.path.join(HERE, "test_*.py"))):
        name = os.path.splitext(os.path.basename(path))[0]
        sys.argv = [path]  # a module reads the game's folder from its command line on import
        module = importlib.import_module(name)
        timeout = getattr(module, "E2E_TIMEOUT", 120)
        labels = getattr(module, "E2E_LABELS", "e2e")
        alone = "alone" if getattr(module, "E2E_ALONE", False) else "together"
        for cls in classes_with_tests(module):
            print(os.path.basename(path), cls, timeout, labels, alone)


if __name__ == "__main__":
    main()
