/*
 * Turns mouse and keyboard input on the rest grid into signals and draws the mark of a row drag. A
 * left press reports the row and, on column 0, arms a drag; moving far enough starts it, and the
 * release reports source and target. The drag fields carry this state from press to release, where
 * EndDrag resets it. The view moves no rows itself: that is left to the receivers of its signals.
 */
#include "qt/RestGridView.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "qt/RestTableModel.h"

namespace maischtakt {

namespace {

// Cells are 24 pixels high, enough for the progress bar's 21.
constexpr int kCellHeight = 24;

} // namespace

RestGridView::RestGridView(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The section size includes the grid line, so a row takes 24 + 1 = 25 pixels to leave 24 for
    // the cell.
    verticalHeader()->setMinimumSectionSize(kCellHeight + kGridLine);
    verticalHeader()->setDefaultSectionSize(kCellHeight + kGridLine);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
}

// Returns 0 where there is no cell; this is free as a mark because table rows start at 1.
int RestGridView::TableRowAt(const QPoint& viewportPosition) const {
    const QModelIndex index = indexAt(viewportPosition);
    return index.isValid() ? RestTableModel::TableRow(index.row()) : 0;
}

void RestGridView::mousePressEvent(QMouseEvent* event) {
    // The base class is not called for a press, so Qt's own handling does not move the current
    // cell.
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint position = event->position().toPoint();
    const int row = TableRowAt(position);
    if (row == 0) {
        return;
    }
    emit RowClicked(row);
    // The click has been rendered by now, so the drag rule is the current one.
    if (rowDragAllowed_ && columnAt(position.x()) == 0) {
        // This only arms the drag: dragging_ stays false until the pointer has moved far enough,
        // so a plain click moves no row.
        dragFrom_ = row;
        dragTo_ = row;
        pressPosition_ = position;
    }
}

void RestGridView::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_ == 0) {
        return;
    }
    const QPoint position = event->position().toPoint();
    if (!dragging_ && (position - pressPosition_).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    if (!dragging_) {
        dragging_ = true;
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    const int rows = model() != nullptr ? model()->rowCount() : 0;
    // The clamp maps a pointer above or below the viewport to that edge. In the empty space under
    // the last row rowAt gives -1, and the target becomes the last row: 5 in a table of 5.
    const int modelRow = rowAt(std::clamp(position.y(), 0, viewport()->height() - 1));
    const int target = modelRow >= 0 ? RestTableModel::TableRow(modelRow) : position.y() < 0 ? 1 : rows;
    if (target != dragTo_ && target >= 1) {
        dragTo_ = target;
        scrollTo(model()->index(RestTableModel::ModelRow(target), 0));
        viewport()->update();
    }
}

void RestGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton && dragTo_ != dragFrom_) {
        // The rows are copied because EndDrag zeroes them, and it runs before the signal so that
        // the receivers find the drag finished. A release on the starting row, or of another
        // button, ends the drag without a signal.
        const int from = dragFrom_;
        const int to = dragTo_;
        EndDrag();
        emit RowDragged(from, to);
    } else {
        EndDrag();
    }
}

void RestGridView::EndDrag() {
    if (dragging_) {
        viewport()->unsetCursor();
        viewport()->update();
    }
    dragFrom_ = 0;
    dragTo_ = 0;
    dragging_ = false;
}

// Qt delivers the first press of a double click as an ordinary press, so RowClicked has already
// gone out for the row.
void RestGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && TableRowAt(event->position().toPoint()) != 0) {
        emit DoubleClicked();
    }
}

void RestGridView::contextMenuEvent(QContextMenuEvent* event) { emit MenuRequested(event->globalPos()); }

void RestGridView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        emit DeletePressed();
        return;
    }
    QTableView::keyPressEvent(event);
}

void RestGridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (!dragging_ || dragTo_ == dragFrom_) {
        return;
    }
    // A bar where the dragged rest will land: above the target row when
    // moving up, below it when moving down.
    const int modelRow = RestTableModel::ModelRow(dragTo_);
    // With rows of 25 pixels and no scrolling, moving row 5 to 2 gives y = 25, the top of model
    // row 1; moving row 2 to 5 gives y = 100 + 25 - 1 = 124. The bar covers y - 1 to y + 1.
    const int top = rowViewportPosition(modelRow);
    const int y = dragTo_ < dragFrom_ ? top : top + rowHeight(modelRow) - 1;
    QPainter painter(viewport());
    painter.fillRect(QRect(0, y - 1, viewport()->width(), 3), palette().color(QPalette::Highlight));
}

} // namespace maischtakt
