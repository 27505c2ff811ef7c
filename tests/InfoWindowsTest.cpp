// The About and Features windows: their designs, opening them from the Help
// menu, closing them, and living beside (and after) the game window.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include "Ui.h"
#include "info/Form3Design.h"

using namespace test;

namespace {

// The game window with the Help menu at hand; no information window is left
// over for the next test.
class InfoWindows : public GameWindow {
protected:
    // The information windows have no parent, so destroying the game window would not take them
    // along. They go first, while the base fixture is still whole.
    void TearDown() override
    {
        for (const char *name : {"Form3", "Form4"}) {
            // windowsNamed() returns a list of its own, so deleting a window does not disturb the
            // loop.
            for (QWidget *window : windowsNamed(name))
                delete window;
        }
        GameWindow::TearDown();
    }

    // Every top-level window of that name, closed or not, until it is destroyed.
    static QWidgetList windowsNamed(const char *name)
    {
        QWidgetList found;
        // topLevelWidgets() lists hidden windows too, which is how one that is closed but not yet
        // destroyed is still found.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->objectName() == QLatin1String(name))
                found.push_back(window);
        }
        return found;
    }

    // Clicks the Help item and returns the one window of that name.
    QWidget *open(const char *helpItem, const char *name)
    {
        item(helpItem)->trigger();
        const QWidgetList windows = windowsNamed(name);
        EXPECT_EQ(windows.size(), 1) << name;
        // An ASSERT macro cannot be used in a function that returns a value. The failure is
        // recorded above and nullptr is returned, so callers have to check the result before using
        // it.
        if (windows.size() != 1)
            return nullptr;
        // A window is shown asynchronously; waiting here lets callers click and grab at once.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(windows.front()));
        return windows.front();
    }
    // The item named MenuHelp opens the About window, not a help page.
    QWidget *openAbout() { return open("MenuHelp", "Form3"); }
    QWidget *openFeatures() { return open("Features", "Form4"); }

    // Runs the deletions that closing has queued. Until then a closed window still exists, and
    // windowsNamed() still counts it.
    static void destroyClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Compares by colour, so the grabbed window and the board may have different pixel formats.
QColor pixel(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

using AboutWindow = InfoWindows;

TEST_F(AboutWindow, OpensAsDesigned)
{
    QWidget *about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About The Game of Tobrel");
    EXPECT_FALSE(about->windowIcon().isNull());
    EXPECT_EQ(about->size(), QSize(478, 201));
    // Without an owner the window can outlive the game window, which the quitting test at the end
    // relies on.
    EXPECT_EQ(about->parentWidget(), nullptr) << "no owner window";
    EXPECT_FALSE(about->isModal());

    struct Place {
        const char *name;
        QPoint topLeft;
        QSize size;  // empty: sized to its caption
    };
    const Place places[] = {
        {"Label1", {103, 7}, {}},   {"Text1", {28, 42}, {421, 106}}, {"Command1", {28, 161}, {162, 29}},
        {"Label2", {231, 161}, {}}, {"List1", {362, 161}, {110, 17}},
    };
    for (const Place &p : places) {
        QWidget *widget = child(about, p.name);
        EXPECT_EQ(widget->pos(), p.topLeft) << p.name;
        // A place written with {} holds an invalid QSize, which counts as empty, so the expected
        // size is then the widget's own size hint.
        EXPECT_EQ(widget->size(), p.size.isEmpty() ? widget->sizeHint() : p.size) << p.name;
    }

    auto *title = child<QLabel>(about, "Label1");
    EXPECT_EQ(title->text(), "The Game of Tobrel");
    EXPECT_EQ(title->font().family(), "Liberation Serif");
    EXPECT_EQ(title->font().pointSizeF(), 18);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Only the horizontal flag is tested; the vertical alignment is left open.
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);
    auto *thanks = child<QLabel>(about, "Label2");
    EXPECT_EQ(thanks->text(), "Speacial thanks to:");
    EXPECT_EQ(thanks->font().pointSizeF(), 9.75);
    EXPECT_TRUE(thanks->font().bold());
    EXPECT_EQ(thanks->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    auto *text = child<QPlainTextEdit>(about, "Text1");
    EXPECT_TRUE(text->isReadOnly());
    // The text is stored with CR LF, while the text box hands back its lines with a plain LF.
    EXPECT_EQ(text->toPlainText(), QString::fromLatin1(tobrel::aboutText()).replace("\r\n", "\n"));
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Lines wrap at the width of the box, so no horizontal scroll bar is needed.
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    auto *close = child<QPushButton>(about, "Command1");
    EXPECT_EQ(close->text(), "Click Me to Close");
    EXPECT_EQ(close->font().family(), "Liberation Sans");
    EXPECT_EQ(close->font().pointSizeF(), 13.5);
    EXPECT_FALSE(close->font().bold());
    // Being the default button is what lets Enter press it from the other controls.
    EXPECT_TRUE(close->isDefault());

    auto *list = child<QListWidget>(about, "List1");
    // item() returns nullptr past the end, so the count has to hold before the two entries are
    // read.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "The List");
    EXPECT_FALSE(list->item(1)->text().isEmpty());
    // Sorting could move "The List" away from the first row, the one on show when the window
    // opens.
    EXPECT_FALSE(list->isSortingEnabled());
    // The labels lie beneath the other controls.
    const QObjectList &stack = about->children();
    // The children list is also the stacking order, the earliest lowest.
    EXPECT_LT(stack.indexOf(thanks), stack.indexOf(list));
    EXPECT_LT(stack.indexOf(title), stack.indexOf(text));

    // The focus starts in the text and goes on to the button and the list.
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    // The application has a focus widget only while one of its windows is active, hence the wait
    // before this.
    EXPECT_EQ(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), close);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list);
    // The third Tab comes round to the start, which shows that the ring has just these three
    // stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), text) << "the labels take no focus";
}

