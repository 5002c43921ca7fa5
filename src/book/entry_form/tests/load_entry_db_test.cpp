// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the entry form: the defaults of a new entry, an edit reading back
// what the save wrote (book and lump-sum firms), a copy starting afresh
// where it must, the rate of code "5" by issue date, a final invoice less
// its advances, entries with VAT positions, the buffer and the right of
// direct operations, and the art. 24d question with the row lock.
#include "book/entry_form/advances/advances.h"
#include "book/entry_form/entry_form_state.h"
#include "book/entry_form/load/entry_load.h"
#include "../../numbering/tests/book_rows.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include "vat/rates.h"
#include <QElapsedTimer>

namespace qx::book::entry_load_test {
namespace {

using qx::book::numbering_test::dodajFirme;
using qx::test::engineName;
using qx::test::engines;
using qx::vat::StawkiVAT;

// The two firms keep different kinds of books. SetUp registers both for 2024 and kontekst() picks
// the firm by the kind of ledger, so a test that changes the kind in the row must also change
// IdFirmy there.
constexpr int Firma = 1;
constexpr int FirmaRyczaltowa = 2;

// The argument is in grosze, not in złoty: zl(100000) is 1000.00 zł and zl(12051) is 120.51 zł.
// Amounts in the tests below are to be read this way.
Currency zl(qint64 grosze)
{
    return Currency::fromGrosze(grosze);
}

// Every date is fixed, so no result depends on the day the tests run. The working date (1 March)
// differs from today (20 March) on purpose: a check that expects 1 March proves the value came
// from DataRobocza, and one that expects 20 March proves it came from Dzisiaj.
KontekstWczytania kontekst(int rodzaj = EwidencjaKPiR)
{
    KontekstWczytania k;
    k.Uklad.Rodzaj = rodzaj;
    k.Uklad.StawkiRyczaltu = {17, 15, 8.5, 5.5, 3, 2};
    k.Uklad.Dzisiaj = QDate(2024, 3, 20);
    k.IdFirmy = rodzaj == EwidencjaRyczaltu ? FirmaRyczaltowa : Firma;
    k.DataRobocza = QDate(2024, 3, 1);
    k.RokRoboczy = 2024;
    k.Dzisiaj = QDate(2024, 3, 20);
    return k;
}

// A purchase of goods (column 10) at 23 % with every field the form keeps.
WierszZapisu zakup(int id)
{
    // The posting, issue, receipt and tax point dates are four different days (15, 12, 14 and 13
    // March), so a load that mixed them up would fail. The amounts agree with each other: 1000.00
    // net plus 230.00 VAT gives the 1230.00 of Wartosc. Tests that change some of them leave the
    // others as set here.
    WierszZapisu w;
    w.Id = id;
    w.IdFirmy = Firma;
    w.IdKontrahenta = 0;
    w.TypKontrahenta = QStringLiteral("K");
    w.OpisZdarzenia = QStringLiteral("Zakup towaru");
    w.DataZapisu = QDate(2024, 3, 15);
    w.DataWystawieniaFaktury = QDate(2024, 3, 12);
    w.DataOdbioruFaktury = QDate(2024, 3, 14);
    w.DataNaliczeniaVAT = QDate(2024, 3, 13);
    w.DataUzyskaniaPrzychodu = QDate(2024, 3, 15);
    // This is the issue date plus 14 days, 12 March to 26 March, in step with TerminDni in
    // opcjeZakupu(). The edit test expects the load to give the term of 14 back.
    w.DataPlatnosci = QDate(2024, 3, 26);
    w.MiesiacOdliczeniaVAT = QDate(2024, 3, 1);
    // The apostrophe is deliberate: it would end the literal early in a statement that pasted the
    // number into its SQL text, so the round trip also covers quoting.
    w.NrDokumentu = QStringLiteral("FZ/7/2024'a");
    w.KodStawki = QStringLiteral("23");
    w.WartoscNetto = zl(100000);
    w.WartoscVAT = zl(23000);
    w.Przeliczaj = 1;
    w.KwotaZapisu = zl(100000);
    w.OdliczenieVAT = 1;
    w.NettoBrutto = 2;
    w.Uwagi = QStringLiteral("uwaga");
    w.KontrahentNip = QStringLiteral("5260001246");
    w.KontrahentNazwa = QStringLiteral("Hurtownia Sp. z o.o.");
    w.KontrahentAdres = QStringLiteral("Warszawa, Długa 1");
    w.Wartosc = zl(123000);
    // The keys are N or V followed by the rate code, for the net and the VAT of that rate. A row
    // with several rates has one such pair for each of them, and the pairs must add up to
    // WartoscNetto and WartoscVAT.
    w.KwotyStawek = {{QStringLiteral("N23"), zl(100000)}, {QStringLiteral("V23"), zl(23000)}};
    w.TypVAT = TypZakupKrajowy;
    w.Trojstronna = false;
    w.NieRozliczaj = false;
    w.NieDrukujUwag = true;
    w.NiePodlega24d = true;
    w.RodzajKwotyRozrach = 1;
    w.IdVAT150 = 0;
    w.NieDotyczyVAT150 = true;
    w.IdDWRozliczajacego = 0;
    return w;
}

// These options belong to the row of zakup(): item 2 of the column list and ledger column 10 have
// to name the same column. A test that picks an item for many columns sets NumerKolumnyZTekstu to
// 0 and lists the columns in Pola instead.
OpcjeZapisu opcjeZakupu()
{
    OpcjeZapisu o;
    o.Nowy = true;
    o.IndeksKolumny = 2;
    o.NumerKolumnyZTekstu = 10;
    o.IndeksTypuVAT = 1;
    o.DataNaliczeniaZaznaczona = true;
    o.MiesiacOdliczeniaOkreslony = true;
    o.TerminDni = 14;
    return o;
}

// The tests share one pattern: save a row with ZapiszZapis, load it with wczytaj(), then check
// stan and kwoty. googletest builds a new fixture for each test, but within one test both members
// keep their contents from load to load, so a second load also shows whether the values of the
// first were cleared.
class EntryLoad : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // StawkiVAT and the rate labels outlive a single fixture, and loading an entry from
        // another year can change the labels. They are therefore put back to a known state both
        // here and in TearDown; otherwise the result of a test could depend on which one ran
        // before it.
        StawkiVAT.OdwiazKontrolki();
        StawkiVAT.PrzywrocAktywnoscPoczatkowa();
        qx::vat::UstawEtykietyStawekVAT(0);
        dodajFirme(edit(), Firma, 1, 1, EwidencjaKPiR, 2024);
        dodajFirme(edit(), FirmaRyczaltowa, 1, 1, EwidencjaRyczaltu, 2024);
    }
    void TearDown() override
    {
        // TearDown runs before the members of the fixture are destroyed, so StawkiVAT is unbound
        // while kwoty still exists.
        StawkiVAT.OdwiazKontrolki();
        qx::vat::UstawEtykietyStawekVAT(0);
        ProgramDatabaseTest::TearDown();
    }
    // The row as the opener reads it: under the row lock of its transaction.
    void wczytaj(TrybWczytania tryb, int id, const KontekstWczytania& k, int noweId = 0,
                 const PytanieEdycji24d& pytaj = {})
    {
        // A row lock lasts as long as its transaction, so the transaction must be open before
        // lockRow and stay open during the whole load.
        edit().begin();
        try {
            qx::db::Result wiersz;
            if (tryb != TrybWczytania::Nowy)
                wiersz = edit().lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), id, 5);
            // A new entry has no source row and passes a null pointer. In the other modes the
            // pointer refers to a local result, valid only until this function returns.
            WczytajZapis(edit(), tryb, tryb == TrybWczytania::Nowy ? nullptr : &wiersz, noweId, k, stan, kwoty,
                         pytaj);
        } catch (...) {
            // The rollback comes before the exception reaches the test, so the row is free again
            // by then. The art. 24d test needs this: it catches the refusal and at once locks the
            // same row from a second session.
            edit().rollback();
            throw;
        }
        // A successful load is rolled back too, because the tests need just stan and kwoty. Rows
        // that a test saved before the call are outside this transaction and stay in the table.
        edit().rollback();
    }
    // Puts a row directly into a state that a test needs. The statement is read as Latin-1, so
    // keep it to ASCII: a Polish letter from the UTF-8 source would arrive as two wrong
    // characters. Such text belongs in the parameters.
    void ustaw(const char* sql, const QVariantList& p)
    {
        edit().exec(QString::fromLatin1(sql), qx::db::Params(p));
    }

    // Both are filled by wczytaj(): stan with the row, the dates and what is enabled on the form,
    // kwoty with the amounts. Tests may write to them before a load to show that old contents do
    // or do not survive.
    StanZapisu stan;
    KwotyZapisu kwoty;
};

