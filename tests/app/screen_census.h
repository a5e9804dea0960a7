#pragma once

#include "framework/form/workspace.h"

#include <QRegularExpression>

#include <map>

namespace crm {

/// Counts how often each of the program's screens has been seen active, by the name of its class.
class ScreenCensus {
public:
    static constexpr int allScreens = 48;

    void noteActiveScreen()
    {
        static const QRegularExpression className("C[TW][0-9]+");
        if (const VLForm* screen = workspace().active())
            ++sightings_[className.match(typeid(*screen).name()).captured()];
    }

    int screensSeen() const { return static_cast<int>(sightings_.size()); }

    std::string report() const
    {
        QString text;
        for (const auto& [name, count] : sightings_)
            text += QString("%1:%2 ").arg(name).arg(count);
        return text.toStdString();
    }

private:
    std::map<QString, int> sightings_;
};

} // namespace crm
