#pragma once

#include <QTableView>

namespace maischtakt {

// The rest grid. It owns no selection of its own: clicks,
// double clicks and row drags by column 0 are reported in
// table rows (1..N), and the model paints the table's selected row.
class RestGridView : public QTableView {
    Q_OBJECT
public:
    explicit RestGridView(QWidget* parent = nullptr);

    // Width of the grid line that a row or column has besides its cells.
    static constexpr int kGridLine = 1;

    // Whether a press on column 0 may start a row drag; set on every render.
    void SetRowDragAllowed(bool allowed) { rowDragAllowed_ = allowed; }

signals:
    void RowClicked(int row);
    void DoubleClicked();
    void RowDragged(int from, int to);
    void MenuRequested(const QPoint& globalPosition);
    void DeletePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int TableRowAt(const QPoint& viewportPosition) const;
    void EndDrag();

    bool rowDragAllowed_ = true;
    // Row drag in table rows; 0 while no drag is under way.
    int dragFrom_ = 0;
    int dragTo_ = 0;
    bool dragging_ = false;
    QPoint pressPosition_;
};

} // namespace maischtakt
