// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the register entry form on each engine: the saved rows as column
// tables (a sale, the buffer, a sale without a tax point, small-taxpayer
// purchases, several rates, a copy, an edited settled entry), and the one
// transaction (a cancelled copy, a killed save, a cancelled asset update).
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "entry_amounts_cases.h"
#include "save_fixture.h"
#include "support/child_kill.h"
#include "support/qt_printers.h"
#include "vat/entries/positions.h"
#include "vat/vat_types.h"
#include <QElapsedTimer>
#include <QSet>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace qx::vat::save_db_test {
namespace {

using qx::test::engineName;
using qx::test::engines;
using save_form::Firma;

using save_fixture::zl;

// The money columns of RV_ZAPIS, shown in złoty.
bool kolumnaKwoty(const QString& k)
{
    // The list is built once, on the first call. Its names are upper case because the lookup
    // upper-cases its argument, so "n23", "N23" and "Wartosc" all match; a lower-case entry added
    // here would never be found.
    static const QStringList kwoty = [] {
        QStringList l{QStringLiteral("WARTOSC_NETTO"), QStringLiteral("WARTOSC_VAT"), QStringLiteral("KWOTA_ZAPISU"),
                      QStringLiteral("WARTOSC"), QStringLiteral("MARZASPRZEDAZ"), QStringLiteral("MARZAZAKUP"),
                      QStringLiteral("KWOTADONADRZEDNEGO"), QStringLiteral("POZOSTALO")};
        // Each rate gives a pair, so "5N" adds N5N and V5N. The columns added after the loop hold
        // a net with no VAT column beside it.
        for (const char* s : {"23", "22", "12", "8", "7", "5", "5N", "4", "3"})
            l << QStringLiteral("N") + QLatin1String(s) << QStringLiteral("V") + QLatin1String(s);
        l << QStringLiteral("N0") << QStringLiteral("N0E") << QStringLiteral("NZW") << QStringLiteral("NNP")
          << QStringLiteral("NDK");
        return l;
    }();
    return kwoty.contains(k.toUpper());
}

// Turns a stored value into the text used in the expected tables. The order of the tests matters:
// null first, then dates, then money by column name, then the rest.
QString tekst(const QString& kolumna, const QVariant& v)
{
    // Without this test a null amount would print as 0.00 and a null text as nothing, and the
    // tables could not tell "n22=NULL" from a saved zero or "UWAGI=" from "UWAGI=NULL".
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // The raw value counts ten-thousandths of a złoty, so 12300000 prints as "1230.00". Two
    // decimals round away anything finer than a grosz, which is why such amounts have a test of
    // their own instead of a table row.
    if (kolumnaKwoty(kolumna))
        return QString::number(double(Currency::fromStored(v).raw()) / 10000.0, 'f', 2);
    // Strings stay whole, since left(-1) returns the entire text. Other types are cut to ten
    // characters, which leaves the date part of a date-time: "2024-03-15T00:00:00.000" becomes
    // "2024-03-15".
    return v.toString().left(v.typeId() == QMetaType::QString ? -1 : 10);
}

// The tests share one path: prepare the form in *m and the plain fields in p, change what the case
// is about, call zapisz(), then read the row back from the same edit connection with zTabeli().
// Reading there also shows rows of a transaction that is still open, so a case can be checked
// before it is rolled back.
class RegisterEntrySave : public save_fixture::RegisterEntryDb {
protected:
    // The ordinary options: the test firm, with history written. Tests that need a lock limit, an
    // asset change or a hook take this value and alter their own copy.
    OpcjeZapisuRejestru opcje() const
    {
        OpcjeZapisuRejestru o;
        o.IdFirmy = Firma;
        o.Historia = true;
        return o;
    }
    // Saves whatever *m and p hold at this moment. Exceptions pass through, so a test can expect
    // them, and the call works both with and without a transaction already begun by the test.
    WynikZapisuRejestru zapisz(const OpcjeZapisuRejestru& o)
    {
        return ZapiszZapisRejestru(edit(), *m, p, o);
    }
    WynikZapisuRejestru zapisz()
    {
        return zapisz(opcje());
    }
    // The row's columns "NAME=value" in the order asked.
    QStringList wiersz(int id, const QStringList& kolumny)
    {
        // Column names cannot be bound as parameters, so they are joined into the statement, while
        // the id is bound. The result columns come in the order asked, which lets the loop below
        // pair names and values by index.
        auto r = edit().exec(QStringLiteral("SELECT ") + kolumny.join(QStringLiteral(", "))
                                 + QStringLiteral(" FROM RV_ZAPIS WHERE ID = ?"),
                             qx::db::Params(QVariantList{id}));
        // A missing row becomes a one-element list, so the comparison fails with a readable
        // difference instead of reading a value past the end of the result.
        if (r.eof())
            return {QStringLiteral("<brak wiersza>")};
        QStringList l;
        for (int i = 0; i < kolumny.size(); ++i)
            l << kolumny[i] + u'=' + tekst(kolumny[i], r.value(i));
        return l;
    }
    // The expected table "NAME=value" split into its column names.
    QStringList zTabeli(const QStringList& tabela, int id)
    {
        QStringList kolumny;
        // Takes the text before the first '='. "OpisUslugi=" therefore asks for OpisUslugi and
        // expects an empty string. Only columns named in the table are read, so a column left out
        // of it is not checked.
        for (const QString& t : tabela)
            kolumny << t.section(u'=', 0, 0);
        return wiersz(id, kolumny);
    }
    // A booked entry of register 10 numbered n in March 2024.
    void wczesniejszaSprzedaz(int id, int n)
    {
        // The tax point is set to the entry's own date, so the entry belongs to March 2024. With n
        // = 4 the next sale numbered in that month and register gets 5.
        book::numbering_test::Zapis z;
        z.Id = id;
        z.DataZapisu = QDate(2024, 3, 1);
        z.Kolumna = 0;
        z.IdRejestru = save_form::Sprzedaz;
        z.DataNaliczeniaVAT = z.DataZapisu;
        z.NrRejestru = n;
        book::numbering_test::dodajZapis(edit(), z);
    }
    // The firm is a small taxpayer on the cash method from 2024.
    void malyPodatnik()
    {
        // The row must be there before the form is loaded, because the loaded form already carries
        // the MalyPodatnik flag that the test asserts.
        edit().exec(QStringLiteral("INSERT INTO HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) VALUES (?, ?, 1, 0)"),
                    qx::db::Params(QVariantList{Firma, QDate(2024, 1, 1)}));
    }
};

TEST_P(RegisterEntrySave, ANewSaleAsItsWholeRow)
{
    // The earlier entry makes the expected number 5. On an empty register a save that ignored
    // existing entries would give 1 and look right.
    wczesniejszaSprzedaz(500, 4);
    formularz();
    save_form::sprzedaz(edit(), *m, p, 700);
    const WynikZapisuRejestru w = zapisz();
    EXPECT_TRUE(w.Numerowany);
    EXPECT_EQ(w.NrRejestru, 5);
    // NULL and an empty text after '=' are different expectations: "OPIS_ZDARZENIA=NULL" is a null
    // column, "UWAGI=" a saved empty string. Unused rates must be NULL, not 0.00. The length of
    // this list is compared with the form's column list as well, so a column added to the form
    // needs an entry here too.
    const QStringList oczekiwany = {
        "ID=700", "ID_KONTRAHENTA=5", "Typ_Kontrahenta=K", "ID_FIRMY=1", "OPIS_ZDARZENIA=NULL", "ID_REJESTRU_VAT=10",
        "DATA_ZAPISU=2024-03-15", "DATA_ODBIORU_FAKTURY=2024-03-15", "DATA_NALICZENIA_VAT=2024-03-15",
        "DATA_WYSTAWIENIA_FAKTURY=2024-03-15", "NR_DOKUMENTU=FV/1/2024", "NR_DOKUMENTU_PIERWOTNEGO=",
        "MIESIAC_ODLICZENIA_VAT=2024-03-01", "KOLUMNA=0", "NR_ZAPISU_KSIEGI=0", "NR_ZAPISU_REJESTRU=5",
        "KOD_STAWKI=23", "WARTOSC_NETTO=1000.00", "WARTOSC_VAT=230.00", "Przeliczaj=1", "KWOTA_ZAPISU=0.00",
        "KOREKTA=0", "ODLICZENIE_VAT=0", "bez_odliczenia_typ=0", "NETTOBRUTTO=0", "UWAGI=",
        "Kontrahent_Nip=5260250995", "Kontrahent_Nazwa=Hurtownia \"Pod Lipą\" Sp. z o.o.",
        "Kontrahent_Adres=ul. Lipowa 1, 00-001 Warszawa", "ID_Samochodu=0", "Bez_VAT=0", "Tax_Free=0", "Kierunek=1",
        "Data_Platnosci=2024-03-29", "MP=0", "Wartosc=1230.00", "n23=1000.00", "v23=230.00", "n22=NULL", "v22=NULL",
        "n12=NULL", "v12=NULL", "n8=NULL", "v8=NULL", "n7=NULL", "v7=NULL", "n5=NULL", "v5=NULL", "n5n=NULL",
        "v5n=NULL", "n4=NULL", "v4=NULL", "n3=NULL", "v3=NULL", "n0=NULL", "n0e=NULL", "nzw=NULL", "nnp=NULL",
        "ndk=NULL", "nie_rozliczaj=0", "typ_vat=1", "trojstronna=0", "ID_PIERWOTNEGO=0", "FISKALNY=0", "Marza=0",
        "MarzaSprzedaz=0.00", "MarzaZakup=0.00", "CzyNota=0", "Art28Art100=0", "Uslugi=0", "OpisUslugi=",
        "IDDokumentuNadrzednego=0", "KwotaDoNadrzednego=0.00", "RodzajKwotyDoNadrzednego=-1", "Zakup_paliwa=NULL",
        "RodzajKwotyRozrach=1", "IDVAT150=0", "NieDotyczyVAT150=0", "POZOSTALO=1230.00"};
    EXPECT_EQ(zTabeli(oczekiwany, 700), oczekiwany);
    // Every column the form writes is in the table above.
    EXPECT_EQ(KolumnyZapisuRejestru(true).size() + 1, oczekiwany.size());
    // A 14-day term: no settlement; the history names the form.
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 700")), 0);
    // ZapisDoBufora is 1 here although the entry was saved directly; a save to the buffer is
    // recorded as -1, as the next table of cases shows.
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA WHERE IDOryginalu = 700 AND IDTypu = 102 "
                                    "AND TypOperacji = 1 AND ZapisDoBufora = 1 AND NrDokumentu = 'FV/1/2024'")),
              1);
}

