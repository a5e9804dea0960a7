#pragma once

#include <QString>

#include <vector>

namespace crm {

/// A bar of the main menu; a separator when it has no caption.
struct MainMenuBar {
    QString caption;
    QString eventId;
    void (*entryProgram)() = nullptr;
};

struct MainMenuPad {
    QString caption;
    std::vector<MainMenuBar> bars;
};

inline const QString closeApplicationEvent = "Id_cerrar_aplicacin";

/// The main menu, with the screen that each bar opens.
std::vector<MainMenuPad> bmenubar();

} // namespace crm
