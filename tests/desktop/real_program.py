"""The base of the tests that start the real program, named by the first argument, on a real display."""

import contextlib
import os
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
PATIENCE_SECONDS = 30
# Where Klondike's stock lies in a window of 1280 by 800.
STOCK = (240, 130)


class RealProgram(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.home / "baize"
        self.environment = {
            **os.environ,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_DATA_HOME": str(self.home),
            "XDG_CACHE_HOME": str(self.home / "cache"),
            "LC_ALL": "C.UTF-8",
        }

    def wait_for(self, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := condition()):
            self.assertLess(time.monotonic(), deadline, "it never happened")
            time.sleep(0.02)
        return result

    def start(self, *game, **options):
        command = [PROGRAM, "--size", "1280x800", *game]
        process = self.enterContext(subprocess.Popen(command, env=self.environment, **options))
        self.addCleanup(process.kill)
        search = ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)]
        self.window = self.wait_for(lambda: subprocess.run(search, capture_output=True).stdout.split())[0]
        return process

    def click(self, point):
        """Presses and releases with no pause after it, which `xdotool click` would make."""
        move = ["mousemove", "--window", self.window, *map(str, point)]
        subprocess.run(["xdotool", *move, "mousedown", "1", "mouseup", "1"], check=True)

    @contextlib.contextmanager
    def preferences(self):
        with contextlib.closing(sqlite3.connect(self.data / "preferences.db")) as database, database:
            yield database

    def stored(self, key):
        """None while the key is absent, and while a new file has no table yet: it is made with the first change."""
        with self.preferences() as database:
            if not database.execute("SELECT 1 FROM sqlite_schema WHERE name = 'preferences'").fetchone():
                return None
            row = database.execute("SELECT value FROM preferences WHERE key = ?", [key]).fetchone()
        return row and row[0]
