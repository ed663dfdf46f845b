#include "qt/KbhImportPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "qt/Conversions.h"
#include "qt/FieldKeys.h"
#include "ui/MainForm.h"

namespace maischtakt {

namespace {

QPushButton* Button(ControlId id, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(ObjectName(id));
    button->setMinimumHeight(30);
    return button;
}

QLabel* Caption(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

} // namespace

KbhImportPage::KbhImportPage(MainForm& form, std::function<void()> sync, QWidget* parent)
    : QWidget(parent), form_(form), sync_(std::move(sync)) {
    setObjectName(QStringLiteral("KbhTab"));
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QGridLayout;
    fields->addWidget(Caption("Datenbank", this), 0, 0);
    fields->addWidget(ReadOnlyField(ControlId::KbhDatabaseField, 0), 0, 1, 1, 5);
    fields->addWidget(Button(ControlId::KbhOpenButton, this), 0, 6);
    fields->addWidget(Caption("Filter", this), 1, 0);
    auto* filter = new QComboBox(this);
    filter->setObjectName(ObjectName(ControlId::KbhFilterList));
    fields->addWidget(filter, 1, 1);
    fields->addWidget(Caption("Datensatz", this), 1, 2);
    fields->addWidget(ReadOnlyField(ControlId::KbhPositionField, 80), 1, 3);
    fields->addWidget(Caption("ID", this), 1, 4);
    fields->addWidget(ReadOnlyField(ControlId::KbhSudIdField, 60), 1, 5);
    fields->addWidget(Caption("Name", this), 2, 0);
    fields->addWidget(ReadOnlyField(ControlId::KbhSudNameField, 0), 2, 1, 1, 6);
    layout->addLayout(fields);

    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setObjectName(ObjectName(ControlId::KbhSudScrollBar));
    scrollBar_->setPageStep(1);
    scrollBar_->setRange(0, 0);
    layout->addWidget(scrollBar_);

    auto* columns = new QHBoxLayout;
    auto* plan = new QVBoxLayout;
    plan->addWidget(Caption("Maische-Plan", this));
    preview_ = new QPlainTextEdit(this);
    preview_->setObjectName(ObjectName(ControlId::KbhMashPlan));
    preview_->setReadOnly(true);
    preview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plan->addWidget(preview_, 1);
    columns->addLayout(plan, 1);

    auto* options = new QVBoxLayout;
    for (ControlId id : {ControlId::KbhStirrerInMashCheck, ControlId::KbhStirrerInBoilCheck}) {
        auto* box = new QCheckBox(this);
        box->setObjectName(ObjectName(id));
        options->addWidget(box);
    }
    auto* seconds = new QHBoxLayout;
    seconds->addWidget(Caption("AUS/EIN", this));
    seconds->addWidget(SecondsField(ControlId::KbhStirrerOffField));
    seconds->addWidget(Caption("/", this));
    seconds->addWidget(SecondsField(ControlId::KbhStirrerOnField));
    seconds->addWidget(Caption("sek.", this));
    seconds->addStretch(1);
    options->addLayout(seconds);
    options->addSpacing(20);
    for (ControlId id :
         {ControlId::KbhMashImportButton, ControlId::KbhBoilImportButton, ControlId::KbhRecipeImportButton}) {
        options->addWidget(Button(id, this));
    }
    options->addStretch(1);
    columns->addLayout(options);
    layout->addLayout(columns, 1);
    Connect();
}

QLineEdit* KbhImportPage::ReadOnlyField(ControlId id, int width) {
    auto* field = new QLineEdit(this);
    field->setObjectName(ObjectName(id));
    field->setReadOnly(true);
    if (width > 0) {
        field->setMaximumWidth(width);
    }
    return field;
}

QLineEdit* KbhImportPage::SecondsField(ControlId id) {
    auto* field = new QLineEdit(this);
    field->setObjectName(ObjectName(id));
    field->setMaximumWidth(60);
    field->installEventFilter(this);
    return field;
}

template <typename Handler>
void KbhImportPage::Handle(Handler handler) {
    handler();
    sync_();
}

void KbhImportPage::Connect() {
    KbhPage& page = form_.Kbh();
    connect(scrollBar_, &QScrollBar::valueChanged, this,
            [this, &page](int position) { Handle([&] { page.OnSudScrolled(position); }); });
    connect(findChild<QComboBox*>(ObjectName(ControlId::KbhFilterList)), &QComboBox::activated, this,
            [this, &page](int index) { Handle([&] { page.OnFilterChosen(index); }); });
    for (ControlId id : {ControlId::KbhStirrerInMashCheck, ControlId::KbhStirrerInBoilCheck}) {
        connect(findChild<QCheckBox*>(ObjectName(id)), &QCheckBox::clicked, this,
                [this, &page, id](bool checked) { Handle([&] { page.CheckBoxClick(id, checked); }); });
    }
    for (ControlId id : {ControlId::KbhStirrerOffField, ControlId::KbhStirrerOnField}) {
        connect(findChild<QLineEdit*>(ObjectName(id)), &QLineEdit::textEdited, this,
                [this, &page, id](const QString& text) { Handle([&] { page.EditChange(id, ToStdString(text)); }); });
    }
}

bool KbhImportPage::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    const auto id = field != nullptr ? FindControl(ToStdString(field->objectName())) : std::nullopt;
    if (!id) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
        return typed && ApplyKeyAction(form_.Kbh().FilterKey(*typed), *field);
    }
    if (IsFieldExit(*event)) {
        Handle([&] { form_.Kbh().EditExit(*id); });
    }
    return false;
}

void KbhImportPage::Render(const WindowState& window) {
    // One Sud is a range of one position too, which the renderer leaves alone.
    const ControlState& bar = window[ControlId::KbhSudScrollBar];
    if (scrollBar_->minimum() != bar.minimum || scrollBar_->maximum() != bar.maximum) {
        const QSignalBlocker quiet(scrollBar_);
        scrollBar_->setRange(bar.minimum, bar.maximum);
        scrollBar_->setValue(bar.position);
    }
    const QString text = ToQString(window[ControlId::KbhMashPlan].text);
    if (preview_->toPlainText() != text) {
        preview_->setPlainText(text);
    }
}

} // namespace maischtakt
