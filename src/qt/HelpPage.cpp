#include "qt/HelpPage.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/Browser.h"
#include "qt/Conversions.h"

namespace maischtakt {

namespace {

// The corner fields: wide enough for " Buildno.: 02020100".
constexpr int kCornerWidth = 170;

QWidget* CornerFields(QWidget* parent) {
    auto* corner = new QWidget(parent);
    auto* column = new QVBoxLayout(corner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* memo = new QLabel(corner);
    memo->setObjectName(ObjectName(ControlId::VersionCheckResult));
    memo->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    memo->setAutoFillBackground(true);
    memo->setBackgroundRole(QPalette::Base);
    memo->setMinimumHeight(36);
    memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(memo);
    auto* build = new QLineEdit(corner);
    build->setObjectName(ObjectName(ControlId::BuildField));
    build->setReadOnly(true);
    column->addWidget(build);
    auto* code = new QLineEdit(corner);
    code->setObjectName(ObjectName(ControlId::DebugCodeField));
    column->addWidget(code);
    corner->setFixedWidth(kCornerWidth);
    return corner;
}

} // namespace

HelpPage::HelpPage(std::filesystem::path helpFile, Browser& browser, QWidget* parent)
    : QWidget(parent), helpFile_(std::move(helpFile)), browser_(browser), view_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpTab"));
    view_->setObjectName(QStringLiteral("HelpBrowser"));
    // Every link comes to FollowLink, which decides where it opens.
    view_->setOpenLinks(false);
    connect(view_, &QTextBrowser::anchorClicked, this, &HelpPage::FollowLink);
    auto* grid = new QGridLayout(this);
    // The fields stand beside the text, not over it, so no line of a
    // scrolled page runs under them.
    grid->addWidget(view_, 0, 0);
    grid->addWidget(CornerFields(this), 0, 1, Qt::AlignTop);
    Reload();
}

void HelpPage::Reload() {
    const QString path = ToQString(helpFile_);
    if (!QFileInfo::exists(path)) {
        view_->clear();
        return;
    }
    const QUrl source = QUrl::fromLocalFile(path);
    if (view_->source() == source) {
        view_->reload();
    } else {
        view_->setSource(source);
    }
}

void HelpPage::FollowLink(const QUrl& link) {
    const QUrl target = view_->source().resolved(link);
    if (target.isLocalFile()) {
        view_->setSource(target);
    } else {
        browser_.OpenUrl(target.toString().toStdString());
    }
}

} // namespace maischtakt
