// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/message_presenter.h"

#include <QList>
#include <QString>

class QObject;

namespace qx {

struct RecordedMessage {
    QString text;
    QString caption;
    int flags = 0;
};

struct RecordedFocus {
    QObject* tabSheet = nullptr;
    QObject* control = nullptr;
};

// For tests: while it lives, every message box is recorded instead of shown
// and answered from a script (then as nobody-there would answer). Focus
// requests are recorded and still passed to the presenter it replaced, so a
// window library's focusing keeps working under it. Restores the previous
// presenter when it goes out of scope.
class RecordingPresenter final : public MessagePresenter {
public:
    explicit RecordingPresenter(QList<int> answers = {});
    ~RecordingPresenter() override;
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    // Queues the answer of the next box.
    void answer(int id) { answers_.append(id); }

    const QList<RecordedMessage>& messages() const { return messages_; }
    const QList<RecordedFocus>& focusRequests() const { return focus_; }
    void clear();

    int show(const QString& text, const QString& caption, int flags) override;
    void focus(QObject* tabSheet, QObject* control) override;

private:
    MessagePresenter* previous_;
    QList<int> answers_;
    QList<RecordedMessage> messages_;
    QList<RecordedFocus> focus_;
};

} // namespace qx
