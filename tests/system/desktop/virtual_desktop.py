"""A private X server with a window manager, a keyboard, a mouse and the bus that screen readers use."""

import contextlib
import os
import subprocess
import tempfile
import time

WIDTH, HEIGHT = 1280, 800
# Only a failing test waits this long.
PATIENCE_SECONDS = 60


def wait_for(what, look):
    """Returns the first true result of `look`."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (found := look()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain for {what}")
        time.sleep(0.02)
    return found


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, stdout=subprocess.PIPE, text=True).stdout


@contextlib.contextmanager
def _server(*command):
    """Runs a server, and yields the line that it prints when it is ready."""
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as process:
        try:
            line = process.stdout.readline().strip()
            if not line:
                raise RuntimeError(f"{command[0]} did not start")
            yield line
        finally:
            process.terminate()


@contextlib.contextmanager
def virtual_desktop():
    """Moves this process, and what it starts, to a new desktop and away from the user's own settings."""
    with contextlib.ExitStack() as stack:
        home = stack.enter_context(tempfile.TemporaryDirectory(ignore_cleanup_errors=True))
        for name in list(os.environ):
            if name.startswith(("XDG_", "QT_", "AT_SPI_", "WAYLAND_", "SESSION_MANAGER")):
                del os.environ[name]
        os.environ.update(
            HOME=home,
            XDG_RUNTIME_DIR=home,
            LC_ALL="C.UTF-8",
            GSETTINGS_BACKEND="memory",
            QT_QPA_PLATFORM="xcb",
            QT_XCB_GL_INTEGRATION="none",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        )

        def start(*command):
            return stack.enter_context(_server(*command))

        # Without -r, a busy machine could hold a key down for long enough to repeat it.
        display = start("Xvfb", "-displayfd", "1", "-noreset", "-r", "-screen", "0", f"{WIDTH}x{HEIGHT}x24")
        os.environ["DISPLAY"] = ":" + display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = start("dbus-daemon", "--session", "--nofork", "--print-address")
        start("openbox", "--startup", "echo ready")
        yield
