// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/message_presenter.h"

#include "core/messages/message_box_flags.h"

#include <cstdio>

namespace qx {
namespace {

// Before the window library is up (or without one) nobody can answer.
class StderrPresenter final : public MessagePresenter {
public:
    int show(const QString& text, const QString& caption, int flags) override
    {
        const QByteArray line = (caption.isEmpty() ? text : caption + QStringLiteral(": ") + text).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        return OdpowiedzBezUzytkownika(flags);
    }
};

StderrPresenter& builtIn()
{
    static StderrPresenter presenter;
    return presenter;
}

MessagePresenter* current = nullptr;

} // namespace

int OdpowiedzBezUzytkownika(int flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    case MB_RETRYCANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

MessagePresenter& messagePresenter()
{
    return current ? *current : builtIn();
}

MessagePresenter* setMessagePresenter(MessagePresenter* presenter)
{
    MessagePresenter* previous = current;
    current = presenter;
    return previous;
}

} // namespace qx
