// Options, Players: one player against the computer, or two players taking turns.

#include <array>
#include <utility>

#include "game/TobrelMain.h"

namespace {

struct PlayersChoice {
    const char *tick;
    const char *clear;
    const char *secondPlayer;  // the caption of both boards' second-player labels
    std::array<std::pair<const char *, bool>, 6> rollButtons;  // in the order they are set
};

constexpr std::array<PlayersChoice, 2> choices{{
    {"play1", "play2", "CPU:",
     {{{"Command1", true}, {"Command2", false}, {"Command3", false}, {"Command6", true}, {"Command4", false}, {"Command5", false}}}},
    {"play2", "play1", "Player 2:",
     {{{"Command1", false}, {"Command2", true}, {"Command3", true}, {"Command6", false}, {"Command4", true}, {"Command5", true}}}},
}};

}  // namespace

void TobrelMain::play1_Click() { choosePlayers(1); }
void TobrelMain::play2_Click() { choosePlayers(2); }

// Every choice, the mode already on included, starts a new game.
void TobrelMain::choosePlayers(int players)
{
    const PlayersChoice &choice = choices[static_cast<std::size_t>(players - 1)];
    menuItem(choice.tick)->setChecked(true);
    menuItem(choice.clear)->setChecked(false);
    setCaption("Label1", QString::fromLatin1(choice.secondPlayer));
    setCaption("Label9", QString::fromLatin1(choice.secondPlayer));
    MenuNewgame_Click();
    for (const auto &[button, shown] : choice.rollButtons)
        setShown(button, shown);
}
