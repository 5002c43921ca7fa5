// SPDX-License-Identifier: GPL-3.0-or-later
// Business events applied to the entry form's state and the automatic
// postings, on both engines: what an event sets on a new and an edited
// entry, typed amounts kept, TYP_VAT NULL and 0, an inactive rate refused,
// the counterparty, the classifications of inactive groups left out (on a
// new entry with its save, on a saved one at once, from a copied entry);
// the prepared postings (payroll bit 0, an art. 24d internal document with
// its columns and remark, no column); the "Defaults" record (lump-sum
// rates, an empty net, a wrong kind refused with nothing applied).
#include "book/entry_form/entry_form_state.h"
#include "book/entry_form/events/automatic_posting.h"
#include "book/entry_form/events/business_event.h"
#include "book/entry_form/load/entry_load.h"
#include "../../numbering/tests/book_rows.h"
#include "amount_text.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "support/program_database.h"
#include "vat/rates.h"

namespace qx::book::entry_events_test {
namespace {

using entry_form_test::raw;
using entry_form_test::zl;
using qx::test::engineName;
using qx::test::engines;
using qx::vat::StawkiVAT;

// The book firm and the lump-sum firm. The kind of register passed to kontekst() decides which of
// them a form is loaded for, so an event must be inserted for the matching firm.
constexpr int Firma = 1;
constexpr int FirmaRyczaltowa = 2;

// One row of the events table. The defaults give a purchase in column 10 at 8 % with 14 days to
// pay, and a test sets only what it is about. The blanks around the description are deliberate:
// the form must show it trimmed.
struct Zdarzenie {
    int id = 0;
    const char* opis = "  Zakup towaru  ";
    int kolumna = 10;
    // A QVariant and not an int, because a default-constructed one is bound as NULL, and NULL and
    // 0 have different meanings for the VAT type.
    QVariant typVat = 4;
    const char* stawka = "8";
    int korekta = 0;
    int odliczenie = 0;
    int nettoBrutto = 0;
    int nieRozliczaj = 0;
    int termin = 14;
    QVariant kontrahent;
    const char* typKontrahenta = "K";
};

// Loads and saves the form without a window. The tests share one path: insert an event, call
// wczytaj(), apply the event or the defaults, then look at f and, after zapisz(), at the saved
// row.
class EntryEvents : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // StawkiVAT is one object for the whole process, so what an earlier test bound or switched
        // on would carry over without this reset.
        StawkiVAT.OdwiazKontrolki();
        StawkiVAT.PrzywrocAktywnoscPoczatkowa();
        qx::vat::UstawEtykietyStawekVAT(0);
        numbering_test::dodajFirme(edit(), Firma, 1, 1, EwidencjaKPiR, 2024);
        numbering_test::dodajFirme(edit(), FirmaRyczaltowa, 1, 1, EwidencjaRyczaltu, 2024);
        // Both firms need their VAT rates in the database before a form is loaded for them.
        for (int firma : {Firma, FirmaRyczaltowa})
            edit().exec(QStringLiteral("exec RV_UzupelnijStawkiVAT ?"), qx::db::Params(QVariantList{firma}));
        // Groups 1 active, 2 not; classifications 101 and 102 in them.
        edit().exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES "
                                   "(1, 'Aktywna', 1, 1), (2, 'Nieaktywna', 1, 0)"));
        edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) VALUES "
                                   "(101, 1, 'Handel'), (102, 2, 'Stara'), (103, 1, 'Usługi')"));
    }
    void TearDown() override
    {
        // The amounts are closed before the shared rates are unbound and before the base class
        // ends the test.
        f.Kwoty->Zamknij();
        StawkiVAT.OdwiazKontrolki();
        qx::vat::UstawEtykietyStawekVAT(0);
        ProgramDatabaseTest::TearDown();
    }
    // All dates are fixed, so results do not depend on the day of the run. The working date is the
    // first of the month and Dzisiaj the 20th; the first leads to the payment date, the second to
    // the date in the remark.
    KontekstWczytania kontekst(int rodzaj) const
    {
        KontekstWczytania k;
        k.Uklad.Rodzaj = rodzaj;
        // Six rates, in the order of their numbers: a rate number in the defaults counts from 1,
        // while the index in the column list counts from 0.
        k.Uklad.StawkiRyczaltu = {17, 15, 8.5, 5.5, 3, 2};
        k.Uklad.Dzisiaj = QDate(2024, 3, 20);
        k.IdFirmy = rodzaj == EwidencjaRyczaltu ? FirmaRyczaltowa : Firma;
        k.PlatnikVAT = platnik;
        k.DataRobocza = QDate(2024, 3, 1);
        k.RokRoboczy = 2024;
        k.Dzisiaj = QDate(2024, 3, 20);
        return k;
    }
    // The form as the window loads it: a new entry, an edit of a saved row
    // or a copy of one; a prepared posting before the load when given.
    void wczytaj(TrybWczytania tryb = TrybWczytania::Nowy, int id = 0, int rodzaj = EwidencjaKPiR,
                 const KsiegowanieAutomatyczne* a = nullptr)
    {
        // The order here is the one a form needs: a prepared posting first writes into the state
        // and the amounts, then the entry is loaded, then the form takes the state over, and only
        // then is the rest of the posting applied.
        KontekstWczytania k = kontekst(rodzaj);
        // Without this flag the load would be free to reset what PrzygotujKsiegowanieAutomatyczne
        // is about to put into the state and the amounts.
        k.ZachowajWartosci = a != nullptr;
        FirmaZapisu firma;
        firma.Id = k.IdFirmy;
        firma.PlatnikVAT = platnik;
        firma.Rozliczanie = rozliczanie;
        // Several tests load the form repeatedly in a loop. The old amounts are closed and
        // replaced by a new object, so that no row sees the figures of the one before.
        f.Kwoty->Zamknij();
        f.Kwoty = std::make_unique<KwotyZapisu>();
        StanZapisu s;
        if (a)
            PrzygotujKsiegowanieAutomatyczne(*a, k.Uklad, s, *f.Kwoty);
        // Stays empty for a new entry. An edit and a copy both read the saved row, and the mode
        // passed to WczytajZapis tells them apart.
        qx::db::Result wiersz;
        if (tryb != TrybWczytania::Nowy)
            wiersz = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = ?"), qx::db::Params(QVariantList{id}));
        WczytajZapis(edit(), tryb, tryb == TrybWczytania::Nowy ? nullptr : &wiersz, 0, k, s, *f.Kwoty);
        f.Wczytaj(s, k, firma);
        if (a)
            ZastosujKsiegowanieAutomatyczne(edit(), *a, f);
    }
    // Saves through the same row and options as the form and returns the id, which tests use to
    // read the row back or to load it again.
    int zapisz()
    {
        OpcjeZapisu o = f.Opcje(false);
        return ZapiszZapis(edit(), f.Wiersz(), o).Id;
    }
    void zdarzenie(const Zdarzenie& z, int firma = Firma)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, KOLUMNA, TYP_VAT, "
                                   "STAWKA_VAT, KOREKTA, ODLICZENIE_VAT, NETTOBRUTTO, NIE_ROZLICZAJ, TERMIN, "
                                   "ID_KONTRAHENTA, TYP_KONTRAHENTA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{z.id, firma, QString::fromUtf8(z.opis), z.kolumna, z.typVat,
                                                QString::fromUtf8(z.stawka), z.korekta, z.odliczenie, z.nettoBrutto,
                                                z.nieRozliczaj, z.termin, z.kontrahent,
                                                QString::fromLatin1(z.typKontrahenta)}));
    }
    // Links classifications to an event. The ids are not checked here, so a test can also link one
    // without a row in RV_KLASYFIKACJA, such as -5.
    void klasyfikacjeZdarzenia(int id, const QList<int>& k)
    {
        for (int x : k)
            edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZDARZENIA (ID, ID_KLASYFIKACJI) VALUES (?, ?)"),
                        qx::db::Params(QVariantList{id, x}));
    }
    // Sorted by id, so the result can be compared with a plain list whatever the order of the
    // inserts.
    QList<int> klasyfikacjeZapisu(int id)
    {
        QList<int> k;
        auto r = edit().exec(QStringLiteral("SELECT ID_KLASYFIKACJI FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = ? "
                                            "ORDER BY ID_KLASYFIKACJI"),
                             qx::db::Params(QVariantList{id}));
        for (; !r.eof(); r.next())
            k << r.value(0).toInt();
        return k;
    }
    // A column name cannot be bound as a parameter, so it is joined into the text; the callers
    // pass literals. A missing row gives a null value just like a NULL column, so an isNull check
    // needs another check that proves the row exists.
    QVariant pole(int id, const char* kolumna)
    {
        auto r = edit().exec(QStringLiteral("SELECT ") + QString::fromLatin1(kolumna)
                                 + QStringLiteral(" FROM RV_ZAPIS WHERE ID = ?"),
                             qx::db::Params(QVariantList{id}));
        return r.eof() ? QVariant() : r.value(0);
    }
    // QList::value returns an empty string for an index outside the list, so "" stands for nothing
    // chosen, here and in kolumna().
    QString typ() const { return f.TypyVAT.Pozycje.value(f.TypyVAT.Indeks); }
    QString kolumna() const { return f.Uklad.Kolumny.value(f.IndeksKolumny); }
    // The text must match the list entry exactly, blanks included. A text that is not found gives
    // -1 and so chooses no column.
    void wybierzKolumne(const QString& tekst) { f.CKolumnaChange(int(f.Uklad.Kolumny.indexOf(tekst))); }

    // This and rozliczanie are read when the form is loaded, so a test has to set them before it
    // calls wczytaj().
    bool platnik = true;
    int rozliczanie = 0;
    FormularzZapisu f;
};

