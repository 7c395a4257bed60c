"""Runs a command on an X server of its own, and stops the server after it: python3 x_server.py COMMAND...

The server picks a free display itself, so that servers that start side by side, or one that another user left
running, never share a display. Only the command has the server's cookie.
"""

import os
import secrets
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

SCREEN = "1280x800x24"


def add_cookie(authority, display, cookie):
    subprocess.run(["xauth", "-q", "-f", authority, "add", display, ".", cookie], check=True)


def run(command):
    with tempfile.TemporaryDirectory() as folder:
        authority = Path(folder) / "authority"
        authority.touch()
        cookie = secrets.token_hex(16)
        # The server takes the cookie of any entry; the display is known only once the server has chosen it.
        add_cookie(authority, ":0", cookie)
        chosen, told = os.pipe()
        # Without -noreset the server starts afresh whenever its last client leaves, as a killed program does, and a
        # program that connects just then finds no display.
        arguments = ["-displayfd", str(told), "-auth", authority, "-noreset", "-nolisten", "tcp", "-screen", "0", SCREEN]
        server = subprocess.Popen(
            ["Xvfb", *arguments], pass_fds=[told], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
        )
        os.close(told)
        try:
            with os.fdopen(chosen) as pipe:
                number = pipe.readline().strip()
            if not number:
                sys.exit("x_server: the X server did not start")
            add_cookie(authority, f":{number}", cookie)
            environment = {**os.environ, "DISPLAY": f":{number}", "XAUTHORITY": str(authority)}
            return subprocess.run(command, env=environment).returncode
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    sys.exit(run(sys.argv[1:]))
