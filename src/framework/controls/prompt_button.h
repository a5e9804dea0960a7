#pragma once

#include "framework/controls/button.h"

#include <QObject>

namespace crm {

/// A small picture button beside a field. It is shown and enabled whenever the field is.
class CVLPromptButton final : public CVLCommandButton, private QObject {
public:
    CVLPromptButton(ControlOwner* owner, const Control& field, const QString& toolTip, Action action);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Refresh();

    const Control& vlcontrolsource;
};

} // namespace crm
