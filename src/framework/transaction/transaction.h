#pragma once

#include "framework/controls/button.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/group.h"
#include "framework/form/form.h"
#include "framework/transaction/identity_key.h"
#include "framework/transaction/lookup.h"
#include "framework/transaction/record.h"

#include <list>

namespace crm {

/// A screen that keeps one row of one table.
///
/// Its first field is the key: validating it reads the row. Validating its last visible field is the *confirm*, which
/// writes and commits. The *completion step* follows at the next move of the focus: it closes the window or starts a
/// new record.
///
/// Opened with `run` it is bound to its caller's mode and key. Opened with `showScreen` it is in *free mode*: the key
/// that the user types decides between insert and update, and the window stays open.
class Transaction : public VLForm {
public:
    /// Shows the screen modally, on the row with this key; 0 for an insert.
    void run(Mode mode, int key);

protected:
    struct Options {
        int object = 0;
        QString caption;
        QString table;
        int level = 1;
        bool closesAfterInsert = false;
        bool browses = false; ///< First, previous, next and last read other rows, as they always do in free mode.
    };

    explicit Transaction(const Options& options);

    /// A rule: the field's value must be the key of a row of another table. It also runs, silently, after each load.
    void mustExist(Field& field, Lookup lookup);
    /// One such rule for each look-up, in their order.
    void mustExistInAll(Field& field, const std::vector<Lookup>& lookups);
    /// Fills what the look-ups show, without a message.
    void runLookups();
    /// Refuses the delete while a row of the table refers to ours. Checks run in the order in which they were added.
    void refuseDeleteWhileUsedBy(const QString& table, const QString& column, const QString& caption);

    /// F4 in the field puts the prompt's result into it.
    void addPrompt(Field& field, std::function<int()> prompt);
    /// Adds a button beside a field, and an entry to "Acciones". Neither acts in "DSP".
    void addAction(const ButtonOptions& button, const QString& menuEntry, Action action);

    /// Moves to the first row whose key is this one or higher; false when there is none.
    bool browseTo(int key);
    /// Moves to the row that the user takes from a prompt, asking before changes are dropped. For 0 it stays.
    void browseToChosen(const std::function<int()>& prompt);

    // Hooks.

    /// The fields have just taken the values of a new record.
    virtual void recordStarted() {}
    /// The fields have just taken the values of a stored row. The look-ups run after this.
    virtual void recordLoaded() {}
    /// More writes, inside the database transaction of the row's own; false undoes all. It must show nothing.
    virtual bool After(Mode) { return true; }
    /// The completion step of a committed write, before the window closes or starts a new record.
    virtual void AfterTrn(Mode) {}
    /// "Ver" > "Seleccionar".
    virtual void DoSelect() { returnToKey(); }

    /// Back to the first field; the key is validated again on the way forward.
    void returnToKey();
    void start() override;

private:
    struct ReferenceCheck {
        QString query;
        QString caption;
    };

    void Activate() override;
    bool validate(Control& control) override;
    void fieldChanged(Control& field) override;
    bool beforeEntering(Control& control) override;
    void beforeClosing() override { complete(); }

    void DoEnter() override;
    void DoDelete() override;
    void DoPrompt() override;
    void DoFirst() override { browse(Record::Neighbour::First); }
    void DoPrevious() override { browse(Record::Neighbour::Previous); }
    void DoNext() override { browse(Record::Neighbour::Next); }
    void DoLast() override { browse(Record::Neighbour::Last); }

    bool isFree() const { return !vl_1lvl_mode; }
    bool isLastField(const Control& control) const;
    void runLookupsOf(const Field& field);
    void startDisplay();
    void startDelete();
    void startFree();

    void startRecord(const Value& key);
    bool loadRecord(const Value& key);
    void showRecord(const Values& row);
    void disableEditing();
    bool mayDiscardChanges();
    void browse(Record::Neighbour neighbour);
    void browseToFound(const std::function<std::optional<Value>()>& find);

    void keepDisplayedKey();
    bool validateKey();
    bool validateFreeKey();
    bool validateNewKey();
    bool validateBoundKey();

    bool confirm();
    bool referencesStillExist();
    bool write(Mode mode);
    void complete();
    void completeAndRestart();
    void deleteFreeRecord();
    bool FormDelete();
    bool isReferredTo();

    Options options_;
    Record record_;
    std::optional<Mode> vl_1lvl_mode; ///< The caller's; none in free mode.
    Value shownKey_;                  ///< The key of the record that the fields show.
    std::optional<Mode> vl_atrn_mode; ///< Of the committed write whose completion step is still to come.

    std::list<std::pair<const Field*, Lookup>> lookups_;
    std::vector<ReferenceCheck> referenceChecks_;
    std::map<const Control*, Action> prompts_;
    CVLCommandButton confirmButton_;
    CVLCommandButton closeButton_;
    std::list<CVLCommandButton> actionButtons_;
};

} // namespace crm
