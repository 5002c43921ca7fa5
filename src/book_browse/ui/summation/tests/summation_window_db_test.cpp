// SPDX-License-Identifier: GPL-3.0-or-later
// The summation window by categories offscreen: the mode by the register's
// variant, the date and activity checks (a refusal leaves the trees whole),
// the book's two layouts by date, the derived rows, the categories and
// classifications below the columns, the expand levels, the colours, the
// cumulative-range switch and the print-outs of both layouts.
#include "book_browse_ui/summation/summation_window.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "framework/tree_grid/tree_grid_rules.h"
#include "rights_fixture.h"
#include "shell/context/working_period.h"
#include "support/screenshots.h"
#include "support/when_modal.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>

namespace qx::book_browse_ui::summation_window_test {
namespace {

constexpr int Firma = 7;

Currency zl(const char* tekst)
{
    return *Currency::parse(QString::fromLatin1(tekst));
}

QString bezTwardych(QString s)
{
    return s.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
}

QString sumkk_test_kwota(Currency c)
{
    return bezTwardych(FormatujWgWzorca(c, QStringLiteral("# ### ### ##0.00")));
}

// A procedure row of the book: id, category, root, name, and the period /
// cumulative amount at places (K7=0, K8=2, ... K16=18, count=20).
std::unique_ptr<TDaneWezla> rekord(int id, int grupa, int korzen, const QString& nazwa,
                                   std::initializer_list<std::pair<int, Currency>> kwoty)
{
    auto d = std::make_unique<TDaneWezla>();
    d->IdKlasyfikacji = id;
    d->IdGrupyKlasyfikacji = grupa;
    d->IdKorzenia = korzen;
    d->Nazwa = nazwa;
    for (const auto& k : kwoty)
        d->Kwoty[size_t(k.first)] = k.second;
    return d;
}

// Each displayed row as "level|label|col1|col2".
QStringList wiersze(TFlyTreeView* t, int kolumny = 3)
{
    QStringList w;
    for (QTreeWidgetItem* i : WyswietloneWiersze(t)) {
        QString s = QString::number(PoziomWezla(i));
        for (int k = 0; k < kolumny; ++k)
            s += u'|' + bezTwardych(i->text(k));
        w << s;
    }
    return w;
}

QTreeWidgetItem* poTagu(TFlyTreeView* t, int tag)
{
    return WezelWgTagu(t, tag);
}

class SummationWindow : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        DataM = dm.get();
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        presenter = std::make_unique<RecordingPresenter>();
        Wyniki().PrzygotujPrzyStarcie();
        AktualnaFirma = TAktualnaFirma{};
        AktualnaFirma.Id = Firma;
        AktualnaFirma.NazwaPelna = QStringLiteral("Hurtownia Zając sp.j.");
        AktualnaFirma.IdRodzaju = 1;
        UstawOkresRoboczy(QDate(2006, 3, 10));
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (?, 'Hurtownia', 1)"), {Firma});
        historia(2000, 1);
        okno = std::make_unique<TFZapisyKonfiguracjaSumKK>();
    }
    void TearDown() override
    {
        okno.reset();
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
    void rejestr(int id, int wariant)
    {
        exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) "
                            "VALUES (?, ?, 'Sprzedaż krajowa', ?, 1)"),
             {id, Firma, wariant});
    }

    // The book laid out for the range and filled from the records.
    void ksiega(const QDate& od, const QDate& doDnia, std::vector<std::unique_ptr<TDaneWezla>> rekordy)
    {
        okno->Tryb = 0;
        okno->EDataOd->setDate(od);
        okno->EDataDo->setDate(doDnia);
        okno->ZwolnijRekordy();
        okno->PrzygotujUkladKsiegi(od, doDnia);
        okno->ListaWezlow = std::move(rekordy);
        okno->WypelnijKsiege();
    }
    // A totals row, a category (id 5) with K10 only, a second category (6)
    // with K7 and K9 whose classification 61 has a child 62 (one level
    // down) and a zero classification 63.
    std::vector<std::unique_ptr<TDaneWezla>> przyklad()
    {
        std::vector<std::unique_ptr<TDaneWezla>> v;
        v.push_back(rekord(0, 0, 0, QStringLiteral("Razem"),
                           {{0, zl("1000")}, {1, zl("3000")}, {4, zl("1000")}, {5, zl("3000")}, {6, zl("200")},
                            {7, zl("400")}, {14, zl("100")}, {15, zl("150")}, {20, Currency::fromWhole(4)},
                            {21, Currency::fromWhole(9)}}));
        v.push_back(rekord(-5, 5, 0, QStringLiteral("Towary"), {{6, zl("200")}, {7, zl("400")}}));
        v.push_back(rekord(-6, 6, 0, QStringLiteral("Sklepy"), {{0, zl("1000")}, {4, zl("1000")}, {5, zl("1000")}}));
        v.push_back(rekord(61, 6, 0, QStringLiteral("Kraków"), {{0, zl("700")}, {4, zl("700")}}));
        v.push_back(rekord(62, 6, 61, QStringLiteral("Kazimierz"), {{0, zl("300")}, {4, zl("300")}}));
        v.push_back(rekord(63, 6, 0, QStringLiteral("Gdańsk"), {}));
        return v;
    }
    QString druk(int strona)
    {
        okno->pcSumowania->setCurrentIndex(strona);
        QString tekst;
        int orientacja = -1;
        test::gdyOtwarte<TFWyniki>([&tekst, &orientacja](TFWyniki* w) {
            tekst = bezTwardych(w->Memo->toPlainText());
            orientacja = w->OrientacjaWydruku;
            w->reject();
        });
        okno->BDrukujClick();
        orientacjaWydruku = orientacja;
        return tekst;
    }

    std::unique_ptr<RecordingPresenter> presenter;
    std::unique_ptr<TFZapisyKonfiguracjaSumKK> okno;
    QTemporaryDir folder;
    int licznik = 100;
    int orientacjaWydruku = -1;
};

TEST_P(SummationWindow, TheModeFollowsTheRegistersVariant)
{
    rejestr(11, 1);
    rejestr(14, 4);
    rejestr(15, 5);
    rejestr(12, 2);
    struct Przypadek {
        int rejestr;
        int tryb;
        int oczekiwany;
        bool gvat;
    };
    const Przypadek przypadki[] = {{11, 0, 1, false}, {14, 0, 4, true}, {15, 3, 4, true},
                                   {12, 1, 5, false}, {0, 3, 3, false}, {0, 2, 2, false}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.rejestr);
        TFZapisyKonfiguracjaSumKK o;
        int tryb = -1;
        bool gvat = false;
        bool nalezny = false;
        test::gdyOtwarte<TFZapisyKonfiguracjaSumKK>([&](TFZapisyKonfiguracjaSumKK* w) {
            tryb = w->Tryb;
            gvat = w->GVAT->isVisible();
            nalezny = w->BNalezny->isChecked();
            w->BAnuluj->click();
        });
        o.ShowMe(QStringLiteral("Sumowanie"), p.rejestr, p.tryb);
        EXPECT_EQ(tryb, p.oczekiwany);
        EXPECT_EQ(gvat, p.gvat);
        EXPECT_TRUE(nalezny);
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Sumowanie"));
    }
}

TEST_P(SummationWindow, AStartAfterTheEndIsRefusedAndTheTreesStay)
{
    ksiega({2006, 3, 1}, {2006, 3, 31}, przyklad());
    const QStringList przed = wiersze(okno->FT);
    okno->EDataOd->setDate(QDate(2006, 4, 1));
    okno->BSumowanieClick();
    ASSERT_EQ(presenter->messages().size(), 1);
    EXPECT_EQ(presenter->messages()[0].text, QStringLiteral("Data początkowa musi poprzedzać datę końcową"));
    EXPECT_EQ(presenter->messages()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(presenter->messages()[0].flags, MB_ICONERROR | MB_OKCANCEL);
    EXPECT_EQ(wiersze(okno->FT), przed);
    EXPECT_EQ(okno->ListaWezlow.size(), 6u);
    EXPECT_NE(DaneWezla(okno->FT->topLevelItem(0)->child(0)), nullptr);
}

TEST_P(SummationWindow, AChangeOfActivityIsRefusedOnlyInTheBookLumpSumAndRentalModes)
{
    historia(2007, 3);
    const QString zmiana = QStringLiteral("W podanym okresie nastąpiła zmiana charakteru działalności. Nie można "
                                          "dokonać sumowania w takim przedziale dat");
    struct Przypadek {
        int tryb;
        QString komunikat;
    };
    // Modes 1, 4 and 5 sum over the change without a word.
    rejestr(11, 1);
    okno->IdRejestru = 11;
    const Przypadek przypadki[] = {{0, zmiana},    {2, zmiana},    {3, zmiana},
                                   {1, QString()}, {4, QString()}, {5, QString()}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tryb);
        presenter->clear();
        ksiega({2006, 12, 1}, {2007, 1, 31}, przyklad());
        const QStringList przed = wiersze(okno->FT);
        okno->Tryb = p.tryb;
        okno->BSumowanieClick();
        if (p.komunikat.isEmpty()) {
            EXPECT_TRUE(presenter->messages().isEmpty());
            // VAT input of nothing is an empty tree.
            if (p.tryb == 5) {
                EXPECT_EQ(okno->FT->topLevelItemCount(), 0);
            } else {
                EXPECT_EQ(okno->FT->topLevelItem(0)->text(0), p.tryb == 1 ? QStringLiteral("SPRZEDAŻ")
                                                                          : QStringLiteral("Wewnątrzwspólnotowe nabycie towarów"));
            }
            EXPECT_EQ(okno->FT->headerItem()->text(0), p.tryb == 1   ? QStringLiteral("Pozycja")
                                                       : p.tryb == 4 ? QStringLiteral("OKREŚLENIE")
                                                                     : QStringLiteral("Pozycja"));
            EXPECT_FALSE(okno->ListaWezlow.empty());
            continue;
        }
        ASSERT_FALSE(presenter->messages().isEmpty());
        EXPECT_EQ(presenter->messages()[0].text, p.komunikat);
        if (p.tryb == 0 || p.tryb == 2 || p.tryb == 3) {
            EXPECT_EQ(presenter->messages()[0].caption, QStringLiteral("Błąd"));
            EXPECT_EQ(presenter->messages()[0].flags, MB_ICONERROR | MB_OK);
            // Refused before the previous sum went: the rows keep their records.
            EXPECT_EQ(wiersze(okno->FT), przed);
            EXPECT_EQ(okno->ListaWezlow.size(), 6u);
            EXPECT_NE(DaneWezla(okno->FT->topLevelItem(0)->child(0)), nullptr);
        } else {
            EXPECT_TRUE(okno->ListaWezlow.empty());
        }
    }
}

