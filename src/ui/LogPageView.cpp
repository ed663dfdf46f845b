/*
 * Puts the log page's button states into the window state and decides nothing itself. Initialise
 * fills in the fixed captions, hints and pictures once; after that the log evaluation calls the
 * two Show methods through LogPageDisplay whenever the allowed moves or the automatic refresh
 * change.
 */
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

// The AutoUpdate row has the caption that ShowAutoUpdate(false) gives, so the page starts out as
// switched off.
constexpr PageButton kPageButtons[] = {
    {ControlId::LoadLogButton, "  Log laden  ", "Log-Datei laden", "Graphics/btn-open.bmp"},
    {ControlId::RefreshLogButton, "Aktualisieren", "Grafik während des Brauprozesses einmalig aktuallisieren.", ""},
    {ControlId::AutoUpdateButton, "AutoUpdate Ein", "Grafik während des Brauprozesses zyklisch aktuallisieren.", ""},
    {ControlId::ZoomOutButton, "Zoom out", "Grafik auf einen Bereich von eine Stunde zoomen.", ""},
    {ControlId::ZoomInButton, "Zoom in", "Grafik auf einen Bereich von 30 Minuten zoomen.", ""},
    {ControlId::LogScrollLeftButton, "", "In der gezoomten Grafik nach links scrollen.", "Graphics/btn-back.bmp"},
    {ControlId::LogScrollRightButton, "", "In der gezoomten Grafik nach rechts scrollen.", "Graphics/btn-forward.bmp"},
    {ControlId::OnTimesButton, "", "", "Graphics/uhr_kl.bmp"},
    {ControlId::SaveChartButton, "Grafik speichern", "Die gezeigte Grafik als PNG-Bild speichern.",
     "Graphics/btn-save.bmp"},
};

} // namespace

void LogPageView::Initialise() {
    // The names are bound by position and must follow the member order of PageButton.
    for (const auto& [id, text, hint, picture] : kPageButtons) {
        window_[id].text = text;
        window_[id].hint = hint;
        // Reads the first character, so a row's picture may be empty but not null. A row without
        // one leaves the control's picture alone, while text and hint are overwritten for each
        // row.
        if (*picture != '\0') {
            window_[id].picture = picture;
        }
    }
}

void LogPageView::ShowRangeMoves(const LogRange::Buttons& allowed) {
    window_[ControlId::ZoomOutButton].enabled = allowed.zoomOut;
    window_[ControlId::ZoomInButton].enabled = allowed.zoomIn;
    window_[ControlId::LogScrollLeftButton].enabled = allowed.scrollLeft;
    window_[ControlId::LogScrollRightButton].enabled = allowed.scrollRight;
}

// The caption offers the other state.
void LogPageView::ShowAutoUpdate(bool on) {
    window_[ControlId::AutoUpdateButton].text = on ? "AutoUpdate Aus" : "AutoUpdate Ein";
}

} // namespace maischtakt
