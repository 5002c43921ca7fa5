// SPDX-License-Identifier: GPL-3.0-or-later
// RV_StawkiZapisu on fixture entries: one rate, several rates, VAT positions
// under a book entry, an entry in the buffer, and a list of marked entries.
#include "core/messages/emess_out.h"
#include "platform/db/procedures.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/rate_summary.h"

namespace qx::vat {
namespace {

using qx::db::Params;

// Runs the rate summary against a real database on each engine. The tests write entries with
// zapis, read them back through podsumuj and compare the rates as one line of text made by stawki.
class VatRateSummary : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the insert needs its database. Register 3 is the one
        // that entries name in ID_REJESTRU_VAT, and its name is expected back in Nazwa.
        ProgramDatabaseTest::SetUp();
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) VALUES (3, 1, 'Sprzedaż')"));
    }
    // An entry; its amounts are given in grosze.
    void zapis(int id, int firma, const QVariantMap& kolumny)
    {
        QStringList nazwy{QStringLiteral("ID"), QStringLiteral("ID_FIRMY")};
        QVariantList wartosci{id, firma};
        // Names and values are appended in the same pass, so each placeholder meets its own column
        // whatever order the map gives.
        for (auto it = kolumny.begin(); it != kolumny.end(); ++it) {
            nazwy << it.key();
            // Amount columns are recognised by their first letter and stored with four decimal
            // places: 10000 grosze become 1000000, read back as 100.0000. Another column that
            // starts with N or V but holds no amount needs its own exception here, or its value is
            // multiplied by 100.
            const bool kwota = (it.key().startsWith(u'N') || it.key().startsWith(u'V')) && it.key() != QLatin1String("NR_ZAPISU_KSIEGI");
            wartosci << (kwota ? QVariant(it.value().toLongLong() * 100) : it.value());
        }
        QStringList znaki(nazwy.size(), QStringLiteral("?"));
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + nazwy.join(u',') + QStringLiteral(") VALUES (")
                        + znaki.join(u',') + QStringLiteral(")"),
                    Params(wartosci));
    }
    PodsumowanieZapisu podsumuj(const QString& ids)
    {
        // Calls the procedure's function directly with the ids as one text. The call by name is
        // checked separately in the test with fifty entries.
        auto r = RV_StawkiZapisu(edit(), {ids});
        return CzytajPodsumowanie(r);
    }
    static QString stawki(const PodsumowanieZapisu& p)
    {
        // Writes each rate as label=net/VAT/gross in the order received, so a comparison also
        // fixes the order and the place of "Razem".
        QStringList s;
        for (const auto& st : p.Stawki)
            s << QStringLiteral("%1=%2/%3/%4").arg(st.Opis, st.Netto.toPlainString(), st.Vat.toPlainString(),
                                                 st.Brutto.toPlainString());
        return s.join(QStringLiteral(" | "));
    }
};

TEST_P(VatRateSummary, SumsByRateWithRazemFirstForTwoOrMore)
{
    zapis(1, 1, {{"N23", 10000}, {"V23", 2300}, {"TYP_VAT", 1}, {"ID_REJESTRU_VAT", 3}, {"NR_ZAPISU_KSIEGI", 0},
                 {"ODLICZENIE_VAT", 1}, {"DATA_NALICZENIA_VAT", QDate(2024, 3, 5)}, {"FISKALNY", 1}});
    zapis(2, 1, {{"N23", 100}, {"V23", 23}, {"N8", 1001}, {"V8", 80}, {"NZW", 500}, {"MARZA", 1}, {"MP", 1}});
    const PodsumowanieZapisu jeden = podsumuj(QStringLiteral("1"));
    // With a single rate there is no "Razem" row, as it would only repeat that rate.
    EXPECT_EQ(stawki(jeden), QStringLiteral("23 %=100.0000/23.0000/123.0000"));
    ASSERT_EQ(jeden.Pozycje.size(), 1);
    EXPECT_EQ(jeden.Pozycje[0].Nazwa, QStringLiteral("Sprzedaż"));
    EXPECT_EQ(jeden.Pozycje[0].NrZapisuKsiegi, QStringLiteral("0"));
    EXPECT_EQ(jeden.Pozycje[0].DataNaliczeniaVat, QDate(2024, 3, 5));
    EXPECT_EQ(jeden.Pozycje[0].TypVat, 1);
    ASSERT_EQ(jeden.Znaczniki.size(), 1);
    EXPECT_EQ(jeden.Znaczniki[0].Lp, 3);
    EXPECT_EQ(jeden.Znaczniki[0].Symbol, QStringLiteral("Fis"));

    // The total comes first: 1.00 + 10.01 + 5.00 = 16.01 net and 0.23 + 0.80 = 1.03 VAT. The
    // exempt amount adds to the net sum only.
    EXPECT_EQ(stawki(podsumuj(QStringLiteral("2"))),
              QStringLiteral("Razem=16.0100/1.0300/17.0400 | 23 %=1.0000/0.2300/1.2300 | "
                             "8  %=10.0100/0.8000/10.8100 | ZW =5.0000/0.0000/5.0000"));
    QStringList symbole;
    for (const auto& m : podsumuj(QStringLiteral("2")).Znaczniki)
        symbole << QString::number(m.Lp) + m.Symbol;
    EXPECT_EQ(symbole, (QStringList{QStringLiteral("0Mar"), QStringLiteral("1MP")}));
}