// Every stored value of the row the form shows comes back as saved.
void porownajWiersze(const WierszZapisu& z, const WierszZapisu& w)
{
    // z is the row given to the save and w the row read back; callers pass their own w as z. The
    // checks are EXPECT, so one run reports every field that differs. Fields are listed by hand: a
    // new field of WierszZapisu is not compared until it gets a line here.
    EXPECT_EQ(w.Id, z.Id);
    EXPECT_EQ(w.IdFirmy, z.IdFirmy);
    EXPECT_EQ(w.IdKontrahenta, z.IdKontrahenta);
    EXPECT_EQ(w.TypKontrahenta, z.TypKontrahenta);
    EXPECT_EQ(w.OpisZdarzenia, z.OpisZdarzenia);
    EXPECT_EQ(w.DataZapisu, z.DataZapisu);
    EXPECT_EQ(w.DataWystawieniaFaktury, z.DataWystawieniaFaktury);
    EXPECT_EQ(w.DataOdbioruFaktury, z.DataOdbioruFaktury);
    EXPECT_EQ(w.DataNaliczeniaVAT, z.DataNaliczeniaVAT);
    EXPECT_EQ(w.DataUzyskaniaPrzychodu, z.DataUzyskaniaPrzychodu);
    EXPECT_EQ(w.DataPlatnosci, z.DataPlatnosci);
    EXPECT_EQ(w.MiesiacOdliczeniaVAT, z.MiesiacOdliczeniaVAT);
    EXPECT_EQ(w.NrDokumentu, z.NrDokumentu);
    EXPECT_EQ(w.NrDokumentuPierwotnego, z.NrDokumentuPierwotnego);
    EXPECT_EQ(w.KodStawki, z.KodStawki);
    EXPECT_EQ(w.WartoscNetto, z.WartoscNetto);
    EXPECT_EQ(w.WartoscVAT, z.WartoscVAT);
    EXPECT_EQ(w.Przeliczaj, z.Przeliczaj);
    EXPECT_EQ(w.KwotaZapisu, z.KwotaZapisu);
    EXPECT_EQ(w.Korekta, z.Korekta);
    EXPECT_EQ(w.OdliczenieVAT, z.OdliczenieVAT);
    EXPECT_EQ(w.BezOdliczeniaTyp, z.BezOdliczeniaTyp);
    EXPECT_EQ(w.NettoBrutto, z.NettoBrutto);
    EXPECT_EQ(w.Uwagi, z.Uwagi);
    EXPECT_EQ(w.KontrahentNip, z.KontrahentNip);
    EXPECT_EQ(w.KontrahentNazwa, z.KontrahentNazwa);
    EXPECT_EQ(w.KontrahentAdres, z.KontrahentAdres);
    EXPECT_EQ(w.IdSamochodu, z.IdSamochodu);
    EXPECT_EQ(w.ZakupPaliwa, z.ZakupPaliwa);
    EXPECT_EQ(w.TaxFree, z.TaxFree);
    EXPECT_EQ(w.Wartosc, z.Wartosc);
    EXPECT_EQ(w.MP, z.MP);
    EXPECT_EQ(w.KwotyStawek, z.KwotyStawek);
    EXPECT_EQ(w.NieRozliczaj, z.NieRozliczaj);
    EXPECT_EQ(w.TypVAT, z.TypVAT);
    EXPECT_EQ(w.Trojstronna, z.Trojstronna);
    EXPECT_EQ(w.IdPierwotnego, z.IdPierwotnego);
    EXPECT_EQ(w.Fiskalny, z.Fiskalny);
    EXPECT_EQ(w.Zaliczka, z.Zaliczka);
    EXPECT_EQ(w.StatusZaliczki, z.StatusZaliczki);
    EXPECT_EQ(w.IdFryKoncowej, z.IdFryKoncowej);
    EXPECT_EQ(w.Marza, z.Marza);
    EXPECT_EQ(w.MarzaZakup, z.MarzaZakup);
    EXPECT_EQ(w.MarzaSprzedaz, z.MarzaSprzedaz);
    EXPECT_EQ(w.CzyNota, z.CzyNota);
    EXPECT_EQ(w.Art28Art100, z.Art28Art100);
    EXPECT_EQ(w.Uslugi, z.Uslugi);
    EXPECT_EQ(w.OpisUslugi, z.OpisUslugi);
    EXPECT_EQ(w.NieDrukujUwag, z.NieDrukujUwag);
    EXPECT_EQ(w.SposobKsiegowaniaMarzy, z.SposobKsiegowaniaMarzy);
    EXPECT_EQ(w.IdDWRozliczajacego, z.IdDWRozliczajacego);
    EXPECT_EQ(w.Status, z.Status);
    EXPECT_EQ(w.NiePodlega24d, z.NiePodlega24d);
    EXPECT_EQ(w.RodzajKwotyRozrach, z.RodzajKwotyRozrach);
    EXPECT_EQ(w.IdVAT150, z.IdVAT150);
    EXPECT_EQ(w.NieDotyczyVAT150, z.NieDotyczyVAT150);
}

