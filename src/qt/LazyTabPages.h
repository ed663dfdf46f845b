#pragma once

#include <functional>
#include <vector>

class QString;
class QTabWidget;
class QWidget;

namespace maischtakt {

// The pages of a tab widget, each built the first time it is shown or asked
// for: a page the brewer never opens costs neither start-up time nor memory.
// Until then its tab holds an empty stand-in with the page's title and
// visibility; the built page takes the stand-in's place, the current tab
// staying the same and no change of page being signalled.
class LazyTabPages {
public:
    using Build = std::function<QWidget*()>;
    // built runs once for every page built later on, before it is returned.
    LazyTabPages(QTabWidget& tabs, std::function<void(QWidget& page)> built);

    // A page built at once; returns its index.
    int Add(QWidget* page, const QString& title);
    // A page that build makes on first use; returns its index.
    int AddOnDemand(Build build, const QString& title);
    // The page at index, built now if it was not yet.
    QWidget* Page(int index);
    bool IsBuilt(int index) const;

private:
    QTabWidget& tabs_;
    std::function<void(QWidget& page)> built_;
    // The builder of each page still to build, empty for a built one.
    std::vector<Build> pending_;
};

} // namespace maischtakt
