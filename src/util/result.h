#pragma once
// The one error style of the core: a value, or a sentence for the user that
// says why there is none.
#include <QString>
#include <utility>
#include <variant>

struct TError {
    QString Message;
};

template <typename T>
class [[nodiscard]] TResult {
public:
    TResult(T value) : state_(std::move(value)) {}
    TResult(TError error) : state_(std::move(error)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return std::get<0>(state_); }
    T& Value() & { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    // Empty when there is a value.
    QString Error() const { return Ok() ? QString() : std::get<1>(state_).Message; }

private:
    std::variant<T, TError> state_;
};

// A result with nothing to hand back but success or a reason.
using TStatus = TResult<std::monostate>;
inline TStatus Success() { return std::monostate{}; }
