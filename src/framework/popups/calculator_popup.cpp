/*
 * Shows a modal keypad around a `Calculator` and returns the number worked out. Buttons and
 * keyboard both end in `VLCalculator::press`, which passes the key on and then copies the
 * calculator's texts to the two labels. Accepting goes through `acceptResult`, which finishes the
 * waiting operation first. `calculate` runs the window and turns a cancel into an empty result,
 * and `vlcalc` wraps that for callers that hold a variable.
 */
#include "framework/popups/calculator_popup.h"

#include "framework/popups/calculator.h"
#include "framework/popups/popup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace crm {

namespace {

/// A button of the keypad. Without a name, a screen reader says its caption.
struct Key {
    char16_t code;
    const char* caption;
    const char* name = nullptr;
};

constexpr int keysPerRow = 4;

// clang-format off
constexpr Key keypad[] = {
    {u'C', "C", "Borrar"},        {u'\b', "←", "Retroceso"}, {u'%', "%", "Porcentaje"}, {u'/', "÷", "Dividir"},
    {u'7', "7"},                  {u'8', "8"},               {u'9', "9"},               {u'*', "×", "Multiplicar"},
    {u'4', "4"},                  {u'5', "5"},               {u'6', "6"},               {u'-', "−", "Restar"},
    {u'1', "1"},                  {u'2', "2"},               {u'3', "3"},               {u'+', "+", "Sumar"},
    {u'±', "±", "Cambiar signo"}, {u'0', "0"},               {u',', ",", "Coma"},       {u'=', "=", "Igual"},
};
// clang-format on

constexpr auto looks = R"(
    QDialog { background: white; }
    QLabel { color: #7d8794; }
    #display { color: black; }
    QToolButton { color: black; background: #f3f5f8; border: none; border-radius: 4px; padding: 6px; }
    QToolButton[command="true"] { color: #1d4f9f; background: #e3ecfa; }
    QToolButton:hover { background: #d5e2f7; }
    QToolButton:pressed { background: #bcd0f2; }
    #accept { color: white; background: #2563c9; }
)";

/// The calculator's window. Enter finishes the operation and accepts its result; Esc cancels.
class VLCalculator final : public Popup {
public:
    explicit VLCalculator(double start);

    std::optional<double> result() const { return calculator_.value(); }

private:
    void addButton(QToolButton* button, int row, int column, int columns = 1);
    void press(QChar key);
    void acceptResult();
    void keyPressEvent(QKeyEvent* event) override;

    Calculator calculator_;
    // The layout and the labels are children of the window, which deletes them.
    QGridLayout* grid_ = new QGridLayout(this);
    QLabel* pending_ = new QLabel(this);
    QLabel* display_ = new QLabel(this);
};

VLCalculator::VLCalculator(double start) : Popup("Calculadora"), calculator_(start)
{
    setStyleSheet(looks);
    // The window takes the size its layout asks for and cannot be resized by the user.
    grid_->setSizeConstraint(QLayout::SetFixedSize);
    grid_->setSpacing(4);

    // The style sheet finds the display by this name, as it does the button named "accept" below.
    display_->setObjectName("display");
    display_->setText(calculator_.display());
    display_->setFont(largerFont(18));
    // Reserves room for a long number in the display's own font; otherwise the window would widen
    // as digits are typed.
    display_->setMinimumWidth(QFontMetrics(largerFont(18)).horizontalAdvance("-0,000000000000000000"));
    int row = 0;
    for (QLabel* label : {pending_, display_}) {
        label->setAlignment(Qt::AlignRight);
        grid_->addWidget(label, row++, 0, 1, keysPerRow);
    }

    for (int position = 0; const Key& key : keypad) {
        // The lambda may capture `key` by reference: it refers to an element of the static
        // `keypad`, which outlives the loop.
        QToolButton* button = newButton(key.caption, key.name ? key.name : key.caption, [&] { press(key.code); });
        // Having a name also marks a key for the command colours, so naming a digit key would
        // change its looks.
        button->setProperty("command", key.name != nullptr);
        button->setFont(largerFont(14));
        // `row` is 2 after the two labels, so the 9 at position 6 lands in row 2 + 1 = 3, column
        // 2.
        addButton(button, row + position / keysPerRow, position % keysPerRow);
        ++position;
    }

    row = grid_->rowCount();
    QToolButton* accept = newButton("Aceptar", "Aceptar", [this] { acceptResult(); });
    accept->setObjectName("accept");
    addButton(accept, row, 0, 2);
    addButton(newButton("Cancelar", "Cancelar", [this] { reject(); }), row, 2, 2);
}

void VLCalculator::addButton(QToolButton* button, int row, int column, int columns)
{
    // Ignoring the caption's width lets the equal column stretches make all four columns equally
    // wide.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    grid_->addWidget(button, row, column, 1, columns);
    grid_->setColumnStretch(column, 1);
}

void VLCalculator::press(QChar key)
{
    calculator_.press(key);
    pending_->setText(calculator_.pending());
    display_->setText(calculator_.display());
}

void VLCalculator::acceptResult()
{
    // With 12 + 3 entered, accepting gives 15 without a separate =. After a division by zero there
    // is no result, so the window stays open and shows "Error".
    press(u'=');
    if (result())
        accept();
}

void VLCalculator::keyPressEvent(QKeyEvent* event)
{
    // The base class is not called, so Enter and Esc have only the effect given here.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return acceptResult();
    case Qt::Key_Escape:
        return reject();
    case Qt::Key_Backspace:
        return press(u'\b');
    case Qt::Key_Delete:
        return press(u'C');
    default:
        // Keys without text, such as Shift, do nothing, and `Calculator::press` ignores characters
        // it does not know. A typed = shows the result but leaves the window open.
        for (const QChar key : event->text())
            press(key);
    }
}

} // namespace

std::optional<double> calculate(QWidget* under, double current)
{
    VLCalculator calculator(current);
    return calculator.runUnder(under) ? calculator.result() : std::nullopt;
}

bool vlcalc(double& value)
{
    const std::optional<double> result = calculate(nullptr, value);
    // Cancelling writes the old value back, so the caller's variable is unchanged.
    value = result.value_or(value);
    return result.has_value();
}

} // namespace crm
