#pragma once

#include <array>
#include <string>
#include <vector>

#include <QString>

#include "window/ControlId.h"

class QWidget;

namespace maischtakt {

class PictureCache;
class WindowState;
struct ControlState;

// Renders the WindowState into the widgets that carry the controls' names:
// enabled, visible, text, colour, picture, hint, checked, items and
// positions. Signals are blocked while rendering, so nothing rendered comes
// back as a user event. A control without text or picture of its own in the
// state keeps the one its widget was built with.
class WidgetRenderer {
public:
    explicit WidgetRenderer(PictureCache& pictures) : pictures_(pictures) {}

    // Finds the widget of every control below root by its objectName.
    void Collect(QWidget* root);
    QWidget* Widget(ControlId id) const { return entries_[static_cast<std::size_t>(id)].widget; }

    void Render(const WindowState& window);

private:
    struct Entry {
        QWidget* widget = nullptr;
        QString designText;
        QString designHint;
        std::string renderedPicture;
        std::vector<std::string> renderedItems;
    };

    void RenderOne(const ControlState& state, bool visible, Entry& entry);
    void RenderPicture(QWidget* widget, const std::string& picture, Entry& entry);

    PictureCache& pictures_;
    std::array<Entry, kControlCount> entries_{};
};

} // namespace maischtakt