// Checks each field an event sets, first in the form and then in the saved row, as some values are
// stored differently from how the form holds them.
TEST_P(EntryEvents, AnEventFillsANewEntry)
{
    Zdarzenie z;
    z.id = 5;
    z.odliczenie = 1;
    z.nettoBrutto = 1;
    z.kontrahent = 77;
    zdarzenie(z);
    wczytaj();
    // The last argument says whether the event is a counterparty's default one. False means that
    // the user chose it, and only then may it bring its own counterparty.
    const WynikZdarzenia w = ZastosujZdarzenieGospodarcze(edit(), f, 5, false);
    EXPECT_FALSE(w.Odmowa);
    EXPECT_TRUE(w.KontrahentZeZdarzenia);
    EXPECT_EQ(f.IdZdarzenia, 5);
    EXPECT_EQ(f.Opis, QStringLiteral("Zakup towaru"));
    EXPECT_EQ(kolumna(), QStringLiteral("10 - zakup towarów"));
    // The direction is not part of the event; it follows from column 10, which is a cost column.
    EXPECT_EQ(f.Kwoty->Kierunek, 2);
    EXPECT_EQ(typ(), QStringLiteral("Zakup krajowy"));
    EXPECT_EQ(f.Kwoty->TekstStawki(), QStringLiteral("8  %"));
    // The event's value is the index in the list. The entry's own column stores one more, so index
    // 1 is saved as 2 below.
    EXPECT_EQ(f.IndeksOdliczenia, 1);
    EXPECT_TRUE(f.Kwoty->NaBrutto);
    EXPECT_FALSE(f.Korekty.CzyKorekta());
    EXPECT_FALSE(f.NieRozliczaj);
    EXPECT_EQ(f.Daty.Termin, 14);
    EXPECT_EQ(f.IdKontrahenta, 77);
    EXPECT_EQ(f.RodzajKontrahenta, QChar(u'K'));

    // Saved, the entry keeps what the event set.
    f.Kwoty->WpiszNettoGlowne(zl("100.00"));
    const int id = zapisz();
    EXPECT_EQ(pole(id, "OPIS_ZDARZENIA").toString(), QStringLiteral("Zakup towaru"));
    EXPECT_EQ(pole(id, "KOLUMNA").toInt(), 10);
    EXPECT_EQ(pole(id, "TYP_VAT").toInt(), TypZakupKrajowy);
    EXPECT_EQ(pole(id, "KOD_STAWKI").toString().trimmed(), QStringLiteral("8"));
    EXPECT_EQ(pole(id, "ODLICZENIE_VAT").toInt(), 2);
    // The payment date is derived: the first of the month, which is the working date, plus the
    // event's 14 days gives the 15th.
    EXPECT_EQ(pole(id, "DATA_PLATNOSCI").toDate(), QDate(2024, 3, 15));
}

