"""Runs two installations of the real program on one account at once: python3 cloud_test.py PROGRAM."""

import contextlib
import hashlib
import secrets
import sqlite3
import subprocess
import time
import unittest

from kill_test import FIRST_COLUMN, pack, unpack
from real_program import STOCK, RealProgram

ACCOUNT = "account of both"
# Klondike one move from its end: the last king waits in the first column.
ALMOST_WON = "\n".join(
    ["r=1"]
    + ["c=" + "".join(suit + chr(ord("A") + rank) + "A" for rank in range(1, 14)) for suit in "BCD"]
    + ["c=" + "".join("E" + chr(ord("A") + rank) + "A" for rank in range(1, 13)), "c=", "c=", "c=ENA"]
)


class CloudTest(RealProgram):
    def setUp(self):
        super().setUp()
        self.services = self.home / "services"
        self.services.mkdir()
        with self.database(self.services / "services.db") as database:
            database.execute("CREATE TABLE sign_ins(digest TEXT PRIMARY KEY, user_id TEXT NOT NULL)")

    @contextlib.contextmanager
    def database(self, file):
        with contextlib.closing(sqlite3.connect(file)) as database, database:
            yield database

    def installation(self, name, **stored):
        """A data folder with a Klondike dealt, signed in to the account with a token of its own."""
        folder = self.home / name
        process = self.start("--data-dir", str(folder), "--services-dir", str(self.services), "klondike")
        process.terminate()
        process.wait()
        token = secrets.token_hex(32)
        with self.database(self.services / "services.db") as database:
            database.execute("INSERT INTO sign_ins VALUES (?, ?)", [hashlib.sha256(token.encode()).hexdigest(), ACCOUNT])
        values = {"CloudUserId": ACCOUNT, "CloudUserToken": token, "LoggedInWithFacebook": 1}
        with self.database(folder / "preferences.db") as database:
            database.executemany("REPLACE INTO preferences VALUES (?, ?)", (values | stored).items())
        return folder

    def stored_in(self, folder, key):
        with self.database(folder / "preferences.db") as database:
            row = database.execute("SELECT value FROM preferences WHERE key = ?", [key]).fetchone()
        return row and row[0]

    def progress_of(self, folder):
        stored = self.stored_in(folder, "GameStats")
        return stored and unpack(stored)

    def cloud_progress(self):
        with self.database(self.services / "services.db") as database:
            row = database.execute(
                "SELECT value FROM documents WHERE id = ? AND field = 'GameProgress'", [ACCOUNT]
            ).fetchone()
        return row and unpack(row[0])

    def best_score(self, text):
        line = next(line for line in text.split("\n") if line.startswith("Klondike:"))
        return int(dict(pair.split("=") for pair in line.split(":", 1)[1].split(";"))["bestscore"])

    def open(self, folder):
        self.start("--data-dir", str(folder), "--services-dir", str(self.services), "klondike")
        # Time to read the cloud copy, which holds no win yet.
        time.sleep(1)
        return self.window

    def bring_up(self, window):
        """The windows lie on top of each other."""
        subprocess.run(["xdotool", "windowraise", window], check=True)
        self.window = window

    def test_a_save_keeps_what_another_installation_saved_after_this_one_read(self):
        winner = self.installation("winner", S0=pack(ALMOST_WON))
        other = self.installation("other")
        winner_window, other_window = self.open(winner), self.open(other)

        self.bring_up(winner_window)
        self.click(FIRST_COLUMN)
        best = self.wait_for(lambda: self.cloud_progress() and self.best_score(self.cloud_progress()))
        self.bring_up(other_window)
        self.click(STOCK)
        merged = self.wait_for(lambda: (text := self.progress_of(other)) == self.cloud_progress() and text)

        self.assertGreater(best, 0)
        self.assertEqual(self.best_score(merged), best)


if __name__ == "__main__":
    unittest.main()
