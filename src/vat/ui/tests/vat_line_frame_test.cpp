// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT line as the user drives it: typing recomputes, programmatic
// assignments never do unless forced, and the "Licz VAT" question's answers.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "support/qt_printers.h"
#include "vat_ui/vat_line_frame.h"
#include <QTest>
#include <gtest/gtest.h>

namespace qx::vat_ui {
namespace {

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

void wpisz(TQXNumEdit* e, const char* tekst)
{
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(tekst));
}

struct Linia {
    explicit Linia(const char* stawka)
    {
        l.LStawka->setText(QString::fromLatin1(stawka));
        l.show();
    }
    QString kwoty() const
    {
        return l.ENetto->text() + QLatin1Char('/') + l.EVAT->text() + QLatin1Char('/') + l.EBrutto->text();
    }
    TFrLiniaVat l;
};

TEST(VatLineFrame, TypingRecomputesAtTheLinesRate)
{
    struct {
        const char* stawka;
        bool wBrutto;
        const char* tekst;
        const char* kwoty;
    } przypadki[] = {
        {"23 %", false, "100", "100/23,00/123,00"},
        {"23 %", true, "100", "81,30/18,70/100"},
        {"23 %", false, "0,50", "0,50/0,12/0,62"},
        {"23 %", false, "-0,50", "-0,50/-0,12/-0,62"},
        {"8  %", false, "10,01", "10,01/0,80/10,81"},
        {"8 %", false, "1 000", "1 000/80,00/1 080,00"},
    };
    for (const auto& p : przypadki) {
        Linia t(p.stawka);
        wpisz(p.wBrutto ? t.l.EBrutto : t.l.ENetto, p.tekst);
        EXPECT_EQ(t.kwoty(), QString::fromUtf8(p.kwoty)) << p.stawka << " " << p.tekst;
        EXPECT_TRUE(t.l.CPrzeliczaj->isChecked());
    }
}

TEST(VatLineFrame, TypedVatClearsLiczVatAndKeepsNetOrGross)
{
    Linia t("23 %");
    t.l.UstawNettoVAT(zl("23"), zl("100"));
    wpisz(t.l.EVAT, "30");
    EXPECT_FALSE(t.l.CPrzeliczaj->isChecked());
    EXPECT_EQ(t.kwoty(), QStringLiteral("100,00/30/130,00"));
    wpisz(t.l.ENetto, "200");   // unchecked: gross = net + VAT
    EXPECT_EQ(t.kwoty(), QStringLiteral("200/30/230,00"));

    Linia b("23 %");
    b.l.UstawTrybBrutto(true);
    b.l.UstawNettoVAT(zl("23"), zl("100"));
    wpisz(b.l.EVAT, "20");
    EXPECT_EQ(b.kwoty(), QStringLiteral("103,00/20/123,00"));
    EXPECT_FALSE(b.l.CzyKwotyZgodneZeStawka());
}

TEST(VatLineFrame, ProgrammaticAssignmentsRecalculateOnlyWhenForced)
{
    Linia t("23 %");
    t.l.ENetto->UstawKwote(zl("100"));
    EXPECT_EQ(t.l.Brutto(), Currency());
    t.l.EBrutto->UstawKwote(zl("50"));
    EXPECT_EQ(t.l.Netto(), zl("100"));
    t.l.CPrzeliczaj->setChecked(false);   // no question, nothing recomputed
    t.l.CPrzeliczaj->setChecked(true);
    EXPECT_EQ(t.kwoty(), QStringLiteral("100,00/0,00/50,00"));
    t.l.WymusPrzeliczenie = true;
    t.l.ENetto->UstawKwote(zl("200"));
    t.l.WymusPrzeliczenie = false;
    EXPECT_EQ(t.kwoty(), QStringLiteral("200,00/46,00/246,00"));

    // The agreement decides "Licz VAT" after a programmatic set.
    t.l.UstawNettoVAT(zl("22"), zl("100"));
    EXPECT_FALSE(t.l.CPrzeliczaj->isChecked());
    EXPECT_EQ(t.l.Brutto(), zl("122"));
    t.l.UstawNettoVAT(zl("23"), zl("100"));
    EXPECT_TRUE(t.l.CPrzeliczaj->isChecked());
    t.l.UstawKwoty(zl("123.01"), zl("23.01"), zl("100"));
    EXPECT_FALSE(t.l.CPrzeliczaj->isChecked());
    Linia kopia("23 %");
    kopia.l.KopiujZ(t.l);
    EXPECT_EQ(kopia.kwoty(), QStringLiteral("100,00/23,01/123,01"));
    EXPECT_FALSE(kopia.l.CPrzeliczaj->isChecked());
    kopia.l.Wyzeruj();
    EXPECT_EQ(kopia.kwoty(), QStringLiteral("0,00/0,00/0,00"));
    EXPECT_TRUE(kopia.l.CPrzeliczaj->isChecked());
    EXPECT_FALSE(kopia.l.CzyNiezerowa());
}

TEST(VatLineFrame, CheckingLiczVatAsksHowToRecompute)
{
    struct {
        int odpowiedz;
        const char* kwoty;
    } przypadki[] = {
        {IDYES, "100,00/23,00/123,00"},   // "  &Netto  "
        {IDOK, "99,19/22,81/122,00"},     // "  &Brutto  "
        {IDCANCEL, "100,00/22,00/122,00"},   // "Nie &przeliczaj"
    };
    for (const auto& p : przypadki) {
        RecordingPresenter presenter({p.odpowiedz});
        Linia t("23 %");
        t.l.UstawNettoVAT(zl("22"), zl("100"));
        t.l.CPrzeliczaj->click();
        EXPECT_EQ(t.kwoty(), QString::fromLatin1(p.kwoty)) << p.odpowiedz;
        EXPECT_TRUE(t.l.CPrzeliczaj->isChecked());
        ASSERT_EQ(presenter.messages().size(), 1);
        EXPECT_EQ(presenter.messages()[0].caption, QStringLiteral("Decyzja"));
        EXPECT_EQ(presenter.messages()[0].text,
                  QStringLiteral("Ustawiono automatyczne liczenie VAT\n\nOblicz VAT na podstawie kwoty :"));
    }
    // One amount zero: nothing is asked.
    RecordingPresenter presenter;
    Linia t("23 %");
    t.l.UstawNettoVAT(Currency(), zl("100"));
    t.l.CPrzeliczaj->setChecked(false);
    t.l.CPrzeliczaj->click();
    EXPECT_TRUE(presenter.messages().isEmpty());
}

TEST(VatLineFrame, AvailabilityKeepsALineWithAmountsEnabledUnlessForced)
{
    Linia t("23 %");
    t.l.UstawNettoVAT(zl("23"), zl("100"));
    t.l.UstawDostepnosc(false, false);
    EXPECT_TRUE(t.l.EVAT->isEnabled());
    t.l.UstawDostepnosc(false, true);
    EXPECT_FALSE(t.l.EVAT->isEnabled());
    EXPECT_FALSE(t.l.CPrzeliczaj->isEnabled());
    // A disabled net edit does not recompute even when forced.
    t.l.WymusPrzeliczenie = true;
    t.l.ENetto->UstawKwote(zl("1"));
    EXPECT_EQ(t.l.Brutto(), zl("123"));
}

TEST(VatLineFrame, ALabelWithoutAPercentRefusesTheChange)
{
    RecordingPresenter presenter;
    Linia t("ZW ");
    wpisz(t.l.ENetto, "5");
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(presenter.messages()[0].text, QStringLiteral("'ZW' nie jest prawidłową liczbą całkowitą"));
    EXPECT_EQ(t.l.Brutto(), Currency());
}

} // namespace
} // namespace qx::vat_ui
