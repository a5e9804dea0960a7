#pragma once

#include "support/screens/screen_test.h"

namespace crm {

/// All that a telemarketing contact of company 1 needs. Confirming one is two writes: the contact and the count.
class ContactTest : public ScreenTest {
protected:
    ContactTest()
    {
        other.run("INSERT INTO [EMPRESA] ([EmNom]) VALUES ('Sol')");
        other.run("INSERT INTO [ESTADO] ([EstDesc]) VALUES ('Interesado')");
        other.run("INSERT INTO [PRODUCTO] ([ProdNom]) VALUES ('Caja')");
        other.run("INSERT INTO [PERSONAL] ([PerNom]) VALUES ('Ana')");
        other.run("INSERT INTO [USUARIO] ([UsuId]) VALUES (1)");
    }

    /// In one query, since a commit may be on its way.
    int uncountedContacts()
    {
        return other.value("SELECT (SELECT COUNT(*) FROM [TELEMARKETING]) - [EmpTelSN] FROM [EMPRESA]").toInt();
    }
};

} // namespace crm
