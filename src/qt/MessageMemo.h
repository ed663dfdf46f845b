#pragma once

#include <cstdint>

#include <QPlainTextEdit>
#include <QTimer>

namespace maischtakt {

class MessageLines;

// The message log MessageLogMemo as the brewer reads it. A device writes a line a
// second for days, so the memo keeps only the latest lines and appends the
// lines that came since it last looked, never the whole log. Laying out a
// line of text takes tens of microseconds, so a shown memo takes a flood of
// lines a few dozen at a time, and the event loop runs between them.
class MessageMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr std::uint64_t kLinesPerTurn = 50;

    explicit MessageMemo(QWidget* parent = nullptr);

    // log lives as long as the memo.
    void Show(const MessageLines& log);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AppendFresh(const MessageLines& log);

    const MessageLines* log_ = nullptr;
    // Lines of the log ever appended that the memo has shown.
    std::uint64_t shown_ = 0;
    // Takes the next lines of a flood on the event loop's next turn.
    QTimer moreLines_;
};

} // namespace maischtakt
