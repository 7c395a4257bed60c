"""Starts the real program on a real display: python3 program_test.py PROGRAM."""

import contextlib
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
# Where Klondike's stock lies in a window of 1280 by 800.
STOCK = ("240", "130")
PATIENCE_SECONDS = 30


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.home / "baize"
        self.environment = {**os.environ, "QT_QPA_PLATFORM": "xcb", "XDG_DATA_HOME": str(self.home)}

    def wait_for(self, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := condition()):
            self.assertLess(time.monotonic(), deadline, "it never happened")
            time.sleep(0.02)
        return result

    def start_klondike(self):
        process = self.enterContext(subprocess.Popen([PROGRAM, "--size", "1280x800", "klondike"], env=self.environment))
        self.addCleanup(process.kill)
        search = ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)]
        self.window = self.wait_for(lambda: subprocess.run(search, capture_output=True).stdout.split())[0]
        return process

    def stored(self, key):
        with contextlib.closing(sqlite3.connect(self.data / "preferences.db")) as database:
            row = database.execute("SELECT value FROM preferences WHERE key = ?", [key]).fetchone()
        return row and row[0]

    def turn_stock_to(self, position):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, *STOCK, "click", "1"], check=True)
        self.wait_for(lambda: self.stored("CurrSeq") == position)

    def assert_refused(self, arguments, complaint, **changes):
        result = subprocess.run(
            [PROGRAM, *arguments], env=self.environment | changes, capture_output=True, text=True, timeout=PATIENCE_SECONDS
        )
        self.assertGreater(result.returncode, 0)
        self.assertRegex(result.stderr, rf"\Abaize: .*{complaint}.*\n\Z")

    def test_a_move_outlives_a_kill(self):
        process = self.start_klondike()
        self.turn_stock_to(1)
        seed = self.stored("StartSeed")
        process.kill()
        process.wait()

        self.start_klondike()
        self.turn_stock_to(2)
        self.assertEqual(self.stored("StartSeed"), seed)

    def test_a_signal_stores_the_clock_and_exits_cleanly(self):
        for position, number in enumerate([signal.SIGTERM, signal.SIGINT], start=1):
            process = self.start_klondike()
            self.turn_stock_to(position)
            at_the_move = int(self.stored("SessTime"))
            time.sleep(0.1)
            process.send_signal(number)
            self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
            self.assertGreaterEqual(int(self.stored("SessTime")), at_the_move + 100)

    def test_bad_input_gets_one_line_and_changes_nothing(self):
        self.assert_refused(["--fast"], "unknown option --fast")
        self.assert_refused(["--size", "big"], "--size")
        self.assert_refused(["--data-dir", "/dev/null/baize"], "cannot write")
        self.assert_refused([], "display", DISPLAY="")
        self.assertFalse(self.data.exists())

    def test_a_second_copy_leaves_the_first_alone(self):
        self.start_klondike()
        self.assert_refused(["freecell"], "already running")
        self.assertEqual(self.stored("GameName"), "Klondike")


if __name__ == "__main__":
    unittest.main()
