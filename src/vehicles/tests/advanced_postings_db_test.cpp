// SPDX-License-Identifier: GPL-3.0-or-later
// The car-cost dialog's service: the firm's cars and the registers it
// offers, its defaults and its two refusals.
#include "support/program_database.h"
#include "vehicles/advanced_postings.h"
#include "platform/db/connection.h"

namespace qx::test {
namespace {

using qx::vehicles::OdpowiedzKosztowSamochodu;

class AdvancedPostingsTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        edit().exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY) VALUES "
                                   "(1, 1, 'Skoda', 'WE 1'), (2, 1, 'Audi', 'WE 2'), (3, 2, 'Fiat', 'KR 3')"));
        const char* rejestry[] = {
            "(10, 1, 'Zakupy', 1, 0, 0)", "(11, 1, 'Korekty zakupów', 2, 0, 0)", "(12, 1, 'Struktura', 3, 1, 0)",
            "(13, 1, 'Marża', 1, 0, 1)",  "(14, 2, 'Inna firma', 3, 0, 0)",
        };
        for (const char* r : rejestry)
            edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, RODZAJ_DOKUMENTU, STRUKTURA, "
                                       "MARZA) VALUES ") + QString::fromLatin1(r));
    }
};

TEST_P(AdvancedPostingsTest, CarsAndRegistersOfTheFirm)
{
    const auto samochody = qx::vehicles::SamochodyFirmy(edit(), 1);
    ASSERT_EQ(samochody.size(), 2);
    EXPECT_EQ(samochody[0].Id, 2);
    EXPECT_EQ(samochody[0].Opis.toStdString(), "Audi WE 2");
    EXPECT_EQ(samochody[1].Opis.toStdString(), "Skoda WE 1");

    struct Przypadek {
        const char* opis;
        int rodzaj;
        bool marza;
        QList<int> ids;
    } przypadki[] = {
        {"originals: not the structure, not margin", 1, false, {10}},
        {"corrections", 2, false, {11}},
        {"margin registers for a margin entry", 1, true, {13}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QList<int> ids;
        for (const auto& r : qx::vehicles::RejestryKosztowSamochodu(edit(), 1, p.rodzaj, p.marza))
            ids << r.Id;
        EXPECT_EQ(ids, p.ids);
    }
}

TEST_P(AdvancedPostingsTest, DefaultsAndRefusals)
{
    qx::vehicles::UstawieniaKosztowSamochodu u;
    u.IdFirmy = 1;
    u.DataZapisu = QDate(2024, 3, 15);
    OdpowiedzKosztowSamochodu o = qx::vehicles::DomyslnaOdpowiedz(u);
    EXPECT_EQ(o.PodlegaArt23, 0);
    EXPECT_EQ(o.MiesiacOdliczenia, QDate(2024, 3, 1));
    EXPECT_EQ(o.Procent, Currency::fromWhole(50));
    u.IdSamochodu = 1;
    EXPECT_EQ(qx::vehicles::DomyslnaOdpowiedz(u).PodlegaArt23, 1);

    EXPECT_EQ(qx::vehicles::SprawdzKosztySamochodu(o).value_or(QString()).toStdString(),
              "Nie dokonano wyboru samochodu");
    o.IdSamochodu = 1;
    EXPECT_EQ(qx::vehicles::SprawdzKosztySamochodu(o).value_or(QString()).toStdString(),
              "Nie wskazano rejestru VAT, w którym mają być zarejestrowane zapisy");
    o.IdRejestruVAT = 10;
    EXPECT_FALSE(qx::vehicles::SprawdzKosztySamochodu(o).has_value());
    o.Procent = Currency::fromWhole(101);
    EXPECT_TRUE(qx::vehicles::SprawdzKosztySamochodu(o).has_value());
}

INSTANTIATE_TEST_SUITE_P(Db, AdvancedPostingsTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
