#include "qt/MessageMemo.h"

#include <algorithm>

#include <QStringList>

#include "qt/Conversions.h"
#include "window/MessageLog.h"

namespace maischtakt {

MessageMemo::MessageMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("Memo1"));
    setReadOnly(true);
    // One block per line; older ones drop out at the top.
    setMaximumBlockCount(static_cast<int>(MessageLog::kMaxLines));
}

void MessageMemo::Show(const MessageLog& log) {
    const std::uint64_t fresh = log.Appended() - shown_;
    if (fresh == 0) {
        return;
    }
    // Lines that came and went between two renders are not there to show.
    const auto& lines = log.Lines();
    const auto count = static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(fresh, lines.size()));
    QStringList text;
    text.reserve(count);
    for (auto line = lines.end() - count; line != lines.end(); ++line) {
        text << ToQString(*line);
    }
    // One paragraph of many lines: the view keeps following the end only
    // while it shows the end, so a brewer reading back is not pulled away.
    appendPlainText(text.join(QLatin1Char('\n')));
    shown_ = log.Appended();
}

} // namespace maischtakt