// The whole road over the program's procedure: an entry of column 7 with
// a classification and its child, one of column 10 in the buffer.
TEST_P(SummationWindow, TheBookSumsTheFirmsEntriesThroughItsProcedure)
{
    exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES (1, 'Koszty', ?, 1)"),
         {Firma});
    exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM) "
                        "VALUES (10, 0, 1, 'Biuro', 1), (11, 10, 1, 'Papier', 2)"));
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1) "
                        "VALUES (501, ?, ?, 7, ?), (502, ?, ?, 10, ?)"),
         {Firma, QDate(2006, 3, 5), qlonglong(zl("1000").raw()), -Firma, QDate(2006, 3, 6), qlonglong(zl("40").raw())});
    exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (501, 11)"));
    struct Przypadek {
        int bufor;
        QStringList wiersze;
    };
    const Przypadek przypadki[] = {
        {0,
         {"0| 7.Przychód ze sprzedaży towarów|1 000,00|1 000,00", "1|Koszty|1 000,00|1 000,00",
          "0| 8.Pozostałe przychody|0,00|0,00"}},
        {1, {"0| 7.Przychód ze sprzedaży towarów|0,00|0,00", "0| 8.Pozostałe przychody|0,00|0,00"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.bufor);
        okno->Tryb = 0;
        okno->EDataOd->setDate(QDate(2006, 3, 1));
        okno->EDataDo->setDate(QDate(2006, 3, 31));
        okno->bgJakieSumowac->button(p.bufor)->setChecked(true);
        okno->BSumowanieClick();
        EXPECT_TRUE(presenter->messages().isEmpty());
        TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, 1);
        EXPECT_EQ(wiersze(okno->FT).mid(0, p.wiersze.size()), p.wiersze);
        EXPECT_EQ(bezTwardych(poTagu(okno->FT, 3)->text(1)), p.bufor ? QStringLiteral("40,00") : QStringLiteral("0,00"));
        EXPECT_EQ(bezTwardych(poTagu(okno->FT, 15)->text(1)), QStringLiteral("1"));
    }
    // Layout 2 follows the classification tree: Papier below Biuro.
    okno->bgJakieSumowac->button(0)->setChecked(true);
    okno->BSumowanieClick();
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, -1);
    EXPECT_EQ(wiersze(okno->FT1, 2), (QStringList{"0|Całość|1 000,00", "1|Koszty|1 000,00", "2|Biuro|0,00",
                                                  "3|Papier|1 000,00"}));
}

TEST_P(SummationWindow, TheBooksRowsFollowTheDates)
{
    struct Przypadek {
        QDate od;
        QDate doDnia;
        int ksiega2007;
        QString wiersz5; // empty: hidden
        bool limity;
        QString wiersz9;
        QString wiersz12;
        QString kolumna6; // layout 2's K12 column, empty when hidden
    };
    const Przypadek przypadki[] = {
        {{2006, 3, 1}, {2006, 3, 31}, 0, QStringLiteral("12.Koszty reprezentacji i reklamy"), true,
         QStringLiteral("13.Koszty wynagrodzenia w gotówce"), QStringLiteral("   Razem koszty  (10-14)"),
         QStringLiteral("Kolumna 12")},
        {{2006, 12, 1}, {2007, 1, 31}, 0, QStringLiteral("12.Koszty reklamy"), false,
         QStringLiteral("13.Koszty wynagrodzenia w gotówce"), QStringLiteral("   Razem koszty  (10-14)"),
         QStringLiteral("Kolumna 12")},
        {{2008, 5, 1}, {2008, 5, 31}, 0, QString(), false, QStringLiteral("12.Koszty wynagrodzenia w gotówce"),
         QStringLiteral("   Razem koszty  (10-13)"), QString()},
        {{2007, 4, 1}, {2007, 4, 30}, 0, QStringLiteral("12.Koszty reklamy"), false,
         QStringLiteral("13.Koszty wynagrodzenia w gotówce"), QStringLiteral("   Razem koszty  (10-14)"),
         QStringLiteral("Kolumna 12")},
        {{2007, 4, 1}, {2007, 4, 30}, 1, QString(), false, QStringLiteral("12.Koszty wynagrodzenia w gotówce"),
         QStringLiteral("   Razem koszty  (10-13)"), QString()},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(qPrintable(p.od.toString() + QString::number(p.ksiega2007)));
        AktualnaFirma.Ksiega2007 = p.ksiega2007;
        ksiega(p.od, p.doDnia, przyklad());
        QTreeWidgetItem* w5 = poTagu(okno->FT, 5);
        EXPECT_EQ(w5->isHidden(), p.wiersz5.isEmpty());
        EXPECT_EQ(IndeksObrazkaStanu(w5), p.wiersz5.isEmpty() ? 1 : 2);
        if (!p.wiersz5.isEmpty()) {
            EXPECT_EQ(w5->text(0), p.wiersz5);
        }
        for (int tag = 6; tag <= 8; ++tag)
            EXPECT_EQ(poTagu(okno->FT, tag)->isHidden(), !p.limity);
        EXPECT_EQ(poTagu(okno->FT, 9)->text(0), p.wiersz9);
        EXPECT_EQ(poTagu(okno->FT, 12)->text(0), p.wiersz12);
        EXPECT_EQ(okno->FT1->isColumnHidden(6), p.kolumna6.isEmpty());
        if (!p.kolumna6.isEmpty()) {
            EXPECT_EQ(okno->FT1->headerItem()->text(6), p.kolumna6);
        }
        EXPECT_EQ(okno->FT->headerItem()->text(1),
                  p.od.toString(QStringLiteral("dd.MM.yyyy")) + " - " + p.doDnia.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(okno->FT->headerItem()->text(2),
                  "01.01." + QString::number(p.od.year()) + " - " + p.doDnia.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

TEST_P(SummationWindow, TheLimitRowsComeFromTheExactLimit)
{
    struct Przypadek {
        const char* k9;
        const char* k12;
        QString limit;
        QString ponad;
        QString niewykorzystane;
    };
    const Przypadek przypadki[] = {
        {"100000", "300", "250,00", "50,00", "0,00"},
        {"100000", "200", "250,00", "0,00", "50,00"},
        {"100000", "250", "250,00", "0,00", "0,00"},
        // 250,005 exact: the excess over it is 0,005 and shows 0,01, which a
        // limit rounded first (250,01) would lose.
        {"100002", "250.01", "250,01", "0,01", "0,00"},
        {"100002", "250", "250,01", "0,00", "0,01"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.k12);
        std::vector<std::unique_ptr<TDaneWezla>> v;
        v.push_back(rekord(0, 0, 0, QString(), {{4, zl(p.k9)}, {5, zl(p.k9)}, {10, zl(p.k12)}, {11, zl("0")}}));
        ksiega({2006, 3, 1}, {2006, 3, 31}, std::move(v));
        EXPECT_EQ(bezTwardych(poTagu(okno->FT, 6)->text(1)), p.limit);
        EXPECT_EQ(bezTwardych(poTagu(okno->FT, 7)->text(1)), p.ponad);
        EXPECT_EQ(bezTwardych(poTagu(okno->FT, 8)->text(1)), p.niewykorzystane);
        // The cumulative K12 is 0: all of the cumulative limit is unused.
        EXPECT_EQ(bezTwardych(poTagu(okno->FT, 7)->text(2)), QStringLiteral("0,00"));
        EXPECT_EQ(bezTwardych(poTagu(okno->FT, 8)->text(2)), bezTwardych(poTagu(okno->FT, 6)->text(2)));
    }
}

TEST_P(SummationWindow, CostsIncomeAndTheCountAreDerivedFromTheTotals)
{
    std::vector<std::unique_ptr<TDaneWezla>> v;
    v.push_back(rekord(0, 0, 0, QString(),
                       {{4, zl("10000")}, {5, zl("20000")}, {6, zl("1000")}, {7, zl("2000")}, {8, zl("100.50")},
                        {9, zl("200")}, {10, zl("50")}, {11, zl("60")}, {12, zl("3000")}, {13, zl("6000")},
                        {14, zl("7000")}, {15, zl("14000")}, {16, zl("999")}, {20, Currency::fromWhole(1234)},
                        {21, Currency::fromWhole(5)}}));
    ksiega({2006, 3, 1}, {2006, 3, 31}, std::move(v));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 12)->text(1)), QStringLiteral("11 150,50"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 12)->text(2)), QStringLiteral("22 260,00"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 13)->text(1)), QStringLiteral("-1 150,50"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 13)->text(2)), QStringLiteral("-2 260,00"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 15)->text(1)), QStringLiteral("1 234"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 15)->text(2)), QStringLiteral("5"));
}

TEST_P(SummationWindow, CategoriesAndClassificationsHangBelowTheirColumns)
{
    ksiega({2006, 3, 1}, {2006, 3, 31}, przyklad());
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, -1);
    const QStringList w = wiersze(okno->FT);
    // "Towary" (K10 only) below column 10 alone; "Sklepy" below 7 and 9
    // with its classification and the child one level down; the zero
    // classification nowhere.
    const QStringList oczekiwane{
        "0| 7.Przychód ze sprzedaży towarów|1 000,00|3 000,00",
        "1|Sklepy|1 000,00|0,00",
        "2|Kraków|700,00|0,00",
        "3|Kazimierz|300,00|0,00",
        "0| 8.Pozostałe przychody|0,00|0,00",
        "0| 9.Razem przychody|1 000,00|3 000,00",
        "1|Sklepy|1 000,00|1 000,00",
        "2|Kraków|700,00|0,00",
        "3|Kazimierz|300,00|0,00",
        "0|10.Zakup towarów handlowych|200,00|400,00",
        "1|Towary|200,00|400,00",
        "0|11.Koszty uboczne zakupu|0,00|0,00",
        "0|12.Koszty reprezentacji i reklamy|0,00|0,00",
        "0|   Limit 0.25% sumy z kolumny 9|2,50|7,50",
        "0|   Kwota przekroczenia limitu|0,00|0,00",
        "0|   Kwota niewykorzystania limitu|2,50|7,50",
        "0|13.Koszty wynagrodzenia w gotówce|0,00|0,00",
        "0|14.Pozostałe wydatki|100,00|150,00",
        "0|15.Razem wydatki (12-14)|0,00|0,00",
        "0|   Razem koszty  (10-14)|300,00|550,00",
        "0|   DOCHÓD|700,00|2 450,00",
        "0|16.Inne|0,00|0,00",
        "0|   Ilość zaksięgowanych dokumentów|4|9",
    };
    EXPECT_EQ(w, oczekiwane);
    // Layout 2 shows every category and classification, zero or not.
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, -1);
    QStringList u2;
    for (const QString& s : wiersze(okno->FT1, 5))
        u2 << s;
    EXPECT_EQ(u2, (QStringList{"0|Całość|1 000,00|0,00|1 000,00|200,00", "1|Towary|0,00|0,00|0,00|200,00",
                               "1|Sklepy|1 000,00|0,00|1 000,00|0,00", "2|Kraków|700,00|0,00|700,00|0,00",
                               "3|Kazimierz|300,00|0,00|300,00|0,00", "2|Gdańsk|0,00|0,00|0,00|0,00"}));
}