// A money value finer than a grosz is the program's fault: the save says
// so and writes nothing, neither the row nor its history.
TEST_P(RegisterEntrySave, AnAmountBelowAGroszIsRefusedAndNothingWritten)
{
    // The amounts are raw ten-thousandths: 100050 is 10.0050 and 2300001 is 230.0001. In the last
    // case the gross 123.0005 at 23 % contains 23.00 of VAT, so the fraction stays in the net, and
    // the message names 100,0005 rather than the amount typed.
    const struct {
        const char* opis;
        void (*zepsuj)(FormularzZapisuRejestru& m);
        const char* kwota;   // in the message
    } przypadki[] = {
        {"the main line's net", [](FormularzZapisuRejestru& m) { m.WpiszNettoGlowne(Currency::fromRaw(100050)); },
         "10,0050"},
        {"a rate's VAT", [](FormularzZapisuRejestru& m) { m.WpiszVatStawki(2, Currency::fromRaw(2300001)); },
         "230,0001"},
        {"the main line's gross", [](FormularzZapisuRejestru& m) { m.WpiszBruttoGlowne(Currency::fromRaw(1230005)); },
         "100,0005"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        formularz();
        save_form::sprzedaz(edit(), *m, p, 700);
        c.zepsuj(*m);
        entry_amounts_cases::oczekujOdmowyGroszy([this] { zapisz(); }, c.kwota);
        // This test begins no transaction, so any open one would be the save's own. Depth 0 shows
        // that the refusal closed it; otherwise the next case would run inside the failed one.
        EXPECT_EQ(edit().transactionDepth(), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS")), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA")), 0);
        zamknij();
    }
}

