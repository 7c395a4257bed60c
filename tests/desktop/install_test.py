"""Installs the build into a folder of its own, and checks what a distribution ships: python3 install_test.py BUILD."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
SOURCE = Path(__file__).parents[2]
PATIENCE_SECONDS = 30


def cached(build, name):
    """A value of the build's cache."""
    cache = (build / "CMakeCache.txt").read_text()
    return re.search(rf"^{name}:\w+=(.*)$", cache, re.MULTILINE)[1]


def sound_module(build):
    """The path that the program would load its sound module from, relative to its own folder."""
    commands = json.loads((build / "compile_commands.json").read_text())
    audio = next(entry["command"] for entry in commands if entry["file"].endswith("/desktop_audio.cpp"))
    return re.search(r'-DBAIZE_SOUND_MODULE=\\"([^\\]*)\\"', audio)[1]


class InstallTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.prefix = self.folder / "prefix"

    def install(self):
        # Everything is in the one component, and naming it leaves the list of the last real install alone. With a
        # umask that would leave every folder writable by all.
        install = ["cmake", "--install", BUILD, "--component", "Unspecified", "--prefix", self.prefix]
        subprocess.run(install, check=True, capture_output=True, umask=0)
        (BUILD / "install_manifest_Unspecified.txt").unlink()
        for folder in [path for path in self.prefix.rglob("*") if path.is_dir()]:
            self.assertEqual(folder.stat().st_mode & 0o777, 0o755, folder)
        return {str(path.relative_to(self.prefix)) for path in self.prefix.rglob("*") if not path.is_dir()}

    def test_the_install_lays_out_the_program_its_module_and_its_descriptions(self):
        bindir, libdir = cached(BUILD, "CMAKE_INSTALL_BINDIR"), cached(BUILD, "CMAKE_INSTALL_LIBDIR")
        # Left empty, the data folder is the shared one.
        datadir = cached(BUILD, "CMAKE_INSTALL_DATADIR") or cached(BUILD, "CMAKE_INSTALL_DATAROOTDIR")
        app_id = ElementTree.parse(next((BUILD / "src").glob("*.metainfo.xml"))).getroot().findtext("id")
        installed = self.install()
        expected = {
            f"{bindir}/baize",
            f"{libdir}/baize/libbaize-sound.so",
            f"{datadir}/applications/{app_id}.desktop",
            f"{datadir}/metainfo/{app_id}.metainfo.xml",
            f"{datadir}/icons/hicolor/scalable/apps/baize.svg",
        }
        self.assertLessEqual(expected, installed)
        # Beside them only the manual; no developers' tool, test or build file.
        mandir = cached(BUILD, "CMAKE_INSTALL_MANDIR") or f"{cached(BUILD, 'CMAKE_INSTALL_DATAROOTDIR')}/man"
        self.assertEqual({path for path in installed - expected if not path.startswith(f"{mandir}/")}, set())
        metainfo = ElementTree.parse(self.prefix / datadir / "metainfo" / f"{app_id}.metainfo.xml").getroot()
        self.assertEqual(metainfo.findtext("launchable"), f"{app_id}.desktop")
        self.assertEqual(metainfo.find("releases/release").get("version"), cached(BUILD, "CMAKE_PROJECT_VERSION"))

        checks = [
            ["appstreamcli", "validate", "--no-net", self.prefix / datadir / "metainfo" / f"{app_id}.metainfo.xml"],
            ["desktop-file-validate", self.prefix / datadir / "applications" / f"{app_id}.desktop"],
        ]
        for check in checks:
            with self.subTest(check[0]):
                if not shutil.which(check[0]):
                    self.skipTest(f"{check[0]} is not installed")
                result = subprocess.run(check, capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_installed_program_loads_its_own_sound_module(self):
        self.install()
        home = self.folder / "home"
        environment = {
            **os.environ,
            "QT_QPA_PLATFORM": "offscreen",
            "XDG_DATA_HOME": str(home / "data"),
            "XDG_CACHE_HOME": str(home / "cache"),
            "XDG_CONFIG_HOME": str(home / "config"),
            "LC_ALL": "C.UTF-8",
            # The module is loaded only where a sound server may listen; this one is never reached.
            "PULSE_SERVER": f"unix:{home / 'no-server'}",
            # The dynamic loader names each library that it opens.
            "LD_DEBUG": "files",
            "LD_DEBUG_OUTPUT": str(self.folder / "loaded"),
        }
        program = self.prefix / cached(BUILD, "CMAKE_INSTALL_BINDIR") / "baize"
        with subprocess.Popen([program, "klondike"], env=environment, stderr=subprocess.DEVNULL) as process:
            try:
                deadline = time.monotonic() + PATIENCE_SECONDS
                while not (opened := self.opened_sound_module()):
                    self.assertIsNone(process.poll(), "the program ended")
                    self.assertLess(time.monotonic(), deadline, "the program never loaded its sound module")
                    time.sleep(0.05)
            finally:
                process.kill()
        module = self.prefix / cached(BUILD, "CMAKE_INSTALL_LIBDIR") / "baize" / "libbaize-sound.so"
        self.assertEqual(Path(os.path.normpath(opened)), module)

    def opened_sound_module(self):
        for log in self.folder.glob("loaded.*"):
            if found := re.search(r"calling init: (\S*libbaize-sound\.so)$", log.read_text(), re.MULTILINE):
                return found[1]
        return None

    def test_the_program_finds_its_module_from_wherever_it_is_installed(self):
        # Configured only: the path is fixed then, and where the install puts each part.
        layouts = [
            {"CMAKE_INSTALL_BINDIR": "games"},
            {"CMAKE_INSTALL_PREFIX": "/usr", "CMAKE_INSTALL_BINDIR": "games"},
            {"CMAKE_INSTALL_PREFIX": "/opt/baize", "CMAKE_INSTALL_BINDIR": "/usr/games"},
            {"CMAKE_INSTALL_BINDIR": "lib/baize/bin", "CMAKE_INSTALL_LIBDIR": "lib64"},
        ]
        for number, layout in enumerate(layouts):
            with self.subTest(**layout):
                build = self.folder / f"layout{number}"
                options = [f"-D{name}={value}" for name, value in layout.items()]
                subprocess.run(
                    ["cmake", "-S", SOURCE, "-B", build, "-G", "Ninja", "-DBAIZE_DEVELOPER=OFF", *options],
                    check=True,
                    capture_output=True,
                )
                prefix = Path(cached(build, "CMAKE_INSTALL_PREFIX"))
                program_folder = prefix / cached(build, "CMAKE_INSTALL_BINDIR")
                module = prefix / cached(build, "CMAKE_INSTALL_LIBDIR") / "baize" / "libbaize-sound.so"
                self.assertEqual(Path(os.path.normpath(program_folder / sound_module(build))), module)
        # A distribution's build runs its test step, as `ninja test`, with the developers' parts left out too.
        listed = subprocess.run(["ctest", "--test-dir", self.folder / "layout0", "-N"], capture_output=True, text=True)
        self.assertRegex(listed.stdout, r"Test +#\d+: install\n", listed.stdout + listed.stderr)


if __name__ == "__main__":
    unittest.main()
