// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>

// The state of the month/year picker without its widgets. Its value is the
// first day of the chosen month, or a null date when the month is left
// undetermined. A reference date before 2014-01-01 puts it in list mode
// (the reference month and the two after it); from 2014-01-01 on it is in
// classic mode (a tick box, a month and a year). A null date stands for the
// zero date and, as a reference, for 1899-12-30.
namespace qx {

class WyborMiesiacaRoku {
public:
    struct Pozycja {
        QString tekst;
        QDate dzien;   // the first day of the item's month (list mode)
    };

    static constexpr int RokMin = 1900;
    static constexpr int RokMax = 2900;
    static const QDate GranicaTrybuListy;   // 2014-01-01

    WyborMiesiacaRoku();

    void UstawDateOdniesienia(const QDate& data);
    void UstawDate(const QDate& data);
    QDate PobierzDate();
    bool TrybListy() const { return TrybListyWlaczony; }

    // The tick box changed (by the user or from code).
    void UstawOkreslony(bool zaznaczony);
    // The user chose an item of the combo or typed a year.
    void UstawIndeks(int indeks) { indeks_ = indeks; }
    void UstawRok(int rok) { rok_ = rok; }

    bool Okreslony() const { return okreslony_; }
    int Indeks() const { return indeks_; }
    int Rok() const { return rok_; }
    const QList<Pozycja>& Pozycje() const { return pozycje_; }
    // What the frame shows.
    bool PoleWyboruWidoczne() const { return !TrybListyWlaczony; }
    bool MiesiacWidoczny() const { return TrybListyWlaczony || okreslony_; }
    bool RokWidoczny() const { return !TrybListyWlaczony && okreslony_; }
    int SzerokoscMiesiaca() const { return szerokosc_; }

    QDate WybranyMiesiac;
    QDate DataOdniesienia;
    bool TrybListyWlaczony = false;

private:
    void PrzygotujTrybListy();
    void PrzygotujTrybKlasyczny();
    QDate miesiacKlasyczny() const;

    QList<Pozycja> pozycje_;
    int indeks_ = 0;
    int rok_ = 2014;
    bool okreslony_ = false;
    int szerokosc_ = 81;
};

} // namespace qx
