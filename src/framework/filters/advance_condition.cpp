// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/advance_condition.h"
#include "book_conditions_common.h"
#include <QHash>
#include <mutex>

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

void TFCZaliczka::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("Zaliczka rozliczona"), 1, 0);
    DodajWezel(grupa, QStringLiteral("Zaliczka nierozliczona"), 2, 0);
    DodajWezel(grupa, QStringLiteral("Dokument końcowy"), 3, 0);
    DodajWezel(grupa, QStringLiteral("Nie dotyczy"), 4, 0);
}

void TFCZaliczka::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    dialog.DodajWartosc(linia, QStringLiteral("Zaliczka rozliczona"), 1);
    dialog.DodajWartosc(linia, QStringLiteral("Zaliczka nierozliczona"), 2);
    dialog.DodajWartosc(linia, QStringLiteral("Dokument końcowy"), 3);
}

namespace {

struct RejestrWarunkow {
    std::mutex lock;
    QHash<int, FabrykaWarunku> fabryki;
};

RejestrWarunkow& rejestr()
{
    static RejestrWarunkow r;
    return r;
}

} // namespace

void ZarejestrujWarunek(int idKomponentu, FabrykaWarunku fabryka)
{
    std::lock_guard<std::mutex> g(rejestr().lock);
    rejestr().fabryki.insert(idKomponentu, std::move(fabryka));
}

bool DodajWarunekWgNumeru(TFilterHost& okno, int idKomponentu)
{
    FabrykaWarunku fabryka;
    {
        std::lock_guard<std::mutex> g(rejestr().lock);
        fabryka = rejestr().fabryki.value(idKomponentu);
    }
    if (!fabryka)
        return false;
    auto warunek = fabryka(&okno);
    if (!warunek)
        return false;
    okno.Komponenty.push_back(std::move(warunek));
    return true;
}

} // namespace qx
