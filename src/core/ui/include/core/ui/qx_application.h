// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/ui/message_box_presenter.h"

#include <QApplication>

namespace qx {

// The program's application object. It installs the QMessageBox presenter
// for its lifetime and catches every exception that escapes a slot or an
// event handler, showing it through ApplicationException, so that no
// exception crosses the Qt event loop.
class QxApplication : public QApplication {
public:
    QxApplication(int& argc, char** argv);
    ~QxApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    MessageBoxPresenter presenter_;
    MessagePresenter* previous_ = nullptr;
};

} // namespace qx
