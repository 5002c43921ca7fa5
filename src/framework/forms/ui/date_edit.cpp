// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/date_edit.h"
#include "core/common/formatter.h"

namespace qx {

namespace {
// The day before every date a document may carry: shown as no date.
const QDate kBrak(1899, 12, 30);
} // namespace

TQXDateEdit::TQXDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(FormatPolaDaty);
    setMinimumDate(kBrak);
    setSpecialValueText(QStringLiteral("nie określono"));
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (ustawia_)
            return;
        Znacznik = 1;
        if (Wpisano)
            Wpisano(d == kBrak ? QDate() : d);
    });
}

QDate TQXDateEdit::Data() const
{
    const QDate d = date();
    return d == kBrak ? QDate() : d;
}

void TQXDateEdit::UstawDate(const QDate& d)
{
    ustawia_ = true;
    setDate(d.isValid() ? d : kBrak);
    ustawia_ = false;
}

void TQXDateEdit::Resetuj()
{
    UstawDate(QDate());
    Znacznik = 0;
}

} // namespace qx
