// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/recording_presenter.h"

#include "core/messages/message_box_flags.h"

namespace qx {

RecordingPresenter::RecordingPresenter(QList<int> answers)
    : previous_(setMessagePresenter(this)), answers_(std::move(answers))
{
}

RecordingPresenter::~RecordingPresenter()
{
    setMessagePresenter(previous_);
}

void RecordingPresenter::clear()
{
    messages_.clear();
    focus_.clear();
}

int RecordingPresenter::show(const QString& text, const QString& caption, int flags)
{
    messages_.append(RecordedMessage{text, caption, flags});
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    return OdpowiedzBezUzytkownika(flags);
}

void RecordingPresenter::focus(QObject* tabSheet, QObject* control)
{
    focus_.append(RecordedFocus{tabSheet, control});
    if (previous_)
        previous_->focus(tabSheet, control);
}

} // namespace qx