// Each case changes one thing against the first: the payer status, the right of direct operations,
// the year or the car. The cases run in one fixture, so each load starts with what the previous
// one left.
TEST_P(EntryLoad, NewEntryDefaults)
{
    struct Przypadek {
        const char* opis;
        bool platnik, prawo;
        int samochod;
        int rok;
        const char* tytul;
        int indeksTypu;
        bool typDostepny;
        int indeksKolumny;
    } przypadki[] = {
        {"a VAT payer with the right", true, true, 0, 2024, "Dodawanie nowego zapisu", 1, true, -1},
        {"not a VAT payer: Brak, disabled", false, true, 0, 2024, "Dodawanie nowego zapisu", 0, false, -1},
        {"without the right: the buffer mark", true, false, 0, 2024, "Dodawanie nowego zapisu", 1, true, -1},
        {"2007: the layout in the caption", true, true, 0, 2007, "Dodawanie nowego zapisu - wzór", 1, true, -1},
        {"a car cost: column 14", true, true, 3, 2024, "Dodawanie nowego zapisu", 1, true, 6},
    };
    // A row whose 0 means "no parent" is no position of an entry without an
    // id yet.
    WierszZapisu inny = zakup(600);
    inny.IdSamochodu = 3;
    ZapiszZapis(edit(), inny, opcjeZakupu());
    // The 0 written here is the same 0 that wczytaj() passes as the new id. A search for positions
    // by parent id alone would find row 600 and set MaPozycje, which the loop expects to be false.
    ustaw("UPDATE RV_ZAPIS SET IDDOKUMENTUNADRZEDNEGO = 0 WHERE ID = ?", {600});
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        KontekstWczytania k = kontekst();
        k.PlatnikVAT = p.platnik;
        k.OperacjeBezposrednie = p.prawo;
        k.IdSamochodu = p.samochod;
        k.Uklad.KosztySamochodu = p.samochod != 0;
        k.RokRoboczy = p.rok;
        k.OpisWzoru = p.rok == 2007 ? QStringLiteral("wzór") : QString();
        // The 50.00 has to be gone after the load: the check on Kwota below expects zero in each
        // case.
        kwoty.WpiszKwote(zl(5000));   // left from an earlier form
        wczytaj(TrybWczytania::Nowy, 0, k, 0);
        EXPECT_EQ(stan.Tytul, QString::fromUtf8(p.tytul));
        EXPECT_FALSE(stan.MaPozycje);
        EXPECT_FALSE(stan.KosztySamochoduWidoczne);
        EXPECT_TRUE(stan.ZrodloDostepne);
        EXPECT_TRUE(stan.ZdarzenieDostepne);
        EXPECT_EQ(stan.Wiersz.IdFirmy, Firma);
        // All seven dates start from the working date, 1 March, and not from today, 20 March.
        for (const QDate& d : {stan.Daty.Ksiegowania, stan.Daty.Wystawienia, stan.Daty.Otrzymania,
                               stan.Daty.Naliczenia, stan.Daty.Platnosci, stan.Daty.WystawieniaDoPodrzednych,
                               stan.Daty.OtrzymaniaDoPodrzednych})
            EXPECT_EQ(d, QDate(2024, 3, 1));
        EXPECT_FALSE(stan.Daty.ZnacznikNaliczenia);
        EXPECT_TRUE(stan.Daty.CheckNaliczeniaZaznaczony);
        EXPECT_EQ(stan.Wiersz.DataZapisu, QDate(2024, 3, 1));
        EXPECT_EQ(stan.Wiersz.MiesiacOdliczeniaVAT, QDate(2024, 3, 1));
        // No rate chosen: the main line takes no amount yet.
        EXPECT_FALSE(kwoty.Glowna.NettoDostepne);
        EXPECT_EQ(stan.Daty.Termin, 0);
        EXPECT_EQ(stan.IndeksKolumny, p.indeksKolumny);
        EXPECT_EQ(stan.TypyVAT.Indeks, p.indeksTypu);
        EXPECT_EQ(stan.TypVATDostepny, p.typDostepny);
        // The list of VAT types depends on the direction of the entry, so index 1 stands for two
        // different types. The car case opens as a purchase and gets the domestic purchase there,
        // while the other VAT payers get the domestic sale. Without VAT status index 0 is chosen,
        // which is TypBrak.
        EXPECT_EQ(kwoty.TypVAT, p.indeksTypu == 0 ? TypBrak : (p.samochod ? TypZakupKrajowy : TypSprzedazKrajowa));
        // The two flags are opposites. With the right the entry starts as a posted one and the
        // form offers the buffer; without it the buffer is forced and there is nothing to offer.
        EXPECT_EQ(stan.Buforowana, !p.prawo);
        EXPECT_EQ(stan.DoBuforaWidoczny, p.prawo);
        EXPECT_EQ(kwoty.Kwota, Currency());
        EXPECT_TRUE(kwoty.Pobieraj);
        EXPECT_FALSE(kwoty.NaBrutto);
        EXPECT_TRUE(stan.Wiersz.NieRozliczaj);
        EXPECT_EQ(stan.Wiersz.Uwagi, QString());
        EXPECT_EQ(stan.NumerWpisany, 0);
        // A new entry has no earlier state to compare with at save time, so the date snapshot
        // stays invalid and the direction snapshot 0.
        EXPECT_FALSE(stan.DataKsiegowaniaWczytana.isValid());
        EXPECT_EQ(stan.KierunekWczytany, 0);
        EXPECT_TRUE(stan.NiePodlega24dWidoczny);
    }
}

