#include "qt/ProcessPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/Conversions.h"
#include "qt/Panel.h"
#include "qt/PictureCache.h"
#include "qt/RestGridView.h"
#include "qt/UpDownArrows.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

// A widget that keeps its room in the layout while it is hidden.
void KeepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

constexpr int kStatusPictureSize = 96;
constexpr int kOutputPictureSize = 64;
// The warning beside the output pictures, in pixels.
constexpr int kGuardInactiveWidth = 90;
constexpr int kBarHeight = 44;
// Room for the heading and five rests; more rows scroll.
constexpr int kGridMinimumHeight = 150;
// The drop-down lists of the extra functions show all 21 entries at once.
constexpr int kExtraFunctionItems = 21;
// The simulation slider counts tenths of a degree, 0.0 to 110.0 °C.
constexpr int kSliderMaximum = 1100;
constexpr int kSliderSingleStep = 1;
constexpr int kSliderPageStep = 10;

const QColor kHintColour(255, 250, 215);

QFont Scaled(const QFont& base, double factor, bool bold) {
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* SmallCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLabel* Picture(const QString& name, int size, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setFixedSize(size, size);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

QLineEdit* Field(const QString& name, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (width > 0) {
        edit->setFixedWidth(width);
    }
    return edit;
}

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ProcessPage::ProcessPage(PictureCache& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("ProcessTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // 6 pixels between the rows of panels leave the grid the room for the
    // eight rests of the shipped recipe above the hint.
    layout->setSpacing(6);
    layout->addWidget(BuildStatusRow());
    layout->addWidget(BuildControlBar());
    layout->addWidget(BuildEditor());
    layout->addWidget(BuildGrid(), 1);
    layout->addWidget(BuildButtonBar());
}

QPushButton* ProcessPage::GlyphButton(ControlId id, const std::string& glyph, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(ObjectName(id));
    const QPixmap& picture = pictures_.Glyph(glyph);
    button->setIcon(QIcon(picture));
    if (!picture.isNull()) {
        button->setIconSize(picture.size());
    }
    button->setMinimumHeight(34);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QWidget* ProcessPage::BuildStatusRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    // The status picture with the countdown of a timed start over its lower edge.
    QLabel* status = Picture(ObjectName(ControlId::StatusPicture), kStatusPictureSize, row);
    auto* countdown = new QLabel(status);
    countdown->setObjectName(ObjectName(ControlId::TimedStartCountdown));
    countdown->setFont(Scaled(countdown->font(), 1.0, true));
    countdown->setAlignment(Qt::AlignCenter);
    countdown->setAttribute(Qt::WA_TranslucentBackground);
    countdown->setGeometry(0, kStatusPictureSize - 22, kStatusPictureSize, 20);
    layout->addWidget(status, 0, Qt::AlignVCenter);

    // Set temperature of the current rest, with the arrows that change it.
    auto* soll = new Panel(ObjectName(ControlId::SetTemperaturePanel), row);
    soll->SetPreferredWidth(170);
    soll->Caption()->setFont(Scaled(soll->Caption()->font(), 2.2, true));
    soll->Caption()->setAlignment(Qt::AlignCenter);
    auto* arrows = new UpDownArrows(ObjectName(ControlId::SetTemperatureArrows), soll);
    auto* sollLayout = new QGridLayout(soll);
    sollLayout->setContentsMargins(10, 6, 10, 8);
    sollLayout->addWidget(SmallCaption(QStringLiteral("SOLL"), soll), 0, 0, 1, 2);
    sollLayout->addWidget(soll->Caption(), 1, 0);
    sollLayout->addWidget(arrows, 1, 1, Qt::AlignVCenter);
    sollLayout->setRowStretch(1, 1);
    sollLayout->setColumnStretch(0, 1);
    layout->addWidget(soll);

    // When the brew will be done, while a process runs.
    auto* estimate = new QLabel(row);
    estimate->setObjectName(ObjectName(ControlId::EstimateLabel));
    estimate->setFont(Scaled(estimate->font(), 1.1, true));
    // Its room is kept while it is hidden, so the panels beside it stay put
    // when a brew starts or stops.
    estimate->setFixedWidth(QFontMetrics(estimate->font()).horizontalAdvance(QStringLiteral("Fertig ca. 00:00")) + 8);
    // "Fertig ca. 00:00 + Kühlen" goes on two lines in that room.
    estimate->setWordWrap(true);
    KeepRoomWhenHidden(estimate);
    estimate->hide();
    layout->addWidget(estimate, 0, Qt::AlignVCenter);

    // Actual temperature, measured or simulated by the slider.
    auto* ist = new Panel(ObjectName(ControlId::ActualTemperaturePanel), row);
    // Narrow enough to leave room for the estimate line beside the set temperature.
    ist->SetPreferredWidth(200);
    ist->Caption()->setFont(Scaled(ist->Caption()->font(), 3.0, true));
    ist->Caption()->setAlignment(Qt::AlignCenter);
    QLabel* mode = SmallCaption(QString(), ist);
    mode->setObjectName(ObjectName(ControlId::ActualTemperatureLabel));
    auto* simulation = new QPushButton(ist);
    simulation->setObjectName(ObjectName(ControlId::SimulationButton));
    simulation->setFocusPolicy(Qt::TabFocus);
    auto* slider = new QScrollBar(Qt::Horizontal, ist);
    slider->setObjectName(ObjectName(ControlId::SimulationSlider));
    slider->setRange(0, kSliderMaximum);
    slider->setSingleStep(kSliderSingleStep);
    slider->setPageStep(kSliderPageStep);
    // A scroll bar takes no focus of its own; this one is worked from the
    // keyboard too: the arrows move it by 0.1 °C, Page Up and Down by 1 °C,
    // and the right arrow and Page Up go warmer (a scroll bar's keys run
    // the other way by default).
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setInvertedControls(false);
    // The slider keeps its room while hidden, so switching the simulation
    // on and off does not shift the panels around it.
    KeepRoomWhenHidden(slider);
    auto* istLayout = new QGridLayout(ist);
    istLayout->setContentsMargins(10, 6, 10, 8);
    istLayout->addWidget(mode, 0, 0);
    istLayout->addWidget(simulation, 0, 1, Qt::AlignRight);
    istLayout->addWidget(ist->Caption(), 1, 0, 1, 2);
    istLayout->addWidget(slider, 2, 0, 1, 2);
    istLayout->setRowStretch(1, 1);
    layout->addWidget(ist);

    layout->addStretch(1);

    // No guard process switches the outputs off should the program die.
    auto* guardInactive = new QLabel(row);
    guardInactive->setObjectName(ObjectName(ControlId::GuardInactiveLabel));
    guardInactive->setFont(Scaled(guardInactive->font(), 0.9, true));
    guardInactive->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Two lines in the room left of the pictures, which keep their width.
    guardInactive->setWordWrap(true);
    guardInactive->setAlignment(Qt::AlignCenter);
    guardInactive->setMaximumWidth(kGuardInactiveWidth);
    guardInactive->hide();
    layout->addWidget(guardInactive, 0, Qt::AlignVCenter);

    // The four outputs.
    auto* outputs = new QWidget(row);
    auto* outputLayout = new QGridLayout(outputs);
    outputLayout->setContentsMargins(0, 0, 0, 0);
    outputLayout->setHorizontalSpacing(6);
    outputLayout->setVerticalSpacing(2);
    // Each output's picture, its caption and the button of its operating mode.
    struct Output {
        ControlId picture;
        const char* caption;
        ControlId mode;
    };
    constexpr Output kOutputs[] = {{ControlId::HeaterPicture, "Heizung", ControlId::HeaterModeButton},
                                   {ControlId::StirrerPicture, "Rührwerk", ControlId::StirrerModeButton},
                                   {ControlId::PumpPicture, "Pumpe/Kühlung", ControlId::PumpModeButton},
                                   {ControlId::AlarmPicture, "Alarm", ControlId::AlarmModeButton}};
    int column = 0;
    for (const Output& output : kOutputs) {
        outputLayout->addWidget(Picture(ObjectName(output.picture), kOutputPictureSize, outputs), 0, column,
                                Qt::AlignHCenter);
        QLabel* label = SmallCaption(QString::fromUtf8(output.caption), outputs);
        outputLayout->addWidget(label, 1, column, Qt::AlignHCenter);
        // The output's operating mode; its caption until the window state
        // gives the mode.
        // A tool button: it needs less room around its text than a push
        // button, and the four share the width of the pictures' row.
        auto* modeButton = new QToolButton(outputs);
        modeButton->setText(QStringLiteral("Automatik"));
        modeButton->setObjectName(ObjectName(output.mode));
        modeButton->setFocusPolicy(Qt::TabFocus);
        modeButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        modeButton->setFont(Scaled(modeButton->font(), 0.85, false));
        outputLayout->addWidget(modeButton, 2, column);
        ++column;
    }
    layout->addWidget(outputs, 0, Qt::AlignVCenter);
    return row;
}

QWidget* ProcessPage::BuildControlBar() {
    // The run-control bar and the two banners share one place; a shown
    // banner lies over the bar and keeps its buttons out of reach.
    auto* area = new QWidget(this);
    area->setFixedHeight(kBarHeight + 6);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QFrame(area);
    bar->setObjectName(QStringLiteral("RunControlBar"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 4, 6, 4);
    barLayout->setSpacing(4);
    struct Glyph {
        ControlId id;
        const char* picture;
        bool separatorBefore;
    };
    constexpr Glyph kButtons[] = {
        {ControlId::StartButton, "Graphics/btn-start.bmp", false},
        {ControlId::PauseButton, "Graphics/btn-pause.bmp", false},
        {ControlId::StopButton, "Graphics/btn-stop.bmp", false},
        {ControlId::PreviousRestButton, "Graphics/btn-back.bmp", true},
        {ControlId::NextRestButton, "Graphics/btn-forward.bmp", false},
        {ControlId::ExtendRestButton, "Graphics/btn-plus.bmp", true},
        {ControlId::ShortenRestButton, "Graphics/btn-minus.bmp", false},
        {ControlId::TimedStartButton, "Graphics/btn-timer.bmp", true},
    };
    for (const Glyph& glyph : kButtons) {
        if (glyph.separatorBefore) {
            barLayout->addSpacing(6);
            barLayout->addWidget(Separator(bar));
            barLayout->addSpacing(6);
        }
        QPushButton* button = GlyphButton(glyph.id, glyph.picture, QString());
        button->setMinimumWidth(46);
        barLayout->addWidget(button);
    }
    // The room right of the buttons; a shown warning takes all of it.
    barLayout->addStretch(0);
    // Why no reading can arrive: the IN port is held by another program.
    auto* portWarning = new QLabel(bar);
    portWarning->setObjectName(ObjectName(ControlId::ReceivePortWarning));
    portWarning->setWordWrap(true);
    portWarning->setFont(Scaled(portWarning->font(), 0.9, true));
    portWarning->setStyleSheet(QStringLiteral("color: #b00000;"));
    portWarning->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    portWarning->hide();
    barLayout->addWidget(portWarning, 1);
    // The PID regulator's debug line, shown while it is chosen.
    auto* pidDebug = new QLabel(bar);
    pidDebug->setObjectName(ObjectName(ControlId::PidReadout));
    barLayout->addWidget(pidDebug);
    stack->addWidget(bar, 0, 0);

    struct Banner {
        ControlId panel;
        ControlId label;
        ControlId button;
        Rgb colour;
    };
    constexpr Banner kBanners[] = {
        {ControlId::BrewerCallBanner, ControlId::BrewerCallMessage, ControlId::BrewerCallOkButton, kLightGreen},
        {ControlId::AlarmBanner, ControlId::AlarmMessage, ControlId::AlarmOkButton, kLightRed}};
    for (const Banner& design : kBanners) {
        auto* banner = new Panel(ObjectName(design.panel), area);
        banner->SetNormalColour(ToQColor(design.colour));
        auto* text = new QLabel(banner);
        text->setObjectName(ObjectName(design.label));
        text->setFont(Scaled(text->font(), 1.25, true));
        text->setWordWrap(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), banner);
        ok->setObjectName(ObjectName(design.button));
        ok->setMinimumSize(90, 32);
        auto* bannerLayout = new QHBoxLayout(banner);
        bannerLayout->setContentsMargins(14, 4, 8, 4);
        bannerLayout->addWidget(text, 1);
        bannerLayout->addWidget(ok);
        banner->Caption()->hide();
        stack->addWidget(banner, 0, 0);
        banner->raise();
        banner->hide();
    }
    return area;
}

QWidget* ProcessPage::BuildEditor() {
    auto* editor = new Panel(ObjectName(ControlId::RestEditorPanel), this);
    editor->Caption()->hide();
    auto* layout = new QGridLayout(editor);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(6);

    // The type button shows the type's picture with the type word under it.
    auto* typeButton = new QToolButton(editor);
    typeButton->setObjectName(ObjectName(ControlId::RestTypeButton));
    typeButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    typeButton->setFixedSize(78, 60);
    typeButton->setIconSize(QSize(32, 32));
    typeButton->setFocusPolicy(Qt::TabFocus);

    auto* first = new QHBoxLayout;
    first->setSpacing(6);
    first->addWidget(Field(ObjectName(ControlId::RestNameField), 210, editor));
    first->addSpacing(8);
    first->addWidget(Field(ObjectName(ControlId::RestTemperatureField), 48, editor));
    first->addWidget(new QLabel(QStringLiteral("°C"), editor));
    first->addSpacing(8);
    first->addWidget(Field(ObjectName(ControlId::RestDurationField), 56, editor));
    first->addWidget(new QLabel(QStringLiteral("min."), editor));
    first->addSpacing(16);
    auto* stirrer = new QCheckBox(editor);
    stirrer->setObjectName(ObjectName(ControlId::RestStirrerCheck));
    first->addWidget(stirrer);
    first->addWidget(Field(ObjectName(ControlId::RestStirrerOffField), 56, editor));
    first->addWidget(new QLabel(QStringLiteral("/"), editor));
    first->addWidget(Field(ObjectName(ControlId::RestStirrerOnField), 56, editor));
    first->addWidget(new QLabel(QStringLiteral("sek."), editor));
    first->addStretch(1);

    auto* second = new QHBoxLayout;
    second->setSpacing(6);
    auto* call = new QCheckBox(editor);
    call->setObjectName(ObjectName(ControlId::RestBrewerCallCheck));
    second->addWidget(call);
    QLineEdit* callText = Field(ObjectName(ControlId::RestBrewerCallTextField), 0, editor);
    callText->setMinimumWidth(120);
    second->addWidget(callText, 1);
    struct ExtraFunctionList {
        ControlId label;
        const char* caption;
        ControlId box;
    };
    constexpr ExtraFunctionList kLists[] = {
        {ControlId::RestStartFunctionLabel, "Raststart:", ControlId::RestStartFunctionList},
        {ControlId::RestEndFunctionLabel, "Rastende:", ControlId::RestEndFunctionList}};
    for (const ExtraFunctionList& list : kLists) {
        second->addSpacing(8);
        auto* label = new QLabel(QString::fromUtf8(list.caption), editor);
        label->setObjectName(ObjectName(list.label));
        second->addWidget(label);
        auto* box = new QComboBox(editor);
        box->setObjectName(ObjectName(list.box));
        box->setMaxVisibleItems(kExtraFunctionItems);
        // The longest entry, "ZF10 OFF - Zusatzfunktion 10", shows whole,
        // also in the wider font of a system without Arial.
        box->setMinimumWidth(210);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        second->addWidget(box);
    }

    layout->addWidget(typeButton, 0, 0, 2, 1, Qt::AlignVCenter);
    layout->addLayout(first, 0, 1);
    layout->addLayout(second, 1, 1);
    layout->setColumnStretch(1, 1);
    return editor;
}

QWidget* ProcessPage::BuildGrid() {
    // The hint lies under the rows, not over them: the grid gives it its
    // room while it shows and scrolls when the rests do not fit above it.
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    grid_ = new RestGridView(area);
    grid_->setObjectName(ObjectName(ControlId::RestGrid));
    grid_->setMinimumHeight(kGridMinimumHeight);
    layout->addWidget(grid_, 1);

    auto* hint = new Panel(ObjectName(ControlId::RestGridHint), area);
    hint->SetNormalColour(kHintColour);
    hint->Caption()->setWordWrap(true);
    hint->Caption()->setAlignment(Qt::AlignCenter);
    auto* hintLayout = new QVBoxLayout(hint);
    hintLayout->setContentsMargins(12, 2, 12, 2);
    hintLayout->addWidget(hint->Caption());
    layout->addWidget(hint);
    return area;
}

QWidget* ProcessPage::BuildButtonBar() {
    auto* bar = new Panel(ObjectName(ControlId::RestButtonBar), this);
    bar->Caption()->hide();
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    layout->addWidget(GlyphButton(ControlId::AddRestButton, "Graphics/btn-add.bmp", QString()));
    layout->addWidget(GlyphButton(ControlId::ApplyRestButton, "Graphics/btn-apply.bmp", QString()));
    layout->addWidget(GlyphButton(ControlId::DiscardRestButton, "Graphics/btn-discard.bmp", QString()));
    layout->addStretch(1);
    layout->addWidget(GlyphButton(ControlId::SaveRecipeButton, "Graphics/btn-save.bmp", QString()));
    layout->addWidget(GlyphButton(ControlId::LoadRecipeButton, "Graphics/btn-open.bmp", QString()));
    return bar;
}

} // namespace maischtakt
