// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_on_signal.h"

#include "shell/closing/closing_dialog.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qx {

namespace {

// [0] written by the handler, [1] read in the event loop.
int gniazda[2] = {-1, -1};

extern "C" void naSygnal(int)
{
    const int blad = errno;
    const char bajt = 1;
    [[maybe_unused]] const ssize_t zapisano = ::write(gniazda[0], &bajt, 1);
    errno = blad;
}

// Enough turns of the loop for nested dialogs to unwind; a close that still
// hangs after them ends the loop anyway.
constexpr int NajwiecejKrokow = 400;

} // namespace

ZakonczenieNaSygnal::ZakonczenieNaSygnal()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gniazda) != 0)
        return;
    // A full pair never blocks the handler: one byte waiting is enough.
    ::fcntl(gniazda[0], F_SETFL, ::fcntl(gniazda[0], F_GETFL) | O_NONBLOCK);
    powiadomienie_ = new QSocketNotifier(gniazda[1], QSocketNotifier::Read, this);
    connect(powiadomienie_, &QSocketNotifier::activated, this, [this] { odebrano(); });
    struct sigaction akcja {};
    akcja.sa_handler = naSygnal;
    sigemptyset(&akcja.sa_mask);
    akcja.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &akcja, &poprzednieTerm_);
    ::sigaction(SIGHUP, &akcja, &poprzednieHup_);
}

ZakonczenieNaSygnal::~ZakonczenieNaSygnal()
{
    if (!powiadomienie_)
        return;
    ::sigaction(SIGTERM, &poprzednieTerm_, nullptr);
    ::sigaction(SIGHUP, &poprzednieHup_, nullptr);
    delete powiadomienie_;
    ::close(gniazda[0]);
    ::close(gniazda[1]);
    gniazda[0] = gniazda[1] = -1;
}

void ZakonczenieNaSygnal::odebrano()
{
    char bufor[16];
    while (::recv(gniazda[1], bufor, sizeof bufor, MSG_DONTWAIT) > 0) {
    }
    if (trwa_)
        return;
    trwa_ = true;
    krok();
}

// One turn: the innermost window that waits for the user goes, and the
// next turn comes once its loop has unwound.
void ZakonczenieNaSygnal::krok()
{
    if (++kroki_ > NajwiecejKrokow) {
        QCoreApplication::exit(0);
        return;
    }
    QTimer::singleShot(0, this, [this] { krok(); });
    if (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
        return;
    }
    if (QWidget* okno = QApplication::activeModalWidget()) {
        if (auto* pytanie = dynamic_cast<TFClosing*>(okno))
            pytanie->BYes()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(okno))
            // Past the forms' own "save the changes?" question: cancelled.
            dialog->QDialog::done(QDialog::Rejected);
        else
            okno->close();
        return;
    }
    if (FMain && FMain->isVisible()) {
        FMain->close();
        return;
    }
    QCoreApplication::exit(0);
}

} // namespace qx
