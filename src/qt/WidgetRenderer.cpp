/*
 * Brings the widgets of a window in line with a WindowState. Collect finds the widget of each
 * control by object name and notes its design text and hint; Render then passes every control that
 * has a widget to RenderOne. That compares the state with the one last rendered and calls
 * RenderChanges only on a difference, but RenderInput every time, because users change those
 * values themselves. Each control's Entry carries the widget, its design values and what was last
 * shown.
 */
#include "qt/WidgetRenderer.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include "qt/Conversions.h"
#include "qt/Panel.h"
#include "qt/PictureCache.h"
#include "qt/UpDownArrows.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

QString TextOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* panel = qobject_cast<const Panel*>(widget)) {
        return panel->Text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    return {};
}

QStringList ItemsOf(const ControlState& state) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(state.items.size()));
    for (const std::string& item : state.items) {
        items << ToQString(item);
    }
    return items;
}

QStringList ItemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) {
        items << box.itemText(i);
    }
    return items;
}

// A button in a colour of its own shows it as its face; without one it
// takes the window's again.
void RenderButtonColour(QAbstractButton& button, const std::optional<Rgb>& colour) {
    if (!colour) {
        // An empty palette sets no colours of its own, so the button inherits them again.
        button.setPalette(QPalette());
        return;
    }
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, ToQColor(*colour));
    button.setPalette(palette);
}

// The editor and its button bar belong to the edit layout only; in the run
// layout the grid grows over both.
bool HiddenByLayout(ControlId id, const WindowState& window) {
    return window.layout == GridLayout::Run && (id == ControlId::RestEditorPanel || id == ControlId::RestButtonBar);
}

} // namespace

// Has to run before the first Render: it reads the design texts from the widgets, and after a
// Render it would take rendered texts for them. A control without a widget under root leaves its
// entry as it was.
void WidgetRenderer::Collect(QWidget* root) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        const QString name = ObjectName(id);
        // findChild searches only below root, so root's own name is compared first.
        QWidget* widget = root->objectName() == name ? root : root->findChild<QWidget*>(name);
        if (widget != nullptr) {
            Entry& entry = entries_[i];
            entry.widget = widget;
            entry.designText = TextOf(widget);
            entry.designHint = widget->toolTip();
        }
    }
}

void WidgetRenderer::Render(const WindowState& window) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        Entry& entry = entries_[i];
        if (entry.widget != nullptr) {
            RenderOne(window[id], window[id].visible && !HiddenByLayout(id, window), entry);
        }
    }
}

void WidgetRenderer::RenderOne(const ControlState& state, bool visible, Entry& entry) {
    // Values written here must not come back as input, so the widget's signals are held until the
    // function returns.
    const QSignalBlocker blocker(entry.widget);
    // Visibility is compared on its own because the layout can change it while the control's state
    // stays the same.
    if (!entry.rendered || *entry.rendered != state || entry.renderedVisible != visible) {
        RenderChanges(state, visible, entry);
        entry.rendered = state;
        entry.renderedVisible = visible;
    }
    // Runs even for an unchanged state. If the state says 40 and the user has dragged the slider
    // to 55, the comparison above sees no change, yet the slider has to return to 40.
    RenderInput(state, entry.widget);
}

