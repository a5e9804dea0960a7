#pragma once

#include "framework/form/mode.h"

#include <QStatusBar>

class QLabel;

namespace crm {

/// What the status toolbar says while a list is empty.
inline const QString noRowsMessage = "No hay registros que cumplan la condición";

/// The caption of a mode in the language of the built-in texts.
QString IdiomMode(Mode mode);

/// The status toolbar along the bottom of the frame: a mode panel and a message panel.
class VLToolBar final : public QStatusBar {
public:
    VLToolBar();

    void RefreshMode(Mode mode);
    void ShowMode();
    void HideMode();

    QString GetMessageValue() const;
    void SetMessageValue(const QString& text);
    void Clear() { SetMessageValue({}); }

private:
    QLabel* mode_;
    QLabel* message_;
};

} // namespace crm
