// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the register entry form on each engine: a new entry's defaults,
// the shapes of a stored entry (one rate, several rates, export), a copy
// with and without its dates, and a stored row that goes back unchanged
// through load and save.
#include "platform/db/connection.h"
#include "save_fixture.h"
#include "support/qt_printers.h"
#include "vat/vat_types.h"

namespace qx::vat::load_db_test {
namespace {

using qx::test::engineName;
using qx::test::engines;
using save_form::Firma;

using save_fixture::zl;
// The amount as the column stores it.
QVariant kw(qint64 grosze)
{
    // The column holds Currency's raw integer, not a count of grosze, so the amount goes through
    // zl() before it is bound. Expected values in the tests use zl() with the same argument:
    // kw(23000) in a row is read back as zl(23000).
    return qlonglong(zl(grosze).raw());
}

// Rows are written straight into RV_ZAPIS by zapis() and read through the form's own load by
// wczytaj(), so a test controls what is stored without depending on the save. A load leaves its
// outcome in two places: the model m and the entry's other fields in p.
class RegisterEntryLoad : public save_fixture::RegisterEntryDb {
protected:
    // The base fixture goes first, because edit() is used straight after it. Contractor 5 has to
    // exist before a load, and its KONTRAHENTUE of 1 is what p.KontrahentUE is later expected to
    // show.
    void SetUp() override
    {
        RegisterEntryDb::SetUp();
        edit().exec(QStringLiteral("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, KONTRAHENTUE) "
                                   "VALUES (5, 1, 'Lipa', 1)"));
    }
    // A stored entry: its columns over a sale of register 10 issued
    // 2024-03-15 to contractor 5.
    void zapis(int id, const QVariantMap& kolumny)
    {
        // Several of these defaults are expected values further down. The document number ends in
        // two blanks to show that the load drops them ("FV/9"), and payment on 29 March against
        // issue on 15 March gives the term of 14 days. Changing a default here changes what the
        // tests must expect.
        QVariantMap k{{QStringLiteral("ID"), id},
                      {QStringLiteral("ID_FIRMY"), Firma},
                      {QStringLiteral("ID_REJESTRU_VAT"), save_form::Sprzedaz},
                      {QStringLiteral("ID_KONTRAHENTA"), 5},
                      {QStringLiteral("TYP_KONTRAHENTA"), QStringLiteral("K")},
                      {QStringLiteral("NR_DOKUMENTU"), QStringLiteral("FV/9  ")},
                      {QStringLiteral("DATA_ZAPISU"), QDate(2024, 3, 16)},
                      {QStringLiteral("DATA_WYSTAWIENIA_FAKTURY"), QDate(2024, 3, 15)},
                      {QStringLiteral("DATA_ODBIORU_FAKTURY"), QDate(2024, 3, 15)},
                      {QStringLiteral("DATA_NALICZENIA_VAT"), QDate(2024, 3, 15)},
                      {QStringLiteral("DATA_PLATNOSCI"), QDate(2024, 3, 29)},
                      {QStringLiteral("NR_ZAPISU_REJESTRU"), 3},
                      {QStringLiteral("KIERUNEK"), 1},
                      {QStringLiteral("TYP_VAT"), 1},
                      {QStringLiteral("WARTOSC"), kw(123000)},
                      {QStringLiteral("RODZAJKWOTYROZRACH"), 1},
                      {QStringLiteral("IDVAT150"), 44}};
        // QVariantMap::insert replaces the value under an existing key, so a column given by the
        // test wins over its default. An empty QVariant wins too, which is how a test clears a
        // date that the defaults fill in.
        for (auto it = kolumny.cbegin(); it != kolumny.cend(); ++it)
            k.insert(it.key(), it.value());
        QStringList nazwy;
        QStringList miejsca;
        QVariantList wartosci;
        // Names, placeholders and values are gathered in one pass, so the n-th value belongs to
        // the n-th name whatever order the map iterates in. Only the names are joined into the SQL
        // text; the values are bound.
        for (auto it = k.cbegin(); it != k.cend(); ++it) {
            nazwy << it.key();
            miejsca << QStringLiteral("?");
            wartosci << it.value();
        }
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + nazwy.join(u',') + QStringLiteral(") VALUES (")
                        + miejsca.join(u',') + u')',
                    qx::db::Params(wartosci));
    }
    // noweId matters for a new entry or a copy, and edits can leave it at 0. The default working
    // date, 1 May 2024, lies apart from the March dates of the stored rows, so a date taken from
    // the wrong source shows up.
    void wczytaj(TrybWczytaniaRejestru tryb, int id, int noweId = 0,
                 const KontekstWczytaniaRejestru& k = save_form::kontekst(QDate(2024, 5, 1)))
    {
        // The load gets a pointer to this result, so r has to live until save_form::wczytaj
        // returns. The form is prepared before that call, which fills *m.
        auto r = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = ?"), qx::db::Params(QVariantList{id}));
        formularz();
        save_form::wczytaj(edit(), tryb, &r, noweId, save_form::Sprzedaz, k, *m, p);
    }
};

TEST_P(RegisterEntryLoad, ANewEntryStartsOnTheWorkingDate)
{
    formularz();
    // There is no stored row to read, hence the null pointer. The purchase register passed here is
    // what the expected direction 2 and the domestic purchase type go with; the stored rows below
    // are sales with direction 1.
    save_form::wczytaj(edit(), TrybWczytaniaRejestru::Nowy, nullptr, 900, save_form::Zakupy,
                       save_form::kontekst(QDate(2024, 5, 1)), *m, p);
    const QDate d(2024, 5, 1);
    EXPECT_EQ(p.IdZapisu, 900);
    EXPECT_EQ(m->Podpis, QStringLiteral("Dodawanie nowego zapisu do Rejestru VAT"));
    for (const QDate& x : {m->DataWystawienia, m->DataWystawienia2, m->DataZapisu, m->DataOtrzymania,
                           m->DataPlatnosci, m->DataNaliczenia})
        EXPECT_EQ(x, d);
    EXPECT_TRUE(m->NaliczenieOkreslone);
    EXPECT_TRUE(m->NieRozliczaj);
    EXPECT_EQ(m->Kierunek, 2);
    EXPECT_EQ(m->KodTypuVAT(), TypZakupKrajowy);
    EXPECT_EQ(p.MiesiacOdliczenia, d);
    // No rate is chosen yet: -1 is the index of an empty choice, not of the first item.
    EXPECT_EQ(m->IndeksStawki, -1);
    EXPECT_EQ(m->RodzajKwotyDoNadrzednego, KwotaBrak);
    EXPECT_TRUE(m->PoPrzygotowaniu);
    EXPECT_EQ(m->Pozostalo, Currency());
}

TEST_P(RegisterEntryLoad, AStoredEntryShowsItsShape)
{
    // One rate in use: the same amounts stand in the totals and in the 23 % columns, and the combo
    // is expected to show that rate.
    zapis(1, {{QStringLiteral("KOD_STAWKI"), QStringLiteral("23")},
              {QStringLiteral("WARTOSC_NETTO"), kw(100000)},
              {QStringLiteral("WARTOSC_VAT"), kw(23000)},
              {QStringLiteral("N23"), kw(100000)},
              {QStringLiteral("V23"), kw(23000)}});
    // The code "*" marks several rates. The totals are the sums of the lines, net 1000.00 + 500.00
    // = 1500.00 and VAT 230.00 + 40.00 = 270.00, and the combo is expected to be hidden with no
    // text.
    zapis(2, {{QStringLiteral("KOD_STAWKI"), QStringLiteral("*")},
              {QStringLiteral("WARTOSC_NETTO"), kw(150000)},
              {QStringLiteral("WARTOSC_VAT"), kw(27000)},
              {QStringLiteral("N23"), kw(100000)},
              {QStringLiteral("V23"), kw(23000)},
              {QStringLiteral("N8"), kw(50000)},
              {QStringLiteral("V8"), kw(4000)}});
    // The export amount is expected in field 11 alone. The main line stays at zero although
    // WARTOSC_NETTO holds 1000.00, and the combo shows but has no text.
    zapis(3, {{QStringLiteral("KOD_STAWKI"), QStringLiteral("0e")},
              {QStringLiteral("TYP_VAT"), TypEksport},
              {QStringLiteral("WARTOSC_NETTO"), kw(100000)},
              {QStringLiteral("N0E"), kw(100000)}});
    // An empty {} in the table is a zero Currency, so those columns check that nothing was loaded
    // there, not that the amount is ignored.
    struct Przypadek {
        int id;
        bool combo;
        QString stawka;
        Currency netto, vat, eksport, n23, n8;
    } przypadki[] = {
        {1, true, QStringLiteral("23 %"), zl(100000), zl(23000), {}, zl(100000), {}},
        {2, false, QString(), zl(150000), zl(27000), {}, zl(100000), zl(50000)},
        {3, true, QString(), {}, {}, zl(100000), {}, {}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.id);
        wczytaj(TrybWczytaniaRejestru::Edycja, c.id);
        EXPECT_EQ(m->Podpis, QStringLiteral("Edycja zapisu w Rejestrze VAT"));
        EXPECT_EQ(m->StawkaWidoczna, c.combo);
        EXPECT_EQ(m->TekstStawki(), c.stawka);
        EXPECT_EQ(m->Glowna.Netto(), c.netto);
        EXPECT_EQ(m->Glowna.Vat(), c.vat);
        EXPECT_EQ(m->Pole(11)->Wartosc, c.eksport);
        EXPECT_EQ(m->Linia(2)->Netto(), c.n23);
        EXPECT_EQ(m->Linia(5)->Netto(), c.n8);
        EXPECT_EQ(p.NrDowodu, QStringLiteral("FV/9"));
        EXPECT_EQ(p.NrWRejestrze, 3);
        EXPECT_EQ(m->IdVat150, 44);
        // This is WARTOSC as stored, not a sum worked out again: row 2 has 1500.00 net and 270.00
        // VAT, yet 1230.00 from the defaults is expected for it as well.
        EXPECT_EQ(m->KwotaRozrachunku, zl(123000));
        EXPECT_TRUE(p.KontrahentUE);
        // What validation compares with.
        EXPECT_EQ(m->StanPierwotny.Termin, 14);
        EXPECT_EQ(m->StanPierwotny.WartoscDokumentu, zl(123000));
        EXPECT_EQ(m->StanPierwotny.IdKontrahenta, 5);
        EXPECT_EQ(m->StanPierwotny.DataNaliczenia, QDate(2024, 3, 15));
    }
}

TEST_P(RegisterEntryLoad, TheTaxPointOfAStoredSale)
{
    // okreslone says whether the entry has a tax point at all, reczna whether it stands apart from
    // the issue date. The two differ in the second case, where no tax point is set but the date
    // still shows the issue date.
    struct Przypadek {
        const char* opis;
        QDate wystawienie;
        QVariant naliczenie;
        bool okreslone, reczna;
        QDate data;
    } przypadki[] = {
        {"before 2014 always written: the issue date", QDate(2013, 12, 20), QVariant(), true, false,
         QDate(2013, 12, 20)},
        {"from 2014 none stored: not set", QDate(2024, 3, 15), QVariant(), false, false, QDate(2024, 3, 15)},
        {"one of its own: kept against the issue date", QDate(2024, 3, 15), QDate(2024, 4, 2), true, true,
         QDate(2024, 4, 2)},
        {"the issue date itself: follows it", QDate(2024, 3, 15), QDate(2024, 3, 15), true, false,
         QDate(2024, 3, 15)},
    };
    // Rows of earlier cases stay in the table, so each case needs an ID of its own.
    int id = 0;
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        ++id;
        // Where naliczenie is an empty QVariant it replaces the default tax point, so the row is
        // stored without one.
        zapis(id, {{QStringLiteral("DATA_WYSTAWIENIA_FAKTURY"), c.wystawienie},
                   {QStringLiteral("DATA_NALICZENIA_VAT"), c.naliczenie}});
        wczytaj(TrybWczytaniaRejestru::Edycja, id);
        EXPECT_EQ(m->NaliczenieOkreslone, c.okreslone);
        EXPECT_EQ(m->RecznaNaliczenia, c.reczna);
        EXPECT_EQ(m->DataNaliczenia, c.data);
        // A later issue date moves only a tax point that follows it.
        m->WpiszDateWystawienia(c.wystawienie.addDays(3));
        // Three days on, 15 March becomes 18 March, also where the tax point is not set, while the
        // separate 2 April stays put.
        EXPECT_EQ(m->DataNaliczenia, c.reczna ? c.data : c.wystawienie.addDays(3));
    }
}

