// Options, Players: the mode's labels and roll buttons, and the new game it starts.

#include <QTest>

#include "Ui.h"

using namespace test;

namespace {

using PlayersOption = GameWindow;

// Drives the menu items themselves and starts every pass from a disturbed race, so each check
// after the trigger shows something the menu choice put back or left alone.
TEST_F(PlayersOption, EveryChoiceStartsANewGameAndShowsTheModesButtons)
{
    struct Case {
        const char *item;
        const char *secondPlayer;
        std::vector<const char *> shownButtons, hiddenButtons;
    };
    // Each mode is chosen twice in a row: the second pass picks the item that is already ticked,
    // which must still start a new game and stay ticked.
    const Case cases[] = {
        {"play2", "Player 2:", {"Command2", "Command3", "Command4", "Command5"}, {"Command1", "Command6"}},
        {"play2", "Player 2:", {"Command2", "Command3", "Command4", "Command5"}, {"Command1", "Command6"}},
        {"play1", "CPU:", {"Command1", "Command6"}, {"Command2", "Command3", "Command4", "Command5"}},
        {"play1", "CPU:", {"Command1", "Command6"}, {"Command2", "Command3", "Command4", "Command5"}},
    };
    // Set once, outside the loop, because the base and the map have to survive all four new games.
    item("speed5")->trigger();
    item("map2")->trigger();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // A race under way: pieces out, a turn and squares.
        control("Picture40")->show();
        // Picture33 is one of the four starting pieces, so the new game has to bring it back as
        // well as hide Picture40.
        control("Picture33")->hide();
        tobrel::Module1().currentTurn = 2;
        tobrel::Module1().player2Square = 9;

        item(c.item)->trigger();

        EXPECT_EQ(item("play1")->isChecked(), QString(c.item) == "play1");
        EXPECT_EQ(item("play2")->isChecked(), QString(c.item) == "play2");
        EXPECT_EQ(text("Label1"), c.secondPlayer);
        EXPECT_EQ(text("Label9"), c.secondPlayer);
        // Buttons of both maps are checked while map 2 stays selected, as the mode has to reach
        // the board not in play too.
        for (const char *button : c.shownButtons)
            EXPECT_TRUE(shown(button)) << button;
        for (const char *button : c.hiddenButtons)
            EXPECT_FALSE(shown(button)) << button;
        EXPECT_EQ(shownPieces(), (std::vector<QString>{"Picture27", "Picture28", "Picture33", "Picture57"}));
        // A new game writes "0" into the score boxes; it does not blank them.
        for (const char *box : {"Text1", "Text2", "Text3", "Text4"})
            EXPECT_EQ(text(box), "0") << box;
        EXPECT_EQ(tobrel::Module1().currentTurn, 1);
        EXPECT_EQ(tobrel::Module1().player2Square, 0);
        EXPECT_EQ(tobrel::Module1().randomBase, tobrel::RandomBase(std::int64_t{5}));
        EXPECT_TRUE(item("speed5")->isChecked());
        EXPECT_FALSE(item("speed3")->isChecked());
        EXPECT_TRUE(item("map2")->isChecked());
        EXPECT_TRUE(control("Frame1")->isVisible());
    }
}

TEST_F(PlayersOption, TwoPlayersOnMapOneCarryOverToMapTwo)
{
    // The mode is chosen before the map, so the switch itself must not bring back the one-player
    // button.
    item("play2")->trigger();
    item("map2")->trigger();
    EXPECT_TRUE(control("Command5")->isVisible());
    EXPECT_TRUE(control("Command4")->isVisible());
    EXPECT_FALSE(control("Command6")->isVisible());
    EXPECT_EQ(text("Command5"), "Player 1 Roll");
    EXPECT_EQ(text("Command4"), "Player 2 Roll");
    EXPECT_EQ(text("Label9"), "Player 2:");
    // The two buttons share one place, so only one of them may be visible at a time.
    EXPECT_EQ(control("Command5")->geometry(), control("Command6")->geometry());
}

// "Player 2:" is wider than "CPU:": a label that kept its old size would cut it.
TEST_F(PlayersOption, TheSecondPlayersLabelsShowTheirWholeCaption)
{
    struct Label {
        const char *name;
        const char *scoreBox;  // beside it, and stacked above it
    };
    // Going to "play2" and back makes the labels take the wider caption first, then the narrower
    // one.
    for (const char *choice : {"play2", "play1"}) {
        item(choice)->trigger();
        for (const Label &l : {Label{"Label1", "Text2"}, Label{"Label9", "Text3"}}) {
            SCOPED_TRACE(testing::Message() << choice << ", " << l.name);
            auto *label = control<QLabel>(l.name);
            EXPECT_TRUE(showsWholeCaption(label));
            // A label that grows to fit must not run into its score box. geometry() is relative to
            // the parent, so this comparison needs both controls in the same one.
            EXPECT_FALSE(label->geometry().intersects(control(l.scoreBox)->geometry()));
        }
    }
}

}  // namespace
