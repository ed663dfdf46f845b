#include "qt/HintDuration.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace maischtakt {

bool HintDuration::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::ToolTip || widget == nullptr || widget->toolTip().isEmpty()) {
        return QObject::eventFilter(watched, event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString hint = widget->toolTip();
    QToolTip::showText(help->globalPos(), hint, widget, {}, DisplayMs(hint));
    return true;
}

} // namespace maischtakt
