#pragma once

#include "framework/form/control.h"

namespace crm {

/// A frame: in a form around the fields declared after it, in a list around the buttons that go `with` it.
class CVLRect final : public Control {
public:
    struct Options {
        QString title;
        bool beside = false; ///< To the right of the previous group.
    };

    CVLRect(ControlOwner* owner, const Options& options);
};

} // namespace crm
