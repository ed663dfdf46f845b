#pragma once

#include <QStyledItemDelegate>

namespace maischtakt {

class PictureCache;

// Paints a cell of the rest grid as its CellLook says: coloured Ja/Nein
// cells, the small type pictures, the progress bar of the status column and
// the unit suffixes. Column 0 is drawn as the grid's fixed column.
class RestCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RestCellDelegate(PictureCache& pictures, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), pictures_(pictures) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    PictureCache& pictures_;
};

} // namespace maischtakt
