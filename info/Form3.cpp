#include "info/Form3.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "info/Form3Design.h"
#include "info/InfoWindow.h"

using namespace tobrel;

void Form3::load()
{
    if (!info::loadedWindow(QStringLiteral("Form3")))
        new Form3;  // destroys itself when closed
}

Form3::Form3()
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("About The Game of Tobrel"));
    setWindowIcon(QIcon(design::picture(QStringLiteral(":/assets/icon.png"))));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(design::designFont(design::windowFont, font()));
    resize(design::twipsToPixels(form3WidthTwips), design::twipsToPixels(form3HeightTwips));

    controls_ = design::buildDesign(this, form3Controls());
    design::stackTopFirst(controls_, form3Stacking());
    design::setTabOrder(controls_, form3TabOrder());
    auto *close = qobject_cast<QPushButton *>(controls_.value(QStringLiteral("Command1")));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &Form3::Command1_Click);
    controls_.value(QStringLiteral("Text1"))->setFocus();

    Form_Load();
}

void Form3::Form_Load()
{
    show();
}

void Form3::Command1_Click()
{
    close();
}

// Map 1's board, once, at its own size from the top-left corner; the window's
// colour shows beyond it when the window is larger.
void Form3::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, design::picture(QString::fromLatin1(form3Background)));
}

// Enter presses the default button from whichever control has the focus.
void Form3::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        qobject_cast<QPushButton *>(controls_.value(QStringLiteral("Command1")))->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
