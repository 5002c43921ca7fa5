// SPDX-License-Identifier: GPL-3.0-or-later
// The property builders on both engines, as golden trees: a correction and
// the entry it corrects, the settlement's caption, rows and highlight, the
// VAT data from RV_StawkiZapisu, settlements with their documents, a
// deleted entry, internal documents, PIT items, fixed assets,
// declarations, financial documents, contracts and bills.
#include "search/object_properties.h"
#include "support/program_database.h"
#include "support/qt_printers.h"

namespace qx::search {
namespace {

// One line per item: caption, " = value", "#n" for a numbered one, "+" when
// expanded with rows, "[ukryty]".
QString tekst(const TElementWlasciwosci& e, int poziom)
{
    // Two spaces per level, then the caption exactly as stored. Spaces at the end of a caption or
    // value stay in the text, so the golden strings must carry them too: the caption "UPO " with
    // the value "upo" prints as "UPO  = upo".
    QString s = QString(2 * poziom, u' ') + e.Podpis;
    if (!e.Wartosc.isEmpty())
        s += QStringLiteral(" = ") + e.Wartosc;
    if (e.Numer)
        s += QStringLiteral(" #") + QString::number(e.Numer);
    // An expanded item without rows prints no "+", so the missing sign alone does not prove that
    // the item is closed.
    if (e.Rozwiniety && !e.Dzieci.empty())
        s += QStringLiteral(" +");
    if (e.Ukryty)
        s += QStringLiteral(" [ukryty]");
    s += u'\n';
    // Rows are printed whether or not their parent is expanded or hidden. That is why "Ewidencja
    // VAT #3" has no "+" and still shows its rows below.
    for (const auto& d : e.Dzieci)
        s += tekst(*d, poziom + 1);
    return s;
}

// Prints the top categories at level 0, one after another. A tree without categories gives an
// empty string, which is how the tests recognise that nothing was built.
QString tekst(const TDrzewoWlasciwosci& d)
{
    QString s;
    for (const auto& k : d.Kategorie)
        s += tekst(*k, 0);
    return s;
}

// Looks through the flat list Elementy, which also holds nested items, and returns the first one
// with exactly this caption, or null. The pointer leads into the tree, so it has to be read before
// the next zbuduj() replaces the items.
const TElementWlasciwosci* znajdz(const TDrzewoWlasciwosci& d, const QString& podpis)
{
    for (const TElementWlasciwosci* e : d.Elementy)
        if (e->Podpis == podpis)
            return e;
    return nullptr;
}

// Fixture for the builders: each test fills the program's tables through exec() and zapis(),
// builds with zbuduj() and compares the printed tree or inspects drzewo. GoogleTest makes a new
// fixture object for each test and engine, so flags set on drzewo do not reach other tests.
class ObjectProperties : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // A failed ASSERT in the base SetUp() only leaves that method. Without this check the
        // inserts below would run on a database that was not set up.
        if (HasFatalFailure())
            return;
        // The two names differ on purpose of the golden texts: entries show the full "Firma
        // Trzecia", financial documents and contracts the short "Firma 3", so a builder reading
        // the wrong column is caught.
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA) VALUES (3, 'Firma 3', 'Firma Trzecia')"));
        // A fixed today keeps the day counts stable. The default entry is due on 2024-04-01, which
        // is 17 days after 2024-03-15.
        drzewo.Dzis = QDate(2024, 3, 15);
    }
    void exec(const QString& sql, const QVariantList& v = {}) { edit().exec(sql, qx::db::Params(v)); }
    // A sale of 1000,00 with 250,00 left, due on the 1st of April.
    void zapis(int id, const QString& inne = {}, const QVariantList& v = {})
    {
        // Amounts are stored in ten-thousandths: 10000000 prints as 1 000,00 and 2500000 as
        // 250,00. The four placeholders take the id, the number FV/id, the entry date and the due
        // date.
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, KWOTA_ZAPISU, "
                            "KONTRAHENT_NAZWA, KONTRAHENT_NIP, KONTRAHENT_ADRES, WARTOSC, POZOSTALO, DATA_PLATNOSCI) "
                            "VALUES (?, 3, 1, ?, ?, 10000000, 'Nowak', '526', 'Łódź', 10000000, 2500000, ?)"),
             {id, QStringLiteral("FV/%1").arg(id), QDate(2024, 3, 1), QDate(2024, 4, 1)});
        // A test's own columns are set by a second statement, so it names just what differs from
        // the default sale. The values in v fill the placeholders of inne in order; the id is
        // written into the text and takes none of them.
        if (!inne.isEmpty())
            exec(QStringLiteral("UPDATE RV_ZAPIS SET ") + inne + QStringLiteral(" WHERE ID = ") + QString::number(id), v);
    }
    // Builds into the shared drzewo and returns its print, so a test can compare the text and then
    // look at colours, menu or verbs that the text leaves out. Flags in drzewo.Flagi must be set
    // before the call, because the build applies them to the numbered categories.
    QString zbuduj(int typ, qint64 id)
    {
        ZbudujWlasciwosci(drzewo, edit(), typ, id);
        return tekst(drzewo);
    }

    TDrzewoWlasciwosci drzewo;
};

