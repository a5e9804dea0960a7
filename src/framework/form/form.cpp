/*
 * Runs one screen: its window, its commands and keys, its levels and its closing. Keys and mouse
 * presses come in here and end in a command, a control or a move of the focus walk. Handlers go
 * through dispatch() to the workspace, and runEvent() records the event's name and refreshes the
 * screen afterwards. Once released_ is set the screen counts as closed, so code that runs after a
 * handler must test it.
 */
#include "framework/form/form.h"

#include "framework/bars/status_toolbar.h"
#include "framework/form/layout.h"
#include "framework/form/workspace.h"
#include "platform/ui/screen_window.h"
#include "shell/help.h"
#include "shell/messages.h"

#include <QKeyEvent>

#include <algorithm>

namespace crm {

namespace {

/// A transaction's help topic is its object number; every other screen's lies this much higher.
constexpr int listTopics = 262144;

ScreenWindow::Kind windowKind(VLForm::Border border)
{
    using enum ScreenWindow::Kind;
    return border == VLForm::Border::None ? Backdrop : border == VLForm::Border::Dialog ? Dialog : Sizable;
}

/// The key with its modifiers, whichever part of the keyboard it came from.
QKeyCombination keyOf(const QKeyEvent& event)
{
    const auto key = static_cast<Qt::Key>(event.key());
    // With the keypad flag removed and Enter turned into Return, one binding or comparison serves
    // both parts of the keyboard.
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, key == Qt::Key_Enter ? Qt::Key_Return : key);
}

bool isTextEntry(const QWidget* widget)
{
    return widget && (widget->inherits("QLineEdit") || widget->inherits("QPlainTextEdit"));
}

} // namespace

VLForm::VLForm(Options options)
    : vl_top_level(options.level), vlmenubar([](const QString& eventId) { workspace().EH0(eventId); }),
      vl_curr_level(options.level), options_(std::move(options)),
      window_(std::make_unique<ScreenWindow>(options_.caption, windowKind(options_.border)))
{
    // The request goes through dispatch(), so it is ignored once the screen has been released.
    window_->closeRequested = [this] { dispatch([this] { QueryUnload(); }); };
    // A window that is restored hands Qt's focus to whichever widget it remembers.
    QObject::connect(window_.get(), &QMdiSubWindow::windowStateChanged, [this](Qt::WindowStates before) {
        if (before.testFlag(Qt::WindowMinimized) && !window_->isMinimized())
            focus_.settle();
    });
    // These come first, so a command added later under the same name replaces the standard one.
    addStandardCommands();
}

VLForm::~VLForm() = default;

QWidget* VLForm::content() const
{
    return window_->content();
}

QLayout* VLForm::arrange()
{
    return arrangeAsForm(*this);
}

Statement VLForm::declare(const QString& sql, OnFailure onFailure) const
{
    // Each text keeps its number for the whole run, so a screen that is opened again finds its statements declared.
    constexpr int firstNumber = 100;
    // The map is shared by all screens and keyed by object number; a text's position in its list
    // gives its number.
    static std::map<int, QStringList> textsByObject;
    QStringList& texts = textsByObject[options_.object];
    if (!texts.contains(sql))
        texts.append(sql);
    const QString object = QString::number(options_.object).rightJustified(4, '0');
    // For prefix T, object 42 and the second text, the name is T0042101: the object padded to four
    // digits, then 100 + 1.
    return {options_.prefix + object + QString::number(firstNumber + texts.indexOf(sql)), sql, onFailure};
}

// Opening and closing

void VLForm::runModal()
{
    workspace().runModal(*this);
}

bool VLForm::isActive() const
{
    return workspace().active() == this;
}

bool VLForm::InitLevels(int level)
{
    // Stops at the first control that returns false; those after it are not told of the level.
    return std::ranges::all_of(controls(), [level](Control* control) { return control->InitLevel(level); });
}

void VLForm::Activate()
{
    VLToolBar& vltb = workspace().vltb();
    vltb.HideMode();
    // The bar is left showing only when its message is noRowsMessage.
    if (vltb.GetMessageValue() != noRowsMessage)
        vltb.hide();
}

void VLForm::QueryUnload()
{
    // A level that refuses keeps the screen open, and beforeClosing() is then not reached.
    if (released_ || !AfterLevel(vl_curr_level, -1))
        return;
    beforeClosing();
    ReleaseAll();
}

void VLForm::ReleaseAll()
{
    // The flag is set before the screen is removed, so a second call, even one made during the
    // removal, does nothing.
    if (!std::exchange(released_, true))
        workspace().remove(*this);
}

