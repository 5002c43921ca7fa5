// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace qx {

// The label of formatted messages: it shows message markup (or plain text)
// through MarkupNaRichText; links and pictures never open.
class TMarkupLabel : public QLabel {
public:
    explicit TMarkupLabel(QWidget* parent = nullptr);
    // Markup when it begins with "<", plain text otherwise.
    void UstawMarkup(const QString& tekst);
    const QString& Markup() const { return markup_; }

private:
    QString markup_;
};

} // namespace qx
