#include "qt/LazyTabPages.h"

#include <utility>

#include <QSignalBlocker>
#include <QTabWidget>

namespace maischtakt {

LazyTabPages::LazyTabPages(QTabWidget& tabs, std::function<void(QWidget& page)> built)
    : tabs_(tabs), built_(std::move(built)) {}

int LazyTabPages::Add(QWidget* page, const QString& title) {
    pending_.emplace_back();
    return tabs_.addTab(page, title);
}

int LazyTabPages::AddOnDemand(Build build, const QString& title) {
    pending_.push_back(std::move(build));
    return tabs_.addTab(new QWidget, title);
}

bool LazyTabPages::IsBuilt(int index) const { return !pending_.at(static_cast<std::size_t>(index)); }

QWidget* LazyTabPages::Page(int index) {
    Build& build = pending_.at(static_cast<std::size_t>(index));
    if (!build) {
        return tabs_.widget(index);
    }
    QWidget* page = std::exchange(build, nullptr)();
    {
        // The page goes in before its stand-in, which then leaves: the tab
        // shown never changes on the way.
        const QSignalBlocker quiet(&tabs_);
        const bool current = tabs_.currentIndex() == index;
        QWidget* standIn = tabs_.widget(index);
        tabs_.insertTab(index, page, tabs_.tabText(index));
        tabs_.setTabVisible(index, tabs_.isTabVisible(index + 1));
        // The page's size at once, not at the next layout run, so that what
        // is drawn to its width fits as soon as it shows.
        page->setGeometry(standIn->geometry());
        if (current) {
            tabs_.setCurrentIndex(index);
        }
        tabs_.removeTab(index + 1);
        delete standIn;
    }
    built_(*page);
    return page;
}

} // namespace maischtakt
