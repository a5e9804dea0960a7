/*
 * Shared helpers for the office tests: comparing result codes, reading a message box and finding a
 * window.
 */
#pragma once

#include "platform/documents/office_error.h"
#include "support/next_dialog.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QMessageBox>

#include <gmock/gmock.h>

namespace crm {

// Office calls return plain integers, and a scoped enum does not convert by itself, so EXPECT_EQ
// needs this.
inline bool operator==(int code, OfficeError error)
{
    return code == static_cast<int>(error);
}

/// The text of the message box that an action shows.
inline QString messageOf(const std::function<void()>& action)
{
    QString text;
    const NextDialog<QMessageBox> user([&](QMessageBox& box) {
        text = box.text();
        box.accept();
    });
    action();
    return text;
}

inline QWidget* visibleWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    }
    // Null also stands for a window that exists but is hidden.
    return nullptr;
}

} // namespace crm
