#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace crm {

/// Plays the user in the next modal dialog of the given class. The test fails if no such dialog comes.
template <typename Dialog = QDialog>
class NextDialog {
public:
    explicit NextDialog(std::function<void(Dialog&)> user)
    {
        timer_.callOnTimeout([this, user] {
            if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget())) {
                timer_.stop();
                user(*dialog);
            }
        });
        timer_.start(1);
    }

    ~NextDialog() { EXPECT_FALSE(timer_.isActive()) << "the dialog never came"; }

private:
    QTimer timer_;
};

} // namespace crm