TEST_P(EntryLoad, EditOfABookEntryReadsBackWhatWasSaved)
{
    WierszZapisu w = zakup(700);
    // The save assigns the ledger number, the register number and the register id. They are kept
    // here because the row w does not carry them, and the load has to find the same three.
    const WynikZapisu zapisany = ZapiszZapis(edit(), w, opcjeZakupu());
    KontekstWczytania k = kontekst();
    k.KorelacjaDatWZapisie = false;
    wczytaj(TrybWczytania::Edycja, 700, k);

    ASSERT_TRUE(stan.Wczytany);
    porownajWiersze(w, stan.Wiersz);
    EXPECT_EQ(stan.Tytul, QStringLiteral("Edycja zapisu"));
    EXPECT_EQ(stan.IdZapisu, 700);
    EXPECT_EQ(stan.NumerWpisany, zapisany.NrKsiegi);
    EXPECT_EQ(stan.NrZapisuRejestru, zapisany.NrRejestru);
    EXPECT_EQ(stan.IdRejestruVATWczytane, zapisany.IdRejestruVAT);
    // The form: column 10 of the purchase list, the domestic purchase, the
    // dates with the tax point kept by its mark, the 23 % line.
    EXPECT_EQ(stan.IndeksKolumny, 2);
    EXPECT_EQ(kwoty.Kierunek, 2);
    EXPECT_EQ(stan.TypyVAT.Pozycje.value(stan.TypyVAT.Indeks), NazwaTypuVAT(TypZakupKrajowy));
    EXPECT_EQ(stan.Daty.Ksiegowania, QDate(2024, 3, 15));
    EXPECT_EQ(stan.Daty.Wystawienia, QDate(2024, 3, 12));
    EXPECT_EQ(stan.Daty.Otrzymania, QDate(2024, 3, 14));
    EXPECT_EQ(stan.Daty.Naliczenia, QDate(2024, 3, 13));
    EXPECT_TRUE(stan.Daty.ZnacznikNaliczenia);
    // Moving the posting date to 20 March must leave the tax point at 13 March. The mark is set
    // because the stored tax point differs from the issue date of 12 March; a rate of one day is
    // enough.
    stan.Daty.WpiszDateKsiegowania(QDate(2024, 3, 20));
    EXPECT_EQ(stan.Daty.Naliczenia, QDate(2024, 3, 13));
    EXPECT_EQ(stan.Daty.Termin, 14);
    EXPECT_EQ(stan.IndeksOdliczenia, 0);
    EXPECT_TRUE(stan.MiesiacOdliczeniaOkreslony);
    EXPECT_EQ(kwoty.TekstStawki().trimmed(), QStringLiteral("23 %"));
    // The same 1000.00 shows in two places: in the main line of the chosen rate and in the line of
    // that rate, which Linia() finds by rate id, 2 for 23 %.
    EXPECT_EQ(kwoty.Glowna.Netto(), zl(100000));
    EXPECT_EQ(kwoty.Glowna.Vat(), zl(23000));
    EXPECT_EQ(kwoty.Linia(2)->Netto(), zl(100000));
    EXPECT_EQ(kwoty.Kwota, zl(100000));
    EXPECT_TRUE(kwoty.Pobieraj);
    EXPECT_TRUE(kwoty.KwotyZmienione);
    // What the save compares with.
    EXPECT_EQ(stan.DataKsiegowaniaWczytana, QDate(2024, 3, 15));
    // The Wczytane and Wczytana fields are a snapshot of the stored entry. They must be taken from
    // the row and not follow later changes on the form, or the save could not tell what was
    // changed.
    EXPECT_EQ(stan.DataNaliczeniaVATWczytana, QDate(2024, 3, 13));
    EXPECT_EQ(stan.DataOtrzymaniaWczytana, QDate(2024, 3, 14));
    EXPECT_EQ(stan.MiesiacOdliczeniaWczytany, QDate(2024, 3, 1));
    EXPECT_EQ(stan.TerminPlatnosciWczytany, 14);
    EXPECT_EQ(stan.KierunekWczytany, 2);
    EXPECT_EQ(stan.TypVATWczytany, TypZakupKrajowy);
    EXPECT_EQ(stan.WartoscWczytana, zl(123000));
    EXPECT_EQ(stan.DataPlatnosciWczytana, QDate(2024, 3, 26));

    // Saving what was loaded changes no column.
    const auto przed = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 700"));
    // The values are copied out before the second save so that they hold the old state. SELECT *
    // takes in columns added later without a change to this test.
    QVariantList wartosci;
    for (int i = 0; i < przed.columnCount(); ++i)
        wartosci << przed.value(i);
    OpcjeZapisu o = opcjeZakupu();
    // The second save is an update, so the numbers read by the load are handed back. If the entry
    // were numbered anew, the number columns would differ in the comparison below.
    o.Nowy = false;
    o.NumerWpisany = stan.NumerWpisany;
    o.NrZapisuRejestru = stan.NrZapisuRejestru;
    o.MaRozliczenia = true;
    // The posting date was moved on stan.Daty above. Setting it in the row makes sure that the
    // save gets the stored 15 March.
    stan.Wiersz.DataZapisu = QDate(2024, 3, 15);
    ZapiszZapis(edit(), stan.Wiersz, o);
    const auto po = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 700"));
    for (int i = 0; i < po.columnCount(); ++i)
        EXPECT_EQ(po.value(i), wartosci.value(i)) << po.columnName(i).toStdString();
}

TEST_P(EntryLoad, EditOfSeveralRatesAndOfAMultiColumnSale)
{
    // Two rates in one entry: 200.00 plus 100.00 net is 300.00, and 46.00 plus 8.00 VAT is 54.00.
    // Wartosc keeps the 1230.00 of zakup(), so the comparison expects the stored value and not a
    // new sum of 354.00.
    WierszZapisu w = zakup(710);
    w.TypVAT = TypSprzedazKrajowa;
    w.KodStawki = QStringLiteral("*");
    w.WartoscNetto = zl(30000);
    w.WartoscVAT = zl(5400);
    w.KwotaZapisu = zl(30000);
    w.KwotyStawek = {{QStringLiteral("N23"), zl(20000)},
                     {QStringLiteral("V23"), zl(4600)},
                     {QStringLiteral("N8"), zl(10000)},
                     {QStringLiteral("V8"), zl(800)}};
    w.Fiskalny = true;
    // Makes the tax point equal to the issue date, 12 March, which is the case where the load must
    // not set the mark checked at the end.
    w.DataNaliczeniaVAT = w.DataWystawieniaFaktury;
    OpcjeZapisu o = opcjeZakupu();
    o.IndeksKolumny = 8;   // "Sprzedaż - wiele kolumn"
    o.NumerKolumnyZTekstu = 0;
    // The first member is the ledger column. Columns 7 and 8 come back in boxes 0 and 1, and their
    // 200.00 and 100.00 add up to the 300.00 of KwotaZapisu.
    o.Pola = {{7, zl(20000), true}, {8, zl(10000), true}};
    ZapiszZapis(edit(), w, o);
    wczytaj(TrybWczytania::Edycja, 710, kontekst());

    porownajWiersze(w, stan.Wiersz);
    EXPECT_EQ(stan.IndeksKolumny, 8);
    EXPECT_EQ(kwoty.Kierunek, 1);
    EXPECT_TRUE(kwoty.ZakladkaKolumnWidoczna);
    EXPECT_EQ(kwoty.KwotyKolumn[0], zl(20000));
    EXPECT_EQ(kwoty.KwotyKolumn[1], zl(10000));
    EXPECT_EQ(kwoty.KwotySuma, zl(30000));
    EXPECT_FALSE(kwoty.StawkaWidoczna);
    EXPECT_EQ(kwoty.Linia(2)->Netto(), zl(20000));
    EXPECT_EQ(kwoty.Linia(2)->Vat(), zl(4600));
    EXPECT_EQ(kwoty.Linia(5)->Netto(), zl(10000));
    EXPECT_EQ(kwoty.Linia(5)->Vat(), zl(800));
    EXPECT_EQ(kwoty.NettoRazem, zl(30000));
    EXPECT_EQ(kwoty.VatRazem, zl(5400));
    EXPECT_EQ(kwoty.KwotaDoKsiegi(), zl(30000));
    // The tax point equals the issue date: no mark.
    EXPECT_FALSE(stan.Daty.ZnacznikNaliczenia);
}

