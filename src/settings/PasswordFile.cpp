/*
 * Keeps secrets in a map that is filled from the file on the first call of ReadSecret or
 * WriteSecret and answers from memory after that. A changed secret rewrites the whole file from
 * the map, so both methods have to call LoadOnce first: a write without it would drop the secrets
 * already in the file. Escaping on the way out and its reverse on the way in keep one secret to
 * one line.
 */
#include "settings/PasswordFile.h"

#include <system_error>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "settings/FileReader.h"
#include "settings/StaleTemporaries.h"

namespace maischtakt {
namespace {

// Enough for every password line the settings have, and then some.
constexpr std::size_t kMaxLines = 1000;

// CR and LF would split the line, and the backslash has to be doubled so that Unescaped can tell
// it from an escape. A ';' needs nothing, as LoadOnce splits at the first one only.
std::string Escaped(std::string_view secret) {
    std::string text;
    for (const char c : secret) {
        switch (c) {
        case '\\': text += "\\\\"; break;
        case '\r': text += "\\r"; break;
        case '\n': text += "\\n"; break;
        default: text += c;
        }
    }
    return text;
}

// Reverses Escaped. Text typed by hand may hold more: a backslash at the very end stays, and
// before any other character it is dropped, so "\x" gives "x".
std::string Unescaped(std::string_view text) {
    std::string secret;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            secret += text[i];
            continue;
        }
        const char next = text[++i];
        secret += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return secret;
}

} // namespace

PasswordFile::PasswordFile(std::filesystem::path file) : file_(std::move(file)) {}

Result<std::string> PasswordFile::ReadSecret(std::string_view key) {
    LoadOnce();
    const auto found = secrets_.find(key);
    if (found == secrets_.end()) {
        return NoSecretUnder(key);
    }
    return found->second;
}

Result<void> PasswordFile::WriteSecret(std::string_view key, const std::string& secret) {
    LoadOnce();
    const auto found = secrets_.find(key);
    // A secret that has not changed returns here without touching the disk.
    if (found != secrets_.end() && found->second == secret) {
        return {};
    }
    secrets_.insert_or_assign(std::string(key), secret);
    std::string text;
    for (const auto& [name, value] : secrets_) {
        text += name + ";" + Escaped(value) + "\n";
    }
    std::error_code error;
    // The error is not looked at, as the outcome that counts is that of the write that follows.
    std::filesystem::create_directories(file_.parent_path(), error);
    const Result<void> written = AtomicFile::Replace(file_, text, AtomicFile::kPrivateMode);
    if (!written) {
        return Failed{"Passwörter konnten nicht gespeichert werden: " + file_.string() + " (" + written.Error() + ")",
                      written.Code()};
    }
    return {};
}

void PasswordFile::LoadOnce() {
    if (loaded_) {
        return;
    }
    // Set before reading, so a file that is not there yet is looked for once and the map simply
    // starts empty.
    loaded_ = true;
    // A write cut short leaves secrets in a temporary beside the file.
    StaleTemporaries::RemoveOf(file_);
    const Result<std::vector<std::string>> lines = FileReader::ReadLines(file_, kMaxLines);
    if (!lines) {
        return;
    }
    for (const std::string& line : *lines) {
        // The first ';' ends the key, so a key must not hold one, while "a;b;c" gives key "a" and
        // secret "b;c". Lines without ';' are skipped, and of two lines with the same key the
        // later wins.
        const std::size_t separator = line.find(';');
        if (separator != std::string::npos) {
            secrets_.insert_or_assign(line.substr(0, separator),
                                      Unescaped(std::string_view(line).substr(separator + 1)));
        }
    }
    // A file that someone made readable to others is closed again.
    std::error_code error;
    std::filesystem::permissions(file_, AtomicFile::kPrivateMode, error);
}

} // namespace maischtakt
