/*
 * Listens to the events of the whole application and keeps those that concern one window, so that
 * a test can tell which widgets were repainted or changed. The filter fills the list of entries
 * while the object lives; the query methods only read it and turn entries into text.
 */
#include "WidgetEventLog.h"

#include <algorithm>

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

namespace {

constexpr QEvent::Type kChangeEvents[] = {
    QEvent::EnabledChange, QEvent::PaletteChange, QEvent::FontChange,     QEvent::StyleChange,
    QEvent::ToolTipChange, QEvent::Show,          QEvent::Hide,           QEvent::Move,
    QEvent::Resize,        QEvent::LayoutRequest, QEvent::IconTextChange, QEvent::WindowTitleChange,
};

bool IsChangeEvent(QEvent::Type type) {
    return std::find(std::begin(kChangeEvents), std::end(kChangeEvents), type) != std::end(kChangeEvents);
}

QString RectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

WidgetEventLog::WidgetEventLog(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

WidgetEventLog::~WidgetEventLog() { qApp->removeEventFilter(this); }

// Returning false passes the event on, so recording does not alter what the widgets do. A dialog
// over the window is its own window() and is left out.
bool WidgetEventLog::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) {
        return false;
    }
    if (event->type() == QEvent::Paint) {
        const QRect painted = static_cast<QPaintEvent*>(event)->rect();
        // Paint rectangles come in the widget's own coordinates: 0,0 10x5 in a widget at 30,40 of
        // the window is stored as 30,40 10x5.
        entries_.push_back({widget, event->type(), painted.translated(widget->mapTo(window_, QPoint()))});
    } else if (IsChangeEvent(event->type())) {
        entries_.push_back({widget, event->type(), {}});
    }
    return false;
}

// The widget may have been deleted since its event; the QPointer is null then.
QString WidgetEventLog::Describe(const Entry& entry) {
    QString text = QString::number(entry.type) + QLatin1Char(' ') +
                   (entry.widget ? QString::fromLatin1(entry.widget->metaObject()->className()) + QLatin1Char(' ') +
                                       entry.widget->objectName()
                                 : QStringLiteral("(gone)"));
    if (entry.type == QEvent::Paint) {
        text += QLatin1Char(' ') + RectText(entry.area);
    }
    return text;
}

QStringList WidgetEventLog::All() const {
    QStringList lines;
    for (const Entry& entry : entries_) {
        lines << Describe(entry);
    }
    return lines;
}

// Paints are judged by area alone, whichever widget they reached; other events by the widget, and
// one since deleted counts as outside. The position is taken now, not when the event came. For a
// widget of 80x20 at 100,50 and an empty area, a paint of 90,50 100x20 is listed.
QStringList WidgetEventLog::Beyond(const QWidget* widget, QRect area) const {
    const QRect local = area.isEmpty() ? widget->rect() : area;
    const QRect allowed = local.translated(widget->mapTo(window_, QPoint()));
    QStringList lines;
    for (const Entry& entry : entries_) {
        const bool inside = entry.widget && (entry.widget == widget || widget->isAncestorOf(entry.widget));
        const bool paintedBeyond = entry.type == QEvent::Paint && !allowed.contains(entry.area);
        if (entry.type == QEvent::Paint ? paintedBeyond : !inside) {
            lines << Describe(entry);
        }
    }
    return lines;
}
