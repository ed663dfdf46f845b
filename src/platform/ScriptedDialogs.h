#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace maischtakt {

// Dialogs for tests and tools: answers come from a script, and everything
// asked is recorded. A question with no scripted answer is answered with
// defaultAnswer. whileOpen, when set, runs while each dialog is "open", so a
// test can let the timers run behind a modal question.
class ScriptedDialogs : public Dialogs {
public:
    struct Question {
        std::string text;
        DialogKind kind;
        DialogButtons buttons;
        DialogAnswer defaultButton;
    };

    void ShowNotice(const std::string& text) override;
    void ShowNoticeAt(const std::string& text, int left, int top) override;
    DialogAnswer ShowQuestion(const std::string& text, DialogKind kind, DialogButtons buttons,
                              DialogAnswer defaultButton) override;
    std::optional<std::filesystem::path> ChooseOpenFile(const FileChoice& choice) override;
    std::optional<std::filesystem::path> ChooseSaveFile(const FileChoice& choice) override;
    std::optional<std::size_t> ChooseFromList(const std::string& text, const std::vector<std::string>& items) override;

    std::deque<DialogAnswer> answers;
    DialogAnswer defaultAnswer = DialogAnswer::No;
    std::deque<std::optional<std::filesystem::path>> openChoices;
    std::deque<std::optional<std::filesystem::path>> saveChoices;
    // Without a scripted choice the list is cancelled.
    std::deque<std::optional<std::size_t>> listChoices;
    std::function<void()> whileOpen;

    struct Place {
        int left;
        int top;
        friend bool operator==(const Place&, const Place&) = default;
    };

    std::vector<std::string> notices;
    // The places of the notices shown at a place of their own, in order.
    std::vector<Place> noticePlaces;
    std::vector<Question> questions;
    std::vector<FileChoice> openRequests;
    std::vector<FileChoice> saveRequests;
    struct ListRequest {
        std::string text;
        std::vector<std::string> items;
    };
    std::vector<ListRequest> listRequests;
};

} // namespace maischtakt
