#pragma once

#include <QToolBar>

#include <functional>

namespace crm {

/// The toolbar that the main window and the work panels share. Each button raises an event id.
class VLFrmToolBar final : public QToolBar {
public:
    explicit VLFrmToolBar(std::function<void(const QString& eventId)> handler);

private:
    void Add(const QString& pictureFile, const QString& toolTip, const QString& eventId);

    std::function<void(const QString&)> handler_;
};

} // namespace crm
