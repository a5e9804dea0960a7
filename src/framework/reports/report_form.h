#pragma once

#include "platform/value.h"

namespace crm {

/// The base of a report: a small modal dialog asks its questions, and "Ok" produces it.
class CVLReport {
public:
    virtual ~CVLReport() = default;

    /// Asks, and then produces the report. False, with `usercancel` set, when the user cancelled.
    bool run();

protected:
    struct Options {
        QString caption;
        bool leavesFullAnswers = false; ///< Typing an answer's last position moves on to the next.
    };

    explicit CVLReport(Options options) : options_(std::move(options)) {}

    /// Adds the questions. A report with none is produced at once.
    virtual void Ask() {}
    /// Prepares the output.
    virtual void InitRPT() {}
    /// Produces it.
    virtual void Layout() {}

    // For `Ask`. The user edits the variables themselves.

    /// A typed answer; `SplitPic` tells how the picture reads.
    void AddAsk(const QString& text, Value& variable, const QString& picture = {});
    /// An answer from a list; `ParseRange` tells how the options read.
    void AddAskCombo(const QString& text, Value& variable, const QString& options);

private:
    class Dialog;

    bool isAccepted();

    Options options_;
    Dialog* dialog_ = nullptr; ///< While it asks.
};

} // namespace crm
