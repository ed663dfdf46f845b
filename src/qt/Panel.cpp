/*
 * Paints a framed, captioned box in its normal or a temporary colour, each time starting from the
 * palette saved at construction, so no earlier colour lingers.
 */
#include "qt/Panel.h"

#include <algorithm>

#include <QLabel>

namespace maischtakt {

Panel::Panel(const QString& name, QWidget* parent) : QFrame(parent), caption_(new QLabel(this)) {
    setObjectName(name);
    caption_->setObjectName(name + QStringLiteral("Caption"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    windowPalette_ = palette();
}

void Panel::SetNormalColour(const QColor& colour) {
    normalColour_ = colour;
    Paint(colour);
}

QString Panel::Text() const { return caption_->text(); }

void Panel::SetText(const QString& text) {
    if (caption_->text() != text) {
        caption_->setText(text);
    }
}

void Panel::SetPreferredWidth(int width) {
    preferredWidth_ = width;
    // The layout asks for sizeHint() again only once it is told of a change.
    updateGeometry();
}

QSize Panel::sizeHint() const {
    QSize hint = QFrame::sizeHint();
    // A caption that needs 180 pixels gets 180 even where 170 is preferred.
    hint.setWidth(std::max(hint.width(), preferredWidth_));
    return hint;
}

void Panel::SetColour(const QColor& colour) { Paint(colour.isValid() ? colour : normalColour_); }

void Panel::Paint(const QColor& colour) {
    // SetColour also ends here while no normal colour has been set.
    if (!colour.isValid()) {
        setAutoFillBackground(false);
        setPalette(windowPalette_);
        return;
    }
    QPalette coloured = windowPalette_;
    coloured.setColor(QPalette::Window, colour);
    // Black text, whatever text colour the window's palette has.
    coloured.setColor(QPalette::WindowText, Qt::black);
    setPalette(coloured);
    setAutoFillBackground(true);
}

} // namespace maischtakt
