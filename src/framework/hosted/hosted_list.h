#pragma once

#include "framework/grid/grid.h"

namespace crm {

/// Makes any widget a list. To its screen it is a grid that loads all its rows at once; the widget shows them in its
/// own way.
class CVlActiveXSf : public CVlSubFile {
public:
    struct Host {
        QWidget* widget; ///< The list takes it over.
        /// Shows the rows, after every load and every sort.
        std::function<void(const LocalTable&)> SetADO;
        /// Shows which row is current; -1 for none.
        std::function<void(int row)> showCurrent = [](int) {};
    };

    CVlActiveXSf(ControlOwner* owner, GridOptions options, Host host);
    ~CVlActiveXSf() override;

    /// Makes a row current, as when the user has chosen it in the widget. A row that is not there changes nothing.
    void goTo(int row);
    /// Descending for 1 or a text that begins with "D" in either case.
    void Sort(const Column& column, const Value& direction = {});

    void SaveGridPos();
    void RestoreGridPos() { goTo(vl_savedpos); }
    void ResetSavedGridPos() { vl_savedpos = -1; }

private:
    void AppendRow() override { showRows(); }
    void AfterRowChange() override;
    void showRows();

    Host host_;
    int vl_savedpos = -1;
    bool showing_ = false; ///< What the widget reports meanwhile is not the user's doing.
};

} // namespace crm
