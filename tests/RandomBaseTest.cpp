// Options, Random Base through the real menu: the number items, Custom and
// its input box, and what the chosen base does to the next rolls.

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "Ui.h"

using namespace test;

namespace {

constexpr float topDraw = 0.999f;  // rolls the top value of the base

// What the Custom input box showed when it opened.
struct CustomBox {
    bool opened = false;
    QString title, prompt, entry;
    QWidget *parent = nullptr;
    QString marks;  // the ticked items while it is open
};

class RandomBaseOption : public GameWindow {
protected:
    // Clicks the item in the open Random Base submenu, as the player does.
    void choose(const char *name)
    {
        auto *menu = child<QMenu>(window.data(), "rand");
        menu->popup(window->mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item(name)).center());
    }

    // The items ticked, in menu order: "3", "4 Custom".
    QString marks() const
    {
        QStringList ticked;
        for (const char *name : {"speed2", "speed3", "speed4", "speed5", "speed6", "speed7"}) {
            if (item(name)->isChecked())
                ticked << item(name)->text();
        }
        return ticked.join(' ');
    }

    // Answers the next Custom box: types `typed` and presses OK, or Cancel.
    // `then` runs once the box is closed, before the game goes on.
    void answerCustom(const QString &typed, bool ok = true, CustomBox *seen = nullptr,
                             std::function<void()> then = {})
    {
        whenModal([=, this](QWidget *modal) {
            auto *box = qobject_cast<QInputDialog *>(modal);
            ASSERT_NE(box, nullptr) << "the modal window is no input box";
            auto *entry = box->findChild<QLineEdit *>();
            if (seen)
                *seen = {true, box->windowTitle(), box->labelText(), entry->text(), box->parentWidget(), marks()};
            QTest::keyClicks(entry, typed);
            auto *buttons = box->findChild<QDialogButtonBox *>();
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
            if (then)
                then();
        });
    }

    void chooseCustom(const QString &typed, CustomBox *seen = nullptr)
    {
        answerCustom(typed, true, seen);
        choose("speed7");
    }

    // One press of Command1 with these draws for player 1 and the computer.
    void press(float player1, float computer)
    {
        dice->draws = {player1, computer};
        click("Command1");
        EXPECT_TRUE(dice->draws.empty());
    }

    // F2. The offscreen platform gives the window no activation back when a
    // box or menu closes, as a window manager would; without it no key reaches it.
    void pressNewGameKey()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F2);
    }

    tobrel::GameState &state() const { return tobrel::Module1(); }
};

TEST_F(RandomBaseOption, EachNumberItemTicksItselfAloneAndSetsItsBase)
{
    for (int n : {5, 2, 6, 6, 4, 3}) {  // 6 twice: the item already ticked
        const QByteArray name = "speed" + QByteArray::number(n);
        choose(name.constData());
        EXPECT_EQ(marks(), QString::number(n));
        EXPECT_EQ(state().randomBase, tobrel::RandomBase(std::int64_t{n}));
    }
}

TEST_F(RandomBaseOption, FiveMidRaceKeepsTheRaceAndRollsOneToFive)
{
    dice->queueRolls(3, {3, 1, 3, 1, 3, 1, 3, 1, 3});  // player 1 wins the fifth press
    for (int i = 0; i < 4; ++i)
        click("Command1");
    clickToWin("Command1");
    dice->queueRolls(3, {2, 1});
    click("Command1");
    ASSERT_EQ(text("Text1"), "1");

    choose("speed5");
    EXPECT_EQ(state().player1Square, 2);
    EXPECT_EQ(state().player2Square, 1);
    EXPECT_EQ(state().currentTurn, 1);
    EXPECT_EQ(state().map1Player1Score.text(), "1");
    EXPECT_FALSE(state().map1Player2Score.isSet());
    EXPECT_EQ(text("Text1"), "1");
    EXPECT_EQ(text("Text2"), "");
    EXPECT_EQ(shownPieces(), (std::vector<QString>{"Picture1", "Picture14", "Picture33", "Picture57"}));

    press(topDraw, 0.0f);
    EXPECT_EQ(state().player1Square, 7);
    EXPECT_EQ(state().player2Square, 2);
}