TEST_P(ObjectProperties, ACorrectionShowsItselfThenTheEntryItCorrects)
{
    zapis(1);
    // ID_PIERWOTNEGO is -1, so the corrected entry has to be found by its document number FV/1.
    // The amounts give the golden text its -200,00 in total, 0,00 left and an advance of 123,00
    // (1230000 / 10000).
    zapis(2, QStringLiteral("KOREKTA = 1, ID_PIERWOTNEGO = -1, NR_DOKUMENTU_PIERWOTNEGO = 'FV/1', UWAGI = 'u', "
                            "OPIS_ZDARZENIA = 'Zwrot', MARZA = 1, ZALICZKA = 1230000, NR_ZAPISU_KSIEGI = '7', "
                            "NR_ZAPISU_REJESTRU = '3', STATUS = 24, NIEPODLEGA24D = 1, WARTOSC = -2000000, "
                            "POZOSTALO = 0"));
    // Opens the settlement, category 17, which therefore prints with "+". In the next test the
    // flag is off and the same category ends up closed.
    drzewo.Flagi[17] = true;
    // The correction comes first with its full set of rows, then the entry it corrects with a
    // shorter one: no ledger numbers, no entry date and no amount. An empty text such as "Uwagi"
    // keeps its row without a value. The original's share is 250,00 of 1 000,00, hence 25%, and
    // its days left are counted from Dzis; the correction has nothing left, so it shows no days.
    EXPECT_EQ(zbuduj(8, 2),
              QStringLiteral("ZAPIS KORYGUJĄCY [2] DO FV/1 #9 +\n"
                             "  Dokument = SPRZEDAŻY\n"
                             "  Nr dok. = FV/2\n"
                             "  Nr dok. pierw. = FV/1\n"
                             "  Nr w księdze = 7\n"
                             "  Nr w rejestrze = 3\n"
                             "  Data księgowania = 2024-03-01\n"
                             "  Kwota zapisu = 1 000,00 \n"
                             "  Zest. sprzed. = NIE\n"
                             "  Firma = Firma Trzecia\n"
                             "  Uwagi = u\n"
                             "  Opis = Zwrot\n"
                             "  Marża = TAK\n"
                             "  Zaliczka = 123,00 \n"
                             "  Dokument VAT = NIE\n"
                             "  Dokument zależny = NIE\n"
                             "  Pozostałe +\n"
                             "    Zapis importowany = z pliku tekst.\n"
                             "    Zapis wynika z  =  art 24d PDOF \n"
                             "    Rozliczenie wg 24d PDOF = NIE\n"
                             "    Kontrahent\n"
                             "      Nazwa = Nowak\n"
                             "      Nr IP = 526\n"
                             "      Adres = Łódź\n"
                             "    Do rozliczenia 0% = 0,00 z-200,00  #17 +\n"
                             "      Całość kwoty = -200,00 \n"
                             "      Pozostała kwota = 0,00 \n"
                             "      Data płatności = 2024-04-01\n"
                             "ZAPIS PIERWOTNY [1] #9 +\n"
                             "  Dokument = SPRZEDAŻY\n"
                             "  Nr dok. = FV/1\n"
                             "  Zest. sprzed. = NIE\n"
                             "  Firma = Firma Trzecia\n"
                             "  Uwagi\n"
                             "  Opis\n"
                             "  Marża = NIE\n"
                             "  Dokument VAT = NIE\n"
                             "  Dokument zależny = NIE\n"
                             "  Pozostałe +\n"
                             "    Kontrahent\n"
                             "      Nazwa = Nowak\n"
                             "      Nr IP = 526\n"
                             "      Adres = Łódź\n"
                             "    Do rozliczenia 25% = 250,00 z1 000,00  #17 +\n"
                             "      Całość kwoty = 1 000,00 \n"
                             "      Pozostała kwota = 250,00 \n"
                             "      Data płatności = 2024-04-01\n"
                             "      Dni na zapłatę = 17\n"));
    // Flag 9 is set by the build, the menu has one entry per number.
    EXPECT_EQ(drzewo.PobierzStanKategorii(), QStringLiteral("000000000100000001000"));
    // Two categories numbered 9 and two numbered 17 come down to two menu entries. The ASSERT
    // stops the test before MenuKategorii[1] could reach past the end.
    ASSERT_EQ(drzewo.MenuKategorii.size(), 2);
    // The menu holds the plain name of category 17, while the tree shows a caption with the share,
    // such as "Do rozliczenia 25%".
    EXPECT_EQ(drzewo.MenuKategorii[1].Podpis, QStringLiteral("Rozliczenie"));
    EXPECT_TRUE(znajdz(drzewo, QStringLiteral("Opis"))->DlugiTekst);
    // A deleted entry, and a firm that is gone.
    exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID = 1"));
    exec(QStringLiteral("DELETE FROM FIRMA"));
    // The correction itself still exists, now built as type 6. The lost firm becomes the value "
    // USUNIĘTA " with its spaces, and the lost original a category with a single row, so neither
    // gap stops the build.
    const QString b = zbuduj(6, 2);
    EXPECT_TRUE(b.contains(QStringLiteral("  Firma =  USUNIĘTA \n"))) << b.toStdString();
    EXPECT_TRUE(b.endsWith(QStringLiteral("ZAPIS KSIĘGOWY\n  Zapis = USUNIĘTY\n"))) << b.toStdString();
}