// An event may change the description of an entry but not figures the user has typed. Column,
// correction flag and term follow the event, while rate and amounts stay.
TEST_P(EntryEvents, AnEventOnTypedAmountsKeepsThemAndTheirRate)
{
    Zdarzenie z;
    z.id = 6;
    z.kolumna = 8;
    z.typVat = 1;
    z.stawka = "8";
    z.korekta = 1;
    z.nieRozliczaj = 0;
    z.termin = 30;
    zdarzenie(z);
    wczytaj();
    wybierzKolumne(QStringLiteral("7   - sprzedaż towarów i usług"));
    f.Kwoty->WybierzStawke(QStringLiteral("23 %"));
    f.Kwoty->WpiszNettoGlowne(zl("1000.00"));
    // This flag marks the amounts as typed by the user. It is set by hand here, after the amount,
    // and it is what keeps the event's 8 % from replacing the 23 %.
    f.Kwoty->KwotyZmienione = true;
    ZastosujZdarzenieGospodarcze(edit(), f, 6, false);
    EXPECT_EQ(f.Kwoty->TekstStawki(), QStringLiteral("23 %"));
    EXPECT_EQ(f.Kwoty->Glowna.Netto(), zl("1000.00"));
    // Still 23 % of 1000.00. At the event's rate it would be 80.00.
    EXPECT_EQ(f.Kwoty->Glowna.Vat(), zl("230.00"));
    EXPECT_EQ(kolumna(), QStringLiteral("8   - inne przychody"));
    EXPECT_TRUE(f.Korekty.CzyKorekta());
    EXPECT_EQ(f.Daty.Termin, 30);
    EXPECT_FALSE(f.NieRozliczaj);
}

// NULL and 0 are different cases: NULL lets the direction of the column choose the domestic type,
// 0 means no VAT at all. On an edited entry the type stays, unless the event is without VAT, and a
// firm that pays no VAT gets Brak whatever the event says.
TEST_P(EntryEvents, TheEventsVatTypeOnNewAndEditedEntries)
{
    struct Przypadek {
        const char* opis;
        int kolumna;
        QVariant typVat;
        bool edycja;
        bool platnik;
        const char* typ;
    } przypadki[] = {
        {"NULL on the cost side: the domestic purchase", 10, QVariant(), false, true, "Zakup krajowy"},
        {"NULL on the sales side: the domestic sale", 7, QVariant(), false, true, "Sprzedaż krajowa"},
        {"0: Brak", 10, 0, false, true, "Brak"},
        {"an export sale", 7, 3, false, true, "Eksport poza UE"},
        {"an edit keeps its type", 10, 5, true, true, "Zakup krajowy"},
        {"an edit with an event without VAT: Brak", 10, 0, true, true, "Brak"},
        {"a firm that pays no VAT", 10, 4, false, false, "Brak"},
    };
    // The rows share one database, so each takes the next id, starting at 11.
    int id = 10;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        platnik = p.platnik;
        Zdarzenie z;
        z.id = ++id;
        z.kolumna = p.kolumna;
        z.typVat = p.typVat;
        zdarzenie(z);
        int zapis = 0;
        // An edit needs a real saved entry: one is entered with column 10 and 23 %, saved, and
        // loaded again in edit mode before the event is applied.
        if (p.edycja) {
            wczytaj();
            wybierzKolumne(QStringLiteral("10 - zakup towarów"));
            f.Kwoty->WybierzStawke(QStringLiteral("23 %"));
            f.Kwoty->WpiszNettoGlowne(zl("10.00"));
            zapis = zapisz();
            wczytaj(TrybWczytania::Edycja, zapis);
        } else {
            wczytaj();
        }
        ZastosujZdarzenieGospodarcze(edit(), f, z.id, false);
        EXPECT_EQ(typ(), QString::fromUtf8(p.typ));
        const QString t = QString::fromUtf8(p.typ);
        // The two tabs follow different rules. An export outside the EU has no VAT to enter but
        // still belongs in a register, so it hides the first tab and keeps the second; Brak hides
        // both.
        EXPECT_EQ(f.Kwoty->ZakladkaVATWidoczna, t != QStringLiteral("Brak") && t != QStringLiteral("Eksport poza UE"));
        EXPECT_EQ(f.Kwoty->ZakladkaRejestruWidoczna, t != QStringLiteral("Brak"));
    }
}