TEST_F(RandomBaseOption, CustomOpensAnEmptyBoxAndKeepsTheTextAsTyped)
{
    CustomBox first;
    chooseCustom(" 2.5", &first);
    EXPECT_TRUE(first.opened);
    EXPECT_EQ(first.title, "Customized Random Base");
    EXPECT_EQ(first.prompt, "Enter your custom value.");
    EXPECT_EQ(first.entry, "");
    EXPECT_EQ(first.parent, window.data());
    EXPECT_EQ(marks(), "Custom");
    EXPECT_EQ(state().randomBase, tobrel::RandomBase(std::string(" 2.5")));
    press(topDraw, 0.79f);
    EXPECT_EQ(state().player1Square, 3);
    EXPECT_EQ(state().player2Square, 2);

    // The second box opens empty again and its text replaces the first.
    CustomBox second;
    chooseCustom("-2", &second);
    EXPECT_EQ(second.entry, "");
    EXPECT_EQ(state().randomBase, tobrel::RandomBase(std::string("-2")));
    press(0.0f, topDraw);  // an exact 0 draw rolls 1; the top draw rolls -1
    EXPECT_EQ(state().player1Square, 4);
    EXPECT_EQ(state().player2Square, 1);
}

TEST_F(RandomBaseOption, ANumberAfterCustomLeavesCustomTicked)
{
    chooseCustom("2.5");
    choose("speed4");
    EXPECT_EQ(marks(), "4 Custom");
    EXPECT_EQ(state().randomBase, tobrel::RandomBase(std::int64_t{4}));
    press(topDraw, topDraw);
    EXPECT_EQ(state().player1Square, 4);
    EXPECT_EQ(state().player2Square, 4);
}

TEST_F(RandomBaseOption, CancelKeepsTheBaseInForceButNotTheMarks)
{
    for (const QString typed : {"", "7"}) {  // Cancel with the entry empty or typed in
        choose("speed5");
        CustomBox box;
        answerCustom(typed, false, &box);
        choose("speed7");
        EXPECT_EQ(box.marks, "Custom") << "the marks are set before the box opens";
        EXPECT_EQ(marks(), "Custom") << typed.toStdString();
        EXPECT_EQ(state().randomBase, tobrel::RandomBase(std::int64_t{5})) << typed.toStdString();
    }

    chooseCustom("2");
    answerCustom("", false);
    choose("speed7");
    EXPECT_EQ(state().randomBase, tobrel::RandomBase(std::string("2")));
    press(topDraw, topDraw);
    EXPECT_EQ(state().player1Square, 2);
}

TEST_F(RandomBaseOption, ARefusedValueIsExplainedAndAskedForAgain)
{
    // "abc", then OK on the empty entry, then a number.
    QStringList messages;
    CustomBox again;
    auto refuse = [&](std::function<void()> next) {
        whenModal([&messages, next](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr) << "a refused value gets no message";
            EXPECT_EQ(box->windowTitle(), "Customized Random Base");
            messages << box->text();
            next();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
    };
    answerCustom("abc", true, nullptr, [&] {
        refuse([&] {
            answerCustom("", true, nullptr, [&] { refuse([&] { answerCustom("1,5", true, &again, [&] {
                refuse([&] { answerCustom("1.5", true, &again); });
            }); }); });
        });
    });
    choose("speed7");

    ASSERT_EQ(messages.size(), 3);
    for (const QString &message : messages) {
        EXPECT_TRUE(message.contains("number")) << message.toStdString();
        EXPECT_TRUE(message.contains("2.5")) << message.toStdString();
        EXPECT_TRUE(message.contains("1000000")) << message.toStdString();
    }
    EXPECT_EQ(again.entry, "");
    EXPECT_EQ(state().randomBase, tobrel::RandomBase(std::string("1.5")));
    EXPECT_EQ(marks(), "Custom");
}

TEST_F(RandomBaseOption, ACustomOneMakesPlayerOneWinInTheFourteenthPress)
{
    chooseCustom("1");
    for (int race = 0; race < 2; ++race) {
        for (int i = 1; i <= 13; ++i)
            press(topDraw, topDraw);
        EXPECT_EQ(state().player1Square, 13);
        EXPECT_EQ(state().player2Square, 13);
        dice->draws = {topDraw};
        EXPECT_EQ(clickToWin("Command1"), "The winner is player #1!");
        EXPECT_EQ(text("Text1"), QString::number(race + 1));
        EXPECT_EQ(text("Text2"), "");
    }
}

TEST_F(RandomBaseOption, NewGameKeepsTheBaseAndItsMarks)
{
    chooseCustom("-2");
    pressNewGameKey();
    EXPECT_EQ(marks(), "Custom");
    EXPECT_EQ(state().randomBase, tobrel::RandomBase(std::string("-2")));

    choose("speed6");
    pressNewGameKey();
    EXPECT_EQ(marks(), "6 Custom");
    EXPECT_EQ(state().randomBase, tobrel::RandomBase(std::int64_t{6}));
    EXPECT_EQ(text("Text1"), "0");
}

}  // namespace
