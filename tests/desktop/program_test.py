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

    def test_a_name_far_longer_than_any_game_is_cut_where_it_is_echoed(self):
        process = self.start("x" * 131_000, stderr=subprocess.PIPE, text=True)
        process.kill()
        complaint = process.communicate()[1]
        self.assertIn('no game called "' + "x" * 80 + '..."; --help says how games are named', complaint)
        self.assertLess(len(complaint), 400)

    def test_a_store_that_is_a_link_is_refused_and_what_it_leads_to_is_left_alone(self):
        self.data.mkdir(mode=0o700)
        elsewhere = self.home / "elsewhere.db"
        (self.data / "preferences.db").symlink_to(elsewhere)
        self.assert_refused([], f"{self.data / 'preferences.db'} is a link")
        (self.data / "preferences.db").unlink()
        (self.data / "services.db").symlink_to(elsewhere)
        # Without its services the game is still played.
        process = self.start("klondike", stderr=subprocess.PIPE, text=True)
        self.turn_stock_to(1)
        process.kill()
        self.assertIn(f"{self.data / 'services.db'} is a link", process.communicate()[1])
        self.assertFalse(elsewhere.exists())

    def test_what_it_makes_is_for_the_player_alone_whatever_the_umask(self):
        for mask in (0o000, 0o277):
            with self.subTest(umask=oct(mask)):
                shutil.rmtree(self.data, ignore_errors=True)
                process = self.start("klondike", preexec_fn=lambda mask=mask: os.umask(mask))
                self.turn_stock_to(1)
                process.kill()
                process.wait()
                self.assertEqual(self.data.stat().st_mode & 0o7777, 0o700)
                made = [path for path in self.data.iterdir()]
                self.assertIn(self.data / "services.db", made)
                for path in made:
                    self.assertEqual(path.stat().st_mode & 0o7777, 0o600, path)
                # And the next start opens them.
                process = self.start("klondike", preexec_fn=lambda mask=mask: os.umask(mask))
                self.turn_stock_to(2)
                process.kill()
                process.wait()

    @unittest.skipUnless(os.geteuid() == 0, "a user is added by root")
    def test_a_user_whose_group_may_write_to_the_folder_is_refused_and_a_user_plays_in_their_own(self):
        group, other = "baizetestgroup", "baizetestother"
        subprocess.run(["groupadd", group], check=True)
        self.addCleanup(subprocess.run, ["groupdel", group])
        subprocess.run(["useradd", "-g", group, "-m", "-d", self.home / "other", other], check=True)
        self.addCleanup(subprocess.run, ["userdel", other])
        # Its first group lets that user in, though the group lists no member.
        shared = self.home / "shared"
        shared.mkdir()
        shutil.chown(shared, group=group)
        shared.chmod(0o770)
        self.assert_refused(["--data-dir", str(shared)], f"other users may write to {shared} \\(its group may write")
        # That user plays in a folder of their own, which only they may read, and whose stores they own.
        self.home.chmod(0o755)
        theirs = self.home / "other" / "data"
        # The display is root's; the window is drawn off screen.
        environment = self.environment | {
            "HOME": str(self.home / "other"),
            "XDG_CACHE_HOME": str(self.home / "other" / "cache"),
            "QT_QPA_PLATFORM": "offscreen",
        }
        # As that user, and in the same process, so that the signal reaches the program.
        user = ["setpriv", f"--reuid={other}", f"--regid={group}", "--init-groups"]
        command = [*user, PROGRAM, "--data-dir", str(theirs), "--size", "400x300", "klondike"]
        process = self.enterContext(subprocess.Popen(command, env=environment))
        self.addCleanup(process.kill)
        self.wait_for(lambda: (theirs / "services.db").exists() and (theirs / "preferences.db").stat().st_size > 0)
        process.terminate()
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
        owner = int(subprocess.run(["id", "-u", other], capture_output=True, text=True, check=True).stdout)
        for path in [theirs, *theirs.iterdir()]:
            self.assertEqual(path.stat().st_uid, owner, path)
            self.assertEqual(path.stat().st_mode & 0o077, 0, path)

    @unittest.skipUnless(os.geteuid() == 0, "users are added by root")
    def test_a_folder_that_the_players_own_group_may_write_to_is_theirs_until_another_user_has_that_group(self):
        player, intruder = "baizetestplayer", "baizetestintruder"
        # As systems that give each user a group of their own make it, with the umask 002 that they use.
        subprocess.run(["useradd", "-U", "-m", "-d", self.home / player, player], check=True)
        self.addCleanup(subprocess.run, ["groupdel", player], capture_output=True)
        self.addCleanup(subprocess.run, ["userdel", player])
        self.home.chmod(0o755)
        data = self.home / player / "data"
        data.mkdir()
        shutil.chown(data, user=player, group=player)
        data.chmod(0o775)
        as_player = ["setpriv", f"--reuid={player}", f"--regid={player}", "--init-groups"]

        command = [*as_player, PROGRAM, "--data-dir", str(data), "--size", "400x300", "klondike"]
        environment = self.environment | {
            "HOME": str(self.home / player), "XDG_CACHE_HOME": str(self.home / player / "cache"), "QT_QPA_PLATFORM": "offscreen"}
        process = self.enterContext(subprocess.Popen(command, env=environment))
        self.addCleanup(process.kill)
        self.wait_for(lambda: (data / "preferences.db").exists() and (data / "preferences.db").stat().st_size > 0)
        process.terminate()
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)

        # A user whose first group is the player's is in it without being listed, and may change the folder.
        subprocess.run(["useradd", "-g", player, "-M", intruder], check=True)
        self.addCleanup(subprocess.run, ["userdel", intruder])
        refused = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        self.assertEqual(refused.returncode, 1, refused.stderr)
        self.assertRegex(refused.stderr, rf"\Abaize: other users may write to {data} \(its group may write")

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

    def test_the_cards_that_a_run_draws_are_kept_for_the_next_in_the_cache_folder(self):
        cards = self.home / "cache" / "baize" / "cards"
        process = self.start("klondike")
        kept = self.wait_for(lambda: cards.is_dir() and sorted(cards.glob("*.card")))
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
        for card in kept:
            self.assertEqual(card.read_bytes()[:3], b"BZC", card)
        # The next run draws none of them again: it finds each of them whole, and writes none over.
        times = {card: card.stat().st_mtime_ns for card in kept}
        process = self.start("klondike")
        self.wait_for(lambda: self.stored("GameName"))
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
        self.assertEqual({card: card.stat().st_mtime_ns for card in kept}, times)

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
