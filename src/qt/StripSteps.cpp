#include "qt/StripSteps.h"

#include <QPainter>
#include <QPen>

namespace maischtakt {

namespace {

// The step line's width in pixels, as the charts draw their lines.
constexpr qreal kLineWidth = 1;

} // namespace

StripSteps::StripSteps(const QColor& colour, QGraphicsItem* parent) : QGraphicsItem(parent), colour_(colour) {}

// A stretch is a level segment of the step line: two neighbouring points at
// the same state, the area between it and zero filled.
void StripSteps::SetSteps(const QList<QPointF>& steps, double fromX, double toX, double low, double high) {
    steps_ = steps;
    stretches_.clear();
    for (qsizetype i = 1; i < steps.size(); ++i) {
        const QPointF& a = steps[i - 1];
        const QPointF& b = steps[i];
        if (a.y() == b.y() && a.y() != 0 && b.x() > a.x()) {
            stretches_.append(QRectF(QPointF(a.x(), 0), QPointF(b.x(), a.y())));
        }
    }
    fromX_ = fromX;
    toX_ = toX;
    low_ = low;
    high_ = high;
    Place();
}

void StripSteps::SetPlot(const QRectF& plot) {
    if (plot == plot_) {
        return;
    }
    prepareGeometryChange();
    plot_ = plot;
    Place();
}

// Axis values to pixels of the plot, once per change rather than per paint.
void StripSteps::Place() {
    rectangles_.clear();
    line_.clear();
    const double spanX = toX_ - fromX_;
    const double spanY = high_ - low_;
    if (spanX <= 0 || spanY <= 0) {
        update();
        return;
    }
    const double sx = plot_.width() / spanX;
    const double sy = plot_.height() / spanY;
    for (const QRectF& stretch : stretches_) {
        const QPointF topLeft(plot_.left() + (stretch.left() - fromX_) * sx,
                              plot_.bottom() - (stretch.bottom() - low_) * sy);
        const QPointF bottomRight(plot_.left() + (stretch.right() - fromX_) * sx,
                                  plot_.bottom() - (stretch.top() - low_) * sy);
        rectangles_.append(QRectF(topLeft, bottomRight).normalized() & plot_);
    }
    QPointF previous;
    for (qsizetype i = 0; i < steps_.size(); ++i) {
        const QPointF point(plot_.left() + (steps_[i].x() - fromX_) * sx, plot_.bottom() - (steps_[i].y() - low_) * sy);
        if (i > 0) {
            line_.append(QLineF(previous, point));
        }
        previous = point;
    }
    update();
}

void StripSteps::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour_);
    painter->drawRects(rectangles_.constData(), static_cast<int>(rectangles_.size()));
    // Square caps on each segment of its own: the corners of the steps come
    // out square, with no notch of a join and no spike where a bar turns.
    painter->setPen(QPen(colour_, kLineWidth, Qt::SolidLine, Qt::SquareCap));
    painter->setClipRect(plot_);
    painter->drawLines(line_);
}

} // namespace maischtakt
