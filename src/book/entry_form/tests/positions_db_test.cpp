// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT positions on both engines: the grid's view by column position,
// the amounts read from the positions, "Zaawansowane" writing D and N read
// back column by column, and a cancel after it leaving the database as it
// was, also for a second session.
#include "book/entry_form/positions/advanced_postings.h"
#include "book/entry_form/positions/vat_positions.h"
#include "../../numbering/tests/book_rows.h"
#include "amount_text.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "support/program_database.h"
#include <functional>

namespace qx::book::positions_db_test {
namespace {

using qx::test::engineName;
using qx::test::engines;

constexpr int Firma = 1;
// The parent entry. Tests give its positions ids from 301 up, since pozycja derives the register
// number as id - 200.
constexpr int Zapis = 100;
constexpr int Samochod = 5;
constexpr int Rejestr = 10;

using entry_form_test::raw;
using entry_form_test::zl;

// Every test starts with one firm, one register, one purchase entry and one car, and adds the
// positions it needs through pozycja. The fixture's rows are written before a test opens its own
// transaction, so a rollback in the test does not remove them.
class VatPositions : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        numbering_test::dodajFirme(edit(), Firma, 1, 1, 1, 2024);
        numbering_test::dodajRejestr(edit(), Rejestr, Firma, 2, 1, 1, QStringLiteral("Zakupy"));
        numbering_test::Zapis z;
        z.Id = Zapis;
        z.DataZapisu = QDate(2024, 3, 15);
        z.Kolumna = 10;
        z.NrKsiegi = 1;
        z.Kierunek = 2;
        z.NrDokumentu = QStringLiteral("FZ/7");
        numbering_test::dodajZapis(edit(), z);
        edit().exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY) VALUES (?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{Samochod, Firma, QStringLiteral("Skoda"), QStringLiteral("WE 12345")}));
    }
    // A position of the entry as the register form writes one.
    void pozycja(int id, int rodzajRozrach, const char* netto, const char* vat, const char* doNadrzednego,
                 int odliczenie = 1, int bezOdliczenia = 0)
    {
        // Direction 2 and VAT type 4 are fixed in the statement. The register number is id - 200,
        // so id 301 gets 101. WARTOSC holds 999.99 and not net plus VAT, so a result taken from
        // that column shows at once: 100.00 and 23.00 must give 123.00.
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_NALICZENIA_VAT, KIERUNEK, "
                                   "ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU, TYP_VAT, ODLICZENIE_VAT, BEZ_ODLICZENIA_TYP, "
                                   "WARTOSC_NETTO, WARTOSC_VAT, WARTOSC, IDDOKUMENTUNADRZEDNEGO, KWOTADONADRZEDNEGO, "
                                   "RODZAJKWOTYROZRACH) VALUES (?, ?, ?, ?, 2, ?, ?, 4, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, Firma, QDate(2024, 3, 15), QDate(2024, 3, 16), Rejestr, id - 200,
                                                odliczenie, bezOdliczenia, raw(netto), raw(vat), raw("999.99"), Zapis,
                                                raw(doNadrzednego), rodzajRozrach}));
    }
    // Every row of RV_ZAPIS, column by column, as text.
    static QString zrzut(qx::db::Connection& c)
    {
        // The order by ID is needed because two dumps are compared as whole strings, and SQL
        // promises no row order without it.
        QStringList wiersze;
        for (auto r = c.exec(QStringLiteral("SELECT * FROM RV_ZAPIS ORDER BY ID")); !r.eof(); r.next()) {
            QStringList w;
            // The name is part of the text, so a failed comparison shows which column differs;
            // upper case evens out the case in which an engine reports names.
            for (int i = 0; i < r.columnCount(); ++i)
                w << r.columnName(i).toUpper() + u'=' + r.value(i).toString();
            wiersze << w.join(u';');
        }
        return wiersze.join(u'\n');
    }
    // A column name cannot be a bound parameter, so it is joined into the statement; pass only
    // column names written in the test. A missing row gives the marker "<brak wiersza>", which
    // lets a test tell a deleted row from an empty field.
    QVariant pole(int id, const char* kolumna)
    {
        auto r = edit().exec(QStringLiteral("SELECT ") + QString::fromLatin1(kolumna) +
                                 QStringLiteral(" FROM RV_ZAPIS WHERE ID = ?"),
                             qx::db::Params(QVariantList{id}));
        return r.eof() ? QVariant(QStringLiteral("<brak wiersza>")) : r.value(0);
    }
    // The input shared by the runs of WykonajZaawansowane. The net amounts 100.01 and 0.03 are odd
    // in grosze, so halving them cannot give equal parts and shows which side takes the extra
    // grosz. With 23.00 of VAT the total is 123.04.
    DaneZapisuZaawansowanego dane()
    {
        DaneZapisuZaawansowanego z;
        z.IdZapisu = Zapis;
        z.IdFirmy = Firma;
        z.KontrahentNip = QStringLiteral("525-000-00-00");
        // The apostrophe checks that the name reaches both written rows unchanged.
        z.KontrahentNazwa = QStringLiteral("Stacja O'Hara");
        z.NrDokumentu = QStringLiteral("FZ/7");
        z.DataWystawienia = QDate(2024, 3, 14);
        z.DataOtrzymania = QDate(2024, 3, 15);
        z.DataZapisu = QDate(2024, 3, 15);
        z.Kierunek = 2;
        z.KwotyStawek = {{QStringLiteral("N23"), zl("100.01")}, {QStringLiteral("V23"), zl("23.00")},
                         {QStringLiteral("NZW"), zl("0.03")}};
        z.VatLiniiGlownej = zl("23.00");
        return z;
    }
    // art23 decides whether the entry keeps its car: after 0 the result carries car id 0, after 1
    // it carries Samochod. The percent of 50 gives both D and N a share.
    static OdpowiedzZaawansowanych odpowiedz(int art23 = 1)
    {
        OdpowiedzZaawansowanych o;
        o.IdSamochodu = Samochod;
        o.IdRejestruVAT = Rejestr;
        o.MiesiacOdliczenia = QDate(2024, 3, 1);
        o.PodlegaArt23 = art23;
        o.Procent = Currency::fromWhole(50);
        return o;
    }
};

