// Two players taking turns on both boards, through the real roll buttons.

#include "Ui.h"

using namespace test;

namespace {

// The control names and rules that differ between the maps, so that one set of tests can run on
// both.
struct Board {
    const char *map;
    const char *player1Button, *player2Button;
    const char *player1Start, *player2Start;
    const char *player1Score, *player2Score;
    // A piece that goes beyond this square has won.
    int lastSquare;
    int turnAfterPlayer1Wins;  // who opens the next race
};

void PrintTo(const Board &board, std::ostream *os)
{
    *os << board.map;
}

const Board map1{"map1", "Command2", "Command3", "Picture28", "Picture27", "Text1", "Text2", 13, 2};
// On map 2 the numbers run backwards: player 1 has Command5 and Text4, player 2 has Command4 and
// Text3.
const Board map2{"map2", "Command5", "Command4", "Picture33", "Picture57", "Text4", "Text3", 22, 1};

class TwoPlayerRace : public GameWindow, public testing::WithParamInterface<Board> {
protected:
    void SetUp() override
    {
        // The base class builds the window that item() searches, so it must run first.
        GameWindow::SetUp();
        item("play2")->trigger();
        item(GetParam().map)->trigger();
    }
    void roll(const char *button, int value)
    {
        // The draw is queued before the click because the click uses it up. Base 3 has to match
        // the speed in force, which these tests leave as it starts.
        dice->queueRolls(3, {value});
        click(button);
    }
    const tobrel::GameState &state() const { return tobrel::Module1(); }
};

TEST_P(TwoPlayerRace, PressesAlternateAndAPressOutOfTurnMovesNothing)
{
    const Board &b = GetParam();
    // Nothing is queued here, so a press that drew a number would fail inside
    // ScriptedRandom::next().
    click(b.player2Button);  // out of turn: only the start piece goes
    EXPECT_FALSE(shown(b.player2Start));
    EXPECT_TRUE(shown(b.player1Start));
    EXPECT_EQ(state().currentTurn, 1);
    EXPECT_EQ(dice->reseeds, 1);

    roll(b.player1Button, 2);
    EXPECT_EQ(state().player1Square, 2);
    EXPECT_EQ(state().currentTurn, 2);
    click(b.player1Button);  // the same button again
    EXPECT_EQ(state().player1Square, 2);
    EXPECT_EQ(state().currentTurn, 2);

    roll(b.player2Button, 3);
    EXPECT_EQ(state().player2Square, 3);
    EXPECT_EQ(state().player1Square, 2);
    EXPECT_EQ(state().currentTurn, 1);
    // Four presses, four reseeds: the two out of turn count as well.
    EXPECT_EQ(dice->reseeds, 4);
    EXPECT_TRUE(dice->draws.empty());
}

TEST_P(TwoPlayerRace, TheWinnerScoresAndTheRightPlayerOpensTheNextRace)
{
    const Board &b = GetParam();
    // Standing on the last square, a roll of 1 is enough: 13 + 1 = 14 on map 1, 22 + 1 = 23 on map
    // 2.
    tobrel::Module1().player1Square = b.lastSquare;
    dice->queueRolls(3, {1});
    // The checks in the lambda run while the message is still open, so the score must be written
    // before the box appears.
    EXPECT_EQ(clickToWin(b.player1Button, [&] {
                  EXPECT_EQ(text(b.player1Score), "1");
                  EXPECT_FALSE(shown(b.player1Start));
              }),
              "The winner is player #1!");
    EXPECT_EQ(text(b.player2Score), "0");
    EXPECT_EQ(state().currentTurn, b.turnAfterPlayer1Wins);
    EXPECT_EQ(state().player1Square, 0);

    // On map 2 player 1 would open again, so the turn is set by hand to let player 2 roll.
    tobrel::Module1().currentTurn = 2;
    // Overshooting wins too: on map 1, 12 + 3 = 15, two past the last square.
    tobrel::Module1().player2Square = b.lastSquare - 1;
    dice->queueRolls(3, {3});
    EXPECT_EQ(clickToWin(b.player2Button), "The winner is player #2!");
    EXPECT_EQ(text(b.player1Score), "1");
    EXPECT_EQ(text(b.player2Score), "1");
    EXPECT_EQ(state().currentTurn, 1) << "player 1 opens the race after player 2's win";
    // The start pieces of both maps are back and no other piece is shown.
    EXPECT_EQ(shownPieces(), (std::vector<QString>{"Picture27", "Picture28", "Picture33", "Picture57"}));
}

INSTANTIATE_TEST_SUITE_P(Boards, TwoPlayerRace, testing::Values(map1, map2),
                         [](const auto &info) { return std::string(info.param.map); });

// On map 1 a press out of turn still runs the win test, on a square brought over from map 2.
using OutOfTurnOnMapOne = GameWindow;

TEST_F(OutOfTurnOnMapOne, PlayerOneOnACarriedSquareWinsButScoresNothing)
{
    item("play2")->trigger();
    item("map2")->trigger();
    // 12 + 3 = 15 is an ordinary square on map 2, which ends at 22, but lies past map 1's last
    // square, 13.
    tobrel::Module1().player1Square = 12;
    dice->queueRolls(3, {3});
    click("Command5");  // player 1 on 15; player 2's turn
    item("map1")->trigger();

    // No draw is queued for this press, so the win comes from the carried square alone.
    EXPECT_EQ(clickToWin("Command2"), "The winner is player #1!");
    EXPECT_EQ(text("Text1"), "0") << "rewritten with the unchanged score";
    EXPECT_EQ(tobrel::Module1().currentTurn, 2);
    EXPECT_EQ(tobrel::Module1().player1Square, 0);
    EXPECT_EQ(shownPieces(), (std::vector<QString>{"Picture27", "Picture28", "Picture33", "Picture57"}));
    EXPECT_TRUE(dice->draws.empty());
}

TEST_F(OutOfTurnOnMapOne, PlayerTwoOnACarriedSquareWinsAndScores)
{
    item("play2")->trigger();
    item("map2")->trigger();
    // Command4 belongs to player 2, so the turn must be 2 for it to roll: 18 + 2 = 20, again past
    // 13.
    tobrel::Module1().currentTurn = 2;
    tobrel::Module1().player2Square = 18;
    dice->queueRolls(3, {2});
    click("Command4");  // player 2 on 20; player 1's turn
    item("map1")->trigger();

    EXPECT_EQ(clickToWin("Command3"), "The winner is player #2!");
    // Player 2 does score for such a win, unlike player 1 in the test above.
    EXPECT_EQ(text("Text2"), "1");
    EXPECT_EQ(text("Text1"), "0");
    EXPECT_EQ(tobrel::Module1().currentTurn, 1);
}

}  // namespace
