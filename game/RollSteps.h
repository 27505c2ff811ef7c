#pragma once
// The steps every roll button is built from: one mover rolls and moves
// (movePlayer), the win test, and the win itself (finishRace). Each button
// runs them with rows of fixed values from rollRows. No toolkit in here: the
// window is reached through RaceBoard.

#include <cstdint>
#include <span>
#include <string>

#include "game/Module1.h"
#include "game/Tracks.h"

namespace tobrel {

class RandomSource;

// What the steps do to the window.
class RaceBoard {
public:
    virtual ~RaceBoard() = default;
    virtual void setPieceShown(const PieceBox &piece, bool shown) = 0;
    virtual void setScoreText(const char *scoreBox, const std::string &text) = 0;
    // Shows the winner message and returns once the player has closed it.
    virtual void showWinner(const char *message) = 0;
    // Every square and finish piece hidden, the start pieces shown, both squares 0.
    virtual void resetBoard() = 0;
};

// One mover of one roll button.
struct MoverRow {
    int map;                            // the board whose track the mover walks
    int player;                         // 1, or 2 for player 2 and the computer
    std::int64_t GameState::*square;    // the mover's square
    int turnValue;                      // the currentTurn with which the mover rolls and moves
    int winnerNumber;
    Count GameState::*score;            // the mover's wins on this board
    bool scoreGuardedByTurn;            // add the win only when currentTurn is turnValue
    const char *scoreBox;               // its message follows from winnerNumber
    int turnAfterWin;
    int turnWhenNoWin;                  // a following row of the same press moves only after no win
};

// The rows of one roll button, in the order its movers move.
std::span<const MoverRow> rollRows(const char *handler);

// floor(r × base) + 1, the product taken in double.
std::int64_t rollValue(float r, double base);

// The random base as a number: a whole number as it is, a typed text read anew.
double baseNumber(const RandomBase &base);

void movePlayer(const MoverRow &row, GameState &state, RandomSource &dice, RaceBoard &board);
void finishRace(const MoverRow &row, GameState &state, RaceBoard &board);

// A whole press of a roll button: each row's mover moves and may win; the
// first win ends the press.
void runPress(std::span<const MoverRow> rows, GameState &state, RandomSource &dice, RaceBoard &board);

}  // namespace tobrel
