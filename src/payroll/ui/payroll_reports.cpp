// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll_ui/payroll_reports.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "payroll/yearly_settlement.h"
#include "platform/db/connection.h"
#include "reports/report_registry.h"
#include "reports/text_table.h"
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <functional>
#include <vector>

namespace qx::payroll_ui {

namespace {

using qx::db::Params;

qx::db::Connection& polaczenie()
{
    return DataM->BrowseConnection.Physical();
}

QString slot(const QVariantList& p, int i)
{
    return p.value(i).toString();
}

QString data(const QVariant& v)
{
    return FormatujDate(v.toDate(), u"yyyy-MM-dd");
}

// A title, header lines (empty ones left out) and tables of text cells.
class Uklad {
public:
    explicit Uklad(QTextDocument& d) : c_(&d) {}

    void tytul(const QString& t)
    {
        c_.movePosition(QTextCursor::End);
        WstawTytul(c_, t);
    }
    void linie(const QStringList& l)
    {
        c_.movePosition(QTextCursor::End);
        for (const QString& s : l)
            if (!s.trimmed().isEmpty())
                c_.insertText(s + u'\n');
    }
    void tabela(const QStringList& naglowki)
    {
        c_.movePosition(QTextCursor::End);
        t_ = WstawTabele(c_, naglowki);
    }
    void wiersz(const QStringList& pola) { DopiszWiersz(t_, pola); }

private:
    QTextCursor c_;
    QTextTable* t_ = nullptr;
};

// Amount columns of a row, summed for the table's last row.
class Kolumny {
public:
    explicit Kolumny(QStringList nazwy) : nazwy_(std::move(nazwy)), sumy_(nazwy_.size()) {}
    QStringList wiersz(const qx::db::Result& r)
    {
        QStringList w;
        for (int i = 0; i < nazwy_.size(); ++i) {
            const Currency k = Currency::fromStored(r.value(nazwy_[i]));
            sumy_[i] += k;
            w << FormatujKwote(k);
        }
        return w;
    }
    QStringList sumy() const
    {
        QStringList w;
        for (const Currency& s : sumy_)
            w << FormatujKwote(s);
        return w;
    }

private:
    QStringList nazwy_;
    std::vector<Currency> sumy_;
};

// The header of the payroll's common slots: 3 the firm, 4 and 5 its seat.
QStringList firma(const QVariantList& p)
{
    return {slot(p, 3), slot(p, 4), slot(p, 5)};
}

// Bill: [0] bill, [1] firm, [2] its address, [3] NIP, [35] 1 prints the
// payer's contributions and both funds.
void rachunek(QTextDocument& doc, int, const QVariantList& p)
{
    Uklad u(doc);
    auto r = polaczenie().exec(
        QStringLiteral("select PRACOWNIK, NUMER, DATA_UMOWY, RODZAJ_UMOWY_NAZWA, RACHUNEK_NUMER, RACHUNEK_DATA, BRUTTO, "
                       "KOSZT_UZYSKANIA, ZUSU, RAZEM_ZD, PODATEK, POTRACENIA, DO_WYPLATY, ZUSP, KWOTA_FP, KWOTA_FGSP "
                       "from RV_V_RACHUNKI_UMOWY_ZT where ID = ?"),
        Params(QVariantList{p.value(0)}));
    if (r.eof())
        return;
    u.tytul(QStringLiteral("Rachunek nr ") + r.value(4).toString());
    u.linie({slot(p, 1), slot(p, 2), QStringLiteral("NIP: ") + slot(p, 3),
             QStringLiteral("Zleceniobiorca: ") + r.value(0).toString(),
             QStringLiteral("Do umowy nr ") + r.value(1).toString() + QStringLiteral(" z dnia ") + data(r.value(2))
                 + QStringLiteral(" (") + r.value(3).toString() + u')',
             QStringLiteral("Data rachunku: ") + data(r.value(5))});
    u.tabela({QStringLiteral("Składnik"), QStringLiteral("Kwota")});
    QList<std::pair<const char*, const char*>> pozycje{
        {"Kwota brutto", "BRUTTO"},
        {"Koszty uzyskania przychodu", "KOSZT_UZYSKANIA"},
        {"Składki ZUS zleceniobiorcy", "ZUSU"},
        {"Ubezpieczenie zdrowotne", "RAZEM_ZD"},
        {"Zaliczka na podatek", "PODATEK"},
        {"Potrącenia", "POTRACENIA"},
        {"Do wypłaty", "DO_WYPLATY"}};
    if (p.value(35).toInt() == 1)
        pozycje << std::pair{"Składki ZUS zleceniodawcy", "ZUSP"} << std::pair{"Fundusz Pracy", "KWOTA_FP"}
                << std::pair{"FGŚP", "KWOTA_FGSP"};
    for (const auto& [nazwa, kolumna] : pozycje)
        u.wiersz({QString::fromUtf8(nazwa), FormatujKwote(Currency::fromStored(r.value(QString::fromLatin1(kolumna))))});
}

// Contract: [0] contract, [1] firm, [2] its address, [3] NIP, [4] its town.
void umowa(QTextDocument& doc, int, const QVariantList& p)
{
    Uklad u(doc);
    auto& c = polaczenie();
    auto r = c.exec(QStringLiteral("select u.NUMER, u.DATA_UMOWY, u.RODZAJ_UMOWY, u.OKRES_OD, u.OKRES_DO, u.KWOTA, "
                                   "u.TRESC, u.INNE_POSTANOWIENIA, u.REPREZENTANT, pr.NAZWISKO, pr.IMIE_1, pr.PESEL "
                                   "from RV_UMOWA u left join PRACOWNIK pr on pr.ID_PRACOWNIKA = u.ID_PRACOWNIKA "
                                   "where u.ID = ?"),
                    Params(QVariantList{p.value(0)}));
    if (r.eof())
        return;
    u.tytul((r.value(2).toInt() == 2 ? QStringLiteral("Umowa o dzieło nr ") : QStringLiteral("Umowa zlecenie nr "))
            + r.value(0).toString());
    const QString reprezentant = r.value(8).toString().trimmed();
    u.linie({QStringLiteral("zawarta w dniu ") + data(r.value(1)) + QStringLiteral(" w ") + slot(p, 4),
             QStringLiteral("pomiędzy: ") + slot(p, 1) + QStringLiteral(", ") + slot(p, 2) + QStringLiteral(", NIP: ")
                 + slot(p, 3),
             reprezentant.isEmpty() ? QString() : QStringLiteral("reprezentowanym przez: ") + reprezentant,
             QStringLiteral("a: ") + r.value(9).toString() + u' ' + r.value(10).toString() + QStringLiteral(", PESEL: ")
                 + r.value(11).toString(),
             QStringLiteral("Okres: ") + data(r.value(3)) + QStringLiteral(" - ") + data(r.value(4)),
             r.value(6).toString(),
             QStringLiteral("Wynagrodzenie: ") + FormatujKwote(Currency::fromStored(r.value(5))) + QStringLiteral(" zł"),
             r.value(7).toString()});
    u.tabela({QStringLiteral("Rachunek"), QStringLiteral("Data"), QStringLiteral("Kwota")});
    for (auto b = c.exec(QStringLiteral("select RACHUNEK_NUMER, RACHUNEK_DATA, PLACA_ZASADNICZA from RV_POZYCJA_LISTY_PLAC "
                                        "where TYP_NAGLOWKA = 2 and ID_NAGLOWKA = ? order by RACHUNEK_DATA, ID"),
                         Params(QVariantList{p.value(0)}));
         !b.eof(); b.next())
        u.wiersz({b.value(0).toString(), data(b.value(1)), FormatujKwote(Currency::fromStored(b.value(2)))});
}

// The bills of the list's filter: [1] year, [2] month, [3] firm, [4] its
// address, [5] the list's statement ("Sql") with its bound values
// ("Wartosci"), [6] the filter's description.
void zestawienieRachunkow(QTextDocument& doc, int, const QVariantList& p)
{
    Uklad u(doc);
    u.tytul(QStringLiteral("Zestawienie rachunków umów zlecenia i o dzieło"));
    const QDate miesiac(p.value(1).toInt(), p.value(2).toInt(), 1);
    u.linie({slot(p, 3), slot(p, 4), QStringLiteral("Okres: ") + FormatujDate(miesiac, u"MM.yyyy"),
             slot(p, 6).isEmpty() ? QString() : QStringLiteral("Filtr: ") + slot(p, 6)});
    u.tabela({QStringLiteral("Zleceniobiorca"), QStringLiteral("Umowa"), QStringLiteral("Rachunek"), QStringLiteral("Data"),
              QStringLiteral("Brutto"), QStringLiteral("ZUS"), QStringLiteral("Zdrowotne"), QStringLiteral("Zaliczka"),
              QStringLiteral("Do wypłaty")});
    const QVariantMap zrodlo = p.value(5).toMap();
    Kolumny k({QStringLiteral("BRUTTO"), QStringLiteral("RAZEM_ZB"), QStringLiteral("RAZEM_ZD"), QStringLiteral("PODATEK"),
               QStringLiteral("DO_WYPLATY")});
    for (auto r = polaczenie().exec(zrodlo.value(QStringLiteral("Sql")).toString(),
                                    Params(zrodlo.value(QStringLiteral("Wartosci")).toMap()));
         !r.eof(); r.next())
        u.wiersz(QStringList{r.value(QStringLiteral("PRACOWNIK")).toString(), r.value(QStringLiteral("NUMER")).toString(),
                             r.value(QStringLiteral("RACHUNEK_NUMER")).toString(),
                             data(r.value(QStringLiteral("RACHUNEK_DATA")))}
                 + k.wiersz(r));
    u.wiersz(QStringList{QStringLiteral("Razem"), {}, {}, {}} + k.sumy());
}

const QStringList KwotyPozycji{QStringLiteral("BRUTTO"), QStringLiteral("ZUSU"),
                               QStringLiteral("UBEZPIECZENIE_ZDROWOTNE_POBRANE"), QStringLiteral("ZALICZKA_NA_PODATEK"),
                               QStringLiteral("NALEZNOSC")};
const QStringList NaglowkiKwot{QStringLiteral("Brutto"), QStringLiteral("Składki ZUS"), QStringLiteral("Ubezp. zdrowotne"),
                               QStringLiteral("Zaliczka na podatek"), QStringLiteral("Do wypłaty")};

qx::db::Result pozycjeListy(const QVariant& lista)
{
    return polaczenie().exec(QStringLiteral("select pr.NAZWISKO, pr.IMIE_1, p.BRUTTO, p.ZUSU, p.UBEZPIECZENIE_ZDROWOTNE_POBRANE, "
                                            "p.ZALICZKA_NA_PODATEK, p.NALEZNOSC, p.POTRACENIA from RV_POZYCJA_LISTY_PLAC p "
                                            "left join PRACOWNIK pr on pr.ID_PRACOWNIKA = p.ID_PRACOWNIKA "
                                            "where p.TYP_NAGLOWKA = 1 and p.ID_NAGLOWKA = ? "
                                            "order by pr.NAZWISKO, pr.IMIE_1, p.ID"),
                             Params(QVariantList{lista}));
}

QString pracownik(const qx::db::Result& r)
{
    return (r.value(0).toString() + u' ' + r.value(1).toString()).trimmed();
}

// Payroll list: [0]-[5] the common header, [6] the list, [7] its number and
// period, [8] its date, [9] the firm's NIP.
void listaPlac(QTextDocument& doc, int, const QVariantList& p)
{
    Uklad u(doc);
    u.tytul(QStringLiteral("Lista płac nr ") + slot(p, 7));
    u.linie(firma(p) << QStringLiteral("NIP: ") + slot(p, 9) << QStringLiteral("Data wypłaty: ") + data(p.value(8)));
    u.tabela(QStringList{QStringLiteral("Lp."), QStringLiteral("Pracownik")} + NaglowkiKwot);
    Kolumny k(KwotyPozycji);
    int lp = 0;
    for (auto r = pozycjeListy(p.value(6)); !r.eof(); r.next())
        u.wiersz(QStringList{QString::number(++lp), pracownik(r)} + k.wiersz(r));
    u.wiersz(QStringList{QStringLiteral("Razem"), {}} + k.sumy());
}

// Pay slips: [0]-[5] the common header, [6] the list, [7] its number, [8]
// its date; one slip a line.
void paski(QTextDocument& doc, int, const QVariantList& p)
{
    Uklad u(doc);
    for (auto r = pozycjeListy(p.value(6)); !r.eof(); r.next()) {
        u.tytul(QStringLiteral("Pasek wynagrodzenia: ") + pracownik(r));
        u.linie({slot(p, 3), QStringLiteral("Lista płac nr ") + slot(p, 7) + QStringLiteral(" z dnia ") + data(p.value(8))});
        u.tabela({QStringLiteral("Składnik"), QStringLiteral("Kwota")});
        const QStringList kwoty = Kolumny(KwotyPozycji).wiersz(r);
        for (int i = 0; i < NaglowkiKwot.size() - 1; ++i)
            u.wiersz({NaglowkiKwot[i], kwoty[i]});
        u.wiersz({QStringLiteral("Potrącenia"), FormatujKwote(Currency::fromStored(r.value(7)))});
        u.wiersz({NaglowkiKwot.last(), kwoty.last()});
    }
}

// The employee's header: [6] the employee, [7] his names, [8] NIP, [9] the
// address given, [10] PESEL, [11] the firm's NIP; [1] the year.
void naglowekPracownika(Uklad& u, const QString& tytul, const QVariantList& p)
{
    u.tytul(tytul + QStringLiteral(" za rok ") + slot(p, 1));
    u.linie(firma(p) << QStringLiteral("NIP: ") + slot(p, 11) << QStringLiteral("Pracownik: ") + slot(p, 7).trimmed()
                     << QStringLiteral("PESEL: ") + slot(p, 10) << QStringLiteral("NIP: ") + slot(p, 8)
                     << QStringLiteral("Adres: ") + slot(p, 9));
}

QVariantList pracownikWRoku(const QVariantList& p)
{
    const int rok = p.value(1).toInt();
    return {p.value(6), QDate(rok, 1, 1), QDate(rok + 1, 1, 1)};
}

void kartaWynagrodzen(QTextDocument& doc, int, const QVariantList& p)
{
    Uklad u(doc);
    naglowekPracownika(u, QStringLiteral("Karta wynagrodzeń"), p);
    u.tabela(QStringList{QStringLiteral("Lista płac"), QStringLiteral("Data")} + NaglowkiKwot);
    Kolumny k(KwotyPozycji);
    for (auto r = polaczenie().exec(QStringLiteral("select l.NUMER, l.DATA_LISTY, p.BRUTTO, p.ZUSU, "
                                                   "p.UBEZPIECZENIE_ZDROWOTNE_POBRANE, p.ZALICZKA_NA_PODATEK, p.NALEZNOSC "
                                                   "from RV_POZYCJA_LISTY_PLAC p join RV_LISTA_PLAC l on l.ID = p.ID_NAGLOWKA "
                                                   "where p.ID_PRACOWNIKA = ? and p.TYP_NAGLOWKA = 1 and l.DATA_LISTY >= ? "
                                                   "and l.DATA_LISTY < ? order by l.DATA_LISTY, p.ID"),
                                    Params(pracownikWRoku(p)));
         !r.eof(); r.next())
        u.wiersz(QStringList{r.value(0).toString(), data(r.value(1))} + k.wiersz(r));
    u.wiersz(QStringList{QStringLiteral("Razem"), {}} + k.sumy());
}

void dochodyZUmow(QTextDocument& doc, int, const QVariantList& p)
{
    Uklad u(doc);
    naglowekPracownika(u, QStringLiteral("Przychody z umów zlecenia i o dzieło"), p);
    u.tabela({QStringLiteral("Umowa"), QStringLiteral("Rachunek"), QStringLiteral("Data"), QStringLiteral("Brutto"),
              QStringLiteral("Koszty uzyskania"), QStringLiteral("Składki ZUS"), QStringLiteral("Ubezp. zdrowotne"),
              QStringLiteral("Zaliczka na podatek"), QStringLiteral("Do wypłaty")});
    Kolumny k({QStringLiteral("BRUTTO"), QStringLiteral("KOSZT_UZYSKANIA"), QStringLiteral("ZUSU"),
               QStringLiteral("UBEZPIECZENIE_ZDROWOTNE_POBRANE"), QStringLiteral("ZALICZKA_NA_PODATEK"),
               QStringLiteral("NALEZNOSC")});
    for (auto r = polaczenie().exec(QStringLiteral("select u.NUMER, p.RACHUNEK_NUMER, p.RACHUNEK_DATA, p.BRUTTO, "
                                                   "p.KOSZT_UZYSKANIA, p.ZUSU, p.UBEZPIECZENIE_ZDROWOTNE_POBRANE, "
                                                   "p.ZALICZKA_NA_PODATEK, p.NALEZNOSC from RV_POZYCJA_LISTY_PLAC p "
                                                   "join RV_UMOWA u on u.ID = p.ID_NAGLOWKA where p.TYP_NAGLOWKA = 2 "
                                                   "and u.ID_PRACOWNIKA = ? and p.RACHUNEK_DATA >= ? "
                                                   "and p.RACHUNEK_DATA < ? order by p.RACHUNEK_DATA, p.ID"),
                                    Params(pracownikWRoku(p)));
         !r.eof(); r.next())
        u.wiersz(QStringList{r.value(0).toString(), r.value(1).toString(), data(r.value(2))} + k.wiersz(r));
    u.wiersz(QStringList{QStringLiteral("Razem"), {}, {}} + k.sumy());
}

// An older declaration: [0] the declaration; its period and its stored
// fields.
void deklaracjaStara(QTextDocument& doc, const QString& tytul, const QVariantList& p)
{
    Uklad u(doc);
    auto& c = polaczenie();
    auto d = c.exec(QStringLiteral("select MIESIAC_ROK, DATA_DO from RV_DEKLARACJA where ID = ?"),
                    Params(QVariantList{p.value(0)}));
    if (d.eof())
        return;
    u.tytul(tytul);
    u.linie({QStringLiteral("Okres: ") + data(d.value(0)) + QStringLiteral(" - ") + data(d.value(1))});
    u.tabela({QStringLiteral("Pole"), QStringLiteral("Wartość")});
    for (auto r = c.exec(QStringLiteral("select ID_POLA, WARTOSC from RV_ZAPIS_DEKLARACJI where ID_DEKLARACJI = ? "
                                        "order by ID_POLA, ID"),
                         Params(QVariantList{p.value(0)}));
         !r.eof(); r.next())
        u.wiersz({r.value(0).toString(), r.value(1).toString()});
}

void dodaj(const QString& nazwa, const QString& podpis, std::function<void(QTextDocument&, int, const QVariantList&)> uklad)
{
    ReportDefinition r;
    r.name = nazwa;
    r.caption = podpis;
    r.document = std::move(uklad);
    Reports().add(std::move(r));
}

void dodajDeklaracje(payroll::TGrupaDeklaracji grupa, std::initializer_list<int> wzorce, const QString& tytul)
{
    for (int w : wzorce)
        dodaj(payroll::RaportDeklaracjiStarej(grupa, w), tytul,
              [tytul](QTextDocument& d, int, const QVariantList& p) { deklaracjaStara(d, tytul, p); });
}

} // namespace

void registerPayrollReports()
{
    dodaj(QStringLiteral("Rachunek"), QStringLiteral("Rachunek do umowy"), rachunek);
    dodaj(QStringLiteral("Umowa"), QStringLiteral("Umowa zlecenie / o dzieło"), umowa);
    dodaj(QStringLiteral("ZestawienieRachunkow"), QStringLiteral("Zestawienie rachunków umów zlecenia i o dzieło"),
          zestawienieRachunkow);
    dodaj(QStringLiteral("ListaPlac"), QStringLiteral("Lista płac"), listaPlac);
    dodaj(QStringLiteral("ListaPlacPaski"), QStringLiteral("Paski wynagrodzeń"), paski);
    dodaj(QStringLiteral("KartaWynagrodzen"), QStringLiteral("Karta wynagrodzeń"), kartaWynagrodzen);
    dodaj(QStringLiteral("DochodyZUmow"), QStringLiteral("Przychody z umów zlecenia i o dzieło"), dochodyZUmow);
    dodajDeklaracje(payroll::TGrupaDeklaracji::PIT8B, {8, 15, 21}, QStringLiteral("PIT-8B"));
    dodajDeklaracje(payroll::TGrupaDeklaracji::PIT11, {9, 16, 22, 28, 46}, QStringLiteral("PIT-11"));
    dodajDeklaracje(payroll::TGrupaDeklaracji::PIT40, {0}, QStringLiteral("PIT-40"));
}

} // namespace qx::payroll_ui
