#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace crm {

/// The editor of texts of several lines, in edit boxes and grid cells.
class LinesEdit final : public QPlainTextEdit {
public:
    struct Options {
        int length = 0;              ///< In characters; 0 for any number.
        int lines = 5;               ///< In sight.
        bool takesLineBreaks = true; ///< Otherwise a pasted one becomes a blank.
    };

    explicit LinesEdit(const Options& options, QWidget* parent = nullptr);

    void showText(const QString& text);
    /// Starts a new line when the key is Enter, which elsewhere moves the focus. False for any other key.
    bool breakLineOn(const QKeyEvent& event);

    /// The user has changed the text.
    std::function<void(const QString&)> edited = [](const QString&) {};

private:
    void conform();
    void joinLines();

    Options options_;
    QString shown_;
};

} // namespace crm
