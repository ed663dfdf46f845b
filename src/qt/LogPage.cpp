#include "qt/LogPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/LogCharts.h"

namespace maischtakt {

namespace {

// The captions are the form's to set; the widgets carry only their names.
constexpr const char* kButtons[] = {"LoadLogButton", "RefreshLogButton",    "AutoUpdateButton",     "ZoomOutButton",
                                    "ZoomInButton",  "LogScrollLeftButton", "LogScrollRightButton", "SaveChartButton"};
constexpr int kButtonHeight = 30;

} // namespace

LogPage::LogPage(QWidget* parent) : QWidget(parent), charts_(new LogCharts(this)) {
    setObjectName(QStringLiteral("LogTab"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    for (const char* name : kButtons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumHeight(kButtonHeight);
        row->addWidget(button);
    }
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(charts_, 1);
}

bool LogPage::ChartsVisible() const { return charts_->isVisible(); }

void LogPage::ShowCharts(const LogChartModel& model) { charts_->Show(model); }

int LogPage::PlotWidth() const { return charts_->PlotWidth(); }

QImage LogPage::Picture() { return charts_->Picture(); }

} // namespace maischtakt
