// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in sources, the refusal of deleting them, the templates of a
// firm's kinds and sources and the period counters the editor sets.
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/numbering/numbering.h"
#include "platform/db/database.h"
#include "framework/browser/record_services.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "vehicles/numbering_templates.h"
#include "vehicles/sources.h"
#include <atomic>
#include <chrono>
#include <thread>

namespace qx::test {
namespace {

using qx::vehicles::OkresLicznika;
using qx::vehicles::SzablonRodzaju;

class SourcesTemplatesTest : public RightsDbTest {
protected:
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    const SzablonRodzaju* wiersz(const QList<SzablonRodzaju>& w, int rodzaj)
    {
        for (const auto& s : w)
            if (s.Rodzaj == rodzaj)
                return &s;
        return nullptr;
    }
};

TEST_P(SourcesTemplatesTest, BuiltInSourcesHaveTheirKindsAsIdentifiers)
{
    const struct {
        int id;
        const char* nazwa;
        const char* szablon;
    } wbudowane[] = {{1, "Dowód wewnętrzny", "DW #/$$$$"},
                     {2, "Rachunki do umów cywilnoprawnych", "ZR #/$$$$"},
                     {3, "Amortyzacja środków trwałych", "ST #/$$$$"},
                     {4, "Rozliczenie ZUS", "ZUS/P/#/$$$$"},
                     {5, "Sprzedaż detaliczna", "SP #/$$$$"},
                     {6, "Likwidacja środka trwałego", "WK #/$$$$"},
                     {10, "Korekta kosztów art. 24d PDOF", "KK #/$$$$"},
                     {11, "Korekta przychodów art. 24d PDOF", "KR #/$$$$"}};
    for (const auto& w : wbudowane) {
        SCOPED_TRACE(w.id);
        auto r = c().exec(QStringLiteral("select Typ, ID_FIRMY, NAZWA, EKSTRAOPIS, SZABLON from RV_ZRODLO_DW where ID = ?"),
                          qx::db::Params(QVariantList{w.id}));
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.value(0).toInt(), w.id);
        EXPECT_EQ(r.value(1).toInt(), 0);
        EXPECT_EQ(r.value(2).toString(), QString::fromUtf8(w.nazwa));
        EXPECT_EQ(r.value(3).toString(), QStringLiteral("Dowód wewnętrzny"));
        EXPECT_EQ(r.value(4).toString(), QString::fromUtf8(w.szablon));
    }
    // An own source gets an identifier past the built-in ones.
    const int id = c().exec(QStringLiteral("insert into rv_zrodlo_dw (id_firmy, Typ, nazwa) values (5, 0, 'Własne') returning id"))
                       .value(0)
                       .toInt();
    EXPECT_GT(id, 11);
}

TEST_P(SourcesTemplatesTest, DeletingABuiltInSourceIsRefused)
{
    exec(QStringLiteral("insert into RV_ZRODLO_DW (ID, Typ, ID_FIRMY, NAZWA) values (40, 0, 5, 'Własne')"));
    RecordingPresenter komunikaty;
    QString zamiast;
    EXPECT_EQ(SprawdzPrzedUsunieciem(55, dm->EditCommand, {40}, zamiast), 1);
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    EXPECT_EQ(SprawdzPrzedUsunieciem(55, dm->EditCommand, {40, 3}, zamiast), -1);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Nie można usunąć źródła wbudowanego !"));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga"));
}

TEST_P(SourcesTemplatesTest, FirmWithoutSettingsSeesTheProposedTemplatesManual)
{
    exec(QStringLiteral("insert into RV_ZRODLO_DW (ID, Typ, ID_FIRMY, NAZWA, SZABLON) values (40, 0, 5, 'Własne', '#/$$$$')"));
    exec(QStringLiteral("insert into RV_ZRODLO_DW (ID, Typ, ID_FIRMY, NAZWA) values (41, 0, 6, 'Obce')"));
    const auto w = qx::vehicles::SzablonyFirmy(c(), 5, nullptr);
    ASSERT_TRUE(wiersz(w, -1));
    EXPECT_EQ(wiersz(w, -1)->Szablon, QStringLiteral("LP #/$$$$"));
    EXPECT_EQ(wiersz(w, -2)->Szablon, QStringLiteral("#/$$$$"));
    EXPECT_EQ(wiersz(w, -9)->Szablon, QStringLiteral("NK #/$$$$"));
    ASSERT_TRUE(wiersz(w, 4));
    EXPECT_EQ(wiersz(w, 4)->Szablon, QStringLiteral("ZUS/P/#/$$$$"));
    ASSERT_TRUE(wiersz(w, 40));
    EXPECT_TRUE(wiersz(w, 40)->WlasneZrodlo);
    EXPECT_EQ(wiersz(w, 40)->Szablon, QStringLiteral("#/$$$$"));
    EXPECT_FALSE(wiersz(w, 41));
    for (const auto& s : w)
        EXPECT_FALSE(s.Automatyczny) << s.Rodzaj;
}

