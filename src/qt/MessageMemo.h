#pragma once

#include <cstdint>

#include <QPlainTextEdit>

namespace maischtakt {

class MessageLog;

// The message log Memo1 as the brewer reads it. A device writes a line a
// second for days, so the memo keeps only the latest lines and each render
// appends the lines that came since the last one, never the whole log.
class MessageMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MessageMemo(QWidget* parent = nullptr);

    void Show(const MessageLog& log);

private:
    // Lines of the log ever appended that the memo has shown.
    std::uint64_t shown_ = 0;
};

} // namespace maischtakt
