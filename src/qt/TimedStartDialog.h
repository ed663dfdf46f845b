#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace maischtakt {

// TimedStartDialog, "Timer-Steuerung", with its two ways: the start at a
// chosen date and time, or the mash-in temperature reached at a chosen time
// of day, for which the program works out when to switch on.
class TimedStartDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimedStartDialog(QWidget* parent = nullptr);

    QDate Date() const;
    QTime Time() const;
    void SetDate(const QDate& date);
    void SetTime(const QTime& time);

    bool ReadyWayChosen() const;
    void ChooseReadyWay(bool ready);
    QTime ReadyTime() const;
    void SetReadyTime(const QTime& time);
    // Whether the second way can be chosen, and why not in its tool tip.
    void OfferReadyWay(bool available, const QString& whyNot);
    // When the program would switch on for the ready time ("Start um
    // 06:12"), and whether OK can arm it.
    void ShowPlannedStart(const QString& text, bool okAllowed);

signals:
    // The brewer changed the way or the ready time.
    void ReadyWayChanged();

private:
    void ShowChosenWay();

    QRadioButton* atTimeWay_;
    QRadioButton* readyWay_;
    QDateEdit* date_;
    QTimeEdit* time_;
    QTimeEdit* readyTime_;
    QLabel* plannedStart_;
    QPushButton* ok_;
};

} // namespace maischtakt