TEST_P(RegisterEntrySave, NumbersBufferAndTaxPointOfASale)
{
    // Added before the loop and so outside the per-case transactions. The rollbacks leave it in
    // place, and each case that draws a number gets 5 again.
    wczesniejszaSprzedaz(500, 4);
    // doBufora is the choice made on the form, prawo the user's right to save directly, naliczenie
    // whether a tax point is given, and historia the expected ZapisDoBufora in the history.
    // Without the right the row goes to firm -1, yet the history still says 1, because it follows
    // the choice on the form and not the firm number stored.
    struct Przypadek {
        const char* opis;
        bool doBufora, prawo, naliczenie;
        QStringList kolumny;
        int historia;
    } przypadki[] = {
        {"direct save", false, true, true,
         {"ID_FIRMY=1", "NR_ZAPISU_KSIEGI=0", "NR_ZAPISU_REJESTRU=5", "DATA_NALICZENIA_VAT=2024-03-15"}, 1},
        {"to the buffer: no number drawn, no book number", true, true, true,
         {"ID_FIRMY=-1", "NR_ZAPISU_KSIEGI=NULL", "NR_ZAPISU_REJESTRU=0", "DATA_NALICZENIA_VAT=2024-03-15"}, -1},
        {"no right: the buffer, yet numbered", false, false, true,
         {"ID_FIRMY=-1", "NR_ZAPISU_KSIEGI=0", "NR_ZAPISU_REJESTRU=5", "DATA_NALICZENIA_VAT=2024-03-15"}, 1},
        {"no tax point: numbered 0 though the procedure ran", false, true, false,
         {"ID_FIRMY=1", "NR_ZAPISU_KSIEGI=0", "NR_ZAPISU_REJESTRU=0", "DATA_NALICZENIA_VAT=NULL"}, 1},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The current user is shared state outside the database, so the rollback does not restore
        // it. Each case sets the right again, and the last one leaves it granted for whatever runs
        // next.
        AktualnyUzytkownik.OperacjeBezposrednie = c.prawo;
        // The save runs inside this transaction, and the rollback at the end of the case removes
        // row 700, its history and its number. The next case can then use the same id and expect
        // 5.
        edit().begin();
        formularz();
        save_form::sprzedaz(edit(), *m, p, 700);
        m->KliknijNaliczenieOkreslone(c.naliczenie);
        m->ZapisDoBufora = c.doBufora;
        zapisz();
        EXPECT_EQ(zTabeli(c.kolumny, 700), c.kolumny);
        EXPECT_EQ(liczba(QStringLiteral("SELECT ZapisDoBufora FROM RV_HISTORIA WHERE IDOryginalu = 700")), c.historia);
        edit().rollback();
    }
}

TEST_P(RegisterEntrySave, SmallTaxpayerPurchaseWritesTheMonthOnlyForSelfAssessedTypes)
{
    // Must come before the per-case transactions, or the first rollback would remove it and the
    // second case would load an ordinary taxpayer.
    malyPodatnik();
    struct Przypadek {
        int typ, rejestr;
        QStringList kolumny;
    } przypadki[] = {
        {TypZakupKrajowy, save_form::Zakupy, {"typ_vat=4", "MIESIAC_ODLICZENIA_VAT=NULL", "Kierunek=2", "ODLICZENIE_VAT=1",
                           "KOD_STAWKI=23", "n23=100.00", "v23=23.00"}},
        {TypZakupWNT, save_form::Odwrotne, {"typ_vat=5", "MIESIAC_ODLICZENIA_VAT=2024-04-01", "Kierunek=2", "ODLICZENIE_VAT=1",
                       "KOD_STAWKI=23", "n23=100.00", "v23=23.00"}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.typ);
        edit().begin();
        formularz();
        save_form::wczytaj(edit(), TrybWczytaniaRejestru::Nowy, nullptr, 800, c.rejestr,
                           save_form::kontekst(QDate(2024, 3, 20)), *m, p);
        // A fatal check, because the NULL month expected below means something only when the form
        // was loaded for a small taxpayer.
        ASSERT_TRUE(m->MalyPodatnik);
        m->WybierzTypVAT(NazwaTypuVAT(c.typ));
        m->WybierzStawke(QStringLiteral("23 %"));
        m->WpiszNettoGlowne(zl(10000));
        p.NrDowodu = QStringLiteral("FZ/7");
        // The month is filled in for both types. The NULL stored for the domestic purchase is
        // therefore the save's decision and not a field left empty.
        p.MiesiacOdliczenia = QDate(2024, 4, 1);
        zapisz();
        EXPECT_EQ(zTabeli(c.kolumny, 800), c.kolumny);
        edit().rollback();
    }
}