TEST_P(EntryLoad, EditOfALumpSumEntryInSeveralRates)
{
    WierszZapisu w = zakup(720);
    w.IdFirmy = FirmaRyczaltowa;
    w.TypVAT = TypSprzedazKrajowa;
    w.NiePodlega24d = false;   // a book firm's mark only
    w.KwotaZapisu = zl(12051);
    OpcjeZapisu o = opcjeZakupu();
    o.RodzajEwidencji = EwidencjaRyczaltu;
    o.IndeksKolumny = 6;   // "Wiele stawek"
    // The first member is the position of the rate in the firm's list, counted from 1. The second
    // rate is there without an amount, so its box has to stay empty and the 20.50 must not move up
    // into it. 100.01 plus 20.50 gives the 120.51 of KwotaZapisu.
    o.Pola = {{1, zl(10001), true}, {2, {}, true}, {3, zl(2050), true}};
    ZapiszZapis(edit(), w, o);
    wczytaj(TrybWczytania::Edycja, 720, kontekst(EwidencjaRyczaltu));

    porownajWiersze(w, stan.Wiersz);
    EXPECT_FALSE(stan.NiePodlega24dWidoczny);
    EXPECT_EQ(stan.IndeksKolumny, 6);
    EXPECT_TRUE(kwoty.ZakladkaKolumnWidoczna);
    // Rates 1 and 3 into the boxes of the first and the third rate.
    const std::array<Currency, 8> oczekiwane{zl(10001), {}, zl(2050), {}, {}, {}, {}, {}};
    EXPECT_EQ(kwoty.KwotyKolumn, oczekiwane);

    // One rate: the item of the rate, no boxes.
    WierszZapisu jedna = zakup(721);
    jedna.IdFirmy = FirmaRyczaltowa;
    jedna.TypVAT = TypSprzedazKrajowa;
    jedna.NiePodlega24d = false;
    OpcjeZapisu o1 = o;
    // The copied options still carry the boxes of several rates. Item 2 stands for a single rate,
    // so Pola is cleared and the amount comes from KwotaZapisu alone, 1000.00. The load before
    // this one showed the column tab, so the check below also proves that it is hidden again.
    o1.IndeksKolumny = 2;
    o1.Pola.clear();
    ZapiszZapis(edit(), jedna, o1);
    wczytaj(TrybWczytania::Edycja, 721, kontekst(EwidencjaRyczaltu));
    porownajWiersze(jedna, stan.Wiersz);
    EXPECT_EQ(stan.IndeksKolumny, 2);
    EXPECT_FALSE(kwoty.ZakladkaKolumnWidoczna);
    EXPECT_EQ(kwoty.Kwota, zl(100000));
}

TEST_P(EntryLoad, ACopyTakesTheDocumentAndStartsTheRestAfresh)
{
    // The source gets values other than the defaults wherever the copy must reset something:
    // status 4, the ids 55 and 77, two ledger columns and a typed number 12. With zeros here the
    // checks below would pass even if the copy took everything over.
    WierszZapisu w = zakup(730);
    w.TypVAT = TypSprzedazKrajowa;
    w.KwotaZapisu = zl(100000);
    w.Status = 4;
    w.IdVAT150 = 55;
    w.IdDWRozliczajacego = 77;
    w.Trojstronna = false;
    w.Uslugi = true;
    w.OpisUslugi = QStringLiteral("usługa");
    OpcjeZapisu o = opcjeZakupu();
    o.IndeksKolumny = 8;
    o.NumerKolumnyZTekstu = 0;
    o.Pola = {{7, zl(60000), true}, {8, zl(40000), true}};
    o.NumerWpisany = 12;
    ZapiszZapis(edit(), w, o);
    // Writes the advance columns straight into the table, so the source row surely holds them.
    // raw() gives the amount in the scale in which the column stores it.
    ustaw("UPDATE RV_ZAPIS SET ZALICZKA = ?, STATUS_ZALICZKI = 2, IDDWROZLICZAJACEGO = 77 WHERE ID = ?",
          {qlonglong(zl(5000).raw()), 730});

    for (bool kopiujDaty : {false, true}) {
        SCOPED_TRACE(kopiujDaty ? "with the dates" : "without the dates");
        KontekstWczytania k = kontekst();
        k.DodanieKopiujeDaty = kopiujDaty;
        // 950 is the id meant for the copy and 730 stays known as the source. Nothing is saved
        // here, so both passes can use the same new id.
        wczytaj(TrybWczytania::Kopia, 730, k, 950);
        EXPECT_EQ(stan.Tytul, QStringLiteral("Dodawanie nowego zapisu"));
        EXPECT_EQ(stan.IdZapisu, 950);
        EXPECT_EQ(stan.IdZrodla, 730);
        // Copied: the document, the counterparty, the marks.
        EXPECT_EQ(stan.Wiersz.NrDokumentu, w.NrDokumentu);
        EXPECT_EQ(stan.Wiersz.OpisZdarzenia, w.OpisZdarzenia);
        EXPECT_EQ(stan.Wiersz.KontrahentNazwa, w.KontrahentNazwa);
        EXPECT_EQ(stan.Wiersz.KontrahentNip, w.KontrahentNip);
        EXPECT_EQ(stan.Wiersz.Uslugi, true);
        // The copy takes the false of the source, whereas an entirely new entry starts with true.
        EXPECT_EQ(stan.Wiersz.NieRozliczaj, w.NieRozliczaj);
        EXPECT_EQ(stan.TypyVAT.Pozycje.value(stan.TypyVAT.Indeks), NazwaTypuVAT(TypSprzedazKrajowa));
        // Only the first column, no column amounts.
        EXPECT_EQ(stan.IndeksKolumny, 0);
        EXPECT_FALSE(kwoty.ZakladkaKolumnWidoczna);
        EXPECT_EQ(kwoty.KwotyKolumn, (std::array<Currency, 8>{}));
        // The rate chosen, its amounts empty; the book amount 0.
        EXPECT_EQ(kwoty.TekstStawki().trimmed(), QStringLiteral("23 %"));
        EXPECT_EQ(kwoty.Glowna.Netto(), Currency());
        EXPECT_EQ(kwoty.Linia(2)->Netto(), Currency());
        EXPECT_EQ(kwoty.NettoRazem, Currency());
        EXPECT_EQ(kwoty.Kwota, Currency());
        EXPECT_EQ(stan.Wiersz.KwotaZapisu, Currency());
        EXPECT_EQ(stan.Wiersz.WartoscNetto, Currency());
        // Reset: remarks, the art. 24d exemption, the advance, the art. 89a
        // source, the settling document, STATUS, the kind of the amount to
        // settle, the numbers and the snapshot.
        EXPECT_EQ(stan.Wiersz.Uwagi, QString());
        EXPECT_FALSE(stan.Wiersz.NiePodlega24d);
        EXPECT_FALSE(stan.Wiersz.NieDrukujUwag);
        EXPECT_EQ(stan.Wiersz.Zaliczka, Currency());
        EXPECT_EQ(stan.Wiersz.StatusZaliczki, 0);
        EXPECT_FALSE(kwoty.Zaliczka);
        EXPECT_EQ(stan.Wiersz.IdVAT150, 0);
        EXPECT_EQ(stan.Wiersz.IdDWRozliczajacego, 0);
        EXPECT_EQ(stan.Wiersz.Status, 0);
        EXPECT_EQ(stan.Wiersz.RodzajKwotyRozrach, 0);
        EXPECT_EQ(stan.Wiersz.Wartosc, Currency());
        EXPECT_EQ(stan.NumerWpisany, 0);
        EXPECT_EQ(stan.NrZapisuRejestru, 0);
        EXPECT_FALSE(stan.DataKsiegowaniaWczytana.isValid());
        EXPECT_FALSE(kwoty.KwotyZmienione);
        // The dates: the source's with the option, else the working date.
        const QDate ksiegowania = kopiujDaty ? QDate(2024, 3, 15) : QDate(2024, 3, 1);
        // With the option the copy keeps 15 March for posting and 12 March for issue; without it
        // both become 1 March.
        const QDate wystawienia = kopiujDaty ? QDate(2024, 3, 12) : QDate(2024, 3, 1);
        EXPECT_EQ(stan.Daty.Ksiegowania, ksiegowania);
        EXPECT_EQ(stan.Wiersz.DataZapisu, ksiegowania);
        EXPECT_TRUE(stan.Wiersz.KwotyStawek.isEmpty());
        EXPECT_EQ(stan.Daty.Wystawienia, wystawienia);
        EXPECT_EQ(stan.Daty.Platnosci, kopiujDaty ? QDate(2024, 3, 26) : QDate(2024, 3, 1));
    }
}

