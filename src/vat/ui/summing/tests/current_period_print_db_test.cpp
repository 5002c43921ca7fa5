// SPDX-License-Identifier: GPL-3.0-or-later
// "Drukuj" of the current-period register on each engine: from 2014 the
// print of the register's side at once, or the chooser for a variant 5
// register without a mode; before 2014 the cash-method register of the
// quarter with its last day; the offered prints and the slots as tables.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/parameter_list.h"
#include "reports/drukowanie.h"
#include "reports/wybierz_wydruk.h"
#include "rights_fixture.h"
#include "shell/context/working_period.h"
#include "support/when_modal.h"
#include "vat_ui/summing/current_period_window.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace qx::test {
namespace current_period_print {
namespace {

class CurrentPeriodPrint : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        ASSERT_TRUE(folder.isValid());
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'Firma 3')"));
        enterFirm(3);
        AktualnaFirma.NazwaPelna = QStringLiteral("Firma Trzecia Sp. z o.o.");
        AktualnaFirma.NIP = QStringLiteral("111-222-33-44");
        plik = folder.filePath(QStringLiteral("wydruk.txt"));
        Drukowanie().WybierzPlik = [this](QWidget*, bool pdf) { return pdf ? QString() : plik; };
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) values "
                            "(7, 3, 'Sprzedaż krajowa', 1, 3), (9, 3, 'Import usług', 5, 3)"));
        zapis(1, 7, QStringLiteral("FV/1"), QDate(2014, 3, 5));
        zapis(2, 7, QStringLiteral("FV/2"), QDate(2013, 3, 31));
        zapis(3, 7, QStringLiteral("FV/3"), QDate(2013, 4, 1));
        zapis(4, 9, QStringLiteral("IU/1"), QDate(2014, 3, 6));
        // The chooser, when it opens, is noted and answered.
        straz.setInterval(20);
        QObject::connect(&straz, &QTimer::timeout, [this] {
            if (auto* d = dynamic_cast<TFWybierzWydruk*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                ++wybory;
                for (int i = 0; i < d->Drzewo()->topLevelItemCount(); ++i)
                    pozycje << d->Drzewo()->topLevelItem(i)->text(0);
                d->Drzewo()->setCurrentItem(d->Drzewo()->topLevelItem(pozycja));
                d->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
            }
        });
        straz.start();
    }
    void TearDown() override
    {
        straz.stop();
        Drukowanie().WybierzPlik = {};
        UstawOkresRoboczy(QDate());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RightsDbTest::TearDown();
    }
    void zapis(int id, int rejestr, const QString& dokument, const QDate& data)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU, NR_DOKUMENTU, "
                            "KONTRAHENT_NAZWA, DATA_ZAPISU, DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, "
                            "MIESIAC_ODLICZENIA_VAT, ODLICZENIE_VAT, TYP_VAT, N23, V23, WARTOSC_NETTO, WARTOSC_VAT) "
                            "values (?, 3, ?, ?, ?, 'Kontrahent', ?, ?, ?, ?, 1, 6, 1000000, 230000, 1000000, 230000)"),
             {id, rejestr, id, dokument, data, data, data, QDate(data.year(), data.month(), 1)});
    }
    // The window of the register in the working month, with the mode.
    std::unique_ptr<qx::vat_ui::TFZapisKasowyB> okno(int rejestr, const QDate& miesiac, const QVariant& tryb = {})
    {
        UstawOkresRoboczy(miesiac);
        KontekstOkna = rejestr;
        KontekstOknaTekst = QStringLiteral("Rejestr");
        if (tryb.isValid())
            TListaParametrow::Dodaj(QStringLiteral("TrybRejestruOO"), tryb);
        return std::make_unique<qx::vat_ui::TFZapisKasowyB>();
    }
    // Prints through the print dialog into the text file.
    QString drukuj(qx::vat_ui::TFZapisKasowyB& w)
    {
        QFile::remove(plik);
        gdyOtwarte<TFDrukowanie>([](TFDrukowanie* d) {
            d->CBFormat->setCurrentIndex(1);
            d->BDoPliku->click();
        });
        w.BDrukujClick();
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir folder;
    QString plik;
    QTimer straz;
    int wybory = 0;
    int pozycja = 0;
    QStringList pozycje;
};