TEST_P(RegisterEntrySave, SeveralRatesGoAsAStarWithTheTotals)
{
    formularz();
    save_form::sprzedaz(edit(), *m, p, 710);
    // Index 5 is another rate beside the 23 % line, and 500.00 net at 8 % brings 40.00 of VAT.
    // With two rates in use the single-rate field disappears and the code is stored as a star.
    m->WpiszNettoStawki(5, zl(50000));   // 8 %
    ASSERT_FALSE(m->StawkaWidoczna);
    // The main line took the totals; its change event sets the amount for
    // settlements.
    m->UstawDomyslnaKwoteRozrachunku();
    zapisz();
    // The totals add up over both rates: 1000.00 + 500.00 = 1500.00 net, 230.00 + 40.00 = 270.00
    // VAT, 1770.00 gross. n12 stays NULL, so an unused rate is not written as zero among used
    // ones.
    const QStringList oczekiwany = {"KOD_STAWKI=*", "WARTOSC_NETTO=1500.00", "WARTOSC_VAT=270.00", "n23=1000.00",
                                    "v23=230.00",   "n8=500.00",            "v8=40.00",           "n12=NULL",
                                    "Wartosc=1770.00"};
    EXPECT_EQ(zTabeli(oczekiwany, 710), oczekiwany);
}

TEST_P(RegisterEntrySave, TheServiceNameOnlyWhileServicesAreTickedAndShown)
{
    // Longer than the 100 characters that are kept, so the case fails if the name is stored whole
    // or refused instead of being cut.
    const QString dluga = QString(120, u'x');
    struct Przypadek {
        const char* opis;
        int typ;
        bool uslugi;
        QString nazwa;
        QStringList kolumny;
    } przypadki[] = {
        {"ticked and shown", TypSprzedazPozaKrajem, true, QStringLiteral("Montaż linii"),
         {"typ_vat=8", "Uslugi=1", "OpisUslugi=Montaż linii"}},
        {"the first 100 characters", TypSprzedazPozaKrajem, true, dluga,
         {"typ_vat=8", "Uslugi=1", "OpisUslugi=" + dluga.left(100)}},
        {"not ticked: the typed name goes", TypSprzedazPozaKrajem, false, QStringLiteral("Montaż linii"),
         {"typ_vat=8", "Uslugi=0", "OpisUslugi="}},
        {"ticked but hidden by the type", TypSprzedazKrajowa, true, QStringLiteral("Montaż linii"),
         {"typ_vat=1", "Uslugi=0", "OpisUslugi="}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        edit().begin();
        formularz();
        save_form::sprzedaz(edit(), *m, p, 705);
        // The type is chosen before the tick, and a name is given in every case. An empty
        // OpisUslugi in the row thus comes from the save dropping the name. Under the domestic
        // sale type the tick itself is dropped too, so Uslugi is 0.
        m->WybierzTypVAT(NazwaTypuVAT(c.typ));
        m->KliknijUslugi(c.uslugi);
        p.OpisUslugi = c.nazwa;
        zapisz();
        EXPECT_EQ(zTabeli(c.kolumny, 705), c.kolumny);
        edit().rollback();
    }
}

TEST_P(RegisterEntrySave, APositionOpenedFromTheBookTakesItsParentsDocument)
{
    // The parent's dates differ from the 1 March passed as the context date, and its issue and
    // receipt dates differ from each other. The checks below can pass only if each date came from
    // its own parameter.
    ParametryFormularzaRejestru par;
    par.OperacjaZPoziomuKsiegi = true;
    par.IdDokumentuNadrzednego = 600;
    par.DataWystawieniaDoPodrzednych = QDate(2024, 3, 10);
    par.DataOtrzymaniaDoPodrzednych = QDate(2024, 3, 12);
    par.DataSprzedazyDoPodrzednych = QDate(2024, 3, 10);
    par.IDKontrahentaZKsiegi = 5;
    par.KorygujacyDoPodrzednych = false;
    formularz();
    save_form::wczytaj(edit(), TrybWczytaniaRejestru::Nowy, nullptr, 770, save_form::Zakupy,
                       save_form::kontekst(QDate(2024, 3, 1)), *m, p, par);
    EXPECT_TRUE(m->PozycjaVAT());
    // A purchase position offers the purchase types of a position.
    EXPECT_EQ(m->TypyVAT, TypyVATDoWyboru(true, 2, 2).Pozycje);
    // The comparison above uses the same function that supplies the choices, so it would still
    // pass if that list lost a type. The fixed count catches that.
    EXPECT_EQ(m->TypyVAT.size(), 5);
    EXPECT_FALSE(m->ZakladkaPlatnosciWidoczna);
    EXPECT_TRUE(m->PanelKwotyDoNadrzednegoWidoczny);
    EXPECT_EQ(m->DataWystawienia, QDate(2024, 3, 10));
    EXPECT_EQ(m->DataOtrzymania, QDate(2024, 3, 12));
    EXPECT_EQ(m->IdKontrahenta, 5);
    m->WybierzStawke(QStringLiteral("23 %"));
    m->WpiszNettoGlowne(zl(40000));
    m->KwotaDoNadrzednego = zl(40000);
    // Validation does not run in this test, so the register it would choose is set by hand before
    // the save.
    m->IdRejestruPozycji = save_form::Zakupy;   // chosen at validation
    zapisz();
    // A position has no payment of its own: the payment date is NULL, nie_rozliczaj is 1 and no
    // settlement row appears. The VAT of 92.00 is 23 % of 400.00, and the number is 1 because
    // register 20 has no earlier entry.
    const QStringList oczekiwany = {"ID_REJESTRU_VAT=20", "IDDokumentuNadrzednego=600", "ID_KONTRAHENTA=5",
                                    "DATA_WYSTAWIENIA_FAKTURY=2024-03-10", "DATA_ODBIORU_FAKTURY=2024-03-12",
                                    "Data_Platnosci=NULL", "nie_rozliczaj=1", "Kierunek=2", "typ_vat=4",
                                    "KwotaDoNadrzednego=400.00", "RodzajKwotyDoNadrzednego=0",
                                    "NR_ZAPISU_REJESTRU=1", "n23=400.00", "v23=92.00"};
    EXPECT_EQ(zTabeli(oczekiwany, 770), oczekiwany);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 770")), 0);
}

TEST_P(RegisterEntrySave, ACopyTakesANewNumberAndTheTemplatesClassifications)
{
    edit().exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY) VALUES (1, 'Działy', 1)"));
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) VALUES (100, 1, 'Sklep')"));
    formularz();
    save_form::sprzedaz(edit(), *m, p, 720);
    // A value only the template has. The copy must come out with IDVAT150=0, which shows that this
    // link is not carried over with the other fields.
    m->IdVat150 = 44;
    zapisz();
    // Classifications are attached after the template is saved, straight in the table. The pair
    // with -1 is there so that the copy is shown to take it along with an ordinary classification.
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (720, 100), (720, -1)"));

    // The result is passed by address, positioned on its first row, so it has to stay alive until
    // wczytaj() has read the template from it.
    auto wzor = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 720"));
    formularz();
    save_form::wczytaj(edit(), TrybWczytaniaRejestru::Kopia, &wzor, 721, save_form::Sprzedaz,
                       save_form::kontekst(QDate(2024, 4, 2)), *m, p);
    EXPECT_EQ(p.IdWzoru, 720);
    // Loading a copy only remembers the template's id in IdWzoru. The classifications are copied
    // by the save, so nothing may exist under 721 yet.
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 721")), 0);
    m->WpiszNettoGlowne(zl(2000));
    const WynikZapisuRejestru w = zapisz();
    // The template took number 1 in March. The copy is dated 2 April, and numbering starts again
    // with the month, so it gets 1 and not 2.
    EXPECT_EQ(w.NrRejestru, 1);   // April's first
    const QStringList oczekiwany = {"ID_KONTRAHENTA=5", "NR_DOKUMENTU=FV/1/2024", "typ_vat=1", "KOD_STAWKI=23",
                                    "DATA_WYSTAWIENIA_FAKTURY=2024-04-02", "NR_ZAPISU_REJESTRU=1",
                                    "WARTOSC_NETTO=20.00", "n23=20.00", "v23=4.60", "Wartosc=24.60", "IDVAT150=0",
                                    "Kontrahent_Nip=5260250995"};
    EXPECT_EQ(zTabeli(oczekiwany, 721), oczekiwany);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 721 AND ID_KLASYFIKACJI IN (100, -1)")),
              2);
}