// The rate is checked before anything is written to the form, so a refusal leaves the typed
// description, the event id and the column as they were.
TEST_P(EntryEvents, AnEventWhoseRateIsNotActiveChangesNothing)
{
    Zdarzenie z;
    z.id = 7;
    z.stawka = "12";   // not active unless the firm turns it on
    zdarzenie(z);
    wczytaj();
    f.Opis = QStringLiteral("wpisany");
    const WynikZdarzenia w = ZastosujZdarzenieGospodarcze(edit(), f, 7, false);
    // Stops the test here on failure, because the next line reads the optional's value.
    ASSERT_TRUE(w.Odmowa);
    EXPECT_EQ(*w.Odmowa, TekstStawkiZdarzeniaNieaktywnej());
    EXPECT_EQ(f.Opis, QStringLiteral("wpisany"));
    EXPECT_EQ(f.IdZdarzenia, 0);
    EXPECT_EQ(f.IndeksKolumny, -1);

    // A counterparty's default event: nothing to apply while the
    // description is typed or the group is hidden; of that rate, its own
    // text after the counterparty's "Wybierz".
    Zdarzenie inne;
    inne.id = 8;
    zdarzenie(inne);
    // The description still holds "wpisany", so even event 8, whose rate is active, is not
    // offered.
    EXPECT_EQ(OcenDomyslneZdarzenie(edit(), f, 8, true, true).IdZdarzenia, 0);
    // The inactive rate is not reported either: while a description is typed the default event is
    // no concern of the user, so no message may appear.
    EXPECT_FALSE(OcenDomyslneZdarzenie(edit(), f, 7, true, true).Odmowa);
    f.Opis.clear();
    // With the description empty the rate does matter. The last argument selects between the two
    // texts: true gives the counterparty's, false the general one.
    EXPECT_EQ(OcenDomyslneZdarzenie(edit(), f, 7, true, true).Odmowa.value_or(QString()),
              TekstStawkiZdarzeniaKontrahentaNieaktywnej());
    EXPECT_EQ(OcenDomyslneZdarzenie(edit(), f, 7, true, false).Odmowa.value_or(QString()),
              TekstStawkiZdarzeniaNieaktywnej());
    // Here the fourth argument is false, the case of the hidden group: event 8 is again not
    // offered. With both conditions met, the next line returns it.
    EXPECT_EQ(OcenDomyslneZdarzenie(edit(), f, 8, false, true).IdZdarzenia, 0);
    EXPECT_EQ(OcenDomyslneZdarzenie(edit(), f, 8, true, true).IdZdarzenia, 8);
}

// An event's counterparty fills a gap but never replaces a choice in these cases, and its kind
// changes only together with the id: the row with 12 keeps K although the event says P.
TEST_P(EntryEvents, TheCounterpartyComesFromAnEventTheUserChoseWhenNoneIsChosen)
{
    Zdarzenie z;
    z.id = 9;
    z.kontrahent = 55;
    z.typKontrahenta = "P";
    zdarzenie(z);
    struct Przypadek {
        const char* opis;
        int biezacy;
        bool zKontrahenta;
        int wynik;
        QChar rodzaj;
    } przypadki[] = {
        {"chosen by the user, none yet", 0, false, 55, u'P'},
        {"chosen by the user, one chosen", 12, false, 12, u'K'},
        {"a counterparty's default event", 0, true, 0, u'K'},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        wczytaj();
        // Set after the load and before the event, since the event looks at the counterparty the
        // form holds at that moment.
        f.UstawKontrahenta(p.biezacy);
        ZastosujZdarzenieGospodarcze(edit(), f, 9, p.zKontrahenta);
        EXPECT_EQ(f.IdKontrahenta, p.wynik);
        EXPECT_EQ(f.RodzajKontrahenta, p.rodzaj);
    }
    // An empty kind counts as K, and a letter that is not known, such as x, as W.
    EXPECT_EQ(RodzajKontrahentaZdarzenia(QString()), QChar(u'K'));
    EXPECT_EQ(RodzajKontrahentaZdarzenia(QStringLiteral("W")), QChar(u'W'));
    EXPECT_EQ(RodzajKontrahentaZdarzenia(QStringLiteral("x")), QChar(u'W'));
}

