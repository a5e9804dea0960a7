/*
 * Keeps the open screens in a list in order of activation, whose last entry is the active one. A
 * change of that order is followed by `presentActive`, except during shutdown, which enables the
 * right windows, draws the menu bar and places the focus. Keys, mouse presses and menu events pass
 * through `dispatch`, which counts the handlers on the stack. A modal screen waits in an event
 * loop of its own, while released modeless screens are kept until that count is back at zero.
 */
#include "framework/form/workspace.h"

#include "framework/bars/form_toolbar.h"
#include "framework/bars/status_toolbar.h"
#include "framework/pictures.h"
#include "platform/ui/application_frame.h"
#include "platform/ui/screen_window.h"
#include "shell/data/error_routine.h"
#include "shell/error_handler.h"
#include "shell/globals.h"
#include "shell/messages.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace crm {

namespace {

Workspace* current = nullptr;

} // namespace

Workspace& workspace()
{
    Q_ASSERT(current);
    return *current;
}

Workspace::Workspace()
    : frame_(std::make_unique<ApplicationFrame>(vl_mnu_tit)),
      vl_frmtbar(new VLFrmToolBar(std::bind_front(&Workspace::EH0, this))), vltb_(new VLToolBar)
{
    current = this;
    QGuiApplication::setWindowIcon(picture("crm_talvenor"));
    frame_->dockAtTop(vl_frmtbar);
    frame_->dockAtBottom(vltb_);
    frame_->closeRequested = [this] { dispatch([this] { VLDestroyAll(); }); };
    frame_->keyPressed = std::bind_front(&Workspace::keyPressed, this);
    frame_->mousePressed = std::bind_front(&Workspace::mousePressed, this);

    messageHost() = {
        .activeTitle = [this] { return active() ? active()->window().windowTitle() : vl_mnu_tit; },
        .showStatus =
            [this](const QString& text) {
                vltb_->SetMessageValue(text);
                if (!text.isEmpty())
                    vltb_->show();
            },
    };
}

Workspace::~Workspace()
{
    VLDestroyAll();
    // Released screens are destroyed while the frame and `workspace()` still exist. The message
    // host is reset next, because its functions hold this object.
    released_.clear();
    messageHost() = {};
    current = nullptr;
}

void Workspace::showFormToolbar(bool shown)
{
    vl_frmtbar->setVisible(shown);
}

void Workspace::keepPad(QMenu& pad)
{
    keptPad_ = &pad;
    frame_->menuBar()->addMenu(&pad);
}

// Opening and closing

bool Workspace::bringForward(const std::type_info& type)
{
    const auto found = std::ranges::find_if(open_, [&](const OpenScreen& each) { return typeid(*each.form) == type; });
    if (found == open_.end())
        return false;
    restore(*found->form);
    return true;
}

void Workspace::showModeless(std::unique_ptr<VLForm> form)
{
    if (!shutDown_)
        open({.form = form.get(), .owned = std::move(form)});
}

void Workspace::runModal(VLForm& form)
{
    if (shutDown_)
        return;
    // The screen is on its caller's stack, so it must not outlive this call however the call ends.
    QEventLoop loop;
    const auto release = qScopeGuard([&] { form.ReleaseAll(); });
    open({.form = &form, .loop = &loop});
    // A quit before `exec` has no effect, so entering the loop for a screen that was released
    // while opening would mean waiting for ever.
    if (!form.isReleased()) {
        // A modal screen opened from one handler sets this to 1, so that an event in its loop,
        // which finds 1 running, counts as a new action of the user's. The old value comes back
        // afterwards for a modal screen underneath.
        const QScopedValueRollback handlersBelow(handlersBelowLoop_, runningHandlers_);
        loop.exec();
    }
}

void Workspace::open(OpenScreen screen)
{
    VLForm& form = *screen.form;
    usercancel = false;
    form.content()->setLayout(form.arrange());
    open_.push_back(std::move(screen));
    frame_->addWindow(form.window(), form.options_.centred);
    QObject::connect(&form.window(), &ScreenWindow::windowStateChanged, frame_.get(),
                     [this, &form](Qt::WindowStates before, Qt::WindowStates now) {
                         if ((now & ~before).testFlag(Qt::WindowMinimized))
                             form.dispatch([&] { setAside(form); });
                         else // Qt passes the focus on when it hides part of a window that it resizes.
                             QTimer::singleShot(0, &form.window(), [this] { settleActive(); });
                     });
    presentActive();
    if (form.InitLevels(form.vl_top_level))
        form.start();
    else
        form.ReleaseAll();
    // A screen that could not read what it shows is of no use; the user has been told why.
    if (databaseOutOfReach() && !form.isReleased())
        form.ReleaseAll();
}

