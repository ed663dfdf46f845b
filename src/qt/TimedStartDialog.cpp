/*
 * Lets the user choose between two ways of a timed start and holds the values of both. The dialog
 * works out no start itself: it emits ReadyWayChanged when the way or the ready time changes, and
 * its owner answers through ShowPlannedStart with a text and the state of OK. ShowChosenWay keeps
 * the enabled fields in step with the checked way, on a toggle as well as after OfferReadyWay.
 */
#include "qt/TimedStartDialog.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include "qt/TitleRoom.h"

namespace maischtakt {

namespace {

// The fields of a way sit indented below its choice, in pixels.
constexpr int kWayIndent = 22;
constexpr int kFieldWidth = 140;

} // namespace

TimedStartDialog::TimedStartDialog(QWidget* parent)
    : QDialog(parent), atTimeWay_(new QRadioButton(QStringLiteral("Start zur eingestellten Zeit"), this)),
      readyWay_(new QRadioButton(QStringLiteral("Einmaischtemperatur erreicht um"), this)), date_(new QDateEdit(this)),
      time_(new QTimeEdit(this)), readyTime_(new QTimeEdit(this)), plannedStart_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("TimedStartDialog"));
    setWindowTitle(QStringLiteral("Timer-Steuerung"));
    setModal(true);

    atTimeWay_->setObjectName(QStringLiteral("TimedStartAtTimeWay"));
    readyWay_->setObjectName(QStringLiteral("TimedStartReadyWay"));
    // The group is exclusive: checking one way unchecks the other.
    auto* ways = new QButtonGroup(this);
    ways->addButton(atTimeWay_);
    ways->addButton(readyWay_);
    atTimeWay_->setChecked(true);

    date_->setObjectName(QStringLiteral("TimedStartDate"));
    date_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date_->setCalendarPopup(true);
    time_->setObjectName(QStringLiteral("TimedStartTime"));
    time_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    readyTime_->setObjectName(QStringLiteral("TimedStartReadyTime"));
    readyTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    plannedStart_->setObjectName(QStringLiteral("TimedStartPlannedStart"));
    for (QWidget* field :
         {static_cast<QWidget*>(date_), static_cast<QWidget*>(time_), static_cast<QWidget*>(readyTime_)}) {
        field->setMinimumWidth(kFieldWidth);
    }

    ok_->setObjectName(QStringLiteral("TimedStartOkButton"));
    // Enter presses OK.
    ok_->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("TimedStartCancelButton"));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // One connection covers both directions, because readyWay_ toggles when it is checked and also
    // when checking atTimeWay_ unchecks it. The fields are switched before the signal goes out, so
    // a receiver finds the dialog already up to date.
    connect(readyWay_, &QRadioButton::toggled, this, [this] {
        ShowChosenWay();
        emit ReadyWayChanged();
    });
    // The signal also comes when SetReadyTime sets a different time, not only when the user edits
    // the field.
    connect(readyTime_, &QTimeEdit::timeChanged, this, &TimedStartDialog::ReadyWayChanged);

    auto* fields = new QGridLayout;
    fields->setColumnMinimumWidth(0, kWayIndent);
    fields->addWidget(atTimeWay_, 0, 0, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Datum:"), this), 1, 1);
    fields->addWidget(date_, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Zeit:"), this), 2, 1);
    fields->addWidget(time_, 2, 2);
    // Row 3 stays empty and separates the two ways by 8 pixels.
    fields->setRowMinimumHeight(3, 8);
    fields->addWidget(readyWay_, 4, 0, 1, 2);
    fields->addWidget(readyTime_, 4, 2);
    fields->addWidget(plannedStart_, 5, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // A spacer without height holds the dialog at its least width. It has to be an item of the
    // layout, because the size constraint below takes the dialog's size from the layout alone; a
    // longer planned start widens the dialog by the same route.
    layout->addSpacerItem(new QSpacerItem(kDialogMinimumWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Nothing has toggled readyWay_ so far, so the fields need this first call to match the preset
    // way.
    ShowChosenWay();
}

QDate TimedStartDialog::Date() const { return date_->date(); }
QTime TimedStartDialog::Time() const { return time_->time(); }
void TimedStartDialog::SetDate(const QDate& date) { date_->setDate(date); }
void TimedStartDialog::SetTime(const QTime& time) { time_->setTime(time); }

bool TimedStartDialog::ReadyWayChosen() const { return readyWay_->isChecked(); }

// Checks the wanted button instead of unchecking the other, since Qt refuses to uncheck the
// checked button of an exclusive group.
void TimedStartDialog::ChooseReadyWay(bool ready) { (ready ? readyWay_ : atTimeWay_)->setChecked(true); }

QTime TimedStartDialog::ReadyTime() const { return readyTime_->time(); }

void TimedStartDialog::SetReadyTime(const QTime& time) { readyTime_->setTime(time); }

// If the ready way was chosen and is withdrawn, the fallback to the other way toggles readyWay_
// and so emits ReadyWayChanged. The closing ShowChosenWay is needed even without a toggle, as it
// copies the new tool tip to the time field.
void TimedStartDialog::OfferReadyWay(bool available, const QString& whyNot) {
    readyWay_->setEnabled(available);
    readyWay_->setToolTip(available ? QString() : whyNot);
    if (!available) {
        atTimeWay_->setChecked(true);
    }
    ShowChosenWay();
}

// Both the text and the state of OK stay until the next call; a change of way does not reset them,
// so the receiver of ReadyWayChanged has to call this for either way.
void TimedStartDialog::ShowPlannedStart(const QString& text, bool okAllowed) {
    plannedStart_->setText(text);
    ok_->setEnabled(okAllowed);
}

// Only the chosen way's fields take input.
void TimedStartDialog::ShowChosenWay() {
    const bool ready = readyWay_->isChecked();
    date_->setEnabled(!ready);
    time_->setEnabled(!ready);
    readyTime_->setEnabled(ready);
    readyTime_->setToolTip(readyWay_->toolTip());
}

} // namespace maischtakt
