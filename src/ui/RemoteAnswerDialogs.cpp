/*
 * Passes dialogs on to the window and counts each one for as long as it is open. While an
 * Answering scope lives, questions are taken from its list instead and reach neither the screen
 * nor the count. Notices and file choices still go to the window during such a scope.
 */
#include "ui/RemoteAnswerDialogs.h"

namespace maischtakt {

void RemoteAnswerDialogs::ShowNotice(const std::string& text) {
    const OpenDialog open(openDialogs_);
    window_.ShowNotice(text);
}

void RemoteAnswerDialogs::ShowNoticeAt(const std::string& text, int left, int top) {
    const OpenDialog open(openDialogs_);
    window_.ShowNoticeAt(text, left, top);
}

DialogAnswer RemoteAnswerDialogs::ShowQuestion(const std::string& text, DialogKind kind, DialogButtons buttons,
                                               DialogAnswer defaultButton) {
    if (answering_) {
        // With the single answer true, the first question gets Yes and a second one gets its own
        // default button.
        if (nextAnswer_ >= answers_.size()) {
            return defaultButton;
        }
        return answers_[nextAnswer_++] ? DialogAnswer::Yes : DialogAnswer::No;
    }
    const OpenDialog open(openDialogs_);
    return window_.ShowQuestion(text, kind, buttons, defaultButton);
}

std::optional<std::filesystem::path> RemoteAnswerDialogs::ChooseOpenFile(const FileChoice& choice) {
    const OpenDialog open(openDialogs_);
    return window_.ChooseOpenFile(choice);
}

std::optional<std::filesystem::path> RemoteAnswerDialogs::ChooseSaveFile(const FileChoice& choice) {
    const OpenDialog open(openDialogs_);
    return window_.ChooseSaveFile(choice);
}

RemoteAnswerDialogs::Answering::Answering(RemoteAnswerDialogs& dialogs, const std::vector<bool>& answers)
    : dialogs_(dialogs) {
    dialogs_.answering_ = true;
    dialogs_.answers_ = answers;
    dialogs_.nextAnswer_ = 0;
}

RemoteAnswerDialogs::Answering::~Answering() {
    // The answers end with the scope, so later questions reach the window again. The constructor
    // resets the position, which is why it is not reset here.
    dialogs_.answering_ = false;
    dialogs_.answers_.clear();
}

} // namespace maischtakt
