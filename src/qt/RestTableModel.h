#pragma once

#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "ui/CellLook.h"

namespace maischtakt {

class RestTable;
struct BrewState;

// The rest grid's view of the RestTable: the heading row 0 is the
// horizontal header, model row r is table row r + 1. The table stays the
// only store; the model keeps what it last reported of each cell, so the
// view sees a change only through Refresh and only where there is one.
class RestTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // rowHints: the tool tip of each table row, read when the view asks.
    RestTableModel(const RestTable& table, const BrewState& brew, const std::vector<std::string>& rowHints,
                   QObject* parent = nullptr);

    static int TableRow(int modelRow) { return modelRow + 1; }
    static int ModelRow(int tableRow) { return tableRow - 1; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    CellLook Look(const QModelIndex& index) const;
    // The grid's selection is the table's selected row, whole, from column 1.
    bool Selected(const QModelIndex& index) const;

    // After every event: rows and columns that came or went are inserted or
    // removed at the end, then every cell whose text, look or selection
    // differs from what was reported is signalled, in runs along its row,
    // and so are changed headings. A refresh that finds nothing signals
    // nothing, so the grid paints nothing.
    void Refresh();

private:
    // What the grid shows of one cell.
    struct ShownCell {
        std::string text;
        CellLook look;
        bool selected = false;
        friend bool operator==(const ShownCell&, const ShownCell&) = default;
    };

    ShownCell ShownNow(int modelRow, int column) const;
    const ShownCell* Reported(const QModelIndex& index) const;
    // Sizes the reported cells to rows by columns, keeping those that stay
    // and taking the new ones from the table as they are now.
    void Reshape(int rows, int columns);
    void ReshapeColumns(int columns);
    void ReshapeRows(int rows);
    void ReportChangedCells();
    void ReportChangedHeadings();

    const RestTable& table_;
    const BrewState& brew_;
    const std::vector<std::string>& rowHints_;
    int rows_ = 0;
    int columns_ = 0;
    // Row by row, rows_ x columns_.
    std::vector<ShownCell> cells_;
    std::vector<std::string> headings_;
};

} // namespace maischtakt