TEST_P(SummationWindow, EveryRecordIsOwnedOnceAndForgottenOnRelease)
{
    ksiega({2006, 3, 1}, {2006, 3, 31}, przyklad());
    int wlasne = 0;
    int wskazane = 0;
    for (TFlyTreeView* t : {okno->FT, okno->FT1}) {
        for (QTreeWidgetItemIterator it(t); *it; ++it) {
            auto* n = TFlyTreeView::Node(*it);
            auto* d = n ? dynamic_cast<TDaneWezlaNode*>(n->Data()) : nullptr;
            if (!d)
                continue;
            if (d->Wlasny()) {
                ++wlasne;
                EXPECT_EQ(t, okno->FT);
                EXPECT_GT(d->Dane()->IdKlasyfikacji, 0);
            } else {
                ++wskazane;
                const bool zListy = std::any_of(okno->ListaWezlow.begin(), okno->ListaWezlow.end(),
                                                [d](const auto& r) { return r.get() == d->Dane(); });
                EXPECT_TRUE(zListy);
            }
        }
    }
    // FT: Kraków and Kazimierz below columns 7 and 9 own theirs; Sklepy
    // twice and Towary point. FT1: Całość and all five rows point.
    EXPECT_EQ(wlasne, 4);
    EXPECT_EQ(wskazane, 3 + 6);
    okno->ZwolnijRekordy();
    EXPECT_TRUE(okno->ListaWezlow.empty());
    EXPECT_EQ(okno->WierszSumy, nullptr);
    for (TFlyTreeView* t : {okno->FT, okno->FT1})
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            EXPECT_EQ(DaneWezla(*it), nullptr);
    // A second release has nothing left to free.
    okno->ZwolnijRekordy();
}

TEST_P(SummationWindow, TheMenusExpandToTheirLevels)
{
    ksiega({2006, 3, 1}, {2006, 3, 31}, przyklad());
    auto pozycja = [](QMenu* m, const QString& tekst) {
        for (QAction* a : m->actions())
            if (a->text() == tekst)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    struct Przypadek {
        QString tekst;
        int wierszy;
    };
    // 16 rows of which tag 5 is shown before 2007 and none hidden: 16 top
    // rows; level 1 adds Sklepy twice and Towary; all adds 4 classifications.
    const Przypadek przypadki[] = {{QStringLiteral("Pokaż wszystko"), 23},
                                   {QStringLiteral("Kolumny i kategorie"), 19},
                                   {QStringLiteral("Tylko kolumny księgi"), 16},
                                   {QStringLiteral("Ukryj wszystko"), 16},
                                   {QStringLiteral("Pokaż wszystko"), 23}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(qPrintable(p.tekst));
        QAction* a = pozycja(okno->pmMenuKsiega, p.tekst);
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(WyswietloneWiersze(okno->FT).size(), p.wierszy);
    }
    const Przypadek uklad2[] = {{QStringLiteral("Pokaż wszystko"), 6},
                                {QStringLiteral("Kategorie bez klasyfikacji"), 3},
                                {QStringLiteral("Ukryj wszystko"), 1}};
    for (const Przypadek& p : uklad2) {
        SCOPED_TRACE(qPrintable(p.tekst));
        QAction* a = pozycja(okno->pmMenuKsiega01, p.tekst);
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(WyswietloneWiersze(okno->FT1).size(), p.wierszy);
    }
    EXPECT_TRUE(okno->pmMenuKsiega01->actions().contains(okno->NarastKsiega));
}

TEST_P(SummationWindow, ColoursFollowTheLevelWhenTicked)
{
    ksiega({2006, 3, 1}, {2006, 3, 31}, przyklad());
    QTreeWidgetItem* g = poTagu(okno->FT, 0);
    QTreeWidgetItem* k = g->child(0)->child(0)->child(0);
    okno->cbUzyjKolorow->setChecked(true);
    EXPECT_EQ(g->background(1).color(), QColor(100, 100, 254));
    EXPECT_EQ(g->child(0)->background(0).color(), QColor(100, 130, 254));
    EXPECT_EQ(k->background(2).color(), QColor(100, 190, 254));
    EXPECT_TRUE(g->font(0).bold());
    EXPECT_FALSE(g->child(0)->font(0).bold());
    EXPECT_EQ(okno->FT1->topLevelItem(0)->background(0).color(), QColor(100, 100, 254));
    okno->cbUzyjKolorow->setChecked(false);
    EXPECT_EQ(g->data(1, Qt::BackgroundRole), QVariant());
}

TEST_P(SummationWindow, TheRangeSwitchFlipsCaptionsAndANewSumPutsThemBack)
{
    ksiega({2006, 3, 1}, {2006, 3, 31}, przyklad());
    okno->FormShow(); // the opening captions, over the empty book
    ksiega({2006, 3, 1}, {2006, 3, 31}, przyklad());
    presenter->clear();
    QAction* n = okno->NarastKsiega;
    EXPECT_EQ(n->text(), QStringLiteral("Zakres od :  01.01.2006 do 31.03.2006"));
    EXPECT_EQ(n->data().toInt(), 1);
    QTreeWidgetItem* calosc = okno->FT1->topLevelItem(0);
    EXPECT_EQ(bezTwardych(calosc->text(1)), QStringLiteral("1 000,00"));
    n->trigger();
    EXPECT_EQ(n->data().toInt(), 0);
    EXPECT_EQ(n->text(), QStringLiteral("Zakres od :  01.03.2006 do 31.03.2006"));
    EXPECT_EQ(okno->FT1->headerItem()->text(0), QStringLiteral("Opis. Kwoty za okres od 01.01.2006 do 31.03.2006"));
    calosc = okno->FT1->topLevelItem(0);
    EXPECT_EQ(bezTwardych(calosc->text(1)), QStringLiteral("3 000,00"));
    EXPECT_EQ(calosc->childCount(), 2);
    // The print of layout 2 heads the period with 1 January; layout 1 not.
    EXPECT_TRUE(druk(1).section(u'\n', 1, 1) == QStringLiteral("Zakres od :  01.01.2006 do 31.03.2006"));
    EXPECT_TRUE(druk(0).section(u'\n', 1, 1) == QStringLiteral("Zakres od :  01.03.2006 do 31.03.2006"));
    n->trigger();
    EXPECT_EQ(n->data().toInt(), 1);
    EXPECT_EQ(n->text(), QStringLiteral("Zakres od :  01.01.2006 do 31.03.2006"));
    EXPECT_EQ(okno->FT1->headerItem()->text(0), QStringLiteral("Opis. Kwoty za okres od 01.03.2006 do 31.03.2006"));
    EXPECT_EQ(bezTwardych(okno->FT1->topLevelItem(0)->text(1)), QStringLiteral("1 000,00"));
    n->trigger();
    ASSERT_EQ(n->data().toInt(), 0);
    // A new sum: the switch and the caption are back at the period.
    okno->BSumowanieClick();
    EXPECT_EQ(n->data().toInt(), 1);
    EXPECT_EQ(n->text(), QStringLiteral("Zakres od :  01.01.2006 do 31.03.2006"));
    EXPECT_EQ(okno->FT1->headerItem()->text(0), QStringLiteral("Opis. Kwoty za okres od 01.03.2006 do 31.03.2006"));
}

TEST_P(SummationWindow, TheLayoutOnePrintOut)
{
    ksiega({2006, 3, 1}, {2006, 3, 31}, przyklad());
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, 1);
    const QString tekst = druk(0);
    EXPECT_EQ(orientacjaWydruku, 0);
    const QStringList l = tekst.split(u'\n');
    ASSERT_GE(l.size(), 12);
    EXPECT_EQ(l[0], QStringLiteral("Hurtownia Zając sp.j."));
    EXPECT_EQ(l[1], QStringLiteral("Zakres od :  01.03.2006 do 31.03.2006"));
    EXPECT_EQ(l[2], QStringLiteral("Sumowanie księgi "));
    EXPECT_EQ(l[3], QString(80, u'='));
    EXPECT_EQ(l[4], QString());
    EXPECT_EQ(l[5], "Kol" + QString(20, u' ') + "Określenie" + QString(21, u' ') + "01.03-31.03  01.01 - 31.03");
    EXPECT_EQ(l[6], QString(80, u'='));
    EXPECT_EQ(l[7], QString());
    const QString siodma = " 7.Przychód ze sprzedaży towarów" + QString(18, u'_') + "       1 000,00       3 000,00";
    EXPECT_EQ(l[8], siodma);
    EXPECT_EQ(l[9], "    Sklepy" + QString(40, u'_') + "       1 000,00           0,00");
    EXPECT_EQ(l[10], QString());
    EXPECT_EQ(l.last(), QString(80, u'='));
    // Printing again gives the same text.
    EXPECT_EQ(druk(0), tekst);
    // Only the top rows: each regular, without empty lines between.
    okno->pmMenuKsiega->actions().at(2)->trigger();
    const QStringList g = druk(0).split(u'\n');
    EXPECT_EQ(g.size(), 7 + 16 + 1);
    EXPECT_EQ(g[7], siodma);
    EXPECT_EQ(g[8], " 8.Pozostałe przychody" + QString(28, u'_') + "           0,00           0,00");
}

TEST_P(SummationWindow, TheLayoutTwoPrintOutsWidthByTheBooksLayout)
{
    struct Przypadek {
        QDate od;
        int szerokosc;
        QString ostatnia;
    };
    const Przypadek przypadki[] = {{{2006, 3, 1}, 150, QStringLiteral("Kol. 16")},
                                   {{2008, 3, 1}, 138, QStringLiteral("Kol. 15")}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.szerokosc);
        ksiega(p.od, p.od.addDays(30), przyklad());
        TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, -1);
        const QStringList l = druk(1).split(u'\n');
        EXPECT_EQ(orientacjaWydruku, 1);
        EXPECT_EQ(Wyniki().OrientacjaWydruku, 0);
        ASSERT_GE(l.size(), 12);
        EXPECT_EQ(l[3], QString(p.szerokosc, u'='));
        EXPECT_EQ(l[5].size(), p.szerokosc);
        EXPECT_TRUE(l[5].startsWith("POZYCJA" + QString(29, u' ') + "Kol. 7      Kol. 8"));
        EXPECT_TRUE(l[5].endsWith(QStringLiteral("     ") + p.ostatnia));
        EXPECT_EQ(l[7], QString());
        EXPECT_EQ(l[8].size(), p.szerokosc);
        EXPECT_TRUE(l[8].startsWith("Całość" + QString(24, u'_') + "    1 000,00        0,00    1 000,00"));
        EXPECT_EQ(l[9], QString());
        EXPECT_TRUE(l[10].startsWith("   Towary" + QString(21, u'_') + "        0,00"));
        EXPECT_TRUE(l[13].startsWith("         Kazimierz" + QString(12, u'.') + "      300,00"));
        EXPECT_EQ(l.last(), QString(p.szerokosc, u'='));
    }
}