// One entry per table row, each checked for the category's caption and value, its rows, and the
// highlight on the due date. The share is the rest divided by the total: 2500000 of 10000000 gives
// 25%, and an overpayment of 1000000 gives 10%.
TEST_P(ObjectProperties, TheSettlementShowsItsShareItsDatesAndItsHighlight)
{
    // w is the total and p the rest, both in ten-thousandths; a negative p is an overpayment.
    // wiersze holds the category's rows joined by "|". kolor is the text colour of the due date's
    // value and tlo the background of its caption. The case with p = 1 prints as 0,00 and 0% but
    // is not paid, so it keeps its highlight.
    const struct {
        qint64 w, p;
        QDate platnosc;
        int kierunek;
        QString podpis, wartosc, wiersze;
        int kolor, tlo;
    } przypadki[] = {
        // Paid yesterday with a rest: red on yellow, one day late.
        {10000000, 2500000, QDate(2024, 3, 14), 1, QStringLiteral("Do rozliczenia 25%"),
         QStringLiteral("250,00 z1 000,00 "),
         QStringLiteral("Całość kwoty = 1 000,00 |Pozostała kwota = 250,00 |Data płatności = 2024-03-14|Dni po terminie = 1"),
         KolorCzerwony, 0xFFFF00},
        // Overpaid by 100: the share of the overpayment.
        {10000000, -1000000, QDate(2024, 3, 14), 2, QStringLiteral("Nadpłata 10%"), QStringLiteral("-100,00 z1 000,00 "),
         QStringLiteral("Całość kwoty = 1 000,00 |Nadpłacono = 100,00 |Data płatności = 2024-03-14|"
                        "Data wyksięgow. (24d PDOF) = --"),
         BrakKoloru, BrakKoloru},
        // Due later this month: red text, the days left.
        {10000000, 10000000, QDate(2024, 3, 20), 1, QStringLiteral("Do rozliczenia 100%"),
         QStringLiteral("1 000,00 z1 000,00 "),
         QStringLiteral("Całość kwoty = 1 000,00 |Pozostała kwota = 1 000,00 |Data płatności = 2024-03-20|"
                        "Dni na zapłatę = 5"),
         KolorCzerwony, BrakKoloru},
        // Due today: red on yellow, no day late.
        {10000000, 1, QDate(2024, 3, 15), 1, QStringLiteral("Do rozliczenia 0%"), QStringLiteral("0,00 z1 000,00 "),
         QStringLiteral("Całość kwoty = 1 000,00 |Pozostała kwota = 0,00 |Data płatności = 2024-03-15|Dni na zapłatę = 0"),
         KolorCzerwony, 0xFFFF00},
        // Paid: neither highlight nor days.
        {10000000, 0, QDate(2024, 3, 14), 1, QStringLiteral("Do rozliczenia 0%"), QStringLiteral("0,00 z1 000,00 "),
         QStringLiteral("Całość kwoty = 1 000,00 |Pozostała kwota = 0,00 |Data płatności = 2024-03-14"), BrakKoloru,
         BrakKoloru},
        // Nothing to take a share of: no percentage.
        {0, 0, QDate(2024, 3, 14), 1, QStringLiteral("Do rozliczenia"), QStringLiteral("0,00 z0,00 "),
         QStringLiteral("Całość kwoty = 0,00 |Pozostała kwota = 0,00 |Data płatności = 2024-03-14"), BrakKoloru,
         BrakKoloru},
    };
    // The ids run from 11, one new entry per case, so an id printed by a failed check points to
    // its case: 12 is the overpaid one.
    int id = 10;
    for (const auto& p : przypadki) {
        // DATAWYKSIEGOWAN is 1900-01-01 in all cases. The golden rows show it only for the case
        // with KIERUNEK 2, and there as "--", so this date stands for an empty one.
        zapis(++id, QStringLiteral("WARTOSC = ?, POZOSTALO = ?, DATA_PLATNOSCI = ?, KIERUNEK = ?, DATAWYKSIEGOWAN = ?"),
              {p.w, p.p, p.platnosc, p.kierunek, QDate(1900, 1, 1)});
        zbuduj(8, id);
        const TElementWlasciwosci* r = nullptr;
        // The search goes by number because the caption changes with the case: "Do rozliczenia
        // 25%", "Nadpłata 10%" or no percentage at all.
        for (const TElementWlasciwosci* e : drzewo.Elementy)
            if (e->Numer == 17)
                r = e;
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Podpis, p.podpis) << id;
        EXPECT_EQ(r->Wartosc, p.wartosc) << id;
        // Caption and value of the direct rows go into one string, so a missing, extra or
        // misplaced row fails as well as a wrong amount.
        QStringList w;
        for (const auto& d : r->Dzieci)
            w << d->Podpis + QStringLiteral(" = ") + d->Wartosc;
        EXPECT_EQ(w.join(u'|'), p.wiersze) << id;
        // The highlight sits on the due date's row and not on the category, and its two halves
        // differ: the value gets the text colour, the caption the background.
        const TElementWlasciwosci* data = znajdz(drzewo, QStringLiteral("Data płatności"));
        EXPECT_EQ(data->KolorWartosci, p.kolor) << id;
        EXPECT_EQ(data->TloPodpisu, p.tlo) << id;
        // The flags' pass closes "Rozliczenie" (flag 17 off) after the
        // highlight opened it.
        EXPECT_FALSE(r->Rozwiniety) << id;
    }
}

TEST_P(ObjectProperties, NotSettledShowsNiePodlegaOrTheParentsSettlementsWithTheirDocuments)
{
    // Entry 31 is the parent and is settled in the normal way, 32 depends on it and is excluded
    // from settling, 33 is excluded and has no parent.
    zapis(31);
    zapis(32, QStringLiteral("NIE_ROZLICZAJ = 1, IDDOKUMENTUNADRZEDNEGO = 31"));
    zapis(33, QStringLiteral("NIE_ROZLICZAJ = 1"));
    // Builds the entry and prints just its category 17, starting at level 0 so that the golden
    // text does not depend on where the category hangs. Without such a category the result is an
    // empty string, which no expectation below accepts.
    const auto rozliczenie = [this](int id) {
        zbuduj(8, id);
        for (const TElementWlasciwosci* e : drzewo.Elementy)
            if (e->Numer == 17)
                return tekst(*e, 0);
        return QString();
    };
    EXPECT_EQ(rozliczenie(33), QStringLiteral("Rozliczenie = Nie podlega #17\n"));
    EXPECT_EQ(rozliczenie(32), QStringLiteral("Rozliczenie = Nie podlega #17\n")) << "the parent has no settlement";
    // The financial document that both settlements point to. Its type 103 prints as "KP" and its
    // payer code 'K' as "Kontrahent".
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, TYP_PLATNIKA, NUMER, "
                        "DATA, KWOTA, ID_TYPU, NAZWA_PLATNIKA, UKRYTY) VALUES (7, 3, 'K', 'KP 1', ?, 7500000, 103, "
                        "'Nowak', 0)"),
         {QDate(2024, 3, 2)});
    // Two settlements of the parent 31, equal in firm, entry and document. The second has MP90 = 1
    // and must stay out of the tree, so "R/90" does not occur in the text below.
    exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, ID_DOKUMENTU_FINANSOWEGO, NUMER, KWOTA, "
                        "MP90) VALUES (1, 3, 31, 7, 'R/1', 7500000, 0), (2, 3, 31, 7, 'R/90', 100, 1)"));
    // The same entry 32 that printed "Nie podlega" above now shows its parent's settlement, with
    // the document nested in it. The settlement is inserted without a date, and the date shown
    // equals the document's, 2024-03-02.
    EXPECT_EQ(rozliczenie(32), QStringLiteral("Rozliczenie = Z dokumentem nadrzędnym w księdze #17\n"
                                              "  Rozrachunek = 750,00 \n"
                                              "    Nr dok. fin. = KP 1\n"
                                              "    Nr rozr. = R/1\n"
                                              "    Data rozr. = 2024-03-02\n"
                                              "    Kwota dok. = 750,00 \n"
                                              "    Kwota rozl. = 750,00 \n"
                                              "    Dokument finansowy\n"
                                              "      Nazwa firmy = Firma 3\n"
                                              "      Typ płatnika = Kontrahent\n"
                                              "      Nr dokumentu = KP 1\n"
                                              "      Data dokumentu = 2024-03-02\n"
                                              "      Kwota = 750,00 \n"
                                              "      Typ płatności = KP\n"
                                              "      Nr rachunku firmy\n"
                                              "      Kontrahent #6\n"
                                              "        Nr rachunku płatnika\n"
                                              "        Tytułem\n"
                                              "        Opis\n"
                                              "        Nazwa płatnika = Nowak\n"
                                              "        Adres płatnika\n"));
}

TEST_P(ObjectProperties, TheVatDataComeFromTheRatesProcedure)
{
    exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) VALUES (4, 3, 'Sprzedaż')"));
    // Net amounts are 100,00 at 23 %, 50,00 at 8 % and 20,00 in NZW, with tax of 23,00 and 4,00.
    // The tree must add them up to 170,00 net, 27,00 VAT and 197,00 gross.
    zapis(40, QStringLiteral("ID_REJESTRU_VAT = 4, N23 = 1000000, V23 = 230000, N8 = 500000, V8 = 40000, "
                             "NZW = 200000, DATA_NALICZENIA_VAT = ?, MIESIAC_ODLICZENIA_VAT = ?, ODLICZENIE_VAT = 1, "
                             "BEZ_ODLICZENIA_TYP = 1"),
          {QDate(2024, 3, 5), QDate(2024, 3, 1)});
    zbuduj(8, 40);
    const TElementWlasciwosci* ew = znajdz(drzewo, QStringLiteral("Ewidencja VAT"));
    ASSERT_NE(ew, nullptr);
    // Rates without an amount get no row: ZW stands under the net sum and not under VAT, where it
    // has nothing. The month of deduction is stored as a date and printed as "marzec 2024".
    EXPECT_EQ(tekst(*ew, 0), QStringLiteral("Ewidencja VAT #3\n"
                                            "  Rejestr VAT = Sprzedaż\n"
                                            "  Data nalicz. VAT = 2024-03-05\n"
                                            "  M-c odl. VAT = marzec 2024\n"
                                            "  Odliczenie VAT = Proporcjonalne\n"
                                            "  Kwoty VAT #10\n"
                                            "    Brutto = 197,00 \n"
                                            "    Netto = 170,00 \n"
                                            "      23 % = 100,00 \n"
                                            "      8  % = 50,00 \n"
                                            "      ZW  = 20,00 \n"
                                            "    VAT = 27,00 \n"
                                            "      23 % = 23,00 \n"
                                            "      8  % = 4,00 \n"))
        << tekst(*ew, 0).toStdString();
    // Printing starts at the VAT category itself, so its place in the tree is checked through the
    // parent link.
    EXPECT_EQ(ew->Rodzic->Podpis, QStringLiteral("Pozostałe"));
    // An entry without a register shows the VAT data of its dependent ones.
    zapis(41);
    exec(QStringLiteral("UPDATE RV_ZAPIS SET IDDOKUMENTUNADRZEDNEGO = 41 WHERE ID = 40"));
    // Entry 41 has no register and 40, with the VAT data from above, now depends on it. The
    // section must appear exactly once, and 41 counts as a VAT document, unlike the entries of the
    // first test, which had neither.
    const QString b = zbuduj(8, 41);
    EXPECT_EQ(b.count(QStringLiteral("Ewidencja VAT #3")), 1) << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("  Dokument VAT = TAK\n"))) << b.toStdString();
}

TEST_P(ObjectProperties, AnInternalDocumentShowsItsItemsAndTheEntriesBookedFromIt)
{
    exec(QStringLiteral("INSERT INTO RV_ZRODLO_DW (ID, Typ, ID_FIRMY, NAZWA) VALUES (50, 50, 3, 'Własne')"));
    // The total of 123,00 is the sum of the two items below, 100,00 and 23,00. ZAKSIEGOWANY = 1 is
    // what makes the builder look for booked entries at all.
    exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, NUMER, DATA, KWOTA, ZAKSIEGOWANY, "
                        "KONTRAHENT_NAZWA, KONTRAHENT_NIP, OPIS1, OPIS2, ID_KONTRAHENTA, TYP_KONTRAHENTA) "
                        "VALUES (5, 3, 50, 'DW 1', ?, 1230000, 1, 'Nowak', '526', 'o1', 'o2', 9, 1)"),
         {QDate(2024, 3, 4)});
    // The items are inserted against their NR_POZYCJI, so the tree proves the order: "Opłata" is
    // number 1 and comes first. A quantity of 125000 prints as "12,5000 l" after the text; a
    // quantity of 0 without a unit adds nothing.
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, NR_POZYCJI, TEKST, ILOSC, "
                        "JEDNOSTKA_MIARY, KWOTA) VALUES (1, 5, 2, 'Paliwo', 125000, 'l', 1000000), "
                        "(2, 5, 1, 'Opłata', 0, NULL, 230000)"));
    // Entries 60 and 61 share document number and contractor id and differ only in the
    // contractor's type. The document has type 1, so 60 belongs to it and 61 does not.
    zapis(60, QStringLiteral("NR_DOKUMENTU = 'DW 1', ID_KONTRAHENTA = 9, TYP_KONTRAHENTA = 1"));
    zapis(61, QStringLiteral("NR_DOKUMENTU = 'DW 1', ID_KONTRAHENTA = 9, TYP_KONTRAHENTA = 2"));
    const QString t = zbuduj(23, 5);
    // Only the beginning is compared, since the rows of the booked entry 60 follow and are covered
    // by the entry tests.
    EXPECT_TRUE(t.startsWith(QStringLiteral("Dowód wewnętrzny (DW) +\n"
                                            "  Nazwa = Firma 3\n"
                                            "  Źródło DW = Własne\n"
                                            "  Opis = o1\n"
                                            "  Opis2 = o2\n"
                                            "  Data = 2024-03-04\n"
                                            "  Numer = DW 1\n"
                                            "  Kwota = 123,00 \n"
                                            "  Zaksięgowany = TAK\n"
                                            "  Pozostałe +\n"
                                            "    Kontrahent #7\n"
                                            "      Nazwa = Nowak\n"
                                            "      Nr IP = 526\n"
                                            "    Pozycje DW = 2 #19\n"
                                            "      Opłata = 23,00 \n"
                                            "      Paliwo 12,5000 l = 100,00 \n"
                                            "    Zapis pierwotny [60] #9 +\n")))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("[61]"))) << "another contractor type";
    // Not booked: no entries.
    exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET ZAKSIEGOWANY = 0"));
    EXPECT_FALSE(zbuduj(23, 5).contains(QStringLiteral("[60]")));
    // There is no document 6: the builder leaves the tree empty instead of printing a bare
    // heading.
    EXPECT_TRUE(zbuduj(23, 6).isEmpty());
}

