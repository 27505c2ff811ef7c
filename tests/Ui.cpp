/*
 * Drives a real Qt window from tests and feeds it queued numbers in place of random ones. SetUp
 * resets the shared game state, hands the number source to the window and keeps a plain pointer to
 * it, so a test can queue draws before it clicks. Modal boxes are answered from a timer, so the
 * answer must be armed before the click that opens the box; clickToWin joins both steps.
 */
#include "Ui.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace test {

testing::AssertionResult showsWholeCaption(const QLabel *label)
{
    const QSize caption = label->fontMetrics().size(0, label->text());
    const QSize room = label->contentsRect().size();
    if (room.width() < caption.width() || room.height() < caption.height())
        return testing::AssertionFailure() << label->objectName().toStdString() << " is " << room.width() << " x "
                                           << room.height() << " for \"" << label->text().toStdString() << "\" of "
                                           << caption.width() << " x " << caption.height();
    // The label's geometry is in its parent's coordinates, so the two rectangles compare directly.
    if (!label->parentWidget()->contentsRect().contains(label->geometry()))
        return testing::AssertionFailure() << label->objectName().toStdString() << " stands out of its container";
    return testing::AssertionSuccess();
}

void whenModal(std::function<void(QWidget *)> answer)
{
    // No parent owns the timer: it polls until a modal window turns up, then removes itself.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer)] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped first, or an answer that runs the event loop could be called again. The
            // deletion is deferred, so the stored answer outlives its own call.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

void acceptNextMessage(QString *text, std::function<void()> whileOpen)
{
    whenModal([text, whileOpen = std::move(whileOpen)](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr) << "the modal window is no message box";
        // Read before the click that closes the box.
        if (text)
            *text = box->text();
        if (whileOpen)
            whileOpen();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

float ScriptedRandom::next()
{
    if (draws.empty()) {
        ADD_FAILURE() << "the game drew more numbers than the test queued";
        // The failure is recorded, but the game still gets a number and can go on.
        return 0.0f;
    }
    const float r = draws.front();
    draws.pop_front();
    return r;
}

void ScriptedRandom::queueRolls(int base, std::initializer_list<int> rolls)
{
    // Aims at the middle of each roll's share of [0, 1), clear of rounding at the edges: with base
    // 3, roll 1 queues 0.167 and roll 3 queues 0.833.
    for (int roll : rolls)
        draws.push_back((static_cast<float>(roll) - 0.5f) / static_cast<float>(base));
}

void GameWindow::SetUp()
{
    tobrel::Module1() = {};
    auto scripted = std::make_unique<ScriptedRandom>();
    // Taken before the move, which leaves `scripted` empty.
    dice = scripted.get();
    window = new TobrelMain(std::move(scripted));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void GameWindow::TearDown()
{
    // The QPointer is null if the window is already gone, and deleting null does nothing.
    delete window.data();
}

bool GameWindow::shown(const char *name) const
{
    // isVisible() would also be false whenever a parent is hidden.
    return !control(name)->isHidden();
}

QString GameWindow::text(const char *name) const
{
    QWidget *widget = control(name);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    ADD_FAILURE() << name << " has no text";
    return {};
}

std::vector<QString> GameWindow::shownPieces() const
{
    std::vector<QString> names;
    for (int n = 1; n <= 80; ++n) {
        if (n == 31 || n == 32)
            continue;  // the boards
        const QByteArray name = QStringLiteral("Picture%1").arg(n).toLatin1();
        if (shown(name.constData()))
            names.push_back(QString::fromLatin1(name));
    }
    return names;
}

void GameWindow::click(const char *button)
{
    QTest::mouseClick(control(button), Qt::LeftButton);
}

QString GameWindow::clickToWin(const char *button, std::function<void()> whileOpen)
{
    QString message;
    // Armed before the click, because a box with its own event loop keeps click() from returning
    // until it is closed.
    acceptNextMessage(&message, std::move(whileOpen));
    click(button);
    EXPECT_FALSE(message.isEmpty()) << "no winner message after " << button;
    return message;
}

}  // namespace test
