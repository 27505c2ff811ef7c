#include "BoxGuard.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <string>

namespace test {

namespace {

// Much longer than a test takes to answer a box it expects. Once one box went
// unanswered, the test has failed and the next ones go sooner, but still after
// a test's own answer would have come.
constexpr qint64 patienceMs = 3000;
constexpr qint64 patienceAfterFailureMs = 250;

std::string described(const QWidget *window)
{
    std::string text = '"' + window->windowTitle().toStdString() + '"';
    if (const auto *box = qobject_cast<const QMessageBox *>(window))
        text += ": " + box->text().toStdString();
    else if (const auto *input = qobject_cast<const QInputDialog *>(window))
        text += ": " + input->labelText().toStdString();
    return text;
}

}  // namespace

BoxGuard::BoxGuard()
{
    poll_.setInterval(100);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { look(); });
    poll_.start();
}

void BoxGuard::OnTestStart(const testing::TestInfo &)
{
    open_ = nullptr;
    failed_ = false;
}

void BoxGuard::look()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != open_) {
        open_ = modal;
        openFor_.start();
    }
    if (!modal || openFor_.elapsed() < (failed_ ? patienceAfterFailureMs : patienceMs))
        return;
    ADD_FAILURE() << "unexpected box " << described(modal);
    failed_ = true;
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

}  // namespace test