// The same rule is tested on three routes: a list kept in memory until the save, links written at
// once to a saved entry, and a copy from another entry.
TEST_P(EntryEvents, ClassificationsOfInactiveGroupsAreNotCopied)
{
    Zdarzenie z;
    z.id = 20;
    zdarzenie(z);
    // 101 belongs to the active group and 102 to the inactive one. -5 has no classification row
    // and therefore no group, and it must still be copied.
    klasyfikacjeZdarzenia(20, {-5, 101, 102});
    const QList<int> aktywne{-5, 101};

    // A new entry: kept by the model, written with its save.
    wczytaj();
    // Something is already chosen, so the check shows that the event's list replaces it and is not
    // added to it.
    f.KlasyfikacjeNowego = {103};
    ZastosujZdarzenieGospodarcze(edit(), f, 20, false);
    EXPECT_EQ(f.KlasyfikacjeNowego, aktywne);
    f.Kwoty->WpiszNettoGlowne(zl("10.00"));
    // An entry that is not saved has no id to link to, so the classifications are written only
    // now.
    const int id = zapisz();
    EXPECT_EQ(klasyfikacjeZapisu(id), aktywne);

    // A saved entry: its links replaced at once.
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, 103)"),
                qx::db::Params(QVariantList{id}));
    // The entry now has a third link, 103, added behind the form's back. The event must remove it,
    // which proves that the links are replaced.
    wczytaj(TrybWczytania::Edycja, id);
    ZastosujZdarzenieGospodarcze(edit(), f, 20, false);
    EXPECT_EQ(klasyfikacjeZapisu(id), aktywne);
    // On a saved entry the links go straight to the database. A list left here would be a second,
    // competing source at the next save.
    EXPECT_TRUE(f.KlasyfikacjeNowego.isEmpty());

    // Another entry as the source adds to what the entry has.
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, 103), (?, 102)"),
                qx::db::Params(QVariantList{id, id}));
    wczytaj(TrybWczytania::Kopia, id);
    // False means that the source id is an entry, true that it is an event. The source has -5,
    // 101, 102 and 103; 102 is dropped for its inactive group, while 103 stays because its group
    // is active.
    PrzypiszKlasyfikacje(edit(), f, false, id);
    EXPECT_EQ(f.KlasyfikacjeNowego, (QList<int>{-5, 101, 103}));
    KopiujKlasyfikacjeDoZapisu(edit(), 900, false, id);
    // The call before copied 103 from the entry. It is gone after this one, so an event as the
    // source replaces the links of the target.
    KopiujKlasyfikacjeDoZapisu(edit(), 900, true, 20);
    EXPECT_EQ(klasyfikacjeZapisu(900), aktywne);
    // A source id reaches SQL as a value only.
    EXPECT_TRUE(KlasyfikacjeDoSkopiowania(edit(), true, 0).isEmpty());
}

// The event has column 0, because a lump-sum firm chooses a rate and not a column of the book. The
// choice made before the event must therefore stay.
TEST_P(EntryEvents, ALumpSumEventSetsNoColumnAndNoVatType)
{
    Zdarzenie z;
    z.id = 30;
    z.kolumna = 0;
    z.typVat = 0;
    z.stawka = "?";
    zdarzenie(z, FirmaRyczaltowa);
    wczytaj(TrybWczytania::Nowy, 0, EwidencjaRyczaltu);
    f.CKolumnaChange(2);
    ZastosujZdarzenieGospodarcze(edit(), f, 30, false);
    EXPECT_EQ(f.IndeksKolumny, 2);
    EXPECT_EQ(typ(), QStringLiteral("Brak"));
    // The event's "?" matches no rate, and this leaves the list without a selection instead of
    // refusing the event.
    EXPECT_EQ(f.Kwoty->IndeksStawki, -1);
    EXPECT_EQ(f.Opis, QStringLiteral("Zakup towaru"));
}

