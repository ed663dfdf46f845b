#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace maischtakt {

enum class DialogKind { Information, Warning };
enum class DialogButtons { Ok, YesNo };
// Closed: the dialog was closed without one of its buttons.
enum class DialogAnswer { Ok, Yes, No, Closed };

// What an open or save dialog offers. The filter is written as the pairs
// "description|pattern|description|pattern".
struct FileChoice {
    std::filesystem::path initialFolder;
    std::string proposedName;
    std::string filter;
    std::string defaultExtension;
};

// The modal dialogs of the program. The timers keep running while one is open.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information kind, one OK button.
    virtual void ShowNotice(const std::string& text) = 0;
    // The same, placed left and top pixels from the main window's top-left corner.
    virtual void ShowNoticeAt(const std::string& text, int left, int top) = 0;
    // defaultButton is the one that Enter presses: a question that ends or
    // destroys something names No, so a stray Enter at the kettle keeps it.
    virtual DialogAnswer ShowQuestion(const std::string& text, DialogKind kind, DialogButtons buttons,
                                      DialogAnswer defaultButton) = 0;
    virtual std::optional<std::filesystem::path> ChooseOpenFile(const FileChoice& choice) = 0;
    virtual std::optional<std::filesystem::path> ChooseSaveFile(const FileChoice& choice) = 0;
    // One of the items, by its position, under the text; none when the
    // brewer cancels.
    virtual std::optional<std::size_t> ChooseFromList(const std::string& text,
                                                      const std::vector<std::string>& items) = 0;
};

} // namespace maischtakt
