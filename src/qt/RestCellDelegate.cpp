/*
 * Paints one cell of the rest grid from the look the model reports for it. paint picks the cell's
 * plain colours, fills the background and hands over to DrawText, DrawProgressBar or a pixmap,
 * according to the kind of look. Text passes through ShownText, which may shorten it to the width
 * at hand. No cell state is kept between calls: what is drawn comes from the style option, the
 * model and the picture cache.
 */
#include "qt/RestCellDelegate.h"

#include <QFontMetrics>
#include <QPainter>

#include "qt/Conversions.h"
#include "qt/PictureCache.h"
#include "qt/RestTableModel.h"

namespace maischtakt {

namespace {

constexpr int kTextInset = RestCellDelegate::kTextInset;
// The progress bar: 2 pixels inside the cell left and right, from 2 to 21
// pixels below its top, text centred 52 pixels right of the left edge.
constexpr int kBarTop = 2;
// Both edges count from the cell's top and this one is exclusive, so the bar is 21 - 2 = 19 pixels
// high.
constexpr int kBarBottom = 21;
constexpr int kBarTextCentre = 52;
constexpr int kBarTextTop = 3;

// "dd.mm.yyyy hh:nn:ss", as the run-time columns hold it.
constexpr int kDateTimeLength = 19;
constexpr int kTimeOfDayStart = 11;

void DrawText(QPainter& painter, const QRect& cell, const QString& text, const QColor& colour) {
    painter.setPen(colour);
    // Only the left and top edges move in. ShownText gets the full cell width because TextRoom
    // takes off the inset itself.
    painter.drawText(cell.adjusted(kTextInset, kTextInset, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     RestCellDelegate::ShownText(painter.fontMetrics(), text, cell.width()));
}

void DrawProgressBar(QPainter& painter, const QRect& cell, int progress, const QString& text, const QColor& window) {
    const QRect frame(cell.left() + 2, cell.top() + kBarTop, cell.width() - 4, kBarBottom - kBarTop);
    painter.fillRect(frame, ToQColor(kProgressFrame));
    painter.fillRect(frame.adjusted(1, 1, -1, -1), window);
    // progress is the fill's right end in pixels from the cell's left edge: 52 paints the 50
    // pixels at offsets 2 to 51. Values up to 2 would give an empty or negative width, and the
    // intersection stops a large value at the cell's edge.
    if (progress > 2) {
        const QRect fill(cell.left() + 2, cell.top() + kBarTop, progress - 2, kBarBottom - kBarTop);
        painter.fillRect(fill.intersected(cell), ToQColor(kProgressFill));
    }
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    painter.setPen(Qt::black);
    // The text starts half its width left of the centre: 30 pixels wide, it starts at 52 - 15 =
    // 37.
    painter.drawText(QRect(cell.left() + kBarTextCentre - textWidth / 2, cell.top() + kBarTextTop, textWidth + 1,
                           cell.height() - kBarTextTop),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

// A start or end time in a column too narrow for its date (the columns are
// 50 pixels by default) shows its time of day, which is what the brewer
// looks for; the cell keeps the whole text.
QString RestCellDelegate::ShownText(const QFontMetrics& metrics, const QString& text, int cellWidth) {
    // The length is tested first, so the at() calls stay within the text. Of the characters, only
    // the two dots and the blank are checked, not the digits.
    const bool dateAndTime = text.size() == kDateTimeLength && text.at(2) == u'.' && text.at(5) == u'.' &&
                             text.at(kTimeOfDayStart - 1) == u' ';
    // A cell of 50 pixels has room for 48; a wider text is cut to what follows the blank, such as
    // "13:45:00".
    if (dateAndTime && metrics.horizontalAdvance(text) > TextRoom(cellWidth)) {
        return text.mid(kTimeOfDayStart);
    }
    return text;
}

int RestCellDelegate::TextRoom(int cellWidth) { return cellWidth - kTextInset; }

void RestCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Only a RestTableModel set directly on the view can be asked for looks; with another model, a
    // proxy included, the standard painting takes over.
    const auto* model = qobject_cast<const RestTableModel*>(index.model());
    if (model == nullptr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect cell = option.rect;
    const QPalette& palette = option.palette;
    const bool fixedColumn = index.column() == 0;
    const bool selected = model->Selected(index);
    const QColor normalBackground = fixedColumn ? palette.color(QPalette::Button)
                                    : selected  ? palette.color(QPalette::Highlight)
                                                : palette.color(QPalette::Base);
    const QColor normalText = fixedColumn ? palette.color(QPalette::ButtonText)
                              : selected  ? palette.color(QPalette::HighlightedText)
                                          : palette.color(QPalette::Text);

    // The clip keeps a wide text or picture out of the neighbouring cells. Saving and restoring
    // keeps this clip and the pen from whatever is painted next with the same painter.
    painter->save();
    painter->setClipRect(cell);
    const CellLook look = model->Look(index);
    switch (look.kind) {
    case CellLook::Kind::Normal:
        painter->fillRect(cell, normalBackground);
        DrawText(*painter, cell, index.data().toString(), normalText);
        break;
    case CellLook::Kind::Text:
        // A look with its own background covers the selection colour, and its text is black
        // whatever the palette says.
        if (look.background) {
            painter->fillRect(cell, ToQColor(*look.background));
            DrawText(*painter, cell, ToQString(look.text), Qt::black);
        } else {
            painter->fillRect(cell, normalBackground);
            DrawText(*painter, cell, ToQString(look.text), normalText);
        }
        break;
    case CellLook::Kind::Picture:
        painter->fillRect(cell, normalBackground);
        painter->drawPixmap(cell.left() + kTextInset, cell.top() + kTextInset, pictures_.Glyph(look.picture));
        break;
    case CellLook::Kind::ProgressBar:
        painter->fillRect(cell, normalBackground);
        DrawProgressBar(*painter, cell, look.progress, ToQString(look.text), palette.color(QPalette::Base));
        break;
    }
    painter->restore();
}

} // namespace maischtakt
