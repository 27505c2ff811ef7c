#pragma once
// Helpers for driving the real windows: controls by name, modal boxes
// answered as a user would, and random numbers the test decides.

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <ostream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "game/Dice.h"
#include "game/Module1.h"
#include "game/TobrelMain.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace test {

template <class T = QWidget>
T *child(const QObject *root, const char *name)
{
    T *found = root->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

// The label is big enough for its caption and lies within its board or window.
testing::AssertionResult showsWholeCaption(const QLabel *label);

// Runs `answer` on the next modal window as soon as it is open, polling from
// the event loop as Qt's own dialog tests do. Returns at once.
void whenModal(std::function<void(QWidget *)> answer);

// Closes the next message box with OK and keeps its text.
void acceptNextMessage(QString *text = nullptr, std::function<void()> whileOpen = {});

// Values the test decides, as `r` in [0, 1); reseeds are counted.
class ScriptedRandom : public tobrel::RandomSource {
public:
    void reseed() override { ++reseeds; }
    float next() override;
    // Queues draws that roll exactly these values with a whole base.
    void queueRolls(int base, std::initializer_list<int> rolls);

    std::deque<float> draws;
    int reseeds = 0;
};

// The game window, fresh game state and scripted dice for every test.
class GameWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T = QWidget>
    T *control(const char *name) const { return child<T>(window.data(), name); }
    QAction *item(const char *name) const { return child<QAction>(window.data(), name); }
    bool shown(const char *name) const;  // its own flag, whatever the board on show
    QString text(const char *name) const;
    // The names of the pieces whose flag is set, in number order.
    std::vector<QString> shownPieces() const;
    void click(const char *button);
    // Presses a roll button that ends in a winner message, closed with OK;
    // returns the message.
    QString clickToWin(const char *button, std::function<void()> whileOpen = {});

    QPointer<TobrelMain> window;
    ScriptedRandom *dice = nullptr;
};

}  // namespace test
