/*
 * Converts gaps on the time axis into rectangles inside the plot and keeps them in bands_, so that
 * paint only draws. SetGaps and SetPlot may come in either order, since each stores its part and
 * Place recomputes the bands from both.
 */
#include "qt/GapBands.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace maischtakt {

namespace {

const QColor kBand(128, 128, 128, 70);
const QColor kHatch(96, 96, 96, 150);
const QColor kText(64, 64, 64);
// The band's word, shown where the band has room for it (in pixels).
const QString kLabel = QStringLiteral("Unterbrechung");
constexpr qreal kLabelMargin = 6;

} // namespace

GapBands::GapBands(bool labelled, QGraphicsItem* parent) : QGraphicsItem(parent), labelled_(labelled) {}

void GapBands::SetGaps(const QList<QPair<double, double>>& gaps, double fromX, double toX) {
    gaps_ = gaps;
    fromX_ = fromX;
    toX_ = toX;
    Place();
}

void GapBands::SetPlot(const QRectF& plot) {
    if (plot == plot_) {
        return;
    }
    // Qt needs this call before boundingRect changes, and that is plot_; SetGaps leaves it alone
    // and needs none.
    prepareGeometryChange();
    plot_ = plot;
    Place();
}

void GapBands::Place() {
    bands_.clear();
    const double span = toX_ - fromX_;
    // An empty or reversed range yields no bands and no division by zero.
    if (span > 0) {
        const double sx = plot_.width() / span;
        for (const auto& [from, to] : gaps_) {
            // With an axis from 0 to 100 and a plot 200 wide from x = 50, sx is 2; a gap from 90
            // to 120 spans 230 to 290 and is cut to 230 to 250.
            const QRectF band(plot_.left() + (from - fromX_) * sx, plot_.top(), (to - from) * sx, plot_.height());
            const QRectF shown = band & plot_;
            if (!shown.isEmpty()) {
                bands_.append(shown);
            }
        }
    }
    update();
}

void GapBands::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setPen(Qt::NoPen);
    for (const QRectF& band : bands_) {
        painter->fillRect(band, kBand);
        painter->fillRect(band, QBrush(kHatch, Qt::BDiagPattern));
    }
    if (!labelled_) {
        return;
    }
    painter->setPen(kText);
    const QFontMetrics metrics(painter->font());
    // A second pass, so no band's fill covers a label.
    for (const QRectF& band : bands_) {
        if (band.width() >= metrics.horizontalAdvance(kLabel) + 2 * kLabelMargin) {
            painter->drawText(band.adjusted(kLabelMargin, kLabelMargin, -kLabelMargin, 0),
                              Qt::AlignHCenter | Qt::AlignTop, kLabel);
        }
    }
}

} // namespace maischtakt
