#pragma once

#include <QWidget>

#include "qt/LogChartPage.h"

namespace maischtakt {

class LogCharts;

// The tab page "Log Auswertung": its row of buttons above the five charts.
class LogPage : public QWidget, public LogChartPage {
    Q_OBJECT
public:
    explicit LogPage(QWidget* parent = nullptr);

    LogCharts* Charts() const { return charts_; }

    QWidget* Widget() override { return this; }
    bool ChartsVisible() const override;
    void ShowCharts(const LogChartModel& model) override;
    int PlotWidth() const override;
    QImage Picture() override;

private:
    LogCharts* charts_;
};

} // namespace maischtakt
