// SPDX-License-Identifier: GPL-3.0-or-later
// The firm's VAT period by date: the status text and captions of the month,
// the EU-return rhythm, and the checks of a new dated row.
#include "core/messages/emess_out.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/vat_period.h"
#include "vat/vat_settings.h"

namespace qx::vat {
namespace {

using qx::db::Params;

class VatPeriod : public qx::test::ProgramDatabaseTest {
protected:
    void metoda(int firma, const QDate& od, int mp, int kw)
    {
        edit().exec(QStringLiteral("INSERT INTO HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) VALUES (?, ?, ?, ?)"),
                    Params({firma, od, mp, kw}));
    }
    void rytm(int firma, const QDate& od, int miesieczny)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_D_VATUE (IDFirmy, DataOd, KwartalMiesiac) VALUES (?, ?, ?)"),
                    Params({firma, od, miesieczny}));
    }
    QString odmowa(const QDate& od, int sposob)
    {
        try {
            SprawdzNowyWpisHistoriiMP(edit(), 1, od, FlagaMP(sposob), FlagaKwartalnyVAT(sposob));
            return {};
        } catch (const qx::EMessOut& e) {
            return e.message();
        }
    }
};

TEST_P(VatPeriod, StatusTextAndCaptionsOfTheMonth)
{
    metoda(1, QDate(2013, 1, 1), 0, 1);
    metoda(1, QDate(2014, 1, 1), 1, 0);   // the cash method is quarterly whatever the column says
    metoda(1, QDate(2015, 1, 1), 0, 0);
    metoda(1, QDate(2016, 4, 1), 0, 1);
    metoda(1, QDate(2016, 4, 1), 0, 0);   // an edited twin: the higher id holds
    struct {
        QDate miesiac;
        const char* tekst;
        bool mp, kw;
    } przypadki[] = {
        {QDate(2012, 12, 1), "VAT - Miesięczny", false, false},
        {QDate(2013, 3, 1), "VAT - Kwartalny", false, true},
        {QDate(2014, 6, 1), "VAT - Mały podatnik", true, true},
        {QDate(2015, 2, 1), "VAT - Miesięczny", false, false},
        {QDate(2016, 4, 1), "VAT - Miesięczny", false, false},
    };
    for (const auto& p : przypadki) {
        const OkresVAT o = CzytajOkresVAT(edit(), 1, true, p.miesiac);
        EXPECT_EQ(o.Tekst, QString::fromUtf8(p.tekst)) << p.miesiac.toString().toStdString();
        EXPECT_EQ(o.Szerokosc, 140);
        EXPECT_EQ(o.MalyPodatnik, p.mp);
        EXPECT_EQ(o.KwartalnyVAT, p.kw);
        EXPECT_EQ(o.PodpisVAT7, p.kw ? QStringLiteral("VAT-7 za aktualny kwartał") : QStringLiteral("VAT-7 za aktualny miesiąc"));
        const StatusMP s = PobierzStatusMP(edit(), 1, p.miesiac);   // the columns as stored
        EXPECT_EQ(s.MalyPodatnik, p.mp);
        EXPECT_EQ(s.KwartalnyVAT, p.kw && p.miesiac.year() != 2014);
    }
    const OkresVAT nie = CzytajOkresVAT(edit(), 1, false, QDate(2013, 3, 1));
    EXPECT_EQ(nie.Tekst, QString());
    EXPECT_EQ(nie.Szerokosc, 0);
    EXPECT_EQ(CzytajOkresVAT(edit(), 2, true, QDate(2013, 3, 1)).Tekst, QStringLiteral("VAT - Miesięczny"));
}