TEST_P(ObjectProperties, APitItemAFixedAssetAndAFinancialDocument)
{
    // A register of the catalogue.
    exec(QStringLiteral("UPDATE RV_EWIDENCJA SET OPIS = 'Składki ZUS' WHERE ID = 2013010056"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, IMIE_2) VALUES (5, 'Nowak', 'Jan', 'Adam')"));
    // 12345 ten-thousandths are 1.2345 and print as 1,23. The register's description and the
    // item's own one come from different tables, so both are given different texts.
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, OPIS, "
                        "KWOTA) VALUES (8, 2013010056, 5, ?, ?, 'Luty', 12345)"),
         {QDate(2013, 2, 1), QDate(2013, 2, 5)});
    EXPECT_EQ(zbuduj(28, 8), QStringLiteral("Pozycja ewidencji PIT +\n"
                                            "  Opis ewidencji = Składki ZUS\n"
                                            "  Opis własny = Luty\n"
                                            "UDZIAŁOWIEC #14\n"
                                            "  Nazwisko = Nowak\n"
                                            "  Pierwsze imię = Jan\n"
                                            "  Drugie imię = Adam\n"
                                            "DANE POZYCJI #2\n"
                                            "  Data = 2013-02-01\n"
                                            "  Data odliczenia = 2013-02-05\n"
                                            "  Kwota = 1,23 \n"));

    exec(QStringLiteral("INSERT INTO RV_ST_MIEJSCE (ID, ID_FIRMY, NAZWA_MIEJSCA) VALUES (2, 3, 'Magazyn')"));
    // SEZONY is a bit mask with January as the lowest bit: 5 is binary 101, so January and March
    // print TAK and the other ten months NIE. STOPIEN_ODLICZ_VAT follows the scale of the amounts,
    // 500000 being 50,00 %.
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, ID_MIEJSCA, NAZWA, LICZBA_PORZADKOWA, "
                        "NR_INWENTARZOWY, KOD_KST, RODZAJ, SPOSOB_AMORTYZACJI, WARTOSC_PRZYJECIA, WARTOSC_NABYCIA, "
                        "STOPIEN_ODLICZ_VAT, ODPIS_SEZONOWY, SEZONY, UWAGI) VALUES (9, 3, 2, 'Tokarka', 4, 'I/4', "
                        "'491', 1, 6, 50000000, 40000000, 500000, 2, 5, NULL)"));
    // Opens category 11, the months, so it prints with "+". Category 4 above it is not flagged and
    // prints without the sign.
    drzewo.Flagi[11] = true;
    EXPECT_EQ(zbuduj(31, 9), QStringLiteral("Środek trwały +\n"
                                            "  Nazwa środka = Tokarka\n"
                                            "  Firma = Firma Trzecia\n"
                                            "  Liczba porządkowa = 4\n"
                                            "  Numer inwentarzowy = I/4\n"
                                            "  Kod środka trwałego = 491\n"
                                            "  Miejsce przechowywania = Magazyn\n"
                                            "  Uwagi\n"
                                            "INFORMACJE KSIĘGOWE #4\n"
                                            "  Rodzaj środka = Środek trwały\n"
                                            "  Strategia amortyzacji = Z limitu 50 000 € - degresywna\n"
                                            "  Wartość przyjęcia = 5 000,00 \n"
                                            "  Wartość nabycia = 4 000,00 \n"
                                            "  Stopień odliczenia VAT = 50,00  %\n"
                                            "  Odpis  = Kwartalny\n"
                                            "ODPISY W MIESIĄCACH #11 +\n"
                                            "  Styczeń = TAK\n"
                                            "  Luty = NIE\n"
                                            "  Marzec = TAK\n"
                                            "  Kwiecień = NIE\n"
                                            "  Maj = NIE\n"
                                            "  Czerwiec = NIE\n"
                                            "  Lipiec = NIE\n"
                                            "  Sierpień = NIE\n"
                                            "  Wrzesień = NIE\n"
                                            "  Październik = NIE\n"
                                            "  Listopad = NIE\n"
                                            "  Grudzień = NIE\n"));
    // An asset without a place shows nothing.
    exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET ID_MIEJSCA = 0"));
    // ID_MIEJSCA = 0 matches no place, and then the whole asset is missing from the result and not
    // just its place row.
    EXPECT_TRUE(zbuduj(31, 9).isEmpty());

    exec(QStringLiteral("INSERT INTO RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU) VALUES (4, 3, '99-11')"));
    // ID_FIRMY is -3 here and the tree still names "Firma 3", so the sign must not matter when the
    // firm is looked up. ID_RACHUNKU 4 leads to the firm's account number 99-11.
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, TYP_PLATNIKA, NUMER, DATA, "
                        "KWOTA, ID_TYPU, ID_RACHUNKU, NR_RACHUNKU_PLATNIKA, TYTULEM, OPIS, NAZWA_PLATNIKA, "
                        "ADRES_PLATNIKA, UKRYTY) VALUES (7, -3, 'U', 'P/1', ?, 12345600, 101, 4, '11-22', 'Za luty', "
                        "'o', 'Urząd', 'Kraków', 0)"),
         {QDate(2024, 2, 9)});
    // The same document builder as under a settlement, but here the document is the top category,
    // so its heading is in capitals and its rows start one level higher.
    EXPECT_EQ(zbuduj(36, 7), QStringLiteral("DOKUMENT FINANSOWY\n"
                                            "  Nazwa firmy = Firma 3\n"
                                            "  Typ płatnika = Urząd\n"
                                            "  Nr dokumentu = P/1\n"
                                            "  Data dokumentu = 2024-02-09\n"
                                            "  Kwota = 1 234,56 \n"
                                            "  Typ płatności = przelew przychodzący\n"
                                            "  Nr rachunku firmy = 99-11\n"
                                            "  Kontrahent #6\n"
                                            "    Nr rachunku płatnika = 11-22\n"
                                            "    Tytułem = Za luty\n"
                                            "    Opis = o\n"
                                            "    Nazwa płatnika = Urząd\n"
                                            "    Adres płatnika = Kraków\n"));
    // Type 5 has no name to show, so the row stays with its caption alone. The payer code 'W'
    // prints as "Właściciel".
    exec(QStringLiteral("UPDATE RV_DOKUMENT_FINANSOWY SET ID_TYPU = 5, TYP_PLATNIKA = 'W'"));
    const QString b = zbuduj(36, 7);
    // The expected text runs into the next caption, which proves that nothing follows the payer's
    // name on its line and that the order of rows is kept.
    EXPECT_TRUE(b.contains(QStringLiteral("  Typ płatnika = Właściciel\n  Nr dokumentu"))) << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("  Typ płatności\n"))) << b.toStdString();
    // An id that does not exist must give an empty tree for each of these types, without an error
    // and without rows left over from the build before.
    for (int typ : {28, 31, 36, 4})
        EXPECT_TRUE(zbuduj(typ, 99).isEmpty()) << typ;
}

