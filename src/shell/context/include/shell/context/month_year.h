// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

// The month/year frame of the quick month dialog without its labels: the
// date shown, moved by months, quarters and years, and the texts of the
// five labels. The dialog's keys call the moves.
namespace qx {

class TMiesiacRok {
public:
    void Ustaw(int rok, int miesiac);
    void UstawDate(const QDate& d);
    void ZmienMiesiac(int n);
    void ZmienRok(int n);
    void ZmienKwartal(int n);

    QDate Data() const { return data_; }
    int Rok() const { return rok_; }
    int Miesiac() const { return miesiac_; }
    // The chosen year differs from the one given to Ustaw.
    bool ZmianaRoku() const { return zmianaRoku_; }

    // "05.2011\r\n II .kw" for the centre; "MM.yyyy" around it.
    QString Biezacy() const;
    QString PoprzedniMiesiac() const;
    QString NastepnyMiesiac() const;
    QString PoprzedniRok() const;
    QString NastepnyRok() const;

    // The season picture of the day: "imChoinka", "imGwiazdka", ...
    static QString ObrazPoryRoku(const QDate& d);

private:
    QDate data_;
    int rok_ = 0;
    int miesiac_ = 0;
    int rokStartowy_ = 0;
    bool zmianaRoku_ = false;
};

} // namespace qx
