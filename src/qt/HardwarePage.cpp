#include "qt/HardwarePage.h"

#include <array>
#include <initializer_list>
#include <optional>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "qt/MessageMemo.h"
#include "qt/SettingsRows.h"

namespace maischtakt {

namespace {

constexpr int kAddressWidth = 110;
constexpr int kUserWidth = 80;

constexpr std::array<const char*, 4> kOutputs = {"Heizung", "Rührwerk", "Pumpe", "Alarm"};

// The controls of one output's device, left to right: its check box, then
// the fields under the headings.
struct DeviceRow {
    Setting check;
    std::array<std::optional<Setting>, 3> fields;
};

constexpr std::array<DeviceRow, 4> kTasmota = {
    {{Setting::UseTasmotaHeater, {Setting::TasmotaHeaterAddress, Setting::TasmotaHeaterRelay, std::nullopt}},
     {Setting::UseTasmotaStirrer, {Setting::TasmotaStirrerAddress, Setting::TasmotaStirrerRelay, std::nullopt}},
     {Setting::UseTasmotaPump, {Setting::TasmotaPumpAddress, Setting::TasmotaPumpRelay, std::nullopt}},
     {Setting::UseTasmotaAlarm, {Setting::TasmotaAlarmAddress, Setting::TasmotaAlarmRelay, std::nullopt}}}};
constexpr std::array<DeviceRow, 4> kEdimax = {
    {{Setting::UseEdimaxHeater,
      {Setting::EdimaxHeaterAddress, Setting::EdimaxHeaterUser, Setting::EdimaxHeaterPassword}},
     {Setting::UseEdimaxStirrer,
      {Setting::EdimaxStirrerAddress, Setting::EdimaxStirrerUser, Setting::EdimaxStirrerPassword}},
     {Setting::UseEdimaxPump, {Setting::EdimaxPumpAddress, Setting::EdimaxPumpUser, Setting::EdimaxPumpPassword}},
     {Setting::UseEdimaxAlarm, {Setting::EdimaxAlarmAddress, Setting::EdimaxAlarmUser, Setting::EdimaxAlarmPassword}}}};

// A group with a row of headings over one row of controls per output.
QGroupBox* DeviceGroup(const char* title, std::initializer_list<const char*> headings,
                       const std::array<DeviceRow, 4>& rows, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    int column = 1;
    for (const char* heading : headings) {
        grid->addWidget(new QLabel(QString::fromUtf8(heading), group), 0, column++);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(SettingWidget(rows[i].check, kOutputs[i], 0, group), row, 0);
        column = 1;
        for (const std::optional<Setting>& field : rows[i].fields) {
            if (field) {
                const int width = column == 1 ? kAddressWidth : kUserWidth;
                grid->addWidget(SettingWidget(*field, "", width, group), row, column);
            }
            ++column;
        }
    }
    grid->setColumnStretch(column, 1);
    return group;
}

} // namespace

HardwarePage::HardwarePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HardwareSettingsTab"));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    constexpr SettingsRow kSource[] = {{"", Setting::TemperatureSource}};
    left->addWidget(SettingsGroup("Temperaturmessung", kSource, this));
    left->addWidget(BuildDeviceNode());
    left->addWidget(DeviceGroup("Tasmota", {" IP-Adresse:", "Relais:"}, kTasmota, this));
    left->addStretch(1);
    columns->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(DeviceGroup("Edimax", {" IP-Adresse:", "User-Name:", "Passwort:"}, kEdimax, this));
    auto* memoBox = new QGroupBox(QStringLiteral("MemoBox"), this);
    auto* memoLayout = new QVBoxLayout(memoBox);
    memoLayout->addWidget(new MessageMemo(memoBox));
    right->addWidget(memoBox, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);
}

QWidget* HardwarePage::BuildDeviceNode() {
    auto* group = new QGroupBox(QStringLiteral("Kesselknoten- / Sondenknoten-Setup"), this);
    auto* grid = new QGridLayout(group);
    const struct {
        const char* label;
        Setting setting;
        int width;
        const char* hint;
    } fields[] = {
        {"IP-OUT:", Setting::DeviceAddress, kAddressWidth, ""},
        {"Port-OUT:", Setting::DeviceSendPort, 0,
         "VORSICHT !!!!\nBitte darauf achten, dass der UDP-IN-Port \ndes Arduino/Wemos hier der Port-OUT ist !!!"},
        {"Port-IN:", Setting::DeviceReceivePort, 0,
         "VORSICHT !!!!\nBitte darauf achten, dass der UDP-OUT-Port \ndes Arduino/Wemos hier der Port-IN ist !!!"},
    };
    int column = 0;
    for (const auto& field : fields) {
        grid->addWidget(new QLabel(QString::fromUtf8(field.label), group), 0, column);
        QWidget* widget = SettingWidget(field.setting, "", field.width, group);
        widget->setToolTip(QString::fromUtf8(field.hint));
        grid->addWidget(widget, 1, column++);
    }
    grid->setColumnStretch(column, 1);
    return group;
}

} // namespace maischtakt
