#pragma once

#include <QString>

namespace crm {

/// A company (T1) with its accountant (T2), if it has one, and its sector (T3).
inline const QString companyWithAccountantAndSector =
    "[EMPRESA] T1 WITH (NOLOCK)"
    " LEFT JOIN [EMPRESA] T2 WITH (NOLOCK) ON T2.[EmpId] = T1.[ConRespId]"
    " INNER JOIN [RUBRO] T3 WITH (NOLOCK) ON T3.[RubroId] = T1.[RubroId]";

} // namespace crm
