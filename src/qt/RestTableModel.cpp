/*
 * Serves the rest grid from a copy of the cells and headings and brings that copy up to date with
 * the table on request. data, Look and Selected read the copy through Reported; Refresh first fits
 * its size to the table, then replaces and signals what differs. ShownNow is where a cell below
 * the headings is read from the table. Tool tips bypass the copy and come straight from the row
 * hints. The table, the brew state and the hints are held by reference, so they must outlive the
 * model.
 */
#include "qt/RestTableModel.h"

#include <algorithm>

#include "core/BrewState.h"
#include "core/RestTable.h"
#include "qt/Conversions.h"

namespace maischtakt {

namespace {

// Keeps now as reported; true when it differs from what was.
template <typename Value>
bool Replace(Value& reported, Value now) {
    // Comparing and storing are one step, so asking again with the same value returns false.
    if (reported == now) {
        return false;
    }
    reported = std::move(now);
    return true;
}

// Calls report(first, last) once for each run of neighbouring positions in
// 0..count-1 for which changed(position) is true.
template <typename Changed, typename Report>
void ReportRuns(int count, Changed changed, Report report) {
    int first = -1;
    // The loop runs one position past the end, without calling changed there, to close a run that
    // reaches the last position. With count 5 and changes at 1, 2 and 4 it reports (1, 2) and (4,
    // 4). changed is called once per position, which matters because the callers pass one that
    // stores the new value.
    for (int position = 0; position <= count; ++position) {
        const bool differs = position < count && changed(position);
        if (differs && first < 0) {
            first = position;
        } else if (!differs && first >= 0) {
            report(first, position - 1);
            first = -1;
        }
    }
}

} // namespace

RestTableModel::RestTableModel(const RestTable& table, const BrewState& brew, const std::vector<std::string>& rowHints,
                               QObject* parent)
    : QAbstractTableModel(parent), table_(table), brew_(brew), rowHints_(rowHints) {
    // No insert signals are needed here, as no view can be attached yet.
    Reshape(table.RestCount(), table.ColumnCount());
}

// The table is flat: a valid parent is a cell, and cells have no children.
int RestTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int RestTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

// The view reads what was reported, never the table itself: a paint can come
// between a change of the table and the next Refresh (behind a modal
// question), and then still finds the cells it was told about.
const RestTableModel::ShownCell* RestTableModel::Reported(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) {
        return nullptr;
    }
    return &cells_[static_cast<std::size_t>(index.row() * columns_ + index.column())];
}

QVariant RestTableModel::data(const QModelIndex& index, int role) const {
    const ShownCell* cell = Reported(index);
    if (cell == nullptr) {
        return {};
    }
    // The tool tip is asked for only when the pointer rests on a row, so it
    // changes nothing the grid paints.
    if (role == Qt::ToolTipRole) {
        // The hints are indexed by table row, so model row 0 reads entry 1. A row without an
        // entry, or with an empty one, has no tool tip.
        const auto row = static_cast<std::size_t>(TableRow(index.row()));
        return row < rowHints_.size() && !rowHints_[row].empty() ? QVariant(ToQString(rowHints_[row])) : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return ToQString(cell->text);
}

QVariant RestTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    if (section >= static_cast<int>(headings_.size())) {
        return {};
    }
    return ToQString(headings_[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags RestTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

CellLook RestTableModel::Look(const QModelIndex& index) const {
    const ShownCell* cell = Reported(index);
    return cell != nullptr ? cell->look : CellLook{};
}

bool RestTableModel::Selected(const QModelIndex& index) const {
    const ShownCell* cell = Reported(index);
    return cell != nullptr && cell->selected;
}

RestTableModel::ShownCell RestTableModel::ShownNow(int modelRow, int column) const {
    // The look also depends on the process state, so a cell can change while the table stays the
    // same.
    const int row = TableRow(modelRow);
    return {table_.Cell(row, column), LookOfCell(table_, row, column, brew_.processState),
            column >= 1 && row == table_.SelectedRow()};
}

void RestTableModel::Reshape(int rows, int columns) {
    std::vector<ShownCell> cells;
    cells.reserve(static_cast<std::size_t>(rows * columns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // rows_ and columns_ still hold the old size here, and the old index needs the old
            // column count: growing from 3 to 4 columns moves cell (1, 0) from index 3 to index 4.
            // That is why both are set last.
            cells.push_back(row < rows_ && column < columns_
                                ? std::move(cells_[static_cast<std::size_t>(row * columns_ + column)])
                                : ShownNow(row, column));
        }
    }
    cells_ = std::move(cells);
    headings_.resize(static_cast<std::size_t>(columns));
    // Only added columns take their heading now. A changed heading of a kept column waits for
    // ReportChangedHeadings, which signals it.
    for (int column = columns_; column < columns; ++column) {
        headings_[static_cast<std::size_t>(column)] = table_.Cell(0, column);
    }
    rows_ = rows;
    columns_ = columns;
}

void RestTableModel::ReshapeColumns(int columns) {
    if (columns < columns_) {
        // Qt takes inclusive ranges: shrinking from 5 to 3 columns removes 3 to 4. The size may
        // change only between the begin and end calls, or attached views would lose track of it.
        beginRemoveColumns(QModelIndex(), columns, columns_ - 1);
        Reshape(rows_, columns);
        endRemoveColumns();
    } else if (columns > columns_) {
        beginInsertColumns(QModelIndex(), columns_, columns - 1);
        Reshape(rows_, columns);
        endInsertColumns();
    }
}

void RestTableModel::ReshapeRows(int rows) {
    if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        Reshape(rows, columns_);
        endRemoveRows();
    } else if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        Reshape(rows, columns_);
        endInsertRows();
    }
}

void RestTableModel::Refresh() {
    const int rows = table_.RestCount();
    const int columns = table_.ColumnCount();
    // What goes goes first, so that every cell taken from the table on
    // growing lies within it.
    ReshapeRows(std::min(rows, rows_));
    // Going from 5 rows by 10 columns to 7 by 8, the columns shrink to 8 before rows 5 and 6 are
    // added; otherwise the new rows would ask the table for columns 8 and 9.
    ReshapeColumns(std::min(columns, columns_));
    ReshapeRows(rows);
    ReshapeColumns(columns);
    // Since rows come and go only at the end, deleting the second of five removes the last model
    // row, and the contents that moved up are found here as changed cells.
    ReportChangedCells();
    ReportChangedHeadings();
}

void RestTableModel::ReportChangedCells() {
    for (int row = 0; row < rows_; ++row) {
        ReportRuns(
            columns_,
            [&](int column) {
                // A run is signalled after its cells have been replaced, so a view that reads them
                // in response gets the new values.
                return Replace(cells_[static_cast<std::size_t>(row * columns_ + column)], ShownNow(row, column));
            },
            [&](int first, int last) { emit dataChanged(index(row, first), index(row, last)); });
    }
}

void RestTableModel::ReportChangedHeadings() {
    ReportRuns(
        columns_,
        [&](int column) { return Replace(headings_[static_cast<std::size_t>(column)], table_.Cell(0, column)); },
        [&](int first, int last) { emit headerDataChanged(Qt::Horizontal, first, last); });
}

} // namespace maischtakt
