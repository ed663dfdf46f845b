#pragma once

#include <array>
#include <optional>
#include <string>

#include <QString>

#include "window/WindowState.h"

class QWidget;

namespace maischtakt {

class PictureCache;

// Renders the WindowState into the widgets that carry the controls' names:
// enabled, visible, text, colour, picture, hint, checked, items and
// positions. Signals are blocked while rendering, so nothing rendered comes
// back as a user event. A control without text or picture of its own in the
// state keeps the one its widget was built with.
//
// The window is rendered after every timer run, and most runs change
// nothing, so a control whose state is the one last rendered is left alone.
// What the brewer changes in the widget itself (an edit's text, a list's
// choice, a slider's or the arrows' position) is compared with the widget
// on every render, so a value the form did not take is put back.
class WidgetRenderer {
public:
    explicit WidgetRenderer(PictureCache& pictures) : pictures_(pictures) {}

    // Finds the widget of every control below root by its objectName; the
    // controls found before stay, so pages built later are added as they come.
    void Collect(QWidget* root);
    QWidget* Widget(ControlId id) const { return entries_[static_cast<std::size_t>(id)].widget; }

    void Render(const WindowState& window);

private:
    struct Entry {
        QWidget* widget = nullptr;
        QString designText;
        QString designHint;
        // What was last written into the widget; none before the first render.
        std::optional<ControlState> rendered;
        bool renderedVisible = false;
        // The last picture shown; an empty picture in the state keeps it.
        std::string renderedPicture;
    };

    void RenderOne(const ControlState& state, bool visible, Entry& entry);
    void RenderChanges(const ControlState& state, bool visible, Entry& entry);
    static void RenderInput(const ControlState& state, QWidget* widget);
    void RenderPicture(QWidget* widget, const std::string& picture, Entry& entry);

    PictureCache& pictures_;
    std::array<Entry, kControlCount> entries_{};
};

} // namespace maischtakt
