#pragma once

#include "framework/controls/choices.h"

#include <QAbstractListModel>

#include <functional>

namespace crm {

/// Shows entries in a Qt list without copying them, so that 32,000 cost no more than three.
class ChoicesModel : public QAbstractListModel {
public:
    ChoicesModel(const Choices& choices, QObject* parent) : QAbstractListModel(parent), choices_(choices) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : choices_.size(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const bool isText = role == Qt::DisplayRole || role == Qt::EditRole;
        return isText && index.isValid() ? choices_.ListText(index.row()) : QVariant();
    }

    void change(const std::function<void()>& changeOfChoices)
    {
        beginResetModel();
        changeOfChoices();
        endResetModel();
    }

private:
    const Choices& choices_;
};

} // namespace crm
