// The guard that the test main() installs: a box nobody answers is closed
// and named, instead of holding the test until CTest's timeout.

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

void openABoxNobodyAnswers()
{
    QMessageBox box(QMessageBox::NoIcon, "The Game of Tobrel", "The winner is player #2!");
    QTimer::singleShot(10000, &box, [&box] { box.done(QMessageBox::Ok); });  // without the guard
    box.exec();
}

TEST(BoxGuard, ClosesABoxNobodyAnswersAndFailsWithItsTitleAndText)
{
    QElapsedTimer open;
    open.start();
    EXPECT_NONFATAL_FAILURE(openABoxNobodyAnswers(),
                            "unexpected box \"The Game of Tobrel\": The winner is player #2!");
    EXPECT_LT(open.elapsed(), 5000);
}

}  // namespace