TEST_P(ObjectProperties, ABillShowsItselfThenItsContractWithEveryBill)
{
    exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, NAZWISKO, IMIE_1, IMIE_2) VALUES (6, 'Kowal', 'Anna', NULL)"));
    // BRAK_FP has the opposite sense of its row: 1 prints as "Składka na FP = NIE". The flag for
    // FGŚP is not set, and its row says TAK. The amounts print as 3 000,00 and 600,00.
    exec(QStringLiteral("INSERT INTO RV_UMOWA (ID, ID_FIRMY, ID_PRACOWNIKA, RODZAJ_UMOWY, RODZAJ_DOCHODU, NUMER, "
                        "DATA_UMOWY, TRESC, KWOTA, KOSZTY_UZYSKANIA_KWOTA, ILOSC_RAT, EMERYTALNE, CHOROBOWE, BRAK_FP) "
                        "VALUES (12, 3, 6, 2, 3, 'U/1', ?, 'Projekt', 30000000, 6000000, 2, 1, 0, 1)"),
         {QDate(2024, 1, 10)});
    // Bill 70 is "R/2" from February and bill 71 is "R/1" from March. The contract lists R/1
    // first, so the order follows the number and neither the id nor the date. Only R/1 is booked,
    // which gives "zaksięgowane 1 z 2". The tuple's last two fields are swapped in the parameter
    // list, where the date precedes the booked mark.
    for (const auto& [id, numer, zaks, data] :
         {std::tuple{70, "R/2", 0, QDate(2024, 2, 1)}, std::tuple{71, "R/1", 1, QDate(2024, 3, 1)}})
        exec(QStringLiteral("INSERT INTO RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                            "RACHUNEK_NUMER, RACHUNEK_DATA, PLACA_ZASADNICZA, KOSZT_UZYSKANIA, EKWIWALENT, POTRACENIA, "
                            "ZALICZKA_NA_PODATEK, NALEZNOSC, RACHUNEK_ZAKSIEGOWANY) "
                            "VALUES (?, 12, 2, 6, ?, ?, 15000000, 3000000, 0, 0, 1440000, 13560000, ?)"),
             {id, QString::fromLatin1(numer), data, zaks});
    // A payroll list's item with the same header number is not a bill.
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, RACHUNEK_NUMER) "
                        "VALUES (72, 12, 1, 6, 'L/1')"));
    // Asks for one bill, 71. The tree has to find its contract through ID_NAGLOWKA and then list
    // both bills of it, the requested one included. Item 72 has TYP_NAGLOWKA 1; if it were taken
    // for a bill, the count would say "z 3".
    const QString t = zbuduj(121, 71);
    // The bill's due amount is the gross less the tax advance: 1 500,00 - 144,00 = 1 356,00. The
    // contract's three dates without a value keep their rows, as does the missing second name.
    EXPECT_EQ(t, QStringLiteral("Rachunek umowy +\n"
                                "  Nr rachunku = R/1\n"
                                "  Data rachunku = 2024-03-01\n"
                                "  Kwota brutto = 1 500,00 \n"
                                "  Koszt uzyskania = 300,00 \n"
                                "  Ekwiwalent = 0,00 \n"
                                "  Potrącenia = 0,00 \n"
                                "  Zaliczka na podatek = 144,00 \n"
                                "  Należność = 1 356,00 \n"
                                "  Zaksięgowany = TAK\n"
                                "Umowa cywilnoprawna +\n"
                                "  Nazwa firmy = Firma 3\n"
                                "  Numer umowy = U/1\n"
                                "  Treść = Projekt\n"
                                "  Rodzaj umowy = o dzieło\n"
                                "  Rodzaj dochodu = przekazanie praw\n"
                                "  Data umowy = 2024-01-10\n"
                                "  Od dnia\n"
                                "  Do dnia\n"
                                "  Data startowa\n"
                                "  Rachunki :  = zaksięgowane 1 z 2\n"
                                "    Nr rachunku = R/1\n"
                                "      Data rachunku = 2024-03-01\n"
                                "      Brutto = 1 500,00 \n"
                                "      Koszt uzyskania = 300,00 \n"
                                "      Ekwiwalent = 0,00 \n"
                                "      Potrącenia = 0,00 \n"
                                "      Zaliczka na podatek = 144,00 \n"
                                "      Należność = 1 356,00 \n"
                                "      Zaksięgowany = TAK\n"
                                "    Nr rachunku = R/2\n"
                                "      Data rachunku = 2024-02-01\n"
                                "      Brutto = 1 500,00 \n"
                                "      Koszt uzyskania = 300,00 \n"
                                "      Ekwiwalent = 0,00 \n"
                                "      Potrącenia = 0,00 \n"
                                "      Zaliczka na podatek = 144,00 \n"
                                "      Należność = 1 356,00 \n"
                                "      Zaksięgowany = NIE\n"
                                "ZLECENIOBIORCA #18\n"
                                "  Nazwisko = Kowal\n"
                                "  Pierwsze imię = Anna\n"
                                "  Drugie imię\n"
                                "DANE FINANSOWE #1\n"
                                "  Kwota umowy = 3 000,00 \n"
                                "  Kwota kosztów uzyskania = 600,00 \n"
                                "  Ilość rat = 2\n"
                                "SKŁADKI #13\n"
                                "  Emerytalne = TAK\n"
                                "  Chorobowe = NIE\n"
                                "  Rentowe = NIE\n"
                                "  Wypadkowe = NIE\n"
                                "  Zdrowotne = NIE\n"
                                "  Składka na FP = NIE\n"
                                "  Składka na FGŚP = TAK\n"))
        << t.toStdString();
    // The booked bill's mark is red; the bills' rows are navy after the pass.
    const TElementWlasciwosci* z = drzewo.Kategorie[0]->Dzieci.back().get();
    // The last row of the first category is "Zaksięgowany" of the requested bill; the text shows
    // TAK or NIE but not the colour.
    EXPECT_EQ(z->KolorWartosci, KolorCzerwony);
    // The first "Nr rachunku" in the list is the row of the bill itself. The rows with the same
    // caption under the contract come later, so this check says that the top one stays uncoloured.
    EXPECT_EQ(znajdz(drzewo, QStringLiteral("Nr rachunku"))->KolorPodpisu, BrakKoloru);
    // The caption ends with a space, and znajdz() compares whole captions, so the space is part of
    // the name. 0x000080 is navy.
    EXPECT_EQ(znajdz(drzewo, QStringLiteral("Rachunki : "))->KolorPodpisu, 0x000080);
    exec(QStringLiteral("UPDATE RV_POZYCJA_LISTY_PLAC SET RACHUNEK_ZAKSIEGOWANY = 0"));
    zbuduj(121, 71);
    // The path is walked again because the pointer z belongs to the tree before the rebuild. With
    // the booking mark at 0 the colour turns from red to KolorNieaktywny.
    EXPECT_EQ(drzewo.Kategorie[0]->Dzieci.back()->KolorWartosci, KolorNieaktywny);
}

