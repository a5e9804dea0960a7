#pragma once

#include "framework/grid/grid.h"

namespace crm {

/// The technicians (T1) with their staff rows (T2), in order of their code.
inline GridOptions technicianQuery(const QString& statement, int height)
{
    return {.statement = statement,
            .from = "[TECNICOS] T1 WITH (NOLOCK) INNER JOIN [PERSONAL] T2 WITH (NOLOCK) ON T2.[Percod] = T1.[TecId]",
            .orderBy = "T1.[TecId]",
            .height = height};
}

} // namespace crm