TEST_P(RegisterEntrySave, ACancelledCopyLeavesNoCopiedClassification)
{
    edit().exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY) VALUES (1, 'Działy', 1)"));
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) VALUES (100, 1, 'Sklep')"));
    formularz();
    save_form::sprzedaz(edit(), *m, p, 720);
    zapisz();
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (720, 100)"));
    // Both ways out of a copy are tried: leaving the form without saving, and a save that fails at
    // its last step after its rows were written. Both passes use id 721, so something left by the
    // first would show in the second.
    for (bool doZapisu : {false, true}) {
        SCOPED_TRACE(doZapisu ? "saved, then the edit rolled back" : "cancelled before the save");
        // The opener's edit transaction around the form.
        edit().begin();
        auto wzor = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 720"));
        formularz();
        save_form::wczytaj(edit(), TrybWczytaniaRejestru::Kopia, &wzor, 721, save_form::Sprzedaz,
                           save_form::kontekst(QDate(2024, 3, 15)), *m, p);
        if (doZapisu) {
            OpcjeZapisuRejestru o = opcje();
            // The hook throws from inside the save, before it is confirmed. The exception must
            // reach the test and leave the outer transaction fit to be rolled back.
            o.QX_TEST_PrzedZatwierdzeniem = [] { throw std::runtime_error("anulowano"); };
            EXPECT_THROW(zapisz(o), std::runtime_error);
        }
        edit().rollback();
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 721")), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS WHERE ID = 721")), 0);
    }
}

