// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edeclaration_list.h"
#include "core/data/data_module.h"
#include "framework/filters/filter_host.h"
#include "platform/db/connection.h"
#include <functional>
#include <stdexcept>
#include <utility>

namespace qx::declarations {

using qx::db::Params;

namespace {

using Wartosci = std::initializer_list<std::pair<const char*, int>>;

// The tree's order and the dialog's order of the same sixteen types.
constexpr Wartosci kTypyDrzewa{{"VAT-UE", 10},  {"VAT-UEK", 13},  {"VAT-7(K)", 3},  {"VAT-R", 15},
                               {"VAT-Z", 36},   {"PIT-11", 7},    {"PIT-40", 8},    {"PIT-4R", 21},
                               {"PIT-8AR", 25}, {"PIT-36L", 24},  {"PIT-36", 23},   {"PIT-28", 22},
                               {"NIP-3 (Udziałowca)", 19}, {"NIP-3 (Pracownika)", 20}, {"NIP-3 (Firmy)", 18},
                               {"ZAP-3", 41}};
constexpr Wartosci kTypyDialogu{{"VAT-7(K)", 3},  {"VAT-UE", 10},  {"VAT-UEK", 13},  {"PIT-36L", 24},
                                {"PIT-36", 23},   {"VAT-R", 15},   {"VAT-Z", 36},    {"PIT-11", 7},
                                {"PIT-4R", 21},   {"PIT-8AR", 25}, {"PIT-28", 22},   {"NIP-3 (Udziałowca)", 19},
                                {"NIP-3 (Pracownika)", 20}, {"NIP-3 (Firmy)", 18}, {"PIT-40", 8}, {"ZAP-3", 41}};

struct Kolumna {
    int pozycja;   // in KolumnyListyEDeklaracji
    const char* podpis;
    int szerokosc;
    BrowseModel::Kind rodzaj;
    const char* podpowiedz;
};

constexpr BrowseModel::Kind T = BrowseModel::Kind::Text;
constexpr BrowseModel::Kind D = BrowseModel::Kind::Date;
constexpr BrowseModel::Kind I = BrowseModel::Kind::Integer;

const Kolumna kKolumny[] = {
    {1, "Podatnik", 200, T, ""},
    {2, "Okres od", 60, D, ""},
    {3, "Okres do", 60, D, ""},
    {4, "Wzorzec", 45, T, ""},
    {5, "Opis", 200, T, ""},
    {6, "Data utw./mod.", 60, D, ""},
    {7, "US", 15, I, ""},
    {8, "Status E-deklaracji", 250, T, ""},
    {9, "Inf.", 20, I, "Informacje odnośnie deklaracji"},
    {10, "Ostrz.", 20, I, "Ostrzeżenia deklaracji"},
    {11, "Błędy", 20, I, "Błędy w deklaracji"},
    {12, "Błędy e-dekl", 20, I, "Błędy w e-deklaracji"},
    {13, "S", 5, T,
     "Serwer, na jaki ma być wysłana deklaracja: T-testowy,P-Ministerstwa Finansów (d. \"produkcyjny\")"},
    {14, "Wysłać dn.", 60, D, "Dzień, w którym deklaracja ma zostać wysłana"},
    {15, "Wysłano dn.", 60, D, "Dzień, w którym deklaracja została wysłana"},
    {33, "Login podpis.", 60, T, "Login podpisującego deklarację"},
    {35, "Podpisujący", 60, T, "Osoba podpisująca deklarację"},
};

void PrzejdzUdzialowcow(const std::function<void(const QString&, int)>& dodaj)
{
    if (!DataM)
        throw std::logic_error("filter condition read without a data module");
    auto r = DataM->EditConnection.Physical().exec(
        QStringLiteral("select COALESCE(NAZWISKO, '') || ' ' || COALESCE(IMIE_1, ''), ID from RV_UDZIALOWIEC "
                       "order by NAZWISKO, IMIE_1, ID"));
    for (; !r.eof(); r.next())
        dodaj(r.value(0).toString(), r.value(1).toInt());
}

} // namespace

QStringList KolumnyListyEDeklaracji()
{
    static const QStringList nazwy = QStringLiteral(
               "id,Podatnik,Miesiac_rok,Data_do,Wzorzec,NAZWA,Data,Wlasciwa,Status,Inf,Ostrz,Bledy,BledyED,Serwer_ED,"
               "DataPlanowegoWyslania,dataWyslania,id_wzorca,typ,Status_kod,UdzialowiecFirma,ID_Udzialowca,"
               "ID_Podpisujacego,UID,NIP,KodFormularza,KodUrzedu,NazwaPodmiotu,DataPrzyjecia,GodzinaPrzyjecia,"
               "Przyjeto,NrIdentyfikacyjnyVAP,StempelCzasowy,ID_Wysylajacego,LoginPodpisujacego,NazwaTypu,Podpisujacy")
                                         .split(u',');
    return nazwy;
}

QList<BrowseModel::ShownColumn> KolumnyOknaEDeklaracji()
{
    // Made once: the window and every opening of the list take the same.
    static const QList<BrowseModel::ShownColumn> kolumny = [] {
        const QStringList nazwy = KolumnyListyEDeklaracji();
        QList<BrowseModel::ShownColumn> k;
        for (const Kolumna& c : kKolumny)
            k.append({nazwy.at(c.pozycja), QString::fromUtf8(c.podpis), c.rodzaj, QString::fromUtf8(c.podpowiedz),
                      c.szerokosc});
        return k;
    }();
    return kolumny;
}

void OpiszModelListyEDeklaracji(BrowseModel& m)
{
    const QList<BrowseModel::ShownColumn> kolumny = KolumnyOknaEDeklaracji();
    m.Describe(kolumny);
    m.ReadShownOnly(kolumny);
}

QString ZrodloListyEDeklaracji()
{
    static const QString zrodlo = QStringLiteral("select ") + KolumnyListyEDeklaracji().join(QStringLiteral(", "))
                                  + QStringLiteral(" from RV_V_ZESTAWIENIE_EDEKLARACJI");
    return zrodlo;
}

QString DataOkresuEDeklaracji(bool poDacieDo)
{
    return poDacieDo ? QStringLiteral("COALESCE(Data_do, Miesiac_rok)") : QStringLiteral("Miesiac_rok");
}

TFCDETypEDeklaracji::TFCDETypEDeklaracji(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Typ e-deklaracji");
    IdKomponentu = 404;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCDETypEDeklaracji::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    wynik.Where = QStringLiteral("id_wzorca in (select ID from RV_WZORZEC_DEKLARACJI where TYP = ")
                  + wynik.Wartosc(wartosc) + u')';
    return TFilterComponent::WarunekSQL(wezel, wartosc, wynik);
}

void TFCDETypEDeklaracji::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (const auto& [nazwa, typ] : kTypyDrzewa)
        DodajWezel(grupa, QString::fromUtf8(nazwa), typ, 0);
}