// The rental register: places 0 income, 1 expense, 2 and 3 the same from
// 1 January. Categories first, then the totals, then classifications; a
// category after the totals row is left out of layout 1.
class SummationWindowRental : public SummationWindow {
protected:
    void najem(std::vector<std::unique_ptr<TDaneWezla>> rekordy)
    {
        okno->Tryb = 3;
        okno->EDataOd->setDate(QDate(2006, 3, 1));
        okno->EDataDo->setDate(QDate(2006, 3, 31));
        okno->ZwolnijRekordy();
        okno->PrzygotujUkladNajmu(QDate(2006, 3, 1), QDate(2006, 3, 31));
        okno->ListaWezlow = std::move(rekordy);
        okno->WypelnijNajem();
    }
    std::vector<std::unique_ptr<TDaneWezla>> przykladNajmu()
    {
        std::vector<std::unique_ptr<TDaneWezla>> v;
        v.push_back(rekord(-1, 1, 0, QStringLiteral("Lokale"), {{0, zl("500")}, {2, zl("1500")}}));
        v.push_back(rekord(-2, 2, 0, QStringLiteral("Remonty"), {{1, zl("0")}, {3, zl("2500")}}));
        v.push_back(rekord(0, 0, 0, QString(), {{0, zl("500")}, {1, zl("800")}, {2, zl("1500")}, {3, zl("2500")}}));
        v.push_back(rekord(-3, 3, 0, QStringLiteral("Po sumie"), {{0, zl("9")}, {2, zl("9")}}));
        v.push_back(rekord(11, 1, 0, QStringLiteral("Biuro"), {{0, zl("200")}, {2, zl("200")}}));
        v.push_back(rekord(21, 2, 0, QStringLiteral("Dach"), {{3, zl("100")}}));
        return v;
    }
};

TEST_P(SummationWindowRental, IncomeExpenseAndTheirCategories)
{
    najem(przykladNajmu());
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, -1);
    EXPECT_EQ(wiersze(okno->FT), (QStringList{"0|Przychód|500,00|1 500,00", "1|Lokale|500,00|1 500,00",
                                              "2|Biuro|200,00|200,00", "0|Rozchód|800,00|2 500,00",
                                              "1|Remonty|0,00|2 500,00", "2|Dach|0,00|100,00",
                                              "0|Dochód|-300,00|-1 000,00"}));
    EXPECT_EQ(okno->FT->headerItem()->text(0), QStringLiteral("Określenie"));
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, -1);
    EXPECT_EQ(wiersze(okno->FT1, 4),
              (QStringList{"0|Całość|500,00|800,00|-300,00", "1|Lokale|500,00|0,00|500,00", "2|Biuro|200,00|0,00|200,00",
                           "1|Remonty|0,00|0,00|0,00", "2|Dach|0,00|0,00|0,00", "1|Po sumie|9,00|0,00|9,00"}));
    okno->NarastNajem->trigger();
    // The refill rebuilds the rows below "Całość" collapsed.
    EXPECT_EQ(wiersze(okno->FT1, 4).at(2), QStringLiteral("1|Remonty|0,00|2 500,00|-2 500,00"));
    // "Bez kategorii" leaves the three fixed rows; the print follows.
    okno->pmMenuNajem->actions().at(2)->trigger();
    EXPECT_EQ(WyswietloneWiersze(okno->FT).size(), 3);
}

TEST_P(SummationWindowRental, BothPrintOuts)
{
    najem(przykladNajmu());
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, 1);
    const QStringList l = druk(0).split(u'\n');
    EXPECT_EQ(orientacjaWydruku, 0);
    ASSERT_EQ(l.size(), 16);
    EXPECT_EQ(l[2], QStringLiteral("Sumowanie ewidencji przychodu i rozchodu "));
    EXPECT_EQ(l[3], QString(50, u'='));
    EXPECT_EQ(l[5], "Kol" + QString(20, u' ') + "Określenie" + QString(21, u' ') + "01.03-31.03  01.01 - 31.03");
    EXPECT_EQ(l[6], QString(80, u'='));
    EXPECT_EQ(l[7], QString());
    EXPECT_EQ(l[8], "Przychód" + QString(42, u'_') + "         500,00       1 500,00");
    EXPECT_EQ(l[9], "    Lokale" + QString(40, u'_') + "         500,00       1 500,00");
    EXPECT_EQ(l[14], "Dochód" + QString(44, u'_') + "        -300,00      -1 000,00");
    EXPECT_EQ(l[15], QString(80, u'='));
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, -1);
    const QStringList u = druk(1).split(u'\n');
    ASSERT_EQ(u.size(), 15);
    EXPECT_EQ(u[3], QString(80, u'='));
    EXPECT_EQ(u[5], "POZYCJA" + QString(23, u' ') + "    Przychód     Rozchód      Dochód");
    EXPECT_EQ(u[8], "Całość" + QString(24, u'_') + "      500,00      800,00     -300,00");
    EXPECT_EQ(u[10], "      Biuro" + QString(19, u'.') + "      200,00        0,00      200,00");
    EXPECT_EQ(orientacjaWydruku, 0);
}

// The lump-sum register: places 0-5 the period revenue at ST20 ... ST2,
// 6-11 the cumulative.
class SummationWindowLumpSum : public SummationWindow {
protected:
    void stawki(int rok, const QVariantList& s)
    {
        QVariantList p{++licznik, rok};
        // Rates in 1/10000 as the table keeps them.
        for (const QVariant& v : s)
            p.append(qRound64(v.toDouble() * 10000));
        exec(QStringLiteral("INSERT INTO RV_STAWKA_RYCZALTU (ID, ROK, STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, "
                            "STAWKA6) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             p);
    }
    void SetUp() override
    {
        SummationWindow::SetUp();
        // The register's columns 1-6 at their rates before 2021, and a
        // later year whose columns 5 and 6 changed.
        stawki(2003, {8.5, 5.5, 3, 17, 20, 10});
        stawki(2022, {8.5, 5.5, 3, 17, 15, 12.5});
    }
    void ryczalt(const QDate& od, std::vector<std::unique_ptr<TDaneWezla>> rekordy)
    {
        const QDate doDnia = od.addMonths(1).addDays(-1);
        okno->Tryb = 2;
        okno->EDataOd->setDate(od);
        okno->EDataDo->setDate(doDnia);
        okno->ZwolnijRekordy();
        okno->WczytajStawkiRyczaltu(od.year());
        okno->PrzygotujUkladRyczaltu(od, doDnia);
        okno->ListaWezlow = std::move(rekordy);
        okno->WypelnijRyczalt();
    }
    // A category at 8.5 % only (period zero, cumulative not), a category
    // at 20 % with a classification and its child, the totals, and a
    // category after the totals that layout 1 leaves out.
    std::vector<std::unique_ptr<TDaneWezla>> przykladRyczaltu()
    {
        std::vector<std::unique_ptr<TDaneWezla>> v;
        v.push_back(rekord(-1, 1, 0, QStringLiteral("Handel"), {{8, zl("400")}}));
        v.push_back(rekord(-2, 2, 0, QStringLiteral("Usługi"), {{0, zl("1000")}, {6, zl("1500")}}));
        v.push_back(rekord(0, 0, 0, QString(),
                           {{0, zl("1000")}, {2, zl("0.05")}, {5, zl("1234.56")}, {6, zl("1500")}, {8, zl("400")},
                            {11, zl("1234.56")}}));
        v.push_back(rekord(-3, 3, 0, QStringLiteral("Po sumie"), {{0, zl("7")}, {6, zl("7")}}));
        v.push_back(rekord(21, 2, 0, QStringLiteral("Kraków"), {{0, zl("600")}, {6, zl("600")}}));
        v.push_back(rekord(22, 2, 21, QStringLiteral("Nowa Huta"), {{0, zl("100")}, {6, zl("100")}}));
        return v;
    }
};

TEST_P(SummationWindowLumpSum, TheYearsRatesNameTheRowsAndTaxTheRevenue)
{
    struct Przypadek {
        QDate od;
        QStringList przychody;
        QString podatek20; // the tax of the first rate on 1 000,00
        QStringList naglowki;
    };
    const Przypadek przypadki[] = {
        {{2006, 3, 1},
         {"Przychód opodatkowany 20.0%", "Przychód opodatkowany 10.0%", "Przychód opodatkowany  8.5%",
          "Przychód opodatkowany  5.5%", "Przychód opodatkowany  3.0%", "Przychód opodatkowany 17.0%"},
         "200,00",
         {"20.0%", "10.0%", "8.5%", "5.5%", "3.0%", "17.0%"}},
        {{2022, 3, 1},
         {"Przychód opodatkowany 15.0%", "Przychód opodatkowany 12.5%", "Przychód opodatkowany  8.5%",
          "Przychód opodatkowany  5.5%", "Przychód opodatkowany  3.0%", "Przychód opodatkowany 17.0%"},
         "150,00",
         {"15.0%", "12.5%", "8.5%", "5.5%", "3.0%", "17.0%"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.od.year());
        ryczalt(p.od, przykladRyczaltu());
        QStringList przychody;
        for (int tag = 0; tag < 6; ++tag)
            przychody << poTagu(okno->FT, tag)->text(0);
        EXPECT_EQ(przychody, p.przychody);
        EXPECT_EQ(poTagu(okno->FT, 7)->text(0), "Podatek w stawce      " + p.przychody[0].mid(22));
        EXPECT_EQ(poTagu(okno->FT, 9)->text(0), QStringLiteral("Podatek w stawce       8.5%"));
        EXPECT_EQ(bezTwardych(poTagu(okno->FT, 7)->text(1)), p.podatek20);
        QStringList naglowki;
        for (int i = 1; i <= 6; ++i)
            naglowki << okno->FT1->headerItem()->text(i);
        EXPECT_EQ(naglowki, p.naglowki);
    }
    EXPECT_TRUE(presenter->messages().isEmpty());
}

// A year before any configured rates: the user is told, and the rates of
// the columns before 2021 stand in.
TEST_P(SummationWindowLumpSum, AYearWithoutRatesIsReported)
{
    ryczalt({2001, 3, 1}, przykladRyczaltu());
    ASSERT_EQ(presenter->messages().size(), 1);
    EXPECT_EQ(presenter->messages()[0].text, QStringLiteral("Nie zdefiniowano stawek ryczałtu dla tego roku !"));
    EXPECT_EQ(poTagu(okno->FT, 0)->text(0), QStringLiteral("Przychód opodatkowany 20.0%"));
    EXPECT_EQ(poTagu(okno->FT, 5)->text(0), QStringLiteral("Przychód opodatkowany 17.0%"));
}

TEST_P(SummationWindowLumpSum, TaxesAreRoundedWhenShownAndTheirTotalIsOfTheUnroundedOnes)
{
    ryczalt({2006, 3, 1}, przykladRyczaltu());
    // 1 234,56 at 17 % is 209,8752.
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 12)->text(1)), QStringLiteral("209,88"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 12)->text(2)), QStringLiteral("209,88"));
    // 0,05 at 8.5 % is 0,00425: shown 0,00, yet it counts in the total.
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 9)->text(1)), QStringLiteral("0,00"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 8)->text(1)), QStringLiteral("0,00"));
    // 200 + 0,00425 + 209,8752 = 409,87945 -> 409,88; cumulative 300 + 34
    // + 209,8752 -> 543,88.
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 13)->text(1)), QStringLiteral("409,88"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 13)->text(2)), QStringLiteral("543,88"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 6)->text(1)), QStringLiteral("2 234,61"));
    EXPECT_EQ(bezTwardych(poTagu(okno->FT, 6)->text(2)), QStringLiteral("3 134,56"));
}

