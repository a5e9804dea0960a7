#pragma once

#include <QString>

namespace crm {

/// The kinds of document, by the code that a call for one has in `TipServID`.
enum class DocumentKind { Contract = 1, Quote, Installation, TechnicalService };

/// Lists all the calls of a client. The kind only gives the window its caption.
void wdetalleservicios(DocumentKind kind, int company, const QString& name);

} // namespace crm
