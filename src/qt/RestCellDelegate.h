#pragma once

#include <QFontMetrics>
#include <QStyledItemDelegate>

namespace maischtakt {

class PictureCache;

// Paints a cell of the rest grid as its CellLook says: coloured Ja/Nein
// cells, the small type pictures, the progress bar of the status column and
// the unit suffixes. Column 0 is drawn as the grid's fixed column.
class RestCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Cell text sits this many pixels from the cell's left and top edge.
    static constexpr int kTextInset = 2;

    RestCellDelegate(PictureCache& pictures, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), pictures_(pictures) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // What a text cell shows of its text in a cell of that width, in pixels.
    static QString ShownText(const QFontMetrics& metrics, const QString& text, int cellWidth);
    // The room the text has: the cell less the inset at its left.
    static int TextRoom(int cellWidth);

private:
    PictureCache& pictures_;
};

} // namespace maischtakt