TEST_P(SummationWindowLumpSum, CategoriesHangBelowTheirRatesOnly)
{
    ryczalt({2006, 3, 1}, przykladRyczaltu());
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, -1);
    const QStringList w = wiersze(okno->FT);
    ASSERT_EQ(w.size(), 14 + 4);
    EXPECT_EQ(w.mid(0, 4), (QStringList{"0|Przychód opodatkowany 20.0%|1 000,00|1 500,00", "1|Usługi|1 000,00|1 500,00",
                                        "2|Kraków|600,00|600,00", "3|Nowa Huta|100,00|100,00"}));
    // Handel: nothing in the period at 8.5 %, yet shown there for its
    // cumulative revenue, and nowhere else; "Po sumie" nowhere.
    EXPECT_EQ(w[5], QStringLiteral("0|Przychód opodatkowany  8.5%|0,05|400,00"));
    EXPECT_EQ(w[6], QStringLiteral("1|Handel|0,00|400,00"));
    EXPECT_EQ(w.filter(QStringLiteral("|Handel|")).size(), 1);
    EXPECT_TRUE(w.filter(QStringLiteral("Po sumie")).isEmpty());
    // Layout 2: every category once with all six rates, "Po sumie" too.
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, -1);
    const QStringList u = wiersze(okno->FT1, 7);
    EXPECT_EQ(u, (QStringList{"0|Całość|1 000,00|0,00|0,05|0,00|0,00|1 234,56",
                              "1|Handel|0,00|0,00|0,00|0,00|0,00|0,00",
                              "1|Usługi|1 000,00|0,00|0,00|0,00|0,00|0,00", "2|Kraków|600,00|0,00|0,00|0,00|0,00|0,00",
                              "3|Nowa Huta|100,00|0,00|0,00|0,00|0,00|0,00",
                              "1|Po sumie|7,00|0,00|0,00|0,00|0,00|0,00"}));
    okno->NarastRyczalt->trigger();
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, 1);
    EXPECT_EQ(wiersze(okno->FT1, 7).at(1), QStringLiteral("1|Handel|0,00|0,00|400,00|0,00|0,00|0,00"));
    // "Bez kategorii" leaves the 14 fixed rows.
    okno->pmMenuRyczalt->actions().at(2)->trigger();
    EXPECT_EQ(WyswietloneWiersze(okno->FT).size(), 14);
}

TEST_P(SummationWindowLumpSum, BothPrintOuts)
{
    ryczalt({2006, 3, 1}, przykladRyczaltu());
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, 0);
    const QStringList l = druk(0).split(u'\n');
    EXPECT_EQ(orientacjaWydruku, 0);
    ASSERT_EQ(l.size(), 7 + 14 * 2 + 1);
    EXPECT_EQ(l[2], QStringLiteral("Sumowanie ewidencji ryczałtowej "));
    EXPECT_EQ(l[3], QString(80, u'='));
    EXPECT_EQ(l[5], QString(15, u' ') + "Określenie" + QString(25, u' ') + "    01.03-31.03  01.01 - 31.03");
    EXPECT_EQ(l[7], QString());
    EXPECT_EQ(l[8], "Przychód opodatkowany 20.0%" + QString(23, u'_') + "       1 000,00       1 500,00");
    EXPECT_EQ(l[34], "Podatek ogółem" + QString(36, u'_') + "         409,88         543,88");
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, 1);
    const QStringList u = druk(1).split(u'\n');
    EXPECT_EQ(orientacjaWydruku, 1);
    ASSERT_EQ(u.size(), 7 + 2 + 3 + 1);
    EXPECT_EQ(u[3], QString(110, u'='));
    EXPECT_EQ(u[5], "POZYCJA" + QString(23, u' ') + "       20.0%       10.0%        8.5%        5.5%        3.0%"
                                                     "       17.0%");
    EXPECT_EQ(u[7], QString());
    EXPECT_EQ(u[8], "Całość" + QString(24, u'_') + "    1 000,00        0,00        0,05        0,00        0,00"
                                                   "    1 234,56");
    EXPECT_EQ(u[9], "   Handel" + QString(21, u'_') + "        0,00        0,00        0,00        0,00        0,00"
                                                      "        0,00");
    EXPECT_EQ(u.last(), QString(110, u'='));
    // Printing again gives the same text.
    EXPECT_EQ(druk(1).split(u'\n'), u);
}

// VAT: a record of one row with its correction flag and kind of deduction.
std::unique_ptr<TDaneWezla> rekordVat(int id, int grupa, int korzen, const QString& nazwa, int korekta, int typ,
                                      std::initializer_list<std::pair<int, Currency>> kwoty)
{
    auto d = rekord(id, grupa, korzen, nazwa, kwoty);
    d->Korekta = korekta;
    d->TypVat = typ;
    return d;
}

class SummationWindowVat : public SummationWindow {
protected:
    void vat(int tryb, const QDate& od, const QDate& doDnia, std::vector<std::unique_ptr<TDaneWezla>> rekordy)
    {
        okno->Tryb = tryb;
        okno->NazwaRejestru = QStringLiteral("Zakupy krajowe");
        okno->EDataOd->setDate(od);
        okno->EDataDo->setDate(doDnia);
        okno->ZwolnijRekordy();
        if (tryb == 4) {
            okno->PrzygotujUkladVatNaleznego();
            okno->ListaWezlow = std::move(rekordy);
            okno->WypelnijVatNalezny();
        } else {
            okno->PrzygotujUkladVatNaliczonego();
            okno->ListaWezlow = std::move(rekordy);
            okno->WypelnijVatNaliczony();
        }
    }
    QStringList teksty(QTreeWidgetItem* w)
    {
        QStringList t;
        for (int i = 0; i < w->childCount(); ++i)
            t << w->child(i)->text(0);
        return t;
    }
    // Purchases of deduction 1 and 4, purchases not subject to VAT, and a
    // correction of deduction 2; the blocks in the procedure's order.
    std::vector<std::unique_ptr<TDaneWezla>> przykladNaliczonego(bool zakupy = true)
    {
        std::vector<std::unique_ptr<TDaneWezla>> v;
        if (zakupy) {
            v.push_back(rekordVat(0, 0, 0, QString(), 0, 0, {{13, zl("30")}}));
            v.push_back(rekordVat(-1, 1, 0, QStringLiteral("Biuro"), 0, 1, {{0, zl("100")}, {1, zl("22")}, {3, zl("5")}}));
            v.push_back(rekordVat(0, 0, 0, QString(), 0, 1,
                                  {{0, zl("1000")}, {1, zl("220")}, {3, zl("9")}, {10, zl("50")}, {11, zl("7")}}));
            v.push_back(rekordVat(11, 1, 0, QStringLiteral("Papier"), 0, 1, {{0, zl("100")}, {1, zl("22")}, {3, zl("5")}}));
            v.push_back(rekordVat(0, 0, 0, QString(), 0, 2, {}));
            v.push_back(rekordVat(0, 0, 0, QString(), 0, 4, {{12, zl("40")}, {13, zl("8")}}));
        }
        v.push_back(rekordVat(0, 0, 0, QString(), 1, 0, {{13, zl("-3")}}));
        v.push_back(rekordVat(0, 0, 0, QString(), 1, 1, {}));
        v.push_back(rekordVat(0, 0, 0, QString(), 1, 2, {{4, zl("-100")}, {5, zl("-7")}}));
        v.push_back(rekordVat(0, 0, 0, QString(), 1, 4, {}));
        return v;
    }
};

TEST_P(SummationWindowVat, VatDueRowsByTheEndDate)
{
    struct Przypadek {
        QDate doDnia;
        int wierszy;
    };
    for (const Przypadek& p : {Przypadek{{2008, 11, 30}, 4}, Przypadek{{2008, 12, 1}, 5}}) {
        SCOPED_TRACE(p.wierszy);
        std::vector<std::unique_ptr<TDaneWezla>> v;
        v.push_back(rekord(-1, 1, 0, QStringLiteral("Import"), {{2, zl("10")}, {3, zl("2.30")}}));
        v.push_back(rekord(0, 0, 0, QString(),
                           {{0, zl("1000")}, {1, zl("230")}, {2, zl("10")}, {3, zl("2.30")}, {6, zl("50")}, {7, zl("4")}}));
        v.push_back(rekord(11, 1, 0, QStringLiteral("Usługi IT"), {{2, zl("10")}, {3, zl("2.30")}}));
        vat(4, {2008, 11, 1}, p.doDnia, std::move(v));
        ASSERT_EQ(okno->FT->topLevelItemCount(), p.wierszy);
        QTreeWidgetItem* razem = okno->FT->topLevelItem(p.wierszy - 1);
        EXPECT_EQ(razem->text(0), QStringLiteral("Razem"));
        EXPECT_EQ(okno->FT->topLevelItem(1)->text(0), QStringLiteral("Import usług"));
        // The art. 33 import counts only where its row is.
        EXPECT_EQ(bezTwardych(razem->text(1)), p.wierszy == 5 ? QStringLiteral("1 060,00") : QStringLiteral("1 010,00"));
        EXPECT_EQ(bezTwardych(razem->text(3)), p.wierszy == 5 ? QStringLiteral("1 296,30") : QStringLiteral("1 242,30"));
        TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, -1);
        EXPECT_EQ(wiersze(okno->FT, 4).mid(1, 3), (QStringList{"0|Import usług|10,00|2,30|12,30", "1|Import|10,00|2,30|12,30",
                                                               "2|Usługi IT|10,00|2,30|12,30"}));
        EXPECT_FALSE(okno->pcSumowania->isTabVisible(1));
    }
}

