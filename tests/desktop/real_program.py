"""The base of the tests that start the real program, named by the first argument, on a real display."""

import contextlib
import ctypes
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


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _Event(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("size", ctypes.c_long * 24)]


def ask_to_close(window):
    """Asks the window to close as a window manager does, with WM_DELETE_WINDOW, which xdotool cannot send."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_Event)]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    event = _Event()
    client_message = 33
    event.message.type = client_message
    event.message.window = int(window)
    event.message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", False)
    event.message.format = 32
    event.message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    x.XSendEvent(display, int(window), False, 0, ctypes.byref(event))
    x.XCloseDisplay(display)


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