TEST_P(VatPositions, ViewGivesTheGridsNineColumnsByPosition)
{
    // Deduction 4 together with kind 2 is what the view turns into the text "Bez odliczenia -
    // pojazdy".
    pozycja(301, 1, "100.00", "23.00", "100.00", 4, 2);
    auto r = edit().exec(QStringLiteral("SELECT * FROM RV_V_DOKUMENTY_PODRZEDNE WHERE ID = 301"));
    ASSERT_FALSE(r.eof());
    // Zero-based places in SELECT *, listed in the order of the grid's columns. The grid relies on
    // place and not on name, so moving a column inside the view breaks it; the loop checks name
    // and value at each place.
    const int pozycje[] = {2, 17, 7, 4, 5, 9, 14, 12, 15};
    // The highest place read is 17, so the view needs at least 18 columns before the loop may
    // index it.
    ASSERT_GT(r.columnCount(), 17);
    // Amounts are expected in their raw stored form. The last one is 123.00, net plus VAT, and not
    // the 999.99 stored in WARTOSC.
    const QStringList oczekiwane = {QStringLiteral("101"),        QStringLiteral("2024-03-16"),
                                    QStringLiteral("Zakup krajowy"), QString::number(raw("100.00")),
                                    QString::number(raw("23.00")), QStringLiteral("Bez odliczenia - pojazdy"),
                                    QStringLiteral("Zakupy"),     QString::number(raw("100.00")),
                                    QString::number(raw("123.00"))};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(TytulyKolumnPozycjiVAT().at(i).toStdString());
        EXPECT_EQ(r.columnName(pozycje[i]).toUpper().toStdString(), KolumnyPozycjiVAT().at(i).toStdString());
        const QVariant v = r.value(pozycje[i]);
        // SQLite gives the date as its text.
        const QString tekst = i == 1 ? v.toDate().toString(Qt::ISODate) : v.toString();
        EXPECT_EQ(tekst.toStdString(), oczekiwane.at(i).toStdString());
    }
    EXPECT_EQ(r.value(QStringLiteral("IDDOKUMENTUNADRZEDNEGO")).toInt(), Zapis);
    // The entry itself is no position of anything.
    EXPECT_TRUE(edit().exec(QStringLiteral("SELECT ID FROM RV_V_DOKUMENTY_PODRZEDNE WHERE ID = ?"),
                            qx::db::Params(QVariantList{Zapis})).eof());
}

