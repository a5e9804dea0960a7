"""One working day through the menus of the built program, from an empty database."""

import contextlib
import fnmatch
import os
import pathlib
import subprocess
import tempfile
import unittest
import uuid

from program import Program
from virtual_desktop import virtual_desktop

# The menu entry, its list, its transaction and the fields of the one new row.
CATALOGS = [
    ("Rubros", "Rubros", "Rubro", [("Descripcion", "Salud")]),
    ("Depart Localidad", "Departamento Localidad", "Departamento", [("Descripcion", "Central")]),
    ("Ciudad", "Ciudad", "Ciudad", [("Descripción", "Luque"), "Central"]),
    ("Productos", "Productos", "Producto", [("Descripción", "Caja")]),
    ("Estados", "Estados", "Estado", [("Descripcion", "Interesado")]),
    ("Departamentos", "Departamentos", "Departamento", [("Descripcion", "Soporte")]),
    ("Personales", "Personal", "Personal", [("Nombre", "Ana"), "Soporte", ("Telefono", "555")]),
    ("Usuarios", "Usuarios", "Usuario", ["Ana", ("Password", "clave"), ("RecibirAlarma", "N")]),
    ("Técnicos", "Tecnicos", "Tecnicos", ["Ana", ("Interno", "12")]),
]

# The pages of the attention screen at the end of the day, their grids and their rows. "*" is the day's date and time.
RECORDED = [
    ("Cliente", "Clientes", ["1|Farmacia Sol||Beto|Salud|S|8 a 17"]),
    ("Atn Cliente", "Llamadas", [f"{n}|Farmacia Sol|Beto|*|Procesado|Hoy|{'Redes' * (n == 4)}" for n in (1, 2, 3, 4)]),
    ("Serv Técnico", "Servicios técnicos", ["Farmacia Sol|Redes|1|22/01/30|Finalizado"]),
    ("Instalación", "Instalaciones", ["Farmacia Sol|1|1|20/01/30|4|Estrella|Pendiente"]),
    ("Contrato", "Contratos", ["Farmacia Sol|1||01/01/30|31/12/30|1.200,00|Pendiente|01/12/30"]),
    ("Presupuesto", "Presupuestos", ["1|1|Caja|150,00|15/01/30|Vendido"]),
]


def setUpModule():
    unittest.enterModuleContext(virtual_desktop())