TEST_P(RegisterEntryLoad, WithoutTheDirectRightOnlyTheBufferOrACopyCanBeSaved)
{
    // The right is taken away before any form is prepared or loaded, so it is already missing when
    // the form decides what can be saved.
    AktualnyUzytkownik.OperacjeBezposrednie = false;
    zapis(1, {});
    // A negative firm ID marks an entry in the buffer; row 1 keeps the positive one and counts as
    // booked.
    zapis(2, {{QStringLiteral("ID_FIRMY"), -Firma}});
    struct Przypadek {
        const char* opis;
        int id;
        TrybWczytaniaRejestru tryb;
        bool zapisz, obraz;
    } przypadki[] = {
        {"booked: read only", 1, TrybWczytaniaRejestru::Edycja, false, true},
        {"in the buffer", 2, TrybWczytaniaRejestru::Edycja, true, true},
        {"a copy of a booked one", 1, TrybWczytaniaRejestru::Kopia, true, true},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // 960 is the ID for the copy. The edits receive it too, but they open the stored entry
        // c.id.
        wczytaj(c.tryb, c.id, 960);
        EXPECT_EQ(m->ZapiszDostepny, c.zapisz);
        EXPECT_EQ(m->ObrazBuforaWidoczny, c.obraz);
        EXPECT_FALSE(m->DoBuforaWidoczny);
    }
}