TEST_P(EntryLoad, TheRateOfCodeFiveByIssueDate)
{
    // The stored code is "5" in all five cases, and kod and pozycja are what the form must show
    // for it. The dates sit on both sides of each change: 30 April 2008 shows 5 %, 1 May 2008
    // shows 6 %, 31 December 2010 still shows 6 %, and 1 January 2011 shows 5 % again. The last
    // change also moves the amounts from the line of rate id 7 to that of id 8.
    struct Przypadek {
        QDate wystawienia;
        const char* kod;
        const char* pozycja;
        int linia;   // the rate id whose line holds the amounts
    } przypadki[] = {
        {QDate(2008, 4, 30), "5", "5  %", 7},
        {QDate(2008, 5, 1), "6", "6  %", 7},
        {QDate(2009, 3, 10), "6", "6  %", 7},
        {QDate(2010, 12, 31), "6", "6  %", 7},
        {QDate(2011, 1, 1), "5", "5  %", 8},
    };
    int id = 800;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wystawienia.toString(Qt::ISODate).toStdString());
        WierszZapisu w = zakup(++id);
        w.NrDokumentu = QStringLiteral("R/%1").arg(id);
        w.DataZapisu = w.DataWystawieniaFaktury = w.DataOdbioruFaktury = w.DataNaliczeniaVAT = p.wystawienia;
        w.DataUzyskaniaPrzychodu = w.DataPlatnosci = p.wystawienia;
        w.MiesiacOdliczeniaVAT = QDate(p.wystawienia.year(), p.wystawienia.month(), 1);
        w.KodStawki = QStringLiteral("5");
        w.WartoscNetto = zl(10000);
        // 6.00 on 100.00 is 6 %. In the two cases labelled 5 % a VAT worked out afresh would be
        // 5.00, so the checks below would notice it.
        w.WartoscVAT = zl(600);
        w.KwotyStawek = {{QStringLiteral("N5"), zl(10000)}, {QStringLiteral("V5"), zl(600)}};
        // SetUp registers its firms for 2024 only, so each case gets a firm of its own for the
        // year of its date: entry 801 goes to firm 901, entry 802 to 902. The row and the context
        // must both name that firm.
        dodajFirme(edit(), 100 + id, 1, 1, EwidencjaKPiR, p.wystawienia.year());
        w.IdFirmy = 100 + id;
        ZapiszZapis(edit(), w, opcjeZakupu());
        KontekstWczytania k = kontekst();
        k.IdFirmy = w.IdFirmy;
        wczytaj(TrybWczytania::Edycja, id, k);
        EXPECT_EQ(stan.KodStawki, QString::fromLatin1(p.kod));
        EXPECT_EQ(kwoty.TekstStawki(), QString::fromLatin1(p.pozycja));
        EXPECT_EQ(kwoty.Linia(p.linia)->Netto(), zl(10000));
        EXPECT_EQ(kwoty.Linia(p.linia)->Vat(), zl(600));
        EXPECT_EQ(kwoty.Glowna.Netto(), zl(10000));
        // The stored VAT stays, also where the label's percent gives another.
        EXPECT_EQ(kwoty.Glowna.Vat(), zl(600));
        // The row keeps the code it had.
        EXPECT_EQ(stan.Wiersz.KodStawki, QStringLiteral("5"));
    }
}

TEST_P(EntryLoad, AFinalInvoiceShowsItsAmountLessTheAdvances)
{
    WierszZapisu f = zakup(900);
    f.TypVAT = TypSprzedazKrajowa;
    // Status 1 marks the final invoice and status 3, used below, an advance. An advance points to
    // its invoice through IdFryKoncowej; the invoice holds no list of its advances.
    f.StatusZaliczki = 1;
    f.KwotaZapisu = zl(100000);
    OpcjeZapisu o = opcjeZakupu();
    o.IndeksKolumny = 0;
    o.NumerKolumnyZTekstu = 7;
    ZapiszZapis(edit(), f, o);
    // Two advances belong to invoice 900: 100.00 and 200.00. The third, 50.00, names invoice 999
    // and must stay out of the sum.
    struct Zaliczka {
        int id, faktura;
        qint64 grosze;
    } zaliczki[] = {{901, 900, 10000}, {902, 900, 20000}, {903, 999, 5000}};
    for (const auto& z : zaliczki) {
        WierszZapisu w = zakup(z.id);
        w.NrDokumentu = QStringLiteral("ZAL/%1").arg(z.id);
        w.TypVAT = TypSprzedazKrajowa;
        w.StatusZaliczki = 3;
        w.IdFryKoncowej = z.faktura;
        w.Zaliczka = zl(z.grosze);
        // An advance books nothing itself. Its amount is kept in Zaliczka, and the load shows it
        // from there: entry 902 gives 200.00 although its KwotaZapisu is zero.
        w.KwotaZapisu = Currency();
        OpcjeZapisu oz = o;
        oz.Zaliczka = true;
        ZapiszZapis(edit(), w, oz);
    }
    EXPECT_EQ(SumaZaliczek(edit(), 900), zl(30000));
    // An invoice without advances gives zero, not an error.
    EXPECT_EQ(SumaZaliczek(edit(), 904), Currency());

    wczytaj(TrybWczytania::Edycja, 900, kontekst());
    EXPECT_TRUE(kwoty.FakturaKoncowa);
    EXPECT_EQ(kwoty.SumaZaliczek, zl(30000));
    // The form shows 1000.00 less 300.00, so 700.00, while the table keeps 1000.00.
    // KwotaDoKsiegi() adds the advances back; otherwise each edit and save would take another
    // 300.00 off the booked amount.
    EXPECT_EQ(kwoty.Kwota, zl(70000));
    EXPECT_EQ(kwoty.Kwota2, zl(70000));
    // Saved again it books the whole amount.
    EXPECT_EQ(kwoty.KwotaDoKsiegi(), zl(100000));

    // An advance shows its own amount.
    wczytaj(TrybWczytania::Edycja, 902, kontekst());
    EXPECT_TRUE(kwoty.Zaliczka);
    EXPECT_EQ(kwoty.Kwota, zl(20000));
    EXPECT_EQ(stan.Wiersz.IdFryKoncowej, 900);
}

