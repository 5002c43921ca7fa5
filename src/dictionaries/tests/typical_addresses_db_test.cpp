// SPDX-License-Identifier: GPL-3.0-or-later
// Typical addresses on both engines: the quick list's search, activation and
// the completion from the addresses of the database.
#include "core/data/connection.h"
#include "dictionaries/typical_addresses.h"
#include "support/program_database.h"

namespace {

class TypicalAddresses : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        c.Attach(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    }
    qint64 dodaj(const QString& kraj, const QString& woj, const QString& miasto, const QString& kod, int aktywny = 1,
                 const QVariant& poczta = QString())
    {
        return edit()
            .exec(QStringLiteral("insert into RV_ADRES_TYPOWY (SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, "
                                 "KOD_POCZTOWY, POCZTA, DoFiltra) values (?, ?, NULL, NULL, ?, ?, ?, ?) returning ID"),
                  QVariantList{kraj, woj, miasto, kod, poczta, aktywny})
            .value(0)
            .toLongLong();
    }
    int ile(const qx::CzesciAdresuTypowego& w, int limit = 1000) { return qx::PoliczAdresyTypowe(c, w, limit); }
    int wszystkie() { return edit().exec(QStringLiteral("select count(*) from RV_ADRES_TYPOWY")).value(0).toInt(); }
    qx::TConnection c;
};

TEST_P(TypicalAddresses, EachPartMatchesFromItsStart)
{
    dodaj(QStringLiteral("PL"), QStringLiteral("mazowieckie"), QStringLiteral("Warszawa"), QStringLiteral("00-950"));
    dodaj(QStringLiteral("PL"), QStringLiteral("mazowieckie"), QStringLiteral("Otwock"), QStringLiteral("05-400"));
    dodaj(QStringLiteral("PL"), QStringLiteral("łódzkie"), QStringLiteral("Łódź"), QStringLiteral("90-001"));
    dodaj(QStringLiteral("DE"), QString(), QStringLiteral("Berlin"), QStringLiteral("01-234"));
    dodaj(QStringLiteral("PL"), QStringLiteral("mazowieckie"), QStringLiteral("Wołomin"), QStringLiteral("05-200"), 0);
    struct Przypadek {
        qx::CzesciAdresuTypowego w;
        int ile;
    };
    const Przypadek przypadki[] = {
        {{QStringLiteral("PL"), {}, {}, {}, {}, QStringLiteral("0"), {}}, 2},
        {{QStringLiteral("P"), {}, {}, {}, {}, {}, {}}, 3},
        {{{}, {}, {}, {}, {}, QStringLiteral("0"), {}}, 3},
        {{QStringLiteral("PL"), QStringLiteral("mazo"), {}, {}, QStringLiteral("W"), {}, {}}, 1},
        {{QStringLiteral("PL"), {}, {}, {}, QStringLiteral("Łó"), {}, {}}, 1},
        {{QStringLiteral("PL"), {}, {}, {}, QStringLiteral("arszawa"), {}, {}}, 0},
        {{QStringLiteral("PL"), {}, QStringLiteral("x"), {}, {}, {}, {}}, 0},
        {{{}, {}, {}, {}, {}, {}, {}}, 4},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ile(p.w), p.ile) << p.w.SymKraju.toStdString() << "/" << p.w.KodPocztowy.toStdString() << "/"
                                   << p.w.Miejscowosc.toStdString();
    // The quick list only needs to tell none, one and more.
    EXPECT_EQ(qx::PoliczAdresyTypowe(c, {}), 2);
    const auto wiersze = qx::ZnajdzAdresyTypowe(c, {QStringLiteral("PL"), {}, {}, {}, {}, QStringLiteral("0"), {}});
    QStringList miasta;
    for (const auto& w : wiersze)
        miasta << w.Czesci.Miejscowosc;
    miasta.sort();
    EXPECT_EQ(miasta, (QStringList{QStringLiteral("Otwock"), QStringLiteral("Warszawa")}));
    EXPECT_EQ(qx::ZnajdzAdresyTypowe(c, {}, 3).size(), 3u);
}

