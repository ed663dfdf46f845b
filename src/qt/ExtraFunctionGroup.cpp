#include "qt/ExtraFunctionGroup.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "qt/Conversions.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

namespace {

constexpr std::array<Setting, ExtraFunctionGroup::kCount> kNameSettings = {
    Setting::Edit21, Setting::Edit22, Setting::Edit23, Setting::Edit24, Setting::Edit25,
    Setting::Edit26, Setting::Edit27, Setting::Edit28, Setting::Edit29, Setting::Edit30};
// Room for "Zusatzfunktion 10" also in a font wider than Arial.
constexpr int kNameWidth = 150;
constexpr int kFirstButton = 30;

} // namespace

ExtraFunctionGroup::ExtraFunctionGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Zusatzfunktionen"), parent) {
    setObjectName(QStringLiteral("GroupBoxZusatzfunktionen"));
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);
    for (std::size_t i = 0; i < kCount; ++i) {
        const int row = static_cast<int>(i);
        auto* name = new QLabel(this);
        name->setFixedWidth(kNameWidth);
        names_[i] = name;
        grid->addWidget(name, row, 0);
        // The caption until the window state gives the mode.
        auto* mode = new QPushButton(QStringLiteral("Automatik"), this);
        mode->setObjectName(QStringLiteral("Button%1").arg(kFirstButton + row));
        mode->setFocusPolicy(Qt::TabFocus);
        grid->addWidget(mode, row, 1);
    }
    grid->setRowStretch(static_cast<int>(kCount), 1);
}

void ExtraFunctionGroup::ShowNames(const SettingsModel& settings) {
    for (std::size_t i = 0; i < kCount; ++i) {
        const std::string& name = settings.Value(kNameSettings[i]);
        if (shown_[i] == name) {
            continue;
        }
        shown_[i] = name;
        const QString full = ToQString(name);
        names_[i]->setText(names_[i]->fontMetrics().elidedText(full, Qt::ElideRight, kNameWidth));
        names_[i]->setToolTip(full);
    }
}

void ExtraFunctionGroup::changeEvent(QEvent* event) {
    // Another font shortens the names differently: the next render redoes them.
    if (event->type() == QEvent::FontChange) {
        shown_.fill(std::nullopt);
    }
    QGroupBox::changeEvent(event);
}

} // namespace maischtakt
