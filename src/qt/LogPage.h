#pragma once

#include <QWidget>

namespace maischtakt {

class LogCharts;

// The tab page "Log Auswertung": its row of buttons above the five charts.
class LogPage : public QWidget {
    Q_OBJECT
public:
    explicit LogPage(QWidget* parent = nullptr);

    LogCharts* Charts() const { return charts_; }

private:
    LogCharts* charts_;
};

} // namespace maischtakt