TEST_P(VatRateSummary, BookEntryWithPositionsAndABufferedEntry)
{
    // Entry 10 has no amounts of its own. Its two positions point to it through
    // IDDOKUMENTUNADRZEDNEGO, and the summary lists them in its place, hence two items and not
    // three.
    zapis(10, 1, {{"TYP_VAT", 10}, {"NR_ZAPISU_KSIEGI", 7}});
    zapis(11, 1, {{"IDDOKUMENTUNADRZEDNEGO", 10}, {"N23", 200}, {"V23", 46}, {"TYP_VAT", 1}});
    zapis(12, 1, {{"IDDOKUMENTUNADRZEDNEGO", 10}, {"N8", 100}, {"V8", 8}, {"TYP_VAT", 4}});
    zapis(20, -1, {{"N5N", 100}, {"V5N", 5}, {"TYP_VAT", 4}, {"MIESIAC_ODLICZENIA_VAT", QDate(2024, 2, 1)}});
    const PodsumowanieZapisu p = podsumuj(QStringLiteral("10"));
    EXPECT_EQ(stawki(p), QStringLiteral("Razem=3.0000/0.5400/3.5400 | 23 %=2.0000/0.4600/2.4600 | "
                                        "8  %=1.0000/0.0800/1.0800"));
    EXPECT_EQ(p.Pozycje.size(), 2);
    // A position marked beside its document counts once.
    EXPECT_EQ(stawki(podsumuj(QStringLiteral("10, 11"))), stawki(p));

    const PodsumowanieZapisu bufor = podsumuj(QStringLiteral("20"));
    EXPECT_EQ(stawki(bufor), QStringLiteral("5  %=1.0000/0.0500/1.0500"));
    ASSERT_EQ(bufor.Pozycje.size(), 1);
    EXPECT_EQ(bufor.Pozycje[0].IdFirmy, -1);
    EXPECT_EQ(bufor.Pozycje[0].MiesiacOdliczeniaVat, QDate(2024, 2, 1));
    // An id without an entry gives an empty summary and no error.
    EXPECT_TRUE(podsumuj(QStringLiteral("999")).Stawki.isEmpty());
}

TEST_P(VatRateSummary, EveryMarkedEntryIsSummedAndOnlyIdsAreTaken)
{
    QStringList ids;
    for (int i = 1; i <= 50; ++i) {
        zapis(100 + i, 1, {{"N23", 100}, {"V23", 23}});
        ids << QString::number(100 + i);
    }
    // Fifty ids are far past a text of 16 characters.
    const PodsumowanieZapisu p = podsumuj(ids.join(u','));
    EXPECT_EQ(stawki(p), QStringLiteral("23 %=50.0000/11.5000/61.5000"));
    EXPECT_EQ(p.Pozycje.size(), 50);
    // The procedure as the program calls it, by name.
    auto r = edit().exec(QStringLiteral("exec RV_StawkiZapisu ?"), Params({ids.join(u',')}));
    EXPECT_EQ(CzytajPodsumowanie(r).Stawki.size(), 1);

    // Anything but whole numbers parted by single commas throws, an empty text and an empty
    // element included. Blanks around a number and a minus sign are accepted, and the order is
    // kept.
    for (const char* zle : {"1) OR 1=1 --", "1,,2", "", "1;2", "abc"})
        EXPECT_THROW(IdentyfikatoryZapisow(QString::fromLatin1(zle)), qx::EMessOut) << zle;
    EXPECT_EQ(IdentyfikatoryZapisow(QStringLiteral(" 3, 7 ,-1")), (QList<qint64>{3, 7, -1}));
}