TEST_P(RegisterEntrySave, PositionsAndDefaultClassificationsGoWithTheRowOrNotAtAll)
{
    edit().exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY) VALUES (1, 'Działy', 1)"));
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) VALUES (100, 1, 'Sklep')"));
    // The non-deductible half of a car purchase, as "Zaawansowane" builds it.
    TStrukturaZapisuVAT poz;
    poz.Id = 761;
    poz.IdFirmy = Firma;
    poz.IdKontrahenta = 5;
    poz.IdRejestru = save_form::Zakupy;
    poz.DataWystawienia = poz.DataOtrzymania = poz.DataZapisu = poz.DataPlatnosci = QDate(2024, 3, 15);
    poz.NrDokumentu = QStringLiteral("FZ/8");
    // The amounts go in first, because SumujNetto() and SumujVAT() add up what is already in
    // Kwoty: 50.00 and 11.50 here. Called earlier they would not include these values.
    poz.Kwoty = {{QStringLiteral("N23"), zl(5000)}, {QStringLiteral("V23"), zl(1150)}};
    poz.SumujNetto();
    poz.SumujVAT();
    poz.Kierunek = 2;
    poz.TypVAT = TypZakupKrajowy;
    poz.OdliczenieVAT = 4;
    poz.BezOdliczeniaTyp = 2;
    poz.NieRozliczaj = true;
    poz.RodzajKwotyRozrach = 2;
    // The cancelled pass runs first and with no outer transaction, so the save alone has to undo
    // everything. Had it left row 760 or 761 behind, the second pass would meet ids already in
    // use.
    for (bool anuluj : {true, false}) {
        SCOPED_TRACE(anuluj ? "cancelled" : "saved");
        formularz();
        save_form::sprzedaz(edit(), *m, p, 760);
        m->PozycjeZaawansowane = {poz};
        m->IdKlasyfikacjiDomyslnej = 100;
        OpcjeZapisuRejestru o = opcje();
        if (anuluj)
            o.QX_TEST_PrzedZatwierdzeniem = [] { throw std::runtime_error("anulowano"); };
        if (anuluj)
            EXPECT_THROW(zapisz(o), std::runtime_error);
        else
            zapisz(o);
        // Scales the expected counts: both rows, the sale 760 and the extra entry 761, exist after
        // a save and neither after a cancel.
        const int jest = anuluj ? 0 : 1;
        if (!anuluj)
            EXPECT_EQ(IdOstatniegoZapisuNODL, 761) << "the extra entry is published";
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS WHERE ID IN (760, 761)")), 2 * jest);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 760 AND ID_KLASYFIKACJI = 100")),
                  jest);
    }
    // A save without the extra entry publishes none.
    formularz();
    save_form::sprzedaz(edit(), *m, p, 762);
    zapisz(opcje());
    // The id is global and still held 761 from the previous save. Zero shows that each save sets
    // it anew, so a caller cannot take an old extra entry for a new one.
    EXPECT_EQ(IdOstatniegoZapisuNODL, 0);
    // The extra entry leaves NULL where the form's own row has a value: UWAGI is NULL and not
    // empty, IDDOKUMENTUNADRZEDNEGO is NULL and not 0, and the rate code is not filled in although
    // the amounts are at 23 %.
    const QStringList pozycja = {"ID_REJESTRU_VAT=20", "NR_DOKUMENTU=FZ/8", "n23=50.00", "v23=11.50", "n8=NULL",
                                 "WARTOSC_NETTO=50.00", "WARTOSC_VAT=11.50", "ODLICZENIE_VAT=4",
                                 "BEZ_ODLICZENIA_TYP=2", "NIE_ROZLICZAJ=1", "KOD_STAWKI=NULL", "UWAGI=NULL",
                                 "IDDOKUMENTUNADRZEDNEGO=NULL", "MIESIAC_ODLICZENIA_VAT=NULL", "KOLUMNA=0"};
    EXPECT_EQ(zTabeli(pozycja, 761), pozycja);
}

TEST_P(RegisterEntrySave, AnEditedSettledEntryIsNeverSettledAgain)
{
    formularz();
    save_form::sprzedaz(edit(), *m, p, 730);
    // A term of 0 days means paid on receipt, and that is what makes the save create a settlement.
    // The 14-day sale in the first test gets none.
    m->WpiszTermin(0);
    zapisz();
    // Paid on receipt: settled at once by one automatic document.
    ASSERT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 730")), 1);
    ASSERT_EQ(liczba(QStringLiteral("SELECT POZOSTALO FROM RV_ZAPIS WHERE ID = 730")), 0);
    // The flag is 0 before the correction note is added and 1 in every case below, so the edit
    // must work it out from the notes table instead of keeping the old value.
    EXPECT_EQ(zTabeli({"CzyNota=0"}, 730), QStringList{"CzyNota=0"});
    // A correction note names it meanwhile.
    edit().exec(QStringLiteral("INSERT INTO RV_NOTY_KORYGUJACE (ID, ID_ZAPISU) VALUES (1, 730)"));

    // The decision taken at validation: none, " A&ktualizuj " after the
    // amount changed, "  &Usuń  ".
    struct Przypadek {
        // decyzja is the code validation would have left on the form, netto is in grosze, and
        // rozrachunkow is the number of settlement rows expected afterwards. In the update case
        // 2000.00 net gives 2460.00 gross, and POZOSTALO stays 0.00 because the settlement grows
        // with it. After removal the whole 1230.00 is open again.
        const char* opis;
        int decyzja;
        qint64 netto;
        int rozrachunkow;
        QStringList kolumny;
    } przypadki[] = {
        {"no decision: kept as it is", 0, 100000, 1,
         {"UWAGI=poprawiony", "NR_ZAPISU_REJESTRU=1", "Wartosc=1230.00", "POZOSTALO=0.00", "nie_rozliczaj=0", "CzyNota=1"}},
        {"update: the settlement follows the new amount", 6, 200000, 1,
         {"UWAGI=poprawiony", "NR_ZAPISU_REJESTRU=1", "Wartosc=2460.00", "POZOSTALO=0.00", "nie_rozliczaj=0", "CzyNota=1"}},
        {"remove: nothing settles it any more", 1, 100000, 0,
         {"UWAGI=poprawiony", "NR_ZAPISU_REJESTRU=1", "Wartosc=1230.00", "POZOSTALO=1230.00", "nie_rozliczaj=0", "CzyNota=1"}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        edit().begin();
        auto stary = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 730"));
        formularz();
        // The id argument is 0 because an edit takes its id from the loaded row; the checks on 730
        // below confirm that the same row was written.
        save_form::wczytaj(edit(), TrybWczytaniaRejestru::Edycja, &stary, 0, save_form::Sprzedaz,
                           save_form::kontekst(QDate(2024, 3, 1)), *m, p);
        ASSERT_EQ(m->Splaty->Liczba, 1);
        EXPECT_EQ(m->Termin, 0);
        p.Uwagi = QStringLiteral("poprawiony");
        m->WpiszNettoGlowne(zl(c.netto));
        // Set after the net, just before the save, in the place of the validation that would
        // normally ask the user.
        m->DecyzjaRozliczenia = c.decyzja;
        const WynikZapisuRejestru w = zapisz();
        // An edit keeps its number: none is drawn, and NR_ZAPISU_REJESTRU remains 1 in all three
        // cases. The history marks it with TypOperacji 0, where a new entry has 1.
        EXPECT_FALSE(w.Numerowany);
        EXPECT_EQ(zTabeli(c.kolumny, 730), c.kolumny);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 730")), c.rozrachunkow);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA WHERE IDOryginalu = 730 AND TypOperacji = 0")),
                  1);
        edit().rollback();
    }
}

