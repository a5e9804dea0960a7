/*
 * Fills a toolbar with five picture buttons that all report to one handler, told apart by their
 * event ids.
 */
#include "framework/bars/form_toolbar.h"

#include "framework/pictures.h"

namespace crm {

VLFrmToolBar::VLFrmToolBar(std::function<void(const QString&)> handler) : handler_(std::move(handler))
{
    setIconSize({20, 20});
    Add("Cut.bmp", "Cortar", "Vl_cut");
    Add("Copy.bmp", "Copiar", "Vl_copy");
    Add("Paste.bmp", "Pegar", "Vl_paste");
    addSeparator();
    Add("Paint.bmp", "Renovar", "Vl_refresh");
    addSeparator();
    Add("Help.bmp", "Ayuda", "Vl_help");
}

void VLFrmToolBar::Add(const QString& pictureFile, const QString& toolTip, const QString& eventId)
{
    // The id is captured by copy because the reference may no longer be valid when the button is
    // clicked.
    addAction(picture(pictureFile), toolTip, this, [this, eventId] { handler_(eventId); });
}

} // namespace crm
