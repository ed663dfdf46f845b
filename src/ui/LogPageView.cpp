#include "ui/LogPageView.h"

#include "window/WindowState.h"

namespace maischtakt {

namespace {

struct PageButton {
    ControlId id;
    const char* text;
    const char* hint;
    const char* picture;
};

constexpr PageButton kPageButtons[] = {
    {ControlId::BitBtn12, "  Log laden  ", "Log-Datei laden", "Graphics/btn-open.bmp"},
    {ControlId::Button18, "Aktualisieren", "Grafik während des Brauprozesses einmalig aktuallisieren.", ""},
    {ControlId::Button23, "AutoUpdate Ein", "Grafik während des Brauprozesses zyklisch aktuallisieren.", ""},
    {ControlId::Button19, "Zoom out", "Grafik auf einen Bereich von eine Stunde zoomen.", ""},
    {ControlId::Button24, "Zoom in", "Grafik auf einen Bereich von 30 Minuten zoomen.", ""},
    {ControlId::BitBtn15, "", "In der gezoomten Grafik nach links scrollen.", "Graphics/btn-back.bmp"},
    {ControlId::BitBtn14, "", "In der gezoomten Grafik nach rechts scrollen.", "Graphics/btn-forward.bmp"},
    {ControlId::SpeedButton1, "", "", "Graphics/uhr_kl.bmp"},
    {ControlId::SaveChartButton, "Grafik speichern", "Die gezeigte Grafik als PNG-Bild speichern.",
     "Graphics/btn-save.bmp"},
};

} // namespace

void LogPageView::Initialise() {
    for (const auto& [id, text, hint, picture] : kPageButtons) {
        window_[id].text = text;
        window_[id].hint = hint;
        if (*picture != '\0') {
            window_[id].picture = picture;
        }
    }
}

void LogPageView::ShowRangeMoves(const LogRange::Buttons& allowed) {
    window_[ControlId::Button19].enabled = allowed.zoomOut;
    window_[ControlId::Button24].enabled = allowed.zoomIn;
    window_[ControlId::BitBtn15].enabled = allowed.scrollLeft;
    window_[ControlId::BitBtn14].enabled = allowed.scrollRight;
}

// The caption offers the other state.
void LogPageView::ShowAutoUpdate(bool on) {
    window_[ControlId::Button23].text = on ? "AutoUpdate Aus" : "AutoUpdate Ein";
}

} // namespace maischtakt
