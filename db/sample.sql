-- Invented data for "./run --sample", to be loaded after sqlite.sql. Dates count from the day it is loaded.

BEGIN;

INSERT INTO RUBRO (RubroId, RubroDscp) VALUES
    (1, 'Estudio contable'), (2, 'Ferretería'), (3, 'Farmacia'), (4, 'Gastronomía'), (5, 'Transporte'),
    (6, 'Agropecuaria'), (7, 'Educación'), (8, 'Comercio');

INSERT INTO DEPARTATLOCALIDAD (DeparCod, DeparDes) VALUES
    (1, 'Capital'), (2, 'Central'), (3, 'Alto Paraná'), (4, 'Itapúa');

INSERT INTO CIUDAD (CiudId, CiuDes, DeparCod) VALUES
    (1, 'Asunción', 1), (2, 'San Lorenzo', 2), (3, 'Luque', 2), (4, 'Ñemby', 2), (5, 'Ciudad del Este', 3),
    (6, 'Encarnación', 4);

INSERT INTO PRODUCTO (ProdId, ProdNom) VALUES
    (1, 'Sistema contable'), (2, 'Punto de venta'), (3, 'Control de stock'), (4, 'Red de oficina'),
    (5, 'Cámaras de seguridad');

INSERT INTO ESTADO (EstCod, EstDesc) VALUES
    (1, 'Interesado'), (2, 'Volver a llamar'), (3, 'No contesta'), (4, 'No le interesa'), (5, 'Vendido');

INSERT INTO TIPOSERVTEC (ServTId, ServTDscp) VALUES
    (1, 'Reparación'), (2, 'Mantenimiento'), (3, 'Actualización'), (4, 'Capacitación');

INSERT INTO DEPARTAMENTO (DptoId, DptoNom) VALUES (1, 'Recepción'), (2, 'Ventas'), (3, 'Soporte'), (4, 'Administración');

INSERT INTO PERSONAL (Percod, PerNom, PerTel, DptoId) VALUES
    (1, 'Lucía Benítez', '021 555 101', 1), (2, 'Marcos Villalba', '021 555 102', 2),
    (3, 'Sofía Acosta', '021 555 103', 2), (4, 'Diego Núñez', '021 555 104', 3),
    (5, 'Raquel Ortiz', '021 555 105', 3), (6, 'Hugo Cáceres', '021 555 106', 4);

INSERT INTO TECNICOS (TecId, TecInter) VALUES (4, '104'), (5, '105');

INSERT INTO USUARIO (UsuId, UsuRecAlarm) VALUES (1, 'S'), (2, 'S'), (3, 'N'), (4, 'N'), (6, 'S');

INSERT INTO ALARMA (AlarmFec, UsuId) VALUES (date('now', '+7 days'), 2), (date('now', '+20 days'), 6);

-- Clients first, then prospects. Company 1 is the accountant of some of the others.
INSERT INTO EMPRESA (EmpId, EmNom, EmpTipEmp, EmpDir, CiudId, EmpResp, RubroId, EmpCliSN, ConRespId) VALUES
    (1,  'Estudio Ibarra y Asociados', 'S', 'Los Lapachos 412',      1, 'Teresa Ibarra',    1, 'S', 0),
    (2,  'Ferretería El Yunque',       'S', 'Av. del Puerto 1820',   2, 'Ramón Duarte',     2, 'S', 1),
    (3,  'Farmacia Tres Lunas',        'S', 'Las Azucenas 77',       1, 'Noelia Franco',    3, 'S', 1),
    (4,  'Panadería Doña Ñeca',        'U', 'Calle del Molino 305',  4, 'Inés Cabrera',     4, 'S', 0),
    (5,  'Fletes Río Manso',           'S', 'Ruta Vieja km 9',       5, 'Óscar Giménez',    5, 'S', 0),
    (6,  'Semillas Campo Claro',       'S', 'Camino Real 2300',      6, 'Beatriz Rolón',    6, 'S', 1),
    (7,  'Colegio Los Cedros Altos',   'S', 'Los Cedros 950',        3, 'Julián Paredes',   7, 'S', 0),
    (8,  'Librería Papel y Tinta',     'U', 'Pasaje del Reloj 18',   1, 'Marta Sosa',       8, 'S', 0),
    (9,  'Óptica Buena Mirada',        'U', 'Av. de las Palmas 640', 2, 'Andrés Meza',      8, 'S', 1),
    (10, 'Parrilla La Brasa Lenta',    'S', 'Costanera Sur 115',     6, 'Celia Aquino',     4, 'S', 0),
    (11, 'Bulones del Norte',          'S', 'Los Talleres 88',       3, 'Víctor Lezcano',   2, 'N', 0),
    (12, 'Botica San Telmo',           'U', 'Plaza Chica 9',         4, 'Gloria Espínola',  3, 'N', 0),
    (13, 'Café Las Glicinas',          'U', 'Las Glicinas 231',      1, 'Pablo Riveros',    4, 'N', 0),
    (14, 'Mudanzas Paso Firme',        'S', 'Av. Circular 4100',     2, 'Liliana Ayala',    5, 'N', 0),
    (15, 'Granja El Hornero',          'U', 'Colonia Nueva s/n',     6, 'Esteban Vera',     6, 'N', 0),
    (16, 'Academia Punto y Coma',      'S', 'Los Poetas 56',         5, 'Rocío Maidana',    7, 'N', 0),
    (17, 'Bazar Media Luna',           'U', 'Mercado Nuevo 14',      5, 'Samuel Torres',    8, 'N', 0),
    (18, 'Contadores Peña y Ruiz',     'S', 'Edificio Mirador, 3.º', 1, 'Adriana Peña',     1, 'N', 0);