void Workspace::remove(VLForm& form)
{
    const auto found = std::ranges::find(open_, &form, &OpenScreen::form);
    if (found == open_.end())
        return;
    // A modeless screen may still have code on the stack, so it is only put away here. A modal one
    // belongs to its caller, whose wait ends.
    if (found->owned)
        released_.push_back(std::move(found->owned));
    else
        found->loop->quit();
    open_.erase(found);
    frame_->removeWindow(form.window());
    vltb_->Clear();

    if (form.window().kind() == ScreenWindow::Kind::Backdrop)
        VLDestroyAll();
    else if (!shutDown_)
        presentActive();
}

void Workspace::VLDestroyAll()
{
    // `remove` calls this too when the backdrop goes, so the flag is set first and a second call
    // returns at once. No screen opens after it.
    if (std::exchange(shutDown_, true))
        return;
    while (VLForm* form = active()) {
        form->QueryUnload();
        form->ReleaseAll();
    }
    frame_->close();
}

// Activation

void Workspace::activate(VLForm& form)
{
    const auto found = std::ranges::find(open_, &form, &OpenScreen::form);
    // The screen must be in the list. Activating A in A, B, C gives B, C, A, so the others keep
    // their order.
    std::rotate(found, found + 1, open_.end());
    presentActive();
}

void Workspace::restore(VLForm& form)
{
    if (form.window().isMinimized())
        form.window().showNormal();
    activate(form);
}

void Workspace::activateNext()
{
    if (!open_.back().loop)
        restore(*open_.front().form);
}

void Workspace::setAside(VLForm& form)
{
    if (&form != active() || open_.back().loop)
        return;
    // The last becomes the first: A, B, C turns into C, A, B, and B is active.
    std::rotate(open_.begin(), open_.end() - 1, open_.end());
    presentActive();
}

void Workspace::presentActive()
{
    VLForm* form = active();
    if (!form) {
        frame_->menuBar()->clear();
        return;
    }
    const bool modal = open_.back().loop != nullptr;
    for (const OpenScreen& each : open_)
        each.form->window().setEnabled(!modal || each.form == form);

    frame_->bringForward(form->window());
    form->vlmenubar.Render(*frame_->menuBar());
    // Comes after `Render`, so that the pad stands behind the screen's own. A pad deleted in the
    // meantime reads as null and is skipped.
    if (auto* pad = qobject_cast<QMenu*>(keptPad_))
        keepPad(*pad);
    showFormToolbar(form->options_.formToolbar);
    form->Activate();
    form->focus().settle();
}

// Input

void Workspace::settleActive()
{
    if (VLForm* form = active())
        form->focus().settle();
}

void Workspace::dispatch(const Action& handler)
{
    // What the event loop hands over is an action of the user's, also in the loop of a modal screen.
    std::optional<UserAction> action;
    // With no modal screen, both counts are 0 for an event from the main loop. A dispatch inside a
    // handler finds 1 against 0 and belongs to the action already begun.
    if (runningHandlers_ == handlersBelowLoop_)
        action.emplace();
    ++runningHandlers_;
    guarded([&] {
        handler();
        settleActive();
    });
    --runningHandlers_;

    // A released screen goes only when none of its code or its widgets' can still be on the stack.
    if (runningHandlers_ == 0 && !released_.empty()) {
        // The count is checked again when the timer fires, since another handler may be waiting in
        // a modal loop by then. The dispatch that brings it back to 0 sets a new timer.
        QTimer::singleShot(0, frame_.get(), [this] {
            if (runningHandlers_ == 0)
                released_.clear();
        });
    }
}

void Workspace::EH0(const QString& eventId)
{
    if (VLForm* form = active()) {
        dispatch([&] {
            if (form->window().isMinimized())
                restore(*form);
            form->MB_Local_Run(eventId);
        });
    }
}

bool Workspace::keyPressed(QKeyEvent& event)
{
    // Stays true, so that the key goes no further, when no screen is open or when the key only
    // restores a minimised one.
    bool consumed = true;
    VLForm* form = active();
    // No key acts on what the user cannot see.
    if (form && form->window().isMinimized())
        dispatch([&] { restore(*form); });
    else if (form)
        dispatch([&] { consumed = form->KeyPress(event); });
    return consumed;
}

bool Workspace::mousePressed(ScreenWindow& window, QWidget& target, QMouseEvent& event)
{
    const auto found = std::ranges::find(open_, &window, [](const OpenScreen& each) { return &each.form->window(); });
    // A press on a window disabled under a modal screen ends here.
    if (found == open_.end() || !window.isEnabled())
        return true;
    VLForm& form = *found->form;
    bool consumed = true;
    dispatch([&] {
        if (&form != active())
            activate(form);
        consumed = form.MouseDown(target, event);
    });
    // A press on a window's frame lets Qt give the focus back to where it last saw it.
    if (!consumed)
        QTimer::singleShot(0, frame_.get(), [this] { settleActive(); });
    return consumed;
}

} // namespace crm
