#include "framework/utilities/release_report.h"

#include "framework/bars/status_toolbar.h"
#include "framework/form/workspace.h"
#include "platform/ui/application_frame.h"

#include <QTimer>

namespace crm {

void ReleaseReport()
{
    workspace().vltb().Clear();
    if (!workspace().active())
        QTimer::singleShot(0, &workspace().frame(), &QWidget::close);
}

} // namespace crm
