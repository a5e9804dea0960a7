#include "app/launchers/invisible_launcher.h"

#include "app/launchers/programs.h"
#include "framework/form/workspace.h"
#include "platform/ui/screen_window.h"
#include "shell/messages.h"

namespace crm {

namespace {

/// A main window that is never seen. The focus comes back to it when its program's screens have closed.
class VlDummyForm final : public VLForm {
public:
    explicit VlDummyForm(QString program)
        : VLForm({.caption = vl_mnu_tit, .border = Border::None}), vlcall(std::move(program))
    {
    }

private:
    void start() override
    {
        window().hide();
        if (vlcall.trimmed().isEmpty())
            vl_errmw("No se indicó qué programa ejecutar");
        else
            runProgram(vlcall);
        hasRun_ = true;
        if (isActive())
            Activate();
    }

    void Activate() override
    {
        if (!hasRun_)
            return;
        if (workspace().screenCount() > 1)
            workspace().activateNext();
        else
            ReleaseAll();
    }

    QString vlcall;
    bool hasRun_ = false;
};

} // namespace

void launchAlone(const QString& program)
{
    workspace().showModeless(std::make_unique<VlDummyForm>(program));
}

} // namespace crm