TEST_P(SummationWindowVat, TheFifthRateRowByTheRangeAndTheRatesFrom2011)
{
    struct Przypadek {
        QDate od;
        QDate doDnia;
        QStringList stawki;
    };
    const QStringList dawne{"22%", "12%", " 7%"};
    const Przypadek przypadki[] = {
        {{2008, 4, 20}, {2008, 5, 20}, dawne + QStringList{" 5% i 6%", " 3%", " 0%"}},
        {{2008, 5, 31}, {2008, 6, 30}, dawne + QStringList{" 5% i 6%", " 3%", " 0%"}},
        {{2008, 4, 1}, {2008, 4, 30}, dawne + QStringList{" 5%", " 3%", " 0%"}},
        {{2008, 6, 1}, {2008, 6, 30}, dawne + QStringList{" 6%", " 3%", " 0%"}},
        {{2010, 12, 1}, {2011, 1, 31},
         {"23%", "22%", "12%", " 8%", " 7%", " 6%", " 5%", " 4%", " 3%", " 0%"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(qPrintable(p.od.toString()));
        vat(5, p.od, p.doDnia, przykladNaliczonego());
        EXPECT_EQ(teksty(poTagu(okno->FT, 110)), p.stawki);
        EXPECT_EQ(teksty(poTagu(okno->FT, 1140)), p.stawki + QStringList{" ZW"});
    }
}

TEST_P(SummationWindowVat, VatInputTotalsAndTheRowsWithoutTax)
{
    vat(5, {2008, 4, 1}, {2008, 4, 30}, przykladNaliczonego());
    auto wiersz = [this](int tag) {
        QTreeWidgetItem* w = poTagu(okno->FT, tag);
        return w ? bezTwardych(w->text(1) + u'|' + w->text(2) + u'|' + w->text(3)) : QStringLiteral("brak");
    };
    EXPECT_EQ(wiersz(111), QStringLiteral("1 000,00|220,00|1 220,00"));
    // 0 % and exempt rows and those not subject to VAT have no tax: the
    // columns after their nets are not theirs.
    EXPECT_EQ(wiersz(116), QStringLiteral("50,00|0,00|50,00"));
    EXPECT_EQ(wiersz(148), QStringLiteral("40,00|0,00|40,00"));
    EXPECT_EQ(wiersz(209), QStringLiteral("30,00|0,00|30,00"));
    // The 12 % row has a tax without a net; the group adds it.
    EXPECT_EQ(wiersz(112), QStringLiteral("0,00|9,00|9,00"));
    EXPECT_EQ(wiersz(110), QStringLiteral("1 050,00|229,00|1 279,00"));
    EXPECT_EQ(wiersz(120), QStringLiteral("0,00|0,00|0,00"));
    EXPECT_EQ(wiersz(140), QStringLiteral("40,00|0,00|40,00"));
    EXPECT_EQ(wiersz(100), QStringLiteral("1 090,00|229,00|1 319,00"));
    EXPECT_EQ(wiersz(0), QStringLiteral("1 120,00|229,00|1 349,00"));
    EXPECT_EQ(wiersz(1123), QStringLiteral("-100,00|-7,00|-107,00"));
    EXPECT_EQ(wiersz(1209), QStringLiteral("-3,00|0,00|-3,00"));
    EXPECT_EQ(wiersz(1000), QStringLiteral("-103,00|-7,00|-110,00"));
    EXPECT_EQ(wiersz(2100), QStringLiteral("990,00|222,00|1 212,00"));
    EXPECT_EQ(wiersz(2200), QStringLiteral("27,00|0,00|27,00"));
    EXPECT_EQ(wiersz(2000), QStringLiteral("1 017,00|222,00|1 239,00"));
    // Biuro has a net at 22 % and so hangs there with its classification;
    // at 12 % it has only a tax and is left out.
    QTreeWidgetItem* r22 = poTagu(okno->FT, 111);
    ASSERT_EQ(r22->childCount(), 1);
    EXPECT_EQ(r22->child(0)->text(0), QStringLiteral("Biuro"));
    ASSERT_EQ(r22->child(0)->childCount(), 1);
    EXPECT_EQ(r22->child(0)->child(0)->text(0), QStringLiteral("Papier"));
    EXPECT_EQ(poTagu(okno->FT, 112)->childCount(), 0);
}

// VAT input over the program's procedure: a purchase deducted in full at
// 22 % and 0 %, a correction not subject to VAT.
TEST_P(SummationWindowVat, VatInputThroughItsProcedure)
{
    exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) "
                        "VALUES (21, ?, 'Zakupy', 2, 3)"),
         {Firma});
    const QDate d(2008, 4, 10);
    const QDate m(2008, 4, 1);
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, ID_REJESTRU_VAT, DATA_NALICZENIA_VAT, "
                        "MIESIAC_ODLICZENIA_VAT, ODLICZENIE_VAT, KOREKTA, N22, V22, N0, NNP) "
                        "VALUES (601, ?, ?, 21, ?, ?, 1, 0, ?, ?, ?, 0), (602, ?, ?, 21, ?, ?, 4, 1, 0, 0, 0, ?)"),
         {Firma, d, d, m, qlonglong(zl("100").raw()), qlonglong(zl("22").raw()), qlonglong(zl("50").raw()), Firma, d,
          d, m, qlonglong(zl("-7").raw())});
    okno->Tryb = 5;
    okno->IdRejestru = 21;
    okno->WariantRejestru = 2;
    okno->EDataOd->setDate(QDate(2008, 4, 1));
    okno->EDataDo->setDate(QDate(2008, 4, 30));
    okno->BSumowanieClick();
    EXPECT_TRUE(presenter->messages().isEmpty());
    auto wiersz = [this](int tag) {
        QTreeWidgetItem* w = poTagu(okno->FT, tag);
        return w ? bezTwardych(w->text(1) + u'|' + w->text(2) + u'|' + w->text(3)) : QStringLiteral("brak");
    };
    EXPECT_EQ(wiersz(111), QStringLiteral("100,00|22,00|122,00"));
    EXPECT_EQ(wiersz(116), QStringLiteral("50,00|0,00|50,00"));
    EXPECT_EQ(wiersz(0), QStringLiteral("150,00|22,00|172,00"));
    EXPECT_EQ(wiersz(1209), QStringLiteral("-7,00|0,00|-7,00"));
    EXPECT_EQ(wiersz(2000), QStringLiteral("143,00|22,00|165,00"));
}

TEST_P(SummationWindowVat, TheVatInputMenuExpandsToItsLevels)
{
    vat(5, {2008, 4, 1}, {2008, 4, 30}, przykladNaliczonego());
    struct Przypadek {
        QString tekst;
        int wierszy;
    };
    // Each of NABYCIA and KOREKTY: itself, "Podlegające VAT", three groups
    // with 6, 6 and 7 rates, "Nie podlegające VAT" (25); RAZEM with its two
    // (3); Biuro at level 4 and Papier at 5.
    const Przypadek przypadki[] = {{QStringLiteral("Bez kategorii"), 53},
                                   {QStringLiteral("Kategorie bez klasyfikacji"), 54},
                                   {QStringLiteral("Pokaż wszystko"), 55},
                                   {QStringLiteral("Ukryj wszystko"), 3}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(qPrintable(p.tekst));
        QAction* a = nullptr;
        for (QAction* x : okno->pmMenuVatNaliczony->actions())
            if (x->text() == p.tekst)
                a = x;
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(WyswietloneWiersze(okno->FT).size(), p.wierszy);
    }
}

TEST_P(SummationWindowVat, CorrectionsOnlyLeaveTheCorrections)
{
    vat(5, {2008, 4, 1}, {2008, 4, 30}, przykladNaliczonego(false));
    ASSERT_EQ(okno->FT->topLevelItemCount(), 1);
    EXPECT_EQ(okno->FT->topLevelItem(0)->text(0), QStringLiteral("KOREKTY"));
    EXPECT_EQ(bezTwardych(okno->FT->topLevelItem(0)->text(1)), QStringLiteral("-103,00"));
    // No rows at all: an empty tree.
    vat(5, {2008, 4, 1}, {2008, 4, 30}, {});
    EXPECT_EQ(okno->FT->topLevelItemCount(), 0);
}

TEST_P(SummationWindowVat, ThePrintOutsTitleByModeAndItsLevels)
{
    struct Przypadek {
        int tryb;
        QString tytul;
    };
    for (const Przypadek& p : {Przypadek{4, QStringLiteral("Rejestr VAT: Zakupy krajowe (VAT należny)")},
                               Przypadek{5, QStringLiteral("Rejestr VAT: Zakupy krajowe (VAT naliczony)")}}) {
        SCOPED_TRACE(p.tryb);
        vat(p.tryb, {2008, 4, 1}, {2008, 4, 30}, p.tryb == 5 ? przykladNaliczonego() : std::vector<std::unique_ptr<TDaneWezla>>{});
        okno->pmMenuVatNaliczony->actions().at(3)->trigger();
        okno->pmMenuVatNalezny->actions().at(3)->trigger();
        const QStringList l = druk(0).split(u'\n');
        EXPECT_EQ(orientacjaWydruku, 1);
        EXPECT_EQ(Wyniki().windowTitle(), p.tytul);
        ASSERT_GE(l.size(), 10);
        EXPECT_EQ(l[2], p.tytul);
        EXPECT_EQ(l[3], QString(110, u'='));
        EXPECT_EQ(l[5], "POZYCJA" + QString(53, u' ') + "  Wartość netto    Wartość VAT Wartość brutto");
        // Only the top rows, each after an empty line.
        EXPECT_EQ(l[7], QString());
        if (p.tryb == 5) {
            ASSERT_EQ(l.size(), 7 + 3 * 2 + 1);
            EXPECT_EQ(l[8], "NABYCIA" + QString(43 + 10, u'_').left(43) + QString(10, u' ')
                                + "       1 120,00         229,00       1 349,00");
            EXPECT_EQ(l[12], "RAZEM NABYCIA I KOREKTY" + QString(27, u'_') + QString(10, u' ')
                                 + "       1 017,00         222,00       1 239,00");
        } else {
            ASSERT_EQ(l.size(), 7 + 4 * 2 + 1);
            EXPECT_EQ(l[14], "Razem" + QString(45, u'_') + QString(10, u' ') + "           0,00           0,00           0,00");
        }
        EXPECT_EQ(l.last(), QString(110, u'='));
    }
}

// Pictures of the window for the record (SQLite only): the book in both
// layouts, the VAT input tree and a print-out in the results window.
TEST_P(SummationWindowVat, Screenshots)
{
    if (GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP();
    // The window is worked through either way; the pictures are kept, and
    // their saves checked, only with QX_SCREENSHOT_DIR set.
    const bool zdjecia = !test::ScreenshotFolder().isEmpty();
    okno->resize(1000, 640);
    okno->setWindowTitle(QStringLiteral("Sumowanie z uwzględnieniem kategorii i klasyfikacji"));
    ksiega({2006, 3, 1}, {2006, 3, 31}, przyklad());
    okno->cbUzyjKolorow->setChecked(true);
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, -1);
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, -1);
    okno->pcSumowania->setCurrentIndex(0);
    if (zdjecia)
        EXPECT_TRUE(test::SaveScreenshot(*okno, QStringLiteral("sum-kk-ksiega-1.png")));
    okno->pcSumowania->setCurrentIndex(1);
    if (zdjecia)
        EXPECT_TRUE(test::SaveScreenshot(*okno, QStringLiteral("sum-kk-ksiega-2.png")));
    bool otwarty = false;
    bool zapisany = false;
    test::gdyOtwarte<TFWyniki>([&otwarty, &zapisany](TFWyniki* w) {
        otwarty = true;
        w->resize(1000, 640);
        zapisany = test::SaveScreenshot(*w, QStringLiteral("sum-kk-wydruk.png"));
        w->reject();
    });
    okno->BDrukujClick();
    EXPECT_TRUE(otwarty);
    if (zdjecia)
        EXPECT_TRUE(zapisany);
    okno->cbUzyjKolorow->setChecked(false);
    vat(5, {2008, 4, 1}, {2008, 4, 30}, przykladNaliczonego());
    okno->pcSumowania->setCurrentIndex(0);
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, -1);
    if (zdjecia)
        EXPECT_TRUE(test::SaveScreenshot(*okno, QStringLiteral("sum-kk-vat-naliczony.png")));
}

