#include "info/Form4.h"

#include <QPushButton>

#include "info/Form4Design.h"
#include "info/InfoWindow.h"

using namespace tobrel;

void Form4::load()
{
    if (!info::loadedWindow(QStringLiteral("Form4")))
        new Form4;  // destroys itself when closed
}

Form4::Form4()
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Features in The Game of Tobrel"));
    // No icon of its own, not even the application's: the frame shows what
    // the desktop shows for a window without one.
    setWindowIcon(QIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(design::designFont(design::windowFont, font()));
    resize(design::twipsToPixels(form4WidthTwips), design::twipsToPixels(form4HeightTwips));

    const auto controls = design::buildDesign(this, form4Controls());
    auto *close = qobject_cast<QPushButton *>(controls.value(QStringLiteral("Command1")));
    connect(close, &QPushButton::clicked, this, &Form4::Command1_Click);
    close->setFocus();  // the only control that takes the focus

    Form_Load();
}

void Form4::Form_Load()
{
    show();
}

void Form4::Command1_Click()
{
    close();
}
