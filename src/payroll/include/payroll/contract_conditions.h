// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"
#include <QDate>

// The filter conditions of the contracts' and the bills' lists.
namespace qx::payroll {

// "Umowy z rachunkami w okresie" (710): the contracts with a bill dated in
// the period; a month matches that month of every year.
class TFCUmowyZRachunkami : public TFilterComponent {
public:
    explicit TFCUmowyZRachunkami(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

// The condition of a code of 710 for today and the working month.
void WarunekUmowZRachunkami(int kod, const QDate& dzisiaj, const QDate& miesiacRoboczy, SQLInfo& wynik);

// "Pracownicy" (706) and "Umowy" (707): the persons and the contracts of the
// current firm that have bills, by the view's column of their identifier.
class TFCWartosciRachunkow : public TFilterComponent {
public:
    TFCWartosciRachunkow(TFilterHost* wlasciciel, const QString& nazwa, int idKomponentu, QString kolumnaPodpisu,
                         QString kolumnaKodu);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;

private:
    template <class F>
    void wartosci(F dodaj) const;
    QString kolumnaPodpisu_;
    QString kolumnaKodu_;
};

class TFCDPracownicy : public TFCWartosciRachunkow {
public:
    explicit TFCDPracownicy(TFilterHost* wlasciciel);
};

class TFCDUmowy : public TFCWartosciRachunkow {
public:
    explicit TFCDUmowy(TFilterHost* wlasciciel);
};

// "Rodzaj umowy" (708): "Zlecenie" (0) and "O dzieło" (1), by the kind's
// letter in the bills' list (121), by its number in the contracts' (49).
class TFCDRodzajUmowy : public TFilterComponent {
public:
    explicit TFCDRodzajUmowy(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

} // namespace qx::payroll
