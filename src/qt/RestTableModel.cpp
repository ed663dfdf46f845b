#include "qt/RestTableModel.h"

#include "core/BrewState.h"
#include "core/RestTable.h"
#include "qt/Conversions.h"

namespace maischtakt {

RestTableModel::RestTableModel(const RestTable& table, const BrewState& brew, QObject* parent)
    : QAbstractTableModel(parent), table_(table), brew_(brew), rows_(table.RestCount()),
      columns_(table.ColumnCount()) {}

int RestTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int RestTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

bool RestTableModel::InTable(const QModelIndex& index) const {
    return index.isValid() && TableRow(index.row()) < table_.RowCount() &&
           index.column() < table_.ColumnCount();
}

QVariant RestTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !InTable(index)) {
        return {};
    }
    return ToQString(table_.Cell(TableRow(index.row()), index.column()));
}

QVariant RestTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    if (section >= table_.ColumnCount()) {
        return {};
    }
    return ToQString(table_.Cell(0, section));
}

Qt::ItemFlags RestTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

CellLook RestTableModel::Look(const QModelIndex& index) const {
    if (!InTable(index)) {
        return {};
    }
    return LookOfCell(table_, TableRow(index.row()), index.column(), brew_.processState);
}

bool RestTableModel::Selected(const QModelIndex& index) const {
    return index.column() >= 1 && TableRow(index.row()) == table_.SelectedRow();
}

void RestTableModel::Refresh() {
    if (table_.RestCount() != rows_ || table_.ColumnCount() != columns_) {
        beginResetModel();
        rows_ = table_.RestCount();
        columns_ = table_.ColumnCount();
        endResetModel();
        return;
    }
    if (rows_ > 0 && columns_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
    }
    if (columns_ > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    }
}

} // namespace maischtakt
