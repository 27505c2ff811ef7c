// Help: the Features and About windows. Each opens beside the game window
// without an owner, so it outlives the game window.

#include "game/TobrelMain.h"
#include "info/Form3.h"
#include "info/Form4.h"

void TobrelMain::Features_Click()
{
    Form4::load();
}

void TobrelMain::MenuHelp_Click()
{
    Form3::load();
}
