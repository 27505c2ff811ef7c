#pragma once
// A modal box that no test answers would hold its test in the box's event loop
// until CTest's timeout. The guard closes any modal window left open for a few
// seconds and fails the running test with the window's title and text.

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace test {

class BoxGuard : public testing::EmptyTestEventListener {
public:
    BoxGuard();

    void OnTestStart(const testing::TestInfo &) override;

private:
    void look();

    QTimer poll_;
    QPointer<QWidget> open_;  // the active modal window, open for `openFor_`
    QElapsedTimer openFor_;
    bool failed_ = false;     // a box already went unanswered in this test
};

}  // namespace test
