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

private:
    void Paint(const QColor& colour);

    QLabel* caption_;
    QPalette windowPalette_;
    QColor normalColour_;
};

} // namespace maischtakt
