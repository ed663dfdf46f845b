/*
 * Collects pipe bytes in line_ until a line end arrives, then has GuardWire decode the line.
 * Unfinished text and the overlong mark carry over from one Feed to the next.
 */
#include "devices/GuardMessageReader.h"

#include "devices/GuardWire.h"

namespace maischtakt {

std::vector<GuardMessage> GuardMessageReader::Feed(std::string_view bytes) {
    std::vector<GuardMessage> messages;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (!overlong_) {
            // Takes at most one character beyond the limit: enough to tell a line of 65536, still
            // allowed, from a longer one, while memory stays bounded.
            line_.append(piece.substr(0, GuardWire::kMaxLine + 1 - line_.size()));
            overlong_ = line_.size() > GuardWire::kMaxLine;
        }
        if (end == std::string_view::npos) {
            break;
        }
        TakeLine(messages);
        bytes.remove_prefix(end + 1);
    }
    // The text goes but the mark stays, so later pieces are skipped up to the line end and the
    // line counts once as rejected.
    if (overlong_) {
        line_.clear();
    }
    return messages;
}

void GuardMessageReader::TakeLine(std::vector<GuardMessage>& messages) {
    const std::optional<GuardMessage> message = overlong_ ? std::nullopt : GuardWire::Decode(line_);
    if (message) {
        messages.push_back(*message);
    } else {
        ++rejected_;
    }
    line_.clear();
    overlong_ = false;
}

} // namespace maischtakt
