// Options, Players: one player against the computer, or two players.

#include "game/TobrelMain.h"

void TobrelMain::play1_Click() {}
void TobrelMain::play2_Click() {}
