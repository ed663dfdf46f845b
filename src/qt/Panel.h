#pragma once

#include <QFrame>
#include <QPalette>

class QLabel;

namespace maischtakt {

// A framed panel with a caption, as the window's panels show their text
// (the temperatures, the hint, the banners' frame). The caption is a child
// label that the page places inside the panel's own layout.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(const QString& name, QWidget* parent = nullptr);

    QLabel* Caption() const { return caption_; }
    QString Text() const;
    void SetText(const QString& text);
    // The panel's own colour, as designed; invalid: the window's colour.
    void SetNormalColour(const QColor& colour);
    // An invalid colour gives the panel back its normal colour.
    void SetColour(const QColor& colour);
    // The width the panel takes where its row has room, in pixels; it gives
    // some of it up, down to what its text needs, where the row has not (in
    // a font wider than the window's).
    void SetPreferredWidth(int width);
    QSize sizeHint() const override;

private:
    void Paint(const QColor& colour);

    QLabel* caption_;
    QPalette windowPalette_;
    QColor normalColour_;
    int preferredWidth_ = 0;
};

} // namespace maischtakt
