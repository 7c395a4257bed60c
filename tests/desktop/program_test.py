"""Starts the real program on a real display: python3 program_test.py PROGRAM."""

import os
import shutil
import signal
import subprocess
import time
import unittest
from pathlib import Path

from real_program import PATIENCE_SECONDS, PROGRAM, STOCK, RealProgram, ask_to_close


class ProgramTest(RealProgram):
    def turn_stock_to(self, position):
        self.click(STOCK)
        self.wait_for(lambda: self.stored("CurrSeq") == position)

    def assert_refused(self, arguments, complaint, status=1, **changes):
        result = subprocess.run(
            [PROGRAM, *arguments], env=self.environment | changes, capture_output=True, text=True, timeout=PATIENCE_SECONDS
        )
        self.assertEqual(result.returncode, status, result.stderr)
        self.assertRegex(result.stderr, rf"\Abaize: .*{complaint}.*\n\Z")

    def test_a_move_outlives_a_kill(self):
        process = self.start("klondike")
        self.turn_stock_to(1)
        seed = self.stored("StartSeed")
        process.kill()
        process.wait()

        self.start("klondike")
        self.turn_stock_to(2)
        self.assertEqual(self.stored("StartSeed"), seed)

    def test_every_way_out_stores_the_clock_and_exits_cleanly(self):
        # Under the leak checker a way out that leaves memory behind ends with a failing status.
        ways_out = {
            "SIGTERM": lambda process: process.send_signal(signal.SIGTERM),
            "SIGINT": lambda process: process.send_signal(signal.SIGINT),
            "the window manager's close": lambda process: ask_to_close(self.window),
            # Another program destroys the window outright; the program must not live on without it, holding its data folder.
            "the window destroyed": lambda process: subprocess.run(
                ["xdotool", "windowclose", self.window], check=True
            ),
            # A window manager takes a minimised window off the screen as this does, and it then draws no frame.
            "SIGTERM while minimised": lambda process: (
                subprocess.run(["xdotool", "windowunmap", "--sync", self.window], check=True),
                process.send_signal(signal.SIGTERM),
            ),
            # The first leaves the game for the list, the second quits.
            "the back key twice": lambda process: subprocess.run(
                ["xdotool", "key", "--delay", "500", "Escape", "Escape"], check=True
            ),
        }
        for position, (way, leave) in enumerate(ways_out.items(), start=1):
            with self.subTest(way):
                process = self.start("klondike")
                self.turn_stock_to(position)
                at_the_move = int(self.stored("SessTime"))
                time.sleep(0.1)
                leave(process)
                self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
                self.assertGreaterEqual(int(self.stored("SessTime")), at_the_move + 100)

    def test_bad_input_gets_one_line_and_changes_nothing(self):
        self.assert_refused(["--fast"], "unknown option --fast", status=2)
        self.assert_refused(["--size=big"], "--size", status=2)
        self.assert_refused(["--data-dir"], "missing value", status=2)
        self.assert_refused(["--data-dir", "/dev/null/baize"], "cannot write")
        self.assert_refused([], "display", DISPLAY="")
        self.assertFalse(self.data.exists())

    def test_a_folder_that_is_not_one_or_that_others_may_change_is_refused_and_left_as_it_was(self):
        program = self.home / "program"
        program.write_bytes(b"#!/bin/sh\n")
        program.chmod(0o755)
        sticky = self.home / "sticky"
        sticky.mkdir()
        sticky.chmod(0o1777)
        before = {path: path.stat() for path in (program, sticky)}
        self.assert_refused(["--data-dir", str(program)], f"{program} is not a folder")
        self.assert_refused(["--services-dir", str(program)], f"{program} is not a folder")
        self.assert_refused(["--data-dir", str(sticky)], f"other users may write to {sticky}")
        self.assertEqual({path: path.stat() for path in before}, before)
        self.assertEqual(list(sticky.iterdir()), [])

    def test_a_name_that_is_no_game_is_named_harmlessly_with_the_nearest_and_the_list_opens(self):
        process = self.start("spider\x1b[2J", stderr=subprocess.PIPE, text=True)
        process.kill()
        self.assertIn('no game called "spider\\x1b[2J"; the nearest are spider2 (2 Suits Spider)', process.communicate()[1])

    def play(self, arguments):
        return subprocess.run([self.home / "scripts/play", *arguments], capture_output=True, text=True, check=True).stdout

    def test_the_play_script_says_what_it_does_and_answers_as_the_program_does_built_or_not(self):
        # A checkout of the script and of what it reads, first before the program is built and then after.
        source = Path(__file__).parents[2]
        kept_help = "scripts/baize-help.txt"
        for name in ["scripts/play", "scripts/packages.sh", kept_help, "config/build_settings.h", "CMakeLists.txt"]:
            (self.home / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source / name, self.home / name)
        built = self.home / "build/release/bin/baize"
        built.parent.mkdir(parents=True)
        cases = [(["--help"], True), (["-v"], False), (["klondike", "--version", "--help"], True), (["-hv"], True)]
        for arguments, asks_help in cases:
            program = subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, check=True).stdout
            answers = [self.play(arguments)]
            built.symlink_to(PROGRAM)
            answers.append(self.play(arguments))
            built.unlink()
            for answer in answers:
                self.assertEqual(answer.startswith("Usage: scripts/play [options] [game]\n"), asks_help, answer)
            self.assertTrue(answers[1].endswith(program), answers[1])
            again = f"baize --help >{kept_help}"
            self.assertEqual(answers[0], answers[1], f"{kept_help} is not the program's --help: write it with {again}")

    def test_a_second_copy_leaves_the_first_alone(self):
        self.start("klondike")
        self.assert_refused(["freecell"], "already running")
        # The first copy stores its game only after its first frame, which may come after the refusal.
        self.assertEqual(self.wait_for(lambda: self.stored("GameName")), "Klondike")

    @unittest.skipUnless(os.geteuid() == 0, "a small disk of its own is mounted by root")
    def test_the_cards_kept_on_disk_leave_room_for_the_moves(self):
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", self.home], check=True)
        self.addCleanup(subprocess.run, ["umount", "--lazy", self.home], check=True)
        process = self.start("klondike")
        for position in range(1, 151):
            self.turn_stock_to(position)
        process.kill()
        process.wait()
        self.assertEqual(self.stored("CurrSeq"), 150)


if __name__ == "__main__":
    unittest.main()
