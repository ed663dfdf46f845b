#pragma once

#include <QWidget>

namespace maischtakt {

// The widgets of the page "Debug": five read-only readouts of the running
// rest's timing (DebugTickField to DebugPauseField) and the button DebugFreezeButton that freezes them.
class DebugSheet : public QWidget {
    Q_OBJECT
public:
    explicit DebugSheet(QWidget* parent = nullptr);
};

} // namespace maischtakt