TEST(AboutText, IsNineParagraphsOfShortWindowsLines)
{
    const QString letter = QString::fromLatin1(tobrel::aboutText());
    // The last two characters are cut off below, so they have to be the final line end.
    ASSERT_TRUE(letter.endsWith("\r\n"));
    // Matches an LF with another character than CR before it, or a CR with another character than
    // LF after it.
    EXPECT_FALSE(letter.contains(QRegularExpression("[^\r]\n|\r[^\n]"))) << "every line ends with CR LF";
    const QStringList lines = letter.chopped(2).split("\r\n");
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 83) << line.toStdString();
    // A blank line between paragraphs shows up as two line ends in a row.
    const QStringList paragraphs = letter.chopped(2).split("\r\n\r\n");
    // Stops here on a wrong count, as paragraphs[5] is read below.
    ASSERT_EQ(paragraphs.size(), 9);
    EXPECT_TRUE(paragraphs.front().startsWith("The Game of Tobrel:"));
    EXPECT_TRUE(paragraphs[5].endsWith("@example.org"));
    for (const QString &paragraph : paragraphs)
        EXPECT_FALSE(paragraph.trimmed().isEmpty());
}

TEST_F(AboutWindow, ShowsTheBoardOnceAtItsOwnSizeBehindTransparentLabels)
{
    QWidget *about = openAbout();
    ASSERT_NE(about, nullptr);
    const QPoint buttonAt = child(about, "Command1")->pos();
    // Larger than the 560 by 400 board, so there is room to the right and below where a repeated
    // or stretched picture would show.
    about->resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(child(about, "Command1")->pos(), buttonAt) << "controls keep their places";

    QImage board = tobrel::design::picture(QString::fromLatin1(tobrel::form3Background)).toImage();
    ASSERT_EQ(board.size(), QSize(560, 400));
    const QImage shown = about->grab().toImage();
    const QColor window = about->palette().color(QPalette::Window);
    // Along the top edge and the left edge, clear of every control.
    for (int x = 0; x < 700; x += 7) {
        // Samples fall at 0, 7, 14 and so on up to 693: the first 80 are on the board, the last 20
        // beyond it show the plain window colour.
        const QColor expected = x < 560 ? pixel(board, x, 2) : window;
        ASSERT_EQ(pixel(shown, x, 2), expected) << "x " << x;
    }
    for (int y = 0; y < 500; y += 7) {
        // Down the side, 58 samples lie on the board, the last at 399, and 14 lie below it.
        const QColor expected = y < 400 ? pixel(board, 3, y) : window;
        ASSERT_EQ(pixel(shown, 3, y), expected) << "y " << y;
    }
    // Around the title's letters the board shows through.
    const QPoint labelCorner = child(about, "Label1")->pos();
    // The label's corner is clear of the letters, so a label with a background of its own would
    // differ here.
    EXPECT_EQ(pixel(shown, labelCorner.x(), labelCorner.y()), pixel(board, labelCorner.x(), labelCorner.y()));
}

