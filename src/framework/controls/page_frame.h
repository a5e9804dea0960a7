#pragma once

#include "framework/form/control.h"

#include <vector>

namespace crm {

class CVLTabPage;
class WrappingTabs;

/// A frame of tabbed pages. The controls of its pages are declared after it, page by page, and are validated as if
/// the pages were laid end to end.
class CVLTab final : public Control {
public:
    explicit CVLTab(ControlOwner* owner);

    /// The page with this logical number, counted from 1 in order of declaration; null once it has been removed.
    CVLTabPage* VlPages(int logicalPage) const;
    /// The other pages keep their numbers.
    void VlRemovePage(int logicalPage);

    void arrangeInside(QLayout* (*arrange)(ControlOwner&)) override;
    bool previewKey(QKeyEvent& event) override;
    bool MouseDown(QWidget&, QMouseEvent&) override { return false; }

private:
    friend class CVLTabPage;

    void VlAddPage(CVLTabPage& page, const QString& caption);
    void reveal(CVLTabPage& page);
    void turnTo(int tab);
    CVLTabPage& pageAt(int tab) const;
    bool CompleteLevel(int level);

    WrappingTabs* tabs_;
    std::vector<CVLTabPage*> vlpagemapa;
    CVLTabPage* shown_ = nullptr;
};

/// One page of a page frame, and the owner of the controls on it.
class CVLTabPage : public ControlOwner {
public:
    CVLTabPage(CVLTab& frame, const QString& caption);
    virtual ~CVLTabPage() = default;

    VLForm& form() override { return frame_.form(); }
    bool isShown() const override { return frame_.shown_ == this; }
    bool isPresent() const override { return present_; }
    void SaveFocus(Control& control) override;
    bool ActivateNextPage() override;
    bool CompleteLevel(int level) override { return frame_.CompleteLevel(level); }

private:
    friend class CVLTab;

    void Activate(bool comingBack);
    Control* controlToFocus(bool comingBack);

    CVLTab& frame_;
    QWidget* widget_;
    Control* vl_last_focus = nullptr;
    bool present_ = true;
};

} // namespace crm
