#pragma once

#include "support/next_dialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace crm {

/// Types a path into the next file dialog and presses Enter; an empty path presses Esc. Keep the result alive.
[[nodiscard]] inline NextDialog<QFileDialog> answerFileDialog(const QString& path)
{
    return NextDialog<QFileDialog>([path](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText(path);
        QTest::keyClick(name, path.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
    });
}

} // namespace crm
