// The six roll buttons: each runs the shared roll steps with its own rows.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "game/Module1.h"
#include "game/TobrelMain.h"

using namespace tobrel;

// The name is matched as text against the table in rollRows, so each string below must equal an
// entry there; a name not found gives no rows and the press does nothing.
void TobrelMain::runRollHandler(const char *handler)
{
    runPress(rollRows(handler), Module1(), *dice_, *this);
}

void TobrelMain::Command1_Click() { runRollHandler("Command1_Click"); }
void TobrelMain::Command2_Click() { runRollHandler("Command2_Click"); }
void TobrelMain::Command3_Click() { runRollHandler("Command3_Click"); }
void TobrelMain::Command4_Click() { runRollHandler("Command4_Click"); }
void TobrelMain::Command5_Click() { runRollHandler("Command5_Click"); }
void TobrelMain::Command6_Click() { runRollHandler("Command6_Click"); }

void TobrelMain::setPieceShown(const PieceBox &piece, bool shown)
{
    setShown(piece.name, shown);
}

void TobrelMain::setScoreText(const char *scoreBox, const std::string &text)
{
    qobject_cast<QLineEdit *>(control(scoreBox))->setText(QString::fromStdString(text));
}

void TobrelMain::showWinner(const char *message)
{
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), QString::fromLatin1(message), QMessageBox::Ok, this);
    // exec returns only when the box is closed, so finishRace resets the board after the players
    // have seen the final position.
    box.exec();
}