TEST_P(RegisterEntrySave, TheAssetFollowsTheNetOnlyWithTheSave)
{
    edit().exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) VALUES (3, 1, 'Tokarka')"));
    // Operations 32 and 33 and both expenses belong to group 7, while 31 stands outside it in
    // group 0. This shows which changes spread through the group and which touch one operation.
    edit().exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, WARTOSC_OPERACJI, ID_GRUPY_OPERACJI) "
                               "VALUES (31, 3, 2, 5000000, 0), (32, 3, 2, 100000, 7), (33, 3, 1, 0, 7)"));
    edit().exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, KWOTA, ID_GRUPY_OPERACJI) "
                               "VALUES (41, 3, 10000, 7), (42, 3, 20000, 7)"));
    // Puts both tables into one line ordered by id, so a single comparison also catches a change
    // in a row that should have stayed the same. A NULL reads as 0 here, so the two look alike in
    // this text.
    const auto wartosci = [this] {
        QStringList l;
        for (auto r = edit().exec(QStringLiteral("SELECT ID, WARTOSC_OPERACJI, WARTOSC_POCZATKOWA FROM RV_ST_OPERACJA "
                                                 "ORDER BY ID"));
             !r.eof(); r.next())
            l << QStringLiteral("%1:%2/%3").arg(r.value(0).toInt()).arg(r.value(1).toLongLong()).arg(r.value(2).toLongLong());
        for (auto r = edit().exec(QStringLiteral("SELECT ID, KWOTA FROM RV_ST_WYDATEK ORDER BY ID")); !r.eof(); r.next())
            l << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(1).toLongLong());
        return l.join(u' ');
    };
    const QString przed = wartosci();
    // Values are raw, so the sale's 1000.00 net is 10000000. For the expense, 41 goes from 10000
    // to 10000000, and its group's sum, 10000000 + 20000 = 10020000, is written to operations 32
    // and 33. Acceptance changes 33 alone and leaves 32 as it was, though they share a group.
    struct Przypadek {
        const char* opis;
        int rodzaj, operacja;
        QString po;
    } przypadki[] = {
        {"acceptance: its operation's value", 1, 33, "31:5000000/0 32:100000/0 33:10000000/0 41:10000 42:20000"},
        {"modernisation: the operation's value", 2, 31, "31:10000000/0 32:100000/0 33:0/0 41:10000 42:20000"},
        {"expense: its amount and its group's sum", 102, 41,
         "31:5000000/0 32:10020000/0 33:10020000/0 41:10000000 42:20000"},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        for (bool anuluj : {true, false}) {
            edit().begin();
            formularz();
            save_form::sprzedaz(edit(), *m, p, 740);
            OpcjeZapisuRejestru o = opcje();
            o.Srodek = ZmianaSrodkaTrwalego{c.rodzaj, c.operacja, 3, m->Glowna.Netto()};
            if (anuluj) {
                o.QX_TEST_PrzedZatwierdzeniem = [] { throw std::runtime_error("anulowano"); };
                EXPECT_THROW(zapisz(o), std::runtime_error);
                // Checked while the outer transaction is still open, so the old values show that
                // the failed save took back its own asset update and did not rely on the caller's
                // rollback.
                EXPECT_EQ(wartosci(), przed);
            } else {
                zapisz(o);
                EXPECT_EQ(wartosci(), c.po);
                EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_V_KOMUNIKATY WHERE ID_TYPU_OBIEKTU = 31 "
                                                "AND IDDeklaracji = 3 AND ID_KOMUNIKATU = 1")),
                          1);
            }
            edit().rollback();
            EXPECT_EQ(wartosci(), przed);
        }
    }
}