TEST_P(EntryLoad, AnEntryWithVatPositionsLocksItsTypeAndColumn)
{
    struct Przypadek {
        const char* opis;
        int rodzaj;
        bool kolumnaDostepna;
    } przypadki[] = {{"a book firm: the column list too", EwidencjaKPiR, false},
                     {"a lump-sum firm keeps the column list", EwidencjaRyczaltu, true}};
    int id = 1000;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        id += 10;   // the position takes the next id
        WierszZapisu w = zakup(id);
        w.IdFirmy = p.rodzaj == EwidencjaRyczaltu ? FirmaRyczaltowa : Firma;
        w.NrDokumentu = QStringLiteral("P/%1").arg(id);
        w.TypVAT = TypWielePozycji;
        w.NiePodlega24d = p.rodzaj == EwidencjaKPiR;
        OpcjeZapisu o = opcjeZakupu();
        o.RodzajEwidencji = p.rodzaj;
        o.IndeksTypuVAT = 6;
        o.WielePozycjiVAT = true;
        // The parent has the type for many positions, while the rate, direction and real VAT type
        // are in the position. In the call that writes it the inner ZapiszZapis runs first,
        // because its result is an argument: the position needs an entry that already exists.
        PozycjaVAT poz;
        poz.KodStawki = QStringLiteral("23");
        poz.KwotyStawek = {{QStringLiteral("N23"), zl(100000)}, {QStringLiteral("V23"), zl(23000)}};
        poz.Kierunek = 2;
        poz.TypVAT = TypZakupKrajowy;
        // Positions are written by the form's own buttons, after the entry.
        ZapiszPozycjeVAT(edit(), w, ZapiszZapis(edit(), w, o), poz);
        wczytaj(TrybWczytania::Edycja, id, kontekst(p.rodzaj));
        EXPECT_TRUE(stan.MaPozycje);
        EXPECT_FALSE(stan.TypVATDostepny);
        EXPECT_FALSE(stan.ZdarzenieDostepne);
        EXPECT_FALSE(stan.DokumentDostepny);
        EXPECT_EQ(stan.KolumnaDostepna, p.kolumnaDostepna);
        EXPECT_EQ(kwoty.TypVAT, TypWielePozycji);
    }
    // Without positions everything is open.
    ZapiszZapis(edit(), zakup(1100), opcjeZakupu());
    wczytaj(TrybWczytania::Edycja, 1100, kontekst());
    EXPECT_FALSE(stan.MaPozycje);
    EXPECT_TRUE(stan.TypVATDostepny);
    EXPECT_TRUE(stan.KolumnaDostepna);
    EXPECT_TRUE(stan.ZdarzenieDostepne);
}

TEST_P(EntryLoad, TheBufferAndTheRightOfDirectOperations)
{
    ZapiszZapis(edit(), zakup(1100), opcjeZakupu());
    WierszZapisu b = zakup(1101);
    b.NrDokumentu = QStringLiteral("B/1");
    OpcjeZapisu ob = opcjeZakupu();
    ob.ZapisDoBufora = true;
    ZapiszZapis(edit(), b, ob);
    // In these cases the save is open when the dispatcher allows editing and, in addition, the
    // user has the right or the entry is in the buffer. So 1100 without the right is closed, 1101
    // without it is open, and 1101 with the right but without the dispatcher's consent is closed.
    // An edit takes the buffer state from the stored entry, a copy from the right of the user.
    struct Przypadek {
        const char* opis;
        TrybWczytania tryb;
        int id;
        bool prawo, edycjaDozwolona;
        bool buforowana, zapisz;
    } przypadki[] = {
        {"posted, with the right", TrybWczytania::Edycja, 1100, true, true, false, true},
        {"posted, without the right: no save", TrybWczytania::Edycja, 1100, false, true, false, false},
        {"buffer, without the right: save stays", TrybWczytania::Edycja, 1101, false, true, true, true},
        {"a copy without the right goes to the buffer", TrybWczytania::Kopia, 1100, false, true, true, true},
        {"the dispatcher hid the save", TrybWczytania::Edycja, 1101, true, false, true, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        KontekstWczytania k = kontekst();
        k.OperacjeBezposrednie = p.prawo;
        k.EdycjaDozwolona = p.edycjaDozwolona;
        wczytaj(p.tryb, p.id, k, 1200);
        EXPECT_EQ(stan.Buforowana, p.buforowana);
        EXPECT_EQ(stan.ZapiszDostepny, p.zapisz);
        // The firm of the form stays positive; the save negates it.
        EXPECT_EQ(stan.Wiersz.IdFirmy, Firma);
    }
}

TEST_P(EntryLoad, TheCounterpartyCardGivesTheIntraCommunityFlag)
{
    ustaw("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, KONTRAHENTUE) VALUES (?, ?, 'Lieferant', 1)",
          {31, Firma});
    ustaw("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, KONTRAHENTUE) VALUES (?, ?, 'Hurtownia', 0)",
          {32, Firma});
    // The third case uses the id of the EU contractor with type "P": the id alone must not lead to
    // the card, since the type says which kind of person it belongs to. The first case leaves the
    // flag set, so the next one also proves that it is cleared.
    struct Przypadek {
        const char* opis;
        int kontrahent;
        const char* typ;
        bool ue;
    } przypadki[] = {
        {"an EU contractor", 31, "K", true},
        {"a domestic contractor", 32, "K", false},
        {"an employee is no card of contractors", 31, "P", false},
        {"no contractor", 0, "K", false},
    };
    int id = 1250;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WierszZapisu w = zakup(++id);
        w.IdKontrahenta = p.kontrahent;
        w.TypKontrahenta = QString::fromLatin1(p.typ);
        ZapiszZapis(edit(), w, opcjeZakupu());
        // The flag is read from the card and not from the entry, so an edit and a copy must both
        // look it up.
        for (TrybWczytania tryb : {TrybWczytania::Edycja, TrybWczytania::Kopia}) {
            wczytaj(tryb, id, kontekst(), 1300);
            EXPECT_EQ(stan.KontrahentUE, p.ue);
            EXPECT_EQ(stan.Wiersz.IdKontrahenta, p.kontrahent);
            EXPECT_EQ(stan.Wiersz.TypKontrahenta, QString::fromLatin1(p.typ));
        }
    }
}

TEST_P(EntryLoad, ACarryOverRowIsNotRead)
{
    ZapiszZapis(edit(), zakup(1300), opcjeZakupu());
    ustaw("UPDATE RV_ZAPIS SET RENUMERUJ = 0 WHERE ID = ?", {1300});
    wczytaj(TrybWczytania::Edycja, 1300, kontekst());
    // Such a row causes no exception. The load returns with Wczytany false and an empty state, so
    // a caller has to check that flag before it uses the rest.
    EXPECT_FALSE(stan.Wczytany);
    EXPECT_EQ(stan.Wiersz.NrDokumentu, QString());
    EXPECT_EQ(kwoty.Kwota, Currency());
}