// Modes and levels

void VLForm::SaveMode(Mode mode)
{
    // DSP is final: a screen in that mode stays in it whatever is asked, and the bar shows the
    // mode kept, not the one requested.
    if (vl_mode != Mode::DSP)
        vl_mode = mode;
    workspace().vltb().RefreshMode(vl_mode);
}

bool VLForm::AfterLevel(int from, int to)
{
    // Climbs from the level being left, closing each one until it reaches 0 or a level whose
    // branch holds the target. If LvlSup(2) is 1, LvlSup(1) is 0 and neither branch holds the
    // target, leaving 2 runs AfterAllLevels() for 2 and then for 1. The first refusal ends the
    // climb, though the levels below have already been through it.
    for (int level = from; level != 0 && !levels.InBranch(level, to); level = levels.LvlSup(level)) {
        if (!AfterAllLevels(level))
            return false;
    }
    return true;
}

bool VLForm::CanExitRec(int level, const QString& question)
{
    const auto isUnsaved = [&](const Control* control) {
        // Counts the controls of this level and of those directly beneath it, but none deeper.
        return !control->vl_field_saved && (control->vl_level == level || levels.LvlSup(control->vl_level) == level);
    };
    // In DLT mode the question is not asked, and changes are given up silently.
    if (vl_mode != Mode::DLT && std::ranges::any_of(controls(), isUnsaved) && !vl_confw(question))
        return false;
    for (Control* control : controls()) {
        // Marked as saved so that the same changes do not raise the question again; the values
        // themselves are not touched here.
        if (isUnsaved(control))
            control->vl_field_saved = true;
    }
    return true;
}

void VLForm::UpdForm()
{
    for (Control* control : controls()) {
        // The flag is reset before LoadOld(), so a control taking its old value already counts as
        // unchanged.
        control->vl_field_saved = true;
        control->LoadOld();
    }
}

// Events and commands

void VLForm::dispatch(const Action& handler)
{
    if (!released_)
        workspace().dispatch(handler);
}

void VLForm::runEvent(const QString& name, const Action& action)
{
    // Events can nest, so the outer name and flag are kept and put back at the end, even when the
    // action throws.
    const QString outerEvent = std::exchange(vl_currentevent, name);
    const bool wasInEvent = std::exchange(vl_in_event, true);
    const auto endEvent = qScopeGuard([&] {
        vl_currentevent = outerEvent;
        vl_in_event = wasInEvent;
    });
    action();
    // Reset ahead of the guard so that FormRefresh() no longer counts as inside this event,
    // although vl_currentevent still names it.
    vl_in_event = wasInEvent;
    // The action may have closed the screen, which must then not be refreshed.
    if (!released_)
        FormRefresh();
}

bool VLForm::InRoutine(const QString& name) const
{
    // For CLICK, the events CLICK, LIST.CLICK and LIST_CLICK match, but DBLCLICK does not, as a
    // dot or underscore must come before the name.
    return vl_currentevent == name || vl_currentevent.endsWith("." + name) || vl_currentevent.endsWith("_" + name);
}

void VLForm::addCommand(const QString& eventId, Action action)
{
    // Names are stored in capitals and looked up the same way, so their case does not matter.
    commands_[eventId.toUpper()] = std::move(action);
}

void VLForm::bindKey(QKeyCombination key, const QString& eventId)
{
    keys_[key.toCombined()] = eventId;
}

bool VLForm::MB_Local_Run(const QString& eventId)
{
    const auto command = commands_.find(eventId.toUpper());
    // False tells the caller that this screen has no such command.
    if (command == commands_.end())
        return false;
    command->second();
    return true;
}

void VLForm::DoHelp() const
{
    // Object 42 has topic 42 under prefix T and 262144 + 42 = 262186 under any other.
    showHelp(options_.prefix == 'T' ? options_.object : listTopics + options_.object);
}

