#pragma once
// The one error style of the program: a value, or an error that says what
// kind of failure it is and, in a sentence for the user, why there is none.
#include <QString>
#include <utility>
#include <variant>

enum class TErrorKind {
    Input,         // what the user gave cannot be used: a file to read, a game, a setting, an option
    Game,          // a move of the game cannot be played in its position
    Engine,        // the engine could not be started, died or stopped answering
    EngineOutput,  // the engine wrote a report that cannot be read
    File,          // an output could not be written
    Stopped,       // the work was stopped: by the user, or where a saved review's searches end
    Network,       // a site could not be reached, or refused what was asked
    Internal,      // a fault of the program itself
};

struct TError {
    QString Message;  // may be empty only for a stop the user asked for: there is nothing to say
    TErrorKind Kind = TErrorKind::Input;
    int Game = 0;  // the game of a file the message is about; 0 when it is about no game of several
};

// The message as the user reads it: "Партия N: ..." when it is about one game of a file.
QString ErrorText(const TError& error);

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
    // Only when there is no value.
    const TError& Failure() const { return std::get<1>(state_); }
    TErrorKind Kind() const { return Failure().Kind; }
    // The message as the user reads it; empty when there is a value.
    QString Error() const { return Ok() ? QString() : ErrorText(Failure()); }

private:
    std::variant<T, TError> state_;
};

// A result with nothing to hand back but success or a reason.
using TStatus = TResult<std::monostate>;
inline TStatus Success() { return std::monostate{}; }
