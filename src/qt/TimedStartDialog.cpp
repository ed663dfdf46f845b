#include "qt/TimedStartDialog.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include "qt/TitleRoom.h"

namespace maischtakt {

TimedStartDialog::TimedStartDialog(QWidget* parent)
    : QDialog(parent), date_(new QDateEdit(this)), time_(new QTimeEdit(this)) {
    setObjectName(QStringLiteral("TimedStartDialog"));
    setWindowTitle(QStringLiteral("Timer-Steuerung"));
    setModal(true);

    date_->setObjectName(QStringLiteral("TimedStartDate"));
    date_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date_->setCalendarPopup(true);
    time_->setObjectName(QStringLiteral("TimedStartTime"));
    time_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    for (QWidget* field : {static_cast<QWidget*>(date_), static_cast<QWidget*>(time_)}) {
        field->setMinimumWidth(140);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("TimedStartOkButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("TimedStartCancelButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Datum:"), this), 0, 0);
    fields->addWidget(date_, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Zeit:"), this), 1, 0);
    fields->addWidget(time_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->addSpacerItem(new QSpacerItem(kDialogMinimumWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QDate TimedStartDialog::Date() const { return date_->date(); }
QTime TimedStartDialog::Time() const { return time_->time(); }
void TimedStartDialog::SetDate(const QDate& date) { date_->setDate(date); }
void TimedStartDialog::SetTime(const QTime& time) { time_->setTime(time); }

} // namespace maischtakt
