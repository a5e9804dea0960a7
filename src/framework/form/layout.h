#pragma once

class QLayout;

// Screens are laid out from the order and the placement of their controls; none gives coordinates.

namespace crm {

class ControlOwner;

/// Fields in rows under aligned labels, groups in frames, and the buttons along the bottom.
QLayout* arrangeAsForm(ControlOwner& owner);

/// Filters in a band above the grids, picture buttons in a column at the right, and the other buttons below.
QLayout* arrangeAsList(ControlOwner& owner);

} // namespace crm
