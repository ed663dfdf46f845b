#pragma once

#include <cstddef>
#include <vector>

#include "platform/Dialogs.h"

namespace maischtakt {

// The window's dialogs as the program asks them. While a remote command
// runs, the questions it sets off are answered with the caller's answers
// instead of opening on the screen, where nobody may stand; and it tells
// whether one of the window's dialogs is open, during which no remote
// command runs.
class RemoteAnswerDialogs final : public Dialogs {
public:
    explicit RemoteAnswerDialogs(Dialogs& window) : window_(window) {}

    void ShowNotice(const std::string& text) override;
    void ShowNoticeAt(const std::string& text, int left, int top) override;
    DialogAnswer ShowQuestion(const std::string& text, DialogKind kind, DialogButtons buttons,
                              DialogAnswer defaultButton) override;
    std::optional<std::filesystem::path> ChooseOpenFile(const FileChoice& choice) override;
    std::optional<std::filesystem::path> ChooseSaveFile(const FileChoice& choice) override;

    bool DialogOpen() const { return openDialogs_ > 0; }

    // The questions asked until the scope ends take these answers, in order;
    // one beyond them takes its default button.
    class Answering {
    public:
        Answering(RemoteAnswerDialogs& dialogs, const std::vector<bool>& answers);
        ~Answering();
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        RemoteAnswerDialogs& dialogs_;
    };

private:
    // Counts the window's dialogs open on the screen: a modal dialog runs
    // the event loop, so a request may arrive while one is open.
    class OpenDialog {
    public:
        explicit OpenDialog(int& count) : count_(count) { ++count_; }
        ~OpenDialog() { --count_; }
        OpenDialog(const OpenDialog&) = delete;
        OpenDialog& operator=(const OpenDialog&) = delete;

    private:
        int& count_;
    };

    Dialogs& window_;
    int openDialogs_ = 0;
    bool answering_ = false;
    std::vector<bool> answers_;
    std::size_t nextAnswer_ = 0;
};

} // namespace maischtakt
