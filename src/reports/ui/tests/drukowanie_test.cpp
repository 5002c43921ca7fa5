// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog on its own: the hide boxes by report name, what closing
// it writes to the settings file (nothing for a graphic report or on
// "Anuluj"), the grid printout's kind, the kept file format, the page
// range and the cancelled save box.
#include "core/settings/ini_file.h"
#include "reports/drukowanie.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace drukowanie_test {

class Drukowanie : public ::testing::Test {
protected:
    void SetUp() override { d.PlikUstawien = plik(); }
    QString plik() const { return dir.filePath(QStringLiteral("Konfiguracje.ini")); }
    // Shows the dialog for the report in the mode, runs the step on it.
    int pokaz(const QString& raport, int tryb, std::function<void(TFDrukowanie*)> krok)
    {
        d.UstawTrybDialogu(tryb);
        d.NazwaRaportu = raport;
        test::gdyOtwarte<TFDrukowanie>(std::move(krok));
        return d.exec();
    }
    QTemporaryDir dir;
    TFDrukowanie d;
};

TEST_F(Drukowanie, OnlyARegisterShowsTheHideBoxes)
{
    for (const char* raport : {"RejestrZakupuVAT", "ListaPlac"}) {
        const bool rejestr = QByteArray(raport).startsWith("Rejestr");
        pokaz(QString::fromLatin1(raport), 1, [rejestr](TFDrukowanie* o) {
            EXPECT_EQ(!o->CHideColumns->isHidden(), rejestr);
            EXPECT_EQ(!o->CHideBrutto->isHidden(), rejestr);
            o->BAnuluj->click();
        });
    }
}

TEST_F(Drukowanie, AGraphicReportOrCancelWritesNothing)
{
    EXPECT_EQ(pokaz(QStringLiteral("Umowa"), 0, [](TFDrukowanie* o) {
                  EXPECT_TRUE(o->PageControl->isHidden());
                  EXPECT_TRUE(o->GBRodzaj->isHidden());
                  o->BDrukuj->click();
              }),
              QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(plik()));
    EXPECT_FALSE(d.WydrukTekstowy);
    pokaz(QStringLiteral("Ksiega"), 1, [](TFDrukowanie* o) {
        o->RBElastyczny->setChecked(true);
        o->CPolish->setCurrentIndex(1);
        o->BAnuluj->click();
    });
    EXPECT_FALSE(QFile::exists(plik()));
    pokaz(QStringLiteral("Ksiega"), 1, [](TFDrukowanie* o) { EXPECT_EQ(o->CPolish->currentIndex(), 0); o->BDrukuj->click(); });
    const IniFile ini(plik());
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Ksiega")),
              (QStringList{"GRodzaj", "cbPodsumowaniaNaKoncu", "cbWylaczWyszarzaniaWydruku"}));
}

TEST_F(Drukowanie, AGridPrintoutStaysFlexibleWhateverItsSectionSays)
{
    IniFile ini(plik());
    ini.WriteBool(QStringLiteral("Kontrahenci"), QStringLiteral("GRodzaj"), false);
    pokaz(QStringLiteral("Kontrahenci"), 2, [](TFDrukowanie* o) {
        EXPECT_TRUE(o->RBElastyczny->isChecked());
        EXPECT_FALSE(o->RBStandardowy->isEnabled());
        o->BAnuluj->click();
    });
}

TEST_F(Drukowanie, TheTextFormatIsKeptAndACancelledSaveBoxKeepsTheDialog)
{
    const QString wynik = dir.filePath(QStringLiteral("ksiega.txt"));
    QString wybrany;
    d.WybierzPlik = [&wybrany](QWidget*, bool) { return wybrany; };
    pokaz(QStringLiteral("Ksiega"), 1, [&](TFDrukowanie* o) {
        o->RBElastyczny->setChecked(true);
        o->CTXT->setChecked(true);
        o->BDoPliku->click();
        EXPECT_TRUE(o->isVisible()) << "cancelled save box";
        wybrany = wynik;
        o->BDoPliku->click();
    });
    EXPECT_EQ(d.TrybWydruku, TFDrukowanie::TrybPlikTekstowy);
    EXPECT_EQ(d.NazwaPliku, wynik);
    EXPECT_TRUE(d.WydrukTekstowy);
    d.CPDF->setChecked(true);
    pokaz(QStringLiteral("Ksiega"), 1, [](TFDrukowanie* o) {
        EXPECT_TRUE(o->CTXT->isChecked());
        EXPECT_TRUE(o->RBElastyczny->isChecked());
        o->BAnuluj->click();
    });
}

// Text goes to a file only from a flexible report: a standard one, or a
// graphic report alone, is written and mailed as PDF whatever the format box
// last held.
TEST_F(Drukowanie, OnlyAFlexibleReportGoesToAFileAsText)
{
    const QString wynik = dir.filePath(QStringLiteral("raport"));
    struct {
        int tryb;
        bool elastyczny;
        bool formatEnabled;
        int oczekiwany;
    } przypadki[] = {
        {0, false, false, TFDrukowanie::TrybPlikPdf},
        {1, false, false, TFDrukowanie::TrybPlikPdf},
        {1, true, true, TFDrukowanie::TrybPlikTekstowy},
    };
    for (const auto& p : przypadki) {
        for (const bool email : {false, true}) {
            bool jakoPdf = false;
            d.WybierzPlik = [&](QWidget*, bool pdf) {
                jakoPdf = pdf;
                return wynik;
            };
            bool wlaczony = true;
            pokaz(QStringLiteral("Raport"), p.tryb, [&](TFDrukowanie* o) {
                if (p.tryb != 0)
                    (p.elastyczny ? o->RBElastyczny : o->RBStandardowy)->setChecked(true);
                o->CBFormat->setCurrentIndex(1);
                wlaczony = o->CBFormat->isEnabled();
                (email ? o->BEmail : o->BDoPliku)->click();
            });
            EXPECT_EQ(d.TrybWydruku, p.oczekiwany) << p.tryb << p.elastyczny << email;
            EXPECT_EQ(wlaczony, p.formatEnabled) << p.tryb << p.elastyczny;
            if (!email)
                EXPECT_EQ(jakoPdf, p.oczekiwany == TFDrukowanie::TrybPlikPdf) << p.tryb << p.elastyczny;
        }
    }
}

TEST_F(Drukowanie, LeavingFromRaisesTo)
{
    pokaz(QStringLiteral("Ksiega"), 1, [](TFDrukowanie* o) {
        o->RBElastyczny->setChecked(true);
        o->RBOd->click();
        EXPECT_TRUE(o->EOd->isEnabled());
        o->EOd->setValue(7);
        o->EDo->setValue(3);
        emit o->EOd->editingFinished();
        EXPECT_EQ(o->EDo->value(), 7);
        o->RBWszystkie->click();
        EXPECT_EQ(o->EOd->value(), 0);
        EXPECT_FALSE(o->EDo->isEnabled());
        o->BAnuluj->click();
    });
}

// QX_SCREENSHOT_DIR names a folder: the dialog of a flexible report there.
TEST_F(Drukowanie, Screenshot)
{
    if (test::ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    pokaz(QStringLiteral("Ksiega"), 1, [](TFDrukowanie* o) {
        o->RBElastyczny->setChecked(true);
        o->EDrukarka->setText(QStringLiteral("Epson LQ-590"));
        EXPECT_TRUE(test::SaveScreenshot(*o, QStringLiteral("drukowanie.png")));
        o->BAnuluj->click();
    });
}

} // namespace drukowanie_test
} // namespace qx