// Loads the form with postings prepared elsewhere in the program and saves them. The rows differ
// in column, VAT, source document and status bit; the remaining fields are the same for all.
TEST_P(EntryEvents, PreparedPostingsArriveAsTheirCallersSetThem)
{
    // An art. 24d write-off document over two entries' cost columns.
    for (const auto& [id, kolumny] : std::vector<std::pair<int, QList<std::pair<int, const char*>>>>{
             {501, {{10, "200.00"}, {13, "100.00"}}}, {502, {{14, "50.00"}}}}) {
        // The helper inserts the entry with its first column; the loop below then fills in the
        // amounts and any further column.
        numbering_test::Zapis z;
        z.Id = id;
        z.IdFirmy = Firma;
        z.DataZapisu = QDate(2024, 1, 10);
        z.Kolumna = kolumny.first().first;
        numbering_test::dodajZapis(edit(), z);
        for (int i = 0; i < kolumny.size(); ++i) {
            // The first column field has no number and the next is KOLUMNA2, while the amount
            // fields are numbered from 1. Hence the special case for i == 0 in the name, but not
            // in the amount.
            const QString k = i == 0 ? QStringLiteral("KOLUMNA") : QStringLiteral("KOLUMNA%1").arg(i + 1);
            edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET ") + k
                            + QStringLiteral(" = ?, WARTOSC_KOLUMNY%1 = ? WHERE ID = ?").arg(i + 1),
                        qx::db::Params(QVariantList{kolumny[i].first, raw(kolumny[i].second), id}));
        }
    }
    // The document's -100.00 is the sum of its two items, -60.00 on entry 501 and -40.00 on entry
    // 502.
    edit().exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, ID_ZRODLA, KWOTA, "
                               "ZAKSIEGOWANY) VALUES (3, 1, 'DW/3', ?, 10, ?, 0)"),
                qx::db::Params(QVariantList{QDate(2024, 3, 31), raw("-100.00")}));
    edit().exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU) "
                               "VALUES (31, 3, 'a', ?, 501), (32, 3, 'b', ?, 502)"),
                qx::db::Params(QVariantList{raw("-60.00"), raw("-40.00")}));

    struct Przypadek {
        const char* opis;
        int kolumna;
        bool bezVAT;
        int dowod;
        int bit;
        const char* kolumnaPozycji;   // "" none chosen
        const char* typ;
        const char* uwagi;
        // Each item is split over the columns of its entry in proportion to their amounts. For 501
        // that is 200.00 to 100.00, so -60.00 becomes -40.00 for column 10 and -20.00 for column
        // 13; 502 has one column, so its -40.00 goes whole to column 14. Columns 10, 13 and 14 are
        // at indexes 2, 5 and 6.
        std::array<const char*, 8> kwotyKolumn;
        bool nieRozliczaj;
    } przypadki[] = {
        {"a payroll list: bit 0, Brak, the event's column", 13, true, 0, 0, "13 - wynagrodzenia", "Brak", "",
         {"0", "0", "0", "0", "0", "0", "0", "0"}, false},
        {"an art. 24d internal document: its columns, bit 4 and the remark", 10, true, 3, 4, "10 - zakup towarów",
         "Brak", "Zapis wprowadzono dn. 2024.03.20", {"0", "0", "-40.00", "0", "0", "-20.00", "-40.00", "0"}, false},
        {"a depreciation document: bit 6, no columns read, not settled", 14, true, 3, 6, "14 - pozostałe koszty",
         "Brak", "", {"0", "0", "0", "0", "0", "0", "0", "0"}, true},
        {"a lost column (\"!12!\"): none chosen", -1, true, 0, 0, "", "Brak", "",
         {"0", "0", "0", "0", "0", "0", "0", "0"}, false},
        {"with VAT: the domestic type of the direction", 10, false, 0, 0, "10 - zakup towarów", "Zakup krajowy", "",
         {"0", "0", "0", "0", "0", "0", "0", "0"}, false},
    };
    // The firm settles everything: only STATUS bit 6 keeps an entry out.
    rozliczanie = 63;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A new posting for each row, so no setting passes from one to the next.
        KsiegowanieAutomatyczne a;
        a.IdZdarzenia = 40;
        a.Opis = QStringLiteral("Lista płac");
        a.Kolumna = p.kolumna;
        a.BezVAT = p.bezVAT;
        a.Kwota = zl("5000.00");
        a.NumerDowodu = QStringLiteral("LP/3/2024");
        a.DataKsiegowania = QDate(2024, 3, 29);
        a.IdDowoduWewnetrznego = p.dowod;
        a.BitStatusu = p.bit;
        a.IdKontrahenta = 9;
        // The caller gives the kind as a word; the form keeps one letter, here P.
        a.RodzajKontrahenta = QStringLiteral("Pracownik");
        a.KontrahentNazwa = QStringLiteral("Jan Kowalski");
        // Passing the posting makes wczytaj() run both of its halves, one before the load and one
        // after it. The checks below therefore also prove that the load did not wipe the first
        // half.
        wczytaj(TrybWczytania::Nowy, 0, EwidencjaKPiR, &a);
        EXPECT_EQ(f.IdZdarzenia, 40);
        EXPECT_EQ(kolumna(), QString::fromUtf8(p.kolumnaPozycji));
        EXPECT_EQ(typ(), QString::fromUtf8(p.typ));
        // The column stays open for the user even when the posting has chosen one, which the row
        // with the lost column depends on.
        EXPECT_TRUE(f.KolumnaDostepna);
        EXPECT_EQ(f.Opis, QStringLiteral("Lista płac"));
        EXPECT_EQ(f.NumerDowodu, QStringLiteral("LP/3/2024"));
        EXPECT_EQ(f.Daty.Ksiegowania, QDate(2024, 3, 29));
        EXPECT_EQ(f.Kwoty->Kwota2, zl("5000.00"));
        EXPECT_EQ(f.IdKontrahenta, 9);
        EXPECT_EQ(f.RodzajKontrahenta, QChar(u'P'));
        // The remark appears for bit 4 only and carries the fixed Dzisiaj, not the booking date of
        // the posting.
        EXPECT_EQ(f.Uwagi, QString::fromUtf8(p.uwagi));
        EXPECT_EQ(f.NieDrukujUwag, p.bit == 4);
        EXPECT_EQ(f.NieRozliczaj, p.nieRozliczaj);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(f.Kwoty->KwotyKolumn[i], zl(p.kwotyKolumn[i])) << i;
        // A posting without a column is checked in the form only; the user would have to choose
        // one before the save.
        if (p.kolumna < 0)
            continue;
        const int id = zapisz();
        // The posting names a bit number and the row stores the mask: bit 0 gives 1, bit 4 gives
        // 16 and bit 6 gives 64.
        EXPECT_EQ(pole(id, "STATUS").toInt(), 1 << p.bit);
        EXPECT_EQ(pole(id, "IDDWROZLICZAJACEGO").toInt(), p.dowod);
        EXPECT_EQ(pole(id, "KWOTA_ZAPISU").toLongLong(), raw("5000.00"));
        EXPECT_EQ(pole(id, "DATA_ZAPISU").toDate(), QDate(2024, 3, 29));
        EXPECT_EQ(pole(id, "KOLUMNA").toInt(), p.kolumna);
        EXPECT_EQ(pole(id, "NR_DOKUMENTU").toString(), QStringLiteral("LP/3/2024"));
    }
    KsiegowanieAutomatyczne zly;
    // Bit numbers run from 0 to 31. 32 is the first one outside, and it is refused with an
    // exception, since shifting a 32-bit value that far is undefined in C++.
    zly.BitStatusu = 32;
    EXPECT_THROW(wczytaj(TrybWczytania::Nowy, 0, EwidencjaKPiR, &zly), std::invalid_argument);
}