TEST_P(RegisterEntrySave, AKilledSaveLeavesNoRowSettlementOrHistory)
{
    // A fatal check: if the child was not killed in the middle of its save, the zero counts below
    // would prove nothing.
    ASSERT_EQ(qx::test::zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_VAT_ENTRY_SAVE_CHILD), QStringLiteral("750")),
              "");
    for (const char* sql : {"SELECT count(*) FROM RV_ZAPIS", "SELECT count(*) FROM RV_ROZRACHUNEK",
                            "SELECT count(*) FROM RV_DOKUMENT_FINANSOWY", "SELECT count(*) FROM RV_HISTORIA"})
        EXPECT_EQ(liczba(QString::fromLatin1(sql)), 0) << sql;
    // Nothing of the dead session holds the register's month.
    formularz();
    save_form::sprzedaz(edit(), *m, p, 750);
    m->WpiszTermin(0);
    // Number 1 shows two things: the killed save used up no number, and its session no longer
    // blocks numbering in this register and month.
    EXPECT_EQ(zapisz().NrRejestru, 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 750")), 1);
}

TEST_P(RegisterEntrySave, ASecondEditorGetsTheLockMessageInTime)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    formularz();
    save_form::sprzedaz(edit(), *m, p, 780);
    zapisz();
    // The session object owns the connection that b refers to, so it has to outlive every use of b
    // in this test.
    auto druga = testDatabase().openSession();
    auto& b = druga->connection(qx::db::LogicalConnection::Edit);
    b.begin();
    // Not being at the end means that the row was found and is now locked by the second session.
    // Without it the save below would succeed and the test would check nothing.
    ASSERT_FALSE(b.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 780, 5).eof());

    // A plain SELECT is not held up by a row lock in PostgreSQL, so the form still loads. The
    // conflict appears only when the save wants the row for itself.
    auto stary = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 780"));
    formularz();
    save_form::wczytaj(edit(), TrybWczytaniaRejestru::Edycja, &stary, 0, save_form::Sprzedaz,
                       save_form::kontekst(QDate(2024, 3, 1)), *m, p);
    p.Uwagi = QStringLiteral("zmieniony");
    OpcjeZapisuRejestru o = opcje();
    // One second keeps the test short. The bound of ten seconds further down is loose, so that a
    // slow machine does not fail it while an endless wait still does.
    o.LimitBlokadySekund = 1;
    QElapsedTimer zegar;
    zegar.start();
    try {
        zapisz(o);
        ADD_FAILURE() << "saved over another user's lock";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("rekord jest zajęty przez innego użytkownika")))
            << e.what();
    }
    EXPECT_LT(zegar.elapsed(), 10000);
    // The timeout must leave no transaction open on this connection, or the later count and the
    // repeated save would run inside the failed one.
    EXPECT_EQ(edit().transactionDepth(), 0);
    b.rollback();
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS WHERE ID = 780 AND UWAGI = 'zmieniony'")), 0);
    // Let go, the same save passes.
    zapisz(o);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS WHERE ID = 780 AND UWAGI = 'zmieniony'")), 1);
}

// One prepared form saved again and again under new ids, each save its own
// transaction, on a session of its own.
void zapiszWiele(qx::db::Database& db, const FormularzZapisuRejestru& m, PolaZapisuRejestru p, int pierwszyId,
                 int ile, std::atomic<int>& bledy)
{
    auto& c = db.connection(qx::db::LogicalConnection::Edit);
    OpcjeZapisuRejestru o;
    o.IdFirmy = Firma;
    for (int i = 0; i < ile; ++i) {
        // An exception leaving a thread's function would end the whole program, so failures are
        // counted here and checked after the threads have joined. The loop goes on, which shows
        // how many saves failed and not just the first.
        try {
            qx::db::Transaction t(c);
            p.IdZapisu = pierwszyId + i;
            ZapiszZapisRejestru(c, m, p, o);
            t.commit();
        } catch (const std::exception&) {
            ++bledy;
        }
    }
}

TEST_P(RegisterEntrySave, TwoSessionsSavingIntoOneRegisterGetDistinctNumbers)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    formularz();
    // Id 1 is never saved; zapiszWiele() replaces it before each save.
    save_form::sprzedaz(edit(), *m, p, 1);
    // Both sessions are opened before the threads start and are destroyed after the joins, so
    // neither thread can outlive its connection.
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    std::atomic<int> bledy{0};
    // The id ranges 3000 to 3029 and 4000 to 4029 do not overlap, so the two threads compete for
    // the register number and not for the row id.
    std::thread ta([&] { zapiszWiele(*a, *m, p, 3000, 30, bledy); });
    std::thread tb([&] { zapiszWiele(*b, *m, p, 4000, 30, bledy); });
    ta.join();
    tb.join();
    EXPECT_EQ(bledy.load(), 0);
    // A set drops repeats. With no errors there are 60 saved rows, so a number given twice would
    // leave fewer than 60 values, and a skipped number would bring in one above 60. Equality with
    // 1 to 60 rules out both.
    QSet<int> numery;
    for (auto r = edit().exec(QStringLiteral("SELECT NR_ZAPISU_REJESTRU FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = 10"));
         !r.eof(); r.next())
        numery.insert(r.value(0).toInt());
    QSet<int> oczekiwane;
    for (int i = 1; i <= 60; ++i)
        oczekiwane.insert(i);
    EXPECT_EQ(numery, oczekiwane);
}

// Runs every test of the class once for each engine in engines(). GetParam() is that engine, which
// the two locking tests use to skip SQLite.
INSTANTIATE_TEST_SUITE_P(Db, RegisterEntrySave, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::vat::save_db_test
