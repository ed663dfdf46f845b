#pragma once

#include <QWidget>

#include "window/ControlId.h"

class QGridLayout;
class QPushButton;

namespace maischtakt {

class PictureCache;
class RestGridView;

// The widgets of the "Brauprozess" page, each named as its control: the
// status and temperature displays, the output pictures, the run-control bar
// with the two banners over it, the rest editor, the rest grid with its hint
// panel, and the editor's button bar.
class ProcessPage : public QWidget {
    Q_OBJECT
public:
    ProcessPage(PictureCache& pictures, QWidget* parent = nullptr);

    RestGridView* Grid() const { return grid_; }

private:
    QWidget* BuildStatusRow();
    QWidget* BuildControlBar();
    QWidget* BuildEditor();
    QWidget* BuildGrid();
    QWidget* BuildButtonBar();
    QPushButton* GlyphButton(ControlId id, const std::string& glyph, const QString& text);

    PictureCache& pictures_;
    RestGridView* grid_ = nullptr;
};

} // namespace maischtakt
