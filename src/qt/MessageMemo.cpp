#include "qt/MessageMemo.h"

#include <algorithm>

#include <QStringList>

#include "qt/Conversions.h"
#include "window/MessageLines.h"

namespace maischtakt {

MessageMemo::MessageMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(ObjectName(ControlId::MessageLogMemo));
    setReadOnly(true);
    // One block per line; older ones drop out at the top.
    setMaximumBlockCount(static_cast<int>(MessageLines::kMaxLines));
    moreLines_.setSingleShot(true);
    moreLines_.setInterval(0);
    connect(&moreLines_, &QTimer::timeout, this, [this] { Show(*log_); });
}

void MessageMemo::Show(const MessageLines& log) {
    log_ = &log;
    // Hidden, as it mostly is while a brew runs, the memo spends nothing on
    // lines nobody reads; it takes them when it is shown.
    if (isVisible()) {
        AppendFresh(log);
    }
}

void MessageMemo::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    if (log_ != nullptr) {
        AppendFresh(*log_);
    }
}

void MessageMemo::AppendFresh(const MessageLines& log) {
    const std::uint64_t fresh = log.Appended() - shown_;
    if (fresh == 0) {
        return;
    }
    // Lines that came and went while the memo was not looking are not there
    // to show.
    const auto& lines = log.Lines();
    const std::uint64_t waiting = std::min<std::uint64_t>(fresh, lines.size());
    const std::uint64_t now = std::min<std::uint64_t>(waiting, kLinesPerTurn);
    const auto first = lines.end() - static_cast<std::ptrdiff_t>(waiting);
    QStringList text;
    text.reserve(static_cast<qsizetype>(now));
    for (auto line = first; line != first + static_cast<std::ptrdiff_t>(now); ++line) {
        text << ToQString(*line);
    }
    // One paragraph of many lines: the view keeps following the end only
    // while it shows the end, so a brewer reading back is not pulled away.
    appendPlainText(text.join(QLatin1Char('\n')));
    shown_ = log.Appended() - (waiting - now);
    if (waiting > now) {
        moreLines_.start();
    }
}

} // namespace maischtakt
