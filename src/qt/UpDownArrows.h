#pragma once

#include <QWidget>

class QToolButton;

namespace maischtakt {

// A pair of arrow buttons that step a position within a range and report
// every click with the new position, the way an up-down control does. The
// position is shown elsewhere (the set-temperature panel).
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(const QString& name, QWidget* parent = nullptr);

    int Position() const { return position_; }
    void SetRange(int minimum, int maximum);
    void SetPosition(int position);

signals:
    void Clicked(int position);

private:
    void Step(int by);

    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

} // namespace maischtakt