// The kind is 0 without positions, the positions' own kind while they agree, and 2 once they
// differ: 301 has kind 1 and 302 has kind 0.
TEST_P(VatPositions, AmountsAndTheSettlementKindFromThePositions)
{
    EXPECT_EQ(RodzajKwotyRozrachunkuPozycji(edit(), Zapis), 0);
    EXPECT_EQ(PrzeliczKwoteZalezna(edit(), Zapis, true), Currency());
    pozycja(301, 1, "100.00", "23.00", "100.00");
    EXPECT_EQ(RodzajKwotyRozrachunkuPozycji(edit(), Zapis), 1);
    // The net of 0.01 differs from the 0.02 passed to the parent, so the two sums below cannot be
    // mistaken for each other.
    pozycja(302, 0, "0.01", "0.00", "0.02");
    EXPECT_EQ(RodzajKwotyRozrachunkuPozycji(edit(), Zapis), 2);
    // This adds what each position passes to its parent: 100.00 + 0.02. The settlement amount on
    // the next line adds net and VAT: 123.00 + 0.01.
    EXPECT_EQ(PrzeliczKwoteZalezna(edit(), Zapis, true), zl("100.02"));
    EXPECT_EQ(PrzeliczKwoteRozrachunkow(edit(), Zapis, true), zl("123.01"));
    // With false as the last argument both functions return zero although two positions exist.
    EXPECT_EQ(PrzeliczKwoteZalezna(edit(), Zapis, false), Currency());
    EXPECT_EQ(PrzeliczKwoteRozrachunkow(edit(), Zapis, false), Currency());
    EXPECT_EQ(IdPozycjiVAT(edit(), Zapis).toStdString(), "301,302");
    const QList<WierszPozycjiVAT> w = PozycjeVATZapisu(edit(), Zapis);
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].DoRozrachunku, zl("123.00"));
    EXPECT_EQ(w[1].DoRozrachunku, zl("0.01"));
    EXPECT_EQ(OpisSamochodu(edit(), Samochod).toStdString(), "Skoda WE 12345");
    // Car id 0 stands for no car and gives an empty description.
    EXPECT_EQ(OpisSamochodu(edit(), 0).toStdString(), "");
}