TEST_P(SourcesTemplatesTest, SaveSplitsOwnSourcesFromTheFirmsRow)
{
    exec(QStringLiteral("insert into RV_ZRODLO_DW (ID, Typ, ID_FIRMY, NAZWA) values (40, 0, 5, 'Własne')"));
    auto w = qx::vehicles::SzablonyFirmy(c(), 5, nullptr);
    for (auto& s : w) {
        if (s.Rodzaj == 40 || s.Rodzaj == 3 || s.Rodzaj == -1) {
            s.Automatyczny = true;
            s.Szablon = QStringLiteral("X #/$$$$ ") + QString::number(s.Rodzaj);
        }
    }
    const QVariantMap v = qx::vehicles::WartosciSzablonow(w);
    EXPECT_EQ(v.value(QStringLiteral("AM_SZABLON")).toString(), QStringLiteral("X #/$$$$ 3"));
    EXPECT_EQ(v.value(QStringLiteral("AM_AUTO")).toInt(), 1);
    EXPECT_EQ(v.value(QStringLiteral("LP_AUTO")).toInt(), 1);
    EXPECT_EQ(v.value(QStringLiteral("RE_AUTO")).toInt(), 0);
    EXPECT_EQ(v.size(), 26);
    qx::vehicles::ZapiszSzablonyZrodel(c(), w);
    auto r = c().exec(QStringLiteral("select SZABLON, AUTO from RV_ZRODLO_DW where ID = 40"));
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("X #/$$$$ 40"));
    EXPECT_EQ(r.value(1).toInt(), 1);
    // A built-in source's row keeps its template: every firm has its own.
    EXPECT_EQ(scalar(QStringLiteral("select SZABLON from RV_ZRODLO_DW where ID = 3")).toString(),
              QStringLiteral("ST #/$$$$"));
}

TEST_P(SourcesTemplatesTest, PeriodsAreParsedAndBounded)
{
    const struct {
        const char* tekst;
        bool naMiesiac;
        int rok, miesiac;
        bool poprawny;
    } przypadki[] = {
        {"2024", false, 2024, 0, true},  {"1991", false, 1991, 0, true}, {"2020", false, 2020, 0, true},
        {"2100", false, 2100, 0, true},  {"1990", false, 1990, 0, false}, {"2101", false, 2101, 0, false},
        {"abc", false, 2000, 0, true},   {"3/2024", true, 2024, 3, true}, {"12/2100", true, 2100, 12, true},
        {"13/2024", true, 2024, 13, false}, {"0/2024", true, 2024, 0, false}, {"x/2024", true, 2024, 0, false},
        {"3", true, 2000, 3, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const OkresLicznika o = qx::vehicles::ParsujOkres(QString::fromLatin1(p.tekst), p.naMiesiac);
        EXPECT_EQ(o.Rok, p.rok);
        EXPECT_EQ(o.Miesiac, p.miesiac);
        EXPECT_EQ(o.Poprawny(), p.poprawny);
    }
}

TEST_P(SourcesTemplatesTest, SettingTheNextNumberTwiceLeavesOneRow)
{
    const OkresLicznika marzec = qx::vehicles::ParsujOkres(QStringLiteral("3/2024"), true);
    const OkresLicznika rok = qx::vehicles::ParsujOkres(QStringLiteral("2024"), false);
    auto s = qx::vehicles::OdczytajLicznik(c(), 5, marzec, -1);
    EXPECT_EQ(s.Numer, 1);
    EXPECT_FALSE(s.IdWiersza);
    qx::vehicles::UstawKolejnyNumer(c(), 5, marzec, -1, 7);
    qx::vehicles::UstawKolejnyNumer(c(), 5, marzec, -1, 12);
    qx::vehicles::UstawKolejnyNumer(c(), 5, rok, -1, 3);
    s = qx::vehicles::OdczytajLicznik(c(), 5, marzec, -1);
    EXPECT_EQ(s.Numer, 12);
    EXPECT_TRUE(s.IdWiersza);
    EXPECT_EQ(qx::vehicles::OdczytajLicznik(c(), 5, rok, -1).Numer, 3);
    EXPECT_EQ(qx::vehicles::OdczytajLicznik(c(), 6, rok, -1).Numer, 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_NUMERACJA where ID_FIRMY = 5 and TYP = -1")).toInt(), 2);
}

TEST_P(SourcesTemplatesTest, ADrawWaitsForTheEditorsCounterAndThenTakesIt)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "a row lock to wait for: PostgreSQL";
    const OkresLicznika rok = qx::vehicles::ParsujOkres(QStringLiteral("2024"), false);
    qx::vehicles::UstawKolejnyNumer(c(), 5, rok, 3, 10);
    std::atomic<bool> gotowe = false;
    int wylosowany = 0;
    std::string blad;
    c().begin();
    qx::vehicles::UstawKolejnyNumer(c(), 5, rok, 3, 40);
    std::thread drugaSesja([&] {
        try {
            auto sesja = qx::db::Database::open(testDatabase().profile(), testDatabase().options());
            wylosowany = PobierzWartoscLicznika(sesja->connection(qx::db::LogicalConnection::MaxValues), 5, 3, 2024, 0);
        } catch (const std::exception& e) {
            blad = e.what();
        }
        gotowe = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(gotowe.load());
    c().commit();
    drugaSesja.join();
    EXPECT_EQ(blad, "");
    EXPECT_EQ(wylosowany, 40);
    EXPECT_EQ(qx::vehicles::OdczytajLicznik(c(), 5, rok, 3).Numer, 41);
}

INSTANTIATE_TEST_SUITE_P(Db, SourcesTemplatesTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
