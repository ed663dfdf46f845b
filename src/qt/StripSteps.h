#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>

namespace maischtakt {

// An on/off strip's step line and the filled area below it, painted on the
// strip's plot: one rectangle per stretch of a state above zero, and the
// line as single segments. A path fill of the same area costs the raster
// engine tens of milliseconds for a week of steps, and a chart series lays
// out a stroke of its whole line for every new range; rectangles and
// segments cost well below one.
class StripSteps : public QGraphicsItem {
public:
    StripSteps(const QColor& colour, QGraphicsItem* parent);

    // The step line's points (x on the time axis, y the state) and the
    // ranges of the axes that map them into the plot.
    void SetSteps(const QList<QPointF>& steps, double fromX, double toX, double low, double high);
    // The plot area in the chart's coordinates.
    void SetPlot(const QRectF& plot);

    QRectF boundingRect() const override { return plot_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void Place();

    QColor colour_;
    QRectF plot_;
    // The stretches in axis values: x from left to right, y from 0 to the state.
    QList<QRectF> stretches_;
    QList<QRectF> rectangles_;
    QList<QPointF> steps_;
    QList<QLineF> line_;
    double fromX_ = 0;
    double toX_ = 1;
    double low_ = 0;
    double high_ = 1;
};

} // namespace maischtakt
