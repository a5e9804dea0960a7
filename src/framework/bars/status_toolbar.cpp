/*
 * Shows the current mode and a message in the status bar, with the mode's caption chosen by the
 * language in vl_msgl.
 */
#include "framework/bars/status_toolbar.h"

#include "shell/globals.h"

#include <QLabel>
#include <QMap>

namespace crm {

QString IdiomMode(Mode mode)
{
    static const QMap<QString, QStringList> captions{
        {"spa", {"Insertar", "Modificar", "Eliminar"}},
        {"por", {"Inserir", "Atualizar", "Eliminar"}},
        {"ita", {"Inserimento", "Variazione", "Eliminazione"}},
    };
    // There are two fallbacks: a language not in the map gets the English captions, and a mode
    // numbered 3 or higher gets "DSP". The captions must therefore stay in the order of the Mode
    // values.
    return captions.value(vl_msgl, {"Add", "Update", "Delete"}).value(static_cast<int>(mode), "DSP");
}

VLToolBar::VLToolBar() : mode_(new QLabel(" ")), message_(new QLabel)
{
    setSizeGripEnabled(false);
    mode_->setObjectName("mode");
    message_->setTextFormat(Qt::PlainText);
    // Ignoring the text's width keeps a long message from forcing the window wider.
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message_->setIndent(12);
    addWidget(mode_);
    addWidget(message_, 1);
}

void VLToolBar::RefreshMode(Mode mode)
{
    mode_->setText(" " + IdiomMode(mode));
}

void VLToolBar::ShowMode()
{
    mode_->setEnabled(true);
}

void VLToolBar::HideMode()
{
    mode_->setEnabled(false);
}

QString VLToolBar::GetMessageValue() const
{
    return message_->text();
}

void VLToolBar::SetMessageValue(const QString& text)
{
    message_->setText(text);
}

} // namespace crm
