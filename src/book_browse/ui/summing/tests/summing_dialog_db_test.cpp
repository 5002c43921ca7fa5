// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly summing dialog offscreen: its defaults (the working month, the
// quarter of a quarterly firm's register), "Zamknij", the date-range mode,
// the book summing shown in the results window, a refusal that shows
// nothing, and the register rows written by layout code.
#include "book_browse_ui/summing/summing_dialog.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "reports/results/wyniki.h"
#include "rights_fixture.h"
#include "shell/context/working_period.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

namespace qx::book_browse_ui::summing_dialog_test {
namespace {

constexpr int Firma = 3;

// The weight of the line's text (the block's own format is that of its
// separator).
bool pogrubiona(const QTextDocument* doc, int linia)
{
    const QTextBlock b = doc->findBlockByNumber(linia);
    return b.isValid() && !b.begin().atEnd() && b.begin().fragment().charFormat().fontWeight() == QFont::Bold;
}

class SummingDialog : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        DataM = dm.get();
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        presenter = std::make_unique<RecordingPresenter>();
        // The program's start gives the results window its fixed-pitch font.
        Wyniki().PrzygotujPrzyStarcie();
        AktualnaFirma = TAktualnaFirma{};
        AktualnaFirma.Id = Firma;
        AktualnaFirma.NazwaPelna = QStringLiteral("Sklep Pod Lipą s.c.");
        AktualnaFirma.IdRodzaju = 1;
        UstawOkresRoboczy(QDate(2006, 2, 14));
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (?, 'Sklep', 1)"), {Firma});
        historia(2000, 1);
    }
    void TearDown() override
    {
        presenter.reset();
        AktualnaFirma = TAktualnaFirma{};
        UstawOkresRoboczy(QDate());
        UserIni.SetFileName(QString());
        DataM = nullptr;
        RightsDbTest::TearDown();
    }

    void historia(int rok, int rodzaj)
    {
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, ?, ?)"),
             {++licznik, Firma, rok, rodzaj});
    }
    void zapis(int firma, const QDate& d, int kolumna, qint64 zlote)
    {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {++licznik, firma, d, kolumna, zlote * Currency::Scale});
    }
    void rejestr(int id, int wariant)
    {
        exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) "
                            "VALUES (?, ?, 'Rejestr', ?, 1)"),
             {id, Firma, wariant});
    }

    // What the dialog showed, then the button pressed.
    struct Widok {
        QString tytul;
        QDate od;
        QDate doDnia;
        bool gvat = false;
        bool nalezny = false;
        QString ok;
        QString anuluj;
    };
    static void zapamietaj(TFZapisyKonfiguracjaSum* d, Widok& w)
    {
        w.tytul = d->windowTitle();
        w.od = d->EDataOd->date();
        w.doDnia = d->EDataDo->date();
        w.gvat = d->GVAT->isVisible();
        w.nalezny = d->BNalezny->isChecked();
        w.ok = d->BOK->text();
        w.anuluj = d->BAnuluj->text();
    }
    Widok zamknij(int id)
    {
        Widok w;
        test::gdyOtwarte<TFZapisyKonfiguracjaSum>([&w](TFZapisyKonfiguracjaSum* d) {
            zapamietaj(d, w);
            d->BAnuluj->click();
        });
        EXPECT_EQ(WykonajSumowanie(nullptr, QStringLiteral("Sumowanie"), id), 2);
        return w;
    }

    std::unique_ptr<RecordingPresenter> presenter;
    QTemporaryDir folder;
    int licznik = 100;
};

