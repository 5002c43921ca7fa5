// SPDX-License-Identifier: GPL-3.0-or-later
// The owner editor's services on each engine: the birth date in a PESEL by
// century, the e-declaration options and the signer an owner's save writes,
// and the owners list's id sets bound as one value.
#include "owners/owner_editor.h"
#include "owners/owners_list.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "support/child_kill.h"

namespace qx::test {
namespace owner_editor_db_test {
namespace {

using namespace qx::owners;

TEST(OwnerEditorPesel, BirthDateDigitsByCentury)
{
    struct Przypadek {
        QDate data;
        const char* pesel;
        const char* wynik;
    };
    for (const Przypadek& p : {Przypadek{QDate(2005, 3, 7), "75030712345", "05230712345"},
                               Przypadek{QDate(1975, 3, 7), "", "750307"},
                               Przypadek{QDate(1899, 12, 31), "1234567", "9992317"},
                               Przypadek{QDate(2150, 1, 2), "", "504102"},
                               Przypadek{QDate(2250, 10, 2), "", "507002"},
                               Przypadek{QDate(1975, 3, 7), "12345", "750307"}})
        EXPECT_EQ(PeselPoZmianieDaty(p.data, QLatin1String(p.pesel)), QLatin1String(p.wynik)) << p.data.toString().toStdString();
    EXPECT_EQ(DataPESEL(QDate(1799, 12, 31)), QString());
}

class OwnerEditorDb : public RightsDbTest {
protected:
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    int ile(const QString& warunek, const QVariantList& w = {})
    {
        return scalar(QStringLiteral("select count(*) from RV_USTAWIENIA_SYSTEMOWE where ") + warunek, w).toInt();
    }
};

TEST_P(OwnerEditorDb, EDeclarationOptionsTouchOnlyTheOwnersRows)
{
    // A firm with the owner's number keeps its own kinds row.
    exec(QStringLiteral("insert into RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDFirmyUdzialowca, "
                        "UdzialowiecProgramFirma) values ('UzywajEDeklaracji', '3', 5, 1), ('DrukujUID', '1', 6, -1)"));
    ZapiszOpcjeEDeklaracji(c(), 5, {});
    EXPECT_EQ(ile(QStringLiteral("IDFirmyUdzialowca = 5 and UdzialowiecProgramFirma = -1")), 5);
    EXPECT_EQ(ile(QStringLiteral("IDFirmyUdzialowca = 5 and UdzialowiecProgramFirma = 1")), 1);
    const OpcjeEDeklaracjiUdzialowca nowy = WczytajOpcjeEDeklaracji(c(), 5);
    EXPECT_TRUE(nowy.Rodzaje.isEmpty());
    EXPECT_FALSE(nowy.DrukujUID);
    EXPECT_EQ(nowy.DokadEDeklaracje, 0);

    OpcjeEDeklaracjiUdzialowca o;
    o.Rodzaje = {19, 22};
    o.DrukujUPO = true;
    o.DokadEDeklaracje = 1;
    ZapiszOpcjeEDeklaracji(c(), 5, o);
    ZapiszOpcjeEDeklaracji(c(), 6, o);
    o.Rodzaje = {19};
    ZapiszOpcjeEDeklaracji(c(), 5, o);
    const OpcjeEDeklaracjiUdzialowca w = WczytajOpcjeEDeklaracji(c(), 5);
    EXPECT_EQ(w.Rodzaje, QList<int>{19});
    EXPECT_TRUE(w.DrukujUPO);
    EXPECT_EQ(w.DokadEDeklaracje, 1);
    EXPECT_EQ(ile(QStringLiteral("IDFirmyUdzialowca = 5 and UdzialowiecProgramFirma = 1 and Wartosc = '3'")), 1);
    EXPECT_EQ(ile(QStringLiteral("IDFirmyUdzialowca = 6 and Wartosc = '22'")), 1);
    EXPECT_EQ(ile(QStringLiteral("NazwaOpcji = 'DrukujUPO' and IDFirmyUdzialowca = 5")), 1);
    EXPECT_EQ(WczytajOpcjeEDeklaracji(c(), 6).Rodzaje, (QList<int>{19, 22}));
}

TEST_P(OwnerEditorDb, SignerRowsOfTheOwnerOnly)
{
    exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA, NAZWISKO, IMIE) values (7, 'jan', 'Kos', 'Jan')"));
    exec(QStringLiteral("insert into RV_ODPOWIEDZIALNOSC (IDFIRMY, IDPRACOWNIKA, ZAKRES) values (-5, 7, 1), (5, 7, 5)"));
    ZapiszOsobeUpowazniona(c(), 5, 7);
    const OsobaUpowazniona o = WczytajOsobeUpowazniona(c(), 5);
    EXPECT_EQ(o.IdUzytkownika, 7);
    EXPECT_EQ(o.Opis, QStringLiteral("Kos Jan"));
    ZapiszOsobeUpowazniona(c(), 5, 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ODPOWIEDZIALNOSC where IDFIRMY = -5")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ODPOWIEDZIALNOSC where IDFIRMY = 5")).toInt(), 1);
    EXPECT_EQ(WczytajOsobeUpowazniona(c(), 5).IdUzytkownika, 0);
}

