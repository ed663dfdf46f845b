/*
 * Lays out a row of buttons above the charts and passes the page's calls on to its LogCharts
 * child. The buttons get no caption or connection here, only the object name of their ControlId,
 * by which they can be found.
 */
#include "qt/LogPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Conversions.h"
#include "qt/LogCharts.h"

namespace maischtakt {

namespace {

// The captions are the form's to set; the widgets carry only their names.
constexpr ControlId kButtons[] = {ControlId::LoadLogButton,        ControlId::RefreshLogButton,
                                  ControlId::AutoUpdateButton,     ControlId::ZoomOutButton,
                                  ControlId::ZoomInButton,         ControlId::LogScrollLeftButton,
                                  ControlId::LogScrollRightButton, ControlId::SaveChartButton};
constexpr int kButtonHeight = 30;

} // namespace

LogPage::LogPage(QWidget* parent) : QWidget(parent), charts_(new LogCharts(this)) {
    setObjectName(QStringLiteral("LogTab"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    for (ControlId id : kButtons) {
        auto* button = new QPushButton(this);
        button->setObjectName(ObjectName(id));
        button->setMinimumHeight(kButtonHeight);
        row->addWidget(button);
    }
    // The stretch takes the spare width, which keeps the buttons together at the left.
    row->addStretch(1);
    layout->addLayout(row);
    // Only the charts have a stretch factor, so extra height goes to them.
    layout->addWidget(charts_, 1);
}

// False also while a parent is hidden, as when another tab is current.
bool LogPage::ChartsVisible() const { return charts_->isVisible(); }

void LogPage::ShowCharts(const LogChartModel& model) { charts_->Show(model); }

int LogPage::PlotWidth() const { return charts_->PlotWidth(); }

QImage LogPage::Picture() { return charts_->Picture(); }

} // namespace maischtakt
