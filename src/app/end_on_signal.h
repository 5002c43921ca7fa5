// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace qx {

// SIGTERM and SIGHUP (a desktop logout, a closed terminal) end the program
// as a close without questions: open dialogs and edit forms are cancelled
// (their transactions and row locks go), the closing question is answered
// "Tak" (the last firm and owner and the settings are kept), then the main
// window closes and the run ends with 0. The handler only writes a byte into
// a socket pair; the rest runs in the event loop. The previous handlers come
// back when this object goes.
class ZakonczenieNaSygnal : public QObject {
public:
    ZakonczenieNaSygnal();
    ~ZakonczenieNaSygnal() override;

private:
    void odebrano();
    void krok();

    QSocketNotifier* powiadomienie_ = nullptr;
    struct sigaction poprzednieTerm_ {};
    struct sigaction poprzednieHup_ {};
    int kroki_ = 0;
    bool trwa_ = false;
};

} // namespace qx
