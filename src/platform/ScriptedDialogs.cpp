/*
 * Each call first records what it was asked, then answers from the front of the matching queue, so
 * scripted answers are used up in the order they were queued. With an empty queue a question gets
 * defaultAnswer, and the file and list choosers return nullopt. Notices and questions also run
 * whileOpen before they return; the choosers do not.
 */
#include "platform/ScriptedDialogs.h"

namespace maischtakt {

void ScriptedDialogs::ShowNotice(const std::string& text) {
    notices.push_back(text);
    if (whileOpen) {
        whileOpen();
    }
}

void ScriptedDialogs::ShowNoticeAt(const std::string& text, int left, int top) {
    // Recorded ahead of ShowNotice, so that whileOpen already finds the place.
    noticePlaces.push_back({left, top});
    ShowNotice(text);
}

DialogAnswer ScriptedDialogs::ShowQuestion(const std::string& text, DialogKind kind, DialogButtons buttons,
                                           DialogAnswer defaultButton) {
    questions.push_back({text, kind, buttons, defaultButton});
    if (whileOpen) {
        whileOpen();
    }
    // Looked at only after whileOpen has run: the callback can still queue the answer to this
    // question, and a question it raises itself takes its answer first.
    if (answers.empty()) {
        return defaultAnswer;
    }
    const DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::filesystem::path> ScriptedDialogs::ChooseOpenFile(const FileChoice& choice) {
    openRequests.push_back(choice);
    if (openChoices.empty()) {
        return std::nullopt;
    }
    auto chosen = openChoices.front();
    openChoices.pop_front();
    return chosen;
}

std::optional<std::filesystem::path> ScriptedDialogs::ChooseSaveFile(const FileChoice& choice) {
    saveRequests.push_back(choice);
    if (saveChoices.empty()) {
        return std::nullopt;
    }
    auto chosen = saveChoices.front();
    saveChoices.pop_front();
    return chosen;
}

std::optional<std::size_t> ScriptedDialogs::ChooseFromList(const std::string& text,
                                                           const std::vector<std::string>& items) {
    listRequests.push_back({text, items});
    if (listChoices.empty()) {
        return std::nullopt;
    }
    const auto chosen = listChoices.front();
    listChoices.pop_front();
    return chosen;
}

} // namespace maischtakt
