// Each board counts its own wins, and each player's: races won on both boards
// in turn, in both modes, with every score box checked after every win.

#include <map>
#include <utility>

#include "Ui.h"

using namespace test;

namespace {

struct Mode {
    const char *name;
    const char *players;            // the Players item chosen first; nullptr: as the game starts
    const char *buttons[2][2];      // the roll button of each board's player 1 and player 2
    const char *scoreBoxes[2][2];
};

void PrintTo(const Mode &mode, std::ostream *os)
{
    *os << mode.name;
}

// The computer rolls with player 1's button; the score boxes are the same in both modes.
const Mode onePlayer{"OnePlayer", nullptr, {{"Command1", "Command1"}, {"Command6", "Command6"}},
                     {{"Text1", "Text2"}, {"Text4", "Text3"}}};
const Mode twoPlayers{"TwoPlayers", "play2", {{"Command2", "Command3"}, {"Command5", "Command4"}},
                      {{"Text1", "Text2"}, {"Text4", "Text3"}}};

class Scores : public GameWindow, public testing::WithParamInterface<Mode> {
protected:
    // One race of `map`, won by `player` from the last square with a roll of 1.
    void win(int map, int player)
    {
        const Mode &mode = GetParam();
        item(map == 1 ? "map1" : "map2")->trigger();
        tobrel::GameState &state = tobrel::Module1();
        (player == 1 ? state.player1Square : state.player2Square) = map == 1 ? 13 : 22;
        if (mode.players)
            state.currentTurn = player;
        else if (player == 2)
            dice->queueRolls(3, {1});  // player 1 moves first, from the start
        dice->queueRolls(3, {1});
        EXPECT_EQ(clickToWin(mode.buttons[map - 1][player - 1]),
                  player == 1 ? "The winner is player #1!" : "The winner is player #2!");
    }
};

TEST_P(Scores, EachBoardAndPlayerCountsOnlyItsOwnWins)
{
    const Mode &mode = GetParam();
    if (mode.players)
        item(mode.players)->trigger();
    // Every score ends with a count of its own (1, 2, 3 and 4), and each win
    // comes when a score that it could be mixed up with already has wins.
    const std::pair<int, int> races[] = {{2, 2}, {1, 1}, {2, 1}, {1, 2}, {2, 2},
                                         {2, 1}, {1, 2}, {2, 2}, {2, 1}, {2, 2}};
    std::map<std::pair<int, int>, int> wins;
    int race = 0;
    for (const auto &[map, player] : races) {
        SCOPED_TRACE(testing::Message() << "race " << ++race << ": won on map " << map << " by player " << player);
        win(map, player);
        ++wins[{map, player}];
        for (int m = 1; m <= 2; ++m) {
            for (int p = 1; p <= 2; ++p) {
                const auto won = wins.find({m, p});
                // Before its first win a score is blank at start-up and 0 after the Players choice.
                const QString expected = won != wins.end() ? QString::number(won->second) : mode.players ? "0" : "";
                EXPECT_EQ(text(mode.scoreBoxes[m - 1][p - 1]), expected) << "map " << m << ", player " << p;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Scores, testing::Values(onePlayer, twoPlayers),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