TEST_P(CurrentPeriodPrint, FromTwoThousandFourteenTheRegistersSidePrintsAtOnce)
{
    auto w = okno(7, QDate(2014, 3, 1), 1);
    const QString t = drukuj(*w);
    EXPECT_EQ(wybory, 0);
    EXPECT_TRUE(t.startsWith(QStringLiteral("Rejestr sprzedaży VAT - Sprzedaż krajowa\nOkres: 2014-03-01 - 2014-03-31\n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("FV/1")));
    EXPECT_FALSE(t.contains(QStringLiteral("FV/2")));
}

TEST_P(CurrentPeriodPrint, VariantFiveWithoutAModeOffersBothSides)
{
    auto w = okno(9, QDate(2014, 3, 1));
    pozycja = 1;
    const QString t = drukuj(*w);
    EXPECT_EQ(wybory, 1);
    EXPECT_EQ(pozycje, (QStringList{QStringLiteral("Rejestr VAT należny  za miesiąc"),
                                    QStringLiteral("Rejestr VAT naliczony  za miesiąc")}));
    EXPECT_TRUE(t.startsWith(QStringLiteral("Rejestr zakupu VAT - Import usług\n"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("IU/1")));
    // With the mode "1" the VAT due is printed at once.
    auto w1 = okno(9, QDate(2014, 3, 1), 1);
    const QString t1 = drukuj(*w1);
    EXPECT_EQ(wybory, 1);
    EXPECT_TRUE(t1.startsWith(QStringLiteral("Rejestr VAT należny - Import usług\n"))) << t1.toStdString();
}

TEST_P(CurrentPeriodPrint, BeforeTwoThousandFourteenTheQuarterWithItsLastDay)
{
    AktualnaFirma.KwartalnyVAT = 1;
    auto w = okno(7, QDate(2013, 3, 1));
    const QString t = drukuj(*w);
    AktualnaFirma.KwartalnyVAT = 0;
    EXPECT_EQ(wybory, 0);
    EXPECT_TRUE(t.startsWith(QStringLiteral("Rejestr sprzedaży VAT - Sprzedaż krajowa\n"
                                            "Okres: 2013-01-01 - 2013-03-31 (I kwartał roku 2013)\n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("FV/2")));
    EXPECT_FALSE(t.contains(QStringLiteral("FV/3")));
}

TEST(CurrentPeriodPrintChoice, OfferedPrintsByVariantAndMode)
{
    const struct {
        int wariant;
        const char* tryb;
        QList<int> ids;
    } przypadki[] = {
        {1, "1", {1}}, {1, "", {1}}, {2, "2", {2}}, {3, "", {2}}, {4, "", {1, 2}}, {4, "1", {1}},
        {5, "2", {2}}, {5, "", {1, 2}}, {0, "", {}}, {6, "1", {}},
    };
    for (const auto& p : przypadki) {
        qx::vat::TKontekstWydrukuRejestru k;
        k.Wariant = p.wariant;
        k.Miesiac = QDate(2014, 5, 1);
        QList<int> ids;
        for (const auto& x : qx::vat_ui::PozycjeWydrukuBiezacego(k, QString::fromLatin1(p.tryb)))
            ids << x.Id;
        EXPECT_EQ(ids, p.ids) << p.wariant << " " << p.tryb;
    }
}

TEST(CurrentPeriodPrintChoice, SlotsAndLayoutsBeforeTwoThousandFourteen)
{
    qx::vat::TKontekstWydrukuRejestru k;
    k.IdRejestru = 7;
    k.IdFirmy = 3;
    k.Nazwa = QStringLiteral("Sprzedaż");
    k.NazwaPelna = QStringLiteral("Firma");
    k.AdresNaKoniec = QStringLiteral("Adres");
    k.NIP = QStringLiteral("NIP");
    k.KwartalnyVAT = true;
    k.Miesiac = QDate(2013, 3, 1);
    const auto w = qx::vat_ui::WydrukKasowyPrzed2014(k, QDate(2013, 1, 1), QDate(2013, 3, 31), QStringLiteral("I kwartał roku 2013"));
    EXPECT_EQ(w.Raport, QStringLiteral("RejestrSprzedazyVAT_201301"));
    EXPECT_EQ(w.Tryb, 2);
    QStringList sloty;
    for (int i = 0; i < w.Parametry.size(); ++i)
        if (!w.Parametry[i].isNull())
            sloty << QStringLiteral("%1=%2").arg(i).arg(w.Parametry[i].toString());
    EXPECT_EQ(sloty.join(u'|'), QStringLiteral("0=7|1=3|2=2013-01-01|3=2013-04-01|4=Firma|5=Adres|6=I kwartał roku 2013|"
                                               "7=NIP|9=true|10=RV_RP_RejestrSprzedazy|11='20130101'|12='20130331'|"
                                               "13=Sprzedaż|14=true|18=DEFAULT|30=true|31=true"));
    const struct {
        QDate miesiac;
        bool kwartalny;
        const char* raport;
    } uklady[] = {{QDate(2004, 4, 1), false, "RejestrSprzedazyVAT1"},
                  {QDate(2005, 8, 1), false, "RejestrSprzedazyVAT"},
                  {QDate(2005, 7, 1), true, "RejestrSprzedazyVAT2"},
                  {QDate(2010, 6, 1), false, "RejestrSprzedazyVAT201001"},
                  {QDate(2012, 12, 1), false, "RejestrSprzedazyVAT_201101"}};
    for (const auto& u : uklady) {
        k.Miesiac = u.miesiac;
        k.KwartalnyVAT = u.kwartalny;
        const auto x = qx::vat_ui::WydrukKasowyPrzed2014(k, u.miesiac, u.miesiac, QString());
        EXPECT_EQ(x.Raport, QString::fromLatin1(u.raport)) << u.miesiac.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(x.Parametry[30].isNull(), u.miesiac < QDate(2011, 1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Db, CurrentPeriodPrint, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace current_period_print
} // namespace qx::test