TEST_P(EntryLoad, DecliningTheArt24dQuestionLeavesTheRowUnlocked)
{
    WierszZapisu w = zakup(1400);
    // Status 16 is what makes the load ask the question; entry 1401 below, saved without it, opens
    // with no question.
    w.Status = 16;
    ZapiszZapis(edit(), w, opcjeZakupu());
    // The second session has a connection of its own. A lock never blocks the session that holds
    // it, so the check could not be made through edit().
    auto druga = testDatabase().openSession();
    auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);

    int pytan = 0;
    OstrzezenieEdycji24d pokazane;
    // Counts the calls and keeps the warning for the checks below. Returning false declines the
    // edit, which the load turns into the EMessOut caught below.
    const auto nie = [&](const OstrzezenieEdycji24d& o) {
        ++pytan;
        pokazane = o;
        return false;
    };
    try {
        wczytaj(TrybWczytania::Edycja, 1400, kontekst(), 0, nie);
        ADD_FAILURE() << "the edit went on";
    } catch (const qx::EMessOut& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Zaniechano edycji"));
    }
    EXPECT_EQ(pytan, 1);
    EXPECT_EQ(pokazane.Tytul, QStringLiteral("Uwaga !"));
    EXPECT_TRUE(pokazane.Instrukcja.startsWith(QStringLiteral("Nie powinno się zmieniać danych")));
    EXPECT_TRUE(pokazane.Objasnienie.startsWith(QStringLiteral("Objaśnienia do ostrzeżenia o edycji|")));
    EXPECT_EQ(pokazane.Objasnienie.count(u'|'), 4);

    // A second session takes the row at once; the row is as it was.
    QElapsedTimer t;
    t.start();
    c2.begin();
    // A row found and locked gives eof() false. If the first session still held the row, this call
    // would wait and then throw instead of returning at once.
    EXPECT_FALSE(c2.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 1400, 1).eof());
    c2.rollback();
    EXPECT_LT(t.elapsed(), 1000);
    const auto r = edit().exec(QStringLiteral("SELECT STATUS, KWOTA_ZAPISU FROM RV_ZAPIS WHERE ID = 1400"));
    EXPECT_EQ(r.value(0).toInt(), 16);
    EXPECT_EQ(r.value(1).toLongLong(), zl(100000).raw());

    // "Tak" loads the entry, and an ordinary entry asks nothing.
    wczytaj(TrybWczytania::Edycja, 1400, kontekst(), 0, [&](const OstrzezenieEdycji24d&) {
        ++pytan;
        return true;
    });
    EXPECT_EQ(pytan, 2);
    EXPECT_EQ(stan.Wiersz.Status, 16);
    ZapiszZapis(edit(), zakup(1401), opcjeZakupu());
    // The declining callback is passed on purpose: had it been called, the count would have risen
    // to 3 and the load would have thrown.
    wczytaj(TrybWczytania::Edycja, 1401, kontekst(), 0, nie);
    EXPECT_EQ(pytan, 2);

    // A new entry of the art. 24d rules notes its date in the remarks.
    stan.Wiersz.Status = 16;
    KontekstWczytania k = kontekst();
    // Keeps the values already in stan, so the status 16 set just above reaches the new entry. The
    // note in the remarks then bears today's date, 20 March, not the working date of 1 March, and
    // is marked as not to be printed.
    k.ZachowajWartosci = true;
    wczytaj(TrybWczytania::Nowy, 0, k, 1500);
    EXPECT_EQ(stan.Wiersz.Uwagi, QStringLiteral("Zapis wprowadzono dn. 2024.03.20"));
    EXPECT_TRUE(stan.Wiersz.NieDrukujUwag);
}

TEST_P(EntryLoad, AnEntryHeldByAnotherUserGivesTheLockMessageInTime)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    ZapiszZapis(edit(), zakup(1600), opcjeZakupu());
    auto druga = testDatabase().openSession();
    auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);
    c2.begin();
    // The second session now holds the row until its rollback. This is an ASSERT because without
    // that lock the rest of the test would prove nothing.
    ASSERT_FALSE(c2.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 1600, 5).eof());
    QElapsedTimer t;
    t.start();
    try {
        edit().begin();
        edit().lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 1600, 1);
        ADD_FAILURE() << "no lock timeout";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Upłynął limit czasu oczekiwania na blokadę")))
            << e.what();
    }
    EXPECT_LT(t.elapsed(), 5000);
    // PostgreSQL accepts no further statement in a transaction that has failed until it is rolled
    // back, and wczytaj() opens a transaction of its own. The second session must also let go
    // first, or that load would run into the same lock.
    if (edit().inTransaction())
        edit().rollback();
    c2.rollback();
    // Once the other user is done, the edit opens.
    wczytaj(TrybWczytania::Edycja, 1600, kontekst());
    EXPECT_EQ(stan.Wiersz.NrDokumentu, zakup(1600).NrDokumentu);
}

TEST_P(EntryLoad, AnEditThroughTheFormModelSavesTheRowAsItWas)
{
    // Fields that are not at their defaults are set so that a value the form drops on the way from
    // stan to its own row shows up as a changed column.
    WierszZapisu w = zakup(1700);
    w.Status = 4;
    w.IdVAT150 = 55;
    w.TaxFree = 1;
    w.Uslugi = true;
    w.OpisUslugi = QStringLiteral("usługa");
    ZapiszZapis(edit(), w, opcjeZakupu());
    const auto przed = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 1700"));
    QVariantList wartosci;
    for (int i = 0; i < przed.columnCount(); ++i)
        wartosci << przed.value(i);

    FirmaZapisu firma;
    firma.Id = Firma;
    FormularzZapisu f;
    // wczytaj() is not used here because it rolls back. The transaction stays open from the row
    // lock through the load and the save to the commit, so no other session can change the row in
    // between.
    edit().begin();
    qx::db::Result wiersz = edit().lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 1700, 5);
    KontekstWczytania k = kontekst();
    // The order matters: the load fills stan and the amounts object owned by the form, and
    // f.Wczytaj() then takes the rest from stan. The kwoty of the fixture plays no part in this
    // test.
    WczytajZapis(edit(), TrybWczytania::Edycja, &wiersz, 0, k, stan, *f.Kwoty);
    f.Wczytaj(stan, k, firma);
    EXPECT_FALSE(f.Nowy);
    EXPECT_EQ(f.NumerDowodu, w.NrDokumentu);
    EXPECT_EQ(f.KodTypu(), TypZakupKrajowy);
    EXPECT_EQ(f.Kwoty->Glowna.Netto(), zl(100000));
    // This value is not a member of the form but is shared beyond it; taking over the edited
    // purchase must set it to 2.
    EXPECT_EQ(KierunekEdytowanegoZapisu, 2);
    WierszZapisu doZapisu = f.Wiersz();
    // The id is set by hand so that the update is sure to hit row 1700, the one that is locked and
    // compared.
    doZapisu.Id = 1700;
    ZapiszZapis(edit(), doZapisu, f.Opcje(false));
    edit().commit();

    const auto po = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 1700"));
    for (int i = 0; i < po.columnCount(); ++i)
        EXPECT_EQ(po.value(i), wartosci.value(i)) << po.columnName(i).toStdString();
}

// Each test runs once for every engine that engines() returns, so what it expects must hold on all
// of them; a test that fits one engine only has to skip the others itself.
INSTANTIATE_TEST_SUITE_P(Db, EntryLoad, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::entry_load_test
