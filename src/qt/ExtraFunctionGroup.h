#pragma once

#include <array>
#include <optional>
#include <string>

#include <QGroupBox>

class QLabel;

namespace maischtakt {

class SettingsModel;

// The ten extra functions on the settings page: each one's name beside the
// button of its operating mode (Button30 for the first ... Button39 for the
// tenth).
class ExtraFunctionGroup : public QGroupBox {
    Q_OBJECT
public:
    static constexpr std::size_t kCount = 10;

    explicit ExtraFunctionGroup(QWidget* parent = nullptr);

    // The names as the settings hold them now; a name too long for its place
    // ends in "…" and shows whole as the hint.
    void ShowNames(const SettingsModel& settings);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::array<QLabel*, kCount> names_{};
    // The names last shown, to shorten again only what changed; none after
    // a change of font.
    std::array<std::optional<std::string>, kCount> shown_{};
};

} // namespace maischtakt