TEST_P(RegisterEntryLoad, ACopyKeepsTheDocumentButNotItsAmountsOrNumber)
{
    // The amounts are filled in so that the zeros expected of the copy prove they were dropped;
    // the rate is the one thing taken over from them.
    zapis(1, {{QStringLiteral("KOD_STAWKI"), QStringLiteral("8")},
              {QStringLiteral("WARTOSC_NETTO"), kw(100000)},
              {QStringLiteral("WARTOSC_VAT"), kw(8000)},
              {QStringLiteral("N8"), kw(100000)},
              {QStringLiteral("V8"), kw(8000)}});
    // Both columns hold 1.00, and 23 % is expected. N12 comes before N23 by name, so the order in
    // which the load looks through the columns decides, not the alphabet.
    zapis(2, {{QStringLiteral("KOD_STAWKI"), QStringLiteral("*")},
              {QStringLiteral("N12"), kw(100)},
              {QStringLiteral("N23"), kw(100)}});
    struct Przypadek {
        int id;
        bool kopiujDaty;
        QDate wystawienie;
        QString stawka;
    } przypadki[] = {
        {1, false, QDate(2024, 5, 1), QStringLiteral("8  %")},
        {1, true, QDate(2024, 3, 15), QStringLiteral("8  %")},
        // Several rates: the first net column that holds a value.
        {2, false, QDate(2024, 5, 1), QStringLiteral("23 %")},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.id);
        // The context is built anew for each case, so the date setting of one case does not carry
        // over to the next.
        KontekstWczytaniaRejestru k = save_form::kontekst(QDate(2024, 5, 1));
        k.DodanieKopiujeDaty = c.kopiujDaty;
        wczytaj(TrybWczytaniaRejestru::Kopia, c.id, 950, k);
        EXPECT_EQ(p.IdZapisu, 950);
        EXPECT_EQ(p.IdWzoru, c.id);
        EXPECT_EQ(m->Podpis, QStringLiteral("Dodawanie nowego zapisu do Rejestru VAT"));
        // With the dates copied this is the stored 15 March, otherwise the working date, 1 May.
        EXPECT_EQ(m->DataWystawienia, c.wystawienie);
        EXPECT_EQ(m->IdKontrahenta, 5);
        EXPECT_EQ(p.NrDowodu, QStringLiteral("FV/9"));
        EXPECT_EQ(m->KodTypuVAT(), TypSprzedazKrajowa);
        // Unlike an edit of a row with several rates, a copy of one shows the combo: with its
        // amounts gone, a single rate remains chosen.
        EXPECT_TRUE(m->StawkaWidoczna);
        EXPECT_EQ(m->TekstStawki(), c.stawka);
        EXPECT_EQ(m->Glowna.Netto(), Currency());
        EXPECT_EQ(m->NettoRazem, Currency());
        // The stored row has number 3, a value of 1230.00 and IDVAT150 of 44, so the zeros
        // expected here and below come from the copying, not from empty columns.
        EXPECT_EQ(p.NrWRejestrze, 0);
        EXPECT_EQ(m->KwotaRozrachunku, Currency());
        EXPECT_EQ(m->RodzajKwotyRozrach, KwotaNetto);
        EXPECT_EQ(m->IdVat150, 0);
    }
}

