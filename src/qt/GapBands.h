#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QRectF>
#include <QString>

namespace maischtakt {

// The stretches of a chart in which the log has no lines, painted over the
// plot as hatched grey bands: a brew resumed after a power cut shows where
// the program was off, instead of a line drawn straight across the hours.
class GapBands : public QGraphicsItem {
public:
    // labelled: the band carries the word for it where it is wide enough.
    GapBands(bool labelled, QGraphicsItem* parent);

    // The gaps as pairs of moments on the time axis, and the axis range.
    void SetGaps(const QList<QPair<double, double>>& gaps, double fromX, double toX);
    // The plot area in the chart's coordinates.
    void SetPlot(const QRectF& plot);

    QRectF boundingRect() const override { return plot_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void Place();

    bool labelled_;
    QRectF plot_;
    QList<QPair<double, double>> gaps_;
    QList<QRectF> bands_;
    double fromX_ = 0;
    double toX_ = 1;
};

} // namespace maischtakt
