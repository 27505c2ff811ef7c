// Thousands of random user actions, checking after every one what must always hold.

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <random>
#include <sstream>

#include "Ui.h"
#include "game/Tracks.h"

using namespace test;

namespace {

// Drives the real window with random presses and menu choices while a timer answers whatever modal
// box opens. The test body picks the actions, and broken() inspects the shared game state and the
// controls between them.
class RandomPlay : public testing::Test {
protected:
    void SetUp() override
    {
        // Module1() hands out one state shared by the whole program, so it is cleared before the
        // window is built, or the last test's squares and scores would carry over.
        tobrel::Module1() = {};
        // A counter stands in for the clock, giving 1, 2, 3 and so on at successive readings, so
        // the run does not depend on the time of day.
        std::uint64_t tick = 0;
        window = new TobrelMain(std::make_unique<tobrel::ClockSeededRandom>([tick]() mutable { return ++tick; }));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Answer every box as a user would: OK to a message, a value or Cancel to the Custom box.
        QObject::connect(&answer, &QTimer::timeout, [this] {
            // With no box open this is null, both casts give null and the tick does nothing.
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                ++messages;
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
                ++customBoxes;
                // The answers come from the same engine as the test's actions, so each Custom box
                // also shifts the choices that follow it.
                const QString typed = customValues[random() % customValues.size()];
                auto *buttons = input->findChild<QDialogButtonBox *>();
                if (typed == "<Cancel>") {
                    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                } else {
                    QTest::keyClicks(input->findChild<QLineEdit *>(), typed);
                    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                }
            }
        });
        // An interval of 0 fires whenever the event loop runs, including the loop a modal box runs
        // inside a mouse click. Without it that click would never return.
        answer.start(0);
    }
    void TearDown() override { delete window.data(); }

    // isHidden() reads the control's own flag, so a control on the board that is not on show can
    // still be checked.
    bool isShown(const char *name) const { return !child<QWidget>(window, name)->isHidden(); }
    bool checked(const char *name) const { return child<QAction>(window, name)->isChecked(); }

    // What must hold between any two events; empty when all does.
    std::string broken() const
    {
        const tobrel::GameState &state = tobrel::Module1();
        // 22 is the last square of the longer map. The same bound serves map 1, since a square can
        // be carried over from map 2.
        if (state.player1Square > 22 || state.player2Square > 22)
            return "a square above 22";
        if (state.currentTurn != 1 && state.currentTurn != 2)
            return "currentTurn is " + std::to_string(state.currentTurn);
        for (int map = 1; map <= 2; ++map) {
            for (int player = 1; player <= 2; ++player) {
                int pieces = 0;
                for (int square = 0; square <= tobrel::trackLength(map); ++square)
                    pieces += isShown(tobrel::pieceBox(map, player, square).name);
                // No piece at all is allowed, because a press out of turn takes the start piece
                // away without placing another.
                if (pieces > 1)
                    return "player " + std::to_string(player) + " on map " + std::to_string(map) + " shows " + std::to_string(pieces) + " pieces";
                if (isShown(tobrel::pieceBox(map, player, tobrel::trackLength(map) + 1).name))
                    return "a finish piece is shown";
            }
        }
        // Equal means that both are marked or neither is.
        if (checked("play1") == checked("play2"))
            return "not exactly one Players mark";
        if (checked("map1") == checked("map2"))
            return "not exactly one Maps mark";
        const bool one = checked("play1");
        for (const char *button : {"Command1", "Command6"})
            if (isShown(button) != one)
                return std::string(button) + " does not match the Players mark";
        for (const char *button : {"Command2", "Command3", "Command4", "Command5"})
            if (isShown(button) == one)
                return std::string(button) + " does not match the Players mark";
        // The numbers run crosswise: Frame2 goes with map1 and Frame1 with map2.
        if (isShown("Frame2") != checked("map1") || isShown("Frame1") != checked("map2"))
            return "the board on show does not match the Maps mark";
        return {};
    }

    // "<Cancel>" is a marker and is not typed. An empty string types nothing and just presses OK.
    const QStringList customValues{"1", "2.5", "-2", "0", "100", " 4 ", "0.5", "1000000", "abc", "", "<Cancel>"};
    std::mt19937 random;
    QPointer<TobrelMain> window;
    QTimer answer;
    int messages = 0;
    int customBoxes = 0;
};

TEST_F(RandomPlay, NothingBreaksInThousandsOfActions)
{
    // The fixed seed makes each run start alike. To replay a failure, put the seed it printed into
    // TOBREL_PLAY_SEED.
    std::uint32_t seed = 20261226;
    if (qEnvironmentVariableIsSet("TOBREL_PLAY_SEED"))
        seed = qEnvironmentVariable("TOBREL_PLAY_SEED").toUInt();
    random.seed(seed);
    const std::vector<const char *> buttons{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"};
    const std::vector<const char *> items{"MenuNewgame", "play1", "play2", "speed2", "speed3", "speed4",
                                          "speed5", "speed6", "speed7", "map1", "map2"};
    std::vector<std::string> actions;
    auto scores = [] {
        const tobrel::GameState &s = tobrel::Module1();
        return std::array{s.map1Player1Score, s.map1Player2Score, s.map2Player1Score, s.map2Player2Score};
    };

    for (int step = 0; step < 4000; ++step) {
        const auto before = scores();
        std::string action;
        if (random() % 3 != 0) {  // mostly presses of a roll button the user can see
            std::vector<const char *> seen;
            // Unlike isShown(), isVisible() also needs the parents to be visible, which leaves out
            // the buttons on the other board.
            for (const char *button : buttons)
                if (child<QWidget>(window, button)->isVisible())
                    seen.push_back(button);
            action = seen[random() % seen.size()];
            QTest::mouseClick(child<QWidget>(window, action.c_str()), Qt::LeftButton);
        } else {
            action = items[random() % items.size()];
            child<QAction>(window, action.c_str())->trigger();
        }
        actions.push_back(action);

        std::string problem = broken();
        // These three actions may clear the scores, so the score and turn checks skip them.
        const bool restarted = action == "MenuNewgame" || action == "play1" || action == "play2";
        const auto after = scores();
        for (std::size_t i = 0; i < after.size() && problem.empty() && !restarted; ++i) {
            // An unset score counts as 0, so going from unset to 1 is fine. Going from a set 0
            // back to unset counts as a fall, which the number alone would not show.
            if (after[i].valueOr0() < before[i].valueOr0() || (before[i].isSet() && !after[i].isSet()))
                problem = "a score fell";
        }
        if (problem.empty() && checked("play1") && !restarted && tobrel::Module1().currentTurn != 1)
            problem = "one-player mode left the turn with the computer";
        if (!problem.empty()) {
            std::ostringstream trail;
            for (const std::string &a : actions)
                trail << a << ' ';
            FAIL() << problem << " after action " << step << " (seed " << seed << ")\nactions: " << trail.str();
        }
    }
    // These two counts guard against a run that passes only because it seldom reached a win or a
    // Custom box.
    EXPECT_GT(messages, 50) << "the random play should have won many races";
    EXPECT_GT(customBoxes, 50) << "and typed many custom values";
}

}  // namespace
