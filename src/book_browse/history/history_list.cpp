// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/history/history_list.h"
#include "core/data/data_module.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"
#include "platform/db/connection.h"

namespace qx::book_browse {

namespace {

using ListaWartosci = QList<firms::TFCFirmaLista::Wartosc>;

// The rows of a short list as values: caption from the columns after the
// first, joined by a blank; code from the first.
ListaWartosci wczytaj(const QString& sql)
{
    // Without a data module the list stays empty, so the conditions can still be made, just with
    // no values to offer.
    ListaWartosci w;
    if (!DataM)
        return w;
    for (qx::db::Result r = DataM->BrowseConnection.Execute(sql); !r.eof(); r.next()) {
        QStringList czesci;
        // Empty and NULL columns are skipped, so no stray blank is left: "Adamski" and "Piotr"
        // give "Adamski Piotr", and a missing first name gives "Adamski".
        for (int i = 1; i < r.columnCount(); ++i)
            if (const QString t = r.value(i).toString().trimmed(); !t.isEmpty())
                czesci << t;
        w.push_back({czesci.join(u' '), r.value(0).toInt()});
    }
    return w;
}

// The node above the value's group, where the tree walk goes on.
TFilterNode* dziadek(TFilterNode* w)
{
    // Null at either step gives null, so a condition may be asked for its SQL without a tree node.
    TFilterNode* p = w ? w->Parent() : nullptr;
    return p ? p->Parent() : nullptr;
}

} // namespace

QString ZrodloHistoriiZapisow()
{
    // DzienModyfikacji is not selected, though the period condition filters on it: a where clause
    // may name a column of the view that the select list leaves out.
    return QStringLiteral("select ID, NAZWA, IDOryginalu, IDTypu, Dotyczy, TypOperacji, NazwiskoImie, IDUzytkownika, "
                          "NrDokumentu, DataModyfikacji, IDWlasciciela, TypOpis, NazwaWlasciciela, TypWlasciciela, "
                          "ZapisDoBufora, IDPrivFirmy from RV_V_HISTORIA");
}

QString KolejnoscHistoriiZapisow()
{
    // The column and direction without the words "order by"; newest change first.
    return QStringLiteral("DataModyfikacji desc");
}

QString OpisOperacjiHistorii(int typOperacji)
{
    // The view RV_V_HISTORIA spells the same three texts in its own CASE for TypOpis, so a change
    // here has to be made there too. An unknown code gives an empty text, as it gives NULL in the
    // view.
    switch (typOperacji) {
    case 1:
        return QStringLiteral("Dodanie");
    case 0:
        return QStringLiteral("Modyfikacja");
    case -1:
        return QStringLiteral("Usunięcie");
    default:
        return {};
    }
}

TFCWartosciHistorii::TFCWartosciHistorii(TFilterHost* wlasciciel, const QString& nazwa, int id, QString kolumna,
                                         QList<Wartosc> wartosci, QString warunekStaly)
    : TFCFirmaLista(wlasciciel, nazwa, id, std::move(kolumna), std::move(wartosci)), WarunekStaly(std::move(warunekStaly))
{
}

TFilterNode* TFCWartosciHistorii::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    // Any code, listed or not: a user, firm or owner gone since still has
    // its history rows.
    const QString warunek = Wyrazenie + QStringLiteral(" = ") + QString::number(wartosc);
    // The brackets keep a two-part condition whole when it is joined to others. For firm 5 the
    // text is "(TypWlasciciela = 1 and IDWlasciciela = 5)", for user 1 just "IDUzytkownika = 1".
    // The code is an int written into the text, so no parameter is bound.
    wynik.Where = WarunekStaly.isEmpty() ? warunek : u'(' + WarunekStaly + QStringLiteral(" and ") + warunek + u')';
    return dziadek(wezel);
}

