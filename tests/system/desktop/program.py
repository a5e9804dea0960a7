"""Works the built program from outside, with the keyboard and the mouse, and reads it as a screen reader does.

Every step waits for the state that it needs. Screens, controls and menu entries go by their accessible names.
"""

import contextlib
import os
import subprocess
import tempfile

import gi

from virtual_desktop import PATIENCE_SECONDS, WIDTH, wait_for, xdotool

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

Role, State = Atspi.Role, Atspi.StateType
# What these hold is not searched: cells and entries.
CLOSED_ROLES = (Role.TABLE, Role.COMBO_BOX, Role.MENU_BAR, Role.TEXT)


def _is(node, state):
    return node.get_state_set().contains(state)


def _children(node):
    return filter(None, (node.get_child_at_index(i) for i in range(node.get_child_count())))


def _in_sight(node):
    for child in _children(node):
        if _is(child, State.SHOWING):
            yield child
            if child.get_role() not in CLOSED_ROLES:
                yield from _in_sight(child)


def _name(node):
    return node.get_name().strip()


def _extents(node):
    return node.get_extents(Atspi.CoordType.SCREEN)


def _first(nodes, role, name=None):
    return next((node for node in nodes if node.get_role() == role and name in (None, _name(node))), None)


class Program:
    """One run of crm_talvenor."""

    def __init__(self, *arguments):
        Atspi.set_timeout(PATIENCE_SECONDS * 1000, -1)
        self._errors = tempfile.TemporaryFile("w+")
        self._process = subprocess.Popen([os.environ["CRM_PROGRAM"], *arguments], stderr=self._errors)
        self._application = self._area = None
        self._screens = []
        self._from_focus = []

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        self._process.kill()
        self._process.wait()
        if failure:
            print(self.errors())
        self._errors.close()

    def exit_code(self):
        return self._process.wait(PATIENCE_SECONDS)

    def errors(self):
        self._errors.seek(0)
        return self._errors.read()

    # Waiting

    def main_window(self):
        """Waits for the frame to be maximised and to have the keyboard."""
        self._wait("the frame", lambda: self._active(Role.FRAME) and _extents(self._frame()).width == WIDTH)
        self._area = self._wait("the main window", lambda: _first(_in_sight(self._frame()), Role.LAYERED_PANE))

    def await_screen(self, title):
        """Waits for a screen to open over the present one. The next steps work on it."""

        def look():
            new = self._open_screens()[len(self._screens) :]
            return _first(new, Role.FRAME, title)

        self._screens.append(self._wait(f"the screen {title}", look))
        self._from_focus = []

    @contextlib.contextmanager
    def screen(self, title):
        """As `await_screen`, for a block that ends with the screen closing."""
        self.await_screen(title)
        yield
        self._screens.pop()
        self._wait(f"{title} to close", lambda: len(self._open_screens()) == len(self._screens))

    def dismiss(self):
        """Answers the next message box, and returns its text."""
        box = self._wait("a message", lambda: self._active(Role.ALERT) or self._active(Role.DIALOG))
        text = "".join(_name(node) for node in _in_sight(box) if node.get_role() == Role.LABEL)
        self.press("Return")
        return text

    def rows(self, name, count):
        """Waits for a grid to be in sight and to have that many rows. A row reads "1|Centro|Central"."""

        def look():
            grid = _first(self._controls(), Role.TABLE, name)
            return grid and grid.get_n_rows() == count and grid

        grid = self._wait(f"{count} rows in {name}", look)
        columns = range(grid.get_n_columns())
        return ["|".join(_name(grid.get_accessible_at(row, column)) for column in columns) for row in range(count)]

    # Acting

    def press(self, *keys):
        xdotool("key", "--delay", 0, *keys)

    def menu(self, pad, bar):
        entry = self._pad(pad)
        self._click(entry)
        self._click(self._wait(bar, lambda: _first(_in_sight(entry), Role.MENU_ITEM, bar)))

    def click(self, name):
        """A button or a page tab."""
        roles = (Role.PUSH_BUTTON, Role.PAGE_TAB)

        def look():
            return next((n for n in self._controls() if n.get_role() in roles and _name(n) == name), None)

        self._click(self._wait(name, look))

    def fill(self, *fields):
        """Tabs through fields, from the one that has the focus. Each is a name, or a name and what to type.

        A drop-down list that shows an entry on arrival is named by that entry.
        """
        for field in fields:
            name, text = (field, "") if isinstance(field, str) else field
            assert text.isascii(), "xdotool remaps the keyboard for other characters, and they can get lost"
            self._wait(f"the focus in {name}", lambda: self._focus() == name)
            xdotool("type", "--delay", 0, text + "\t")

    def close_box(self):
        xdotool("mousemove", WIDTH - 10, 10, "click", 1)

    # Finding

    def _wait(self, what, look):
        def look_once():
            assert self._process.poll() is None, f"The program ended with {self._process.returncode} before {what}"
            try:
                return self._is_on_the_bus() and look()
            except GLib.Error:
                return None  # What was being read has just closed.

        try:
            return wait_for(what, look_once)
        except AssertionError:
            self._describe()
            raise

    def _describe(self):
        for node in _in_sight(self._application) if self._application else ():
            print(node.get_role_name(), repr(_name(node)), "(focus)" if _is(node, State.FOCUSED) else "")

    def _is_on_the_bus(self):
        if not self._application:
            programs = _children(Atspi.get_desktop(0))
            self._application = next((each for each in programs if each.get_process_id() == self._process.pid), None)
        return self._application is not None

    def _frame(self):
        return _first(_children(self._application), Role.FRAME)

    def _active(self, role):
        window = _first(_children(self._application), role)
        return window and _is(window, State.ACTIVE) and window

    def _pad(self, name):
        def look():
            return _first(_children(_first(_children(self._frame()), Role.MENU_BAR)), Role.MENU_ITEM, name)

        return self._wait(f"the menu {name}", look)

    def _open_screens(self):
        return list(_children(self._area))[1:]  # The first is the main window.

    def _controls(self):
        return _in_sight(self._screens[-1])

    def _focus(self):
        """Each question is a round trip to the program, so the search goes on from where the focus last was."""
        self._from_focus = self._from_focus or list(self._controls())
        while self._from_focus and not _is(self._from_focus[0], State.FOCUSED):
            del self._from_focus[0]
        return _name(self._from_focus[0]) if self._from_focus else None

    def _click(self, node):
        box = _extents(node)
        xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2, "click", "--delay", 0, 1)