// A "Defaults" record with all 88 elements empty, numbered 0 to 87. The code reads elements by
// position, so the list has to be full length; a test fills in just what it needs and the rest
// counts as not given.
QVariantList domyslne()
{
    QVariantList d;
    for (int i = 0; i < 88; ++i)
        d << QVariant();
    return d;
}

// For this firm elements 41 to 48 are pairs of a rate number and an amount. Several pairs fill
// several amounts and select "Wiele stawek"; a single one selects its rate.
TEST_P(EntryEvents, DefaultsOfALumpSumFirmFillSeveralRates)
{
    Zdarzenie z;
    z.id = 20;
    zdarzenie(z, FirmaRyczaltowa);
    klasyfikacjeZdarzenia(20, {-5, 101});
    wczytaj(TrybWczytania::Nowy, 0, EwidencjaRyczaltu);
    QVariantList d = domyslne();
    d[13] = QStringLiteral(" Sprzedaż detaliczna ");
    d[16] = QStringLiteral("s");
    d[17] = QDate(2024, 3, 5);
    d[23] = QStringLiteral("RK/5");
    // Element 31 names an event and 32 a single classification. Both are given here, so the result
    // shows which of them this kind of firm uses.
    d[31] = 20;
    d[32] = 103;
    // Rates 1, 3 and 6; a rate number 0 is skipped.
    d[41] = 1;
    d[42] = 100.0;
    d[43] = 3;
    d[44] = QStringLiteral("50.25");
    // An amount may arrive as text as well as a number; both end up as the same exact Currency.
    d[45] = 0;
    d[46] = 999.0;
    d[47] = 6;
    d[48] = 7.5;
    ZastosujDomyslne(edit(), f, d);
    EXPECT_TRUE(f.DomyslneZastosowane);
    EXPECT_EQ(kolumna(), QStringLiteral("Wiele stawek"));
    // Rates 1 and 3 go to indexes 0 and 2, but rate 6 goes to index 6 and not 5. The 999.00 of the
    // pair with rate number 0 must not appear anywhere.
    const std::array<const char*, 8> kwoty{"100.00", "0", "50.25", "0", "0", "0", "7.50", "0"};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(f.Kwoty->KwotyKolumn[i], zl(kwoty[i])) << i;
    EXPECT_EQ(f.Opis, QStringLiteral("Sprzedaż detaliczna"));
    EXPECT_EQ(f.NumerDowodu, QStringLiteral("RK/5"));
    EXPECT_EQ(f.Daty.Ksiegowania, QDate(2024, 3, 5));
    // A lump-sum firm takes only the single classification.
    EXPECT_EQ(f.KlasyfikacjeNowego, QList<int>{103});

    // Element 43 empty: the single rate of element 41.
    wczytaj(TrybWczytania::Nowy, 0, EwidencjaRyczaltu);
    // The pairs in 45 to 48 are still filled. They no longer count once element 43 is empty, so
    // rate 3 alone is chosen, at index 2 of the list.
    d[41] = 3;
    d[43] = QVariant();
    ZastosujDomyslne(edit(), f, d);
    EXPECT_EQ(f.IndeksKolumny, 2);
}

