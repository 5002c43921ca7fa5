// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/advance_condition.h"
#include "book_conditions_common.h"

namespace qx {

TFCZaliczka::TFCZaliczka(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Zaliczka,dokument końcowy");
    IdKomponentu = 122;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCZaliczka::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    switch (wartosc) {
    case 1:
        wynik.Where = QStringLiteral("Status_zaliczki=3");
        break;
    case 2:
        wynik.Where = QStringLiteral("Status_zaliczki=2");
        break;
    case 3:
        wynik.Where = QStringLiteral("Status_zaliczki=1");
        break;
    case 4:
        wynik.Where = warunki::Zero(QStringLiteral("Status_zaliczki"));
        break;
    default:
        break;
    }
    return warunki::Dziadek(wezel);
}

namespace {

// The values with their codes; "Nie dotyczy" stands only in the tree.
struct TWartoscZaliczki {
    const char* nazwa;
    int kod;
    bool wDialogu;
};
constexpr TWartoscZaliczki WartosciZaliczki[] = {
    {"Zaliczka rozliczona", 1, true},
    {"Zaliczka nierozliczona", 2, true},
    {"Dokument końcowy", 3, true},
    {"Nie dotyczy", 4, false},
};

} // namespace

void TFCZaliczka::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (const auto& w : WartosciZaliczki)
        DodajWezel(grupa, QString::fromUtf8(w.nazwa), w.kod, 0);
}

void TFCZaliczka::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const auto& w : WartosciZaliczki)
        if (w.wDialogu)
            dialog.DodajWartosc(linia, QString::fromUtf8(w.nazwa), w.kod);
}

} // namespace qx
