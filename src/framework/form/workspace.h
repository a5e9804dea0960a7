#pragma once

#include "framework/form/form.h"

#include <typeinfo>

class QEventLoop;
class QMenu;

namespace crm {

class ApplicationFrame;
class VLFrmToolBar;
class VLToolBar;

/// The application frame with its toolbars and the screens that are open in it. There is one at a time.
///
/// It knows which screen is active, hands that one the keys and the menu events, and keeps the screens under a modal
/// one from taking input.
class Workspace {
public:
    Workspace();
    ~Workspace();

    ApplicationFrame& frame() const { return *frame_; }
    VLToolBar& vltb() const { return *vltb_; }
    void showFormToolbar(bool shown);
    /// Keeps a pad in the menu bar, after those of whichever screen is active, until it is deleted.
    void keepPad(QMenu& pad);

    int screenCount() const { return static_cast<int>(open_.size()); }
    VLForm* active() const { return open_.empty() ? nullptr : open_.back().form; }
    /// Activates the modeless screen that has waited longest.
    void activateNext();

    /// Brings the open screen of this class forward; false when there is none.
    bool bringForward(const std::type_info& type);
    void showModeless(std::unique_ptr<VLForm> form);
    void runModal(VLForm& form);
    /// Takes a released screen away. Without its backdrop, the main window, the application ends.
    void remove(VLForm& form);

    /// Offers an event id of a menu or of the toolbar to the active screen.
    void EH0(const QString& eventId);
    void dispatch(const Action& handler);

    /// Closes every screen, the foremost first, and then the frame.
    void VLDestroyAll();
    bool isShutDown() const { return shutDown_; }

private:
    struct OpenScreen {
        VLForm* form;
        std::unique_ptr<VLForm> owned; ///< A modeless screen; a modal one belongs to its caller.
        QEventLoop* loop = nullptr;    ///< In which the caller of a modal screen waits.
    };

    void open(OpenScreen screen);
    void activate(VLForm& form);
    /// Activates a screen, also when it is minimised, so that the user sees it.
    void restore(VLForm& form);
    /// The user has minimised this screen, which gives way to the next unless it is modal.
    void setAside(VLForm& form);
    void presentActive();
    /// Puts the keyboard where the active screen has its focus.
    void settleActive();
    bool keyPressed(QKeyEvent& event);
    bool mousePressed(ScreenWindow& window, QWidget& target, QMouseEvent& event);

    std::unique_ptr<ApplicationFrame> frame_;
    VLFrmToolBar* vl_frmtbar;
    VLToolBar* vltb_;
    QPointer<QObject> keptPad_;
    std::vector<OpenScreen> open_; ///< In order of activation: the last is the active one.
    std::vector<std::unique_ptr<VLForm>> released_;
    int runningHandlers_ = 0;
    int handlersBelowLoop_ = 0; ///< Those that wait for the event loop of the modal screen in front.
    bool shutDown_ = false;
};

Workspace& workspace();

/// Opens the one modeless screen of this class, or brings it forward as it is.
template <class Screen>
void showScreen()
{
    if (!workspace().bringForward(typeid(Screen)))
        workspace().showModeless(std::make_unique<Screen>());
}

} // namespace crm
