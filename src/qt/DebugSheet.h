#pragma once

#include <QWidget>

namespace maischtakt {

// The widgets of the page "Debug": five read-only readouts of the running
// rest's timing (Edit34 to Edit38) and the button Button1 that freezes them.
class DebugSheet : public QWidget {
    Q_OBJECT
public:
    explicit DebugSheet(QWidget* parent = nullptr);
};

} // namespace maischtakt
