// Options, Random Base: the top value of a roll, a whole number from the menu
// or a custom value typed by the player.

#include <QAction>
#include <QInputDialog>
#include <QMessageBox>

#include "game/CustomBase.h"
#include "game/Module1.h"
#include "game/TobrelMain.h"

using namespace tobrel;

namespace {

const char *const numberItems[] = {"speed2", "speed3", "speed4", "speed5", "speed6"};

}  // namespace

// "2" to "6": that number ticked, the other four cleared; "Custom" keeps its mark.
void TobrelMain::chooseWholeBase(int base)
{
    for (int n = 2; n <= 6; ++n)
        menuItem(numberItems[n - 2])->setChecked(n == base);
    Module1().randomBase = std::int64_t{base};
}

void TobrelMain::speed2_Click() { chooseWholeBase(2); }
void TobrelMain::speed3_Click() { chooseWholeBase(3); }
void TobrelMain::speed4_Click() { chooseWholeBase(4); }
void TobrelMain::speed5_Click() { chooseWholeBase(5); }
void TobrelMain::speed6_Click() { chooseWholeBase(6); }

// Asks for a value until one reads as a number or the player cancels; Cancel
// keeps the base that was in force, so a roll always has a number to use.
// The text is kept as typed and read anew at every roll.
void TobrelMain::speed7_Click()
{
    for (const char *name : numberItems)
        menuItem(name)->setChecked(false);
    menuItem("speed7")->setChecked(true);

    const QString title = QStringLiteral("Customized Random Base");
    const QString refused = QStringLiteral(
        "The custom value must be a number from -%1 to %1, such as 4, 2.5 or -2, "
        "written with the digits 0 to 9 and a \".\" as the decimal point.")
        .arg(static_cast<qint64>(customBaseLimit));
    for (;;) {
        bool ok = false;
        const QString typed = QInputDialog::getText(this, title, QStringLiteral("Enter your custom value."),
                                                    QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
        std::string text = typed.toStdString();
        if (readCustomBase(text)) {
            Module1().randomBase = std::move(text);
            return;
        }
        QMessageBox::warning(this, title, refused);
    }
}
