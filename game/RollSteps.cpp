#include "game/RollSteps.h"

#include <array>
#include <cmath>
#include <cstring>

#include "game/CustomBase.h"
#include "game/Dice.h"

namespace tobrel {

namespace {

constexpr const char *winner1 = "The winner is player #1!";
constexpr const char *winner2 = "The winner is player #2!";

using S = GameState;

struct HandlerRows {
    const char *handler;
    std::array<MoverRow, 2> rows;
    std::size_t count;
};

// board, mover, square, T, winnerNumber, score, guarded, score box, turn after a win, turn when no win
constexpr std::array<HandlerRows, 6> table{{
    // One player against the computer: the computer moves in the same press.
    {"Command1_Click", {{{1, 1, &S::player1Square, 1, 1, &S::map1Player1Score, true, "Text1", 1, 2},
                         {1, 2, &S::player2Square, 2, 2, &S::map1Player2Score, false, "Text2", 1, 1}}}, 2},
    {"Command6_Click", {{{2, 1, &S::player1Square, 1, 1, &S::map2Player1Score, false, "Text4", 1, 2},
                         {2, 2, &S::player2Square, 2, 2, &S::map2Player2Score, false, "Text3", 1, 1}}}, 2},
    // Two players, one button each.
    {"Command2_Click", {{{1, 1, &S::player1Square, 1, 1, &S::map1Player1Score, true, "Text1", 2, 2}}}, 1},
    {"Command3_Click", {{{1, 2, &S::player2Square, 2, 2, &S::map1Player2Score, false, "Text2", 1, 1}}}, 1},
    {"Command5_Click", {{{2, 1, &S::player1Square, 1, 1, &S::map2Player1Score, false, "Text4", 1, 2}}}, 1},
    {"Command4_Click", {{{2, 2, &S::player2Square, 2, 2, &S::map2Player2Score, false, "Text3", 1, 1}}}, 1},
}};

}  // namespace

std::span<const MoverRow> rollRows(const char *handler)
{
    for (const HandlerRows &entry : table) {
        if (std::strcmp(entry.handler, handler) == 0)
            return std::span<const MoverRow>(entry.rows.data(), entry.count);
    }
    return {};
}

std::int64_t rollValue(float r, double base)
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(r) * base)) + 1;
}

double baseNumber(const RandomBase &base)
{
    if (const auto *whole = std::get_if<std::int64_t>(&base))
        return static_cast<double>(*whole);
    // The Custom item accepts only texts that read, so the fallback is never
    // used; should one slip through it rolls 1, like a base of 1.
    const double custom = readCustomBase(std::get<std::string>(base)).value_or(1.0);
    // Every base from -1 up to but not including 0 rolls 0, or 1 on an exact 0
    // draw. Rolled as -1 it stays so even for a base so small that its product
    // with a small draw would round to -0 and roll 1.
    if (custom < 0 && custom > -1)
        return -1.0;
    return custom;
}

void movePlayer(const MoverRow &row, GameState &state, RandomSource &dice, RaceBoard &board)
{
    board.setPieceShown(pieceBox(row.map, row.player, 0), false);
    dice.reseed();
    if (state.currentTurn != row.turnValue)
        return;
    state.lastRoll = rollValue(dice.next(), baseNumber(state.randomBase));
    state.*row.square += *state.lastRoll;
    for (int n = 1; n <= trackLength(row.map); ++n)
        board.setPieceShown(pieceBox(row.map, row.player, n), state.*row.square == n);
}

void finishRace(const MoverRow &row, GameState &state, RaceBoard &board)
{
    if (!row.scoreGuardedByTurn || state.currentTurn == row.turnValue)
        (state.*row.score).addOne();
    board.setScoreText(row.scoreBox, (state.*row.score).text());
    board.showWinner(row.winnerNumber == 1 ? winner1 : winner2);
    board.resetBoard();
}

void runPress(std::span<const MoverRow> rows, GameState &state, RandomSource &dice, RaceBoard &board)
{
    for (const MoverRow &row : rows) {
        movePlayer(row, state, dice, board);
        if (state.*row.square > trackLength(row.map)) {
            finishRace(row, state, board);
            state.currentTurn = row.turnAfterWin;
            return;
        }
        state.currentTurn = row.turnWhenNoWin;
    }
}

}  // namespace tobrel
