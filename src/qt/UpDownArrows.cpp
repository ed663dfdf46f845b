/*
 * Steps a stored position up or down by one per click and reports the result. SetRange and
 * SetPosition keep the position within the range and emit nothing, so only clicks reach the
 * receiver.
 */
#include "qt/UpDownArrows.h"

#include <algorithm>

#include <QToolButton>
#include <QVBoxLayout>

namespace maischtakt {

UpDownArrows::UpDownArrows(const QString& name, QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    setObjectName(name);
    up_->setObjectName(name + QStringLiteral("Up"));
    down_->setObjectName(name + QStringLiteral("Down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (QToolButton* button : {up_, down_}) {
        // At least the room the style draws an arrow button in.
        button->setFixedSize(button->sizeHint().expandedTo(QSize(26, 20)));
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

// A maximum below the minimum is raised to it, since std::clamp requires ordered bounds:
// SetRange(10, 5) gives 10 to 10.
void UpDownArrows::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
}

void UpDownArrows::SetPosition(int position) { position_ = std::clamp(position, minimum_, maximum_); }

// A click at the end of the range still reports: at 100 of 100, up emits 100 again.
void UpDownArrows::Step(int by) {
    position_ = std::clamp(position_ + by, minimum_, maximum_);
    emit Clicked(position_);
}

} // namespace maischtakt