// For a book firm element 41 is the number of the column, and the VAT lines come in pairs of net
// and VAT. A pair counts only if its net is given.
TEST_P(EntryEvents, DefaultsOfABookFirmFillTheVatLinesWhoseNetIsGiven)
{
    Zdarzenie z;
    z.id = 20;
    zdarzenie(z);
    klasyfikacjeZdarzenia(20, {-5, 101, 102});
    // The table holds a different name from the record on purpose. The form must take the name
    // from the record, while the EU flag can come only from this row.
    edit().exec(QStringLiteral("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, NAZWA, KONTRAHENTUE) VALUES (61, 'UE', 1)"));
    wczytaj();
    QVariantList d = domyslne();
    d[8] = 61;
    d[9] = QStringLiteral("Kontrahent");
    d[11] = QStringLiteral("Dostawca UE");
    d[13] = QStringLiteral("Zakup z importu");
    d[16] = QStringLiteral("z");
    // A date may also be passed as ISO text; the two below are real dates, and all three must be
    // read alike.
    d[17] = QStringLiteral("2024-03-07");
    d[18] = QDate(2024, 3, 4);
    d[20] = QDate(2024, 3, 18);
    d[23] = QStringLiteral("FZ/61");
    d[24] = 4;
    // Given in the form the entry stores, which is one above the list index, so 2 becomes index 1.
    d[25] = 2;
    d[26] = 108.0;
    d[28] = 2;
    d[31] = 20;
    d[41] = 10;
    // 23 %: the net empty, its VAT given; 8 %: both.
    d[72] = 23.0;
    // Net and VAT of the 8 % line; together they make the 108.00 of element 26.
    d[73] = 100.0;
    d[74] = 8.0;
    d[87] = 5;
    ZastosujDomyslne(edit(), f, d);
    EXPECT_EQ(kolumna(), QStringLiteral("10 - zakup towarów"));
    EXPECT_EQ(typ(), QStringLiteral("Zakup krajowy"));
    // The 23.00 of VAT given without a net is dropped, so the line stays at zero and the VAT total
    // below is 8.00 and not 31.00.
    EXPECT_EQ(f.Kwoty->Linia(2)->Netto(), Currency());
    EXPECT_EQ(f.Kwoty->Linia(2)->Vat(), Currency());
    EXPECT_EQ(f.Kwoty->Linia(5)->Netto(), zl("100.00"));
    EXPECT_EQ(f.Kwoty->Linia(5)->Vat(), zl("8.00"));
    EXPECT_EQ(f.Kwoty->VatRazem, zl("8.00"));
    EXPECT_EQ(f.IndeksOdliczenia, 1);
    EXPECT_EQ(f.Daty.Ksiegowania, QDate(2024, 3, 7));
    EXPECT_EQ(f.Daty.Wystawienia, QDate(2024, 3, 4));
    EXPECT_EQ(f.Daty.Platnosci, QDate(2024, 3, 18));
    // Fourteen days lie between the issue date, the 4th, and the payment date, the 18th. Counted
    // from the booking date, the 7th, it would be 11.
    EXPECT_EQ(f.Daty.Termin, 14);
    EXPECT_EQ(f.IdKontrahenta, 61);
    EXPECT_EQ(f.KontrahentNazwa, QStringLiteral("Dostawca UE"));
    EXPECT_TRUE(f.Wczytany.KontrahentUE);
    // A book firm takes all of the event's classifications.
    EXPECT_EQ(f.KlasyfikacjeNowego, (QList<int>{-5, 101, 102}));
    const int id = zapisz();
    // Element 87 is a bit number, so 5 is stored as 32.
    EXPECT_EQ(pole(id, "STATUS").toInt(), 1 << 5);
    EXPECT_EQ(pole(id, "N8").toLongLong(), raw("100.00"));
    // An unused rate is saved as NULL and not as zero. The checks above have already shown that
    // the row exists.
    EXPECT_TRUE(pole(id, "N23").isNull());
    EXPECT_EQ(klasyfikacjeZapisu(id), (QList<int>{-5, 101, 102}));
}

// The record is checked as a whole before any of it is applied. One bad element must leave the
// form as it was, and the message has to name that element and the type it should have had.
TEST_P(EntryEvents, DefaultsWithAnElementOfTheWrongKindAreRefusedWhole)
{
    struct Przypadek {
        int element;
        QVariant wartosc;
        // Names the expected type in the message. In the last row 40 is a proper integer, and it
        // is refused because it lies outside the bits 0 to 31.
        const char* rodzaj;
    } przypadki[] = {
        {8, QStringLiteral("abc"), "liczba całkowita"},
        {17, QStringLiteral("jutro"), "data"},
        {26, QVariantList{1, 2}, "kwota"},
        {2, QDate(2024, 1, 1), "wartość logiczna"},
        {87, 40, "numer bitu 0 ... 31"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.element);
        wczytaj();
        f.Opis = QStringLiteral("bez zmian");
        QVariantList d = domyslne();
        d[13] = QStringLiteral("z importu");
        d[41] = 10;
        // Set last, over a record that is valid otherwise. For elements 17, 26 and 87 a fill that
        // checked as it went would already have changed the description from element 13 before it
        // failed.
        d[p.element] = p.wartosc;
        // Written out instead of using EXPECT_THROW, because the text of the exception is compared
        // too.
        try {
            ZastosujDomyslne(edit(), f, d);
            ADD_FAILURE() << "accepted";
        } catch (const qx::EMessOut& e) {
            EXPECT_EQ(e.message(), TekstBlednegoElementuDomyslnych(p.element, QString::fromUtf8(p.rodzaj)));
        }
        EXPECT_FALSE(f.DomyslneZastosowane);
        EXPECT_EQ(f.Opis, QStringLiteral("bez zmian"));
        EXPECT_EQ(f.IndeksKolumny, -1);
    }
    // The loop builds its expected text with the same function, so it would not notice a change of
    // wording. This comparison fixes the text itself once.
    EXPECT_EQ(TekstBlednegoElementuDomyslnych(8, QStringLiteral("liczba całkowita")),
              QStringLiteral("Dane przekazane do zapisu są nieprawidłowe: element nr 8 (\"Defaults\") nie jest "
                             "wartością typu: liczba całkowita. Zapis nie został wczytany."));
}

// Creates one run of each test for every engine that engines() returns, with engineName supplying
// the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Db, EntryEvents, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::entry_events_test
