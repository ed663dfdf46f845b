#pragma once

#include <functional>

#include <QImage>

class QWidget;

namespace maischtakt {

class LogChartModel;

// The tab page "Log Auswertung" with its five charts. It lives in a library
// of its own, loaded when the page is first opened, so a start-up loads
// neither Qt Charts nor the OpenGL libraries below it.
class LogChartPage {
public:
    virtual ~LogChartPage() = default;
    // The page itself, owned by the parent it was made with.
    virtual QWidget* Widget() = 0;
    virtual bool ChartsVisible() const = 0;
    // Paints the model; nothing happens while its drawing is the one shown.
    virtual void ShowCharts(const LogChartModel& model) = 0;
    // The plot's width in pixels, to which the model reduces its series.
    virtual int PlotWidth() const = 0;
    // The charts as they are shown, as a picture, without the on-times button.
    virtual QImage Picture() = 0;
};

// Makes the page under parent; none where the charts' library is missing.
using LogChartPageMaker = std::function<LogChartPage*(QWidget* parent)>;

// The library's one entry point, with the signature of MakeLogChartPage.
using MakeLogChartPage = LogChartPage* (*)(QWidget* parent);
inline constexpr const char* kMakeLogChartPageSymbol = "maischtakt_make_log_chart_page";

} // namespace maischtakt

extern "C" maischtakt::LogChartPage* maischtakt_make_log_chart_page(QWidget* parent);