TEST_P(ObjectProperties, ADeclarationItsPeriodPaymentAttachmentsAndElectronicState)
{
    // Two forms, of type 13 and type 10: the declaration under test uses the first, the one it
    // corrects the second. UDZIALOWIECPROGRAMFIRMA = 0 makes ID_UDZIALOWCA the id of a firm, here
    // 3.
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU, UDZIALOWIECPROGRAMFIRMA) VALUES "
                        "(5, 13, 'VAT-UEK', 0), (6, 10, 'VAT-UE', 0)"));
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, DATA) VALUES "
                        "(41, 3, 6, ?, ?)"),
         {QDate(2024, 1, 1), QDate(2024, 2, 20)});
    // The UID holds only spaces, which must count as none: the first tree shows "nie wysłano" and
    // no UID row. SERWER_ED 'T' prints as "testowy". The month is stored as its first day.
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, KOMENTARZ, WLASCIWA, "
                        "LICZONA, STATUS_KOD, STATUS, FLAGI, SERWER_ED, UID, E_DEKLARACJA) VALUES "
                        "(42, 3, 5, ?, 'k', 1, 0, 200, 'Przyjęta', 6, 'T', '  ', 'TAK')"),
         {QDate(2024, 2, 1)});
    // The field UEKdoUEK holds the id of the corrected declaration, 41, from which the builder
    // takes type and date for "VAT-UE z dn.20.02.2024 [41]". Of the three form rows only the two
    // of VAT-ZD, marked 001 and 002, count as attachments; ORD-ZU, marked 000, does not.
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) VALUES "
                        "(1, 42, 'UEKdoUEK', '41', NULL), (2, 42, 'Formularz', 'VAT-ZD', '001'), "
                        "(3, 42, 'Formularz', 'VAT-ZD', '002'), (4, 42, 'Formularz', 'ORD-ZU', '000')"));
    const QString t = zbuduj(30, 42);
    // The period covers the whole month, so 2024-02-01 ends on 2024-02-29 in this leap year. The
    // row below "Deklaracja dotyczy" has a single space as its caption, hence the four spaces
    // before its "=". Category 20 has no rows here and is therefore hidden.
    EXPECT_EQ(t, QStringLiteral("DEKLARACJA/FORMULARZ [42] +\n"
                                "  Typ deklaracji = VAT-UEK\n"
                                "  Deklaracja dotyczy = Firmy\n"
                                "    = Firma Trzecia\n"
                                "  Komentarz = k\n"
                                "  Korygująca do = VAT-UE z dn.20.02.2024 [41]\n"
                                "  Właściwa (ostateczna) = TAK\n"
                                "  Automatycznie liczona = NIE\n"
                                "  Okres deklaracji #12\n"
                                "    Od dnia = 2024-02-01\n"
                                "    Do dnia = 2024-02-29\n"
                                "  Szczegóły deklaracji #20 [ukryty]\n"
                                "Załączniki = 2 +\n"
                                "  VAT-ZD = 2\n"
                                "E-deklaracja +\n"
                                "  Weryfikacja struktury = przez serwer MF\n"
                                "  E-deklaracja = TAK\n"
                                "  Wysłano dn. = nie wysłano\n"
                                "  Serwer docelowy = testowy\n"
                                "  Status = Przyjęta\n"
                                "  Kod statusu = 200\n"))
        << t.toStdString();
    // The electronic declaration offers one verb, to show its XML. The ASSERT keeps the two checks
    // below from indexing an empty list.
    ASSERT_EQ(drzewo.Czasowniki.size(), 1);
    EXPECT_EQ(drzewo.Czasowniki[0].Id, 98);
    EXPECT_EQ(drzewo.Czasowniki[0].Podpis, QStringLiteral("Pokaż e-deklarację w postaci XML"));
    // Received: the receipt's rows; the UPO's only when there is one.
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET UID = 'ab12', DATAPRZYJECIA = '2024-03-01', PRZYJETO = 'tak', "
                        "UPO = 'upo', DATAWYSTAWIENIA = '2024-03-02 10:00', GODZINAWYSTAWIENIA = '10:00' WHERE ID = 42"));
    // With a real UID the tree grows by the receipt's rows. DATAWYSTAWIENIA holds a date with a
    // time, and its row shows the day alone. The hour of receipt was not set and leaves a caption
    // without a value.
    const QString u = zbuduj(30, 42);
    EXPECT_TRUE(u.endsWith(QStringLiteral("  Kod statusu = 200\n"
                                          "  UID = ab12\n"
                                          "  Data przyjęcia deklaracji = 2024-03-01\n"
                                          "  Godzina przyjęcia deklaracji\n"
                                          "  Deklaracja przyjęta  = tak\n"
                                          "  UPO  = upo\n"
                                          "  Dzień wystawienia  = 2024-03-02\n"
                                          "  Godzina wystawienia  = 10:00\n")))
        << u.toStdString();
    // A paper one under an owner, with its payment; no status, no verb.
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Jan')"));
    // Here UDZIALOWIECPROGRAMFIRMA is -1, so ID_UDZIALOWCA 5 means the owner Nowak Jan and not a
    // firm.
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU, UDZIALOWIECPROGRAMFIRMA) VALUES "
                        "(7, 1, 'PIT-5', -1)"));
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, TYP_PLATNIKA, NUMER, "
                        "UKRYTY) VALUES (8, 3, 'U', 'PIT/1', 0)"));
    // No month, only an end date: the period then reads "Brak informacji" up to 2024-05-31. The
    // last column links document 8, which must appear as the payment.
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, DATA_DO, "
                        "ID_DOKUMENTU_FINANSOWEGO) VALUES (43, 5, 7, NULL, ?, 8)"),
         {QDate(2024, 5, 31)});
    const QString w = zbuduj(30, 43);
    EXPECT_TRUE(w.contains(QStringLiteral("  Deklaracja dotyczy = Udziałowca\n    = Nowak Jan\n"))) << w.toStdString();
    EXPECT_TRUE(w.contains(QStringLiteral("    Od dnia = Brak informacji\n    Do dnia = 2024-05-31\n"))) << w.toStdString();
    EXPECT_TRUE(w.contains(QStringLiteral("  Dokument finansowy\n    Nazwa firmy = Firma 3\n"))) << w.toStdString();
    EXPECT_FALSE(w.contains(QStringLiteral("Korygująca"))) << w.toStdString();
    EXPECT_FALSE(w.contains(QStringLiteral("E-deklaracja"))) << w.toStdString();
    // The build of declaration 42 left one verb in the same drzewo, so an empty list also proves
    // that a new build clears the old verbs.
    EXPECT_TRUE(drzewo.Czasowniki.isEmpty());
    EXPECT_TRUE(zbuduj(30, 44).isEmpty());
}