// The panel reads one entry after another: each call gives that entry's
// rows, through the one statement prepared at the first.
TEST_P(VatRateSummary, EachCallGivesItsOwnEntrysRowsThroughOneStatement)
{
    zapis(1, 1, {{"N23", 100}, {"V23", 23}, {"MARZA", 1}});
    zapis(2, 1, {{"N8", 50}, {"V8", 4}, {"FISKALNY", 1}, {"ID_REJESTRU_VAT", 3}});
    zapis(3, 1, {{"TYP_VAT", 10}});
    zapis(4, 1, {{"IDDOKUMENTUNADRZEDNEGO", 3}, {"NZW", 7}});
    // Entry 1 comes back after the others, and id 5 does not exist, so rows left over from an
    // earlier call would show in either case. Entry 3 has no amounts and gets its 0.07 from
    // position 4.
    const struct {
        const char* id;
        const char* stawki;
        const char* rejestr;
        const char* znacznik;
    } cases[] = {
        {"1", "23 %=1.0000/0.2300/1.2300", "", "Mar"},
        {"2", "8  %=0.5000/0.0400/0.5400", "Sprzedaż", "Fis"},
        {"3", "ZW =0.0700/0.0000/0.0700", "", ""},
        {"1", "23 %=1.0000/0.2300/1.2300", "", "Mar"},
        {"5", "", "", ""},
    };
    for (const auto& c : cases) {
        const PodsumowanieZapisu p = podsumuj(QString::fromLatin1(c.id));
        EXPECT_EQ(stawki(p), QString::fromLatin1(c.stawki)) << c.id;
        EXPECT_EQ(p.Pozycje.isEmpty() ? QString() : p.Pozycje[0].Nazwa, QString::fromUtf8(c.rejestr)) << c.id;
        EXPECT_EQ(p.Znaczniki.isEmpty() ? QString() : p.Znaczniki[0].Symbol, QString::fromLatin1(c.znacznik)) << c.id;
    }
    // Both views list the statements of the current connection only, so the count must run on the
    // same edit() as the calls.
    const QString sql = GetParam() == qx::db::Engine::SQLite
        ? QStringLiteral("SELECT COUNT(*) FROM sqlite_stmt WHERE sql LIKE ?")
        : QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement ILIKE ?");
    // The argument is the number of ids. Each call above passed one id, so they share this text,
    // and its first 40 characters are enough to find it.
    const QString tekst = ZapytanieZapisowIPozycji(1).left(40) + u'%';
    EXPECT_EQ(edit().exec(sql, Params(QVariantList{tekst})).value(0).toInt(), 1);
}

// A book without positions: the parent column holds one value, and with a
// full index's statistics the engine reads the whole table for it.
TEST_P(VatRateSummary, PositionsAreFoundThroughTheirIndexInABookWithoutThem)
{
    // On PostgreSQL only the index definition is checked: it must leave out the rows whose parent
    // is 0. The query plan is examined on SQLite alone.
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        auto r = edit().exec(QStringLiteral("select indexdef from pg_indexes where indexname = 'ix_zapis_pozycje_vat'"));
        ASSERT_FALSE(r.eof());
        EXPECT_TRUE(r.value(0).toString().contains(QStringLiteral("(iddokumentunadrzednego) WHERE (iddokumentunadrzednego <> 0)")))
            << qPrintable(r.value(0).toString());
        return;
    }
    // Five thousand entries with parent 0 make the column a single value, and analyze then gives
    // the planner the statistics that could turn it against the index.
    edit().exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, IDDOKUMENTUNADRZEDNEGO) with recursive n(i) as "
                               "(select 1 union all select i + 1 from n where i < 5000) select i, 1, 0 from n"));
    edit().exec(QStringLiteral("analyze"));
    QString plan;
    // Two ids need four values because the query uses the list twice. Column 3 of the plan holds
    // its description, where SCAN means reading a whole table or index.
    for (auto r = edit().exec(QStringLiteral("explain query plan ") + ZapytanieZapisowIPozycji(2),
                              Params(QVariantList{7, 9, 7, 9}));
         !r.eof(); r.next())
        plan += r.value(3).toString() + u'\n';
    EXPECT_FALSE(plan.contains(QStringLiteral("SCAN"))) << qPrintable(plan);
    EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX IX_ZAPIS_POZYCJE_VAT"))) << qPrintable(plan);
}

INSTANTIATE_TEST_SUITE_P(Db, VatRateSummary, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat
