#pragma once

#include <QAbstractTableModel>

#include "ui/CellLook.h"

namespace maischtakt {

class RestTable;
struct BrewState;

// The rest grid's view of the RestTable: the heading row 0 is the
// horizontal header, model row r is table row r + 1. The table stays the
// only store; Refresh tells the view that it may have changed.
class RestTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RestTableModel(const RestTable& table, const BrewState& brew, QObject* parent = nullptr);

    static int TableRow(int modelRow) { return modelRow + 1; }
    static int ModelRow(int tableRow) { return tableRow - 1; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    CellLook Look(const QModelIndex& index) const;
    // The grid's selection is the table's selected row, whole, from column 1.
    bool Selected(const QModelIndex& index) const;

    // After every event: a reset when rows or columns came or went, a plain
    // repaint of all cells otherwise (which keeps the scroll position).
    void Refresh();

private:
    // A paint can come between a change of the table and the next Refresh
    // (behind a modal question), so cells are looked up defensively.
    bool InTable(const QModelIndex& index) const;

    const RestTable& table_;
    const BrewState& brew_;
    int rows_ = 0;
    int columns_ = 0;
};

} // namespace maischtakt