void VLForm::addStandardCommands()
{
    const std::pair<const char*, void (VLForm::*)()> ofTheScreen[] = {
        {"VL_CLOSE", &VLForm::QueryUnload}, {"VL_CONFIRM", &VLForm::DoEnter}, {"VL_REFRESH", &VLForm::DoRefresh},
        {"VL_DELREC", &VLForm::DoDelete},   {"VL_SELECT", &VLForm::DoPrompt}, {"VL_FIRST", &VLForm::DoFirst},
        {"VL_PREV", &VLForm::DoPrevious},   {"VL_NEXT", &VLForm::DoNext},     {"VL_LAST", &VLForm::DoLast},
    };
    for (const auto& [eventId, operation] : ofTheScreen)
        addCommand(eventId, std::bind_front(operation, this));

    const std::pair<const char*, void (Control::*)()> ofTheControl[] = {
        {"VL_COPY", &Control::GetSelected},    {"VL_CUT", &Control::CutSelected},
        {"VL_PASTE", &Control::PutSelected},   {"VL_DELETE", &Control::DelSelected},
        {"VL_SELECTALL", &Control::SelectAll},
    };
    for (const auto& command : ofTheControl) {
        addCommand(command.first, [this, operation = command.second] {
            // The current control is looked up when the command runs, not now; without one the
            // command does nothing.
            if (Control* control = focus_.current())
                (control->*operation)();
        });
    }

    addCommand("VL_HELP", [this] { DoHelp(); });
    addCommand("VL_INDEX", showHelpContents);
    addCommand("VL_EXIT", [] { workspace().VLDestroyAll(); });
    // Switches the bar: shown if it was hidden, hidden if it was shown.
    addCommand("VL_STATUSBAR", [] { workspace().vltb().setVisible(workspace().vltb().isHidden()); });
    addCommand("VL_TOOLBAR", [this] { workspace().showFormToolbar(options_.formToolbar); });

    bindKey(Qt::Key_Escape, "VL_CLOSE");
    bindKey(Qt::Key_F1, "VL_HELP");
    bindKey(Qt::Key_F4, "VL_SELECT");
    bindKey(Qt::Key_F5, "VL_REFRESH");
    bindKey(Qt::Key_F7, "VL_PREV");
    bindKey(Qt::Key_F8, "VL_NEXT");
    bindKey(Qt::CTRL | Qt::Key_Home, "VL_FIRST");
    bindKey(Qt::CTRL | Qt::Key_PageUp, "VL_PREV");
    bindKey(Qt::CTRL | Qt::Key_PageDown, "VL_NEXT");
    bindKey(Qt::CTRL | Qt::Key_End, "VL_LAST");
}

// Keys and mouse

bool VLForm::KeyPress(QKeyEvent& event)
{
    // The order decides who gets a key: the screen's bindings, then the menu, then the controls'
    // previews, then the current control, and last the movement of the focus.
    const QKeyCombination key = keyOf(event);
    const QWidget* receiver = content()->window()->focusWidget();

    // A bound key goes no further, even when no command answers to its name and the result is
    // false.
    if (const auto bound = keys_.find(key.toCombined()); bound != keys_.end())
        return MB_Local_Run(bound->second);
    // A plain function key without a binding is swallowed; with a modifier, such as Shift+F3, it
    // goes on.
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12 && key.keyboardModifiers() == Qt::NoModifier)
        return true;
    // In a text entry the menu's keys are passed over, so that the control or its editor can use
    // them for editing.
    if (const QString eventId = vlmenubar.eventFor(key); !eventId.isEmpty() && !isTextEntry(receiver))
        return MB_Local_Run(eventId);
    if (std::ranges::any_of(controls(), [&](Control* control) { return control->previewKey(event); }))
        return true;

    // Assistive tools can move Qt's focus without us.
    if (Control* control = controlAt(receiver); control && !control->hasFocus() && !focus_.enter(*control))
        return true;
    Control* current = focus_.current();
    // The control comes before the movement keys, so it can keep Tab or Return for itself by
    // consuming them.
    return (current && current->owner().isShown() && current->KeyPress(event)) || moveFocusByKey(key);
}

bool VLForm::moveFocusByKey(QKeyCombination key)
{
    // Only plain Tab and Return lead on. Ctrl+Tab must be tested before the last case, which takes
    // any other Tab, Shift+Tab among them, as a step back.
    if (key == QKeyCombination(Qt::Key_Tab) || key == QKeyCombination(Qt::Key_Return))
        focus_.next(Arrival::Forward);
    else if (key == (Qt::CTRL | Qt::Key_Tab))
        workspace().activateNext();
    else if (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab)
        focus_.previous();
    else
        return false;
    return true;
}

bool VLForm::MouseDown(QWidget& target, QMouseEvent& event)
{
    Control* control = controlAt(&target);
    // A press outside the controls or on a disabled widget is not consumed here.
    return control && target.isEnabled() && control->MouseDown(target, event);
}

Control* VLForm::controlAt(const QWidget* widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        // Climbs through the parents, so a press on an inner part, such as one button of a group,
        // finds the control that holds it.
        if (const auto found = std::ranges::find(controls(), widget, &Control::widget); found != controls().end())
            return *found;
    }
    return nullptr;
}

} // namespace crm