// The amounts of a declaration's form come from the declarations' view,
// read by name; the view is the program's, and a broken one fails here (the
// builders' reads take an error for no rows).
TEST_P(ObjectProperties, TheDeclarationsViewGivesTheFormsAmounts)
{
    // WHERE 1 = 0 makes the engine resolve the whole view and its columns without needing any
    // data.
    ASSERT_NO_THROW(edit().exec(QStringLiteral("SELECT * FROM RV_D_PRZEGLADARKA WHERE 1 = 0")));
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU) VALUES (5, 3, 'VAT-7')"));
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK) VALUES (42, 3, 5, ?)"),
         {QDate(2024, 2, 1)});
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (1, 42, 'K_1', '0')"));
    zbuduj(30, 42);
    const TElementWlasciwosci* s = znajdz(drzewo, QStringLiteral("Szczegóły deklaracji"));
    ASSERT_NE(s, nullptr);
    // The counterpart of declaration 42 in the test before, where category 20 stayed hidden for
    // want of rows. Here the view yields a row for the VAT-7 form, so the category must be
    // visible.
    EXPECT_FALSE(s->Ukryty) << "one row per declaration";
    QStringList wiersze;
    for (const auto& d : s->Dzieci)
        wiersze << d->Podpis;
    // Captions and their order are compared, not the amounts, as the form holds a single field
    // with the value 0.
    EXPECT_EQ(wiersze, (QStringList{"Podstawa opodatk.", "Podatek należny", "Nadwyżka z poprz.", "VAT od nabycia ŚT",
                                    "VAT pozostałe zakupy", "VAT do odliczenia", "Do przeniesienia",
                                    "Nadwyżka naliczonego", "Do zapłaty"}));
}

TEST_P(ObjectProperties, DataStringOnTheEngine)
{
    // Calls the function through SQL, since each engine has to know it under this name. The 5th of
    // March tells day from month and shows the padding: 05-03-2013, with the second argument as
    // separator.
    auto r = edit().exec(QStringLiteral("SELECT RV_DataString(?, ?)"),
                         qx::db::Params(QVariantList{QDate(2013, 3, 5), QStringLiteral("-")}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("05-03-2013"));
}

// Runs every TEST_P above once per engine that engines() returns; engineName puts the engine into
// the test's name, so a failure shows where it happened.
INSTANTIATE_TEST_SUITE_P(Db, ObjectProperties, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::search
