#include "framework/hosted/hosted_field.h"

#include <QMetaProperty>
#include <QScopedValueRollback>
#include <QSignalMapper>
#include <QWidget>

namespace crm {

namespace {

using enum Value::Type;

QVariant toVariant(const Value& value)
{
    switch (value.type()) {
    case Integer:
        return value.toInteger();
    case Amount:
        return static_cast<double>(value.toMoney().cents) / 100;
    case Date:
        return value.toDate();
    case DateTime:
        return value.toDateTime();
    default:
        return value.toText();
    }
}

Value fromVariant(const QVariant& variant, Value::Type type)
{
    switch (type) {
    case Integer:
        return variant.toLongLong();
    case Amount:
        return Money{qRound64(variant.toDouble() * 100)};
    case Date:
        return variant.toDate();
    case DateTime:
        return variant.toDateTime();
    default:
        return variant.toString();
    }
}

} // namespace

CVLActiveX::CVLActiveX(ControlOwner* owner, const QString& column, const FieldOptions& options, QWidget* hosted)
    : Field(owner, options.initial.isNull() ? Text : options.initial.type(), column, options),
      property_(findValue(*hosted))
{
    if (property_.holder) {
        watchValue();
        // A plain container leaves the focus to the widget that holds the value.
        if (property_.holder != hosted) {
            hosted->setFocusProxy(static_cast<QWidget*>(property_.holder));
            hosted->setFocusPolicy(Qt::TabFocus);
        }
    }
    setEditor(hosted, 0);
}

CVLActiveX::~CVLActiveX()
{
    refreshing_ = true; // The widget's last signals must reach nothing.
    delete widget();
}

CVLActiveX::ValueProperty CVLActiveX::findValue(QWidget& hosted)
{
    QWidget* inner = hosted.focusProxy() ? hosted.focusProxy() : hosted.findChild<QWidget*>();
    for (const ValueProperty candidate : {ValueProperty{&hosted, "value"}, {inner, "value"}, {&hosted, "text"}}) {
        if (candidate.holder && candidate.holder->property(candidate.name).isValid())
            return candidate;
    }
    return {};
}

/// A signal that is known only at run time cannot be connected to a lambda, so a mapper stands between the two.
void CVLActiveX::watchValue()
{
    const QMetaObject& type = *property_.holder->metaObject();
    const QMetaProperty property = type.property(type.indexOfProperty(property_.name));
    if (!property.hasNotifySignal())
        return;
    auto* mapper = new QSignalMapper(property_.holder);
    mapper->setMapping(property_.holder, 0);
    const QMetaObject& mapperType = QSignalMapper::staticMetaObject;
    QObject::connect(property_.holder, property.notifySignal(), mapper,
                     mapperType.method(mapperType.indexOfSlot("map()")));
    QObject::connect(mapper, &QSignalMapper::mappedInt, mapper, [this] { Change(); });
}

bool CVLActiveX::SetValue(const Value& value)
{
    if (property_.holder)
        set(value);
    return property_.holder != nullptr;
}

std::optional<Value> CVLActiveX::GetValue() const
{
    if (!property_.holder)
        return std::nullopt;
    return fromVariant(property_.holder->property(property_.name), type());
}

void CVLActiveX::Refresh()
{
    if (!property_.holder)
        return;
    const QScopedValueRollback refreshing(refreshing_, true);
    property_.holder->setProperty(property_.name, toVariant(value()));
    shown_ = property_.holder->property(property_.name);
}

/// A value that the widget cannot show stays until the user changes what it does show.
void CVLActiveX::Change()
{
    if (refreshing_ || !property_.holder)
        return;
    const QVariant now = property_.holder->property(property_.name);
    if (std::exchange(shown_, now) == now)
        return;
    InteractiveChange(fromVariant(now, type()));
    vl_field_saved = false;
}

bool CVLActiveX::LostFocus()
{
    Change(); // Not every property tells of its changes.
    return Field::LostFocus();
}

} // namespace crm
