// Results of the file-format readers and writers: a value or the kind of fault.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>

namespace formats {

enum class FormatError : uint8_t {
    OpenFailed,   // the file could not be opened or read
    WriteFailed,  // the file could not be written (the old one is untouched)
    Truncated,    // the file ends before a part its layout requires
    OldVersion,   // a stage of the first game ("NSTG") where "STG2" is wanted
    BadMagic,     // the file does not begin with its format's magic
    BadLength,    // a text, name or line length outside its range
    BadSize,      // a map size, count or data length outside its range
    BadRecord,    // a field that indexes a table lies outside it
    CurrentForm,  // a movement file that is already in the current form
    Unencodable,  // a text has no Shift-JIS form
};

// A short English name of the kind, for logs and test output.
const char* FormatErrorName(FormatError error);

// A value or a FormatError.  Result<> carries no value (a status).
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() requires std::is_same_v<T, std::monostate> : state_(std::monostate{}) {}
    Result(T value) : state_(std::move(value)) {}
    Result(FormatError error) : state_(error) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    // Only meaningful when !ok().
    FormatError error() const { return std::get<FormatError>(state_); }

    T& value() & { return std::get<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, FormatError> state_;
};

}  // namespace formats