TEST_P(RegisterEntryLoad, LoadThenSaveLeavesEveryColumnUnchanged)
{
    // The flags and texts are written out as 0 or "" because the comparison tells NULL from both,
    // and a column left NULL would differ if the save wrote a zero. The document number has no
    // trailing blanks here, since the load drops them and the save could not give them back.
    zapis(1, {{QStringLiteral("KOD_STAWKI"), QStringLiteral("23")},
              {QStringLiteral("NR_DOKUMENTU"), QStringLiteral("FV/9")},
              {QStringLiteral("WARTOSC_NETTO"), kw(100000)},
              {QStringLiteral("WARTOSC_VAT"), kw(23000)},
              {QStringLiteral("PRZELICZAJ"), 1},
              {QStringLiteral("N23"), kw(100000)},
              {QStringLiteral("V23"), kw(23000)},
              {QStringLiteral("UWAGI"), QStringLiteral("ABC uwagi")},
              {QStringLiteral("KONTRAHENT_NIP"), QStringLiteral("5260250995")},
              {QStringLiteral("KONTRAHENT_NAZWA"), QStringLiteral("Lipa")},
              {QStringLiteral("KONTRAHENT_ADRES"), QStringLiteral("Lipowa 1")},
              {QStringLiteral("MIESIAC_ODLICZENIA_VAT"), QDate(2024, 3, 1)},
              {QStringLiteral("KOLUMNA"), 0},
              {QStringLiteral("NR_ZAPISU_KSIEGI"), 0},
              {QStringLiteral("KWOTA_ZAPISU"), 0},
              {QStringLiteral("NETTOBRUTTO"), 0},
              {QStringLiteral("BEZ_VAT"), 0},
              {QStringLiteral("ODLICZENIE_VAT"), 0},
              {QStringLiteral("BEZ_ODLICZENIA_TYP"), 0},
              {QStringLiteral("NR_DOKUMENTU_PIERWOTNEGO"), QStringLiteral("")},
              {QStringLiteral("MP"), 0},
              {QStringLiteral("TAX_FREE"), 0},
              {QStringLiteral("NIE_ROZLICZAJ"), 0},
              {QStringLiteral("TROJSTRONNA"), 0},
              {QStringLiteral("ID_PIERWOTNEGO"), 0},
              {QStringLiteral("FISKALNY"), 0},
              {QStringLiteral("MARZA"), 0},
              {QStringLiteral("MARZASPRZEDAZ"), 0},
              {QStringLiteral("MARZAZAKUP"), 0},
              {QStringLiteral("CZYNOTA"), 0},
              {QStringLiteral("ART28ART100"), 0},
              {QStringLiteral("USLUGI"), 0},
              {QStringLiteral("OPISUSLUGI"), QStringLiteral("")},
              {QStringLiteral("IDDOKUMENTUNADRZEDNEGO"), 0},
              {QStringLiteral("KWOTADONADRZEDNEGO"), 0},
              {QStringLiteral("RODZAJKWOTYDONADRZEDNEGO"), -1},
              {QStringLiteral("NIEDOTYCZYVAT150"), 1},
              {QStringLiteral("ID_SAMOCHODU"), 0}});
    // Run before the first snapshot, so that whatever the procedure writes to the row is already
    // part of the state compared.
    edit().exec(QStringLiteral("exec RV_AktualizujPozostalo 1"));
    const QString wszystkie = QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 1");
    // Each column becomes one "NAME=value" text, so a mismatch names its column. NULL is spelled
    // out because toString() would turn it into the same empty text as "".
    const auto kolumny = [this, &wszystkie] {
        QStringList l;
        auto r = edit().exec(wszystkie);
        for (int i = 0; i < r.columnCount(); ++i)
            l << r.columnName(i).toUpper() + u'=' + (r.value(i).isNull() ? QStringLiteral("NULL") : r.value(i).toString());
        return l;
    };
    const QStringList przed = kolumny();
    // The load and the save share one transaction, committed before the row is read for the second
    // snapshot.
    edit().begin();
    wczytaj(TrybWczytaniaRejestru::Edycja, 1);
    OpcjeZapisuRejestru o;
    o.IdFirmy = Firma;
    ZapiszZapisRejestru(edit(), *m, p, o);
    edit().commit();
    const QStringList po = kolumny();
    // This has to stop the test when the counts differ, because the loop uses one index for both
    // lists.
    ASSERT_EQ(po.size(), przed.size());
    for (int i = 0; i < po.size(); ++i)
        EXPECT_EQ(po[i], przed[i]);
}

// Every test above runs once for each engine that engines() returns, with engineName supplying the
// suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Db, RegisterEntryLoad, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::vat::load_db_test
