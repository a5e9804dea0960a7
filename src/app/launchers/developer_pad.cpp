/*
 * Builds the developer's menu in the menu bar and finds it again by its object name, so no pointer
 * to it is kept here. A chosen tool is run by name through the workspace's dispatch().
 */
#include "app/launchers/developer_pad.h"

#include "app/launchers/programs.h"
#include "framework/form/workspace.h"
#include "platform/ui/application_frame.h"
#include "shell/globals.h"

#include <QMenuBar>

namespace crm {

namespace {

const QString padName = "VLUTILS";

QMenuBar& menuBar()
{
    return *workspace().frame().menuBar();
}

QMenu* findPad()
{
    return menuBar().findChild<QMenu*>(padName);
}

void addTool(QMenu& pad, const QString& caption, const QString& program)
{
    // The action keeps a reference and reads the name when it is chosen, so `program` must outlive
    // the menu, as the global names do. A temporary string would dangle.
    pad.addAction(caption, [&program] { workspace().dispatch([&] { runProgram(program); }); });
}

} // namespace

void vlfxutil(const QString& kind)
{
    vl_msgl = "eng";
    // Goes at once, so that there are never two menus of this name to find. Deleting null does
    // nothing.
    delete findPad();
    auto* pad = new QMenu("&Velmora", &menuBar());
    pad->setObjectName(padName);
    addTool(*pad, "&Build", vlcmp);
    addTool(*pad, "&Export", vlexp);
    pad->addSeparator();
    // The menu is still handling this very action, so it may only be deleted later, from the event
    // loop.
    pad->addAction("Default &Menu", pad, &QObject::deleteLater);
    if (kind == "windows")
        addTool(*pad, "DDE Server", vlddesv);
    workspace().keepPad(*pad);
}

int UseInterpreter()
{
    if (vlgointerpreter)
        return 1;
    const QMenu* pad = findPad();
    // indexOf() counts from 0 and gives -1 for an absent action, so adding 1 makes positions start
    // at 1 and leaves 0 for "not there".
    return pad ? static_cast<int>(menuBar().actions().indexOf(pad->menuAction())) + 1 : 0;
}

} // namespace crm