// The sales register: places 0-17 the rate pairs N23/V23 ... N3/V3, then
// N0 18, N0E 19, N0ETF 20, N0EWDT 21, NZW 22, NNP 23, NSP 24.
class SummationWindowSales : public SummationWindow {
protected:
    void sprzedaz(const QDate& od, const QDate& doDnia, std::vector<std::unique_ptr<TDaneWezla>> rekordy, int rodzaj = 3)
    {
        okno->Tryb = 1;
        okno->NazwaRejestru = QStringLiteral("Sprzedaż krajowa");
        okno->EDataOd->setDate(od);
        okno->EDataDo->setDate(doDnia);
        okno->ZwolnijRekordy();
        if (od < QDate(2005, 9, 1))
            okno->PrzygotujUkladRejestru();
        else
            okno->PrzygotujUkladRejestruTaxFree();
        okno->ListaWezlow = std::move(rekordy);
        okno->WypelnijRejestr(rodzaj);
    }
    static std::unique_ptr<TDaneWezla> wiersz(int id, int grupa, int korzen, const QString& nazwa, int korekta,
                                              std::initializer_list<std::pair<int, Currency>> kwoty)
    {
        return rekordVat(id, grupa, korzen, nazwa, korekta, 0, kwoty);
    }
    // Sales: the category Hurt at 23 % only, its classification Kraków
    // without sales of its own and Kraków's child Podgórze with 300 at
    // 23 %; the totals with every kind. Corrections: Hurt and the totals.
    std::vector<std::unique_ptr<TDaneWezla>> przyklad()
    {
        std::vector<std::unique_ptr<TDaneWezla>> v;
        v.push_back(wiersz(-1, 1, 0, QStringLiteral("Hurt"), 0, {{0, zl("1000")}, {1, zl("230")}}));
        v.push_back(wiersz(0, 0, 0, QString(), 0,
                           {{0, zl("1500")}, {1, zl("345")}, {2, zl("60")}, {3, zl("13.20")}, {6, zl("200")},
                            {7, zl("16")}, {18, zl("50")}, {19, zl("20")}, {20, zl("30")}, {21, zl("40")},
                            {22, zl("10")}, {23, zl("5")}, {24, zl("7")}}));
        v.push_back(wiersz(11, 1, 0, QStringLiteral("Kraków"), 0, {}));
        v.push_back(wiersz(12, 1, 11, QStringLiteral("Podgórze"), 0, {{0, zl("300")}, {1, zl("69")}}));
        v.push_back(wiersz(-1, 1, 0, QStringLiteral("Hurt"), 1, {{0, zl("-100")}, {1, zl("-23")}}));
        v.push_back(wiersz(0, 0, 0, QString(), 1, {{0, zl("-100")}, {1, zl("-23")}}));
        return v;
    }
    static QStringList dzieci(QTreeWidgetItem* w)
    {
        QStringList t;
        for (int i = 0; i < w->childCount(); ++i)
            t << w->child(i)->text(0);
        return t;
    }
    QTreeWidgetItem* grupa(int sekcja, bool opodatkowana)
    {
        const auto& s = okno->SekcjeRejestru[size_t(sekcja)];
        return poTagu(okno->FT, opodatkowana ? s.TagOpodatkowanej : s.TagNieopodatkowanej);
    }
    QStringList naglowki()
    {
        QStringList t;
        for (int i = 1; i < okno->FT1->columnCount(); ++i)
            t << okno->FT1->headerItem()->text(i);
        return t;
    }
};

QString p12(std::initializer_list<const char*> kwoty)
{
    QString s;
    for (const char* k : kwoty)
        s += QString::fromUtf8(k).rightJustified(12);
    return s;
}

TEST_P(SummationWindowSales, TheVariantByTheStartDateThroughTheProcedure)
{
    rejestr(11, 1);
    struct Przypadek {
        QDate od;
        QStringList stawki;
        QString pierwszaKolumna;
        int kolumn;
    };
    const Przypadek przypadki[] = {
        {{2005, 8, 31}, {"22%", "12%", "7%", "5%", "3%", "0%", "0E", "0WDT"}, QStringLiteral("Netto 22"), 15},
        {{2005, 9, 1},
         {"23%", "22%", "12%", "8%", "7%", "5% RR", "4%", "3%", "0%", "0E", "0WDT"},
         QStringLiteral("Netto 23"), 23},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(qPrintable(p.od.toString()));
        presenter->clear();
        okno->Tryb = 1;
        okno->IdRejestru = 11;
        okno->EDataOd->setDate(p.od);
        okno->EDataDo->setDate(QDate(2005, 9, 30));
        okno->BSumowanieClick();
        EXPECT_TRUE(presenter->messages().isEmpty());
        // The register keeps originals only: its section heads the tree.
        ASSERT_EQ(okno->FT->topLevelItemCount(), 1);
        QTreeWidgetItem* sprzedaz = okno->FT->topLevelItem(0);
        EXPECT_EQ(sprzedaz->text(0), QStringLiteral("SPRZEDAŻ"));
        EXPECT_EQ(dzieci(sprzedaz->child(0)), p.stawki);
        EXPECT_EQ(dzieci(sprzedaz->child(1)),
                  p.od.month() == 8 ? QStringList({"ZW", "NW"}) : QStringList({"ZW", "NP", "PT"}));
        EXPECT_EQ(okno->FT1->topLevelItemCount(), 2);
        EXPECT_EQ(okno->FT1->headerItem()->text(1), p.pierwszaKolumna);
        EXPECT_EQ(okno->FT1->columnCount(), 1 + p.kolumn);
    }
}

// Over the program's procedure: a sale at 23 %, an intra-community supply
// (its 0 % base is 0WDT) and a correction at 22 %.
TEST_P(SummationWindowSales, TheSalesThroughTheProcedure)
{
    exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) "
                        "VALUES (31, ?, 'Sprzedaż', 1, 3)"),
         {Firma});
    const QDate d(2008, 6, 10);
    auto zapis = [&](int id, int korekta, int typ, const char* kolumna, const char* netto, const char* vat,
                     const char* kolumnaVat) {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, ID_REJESTRU_VAT, DATA_NALICZENIA_VAT, "
                            "KOREKTA, TYP_VAT, %1, %2) VALUES (?, ?, ?, 31, ?, ?, ?, ?, ?)")
                 .arg(QString::fromLatin1(kolumna), QString::fromLatin1(kolumnaVat)),
             {id, Firma, d, d, korekta, typ, qlonglong(zl(netto).raw()), qlonglong(zl(vat).raw())});
    };
    zapis(701, 0, 1, "N23", "100", "23", "V23");
    zapis(702, 0, 2, "N0", "40", "0", "V23");
    zapis(703, 1, 1, "N22", "-10", "-2.20", "V22");
    okno->Tryb = 1;
    okno->IdRejestru = 31;
    okno->NazwaRejestru = QStringLiteral("Sprzedaż");
    okno->EDataOd->setDate(QDate(2008, 6, 1));
    okno->EDataDo->setDate(QDate(2008, 6, 30));
    okno->BSumowanieClick();
    EXPECT_TRUE(presenter->messages().isEmpty());
    auto kwoty = [](QTreeWidgetItem* w) { return bezTwardych(w->text(1) + u'|' + w->text(2)); };
    auto stawka = [this](int sekcja, const QString& tekst) -> QTreeWidgetItem* {
        QTreeWidgetItem* g = grupa(sekcja, true);
        for (int i = 0; i < g->childCount(); ++i)
            if (g->child(i)->text(0) == tekst)
                return g->child(i);
        return nullptr;
    };
    ASSERT_EQ(okno->FT->topLevelItemCount(), 1);
    EXPECT_EQ(kwoty(okno->FT->topLevelItem(0)), QStringLiteral("130,00|20,80"));
    ASSERT_NE(stawka(0, QStringLiteral("23%")), nullptr);
    EXPECT_EQ(kwoty(stawka(0, QStringLiteral("23%"))), QStringLiteral("100,00|23,00"));
    EXPECT_EQ(kwoty(stawka(0, QStringLiteral("0WDT"))), QStringLiteral("40,00|"));
    EXPECT_EQ(kwoty(stawka(0, QStringLiteral("0%"))), QStringLiteral("0,00|"));
    EXPECT_EQ(kwoty(grupa(0, true)), QStringLiteral("140,00|23,00"));
    EXPECT_EQ(kwoty(stawka(1, QStringLiteral("22%"))), QStringLiteral("-10,00|-2,20"));
    EXPECT_EQ(kwoty(grupa(1, true)), QStringLiteral("-10,00|-2,20"));
}

