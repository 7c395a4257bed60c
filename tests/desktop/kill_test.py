"""Kills the real program in the middle of things: python3 kill_test.py PROGRAM.

Each start afterwards must find the state before the last action or after it. KILLS sets the kills of each test.
"""

import base64
import hashlib
import os
import random
import re
import shutil
import subprocess
import time
import unittest
from pathlib import Path

from real_program import PATIENCE_SECONDS, STOCK, RealProgram

KILLS = int(os.environ.get("KILLS", 3))
BUILD_SETTINGS = Path(__file__).parents[2] / "config" / "build_settings.h"
CIPHER_KEY = re.search(r'CIPHER_KEY = "(.{8})"', BUILD_SETTINGS.read_text())[1]
# In a window of 1280 by 800.
FIRST_COLUMN, SETTINGS, TABLES_TAB, SIXTH_TABLE, YES = (240, 330), (1231, 398), (98, 208), (655, 215), (556, 436)
SLIDE_SECONDS = 0.8


def des(data, *options):
    command = ["openssl", "enc", "-des-ecb", "-provider", "legacy", "-provider", "default", "-K", CIPHER_KEY.encode().hex()]
    return subprocess.run([*command, *options], input=data, capture_output=True, check=True).stdout


def mix(data, digest, sign):
    return bytes((byte + sign * digest[i % 16]) % 256 for i, byte in enumerate(data))


def pack(text):
    digest = hashlib.md5(text.encode()).digest()
    return base64.b64encode(des(digest + mix(text.encode(), digest, 1))).decode()


def unpack(stored):
    data = des(base64.b64decode(stored), "-d")
    return mix(data[16:], data[:16], -1).decode()


class KillTest(RealProgram):
    def rounds(self, **stored):
        """Yields each round on a fresh store with a dealt Klondike and these values; true for the last round."""
        process = self.start("klondike")
        process.terminate()
        process.wait()
        with self.preferences() as database:
            database.executemany("REPLACE INTO preferences VALUES (?, ?)", stored.items())
        prepared = shutil.copytree(self.data, self.home / "prepared")
        for number in range(KILLS + 1):
            shutil.rmtree(self.data)
            shutil.copytree(prepared, self.data)
            yield number == KILLS

    def kill_and_start_again(self, process, within_seconds):
        time.sleep(random.uniform(0, within_seconds))
        process.kill()
        process.wait()
        process = self.start()
        process.terminate()
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
        self.assertEqual(list(self.data.glob("*damaged*")), [])

    def act_and_kill(self, process, point, let_it_finish, done):
        """The last round waits for the action, which proves that the clicks of the others were real ones."""
        self.click(point)
        if let_it_finish:
            self.wait_for(done)
        self.kill_and_start_again(process, 0.004)

    def rewards(self):
        stored = self.stored("UserRewards")
        return dict(line.split(":") for line in unpack(stored).split("\n")) if stored else {}

    def test_a_move_is_stored_whole(self):
        for last in self.rounds():
            process = self.start("klondike")
            for _ in range(random.randrange(8)):
                self.click(STOCK)
            self.act_and_kill(process, STOCK, last, lambda: self.stored("CurrSeq"))
            moves = self.stored("CurrSeq")
            positions = self.stored("S0").split("\n")
            self.assertEqual(len(positions), moves + 1)
            stock = unpack(positions[-1]).split("\n")[6]
            self.assertEqual(len(stock), len("c=") + 3 * (24 - 3 * moves))
            self.assertEqual(self.stored("GameStats") is not None, moves > 0)

    def test_a_win_comes_with_its_rewards(self):
        def suit(letter, ranks):
            return "c=" + "".join(letter + chr(ord("A") + rank) + "A" for rank in ranks)

        home = [suit(letter, range(1, 14)) for letter in "BCD"] + [suit("E", range(1, 13))]
        for last in self.rounds(S0=pack("\n".join(["r=1", *home, "c=", "c=", suit("E", [13])]))):
            self.act_and_kill(self.start("klondike"), FIRST_COLUMN, last, lambda: self.stored("Finished"))
            won = self.stored("CurrSeq")
            self.assertEqual((self.stored("Finished"), int(self.rewards().get("gems", 0))), (won, 2 * won))

    def test_gems_are_never_spent_for_nothing(self):
        for last in self.rounds(UserRewards=pack("gems:1500\ngemsSpent:0\nunlockedTables:")):
            process = self.start()
            for point in SETTINGS, TABLES_TAB, SIXTH_TABLE:
                self.click(point)
                time.sleep(SLIDE_SECONDS * (4 if last else 1))
            self.act_and_kill(process, YES, last, lambda: self.stored("TableNum"))
            found = self.rewards()["gemsSpent"], self.rewards()["unlockedTables"], self.stored("TableNum") or 0
            self.assertIn(found, [("0", "", 0), ("1000", "5", 5)])

    def test_the_thumbnail_pass_leaves_the_stored_game_alone(self):
        def game():
            return [self.stored(key) for key in ("GameName", "StartSeed", "CurrSeq", "S0", "SessTime", "StartCards")]

        for _ in self.rounds():
            before = game()
            self.kill_and_start_again(self.start(), 1)
            self.assertEqual(game(), before)
            with self.preferences() as database:
                for (picture,) in database.execute("SELECT value FROM preferences WHERE key GLOB 'Thumbnail*'"):
                    self.assertTrue(picture == 2 or b"IEND" in base64.b64decode(picture)[-12:])


if __name__ == "__main__":
    unittest.main()