TEST_P(VatPositions, AdvancedIsOfferedOnlyForACarCostPurchase)
{
    WarunkiZaawansowanych w;
    w.IdFirmy = Firma;
    w.Kierunek = 2;
    w.PlatnikVAT = true;
    w.TekstKolumny = QStringLiteral("14 - pozostałe koszty");
    // The starting conditions must be accepted first; only then does a refusal below prove that
    // the one changed condition caused it.
    EXPECT_TRUE(CzyZaawansowaneDostepne(edit(), w));
    struct Przypadek {
        const char* opis;
        // Each function breaks one condition on a copy of the accepted set, so every condition has
        // to refuse by itself.
        std::function<void(WarunkiZaawansowanych&)> zmien;
    } przypadki[] = {
        {"a sale", [](WarunkiZaawansowanych& x) { x.Kierunek = 1; }},
        {"no VAT payer", [](WarunkiZaawansowanych& x) { x.PlatnikVAT = false; }},
        {"a lump-sum firm", [](WarunkiZaawansowanych& x) { x.RodzajEwidencji = 3; }},
        {"VAT type Brak", [](WarunkiZaawansowanych& x) { x.TypVATBrak = true; }},
        {"already many positions", [](WarunkiZaawansowanych& x) { x.WielePozycji = true; }},
        {"a multi-column item", [](WarunkiZaawansowanych& x) { x.TekstKolumny = QStringLiteral("Zakup - wiele kolumn"); }},
        {"a firm without a car", [](WarunkiZaawansowanych& x) { x.IdFirmy = 2; }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WarunkiZaawansowanych x = w;
        p.zmien(x);
        EXPECT_FALSE(CzyZaawansowaneDostepne(edit(), x));
    }
}

// At 50 % the net 100.01 splits into 50.00 for D and 50.01 for N, and 0.03 into 0.01 and 0.02,
// giving nets of 50.01 and 50.03. D passes only its net to the entry, while N passes net plus VAT:
// 50.03 + 11.50 = 61.53.
TEST_P(VatPositions, AdvancedReplacesThePositionsWithDAndN)
{
    pozycja(301, 1, "100.00", "23.00", "100.00");
    // The caller owns the transaction: WykonajZaawansowane works inside it, and the caller commits
    // here or rolls back as in the cancel test.
    edit().begin();
    const WynikZaawansowanych w = WykonajZaawansowane(edit(), dane(), odpowiedz(0));
    edit().commit();
    EXPECT_EQ(pole(301, "ID").toString().toStdString(), "<brak wiersza>");
    EXPECT_EQ(w.Udzial.Procent(), Currency::fromWhole(50));
    // Both ids must be real before the column checks, which look the two rows up by them.
    ASSERT_NE(w.D.Id, 0);
    ASSERT_NE(w.N.Id, 0);
    struct Kolumna {
        const char* nazwa;
        QVariant d, n;
    } kolumny[] = {
        {"IDDOKUMENTUNADRZEDNEGO", Zapis, Zapis},
        {"ID_FIRMY", Firma, Firma},
        {"ID_REJESTRU_VAT", Rejestr, Rejestr},
        {"TYP_VAT", 4, 4},
        {"KIERUNEK", 2, 2},
        {"ID_SAMOCHODU", Samochod, Samochod},
        {"ODLICZENIE_VAT", 1, 4},
        {"BEZ_ODLICZENIA_TYP", 0, 2},
        {"RODZAJKWOTYDONADRZEDNEGO", 0, 2},
        {"N23", raw("50.00"), raw("50.01")},
        {"V23", raw("11.50"), raw("11.50")},
        {"NZW", raw("0.01"), raw("0.02")},
        {"WARTOSC_NETTO", raw("50.01"), raw("50.03")},
        {"WARTOSC_VAT", raw("11.50"), raw("11.50")},
        {"KWOTADONADRZEDNEGO", raw("50.01"), raw("61.53")},
        {"KONTRAHENT_NAZWA", QStringLiteral("Stacja O'Hara"), QStringLiteral("Stacja O'Hara")},
        {"NR_DOKUMENTU", QStringLiteral("FZ/7"), QStringLiteral("FZ/7")},
        {"KOLUMNA", 0, 0},
        {"KWOTA_ZAPISU", 0, 0},
    };
    // Both sides are compared as text, so one table can hold ids, raw amounts and names.
    for (const auto& k : kolumny) {
        SCOPED_TRACE(k.nazwa);
        EXPECT_EQ(pole(w.D.Id, k.nazwa).toString().toStdString(), k.d.toString().toStdString());
        EXPECT_EQ(pole(w.N.Id, k.nazwa).toString().toStdString(), k.n.toString().toStdString());
    }
    EXPECT_EQ(pole(w.D.Id, "MIESIAC_ODLICZENIA_VAT").toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(pole(w.D.Id, "DATA_NALICZENIA_VAT").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(pole(w.N.Id, "DATA_WYSTAWIENIA_FAKTURY").toDate(), QDate(2024, 3, 14));
    // Two numbers of the register, D first.
    EXPECT_GT(w.D.NrRejestru, 0);
    // The numbers must follow each other without a gap, which fixes the order in which D and N
    // take them.
    EXPECT_EQ(w.N.NrRejestru, w.D.NrRejestru + 1);
    EXPECT_EQ(pole(w.N.Id, "NR_ZAPISU_REJESTRU").toInt(), w.N.NrRejestru);
    // The entry's amounts follow the positions; "Nie" takes the car off the entry.
    EXPECT_EQ(w.KwotaZalezna, zl("111.54"));
    // D gives 50.01 + 11.50 = 61.51 and N gives 61.53, together 123.04: the split loses nothing of
    // the original total. The dependent amount above is smaller, 50.01 + 61.53, because D's VAT is
    // left out.
    EXPECT_EQ(w.KwotaRozrachunkow, zl("123.04"));
    EXPECT_TRUE(w.GrupaSamochoduWidoczna);
    EXPECT_EQ(w.IdSamochodu, 0);
    // A second run on the same entry must replace the pair D and N and not add to it, so the count
    // below stays at two.
    EXPECT_EQ(WykonajZaawansowane(edit(), dane(), odpowiedz(1)).IdSamochodu, Samochod);
    EXPECT_EQ(IdPozycjiVAT(edit(), Zapis).count(u',') + 1, 2);
}

TEST_P(VatPositions, CancelAfterAdvancedLeavesTheDatabaseAsItWas)
{
    pozycja(301, 1, "100.00", "23.00", "100.00");
    const QString przed = zrzut(edit());
    auto druga = testDatabase().openSession();
    qx::db::Connection& inna = druga->connection(qx::db::LogicalConnection::Edit);
    // Both sessions must see the same rows at the start, or the later comparisons through the
    // second session would mean nothing.
    ASSERT_EQ(zrzut(inna), przed);

    edit().begin();
    const WynikZaawansowanych w = WykonajZaawansowane(edit(), dane(), odpowiedz());
    // Without a real change inside the transaction the rollback below would have nothing to undo
    // and the test would pass for no reason.
    ASSERT_NE(zrzut(edit()), przed);
    // The second session is read during the open transaction on PostgreSQL only; otherwise it is
    // read just before begin and after the rollback.
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        // The other user sees neither the delete nor the inserts meanwhile.
        EXPECT_EQ(zrzut(inna), przed);
    }
    edit().rollback();
    EXPECT_EQ(zrzut(edit()), przed);
    EXPECT_EQ(zrzut(inna), przed);
    // The returned result outlives the rollback: it still carries D's id although that row is
    // gone, so a caller that cancels must not go on using it.
    EXPECT_NE(w.D.Id, 0);
}

INSTANTIATE_TEST_SUITE_P(Db, VatPositions, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::positions_db_test
