// SPDX-License-Identifier: GPL-3.0-or-later
// The printout of the operations as golden text, the column explanations
// under it and in the frame's pane, the question answered "Nie", and a
// fixed asset's caption.
#include "core/messages/message_box_flags.h"
#include "reports/results/wyniki.h"
#include "operations_frame_fixture.h"
#include "support/when_modal.h"
#include <QAction>
#include <QRegularExpression>
#include <QTextEdit>

namespace qx::test::art24d {
namespace operations_print_test {
namespace {

using qx::book_ui::TFrWyksiegowania;

// Print widths of layout A: the nine visible columns.
const QList<int> Szerokosci{10, 22, 12, 10, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 10, 10, 14, 20};

QStringList linie(QTextEdit& e)
{
    return e.toPlainText().split(u'\n');
}

class OperationsPrint : public OperationsFrameTest {};

TEST_P(OperationsPrint, GoldenPrintout)
{
    zapisWzorcowy();
    TFrWyksiegowania f;
    wczytaj(f, 1);
    const int wb = scalar(QStringLiteral("SELECT MAX(ID_DOKUMENTU_FINANSOWEGO) FROM RV_DOKUMENT_FINANSOWY")).toInt();
    QTextEdit wynik;
    f.WypiszZestawienie(&wynik, false, Szerokosci);
    QStringList l = linie(wynik);
    ASSERT_GE(l.size(), 6);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Wydruk sporządzono :\\t\\d\\d [^ ]+ \\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                    .match(l[5])
                    .hasMatch())
        << l[5].toStdString();
    l[5] = QStringLiteral("(moment)");
    const QString rowna(120, u'=');
    const QString kreska(120, u'-');
    const QStringList oczekiwane{
        rowna,
        QStringLiteral("ZESTAWIENIE OPERACJI KSIĘGOWANIA, ROZLICZANIA ORAZ OPERACJI WYNIKAJĄCYCH Z ART. 24D USTAWY PDOF "
                       "DLA DOKUMENTU"),
        kreska,
        QStringLiteral("Firma       :\tFirma Testowa Sp. z o.o."),
        QStringLiteral("Zapis nr    :\tFV/1"),
        QStringLiteral("(moment)"),
        QStringLiteral("Automatyczna aktualizacja operacji związanych z art 24.PDOF :\twyłączona"),
        QStringLiteral("Operacje związane z art 24.PDOF atkualizowano ostatnio:\t\t05 marzec 2013 10:11:12"),
        rowna,
        QStringLiteral("Data      Operacja              Numer       Kwota     Pozostało   Zaległe   Zmiana    Zmiana dochodu"
                       "Uwagi               "),
        QStringLiteral("operacji                        dokumentu   operacji  do zapłaty  operacje  dochodu   narastająco   "
                       "                    "),
        kreska,
        QStringLiteral("2013-01-10Księgowanie kosztu    FV/1         1 000,00    1 230,00      0,00 -1 000,00     -1 000,00 "
                       "                    "),
        QStringLiteral("2013-01-24Termin płatności                       0,00    1 230,00      0,00      0,00     -1 000,00 "
                       "30 dni od terminu płatn.upływa 23.02.2013"),
        QStringLiteral("2013-02-10Rozliczenie płatności WB/%1")
                .arg(wb)
                .leftJustified(44, u' ')
            + QStringLiteral("   500,00      615,00      0,00      0,00     -1 000,00 K = WR x (WK : WZ) = 615,00 x (1 000,00 "
                             ": 1 230,00) = 500,00"),
        QStringLiteral("2013-02-28Termin art. 24d                        0,00      615,00   -500,00      0,00     -1 000,00 "
                       "                    "),
        QString(),
        rowna,
    };
    EXPECT_EQ(l, oczekiwane);