TEST_P(SummationWindowSales, TheLabelsAroundMay2008)
{
    struct Przypadek {
        QDate od;
        QDate doDnia;
        QString sprzedaz;
        QString korekty;
        QStringList kolumny;
    };
    const Przypadek przypadki[] = {
        {{2008, 5, 10}, {2008, 5, 20}, "5% RR i 6% RR", "5% i 6%", {"Netto 5 i 6 RR", "VAT 5 i 6 RR", "Netto 4"}},
        {{2008, 4, 1}, {2008, 4, 30}, "5% RR", "5%", {"Netto 5", "VAT 5", "Netto 4"}},
        {{2008, 6, 1}, {2011, 6, 30}, "6%", "6%", {"Netto 6", "VAT 6", "Netto 5", "VAT 5", "Netto 4"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(qPrintable(p.od.toString()));
        sprzedaz(p.od, p.doDnia, przyklad());
        const QStringList s = dzieci(grupa(0, true));
        const QStringList k = dzieci(grupa(1, true));
        EXPECT_EQ(s.at(5), p.sprzedaz);
        EXPECT_EQ(k.at(5), p.korekty);
        const bool po = p.kolumny.size() == 5;
        EXPECT_EQ(s.at(6), po ? QStringLiteral("5%") : QStringLiteral("4%"));
        EXPECT_EQ(k.at(6), po ? QStringLiteral("5%") : QStringLiteral("4%"));
        EXPECT_EQ(naglowki().mid(10, p.kolumny.size()), p.kolumny);
    }
}

TEST_P(SummationWindowSales, GroupsAndSectionsAddUp)
{
    struct Przypadek {
        QDate od;
        QString opodatkowana;
        QString nieopodatkowana;
        QString sekcja;
        QString calosc;
    };
    // The older register shows no 23 % or 8 % and keeps its 0WDT (40,00)
    // out of the group.
    const Przypadek przypadki[] = {
        {{2008, 6, 1}, "1 900,00|374,20", "22,00|", "1 922,00|374,20", "1 822,00|351,20"},
        {{2005, 8, 1}, "160,00|13,20", "15,00|", "175,00|13,20", "175,00|13,20"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.od.year());
        sprzedaz(p.od, p.od.addDays(20), przyklad());
        auto kwoty = [](QTreeWidgetItem* w) { return bezTwardych(w->text(1) + u'|' + w->text(2)); };
        EXPECT_EQ(kwoty(grupa(0, true)), p.opodatkowana);
        EXPECT_EQ(kwoty(grupa(0, false)), p.nieopodatkowana);
        EXPECT_EQ(kwoty(poTagu(okno->FT, okno->SekcjeRejestru[0].Tag)), p.sekcja);
        EXPECT_EQ(kwoty(okno->FT->topLevelItem(0)), p.calosc);
        // The rows of a group add up to it (0WDT of the older one aside).
        Currency suma;
        for (int i = 0; i < grupa(0, true)->childCount(); ++i) {
            QTreeWidgetItem* w = grupa(0, true)->child(i);
            if (p.od.year() == 2005 && w->text(0) == QStringLiteral("0WDT")) {
                EXPECT_EQ(bezTwardych(w->text(1)), QStringLiteral("40,00"));
                continue;
            }
            suma += *Currency::parse(bezTwardych(w->text(1)).remove(u' '));
            for (int j = 0; j < w->childCount(); ++j)
                if (w->child(j)->text(0) == QStringLiteral("Tax Free"))
                    suma += *Currency::parse(bezTwardych(w->child(j)->text(1)).remove(u' '));
        }
        EXPECT_EQ(sumkk_test_kwota(suma), p.opodatkowana.section(u'|', 0, 0));
    }
}

TEST_P(SummationWindowSales, CategoriesBelowTheRatesTheyHaveAndTheKindOfDocuments)
{
    sprzedaz({2008, 6, 1}, {2008, 6, 30}, przyklad());
    QTreeWidgetItem* r23 = grupa(0, true)->child(0);
    QTreeWidgetItem* r8 = grupa(0, true)->child(3);
    ASSERT_EQ(r23->text(0), QStringLiteral("23%"));
    ASSERT_EQ(r8->text(0), QStringLiteral("8%"));
    // Hurt under 23 % only; Kraków has no sales of its own, so neither it
    // nor its child Podgórze hangs there.
    EXPECT_EQ(dzieci(r23), QStringList{"Hurt"});
    EXPECT_EQ(r23->child(0)->childCount(), 0);
    EXPECT_EQ(r8->childCount(), 0);
    // Layout 2: Hurt once per section with all its amounts, the whole
    // classification tree below it.
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, -1);
    const QStringList u = wiersze(okno->FT1, 2);
    EXPECT_EQ(u, (QStringList{"0|SPRZEDAŻ|1 500,00", "1|Hurt|1 000,00", "2|Kraków|0,00", "3|Podgórze|300,00",
                              "0|KOREKTY|-100,00", "1|Hurt|-100,00"}));
    // Corrections only: their section heads layout 1; layout 2 keeps both.
    sprzedaz({2008, 6, 1}, {2008, 6, 30}, przyklad(), 2);
    ASSERT_EQ(okno->FT->topLevelItemCount(), 1);
    EXPECT_EQ(okno->FT->topLevelItem(0)->text(0), QStringLiteral("KOREKTY"));
    EXPECT_EQ(bezTwardych(okno->FT->topLevelItem(0)->text(1)), QStringLiteral("-100,00"));
    EXPECT_EQ(okno->FT1->topLevelItemCount(), 2);
}

TEST_P(SummationWindowSales, OnlyRatesMarksTheHoldersChildrenButTheTaxFreeRow)
{
    std::vector<std::unique_ptr<TDaneWezla>> v = przyklad();
    v.insert(v.begin(), wiersz(-2, 2, 0, QStringLiteral("Eksport"), 0, {{18, zl("50")}}));
    sprzedaz({2008, 6, 1}, {2008, 6, 30}, std::move(v));
    const auto& s = okno->SekcjeRejestru[0];
    QTreeWidgetItem* uchwyt = poTagu(okno->FT, s.TagUchwytu);
    ASSERT_EQ(uchwyt->text(0), QStringLiteral("0%"));
    ASSERT_EQ(dzieci(uchwyt), (QStringList{"Tax Free", "Eksport"}));
    okno->pmMenuRejestr->actions().at(2)->trigger();
    EXPECT_TRUE(uchwyt->isExpanded());
    EXPECT_EQ(IndeksObrazkaStanu(uchwyt->child(0)), 2);
    EXPECT_EQ(IndeksObrazkaStanu(uchwyt->child(1)), 1);
    // "Pokaż wszystko" shows it again but the marker stays.
    okno->pmMenuRejestr->actions().at(0)->trigger();
    EXPECT_EQ(IndeksObrazkaStanu(uchwyt->child(1)), 1);
    // The categories at level 4: Hurt is displayed and counts; Eksport,
    // marked 1, and the Tax Free row do not.
    EXPECT_FALSE(okno->CzyBezKategorii(1));
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, 3);
    EXPECT_TRUE(okno->CzyBezKategorii(1));
}

TEST_P(SummationWindowSales, ClearingKeepsTheFixedRowsAndTheTaxFreeRows)
{
    std::vector<std::unique_ptr<TDaneWezla>> v = przyklad();
    v.insert(v.begin(), wiersz(-2, 2, 0, QStringLiteral("Eksport"), 0, {{19, zl("20")}, {20, zl("30")}}));
    sprzedaz({2005, 8, 1}, {2005, 8, 31}, std::move(v));
    const auto& s = okno->SekcjeRejestru[0];
    QTreeWidgetItem* uchwyt = poTagu(okno->FT, s.TagUchwytu);
    ASSERT_EQ(uchwyt->text(0), QStringLiteral("0E"));
    ASSERT_EQ(dzieci(uchwyt), (QStringList{"Tax Free", "Eksport"}));
    ASSERT_EQ(dzieci(poTagu(okno->FT, s.TagTaxFree)), QStringList{"Eksport"});
    int przed = 0;
    for (QTreeWidgetItemIterator it(okno->FT); *it; ++it)
        ++przed;
    okno->WyczyscDrzewo(okno->FT, 4, nullptr);
    // The categories at level 4 and below go, Tax Free (level 4) stays
    // without its own; every amount is empty.
    EXPECT_EQ(dzieci(uchwyt), QStringList{"Tax Free"});
    EXPECT_EQ(uchwyt->child(0)->childCount(), 0);
    int po = 0;
    for (QTreeWidgetItemIterator it(okno->FT); *it; ++it) {
        ++po;
        EXPECT_TRUE((*it)->text(1).isEmpty()) << qPrintable((*it)->text(0));
        EXPECT_TRUE((*it)->text(2).isEmpty()) << qPrintable((*it)->text(0));
    }
    // Only Eksport's two rows went (below 0E and Tax Free); the older
    // layout has no 23 % row for Hurt.
    EXPECT_EQ(przed - po, 2);
}

TEST_P(SummationWindowSales, FontsByLevel)
{
    sprzedaz({2008, 6, 1}, {2008, 6, 30}, przyklad());
    QTreeWidgetItem* opod = grupa(0, true);
    QTreeWidgetItem* r23 = opod->child(0);
    EXPECT_TRUE(okno->FT->topLevelItem(0)->font(0).bold());
    EXPECT_TRUE(opod->parent()->font(0).bold());
    EXPECT_TRUE(opod->font(0).bold());
    EXPECT_TRUE(opod->font(0).underline());
    EXPECT_TRUE(r23->font(0).bold());
    EXPECT_FALSE(r23->font(0).underline());
    EXPECT_FALSE(r23->child(0)->font(0).bold());
}

TEST_P(SummationWindowSales, TableA)
{
    sprzedaz({2008, 6, 1}, {2008, 6, 30}, przyklad());
    okno->pmMenuRejestr->actions().at(3)->trigger();
    const QStringList l = druk(0).split(u'\n');
    EXPECT_EQ(orientacjaWydruku, 0);
    EXPECT_EQ(l, (QStringList{
                     QStringLiteral("Hurtownia Zając sp.j."), QStringLiteral("Zakres od :  01.06.2008 do 30.06.2008"),
                     QStringLiteral("Rejestr VAT: Sprzedaż krajowa"), QString(50, u'='), QString(),
                     "POZYCJA" + QString(43, u' ') + "Wartość sprzed.Podatek należny", QString(80, u'='), QString(),
                     "Sprzedaż i korekty" + QString(32, u'_') + "       1 822,00         351,20"}));
    // Down to the categories: levels 2 and 3 bold after an empty line,
    // labels below the top filled with ".".
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT, -1);
    const QStringList w = druk(0).split(u'\n');
    EXPECT_EQ(w[9], QString());
    EXPECT_EQ(w[10], "    SPRZEDAŻ" + QString(38, u'.') + "       1 922,00         374,20");
    EXPECT_EQ(w[14], "            23%" + QString(35, u'.') + "       1 500,00         345,00");
    EXPECT_EQ(w[15], "                Hurt" + QString(30, u'.') + "       1 000,00         230,00");
    EXPECT_EQ(w[16], QString());
    EXPECT_EQ(druk(0).split(u'\n'), w);
}

TEST_P(SummationWindowSales, TablesBAndC)
{
    sprzedaz({2008, 6, 1}, {2008, 6, 30}, przyklad());
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, -1);
    const QStringList c = druk(1).split(u'\n');
    EXPECT_EQ(orientacjaWydruku, 1);
    EXPECT_EQ(Wyniki().OrientacjaWydruku, 0);
    const int szer = 50 + 12 * 13;
    ASSERT_EQ(c.size(), 8 + 6 * 3);
    EXPECT_EQ(c[3], QString(szer, u'='));
    EXPECT_EQ(c[5], "POZYCJA" + QString(43, u' ')
                        + p12({"N23", "N22", "N12", "N8", "N7", "N5", "N5n", "N4", "N3", "N0", "0E", "ZW", "PT"}));
    EXPECT_EQ(c[6], QString(50, u' ')
                        + p12({"V23", "V22", "V12", "V8", "V7", "V5", "V5n", "V4", "V3", "TaxFree", "WDT", "NP", ""}));
    EXPECT_EQ(c[7], QString(szer, u'='));
    EXPECT_EQ(c[8], QString());
    EXPECT_EQ(c[9], "SPRZEDAŻ" + QString(42, u' ')
                        + p12({"1 500,00", "60,00", "0,00", "200,00", "0,00", "0,00", "0,00", "0,00", "0,00", "50,00",
                               "20,00", "10,00", "7,00"}));
    EXPECT_EQ(c[10], "|" + QString(49, u'_')
                         + p12({"345,00", "13,20", "0,00", "16,00", "0,00", "0,00", "0,00", "0,00", "0,00", "30,00",
                                "40,00", "5,00", ""}));
    // Level 3: 12 blanks, "|" and 37 "_".
    EXPECT_EQ(c[18], QString(12, u' ') + "Podgórze" + QString(30, u' ')
                         + p12({"300,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                "0,00", "0,00", "0,00"}));
    EXPECT_EQ(c[19], QString(12, u' ') + "|" + QString(37, u'_')
                         + p12({"69,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                "0,00", ""}));
    EXPECT_EQ(druk(1).split(u'\n'), c);

    // Table B: the older register, 150 wide.
    sprzedaz({2005, 8, 1}, {2005, 8, 31}, przyklad());
    TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(okno->FT1, 0);
    const QStringList b = druk(1).split(u'\n');
    ASSERT_EQ(b.size(), 8 + 2 * 3);
    EXPECT_EQ(b[3], QString(150, u'='));
    EXPECT_EQ(b[5], "POZYCJA" + QString(43, u' ') + p12({"N22", "N12", "N7", "N5", "N3", "N0", "0E", "ZW"}));
    EXPECT_EQ(b[6], QString(50, u' ') + p12({"V22", "V12", "V7", "V5", "V3", "WDT", "TaxFree", "NP"}));
    EXPECT_EQ(b[9], "SPRZEDAŻ" + QString(42, u' ')
                        + p12({"60,00", "0,00", "0,00", "0,00", "0,00", "50,00", "20,00", "10,00"}));
    EXPECT_EQ(b[10], "|" + QString(49, u'_')
                         + p12({"13,20", "0,00", "0,00", "0,00", "0,00", "40,00", "30,00", "5,00"}));
}

INSTANTIATE_TEST_SUITE_P(Db, SummationWindowRental, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

INSTANTIATE_TEST_SUITE_P(Db, SummationWindowSales, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, SummationWindowLumpSum, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, SummationWindowVat, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

INSTANTIATE_TEST_SUITE_P(Db, SummationWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse_ui::summation_window_test