UPDATE EMPRESA SET
    EmRuc = 99000000 + EmpId * 1371, EmpDV = EmpId % 10, EmpEst = 1, EmpConRes = iif(ConRespId = 0, 'N', 'S'),
    EmpTel = '021 555 ' || (200 + EmpId * 37), EmpCel = '0900 555 ' || (100 + EmpId * 43),
    EmpCorreo = 'contacto' || EmpId || '@example.com', EmpHorAtn = iif(EmpId % 3 = 0, '7 a 19', '8 a 17');

INSERT INTO TELEMARKETING (EmpId, TeleFecha, ProdId, UsuId, EstCod, TeleComen) VALUES
    (2,  date('now', '-60 days'), 3, 2, 1, 'Lleva el stock en planillas; pide una demostración.'),
    (2,  date('now', '-52 days'), 3, 2, 5, 'Aceptó la propuesta para el depósito.'),
    (1,  date('now', '-45 days'), 1, 3, 5, 'Contrata el sistema para todo el estudio.'),
    (11, date('now', '-14 days'), 3, 2, 3, 'Nadie atiende por la mañana.'),
    (12, date('now', '-12 days'), 2, 3, 2, 'La dueña vuelve de viaje la próxima semana.'),
    (13, date('now', '-10 days'), 2, 3, 1, 'Abre un segundo local y necesita dos cajas.'),
    (11, date('now', '-9 days'),  3, 2, 1, 'Quiere ver precios para tres terminales.'),
    (14, date('now', '-7 days'),  5, 2, 4, 'Ya tiene cámaras de otro proveedor.'),
    (16, date('now', '-5 days'),  4, 3, 1, 'Planea una sala con doce equipos.'),
    (18, date('now', '-3 days'),  1, 2, 2, 'Llamar después del cierre de mes.'),
    (12, date('now', '-2 days'),  2, 3, 1, 'Pide que la visitemos.');

UPDATE EMPRESA SET EmpTelSN = (SELECT count(*) FROM TELEMARKETING WHERE EmpId = EMPRESA.EmpId);

-- States: 1 pending, 2 in process, 3 finished. The last four wait to be dispatched, one of each service type.
INSERT INTO LLAMADA (LlaId, LlaFecha, LlaHora, EmpId, UsuId, UsuDes, TipServID, ServTId, LlamEsta, LlaDscrip) VALUES
    (1,  date('now', '-40 days'), '09:10', 1,  1, 6, 1, 0, 3, 'Pide el contrato anual de soporte'),
    (2,  date('now', '-35 days'), '10:45', 2,  1, 4, 3, 0, 3, 'Instalar el sistema en el depósito'),
    (3,  date('now', '-21 days'), '08:20', 3,  1, 4, 4, 1, 3, 'La impresora de la caja no imprime'),
    (4,  date('now', '-15 days'), '14:05', 7,  3, 2, 2, 0, 3, 'Precio de una red para la biblioteca'),
    (5,  date('now', '-12 days'), '11:30', 5,  1, 5, 4, 2, 3, 'Revisión semestral de las cámaras'),
    (6,  date('now', '-8 days'),  '16:15', 6,  2, 6, 1, 0, 3, 'Quiere renovar el contrato'),
    (7,  date('now', '-6 days'),  '09:55', 10, 1, 3, 2, 0, 3, 'Precio de dos cajas nuevas'),
    (8,  date('now', '-4 days'),  '13:40', 0,  1, 6, 0, 0, 3, 'Consulta el horario de cobranzas'),
    (9,  date('now', '-3 days'),  '08:05', 1,  1, 5, 4, 3, 2, 'Actualizar antes del cierre de mes'),
    (10, date('now', '-2 days'),  '15:25', 4,  3, 4, 4, 1, 2, 'La balanza no se conecta con la caja'),
    (11, date('now', '-1 days'),  '08:35', 8,  1, 6, 1, 0, 1, 'Desea un contrato de mantenimiento'),
    (12, date('now', '-1 days'),  '10:20', 9,  1, 2, 2, 0, 1, 'Precio de cuatro cámaras'),
    (13, date('now', '-1 days'),  '11:50', 7,  2, 5, 3, 0, 1, 'Aprobaron la red; fijar la fecha'),
    (14, date('now', '-1 days'),  '16:40', 2,  1, 4, 4, 4, 1, 'Capacitar a dos vendedores nuevos');