    // With the explanations: 44 lines after the closing one, headings first.
    QTextEdit z;
    f.WypiszZestawienie(&z, true, Szerokosci);
    const QStringList lz = linie(z);
    ASSERT_EQ(lz.size(), oczekiwane.size() + 44);
    EXPECT_EQ(lz[oczekiwane.size()], QString());
    EXPECT_EQ(lz[oczekiwane.size() + 1], QStringLiteral("Wyjaśnienie opisów kolumny  \"OPERACJA\""));
    EXPECT_EQ(lz[oczekiwane.size() + 16], QStringLiteral("Objaśnienia do zestawienia operacji"));
    EXPECT_EQ(lz.last(), QStringLiteral("                                       WK - kwota kosztu w księdze, WZ - wartość "
                                        "zapisu (kwota podlegająca rozliczeniu z kontrahentem)"));
}

TEST_P(OperationsPrint, HiddenColumnsTakeNoRoom)
{
    TFrWyksiegowania a;
    const QList<int> wa = a.SzerokosciWydruku();
    ASSERT_EQ(wa.size(), 18);
    int widoczne = 0;
    for (int i = 0; i < wa.size(); ++i) {
        EXPECT_EQ(wa[i] > 0, !a.FTV->isColumnHidden(i)) << i;
        widoczne += wa[i] > 0;
    }
    EXPECT_EQ(widoczne, 9);
    TFrWyksiegowania b(nullptr, qx::book_ui::UkladWyksiegowan::B);
    const QList<int> wb = b.SzerokosciWydruku();
    ASSERT_EQ(wb.size(), 14);
    EXPECT_EQ(std::count_if(wb.begin(), wb.end(), [](int w) { return w > 0; }), 12);
}

TEST_P(OperationsPrint, AnsweringNieAndAnAssetsCaption)
{
    zapisWzorcowy();
    TFrWyksiegowania f;
    wczytaj(f, 1);
    for (bool srodek : {false, true}) {
        SCOPED_TRACE(srodek);
        f.CzySrodekTrwaly = srodek;
        f.NazwaSrodka = QStringLiteral("Koparka");
        presenter->answer(IDNO);
        QString tytul;
        QStringList tekst;
        gdyOtwarte<TFWyniki>([&](TFWyniki* w) {
            tytul = w->windowTitle();
            tekst = w->Memo->toPlainText().split(u'\n');
            w->reject();
        });
        f.mDrukujZestawienieClick();
        EXPECT_EQ(tytul, srodek ? QStringLiteral("Art24D dla ") : QStringLiteral("Art24D dla FV/1"));
        ASSERT_GE(tekst.size(), 5);
        EXPECT_EQ(tekst[4], srodek ? QStringLiteral("Środek trw.:\tKoparka") : QStringLiteral("Zapis nr    :\tFV/1"));
        EXPECT_FALSE(tekst.contains(QStringLiteral("Objaśnienia do zestawienia operacji")));
        EXPECT_EQ(tekst.last(), QString(tekst.last().size(), u'='));
        EXPECT_FALSE(f.DrukujObjasnienia);
    }
    ASSERT_FALSE(presenter->messages().isEmpty());
    EXPECT_TRUE(presenter->messages().first().text.contains(QStringLiteral("Czy wydrukować na dole zestawienia")));
}

TEST_P(OperationsPrint, ThePaneShownTwiceHoldsOneCopy)
{
    QWidget rodzic;
    rodzic.resize(400, 300);
    TFrWyksiegowania f(&rodzic);
    f.mPokazObjasnieniaClick();
    EXPECT_EQ(f.TagPokazObjasnien, 1);
    EXPECT_EQ(f.mPokazObjasnienia->text(), QStringLiteral("Ukryj objaśnienia"));
    EXPECT_EQ(rodzic.height(), 450);
    f.mPokazObjasnieniaClick();
    EXPECT_EQ(f.TagPokazObjasnien, 0);
    EXPECT_EQ(f.mPokazObjasnienia->text(), QStringLiteral("Pokaż objaśnienia"));
    EXPECT_TRUE(f.mObjasnienia->isHidden());
    EXPECT_EQ(rodzic.height(), 300);
    f.mPokazObjasnieniaClick();
    const QString tekst = f.mObjasnienia->toPlainText();
    EXPECT_EQ(tekst.count(QStringLiteral("Objaśnienia do zestawienia operacji")), 1);
    EXPECT_EQ(tekst.split(u'\n').size(), 44);
}

INSTANTIATE_TEST_SUITE_P(Db, OperationsPrint, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace operations_print_test
} // namespace qx::test::art24d
