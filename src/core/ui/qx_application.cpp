// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ui/qx_application.h"

#include "core/errors/exception.h"
#include "core/ui/application_exception.h"

namespace qx {

QxApplication::QxApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    previous_ = setMessagePresenter(&presenter_);
}

QxApplication::~QxApplication()
{
    if (&messagePresenter() == &presenter_)
        setMessagePresenter(previous_);
}

bool QxApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ApplicationException(e);
    } catch (...) {
        // Not one of ours nor a standard one: still never silent.
        ApplicationException(Exception(QStringLiteral("Wystąpił nieoczekiwany błąd.")));
    }
    return false;
}

} // namespace qx