TEST_F(AboutWindow, EnterInEveryControlPressesClickMeToClose)
{
    for (const char *name : {"Text1", "Command1", "List1"}) {
        // Qt tells the main Enter key, Key_Return, from the one on the number pad, Key_Enter.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(testing::Message() << name << " key " << key);
            // Each round destroys its window. The guarded pointer turns null then, and the next
            // round opens a new one.
            QPointer<QWidget> about = openAbout();
            ASSERT_NE(about, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(about));
            QWidget *target = child(about, name);
            target->setFocus();
            // Makes sure the key is really tried from this control and not from the one that had
            // the focus at first.
            ASSERT_EQ(QApplication::focusWidget(), target);
            QTest::keyClick(target, key);
            // Closing only queues the deletion, so the pointer would not be null yet without this.
            destroyClosedWindows();
            EXPECT_TRUE(about.isNull());
        }
    }
}

TEST_F(AboutWindow, TypingLeavesTheLetterAsItIs)
{
    QWidget *about = openAbout();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    auto *text = child<QPlainTextEdit>(about, "Text1");
    const QString letter = text->toPlainText();
    // Gives Ctrl+V something to insert, or the paste below would prove nothing.
    QApplication::clipboard()->setText("pasted");
    // With everything selected, a single key that got through would replace or remove the whole
    // letter.
    text->selectAll();
    QTest::keyClicks(text, "typed");
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Tab})
        QTest::keyClick(text, key);
    // Tab moves the focus on to the button, so it is brought back before the Ctrl keys.
    text->setFocus();
    for (Qt::Key key : {Qt::Key_V, Qt::Key_X, Qt::Key_Z})
        QTest::keyClick(text, key, Qt::ControlModifier);
    EXPECT_EQ(text->toPlainText(), letter);
    // None of these keys may close the window either.
    EXPECT_FALSE(about->isHidden());
}

using FeaturesWindow = InfoWindows;

TEST_F(FeaturesWindow, OpensAsDesigned)
{
    QWidget *features = openFeatures();
    ASSERT_NE(features, nullptr);
    EXPECT_EQ(features->windowTitle(), "Features in The Game of Tobrel");
    EXPECT_TRUE(features->windowIcon().isNull()) << "no icon of its own";
    EXPECT_EQ(features->size(), QSize(393, 223));
    EXPECT_EQ(features->parentWidget(), nullptr);

    const QColor darkRed(64, 0, 0), green(0, 128, 0);
    struct Row {
        const char *name;
        QPoint topLeft;
        const char *caption;
        QColor colour;
    };
    const Row rows[] = {
        {"Label1", {21, 14}, "Players:", darkRed},
        {"Label2", {112, 14}, "1 & 2 player modes.", green},
        {"Label3", {21, 42}, "Maps:", darkRed},
        {"Label4", {112, 42}, "2 maps to race on.", green},
        {"Label5", {21, 70}, "Dificulty:", darkRed},
        {"Label6", {112, 70}, "Several Random Seeds to choose", green},
        {"Label7", {112, 91}, "from including customization.", green},
        {"Label8", {21, 119}, "Wish List:", darkRed},
        {"Label9", {112, 119}, "High Scores, Save Feature, More", green},
        {"Label10", {112, 140}, "Maps, Better way to store images.", green},
    };
    // The captions are compared letter by letter, and every label shares the same bold 12 point
    // font.
    for (const Row &row : rows) {
        auto *label = child<QLabel>(features, row.name);
        EXPECT_EQ(label->pos(), row.topLeft) << row.name;
        EXPECT_EQ(label->text(), row.caption) << row.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), row.colour) << row.name;
        EXPECT_EQ(label->font().family(), "Liberation Sans") << row.name;
        EXPECT_EQ(label->font().pointSizeF(), 12) << row.name;
        EXPECT_TRUE(label->font().bold()) << row.name;
        // Unlike the About window's labels, these paint their own background, in the window's
        // colour, so they look the same as transparent ones.
        EXPECT_TRUE(label->autoFillBackground()) << row.name << " is opaque";
        EXPECT_EQ(label->palette().color(QPalette::Window), features->palette().color(QPalette::Window)) << row.name;
        EXPECT_TRUE(label->alignment() & Qt::AlignLeft) << row.name;
    }

    auto *close = child<QPushButton>(features, "Command1");
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(close->geometry(), QRect(154, 182, 92, 29));
    EXPECT_EQ(close->font().pointSizeF(), 12);
    EXPECT_TRUE(close->font().bold());
    // In the About window the matching button is the default one; here it is not.
    EXPECT_FALSE(close->isDefault());

    // The button holds the focus: nothing else takes it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(features));
    // The focus lands on the button because it is the only control that accepts it.
    EXPECT_EQ(QApplication::focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), close);
    // findChildren() also goes through nested widgets, so a focusable control inside another would
    // be caught.
    const QList<QWidget *> controls = features->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control != close)
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
    }
}

