// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateEdit>
#include <functional>

// The date picker of the entry forms: a date, or none shown as
// "nie określono"; the set-by-hand mark (Znacznik) turns 1 when the user
// changes the date and stays until Resetuj, which the form calls in place
// at each preparation. Only the user's changes call Wpisano.
namespace qx {

class TQXDateEdit : public QDateEdit {
public:
    explicit TQXDateEdit(QWidget* parent = nullptr);

    int Znacznik = 0;

    // The date held; null when none.
    QDate Data() const;
    // Sets it from code: no Wpisano, the mark unchanged; a null date shows
    // "nie określono".
    void UstawDate(const QDate& d);
    // A fresh picker: no mark, no date.
    void Resetuj();

    // The user's change; null when the date was emptied.
    std::function<void(const QDate&)> Wpisano;

private:
    bool ustawia_ = false;
};

} // namespace qx
