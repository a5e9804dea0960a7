#include "framework/transaction/transaction.h"

#include "framework/bars/standard_menus.h"
#include "framework/bars/status_toolbar.h"
#include "framework/form/workspace.h"
#include "shell/data/error_routine.h"
#include "shell/messages.h"

#include <algorithm>

namespace crm {

namespace {

const QString notFound = "No se encontró el registro";
const QString alreadyExists = "Ya existe el registro";
const QString discardQuestion = "¿Descarta modificaciones? (S/N)";

} // namespace

Transaction::Transaction(const Options& options)
    : VLForm({.prefix = 'T',
              .object = options.object,
              .caption = options.caption,
              .level = options.level,
              .border = Border::Dialog}),
      options_(options), record_(*this, options.table), confirmButton_(this, confirmButton, [this] { DoEnter(); }),
      closeButton_(this, closeButton, [this] { QueryUnload(); })
{
    addTransactionMenu(vlmenubar);
    addCommand("Seleccionar", [this] { DoSelect(); });
    confirmButton_.whenReached([this] { DoEnter(); });
}

// What a screen declares

void Transaction::mustExist(Field& field, Lookup lookup)
{
    if (!lookup.by)
        lookup.by = &field;
    const Lookup& added = lookups_.emplace_back(&field, std::move(lookup)).second;
    field.addRule([this, &field, &added] {
        if (added.read() || (added.zeroPasses && added.by->isEmpty()))
            return true;
        if (databaseOutOfReach())
            return false;
        runLookupsOf(field); // What is looked up through the missing row goes too.
        vl_errmw("No existe \"" + added.caption + "\"..");
        return false;
    });
}

void Transaction::mustExistInAll(Field& field, const std::vector<Lookup>& lookups)
{
    for (const Lookup& lookup : lookups)
        mustExist(field, lookup);
}

void Transaction::runLookups()
{
    for (const auto& [field, lookup] : lookups_) {
        if (!lookup.fills.empty())
            lookup.read();
    }
}

void Transaction::runLookupsOf(const Field& field)
{
    for (const auto& [checked, lookup] : lookups_) {
        if (checked == &field && !lookup.fills.empty())
            lookup.read();
    }
}

void Transaction::refuseDeleteWhileUsedBy(const QString& table, const QString& column, const QString& caption)
{
    referenceChecks_.push_back(
        {QString("SELECT [%1] FROM [%2] WITH (NOLOCK) WHERE [%1] = ?").arg(column, table), caption});
}

void Transaction::addPrompt(Field& field, std::function<int()> prompt)
{
    prompts_[&field] = [&field, prompt = std::move(prompt)] { field.enter(prompt()); };
}

void Transaction::DoPrompt()
{
    if (const auto prompt = prompts_.find(focus().current()); prompt != prompts_.end())
        prompt->second();
}

void Transaction::addAction(const ButtonOptions& button, const QString& menuEntry, Action action)
{
    CVLCommandButton& added = actionButtons_.emplace_back(this, button, std::move(action));
    addCommand(menuEntry, [&added] { added.Click(); });
    vlmenubar.AddBar(actionsPad, {menuEntry, menuEntry});
}

// Opening

void Transaction::run(Mode mode, int key)
{
    vl_1lvl_mode = vl_mode = mode;
    shownKey_ = key;
    if (mode == Mode::INS && record_.hasIdentityKey())
        record_.key().setVisible(false);
    runModal();
}

void Transaction::Activate()
{
    VLToolBar& vltb = workspace().vltb();
    SaveMode(vl_mode);
    vltb.ShowMode();
    vltb.Clear();
    vltb.show();
}

void Transaction::start()
{
    Field& key = record_.key();
    if (isFree()) {
        startFree();
    } else if (vl_mode == Mode::INS) {
        key.reset();
        startRecord(key.value());
    } else {
        // In "UPD" the row is read when the focus passes the key.
        key.set(shownKey_);
        if (vl_mode == Mode::DSP)
            startDisplay();
        else if (vl_mode == Mode::DLT)
            startDelete();
    }
    runLookupsOf(key);
    focus().SetFocus();
}

void Transaction::startFree()
{
    if (!browseTo(0))
        startRecord(0);
}

void Transaction::startDisplay()
{
    if (!loadRecord(shownKey_)) {
        for (Field* field : record_.fields())
            field->set(field == &record_.key() ? shownKey_ : Value());
        disableEditing();
    }
}

void Transaction::startDelete()
{
    if (!loadRecord(shownKey_)) {
        if (!databaseOutOfReach())
            vl_errmw(notFound);
    } else if (!isReleased()) {
        FormDelete();
    }
    ReleaseAll();
}

// The record on the screen

void Transaction::startRecord(const Value& key)
{
    for (Field* field : record_.fields())
        field->reset();
    record_.key().set(key);
    shownKey_ = key;
    SaveMode(Mode::INS);
    recordStarted();
    UpdForm();
}

bool Transaction::loadRecord(const Value& key)
{
    const std::optional<Values> row = record_.read(key);
    if (row)
        showRecord(*row);
    return row.has_value();
}

void Transaction::showRecord(const Values& row)
{
    record_.show(row);
    shownKey_ = record_.key().value();
    if (isFree())
        SaveMode(Mode::UPD);
    recordLoaded();
    runLookups();
    UpdForm();
    if (vl_mode == Mode::DSP)
        disableEditing();
}

void Transaction::disableEditing()
{
    for (Control* control : controls()) {
        if (control != &record_.key() && control != &closeButton_ && control->role() != Control::Role::Group)
            control->setEnabled(false);
    }
}

bool Transaction::mayDiscardChanges()
{
    // A key typed in free mode only looks for a row.
    if (isFree())
        record_.key().vl_field_saved = true;
    return CanExitRec(vl_top_level, discardQuestion);
}

// Moving between records

void Transaction::returnToKey()
{
    if (!focus().leave())
        return;
    focus().restart();
    if (focus().current() != focus().firstActive() || vl_atrn_mode)
        focus().SetFocus();
}

void Transaction::browse(Record::Neighbour neighbour)
{
    if (!isFree() && !options_.browses) {
        returnToKey();
        return;
    }
    browseToFound([&]() -> std::optional<Value> {
        if (!mayDiscardChanges())
            return std::nullopt;
        if (isFree() && (neighbour == Record::Neighbour::First || neighbour == Record::Neighbour::Last))
            record_.key().set(0); // What is left when the table is empty.
        return record_.find(neighbour, record_.key().value());
    });
}

void Transaction::browseToChosen(const std::function<int()>& prompt)
{
    browseToFound([&] {
        const int key = prompt();
        return key != 0 && mayDiscardChanges() ? std::optional<Value>(key) : std::nullopt;
    });
}

void Transaction::browseToFound(const std::function<std::optional<Value>()>& find)
{
    complete();
    if (isReleased() || !focus().leave())
        return;
    if (const std::optional<Value> found = find())
        browseTo(found->toInt());
    // The key needs no validation, which would ask the question again.
    if (Control* first = focus().firstActive()) {
        focus().resumeAt(*first);
        first->VLSetFocus();
    }
}

bool Transaction::browseTo(int key)
{
    const std::optional<Value> found = record_.find(Record::Neighbour::AtOrAfter, key);
    if (!found)
        return false;
    if (vl_1lvl_mode == Mode::INS) {
        startRecord(record_.hasIdentityKey() ? 0 : *found);
        return true;
    }
    // A bound window whose key the user can choose stays on the row that it was opened for.
    const bool staysPut = !isFree() && !record_.hasIdentityKey();
    return loadRecord(staysPut ? shownKey_ : *found);
}

// Validation

bool Transaction::isLastField(const Control& control) const
{
    std::vector<Field*> shown = record_.fields();
    std::erase_if(shown, [](const Field* field) { return !field->widget(); });
    return &control == shown.back();
}

bool Transaction::validate(Control& control)
{
    if (vl_mode == Mode::DSP) {
        keepDisplayedKey();
        return true;
    }
    if (&control == &record_.key() && (!validateKey() || isReleased()))
        return false;
    return control.ValidObj() && (!isLastField(control) || confirm());
}

/// In "DSP" a key list can still be worked, but it returns to the row on display.
void Transaction::keepDisplayedKey()
{
    record_.key().set(shownKey_);
    UpdForm();
}

void Transaction::fieldChanged(Control&)
{
    if (vl_mode == Mode::DSP)
        keepDisplayedKey();
}

bool Transaction::validateKey()
{
    if (isFree())
        return validateFreeKey();
    return vl_mode == Mode::INS ? validateNewKey() : validateBoundKey();
}

bool Transaction::validateFreeKey()
{
    const Value key = record_.key().value();
    const std::optional<Values> row = record_.read(key);
    if (!row && databaseOutOfReach())
        return false;
    if (!row) {
        if (key != shownKey_ || vl_mode != Mode::INS)
            startRecord(key);
    } else if (mayDiscardChanges()) {
        showRecord(*row);
    } else {
        record_.key().set(shownKey_);
    }
    return true;
}

/// What was typed stays for as long as the key does.
bool Transaction::validateNewKey()
{
    if (record_.hasIdentityKey() || vl_atrn_mode)
        return true;
    const Value key = record_.key().value();
    const bool exists = record_.read(key).has_value();
    if (databaseOutOfReach())
        return false;
    if (exists || key != shownKey_)
        startRecord(key);
    if (exists) {
        runLookupsOf(record_.key());
        vl_errmw(alreadyExists);
    }
    return !exists;
}

/// Whatever key is chosen, the window stays on the row that it was opened for. Choosing another row's key counts as a
/// change; choosing a key that has no row is refused and undone.
bool Transaction::validateBoundKey()
{
    Field& key = record_.key();
    const bool chosenAnother = key.value() != shownKey_;
    std::optional<Values> row = record_.read(key.value());
    key.set(shownKey_);
    if (row && chosenAnother)
        row = record_.read(shownKey_);
    if (!row) {
        key.vl_field_saved = true; // So the next move tests the row on display, and does not ask about the choice.
        if (!databaseOutOfReach())
            vl_errmw(notFound);
        return false;
    }
    // Before the row has been shown once there is nothing to keep, whatever the answer.
    if (CanExitRec(vl_top_level, discardQuestion) || key.stored.isNull())
        showRecord(*row);
    key.vl_field_saved = true;
    return true;
}

// Confirming

void Transaction::DoEnter()
{
    if (vl_mode == Mode::DSP || !focus().leave() || !focus().ValidObj2(confirmButton_))
        return;
    completeAndRestart();
}

bool Transaction::confirm()
{
    // A pick in a last drop-down list confirms without moving the focus, so a second one finds its row written.
    if (!referencesStillExist() || !write(vl_atrn_mode ? Mode::UPD : vl_mode))
        return false;
    vl_atrn_mode = vl_mode;
    shownKey_ = record_.key().value();
    UpdForm();
    return true;
}

/// Another user may have deleted a row since the field that refers to it was checked. The walk then passes that field
/// again, and its rule says what is wrong.
bool Transaction::referencesStillExist()
{
    bool exist = true;
    for (const auto& [field, lookup] : lookups_) {
        if (!isLastField(*field) && !lookup.passes()) {
            focus().revalidateFrom(*field);
            exist = false;
        }
    }
    return exist;
}

bool Transaction::write(Mode mode)
{
    using enum Record::Outcome;
    const Record::Outcome outcome = record_.write(mode, [&] { return After(mode); });
    if (outcome == Duplicate && mode == Mode::INS)
        vl_errmw(alreadyExists);
    else if (outcome == Locked || outcome == Changed)
        vl_errmw(record_.table() + (outcome == Locked ? " reservado por otro" : " fue modificada."));
    else if (outcome != Done && !databaseOutOfReach())
        vl_errmw(lastDbMessage());

    // The walk then starts at the key again, which shows the row as it is stored without asking.
    if (mode == Mode::UPD && (outcome == Locked || outcome == Changed)) {
        UpdForm();
        focus().restart();
    }
    return outcome == Done;
}

bool Transaction::beforeEntering(Control&)
{
    if (!vl_atrn_mode)
        return true;
    completeAndRestart();
    return false;
}

void Transaction::completeAndRestart()
{
    complete();
    focus().restart();
    focus().SetFocus();
}

void Transaction::complete()
{
    const std::optional<Mode> written = std::exchange(vl_atrn_mode, std::nullopt);
    if (!written)
        return;
    runEvent("AFTER TRN", [&] { AfterTrn(*written); });
    if (isFree()) {
        if (written == Mode::INS && !loadRecord(0))
            startRecord(0);
    } else if (written == Mode::INS && !options_.closesAfterInsert) {
        startRecord(record_.hasIdentityKey() ? 0 : shownKey_);
    } else {
        ReleaseAll();
    }
}

// Deleting

/// A bound window deletes only when it was opened to, and has done so by now: it just goes to its key, if it can.
void Transaction::DoDelete()
{
    if (!record_.key().IsActive() || vl_mode == Mode::DSP || !focus().leave())
        return;
    if (isFree() && vl_mode != Mode::INS)
        deleteFreeRecord();
    focus().SetFocus();
}

void Transaction::deleteFreeRecord()
{
    const Value key = record_.key().value();
    if (!loadRecord(key)) {
        if (!databaseOutOfReach())
            vl_errmw(notFound);
        return;
    }
    SaveMode(Mode::DLT);
    const bool deleted = FormDelete();
    SaveMode(Mode::UPD);
    if (!deleted)
        loadRecord(key);
    else if (!browseTo(key.toInt()) && !loadRecord(0))
        startRecord(0);
}

bool Transaction::FormDelete()
{
    if (isReferredTo())
        return false;
    if (!vl_confw("Realmente desea eliminar estos datos?")) {
        SaveMode(Mode::UPD);
        return false;
    }
    // Another user may start to refer to the row while the question waits for its answer.
    if (isReferredTo() || !write(Mode::DLT))
        return false;
    vl_atrn_mode = Mode::DLT;
    complete();
    return true;
}

/// A table that cannot be read counts as one that refers to the row.
bool Transaction::isReferredTo()
{
    const auto user = std::ranges::find_if(referenceChecks_, [this](const ReferenceCheck& check) {
        return declare(check.query).fetchFirst({shownKey_}) != DbResult::NotFound;
    });
    if (user == referenceChecks_.end())
        return false;
    SaveMode(Mode::UPD);
    if (databaseOutOfReach())
        return true;
    vl_errmw("Eliminación no válida, hay información en " + user->caption);
    return true;
}

} // namespace crm
