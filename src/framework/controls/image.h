#pragma once

#include "framework/form/control.h"

#include <QSize>

namespace crm {

/// A picture from a file. It takes the room that its screen has to spare.
class CVLImage final : public Control {
public:
    enum class Stretch {
        None,
        Isometric, ///< As large as fits, keeping its proportions.
        Fill,
    };

    struct Options {
        QString name; ///< What a screen reader calls it.
        QString file;
        Stretch stretch = Stretch::None;
        QSize size; ///< To start with; the picture's own when not given.
    };

    CVLImage(ControlOwner* owner, const Options& options);

    /// Reads the file afresh. False, showing nothing, when it holds no picture.
    bool load(const QString& file);

private:
    class Canvas;

    Canvas* canvas_;
};

} // namespace crm
