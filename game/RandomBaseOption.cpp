// Options, Random Base: the number of faces of the die.

#include "game/TobrelMain.h"

void TobrelMain::speed2_Click() {}
void TobrelMain::speed3_Click() {}
void TobrelMain::speed4_Click() {}
void TobrelMain::speed5_Click() {}
void TobrelMain::speed6_Click() {}
void TobrelMain::speed7_Click() {}
