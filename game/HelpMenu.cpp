// Help: the Features and About windows.

#include "game/TobrelMain.h"

void TobrelMain::Features_Click() {}
void TobrelMain::MenuHelp_Click() {}
