#pragma once

#include <vector>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QWidget;

// Records, while it lives, what rendering does to the widgets of one window:
// every paint with the area it covers in window coordinates, and the change
// events that widget setters send (enabled, shown, palette, hint, geometry).
class WidgetEventLog : public QObject {
public:
    explicit WidgetEventLog(QWidget* window);
    ~WidgetEventLog() override;
    WidgetEventLog(const WidgetEventLog&) = delete;
    WidgetEventLog& operator=(const WidgetEventLog&) = delete;

    bool Empty() const { return entries_.empty(); }
    // Every event, one line each, for failure messages.
    QStringList All() const;
    // The events that reached a widget other than widget or its children,
    // and the paints that covered more than area (in widget's coordinates;
    // an empty area is the whole widget).
    QStringList Beyond(const QWidget* widget, QRect area = {}) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        QEvent::Type type;
        // Paints only: the painted area in window coordinates.
        QRect area;
    };
    static QString Describe(const Entry& entry);

    QWidget* window_;
    std::vector<Entry> entries_;
};
