/*
 * Asks a report's questions in a modal dialog and, once that is accepted, has the derived report
 * produce itself. `run` goes through `isAccepted`, which lends a dialog on its stack to `Ask` by
 * way of `dialog_`; `AddAsk` and `AddAskCombo` add rows to it, and `EndAsk` shows them. Both need
 * `dialog_` set, so they belong inside `Ask`. The dialog is gone before `InitRPT` and `Layout`
 * run.
 */
#include "framework/reports/report_form.h"

#include "framework/reports/ask_controls.h"
#include "shell/globals.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

namespace crm {

class CVLReport::Dialog final : public QDialog {
public:
    explicit Dialog(const Options& options)
        : QDialog(QApplication::activeWindow()), leavesFullAnswers_(options.leavesFullAnswers)
    {
        setWindowTitle(options.caption.isEmpty() ? vl_mnu_tit : options.caption);
        // The rectangle frames the questions and the buttons below them.
        auto* vl_rct = new QGroupBox;
        inside_ = new QVBoxLayout(vl_rct);
        questions_ = new QFormLayout;
        questions_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        questions_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        questions_->setHorizontalSpacing(12);
        inside_->addLayout(questions_);
        auto* whole = new QVBoxLayout(this);
        // The dialog keeps to the size its rows need, and the user cannot resize it.
        whole->setSizeConstraint(QLayout::SetFixedSize);
        whole->addWidget(vl_rct);
    }

    // An answer made of several widgets passes its focus to a proxy, so the accessible name goes
    // to the widget that really receives the focus.
    void addQuestion(const QString& text, QWidget* answer)
    {
        (answer->focusProxy() ? answer->focusProxy() : answer)->setAccessibleName(text);
        questions_->addRow(new QLabel(text), answer);
        // The row is already in, so a count of 1 means that this is the first question.
        if (questions_->rowCount() == 1)
            answer->setFocus(Qt::TabFocusReason);
    }

    void addTypedQuestion(const QString& text, CVLAskTextBox* answer)
    {
        if (leavesFullAnswers_)
            answer->filled = [this] { focusNextChild(); };
        // Kept for the check in `accept`; answers from a list are not in it.
        typedAnswers_.push_back(answer);
        addQuestion(text, answer);
    }

    /// Shows the questions, if there are any; false when the user cancelled.
    bool EndAsk()
    {
        if (questions_->rowCount() == 0)
            return true;
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(20);
        inside_->addSpacing(4);
        inside_->addLayout(buttons);
        buttons->addStretch();
        // `accept` is virtual, so the click reaches the override below and not the plain `QDialog`
        // one.
        addButton(*buttons, "Ok", &QDialog::accept)->setDefault(true);
        addButton(*buttons, "Cancel", &QDialog::reject);
        buttons->addStretch();
        return exec() == Accepted;
    }

private:
    QPushButton* addButton(QLayout& row, const QString& caption, void (QDialog::*action)())
    {
        auto* button = new QPushButton(caption);
        button->setMinimumSize(89, 30);
        connect(button, &QPushButton::clicked, this, action);
        row.addWidget(button);
        return button;
    }

    void accept() override
    {
        // Stops at the first entry that is not accepted and leaves the dialog open; the later ones
        // are not checked that time.
        if (std::ranges::all_of(typedAnswers_, &CVLAskTextBox::acceptEntry))
            QDialog::accept();
    }

    bool leavesFullAnswers_;
    QVBoxLayout* inside_;
    QFormLayout* questions_;
    std::vector<CVLAskTextBox*> typedAnswers_;
};

bool CVLReport::run()
{
    const bool vltoprint = isAccepted();
    usercancel = !vltoprint;
    if (vltoprint) {
        InitRPT();
        Layout();
    }
    return vltoprint;
}

bool CVLReport::isAccepted()
{
    Dialog dialog(options_);
    // Declared after the dialog, so `dialog_` is put back before the dialog is destroyed, also
    // when `Ask` throws.
    const QScopedValueRollback asking(dialog_, &dialog);
    Ask();
    return dialog.EndAsk();
}

void CVLReport::AddAsk(const QString& text, Value& variable, const QString& picture)
{
    dialog_->addTypedQuestion(text, new CVLAskTextBox(variable, picture));
}

void CVLReport::AddAskCombo(const QString& text, Value& variable, const QString& options)
{
    dialog_->addQuestion(text, new CVLAskComboBox(variable, options));
}

} // namespace crm