void WidgetRenderer::RenderChanges(const ControlState& state, bool visible, Entry& entry) {
    QWidget* widget = entry.widget;
    // Null at the first rendering. RenderOne stores the new state only after this method returns,
    // so this is still the former one.
    const ControlState* last = entry.rendered ? &*entry.rendered : nullptr;
    // Asks for the widget's own setting. isEnabled() would also be false inside a disabled parent,
    // and the comparison would then tell nothing about this widget.
    if (widget->isEnabledTo(widget->parentWidget()) != state.enabled) {
        widget->setEnabled(state.enabled);
    }
    // isHidden() is likewise the widget's own flag, whereas isVisible() is false for any widget on
    // a page that is not showing. The two values being equal means a mismatch: hidden but wanted,
    // or shown but unwanted.
    if (widget->isHidden() == visible) {
        widget->setVisible(visible);
    }
    const QString hint = state.hint.empty() ? entry.designHint : ToQtLines(state.hint);
    if (widget->toolTip() != hint) {
        widget->setToolTip(hint);
    }
    // An edit's text belongs to RenderInput; the fallback to the design text below would fill an
    // edit that is meant to be empty.
    if (qobject_cast<QLineEdit*>(widget) != nullptr) {
        return;
    }
    const QString text = state.text.empty() ? entry.designText : ToQString(state.text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != text) {
            button->setText(text);
        }
        // The check follows changes of the state only: the settings binder
        // owns the check of a box that also shows a setting.
        const bool checkChanged = last == nullptr || last->checked != state.checked;
        if (button->isCheckable() && checkChanged && button->isChecked() != state.checked) {
            button->setChecked(state.checked);
        }
        // At the first rendering a button without a colour keeps the palette it has; later, losing
        // the colour counts as a change and resets it.
        if (last == nullptr ? state.colour.has_value() : last->colour != state.colour) {
            RenderButtonColour(*button, state.colour);
        }
        RenderPicture(button, state.picture, entry);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        if (last == nullptr || last->items != state.items) {
            const QStringList items = ItemsOf(state);
            // A box that already holds these entries is left alone. Refilling disturbs the current
            // index, which RenderInput sets again straight afterwards.
            if (ItemsOf(*box) != items) {
                box->clear();
                box->addItems(items);
            }
        }
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        // A state without a real range, such as 0 to 0, leaves the slider's own. The range has to
        // precede RenderInput, because setValue limits the position to the range in force.
        if (state.maximum > state.minimum) {
            slider->setRange(state.minimum, state.maximum);
        }
    } else if (auto* arrows = qobject_cast<UpDownArrows*>(widget)) {
        if (state.maximum > state.minimum) {
            arrows->SetRange(state.minimum, state.maximum);
        }
    } else if (auto* panel = qobject_cast<Panel*>(widget)) {
        panel->SetText(text);
        panel->SetColour(state.colour ? ToQColor(*state.colour) : QColor());
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A text would replace the label's pixmap, so a label that has once shown a picture takes
        // no text any more and keeps its last picture when the state names none.
        if (!state.picture.empty() || !entry.renderedPicture.empty()) {
            RenderPicture(label, state.picture, entry);
        } else if (label->text() != text) {
            label->setText(text);
        }
    }
}

void WidgetRenderer::RenderInput(const ControlState& state, QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // An edit shows exactly the state's text, empty included. Only a
        // real difference is written, so typing keeps its cursor.
        const QString content = ToQString(state.text);
        if (edit->text() != content) {
            edit->setText(content);
        }
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // An index past the end selects nothing: 5 in a box of three entries becomes -1.
        const int index = state.itemIndex < box->count() ? state.itemIndex : -1;
        if (box->currentIndex() != index) {
            box->setCurrentIndex(index);
        }
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        if (slider->value() != state.position) {
            slider->setValue(state.position);
        }
    } else if (auto* arrows = qobject_cast<UpDownArrows*>(widget)) {
        if (arrows->Position() != state.position) {
            arrows->SetPosition(state.position);
        }
    }
}

void WidgetRenderer::RenderPicture(QWidget* widget, const std::string& picture, Entry& entry) {
    // An empty name keeps the present picture, and a name already rendered is not fetched again.
    if (picture.empty() || picture == entry.renderedPicture) {
        return;
    }
    entry.renderedPicture = picture;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const QPixmap& pixmap = pictures_.Glyph(picture);
        button->setIcon(QIcon(pixmap));
        // A null pixmap measures 0 by 0, so the icon size is kept in that case.
        if (!pixmap.isNull()) {
            button->setIconSize(pixmap.size());
        }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setPixmap(pictures_.Get(picture));
    }
}

} // namespace maischtakt
