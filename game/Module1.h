#pragma once
// The game state: one set of variables for the whole program, shared by both
// boards and every roll button. Only the scores are kept per board.
// No toolkit in here, so the rules read and test without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tobrel {

// A count that starts unset: it counts as 0 when one is added to it and
// writes as the empty text until it has been set.
class Count {
public:
    void set(std::int64_t value) { value_ = value; }
    void addOne() { value_ = value_.value_or(0) + 1; }
    bool isSet() const { return value_.has_value(); }
    std::int64_t valueOr0() const { return value_.value_or(0); }
    std::string text() const { return value_ ? std::to_string(*value_) : std::string(); }
    friend bool operator==(const Count &, const Count &) = default;

private:
    std::optional<std::int64_t> value_;
};

// The top value of a roll: a whole number from the menu, or the text that
// the user typed as a custom value, read anew at every roll.
using RandomBase = std::variant<std::int64_t, std::string>;

struct GameState {
    int currentTurn = 0;             // 1: player 1 may roll; 2: player 2 or the computer
    std::int64_t player1Square = 0;  // 0 = at the start
    std::int64_t player2Square = 0;
    std::optional<std::int64_t> lastRoll;
    RandomBase randomBase = std::int64_t{0};
    Count map1Player1Score;
    Count map1Player2Score;
    Count map2Player1Score;
    Count map2Player2Score;
};

// The one game state of the program.
GameState &Module1();

}  // namespace tobrel