TEST_P(TypicalAddresses, BadInputIsStoredAndFoundAsTyped)
{
    const qint64 id = dodaj(QStringLiteral("PL"), QStringLiteral("a'b"), QStringLiteral("50% -- x"), QStringLiteral("1_2"));
    dodaj(QStringLiteral("PL"), QStringLiteral("ab"), QStringLiteral("50 x"), QStringLiteral("152"));
    struct Przypadek {
        qx::CzesciAdresuTypowego w;
        int ile;
    };
    const Przypadek przypadki[] = {
        {{{}, QStringLiteral("a'"), {}, {}, {}, {}, {}}, 1},
        {{{}, {}, {}, {}, QStringLiteral("50%"), {}, {}}, 1},
        {{{}, {}, {}, {}, QStringLiteral("50% --"), {}, {}}, 1},
        {{{}, {}, {}, {}, {}, QStringLiteral("1_"), {}}, 1},
        {{{}, {}, {}, {}, QStringLiteral("'; delete from RV_ADRES_TYPOWY; --"), {}, {}}, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ile(p.w), p.ile) << p.w.Miejscowosc.toStdString() << p.w.KodPocztowy.toStdString();
    EXPECT_EQ(wszystkie(), 2);
    const qx::AdresTypowy a = qx::PobierzAdresTypowy(c, id);
    EXPECT_EQ(a.Czesci.Wojewodztwo, QStringLiteral("a'b"));
    EXPECT_EQ(a.Czesci.Miejscowosc, QStringLiteral("50% -- x"));
}

TEST_P(TypicalAddresses, ActivationTakesTheMarkedRowsOnly)
{
    const qint64 a = dodaj(QStringLiteral("PL"), {}, QStringLiteral("A"), QStringLiteral("1"));
    const qint64 b = dodaj(QStringLiteral("PL"), {}, QStringLiteral("B"), QStringLiteral("2"));
    const qint64 d = dodaj(QStringLiteral("PL"), {}, QStringLiteral("D"), QStringLiteral("3"));
    dodaj(QStringLiteral("PL"), {}, QStringLiteral("E"), QStringLiteral("4"));
    qx::UstawAktywnoscAdresowTypowych(c, {a, b, d}, false);
    EXPECT_EQ(ile({}), 1);
    qx::UstawAktywnoscAdresowTypowych(c, {b}, true);
    EXPECT_EQ(ile({}), 2);
    qx::UstawAktywnoscAdresowTypowych(c, {}, false);
    EXPECT_EQ(ile({}), 2);
}

TEST_P(TypicalAddresses, CompletionAddsEachMissingStemOnce)
{
    auto firma = [&](const QString& typ, const QVariant& miasto, const QString& kod, int us) {
        edit().exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, SYM_KRAJU, WOJEWODZTWO, "
                                   "MIEJSCOWOSC, KOD_POCZTOWY, ID_URZEDU_SKARBOWEGO) values (1, ?, ?, 'PL', "
                                   "'mazowieckie', ?, ?, ?)"),
                    QVariantList{typ, QDate(2024, 1, 1), miasto, kod, us});
    };
    firma(QStringLiteral("S"), QStringLiteral("Otwock"), QStringLiteral("05-400"), 7);
    firma(QStringLiteral("K"), QStringLiteral("Otwock"), QStringLiteral("05-400"), 7);
    firma(QStringLiteral("D"), QStringLiteral("Radom"), QStringLiteral("26-600"), 7);
    firma(QStringLiteral("S"), QStringLiteral("Radom"), QStringLiteral("26-600"), 8);
    // A documentation copy keeps a link where the office would be.
    firma(QStringLiteral("R"), QStringLiteral("Kielce"), QStringLiteral("25-001"), -3);
    edit().exec(QStringLiteral("insert into RV_ADRES_UDZIALOWCA (ID_UDZIALOWCA, TYP_ADRESU, DATA_OD, SYM_KRAJU, "
                               "WOJEWODZTWO, MIASTO, KOD_POCZTOWY, ID_URZEDU_SKARBOWEGO) values (1, 'M', ?, 'PL', "
                               "'mazowieckie', 'Otwock', '05-400', 0)"),
                QVariantList{QDate(2024, 1, 1)});
    edit().exec(QStringLiteral("insert into ADRESY_PRACOWNIKA (ID_PRACOWNIKA, TYP_ADRESU, RV_DATA_OD, SYM_KRAJU, "
                               "MIEJSCOWOSC, KOD_POCZTOWY) values (1, 'M', ?, 'PL', 'Piła', NULL)"),
                QVariantList{QDate(2024, 1, 1)});
    edit().exec(QStringLiteral("insert into RV_ADRES_BIURA (DATA_OD, SYM_KRAJU) values (?, 'PL')"),
                QVariantList{QDate(2024, 1, 1)});
    // Already there, NULL standing for empty.
    dodaj(QStringLiteral("PL"), QString(), QStringLiteral("Piła"), QString(), 1, QVariant(QMetaType(QMetaType::QString)));
    edit().exec(QStringLiteral("update RV_ADRES_TYPOWY set WOJEWODZTWO = NULL, KOD_POCZTOWY = NULL, POWIAT = '', GMINA = ''"));

    edit().exec(QStringLiteral("exec RV_AdresyTypowe"));
    EXPECT_EQ(wszystkie(), 3);
    struct Oczekiwany {
        QString miasto;
        int us;
    };
    for (const Oczekiwany& o : {Oczekiwany{QStringLiteral("Otwock"), 7}, Oczekiwany{QStringLiteral("Radom"), 0}}) {
        qx::db::Result r = edit().exec(
            QStringLiteral("select IDUrzeduSkarbowego, DoFiltra, KOD_POCZTOWY from RV_ADRES_TYPOWY where MIEJSCOWOSC = ?"),
            QVariantList{o.miasto});
        ASSERT_FALSE(r.eof()) << o.miasto.toStdString();
        EXPECT_EQ(r.value(0).toInt(), o.us) << o.miasto.toStdString();
        EXPECT_EQ(r.value(1).toInt(), 1);
    }
    edit().exec(QStringLiteral("exec RV_AdresyTypowe"));
    EXPECT_EQ(wszystkie(), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, TypicalAddresses, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