using Loading = InfoWindows;

// The information windows open before the same Help items are clicked again.
struct AlreadyOpen {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    bool about;
    bool features;
};

// Lets GoogleTest print the case by name when a test fails.
void PrintTo(const AlreadyOpen &open, std::ostream *os)
{
    *os << open.name;
}

// InfoWindows already derives from testing::Test. TestWithParam would bring in a second copy of
// it, so only the parameter interface is added.
class SecondHelpClick : public InfoWindows, public testing::WithParamInterface<AlreadyOpen> {};

// Each window is found by its own name: a second click neither opens another
// window of its kind nor loads the open one again, and leaves the other kind alone.
TEST_P(SecondHelpClick, ChangesNothing)
{
    const AlreadyOpen &open = GetParam();
    QWidget *about = open.about ? openAbout() : nullptr;
    QWidget *features = open.features ? openFeatures() : nullptr;
    // Also fails when a wanted window did not open, which the null checks below would otherwise
    // skip over in silence.
    ASSERT_EQ(about != nullptr, open.about);
    ASSERT_EQ(features != nullptr, open.features);
    if (about) {
        // Scroll position and focus serve as marks: a window loaded again would start at the top
        // with the focus in the text.
        child<QPlainTextEdit>(about, "Text1")->verticalScrollBar()->setValue(3);
        child(about, "List1")->setFocus();
        item("MenuHelp")->trigger();
    }
    if (features) {
        // The moved position is the mark for this window, which has nothing to scroll.
        features->move(40, 60);
        item("Features")->trigger();
    }
    QApplication::processEvents();

    // A window that was not opened has to be absent too, so a click on one Help item cannot bring
    // up the other.
    EXPECT_EQ(windowsNamed("Form3"), about ? QWidgetList{about} : QWidgetList{});
    EXPECT_EQ(windowsNamed("Form4"), features ? QWidgetList{features} : QWidgetList{});
    if (about) {
        EXPECT_EQ(child<QPlainTextEdit>(about, "Text1")->verticalScrollBar()->value(), 3);
        // This is the focus the window remembers for itself, valid even while another window is
        // active.
        EXPECT_EQ(about->focusWidget(), child(about, "List1")) << "not loaded again";
    }
    if (features)
        EXPECT_EQ(features->pos(), QPoint(40, 60));
}

// Each window is tried alone and then beside the other.
INSTANTIATE_TEST_SUITE_P(Loading, SecondHelpClick,
                         testing::Values(AlreadyOpen{"OnlyAbout", true, false}, AlreadyOpen{"OnlyFeatures", false, true},
                                         AlreadyOpen{"Both", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Loading, EveryOpeningStartsFromTheDesign)
{
    // The button and the window's own close box have to lead to the same end.
    const std::pair<const char *, std::function<void(QWidget *)>> closings[] = {
        {"Click Me to Close", [](QWidget *about) { QTest::mouseClick(child(about, "Command1"), Qt::LeftButton); }},
        {"the close box", [](QWidget *about) { EXPECT_TRUE(about->close()); }},
    };
    for (const auto &[how, closeIt] : closings) {
        SCOPED_TRACE(how);
        QPointer<QWidget> about = openAbout();
        ASSERT_NE(about, nullptr);
        // Leaves two traces, a scrolled text and a selected row, that must not come back in the
        // next window.
        child<QPlainTextEdit>(about, "Text1")->verticalScrollBar()->setValue(5);
        child<QListWidget>(about, "List1")->setCurrentRow(1);
        closeIt(about);
        destroyClosedWindows();
        ASSERT_TRUE(about.isNull()) << "closing destroys the window";

        QWidget *again = openAbout();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(child<QPlainTextEdit>(again, "Text1")->verticalScrollBar()->value(), 0);
        auto *list = child<QListWidget>(again, "List1");
        EXPECT_TRUE(list->selectedItems().isEmpty());
        // Asks for the item at the top left corner of the list, so it checks what is on show and
        // not just the order of the entries.
        QListWidgetItem *onShow = list->itemAt(list->viewport()->rect().topLeft());
        ASSERT_NE(onShow, nullptr);
        EXPECT_EQ(onShow->text(), "The List");
        // The next round expects openAbout() to find exactly one window, so this one has to go
        // first.
        closeIt(again);
        destroyClosedWindows();
    }
}

TEST_F(Loading, BothStayOpenWhileTheGameRollsAndStartsANewGame)
{
    QPointer<QWidget> about = openAbout();
    QPointer<QWidget> features = openFeatures();
    ASSERT_TRUE(about && features);
    // A modal window would block the clicks on the game that follow.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With base 3, one click uses both queued rolls: 2 moves player 1 and 1 moves player 2, whom
    // the computer plays.
    dice->queueRolls(3, {2, 1});
    click("Command1");
    EXPECT_EQ(tobrel::Module1().player1Square, 2);
    EXPECT_EQ(tobrel::Module1().player2Square, 1);
    item("MenuNewgame")->trigger();
    // New Game still resets the play while both windows stand open.
    EXPECT_EQ(tobrel::Module1().player1Square, 0);
    EXPECT_EQ(text("Text1"), "0");
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(features->isVisible());

    // Each closes by its own button, the other staying open.
    QTest::mouseClick(child(features, "Command1"), Qt::LeftButton);
    destroyClosedWindows();
    EXPECT_TRUE(features.isNull());
    // The pointer is used next, so a window that went with the other one ends the test here.
    ASSERT_FALSE(about.isNull());
    EXPECT_TRUE(about->isVisible());
    // Both windows name their button Command1, so the search has to start from the right window.
    QTest::mouseClick(child(about, "Command1"), Qt::LeftButton);
    destroyClosedWindows();
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Loading, QuittingTheGameLeavesTheInformationWindowsWorking)
{
    QPointer<QWidget> about = openAbout();
    QPointer<QWidget> features = openFeatures();
    ASSERT_TRUE(about && features);
    item("MenuQuit")->trigger();
    destroyClosedWindows();
    // Only once the game window is really gone do the checks below show that the others live
    // without it.
    ASSERT_TRUE(window.isNull());

    ASSERT_FALSE(features.isNull());
    EXPECT_TRUE(features->isVisible());
    // Uses the button and not close(), to show that its click still works with the game window
    // destroyed.
    QTest::mouseClick(child(features, "Command1"), Qt::LeftButton);
    destroyClosedWindows();
    EXPECT_TRUE(features.isNull()) << "its Close still closes it";

    ASSERT_FALSE(about.isNull());
    EXPECT_TRUE(about->isVisible());
    // The About window goes by its close box, so both ways of closing are tried after quitting.
    EXPECT_TRUE(about->close());
    destroyClosedWindows();
    EXPECT_TRUE(about.isNull());
}

}  // namespace
