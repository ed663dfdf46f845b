#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace maischtakt {

// Why an edge of the program could not do what it was asked: a port, a
// file or the KBH database. The reason is in German wherever the brewer
// reads it; a failure of the system's file calls also keeps their error
// code, for a caller that words it itself.
struct Failed {
    std::string reason;
    std::error_code code{};
};

// What an edge that can fail gives back: the value it produced or why it
// could not. The caller must look at it; one that has a reason to go on
// regardless says so with static_cast<void>.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
    Result(Failed failure) : content_(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const { return content_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    // Only when Ok().
    const T& Value() const& { return std::get<0>(content_); }
    T& Value() & { return std::get<0>(content_); }
    T&& Value() && { return std::get<0>(std::move(content_)); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }
    T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }
    // Empty when Ok().
    const std::string& Error() const { return Ok() ? kNoError : std::get<1>(content_).reason; }
    // Empty when Ok() or when the failure came without one.
    std::error_code Code() const { return Ok() ? std::error_code() : std::get<1>(content_).code; }
    // Whether it holds that value; a failure equals none.
    bool operator==(const T& value) const { return Ok() && Value() == value; }

private:
    inline static const std::string kNoError;
    std::variant<T, Failed> content_;
};

// An edge that gives back nothing but whether it did it.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failed failure) : failure_(std::move(failure)) {}

    bool Ok() const { return !failure_.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Empty when Ok().
    const std::string& Error() const { return Ok() ? kNoError : failure_->reason; }
    // Empty when Ok() or when the failure came without one.
    std::error_code Code() const { return Ok() ? std::error_code() : failure_->code; }

private:
    inline static const std::string kNoError;
    std::optional<Failed> failure_;
};

} // namespace maischtakt