TEST_P(VatPeriod, EuReturnRhythmOfTheMonth)
{
    rytm(1, QDate(2012, 3, 1), 1);
    rytm(1, QDate(2013, 1, 1), 0);
    rytm(1, QDate(2014, 5, 1), 0);
    rytm(1, QDate(2014, 5, 1), 1);   // ties go to the highest id
    struct {
        QDate dzien;
        int miesieczny;
    } przypadki[] = {
        {QDate(2012, 2, 29), 0},   // no row: quarterly
        {QDate(2012, 3, 1), 1},
        {QDate(2012, 12, 31), 1},
        {QDate(2013, 1, 1), 0},
        {QDate(2014, 5, 1), 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(RV_D_CzyVATUEMiesieczny(edit(), 1, p.dzien), p.miesieczny) << p.dzien.toString().toStdString();
    EXPECT_EQ(CzytajPodpisyVATUE(edit(), 1, QDate(2012, 6, 1)).VATUE, QStringLiteral("VAT-UE za aktualny miesiąc"));
    EXPECT_EQ(CzytajPodpisyVATUE(edit(), 1, QDate(2012, 6, 1)).VATUEK, QStringLiteral("VAT-UEK za aktualny miesiąc"));
    EXPECT_EQ(CzytajPodpisyVATUE(edit(), 1, QDate(2013, 6, 1)).VATUE, QStringLiteral("VAT-UE za aktualny kwartał"));
    EXPECT_EQ(CzytajPodpisyVATUE(edit(), 1, QDate(2013, 6, 1)).VATUEK, QStringLiteral("VAT-UEK za aktualny kwartał"));
    EXPECT_TRUE(CzytajOkresVAT(edit(), 1, true, QDate(2013, 6, 1)).KwartalnyVATUE);
    EXPECT_FALSE(CzytajOkresVAT(edit(), 1, true, QDate(2012, 6, 1)).KwartalnyVATUE);

    EXPECT_THROW(SprawdzNowyWpisRytmuVATUE(edit(), 1, QDate(2013, 1, 1)), qx::EMessOut);
    EXPECT_NO_THROW(SprawdzNowyWpisRytmuVATUE(edit(), 1, QDate(2013, 2, 1)));   // same rhythm, no neighbour check
    EXPECT_NO_THROW(SprawdzNowyWpisRytmuVATUE(edit(), 2, QDate(2013, 1, 1)));
}

TEST_P(VatPeriod, NewMethodRowMustFallOnAFreeDateAndChangeTheMethod)
{
    metoda(1, QDate(2014, 1, 1), 0, 1);   // quarterly
    metoda(1, QDate(2015, 1, 1), 0, 0);   // monthly
    metoda(1, QDate(2016, 1, 1), 0, 1);   // quarterly
    struct {
        QDate od;
        int sposob;
        const char* wynik;
    } przypadki[] = {
        {QDate(2015, 1, 1), RozliczenieKasowe, "Istnieje już wpis ustalający typ rozliczenia na ten okres !"},
        {QDate(2014, 7, 1), RozliczenieKwartalne, "Istnieje już wcześniejszy wpis ustalający ten typ rozliczenia VAT !"},
        {QDate(2013, 7, 1), RozliczenieKwartalne, "Istnieje już późniejszy wpis ustalający ten typ rozliczenia VAT !"},
        {QDate(2015, 7, 1), RozliczenieKwartalne, "Istnieje już późniejszy wpis ustalający ten typ rozliczenia VAT !"},
        {QDate(2014, 7, 1), RozliczenieKasowe, ""},   // 1/1 differs from 0/1
        {QDate(2013, 7, 1), RozliczenieMiesieczne, ""},   // the 2016 row is no neighbour
        {QDate(2017, 1, 1), RozliczenieMiesieczne, ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(odmowa(p.od, p.sposob), QString::fromUtf8(p.wynik)) << p.od.toString().toStdString();
}

TEST(VatSettingsDates, QuarterStartsAndThe2004Rule)
{
    EXPECT_EQ(PoczatekKwartaluVAT(2004, 2), QDate(2004, 5, 1));
    EXPECT_EQ(PoczatekKwartaluVAT(2005, 2), QDate(2005, 4, 1));
    EXPECT_EQ(PoczatekKwartaluVAT(2100, 4), QDate(2100, 10, 1));
    struct {
        QDate d;
        int kwartal;
    } przypadki[] = {{QDate(2004, 4, 1), 1}, {QDate(2004, 5, 1), 2}, {QDate(2005, 4, 1), 2},
                     {QDate(2005, 3, 31), 1}, {QDate(2005, 9, 1), 3}, {QDate(2005, 12, 1), 4}};
    for (const auto& p : przypadki)
        EXPECT_EQ(KwartalVAT(p.d), p.kwartal) << p.d.toString().toStdString();
    EXPECT_EQ(FlagaKwartalnyVAT(RozliczenieKasowe), 1);
    EXPECT_EQ(FlagaMP(RozliczenieKwartalne), 0);
    EXPECT_EQ(MiesiacWDopelniaczu(9), QStringLiteral("września"));
}

INSTANTIATE_TEST_SUITE_P(Db, VatPeriod, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat
