#pragma once

#include <QIcon>

#include <functional>

namespace crm {

/// An icon that is made only when it is first drawn.
QIcon lazyIcon(std::function<QIcon()> make);

} // namespace crm