TEST_P(OwnerEditorDb, OwnerSetsAreBoundAndTheEmptySetMatchesNobody)
{
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_SZEFA) values (1, 'A', 'a', null), "
                        "(2, 'B', 'b', 0), (3, 'C', 'c', 1)"));
    const auto wiersze = [this](const QList<int>& id, bool tylko) {
        QVariantMap p;
        const QString f = FiltrZbioruUdzialowcow(c().engine(), id, tylko, QStringLiteral("zbior"), p);
        EXPECT_FALSE(f.contains(QStringLiteral("(1,")));
        QList<int> wynik;
        for (auto r = c().exec(QStringLiteral("select ID from RV_UDZIALOWIEC where ") + f + QStringLiteral(" order by ID"),
                               qx::db::Params(p));
             !r.eof(); r.next())
            wynik << r.value(0).toInt();
        return wynik;
    };
    EXPECT_EQ(wiersze({1, 3}, true), QList<int>{1});
    EXPECT_EQ(wiersze({1, 2, 3}, false), (QList<int>{1, 2, 3}));
    EXPECT_EQ(wiersze({}, false), QList<int>{});

    exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA) values (1, 4, ?), (2, 4, ?)"),
         {QDate(2010, 1, 1), QDate(2010, 6, 1)});
    exec(QStringLiteral("insert into RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (1, 1, 100), (2, 2, 50), "
                        "(2, 3, 50)"));
    EXPECT_EQ(UdzialowcyAktualnejFirmy(c(), 4, QDate(2009, 12, 1)), QList<int>{});
    EXPECT_EQ(UdzialowcyAktualnejFirmy(c(), 4, QDate(2010, 3, 1)), QList<int>{1});
    EXPECT_EQ(UdzialowcyAktualnejFirmy(c(), 4, QDate(2010, 7, 1)), (QList<int>{2, 3}));
}

// A program killed inside a new owner's editor leaves no row of him, his
// co-worker, payer, address, options or signer.
TEST_P(OwnerEditorDb, KilledEditorLeavesNothing)
{
    ASSERT_EQ(zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_OWNER_EDITOR_CHILD), QStringLiteral("1")), "");
    for (const char* t : {"RV_UDZIALOWIEC where ID in (900, 901)", "RV_PLATNIK_ZDROWOTNEGO", "RV_ADRES_UDZIALOWCA",
                          "RV_USTAWIENIA_SYSTEMOWE where IDFirmyUdzialowca = 900", "RV_ODPOWIEDZIALNOSC"})
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from ") + QLatin1String(t)).toInt(), 0) << t;
}

INSTANTIATE_TEST_SUITE_P(Db, OwnerEditorDb, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace owner_editor_db_test
} // namespace qx::test
