// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the VAT windows for the documentation, written only when
// QX_SCREENSHOT_DIR names a folder: a host with the 23 % and 8 % lines and
// the "Licz VAT" question over it, and the settlement-method form.
#include "framework/dialogs/information.h"
#include "framework/dialogs/informacja.h"
#include "support/screenshots.h"
#include "vat_ui/vat_line_frame.h"
#include "vat_ui/vat_settings_forms.h"
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qx::vat_ui {
namespace {

// Paints the question window over the host instead of waiting for a user.
class OknoDoZdjecia final : public TOknoInformacji {
public:
    explicit OknoDoZdjecia(QWidget* host) : host_(host) {}
    int Pokaz(const TPytanieInformacji& pytanie) override
    {
        TFInformacja okno;
        okno.Wypelnij(pytanie);
        okno.show();
        QTest::qWait(50);
        obraz = host_->grab().toImage();
        const QImage dialog = okno.grab().toImage();
        // The question below the host, both whole.
        QImage calosc(qMax(obraz.width(), dialog.width() + 40), obraz.height() + dialog.height() + 10,
                      QImage::Format_ARGB32);
        calosc.fill(Qt::white);
        QPainter p(&calosc);
        p.drawImage(0, 0, obraz);
        p.drawImage(40, obraz.height() + 10, dialog);
        obraz = calosc;
        return 1;   // "  &Brutto  "
    }
    QImage obraz;

private:
    QWidget* host_;
};

TEST(VatScreens, HostWithTwoLinesAndTheLiczVatQuestion)
{
    if (qx::test::ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    QWidget host;
    host.setWindowTitle(QStringLiteral("Faktura VAT"));
    auto* uklad = new QVBoxLayout(&host);
    auto* grupa = new QGroupBox(QStringLiteral("Zestawienie kwot"), &host);
    auto* linie = new QVBoxLayout(grupa);
    auto* naglowek = new QLabel(QStringLiteral("              Netto                     VAT                      Brutto"), grupa);
    linie->addWidget(naglowek);
    auto* l23 = new TFrLiniaVat(grupa);
    l23->LStawka->setText(QStringLiteral("23 %"));
    auto* l8 = new TFrLiniaVat(grupa);
    l8->LStawka->setText(QStringLiteral("8  %"));
    linie->addWidget(l23);
    linie->addWidget(l8);
    uklad->addWidget(grupa);
    host.resize(560, 150);
    host.show();
    l23->UstawNettoVAT(*Currency::parse(u"22"), *Currency::parse(u"100"));
    l8->ENetto->selectAll();
    QTest::keyClicks(l8->ENetto, QStringLiteral("10,01"));
    OknoDoZdjecia okno(&host);
    TOknoInformacji* poprzednie = UstawOknoInformacji(&okno);
    l23->CPrzeliczaj->click();
    UstawOknoInformacji(poprzednie);
    ASSERT_FALSE(okno.obraz.isNull());
    EXPECT_TRUE(qx::test::SaveScreenshot(okno.obraz, QStringLiteral("vat-linie.png")));
    EXPECT_EQ(l23->EVAT->text(), QStringLiteral("22,81"));
}

TEST(VatScreens, SettlementMethodForm)
{
    if (qx::test::ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    TFHistoriaMP f;
    f.setWindowTitle(QStringLiteral("Dodawanie zmiany sposobu rozliczania VAT"));
    f.ERok->setText(QStringLiteral("2004"));
    f.CII->setChecked(true);
    f.CKwartalne->setChecked(true);
    f.resize(620, f.sizeHint().height());
    f.show();
    QTest::qWait(50);
    EXPECT_TRUE(qx::test::SaveScreenshot(f, QStringLiteral("vat-historiamp.png")));
}

} // namespace
} // namespace qx::vat_ui
