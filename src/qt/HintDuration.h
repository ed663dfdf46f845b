#pragma once

#include <QObject>

namespace maischtakt {

// Shows every hint of the program for 50 ms per character of its text, so a
// long hint stays long enough to be read (60 characters for 3 s).
class HintDuration : public QObject {
    Q_OBJECT
public:
    static constexpr int kMsPerCharacter = 50;

    using QObject::QObject;

    static int DisplayMs(const QString& hint) { return kMsPerCharacter * static_cast<int>(hint.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace maischtakt
