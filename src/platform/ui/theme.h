#pragma once

namespace crm {

/// Gives the application its one look, the same on every desktop: style, colours, font and Qt's Spanish texts.
void applyTheme();

} // namespace crm
