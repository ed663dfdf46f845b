#pragma once

#include <QDialog>

class QDateEdit;
class QTimeEdit;

namespace maischtakt {

// TimedStartDialog, "Timer-Steuerung": the date and the time of day of a timed start.
class TimedStartDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimedStartDialog(QWidget* parent = nullptr);

    QDate Date() const;
    QTime Time() const;
    void SetDate(const QDate& date);
    void SetTime(const QTime& time);

private:
    QDateEdit* date_;
    QTimeEdit* time_;
};

} // namespace maischtakt
