/*
 * Exports the page's maker under an unmangled name for lookup at run time.
 */
#include <QtGlobal>

#include "qt/LogChartPage.h"
#include "qt/LogPage.h"

extern "C" Q_DECL_EXPORT maischtakt::LogChartPage* maischtakt_make_log_chart_page(QWidget* parent) {
    return new maischtakt::LogPage(parent);
}