void TFCDETypEDeklaracji::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const auto& [nazwa, typ] : kTypyDialogu)
        dialog.DodajWartosc(linia, QString::fromUtf8(nazwa), typ);
}

TFCDUdzialowiecFirma::TFCDUdzialowiecFirma(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Udziałowcy/firmy");
    IdKomponentu = 405;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCDUdzialowiecFirma::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    wynik.Where = QStringLiteral("UdzialowiecFirma = ") + wynik.Wartosc(wartosc == 0 ? -1 : 1);
    return TFilterComponent::WarunekSQL(wezel, wartosc, wynik);
}

void TFCDUdzialowiecFirma::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("Udziałowcy"), 0, 0);
    DodajWezel(grupa, QStringLiteral("Firmy"), 1, 0);
}

void TFCDUdzialowiecFirma::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    dialog.DodajWartosc(linia, QStringLiteral("Udziałowcy"), 0);
    dialog.DodajWartosc(linia, QStringLiteral("Firmy"), 1);
}

TFCDUdzialowcy::TFCDUdzialowcy(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Udziałowcy");
    IdKomponentu = 406;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCDUdzialowcy::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    wynik.Where = QStringLiteral("(UdzialowiecFirma = -1 and ID_Udzialowca = ") + wynik.Wartosc(wartosc) + u')';
    return TFilterComponent::WarunekSQL(wezel, wartosc, wynik);
}

void TFCDUdzialowcy::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    PrzejdzUdzialowcow([&](const QString& nazwa, int id) { DodajWezel(grupa, nazwa, id, 0); });
}

void TFCDUdzialowcy::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    PrzejdzUdzialowcow([&](const QString& nazwa, int id) { dialog.DodajWartosc(linia, nazwa, id); });
}

} // namespace qx::declarations
