#include "shell/messages.h"

#include "shell/dates.h"
#include "shell/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace crm {

namespace {

QPointer<QLabel> messageWindow;

QString messageText(const Value& message)
{
    constexpr int numberWidth = 10;
    switch (message.type()) {
    case Value::Type::Integer:
    case Value::Type::Amount:
        return Value(message.toMoney()).toText().replace(u'.', u',').rightJustified(numberWidth);
    case Value::Type::Date:
        return vldtoc(message.toDate());
    case Value::Type::DateTime:
        return vldtttoc(message, 8, 8);
    default:
        return withoutTrailingBlanks(message.toText());
    }
}

/// A box as narrow as a short text would cut its caption in the title bar, beside the window's buttons.
void makeRoomForTitle(QMessageBox& box)
{
    constexpr int titleBarButtons = 120;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + titleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

int showBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton)
{
    constexpr std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, "Aceptar"}, {QMessageBox::Yes, "&Sí"}, {QMessageBox::No, "&No"}};

    const QString title = messageHost().activeTitle ? messageHost().activeTitle() : QString();
    QMessageBox box(icon, title.isEmpty() ? vl_mnu_tit : title, text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    for (const auto& [which, caption] : captions) {
        if (QAbstractButton* button = box.button(which))
            button->setText(caption);
    }
    box.setDefaultButton(defaultButton);
    makeRoomForTitle(box);
    return box.exec();
}

QLabel* createMessageWindow()
{
    auto* window = new QLabel(QApplication::activeWindow());
    window->setObjectName("_WMSG");
    window->setTextFormat(Qt::PlainText);
    window->setFrameShape(QFrame::Box);
    window->setAutoFillBackground(true);
    window->setContentsMargins(16, 8, 16, 8);
    QObject::connect(qApp, &QApplication::focusChanged, window, &QWidget::hide);
    return window;
}

/// Tells a loop when to look at the keyboard: not in its first moments, and then a few times a second.
class KeyboardPace {
public:
    bool isDue()
    {
        const Clock::time_point now = Clock::now();
        if (!loopRunning_->isActive()) {
            loopRunning_->setSingleShot(true);
            loopRunning_->start(0);
            nextLook_ = now + cancelCheckDelay;
        }
        if (now < nextLook_)
            return false;
        nextLook_ = now + cancelCheckDelay / 5;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;

    /// Runs out as soon as the program is back in the event loop.
    QTimer* loopRunning_ = new QTimer(qApp);
    Clock::time_point nextLook_;
};

} // namespace

MessageHost& messageHost()
{
    static MessageHost host;
    return host;
}

void vl_errmw(const Value& message)
{
    showBox(QMessageBox::Warning, messageText(message), QMessageBox::Ok, QMessageBox::Ok);
}

void warnAndGoOn(const QString& message)
{
    showBox(QMessageBox::Warning, message, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
}

bool vl_confw(const QString& question, bool confirm)
{
    return showBox(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No,
                   confirm ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

void vl_msgw(const Value& message)
{
    if (messageWindow && messageWindow->isVisible())
        vl_rmsgw(messageText(message));
    else if (messageHost().showStatus)
        messageHost().showStatus(messageText(message));
}

void vl_rmsgw(const QString& text)
{
    if (text.isEmpty()) {
        delete messageWindow;
        return;
    }
    if (!messageWindow)
        messageWindow = createMessageWindow();
    messageWindow->setText(text);
    messageWindow->adjustSize();
    if (const QWidget* frame = messageWindow->parentWidget()) {
        const QPoint corner = frame->rect().center() - messageWindow->rect().center();
        messageWindow->move(std::max(corner.x(), 0), corner.y());
    }
    messageWindow->show();
    messageWindow->raise();
}

bool vl_rptcw(bool& cancelled)
{
    static KeyboardPace pace;
    if (!cancelled && pace.isDue() && takePendingKeys().contains(Qt::Key_Escape))
        cancelled = vl_confw("¿Cancela el programa? (S/N)");
    return cancelled;
}

} // namespace crm