UPDATE LLAMADA SET LlaCliNom = EmNom, LlaResp = EmpResp FROM EMPRESA WHERE EMPRESA.EmpId = LLAMADA.EmpId;
UPDATE LLAMADA SET LlaCliNom = 'Particular', LlaResp = 'Elena Bogado' WHERE EmpId = 0;

INSERT INTO SERVICIOTECNICO (LlaId, TecId, SevId, SerEst, ServFecPrev, SerHorPrev, SerTecCosto, SerTecDesTarea) VALUES
    (3,  4, 1, 'F', date('now', '-20 days'), '09:00', 180000, 'Revisar la impresora'),
    (5,  5, 2, 'F', date('now', '-10 days'), '14:30', 350000, 'Limpiar las cámaras'),
    (9,  5, 3, 'P', date('now', '+1 days'),  '08:30', 250000, 'Instalar la nueva versión'),
    (10, 4, 1, 'P', date('now', '+2 days'),  '10:00', 150000, 'Probar cable y puerto');

UPDATE SERVICIOTECNICO SET SerMoneda = '1', SerCuot = 1,
    SerDir = (SELECT EmpDir FROM EMPRESA JOIN LLAMADA USING (EmpId) WHERE LlaId = SERVICIOTECNICO.LlaId);
UPDATE SERVICIOTECNICO SET SerFecReal = ServFecPrev, SerHorReal = SerHorPrev, SerCon = 'Quedó funcionando',
    SerSug = 'Revisar en seis meses' WHERE SerEst = 'F';

INSERT INTO INSTALACION (EmpId, ProdId, InsFecha, DesTipRed, InsCntTer, InstMonto, InstCuota, InstEstad) VALUES
    (1, 1, date('now', '-42 days'), 'Cableada, con servidor',  6, 4800000, 6, 'F'),
    (2, 3, date('now', '-30 days'), 'Inalámbrica',             3, 2700000, 3, 'F'),
    (3, 2, date('now', '-25 days'), 'Cableada, entre cajas',   2, 1900000, 2, 'F'),
    (6, 4, date('now', '+5 days'),  'Fibra entre dos galpones', 8, 7500000, 10, 'P');

INSERT INTO CONTRATO (EmpId, ContFecIni, ContFecFin, FecAlar, ContMon, ContCuot, ContEst) VALUES
    (6, date('now', '-372 days'), date('now', '-7 days'),   date('now', '-37 days'),  5400000, 12, 'F'),
    (5, date('now', '-190 days'), date('now', '+175 days'), date('now', '+145 days'), 3600000, 12, 'P'),
    (1, date('now', '-39 days'),  date('now', '+326 days'), date('now', '+296 days'), 7200000, 12, 'P'),
    (6, date('now', '-6 days'),   date('now', '+359 days'), date('now', '+329 days'), 6000000, 12, 'P');

INSERT INTO PRESUPUESTO (EmpId, ProdId, PresCant, PresMont, PresCuota, PreVenc, PresEst) VALUES
    (2,  3, 3,  420, 3, date('now', '-25 days'), 'V'),
    (5,  1, 2,  650, 4, date('now', '-5 days'),  'N'),
    (7,  4, 10, 95,  6, date('now', '+15 days'), 'V'),
    (10, 2, 2,  540, 3, date('now', '+24 days'), 'V');

COMMIT;