TEST_P(SummingDialog, DefaultsAreTheWorkingMonthOrTheRegistersQuarter)
{
    rejestr(21, 4);
    rejestr(22, 1);
    struct Przypadek {
        const char* nazwa;
        int kwartalny;
        QDate miesiac;
        int id;
        QDate od;
        QDate doDnia;
        bool gvat;
    };
    const Przypadek przypadki[] = {
        {"the book of a quarterly firm", 1, {2006, 2, 14}, 0, {2006, 2, 1}, {2006, 2, 28}, false},
        {"a register of a monthly firm", 0, {2006, 2, 14}, 21, {2006, 2, 1}, {2006, 2, 28}, true},
        {"a quarterly register", 1, {2006, 2, 14}, 21, {2006, 1, 1}, {2006, 3, 31}, true},
        {"May 2004 is its own period", 1, {2004, 5, 3}, 22, {2004, 5, 1}, {2004, 6, 30}, false},
        {"April 2004 closes the first", 1, {2004, 4, 30}, 22, {2004, 1, 1}, {2004, 4, 30}, false},
        {"a register without a row", 1, {2012, 11, 2}, 99, {2012, 10, 1}, {2012, 12, 31}, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        AktualnaFirma.KwartalnyVAT = p.kwartalny;
        UstawOkresRoboczy(p.miesiac);
        const Widok w = zamknij(p.id);
        EXPECT_EQ(w.tytul, QStringLiteral("Sumowanie"));
        EXPECT_EQ(w.od, p.od);
        EXPECT_EQ(w.doDnia, p.doDnia);
        EXPECT_EQ(w.gvat, p.gvat);
        EXPECT_TRUE(w.nalezny);
        EXPECT_EQ(w.ok, QStringLiteral("Oblicz"));
        EXPECT_EQ(w.anuluj, QStringLiteral("Zamknij"));
    }
    EXPECT_TRUE(presenter->messages().isEmpty());
}

TEST_P(SummingDialog, TheDateRangeModeWritesTheDatesBack)
{
    for (const bool oblicz : {false, true}) {
        SCOPED_TRACE(oblicz);
        QDate od(2019, 7, 1);
        QDate doDnia(2019, 7, 31);
        Widok w;
        test::gdyOtwarte<TFZapisyKonfiguracjaSum>([&w, oblicz](TFZapisyKonfiguracjaSum* d) {
            zapamietaj(d, w);
            // Not validated: a start after the end comes back as it is.
            d->EDataOd->setDate(QDate(2019, 9, 10));
            d->EDataDo->setDate(QDate(2019, 8, 20));
            (oblicz ? d->BOK : d->BAnuluj)->click();
        });
        EXPECT_EQ(WybierzZakresDat(nullptr, QStringLiteral("Zakres przebiegu"), od, doDnia), oblicz ? 1 : 2);
        EXPECT_EQ(w.tytul, QStringLiteral("Zakres przebiegu"));
        EXPECT_EQ(w.od, QDate(2019, 7, 1));   // the caller's dates, not the working month
        EXPECT_EQ(w.doDnia, QDate(2019, 7, 31));
        EXPECT_FALSE(w.gvat);
        EXPECT_EQ(od, QDate(2019, 9, 10));
        EXPECT_EQ(doDnia, QDate(2019, 8, 20));
    }
}

TEST_P(SummingDialog, TheBookSummingIsShownInTheResultsWindow)
{
    zapis(Firma, {2006, 1, 20}, 7, 60000);
    zapis(Firma, {2006, 2, 10}, 7, 100000);
    zapis(Firma, {2006, 2, 28}, 12, 300);
    zapis(Firma, {2006, 3, 1}, 12, 5000);   // the day after the range
    zapis(-Firma, {2006, 2, 10}, 7, 11);
    for (const int bufor : {0, 1}) {
        SCOPED_TRACE(bufor);
        QString tytul;
        QStringList linie;
        bool panel = false;
        bool pogrubionyNaglowek = false;
        bool zwyklyWiersz = true;
        test::gdyOtwarte<TFZapisyKonfiguracjaSum>([&](TFZapisyKonfiguracjaSum* d) {
            test::gdyOtwarte<TFWyniki>([&](TFWyniki* w) {
                tytul = w->windowTitle();
                linie = w->Memo->toPlainText().split(u'\n');
                panel = w->Panel1->isVisible();
                const QTextDocument* doc = w->Memo->document();
                pogrubionyNaglowek = pogrubiona(doc, 5);
                zwyklyWiersz = pogrubiona(doc, 7);
                if (bufor == 0) {
                    w->resize(760, 560);
                    test::SaveScreenshot(*w, QStringLiteral("book-summing.png"));
                }
                w->reject();
            });
            d->bgJakieSumowac->button(bufor)->click();
            d->BOK->click();
        });
        EXPECT_EQ(WykonajSumowanie(nullptr, QStringLiteral("Sumowanie miesięczne Księgi"), 0), 1);
        EXPECT_EQ(tytul, QStringLiteral("Sumowanie Księgi"));
        EXPECT_TRUE(panel);
        ASSERT_GE(linie.size(), 12);
        EXPECT_EQ(linie[0], QStringLiteral(" Sklep Pod Lipą s.c."));
        EXPECT_EQ(linie[1], QStringLiteral(" SUMOWANIE KSIĘGI. "));
        EXPECT_EQ(linie[2], QStringLiteral(" Rok 2006."));
        EXPECT_EQ(linie[3], bufor ? QStringLiteral(" Dokumenty niezaksięgowane (w buforze)")
                                  : QStringLiteral(" Dokumenty zaksięgowane"));
        EXPECT_EQ(linie[4], QString());
        EXPECT_EQ(linie[5], QStringLiteral("  Kol              Określenie                01.02 - 28.02     01.01 - 28.02"));
        EXPECT_TRUE(pogrubionyNaglowek);
        EXPECT_FALSE(zwyklyWiersz);
        if (bufor == 0) {
            EXPECT_EQ(linie[7], QStringLiteral("   7  Przychód ze sprzedaży towarów             100 000,00       160 000,00"));
            EXPECT_TRUE(linie.contains(
                QStringLiteral("      Limit 0.25% sumy z kolumny 9                  250,00           400,00")));
            EXPECT_TRUE(linie.contains(
                QStringLiteral("      Kwota przekroczenia limitu                     50,00             0,00")));
            EXPECT_TRUE(linie.contains(
                QStringLiteral("      Kwota niewykorzystania limitu                   0,00           100,00")));
        } else {
            EXPECT_EQ(linie[7], QStringLiteral("   7  Przychód ze sprzedaży towarów                  11,00            11,00"));
        }
        EXPECT_EQ(linie.last(), QStringLiteral(" ") + QString(75, u'='));
    }
    EXPECT_TRUE(presenter->messages().isEmpty());
}

TEST_P(SummingDialog, ARefusalShowsTheErrorAndNothingElse)
{
    historia(2007, 3);
    UstawOkresRoboczy(QDate(2007, 1, 10));
    zapis(Firma, {2006, 12, 20}, 7, 100);
    Wyniki().Memo->setPlainText(QStringLiteral("poprzedni"));
    test::gdyOtwarte<TFZapisyKonfiguracjaSum>([](TFZapisyKonfiguracjaSum* d) {
        d->EDataOd->setDate(QDate(2006, 12, 1));
        d->BOK->click();
    });
    EXPECT_EQ(WykonajSumowanie(nullptr, QStringLiteral("Sumowanie miesięczne Księgi"), 0), 0);
    ASSERT_EQ(presenter->messages().size(), 1);
    EXPECT_EQ(presenter->messages()[0].text,
              QStringLiteral("W podanym okresie nastąpiła zmiana charakteru działalności. Nie można dokonać sumowania "
                             "w takim przedziale dat."));
    EXPECT_EQ(presenter->messages()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(presenter->messages()[0].flags & 0xF0, MB_ICONERROR);
    EXPECT_FALSE(Wyniki().isVisible());
    EXPECT_EQ(Wyniki().Memo->toPlainText(), QStringLiteral("poprzedni"));
    Wyniki().Memo->clear();
}

// A register's rows go through their layouts; "Oblicz" for a register runs
// the summing of its variant and side.
TEST_P(SummingDialog, RegisterRowsByLayoutCode)
{
    QTextEdit e;
    const auto zl = [](const char* t) { return *Currency::parse(QString::fromLatin1(t)); };
    const std::array<Currency, 3> netto{zl("100"), zl("20"), zl("3")};
    const std::array<Currency, 3> vat{zl("23"), zl("4.6"), zl("0.69")};
    TFZapisyKonfiguracjaSum::DrukujWiersz(&e, QStringLiteral("Zakupy"), netto, vat, 1, 102);
    TFZapisyKonfiguracjaSum::DrukujWiersz(&e, QStringLiteral("Razem"), netto, vat, 1, 103);
    TFZapisyKonfiguracjaSum::DrukujWiersz(&e, QStringLiteral("Netto"), netto, vat, 1, 105);
    TFZapisyKonfiguracjaSum::DrukujWiersz(&e, QStringLiteral("Dalej"), netto, vat, 1, 4);
    TFZapisyKonfiguracjaSum::DrukujWiersz(&e, QStringLiteral("Netto"), netto, vat, 1, 108);
    const QStringList l = e.toPlainText().split(u'\n');
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0].trimmed(), QStringLiteral("Zakupy"));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("                     Razem..........    100,00")));
    // The empty line of code 103 gave way to the net-only line.
    EXPECT_EQ(l[2], QStringLiteral("                     Netto..........    100,00               20,00                3,00          "));
    EXPECT_EQ(l[3], QString());
    // The line of code 4 gave way too.
    EXPECT_EQ(l[4], QStringLiteral("                     Netto..........    100,00               20,00                3,00"));
    EXPECT_EQ(l[5], QString());
    for (int i : {0, 1, 2, 4})
        EXPECT_TRUE(pogrubiona(e.document(), i)) << i;

    // "Oblicz" for a register: the summing of its variant and side.
    const struct {
        int id, wariant;
        bool naliczony;
        const char* naglowek;
    } rejestry[] = {{21, 1, false, " SPRZEDAŻ W STAWKACH"},
                    {22, 5, false, " Rejestr VAT: Rejestr VAT należny"},
                    {23, 5, true, "    ZAKUPY W STAWKACH"},
                    {24, 2, false, "    ZAKUPY W STAWKACH"}};
    // One purchase of February 2006 in register 23, full deduction at 22 %.
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, MIESIAC_ODLICZENIA_VAT, ODLICZENIE_VAT,"
                        " N22, V22, WARTOSC_NETTO, WARTOSC_VAT) VALUES (901, ?, 23, ?, 1, 10000000, 2200000, 10000000, 2200000)"),
         {Firma, QDate(2006, 2, 1)});
    for (const auto& r : rejestry) {
        rejestr(r.id, r.wariant);
        QString tekst;
        const bool naliczony = r.naliczony;
        const bool zdjecie = r.id == 23;
        test::gdyOtwarte<TFZapisyKonfiguracjaSum>([&tekst, naliczony, zdjecie](TFZapisyKonfiguracjaSum* d) {
            test::gdyOtwarte<TFWyniki>([&tekst, zdjecie](TFWyniki* w) {
                tekst = w->windowTitle() + u'\n' + w->Memo->toPlainText();
                if (zdjecie) {
                    w->resize(900, 480);
                    test::SaveScreenshot(*w, QStringLiteral("bbvat-purchase-summing.png"));
                }
                w->reject();
            });
            if (naliczony)
                d->BNaliczony->click();
            d->BOK->click();
        });
        EXPECT_EQ(WykonajSumowanie(nullptr, QStringLiteral("Sumowanie rejestru"), r.id), 1);
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Sumowanie rejestru VAT\n Sklep Pod Lipą s.c.\n"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(u'\n' + QString::fromUtf8(r.naglowek))) << tekst.toStdString();
        EXPECT_EQ(tekst.contains(QStringLiteral("22%..........  1 000,00    220,00")), r.id == 23) << tekst.toStdString();
    }
    EXPECT_TRUE(presenter->messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, SummingDialog, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse_ui::summing_dialog_test
