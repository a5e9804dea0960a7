"""The built program opens and ends in a real window."""

import pathlib
import tempfile
import unittest

from program import Program
from virtual_desktop import virtual_desktop


def setUpModule():
    unittest.enterModuleContext(virtual_desktop())


class StartUp(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_the_menu_and_escape_end_it(self):
        for end in (lambda: program.menu("Salir", "Cerrar Aplicación"), lambda: program.press("Escape")):
            with Program() as program:
                program.main_window()
                end()
                self.assertEqual(program.exit_code(), 0)

    def test_the_close_box_ends_it_under_a_modal_screen(self):
        with Program("--database", self.folder / "crm.db") as program:
            program.main_window()
            program.menu("Utitlitarios", "Rubros")
            program.await_screen("Rubros")
            program.click("Agregar")
            program.await_screen("Rubro")
            program.close_box()
            self.assertEqual(program.exit_code(), 0)
        self.assertEqual([file.name for file in self.folder.iterdir()], ["crm.db"], "the database was left open")

    # A second message would keep the program from ending.

    def test_a_bad_or_missing_settings_file_gives_one_message(self):
        settings = self.folder / "settings.ini"
        settings.write_text("[database]\nengine = abacus\n")
        cases = ((settings, "settings.ini.*database/engine"), (self.folder / "setings.ini", "setings.ini.*no existe"))
        for path, reason in cases:
            with Program("--settings", path) as program:
                self.assertRegex(program.dismiss(), reason)
                self.assertEqual(program.exit_code(), 1)
                self.assertRegex(program.errors(), reason)

    def test_an_unusable_database_gives_one_message(self):
        letter = self.folder / "carta.txt"
        letter.write_text("Estimado cliente")
        with Program("--database", letter) as program:
            program.main_window()
            program.menu("Utitlitarios", "Rubros")
            self.assertRegex(program.dismiss(), r"not a database.*carta\.txt.* Aborting\.$")
            self.assertEqual(program.exit_code(), 1)


if __name__ == "__main__":
    unittest.main()