// The captions are kept here apart from those the view reads out of RV_FORMS_BROWS, so the two can
// differ for one code.
TFCTypDokumentu::TFCTypDokumentu(TFilterHost* wlasciciel)
    : TFCWartosciHistorii(wlasciciel, QStringLiteral("Typ dokumentu"), 407, QStringLiteral("IDTypu"),
                    ListaWartosci{{QStringLiteral("Udziałowiec"), 1},
                             {QStringLiteral("Firma"), 3},
                             {QStringLiteral("Zapis w rejestrze"), 6},
                             {QStringLiteral("Zapis w księdze"), 8},
                             {QStringLiteral("Dowód wewnętrzny"), 23},
                             {QStringLiteral("Składniki deklaracji"), 28},
                             {QStringLiteral("Środki trwałe"), 31},
                             {QStringLiteral("Dokument finansowy"), 36},
                             {QStringLiteral("Deklaracje podatkowe"), 30},
                             {QStringLiteral("Umowy zlecenia i o dzieło"), 49},
                             {QStringLiteral("Rachunki do umów"), 121},
                             {QStringLiteral("Logowania do systemu"), 18}})
{
}

TFilterNode* TFCTypDokumentu::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    // The base call comes first because it sets Where; clearing before it would be overwritten.
    // Code -1 first gives "IDTypu = -1" and then an empty condition, which selects all types. This
    // must not move into the base class: for TFCRodzajOperacji -1 is a real code, the deletions.
    TFilterNode* dalej = TFCWartosciHistorii::WarunekSQL(wezel, wartosc, wynik);
    if (wartosc == -1)
        wynik.Where.clear();
    return dalej;
}

TFCRodzajOperacji::TFCRodzajOperacji(TFilterHost* wlasciciel)
    : TFCWartosciHistorii(wlasciciel, QStringLiteral("Rodzaj operacji"), 408, QStringLiteral("TypOperacji"),
                    ListaWartosci{{OpisOperacjiHistorii(1), 1}, {OpisOperacjiHistorii(0), 0}, {OpisOperacjiHistorii(-1), -1}})
{
}

// The list is read once, when the condition is made; a user added later appears after it is made
// again.
TFCUzytkownicy::TFCUzytkownicy(TFilterHost* wlasciciel)
    : TFCWartosciHistorii(wlasciciel, QStringLiteral("Użytkownicy"), 409, QStringLiteral("IDUzytkownika"),
                    wczytaj(QStringLiteral("select ID, NAZWA from RV_UZYTKOWNIK order by NAZWA")))
{
}

// Firms and shareholders are numbered separately, so IDWlasciciela = 5 alone would match both. The
// fixed part, owner kind 1, leaves the firms.
TFCFirmy::TFCFirmy(TFilterHost* wlasciciel)
    : TFCWartosciHistorii(wlasciciel, QStringLiteral("Firmy"), 410, QStringLiteral("IDWlasciciela"),
                          wczytaj(QStringLiteral("select ID_FIRMY, NAZWA from FIRMA order by NAZWA")),
                          QStringLiteral("TypWlasciciela = 1"))
{
}

// Owner kind 0 is the counterpart to the 1 of TFCFirmy. The caption joins surname and first name,
// in the order the query sorts by.
TFCUdzialowcy::TFCUdzialowcy(TFilterHost* wlasciciel)
    : TFCWartosciHistorii(wlasciciel, QStringLiteral("Udziałowcy"), 411, QStringLiteral("IDWlasciciela"),
                          wczytaj(QStringLiteral("select ID, NAZWISKO, IMIE_1 from RV_UDZIALOWIEC order by NAZWISKO, IMIE_1")),
                          QStringLiteral("TypWlasciciela = 0"))
{
}

void DodajWarunkiHistorii(TFilterHost& filtry)
{
    // The order of these calls is the order of the conditions in the host. The last three query
    // the database as they are made.
    filtry.DodajKomponent<TFCTypDokumentu>();
    filtry.DodajKomponent<TFCRodzajOperacji>();
    // On the day of the change: a date on both engines.
    filtry.DodajKomponent<TFCOkresy>(QStringLiteral("DzienModyfikacji"), QStringLiteral("Okresy"), 105);
    filtry.DodajKomponent<TFCUzytkownicy>();
    filtry.DodajKomponent<TFCFirmy>();
    filtry.DodajKomponent<TFCUdzialowcy>();
}

} // namespace qx::book_browse
