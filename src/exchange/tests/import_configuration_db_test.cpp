// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_configuration.h"
#include "platform/db/connection.h"
#include "support/program_database.h"
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::exchange;

class ImportConfigurationDbTest : public ProgramDatabaseTest {
protected:
    void exec(const QString& sql) { edit().exec(sql); }
    TKonfiguracjaImportu pelna()
    {
        TKonfiguracjaImportu k;
        k.Zdarzenie[2] = 41;    // FV
        k.Zdarzenie[24] = 42;   // FZUE
        k.SprzedazDoRejestrow = true;
        k.ZakupyDoRejestrow = true;
        k.Rejestr = {11, 12, 13, 14};
        k.Klasyfikacja = QStringLiteral("Hurt 2024");
        k.FormatkaWiele = true;
        k.RozliczeniePodlegaja = true;
        return k;
    }
};

TEST_P(ImportConfigurationDbTest, ViewGivesEachKindsEventAndTheImportedClassification)
{
    EXPECT_EQ(WczytajKonfiguracje(edit(), 3, false, true).Rejestr[RejestrSprzedazyPierwotne], -1);
    exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA, ODLICZENIE_VAT) "
                        "values (41, 'Sprzedaż towarów', 7, 0)"));
    exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA, ODLICZENIE_VAT) "
                        "values (42, 'Zakup towarów UE', 10, 2)"));
    exec(QStringLiteral("insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY) values (5, 'Zapisy importowane', 3)"));
    exec(QStringLiteral("insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY) values (6, 'Zapisy importowane', 4)"));
    exec(QStringLiteral("insert into RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) values (51, 6, 'Hurt 2024')"));
    exec(QStringLiteral("insert into RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) values (52, 5, 'Hurt 2024')"));
    ZapiszUstawienia(edit(), 3, pelna());

    const TKonfiguracjaImportu k = WczytajKonfiguracje(edit(), 3, false, true);
    EXPECT_EQ(k.Zdarzenie[2], 41);
    EXPECT_EQ(k.Opis[2], QStringLiteral("Sprzedaż towarów"));
    EXPECT_EQ(k.Kolumna[2], 7);
    EXPECT_EQ(k.Zdarzenie[24], 42);
    EXPECT_EQ(k.Odliczenie[24], 2);
    EXPECT_EQ(k.Zdarzenie[0], 0);
    EXPECT_EQ(k.Rejestr, (std::array<int, 4>{11, 12, 13, 14}));
    EXPECT_EQ(k.IdGrupy, 5);
    EXPECT_EQ(k.IdKlasyfikacji, 52);
    EXPECT_TRUE(k.FormatkaWiele);
    EXPECT_TRUE(k.RozliczeniePodlegaja);
    EXPECT_FALSE(k.SprzedazNieDoKsiegi);

    // A lump-sum firm reads no events; the sales registers only for a VAT payer.
    const TKonfiguracjaImportu r = WczytajKonfiguracje(edit(), 3, true, false);
    EXPECT_EQ(r.Zdarzenie[2], 0);
    EXPECT_EQ(r.Rejestr, (std::array<int, 4>{0, 0, 13, 14}));

    // The form's own read gives back what it saved, and a second save updates.
    TKonfiguracjaImportu z = WczytajUstawienia(edit(), 3);
    EXPECT_EQ(z.Zdarzenie, pelna().Zdarzenie);
    EXPECT_EQ(z.Klasyfikacja, QStringLiteral("Hurt 2024"));
    z.ZakupyDoRejestrow = false;
    ZapiszUstawienia(edit(), 3, z);
    EXPECT_EQ(WczytajKonfiguracje(edit(), 3, false, true).Rejestr[RejestrZakupuPierwotne], 0);
}

TEST(ImportConfiguration, TheFourRegisterMessages)
{
    struct Przypadek {
        bool sprzedaz, zakupy;
        std::array<int, 4> rejestry;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {true, false, {0, 2, 0, 0}, "Musisz wybrać rejestr VAT dla pierwotnych dokumentów sprzedaży !"},
        {true, false, {1, 0, 0, 0}, "Musisz wybrać rejestr VAT dla korygujących dokumentów sprzedaży !"},
        {false, true, {0, 0, 0, 4}, "Musisz wybrać rejestr VAT dla pierwotnych dokumentów zakupu !"},
        {true, true, {1, 2, 3, 0}, "Musisz wybrać rejestr VAT dla korygujących dokumentów zakupu !"},
        {false, false, {0, 0, 0, 0}, ""},
        {true, true, {1, 2, 3, 4}, ""},
    };
    for (const Przypadek& p : przypadki) {
        TKonfiguracjaImportu k;
        k.SprzedazDoRejestrow = p.sprzedaz;
        k.ZakupyDoRejestrow = p.zakupy;
        k.Rejestr = p.rejestry;
        EXPECT_EQ(BrakujacyRejestr(k), QString::fromUtf8(p.komunikat));
    }
}

TEST(ImportConfiguration, ALumpSumFirmIsCompleteWithoutEvents)
{
    TKonfiguracjaImportu brak;
    brak.Rejestr[RejestrSprzedazyPierwotne] = -1;
    EXPECT_EQ(SprawdzKonfiguracje(brak, true, true), 1);
    TKonfiguracjaImportu k;
    EXPECT_EQ(SprawdzKonfiguracje(k, true, true), 0);
    EXPECT_EQ(SprawdzKonfiguracje(k, false, true), 2);
    for (const auto& r : RodzajeDokumentowVerta())
        k.Zdarzenie[r.Slot] = 100 + r.Slot;
    EXPECT_EQ(SprawdzKonfiguracje(k, false, true), 0);
    k.SprzedazDoRejestrow = true;
    k.Rejestr[RejestrSprzedazyPierwotne] = 4;
    EXPECT_EQ(SprawdzKonfiguracje(k, false, true), 2);   // no correcting sales register
    EXPECT_EQ(SprawdzKonfiguracje(k, false, false), 0);  // not for a firm outside VAT
    k.Zdarzenie[24] = 0;
    EXPECT_EQ(SprawdzKonfiguracje(k, true, false), 0);
    EXPECT_EQ(SprawdzKonfiguracje(k, false, false), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, ImportConfigurationDbTest, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test
