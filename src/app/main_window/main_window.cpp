/*
 * Builds the main window from the table that bmenubar gives, pad by pad, and ties each bar that
 * has a program to a command. Its content is one painted background that fills the area.
 * showMainWindow is the way in from main.
 */
#include "app/main_window/main_window.h"

#include "app/main_window/main_menu.h"
#include "framework/form/workspace.h"
#include "framework/pictures.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

namespace crm {

namespace {

class Background final : public QWidget {
public:
    // Qt then does not clear the widget before a paint, so paintEvent has to cover the whole of
    // rect().
    Background() { setAttribute(Qt::WA_OpaquePaintEvent); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBackground(painter, rect());
    }
};

/// The main window: a background behind all other screens, and the main menu.
class CW39 final : public VLForm {
public:
    CW39() : VLForm({.object = 39, .caption = "Menu Principal", .border = Border::None, .formToolbar = true})
    {
        for (const MainMenuPad& pad : bmenubar()) {
            vlmenubar.AddPad(pad.caption, {});
            for (const MainMenuBar& bar : pad.bars) {
                vlmenubar.AddBar(pad.caption, {bar.caption, bar.eventId});
                if (bar.entryProgram)
                    addCommand(bar.eventId, bar.entryProgram);
            }
        }
        // The closing bar comes without a program, so the loop has left its id free.
        addCommand(closeApplicationEvent, [this] { ReleaseAll(); });
    }

private:
    QLayout* arrange() override
    {
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins({});
        layout->addWidget(new Background);
        return layout;
    }

    // There is no data to read again, so a repaint is enough.
    void DoRefresh() override { content()->update(); }
};

} // namespace

void showMainWindow()
{
    showScreen<CW39>();
}

} // namespace crm
