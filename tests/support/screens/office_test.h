/*
 * Fills the empty database through `other` before each test body runs, then lets a test add calls
 * and service orders on top. Rows refer to one another by literal id, so the inserts rely on a
 * fresh database that numbers each table from 1. A call has to exist before an order can name it.
 */
#pragma once

#include "support/screens/screen_test.h"

namespace crm {

/// A firm at work: Ana (a user) at the reception, Beto (a technician) in the workshop, two client companies and two
/// types of technical service.
class OfficeTest : public ScreenTest {
protected:
    OfficeTest()
    {
        // The order of the inserts matters: 'Recepción' becomes department 1 and 'Taller' 2, which
        // the next line uses, and Ana and Beto become persons 1 and 2 for the two lines after it.
        other.run("INSERT INTO [DEPARTAMENTO] ([DptoNom]) VALUES ('Recepción'), ('Taller')");
        other.run("INSERT INTO [PERSONAL] ([PerNom], [DptoId]) VALUES ('Ana', 1), ('Beto', 2)");
        other.run("INSERT INTO [USUARIO] ([UsuId]) VALUES (1)");
        other.run("INSERT INTO [TECNICOS] ([TecId]) VALUES (2)");
        other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Comercio')");
        other.run("INSERT INTO [EMPRESA] ([EmNom], [EmpResp], [EmpTel], [RubroId], [EmpCliSN])"
                  " VALUES ('Acme', 'Rosa', '555-1', 1, 'S'), ('Bazar', 'Luis', '555-2', 1, 'S')");
        other.run("INSERT INTO [TIPOSERVTEC] ([ServTDscp]) VALUES ('Redes'), ('Impresoras')");
    }

    // `client` and `company` go to separate columns, so a call from Bazar sets both: client
    // "Bazar", company 2.
    struct Call {
        QString client = "Acme";
        int company = 1;
        int serviceType = 4;
        int state = 1;
        int addressee = 2;
        QDate date{2026, 3, 15};
    };

    void addCall(const Call& call)
    {
        other.run("INSERT INTO [LLAMADA] ([LlaCliNom], [EmpId], [TipServID], [LlamEsta], [UsuDes], [LlaFecha],"
                  " [LlaHora], [LlaResp], [LlaDscrip], [UsuId], [ServTId])"
                  " VALUES (?, ?, ?, ?, ?, ?, '09:05', 'Pedro', 'Sin red', 1, 1)",
                  {call.client, call.company, call.serviceType, call.state, call.addressee, call.date});
    }

    /// A pending order, assigned to Beto.
    void addOrder(int call)
    {
        other.run("INSERT INTO [SERVICIOTECNICO] ([LlaId], [SerEst], [SerDir], [ServFecPrev], [SerHorPrev],"
                  " [SerMoneda], [TecId], [SevId]) VALUES (?, 'P', 'Palma 1', '2026-03-16', '10:00', '1', 2, 1)",
                  {call});
    }
};

} // namespace crm