class WorkingDay(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_SQLite(self):
        self.work("--database", self.folder / "crm.db")

    def test_PostgreSQL(self):
        self.assertTrue("CRM_TEST_SERVER" in os.environ, "No PostgreSQL server: run this through scripts/with-postgres")
        name = "crm_" + uuid.uuid4().hex
        subprocess.run(["createdb", "--template", "crm_template", name], check=True)
        self.addCleanup(subprocess.run, ["dropdb", "--force", name])
        settings = self.folder / "settings.ini"
        settings.write_text(
            f"[database]\ndriver = PostgreSQL Unicode\nconnection = {os.environ['CRM_TEST_SERVER']};DATABASE={name}\n"
        )
        self.work("--settings", settings)

    def work(self, *arguments):
        with self.run_of(arguments) as program:
            set_up_catalogs(program)
            add_prospect_and_contact(program)
            make_client(program)
            take_and_dispatch_calls(program)
        # A second run sees only what the first has committed.
        with self.run_of(arguments) as program:
            self.find_it_all(program)

    @contextlib.contextmanager
    def run_of(self, arguments):
        with Program(*arguments) as program:
            program.main_window()
            yield program
            program.menu("Salir", "Cerrar Aplicación")
            self.assertEqual(program.exit_code(), 0)

    def find_it_all(self, program):
        with panel(program, "Atención al Cliente", "Atn Cliente", "Atencion al Cliente"):
            for page, grid, rows in RECORDED:
                program.click(page)
                self.expect_rows(program, grid, rows)
        with panel(program, "TeleMarketing", "Empresas", "Empresas"):
            self.expect_rows(program, "Empresas", ["1|Farmacia Sol|021 555|Beto|Salud|8 a 17|1|1|Farmacia Sol"])
            program.press("F2")
            with program.screen("Farmacia Sol"):
                self.expect_rows(program, "Contactos", ["1|Caja|*|Ana|Interesado|Pide una visita"])
                program.press("Escape")

    def expect_rows(self, program, grid, patterns):
        for row, pattern in zip(program.rows(grid, len(patterns)), patterns):
            self.assertTrue(fnmatch.fnmatchcase(row, pattern), f"{row} is not {pattern}")


@contextlib.contextmanager
def panel(program, pad, bar, title):
    program.menu(pad, bar)
    with program.screen(title):
        yield
        program.press("Escape")


def set_up_catalogs(program):
    for bar, title, transaction, fields in CATALOGS:
        with panel(program, "Utitlitarios", bar, title):
            program.press("Insert")
            with program.screen(transaction):
                program.fill(*fields)
                program.press("Escape")
    # This one closes by itself.
    with panel(program, "Utitlitarios", "Servicios Técnicos", "Servicios Tecnicos"):
        program.press("Insert")
        with program.screen("Tipos de Servicios Tecnicos"):
            program.fill(("Descripcion", "Redes"))


def add_prospect_and_contact(program):
    with panel(program, "TeleMarketing", "Empresas", "Empresas"):
        program.click("Agregar")
        with program.screen("Empresa"):
            program.fill(
                ("Ruc/DV", "8001234"), "DV", ("Nombre", "Farmacia Sol"), "Sociedad", ("Direccion", "Palma 100"), "Luque",
                ("Contacto", "Beto"), ("Si", "N"), ("Si", "N"), "Activo", "Correo",
                "Salud", ("Telefono", "021 555"), "Celular", ("Horario Atencion", "8 a 17"),
            )
        program.press("F2")
        with program.screen("Farmacia Sol"):
            program.click("Agregar")
            with program.screen("Tele Marketing"):
                program.fill("Caja", "Ana", "Interesado", ("Comentario", "Pide una visita"))
            program.press("Escape")


def make_client(program):
    with panel(program, "Atención al Cliente", "Cliente", "Trabajar Con Clientes"):
        program.click("Agregar")
        with program.screen("Seleccinar para Cliente"):
            program.click("Confirmar")


@contextlib.contextmanager
def call(program, number, service, *detail):
    """Takes a call and dispatches it. The block fills in the document that it asks for."""
    program.click("Agregar")
    with program.screen("Llamada"):
        program.fill("Ana", "Ana", "Empresa", ("Código de Empresa", "1"), "Encargado")
        program.fill(("Tipo de Servicio", service[0]), *detail, ("Mensaje", "Hoy"))
    go_to_last_call(program, number)
    program.click("Procesar Llamada")
    with program.screen(service):
        yield


def go_to_last_call(program, number):
    program.rows("Atencion Cliente", number)
    program.press("ctrl+End")


def take_and_dispatch_calls(program):
    with panel(program, "Atención al Cliente", "Llamadas", "Atencion Cliente"):
        with call(program, 1, "Contrato"):
            program.fill(
                "Cliente", ("Fecha Inicial", "010130"), ("Fecha Final", "311230"), ("Monto", "1200"), "Cuotas",
                "Copia Contrato", ("Fecha Alarma", "011230"),
            )
        with call(program, 2, "Presupuesto"):
            program.fill(
                "Cliente", "Caja", ("Cantidad", "3"), ("Monto:", "50"), "Cuotas", ("Vencimiento", "150130"),
                ("Estado", "V"),
            )
            program.press("Escape")
        with call(program, 3, "Instalacion"):
            program.fill(
                "Cliente", "Caja", ("Fecha Instalacion", "200130"), ("Descripcion Red", "Estrella"),
                ("Cantidad Terminal", "4"), "Monto", "Cuotas", "Pendiente",
            )
        with call(program, 4, "Servicio Tecnico", ("Tipo de Servicio Técnico", "R")):
            program.fill(
                ("Direccion del Cliente", "Palma 100"), ("Tecnico Asignado", "1"), ("Fecha/Hora Prevista", "210130"),
                ("Hora Prevista", "09:00"), "Redes", "Descripción Tarea", "Cuotas", "Monto", "Gs.",
            )
        go_to_last_call(program, 4)
        program.click("Concluir Servicio")
        with program.screen("Conclusión"):
            program.fill(("Fecha:", "220130"), ("Hora:", "11:30"), ("Conclusión", "Listo"), "Sugerencia", "Concluido")


if __name__ == "__main__":
    unittest.main()
