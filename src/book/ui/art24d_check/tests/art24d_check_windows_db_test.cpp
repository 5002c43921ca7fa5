// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d discrepancies window and the fixed assets awaiting
// verification as windows: nothing found shows the message and no window;
// ticking a firm ticks its rows; "Uruchom" repairs every ticked row, also
// those scrolled out of view, and closes the window once nothing is left;
// a failing repair leaves the data and the tree as they were; F10 closes.
// The assets' list hides what needs no verification and prints plain
// captions. With QX_SCREENSHOT_DIR set the discrepancies window's picture
// is written as art24d-discrepancies.png.
#include "book_ui/art24d_check/discrepancies_window.h"
#include "book_ui/art24d_check/tree_print.h"
#include "book_ui/art24d_check/unverified_assets_window.h"
#include "core/common/formatter.h"
#include "core/messages/recording_presenter.h"
#include "framework/forms/modal_result.h"
#include "reports/results/wyniki.h"
#include "shell/menu/menu_commands.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "support/window_data_module.h"
#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace qx::book_ui::art24d_check_windows_test {
namespace {

using qx::test::gdyOtwarte;

class Art24dCheckWindows : public qx::test::WindowDataModuleTest {
protected:
    void exec(const QString& sql, const QVariantList& w = {}) { edit().exec(sql, qx::db::Params(w)); }
    bool jest(int id)
    {
        return !edit().exec(QStringLiteral("SELECT 1 FROM RV_ZAPIS WHERE ID = ?"), qx::db::Params(QVariantList{id})).eof();
    }
    void firma(int id, const QString& nazwa)
    {
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (?, ?)"), {id, nazwa});
    }
    // A consequence entry (STATUS bit 4) of one column.
    void wyksiegowujacy(int id, int firma, int dowod, qlonglong kwota = -100000)
    {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, IDDWROZLICZAJACEGO, "
                            "KIERUNEK, STATUS, KOLUMNA, WARTOSC_KOLUMNY1, WARTOSC, KWOTA_ZAPISU) "
                            "VALUES (?, ?, '2013-03-31', ?, ?, 2, 16, 10, ?, ?, ?)"),
             {id, firma, QStringLiteral("KK/%1").arg(id), dowod, kwota, kwota, kwota});
    }
    // Alfa: 30 entries of no document, one of a missing document, one in
    // the buffer; Beta: one of no document.
    void rozbieznosci()
    {
        firma(1, QStringLiteral("Alfa"));
        firma(2, QStringLiteral("Beta"));
        for (int i = 0; i < 30; ++i)
            wyksiegowujacy(100 + i, 1, 0);
        wyksiegowujacy(12, 1, 999);
        wyksiegowujacy(16, -1, 0);
        wyksiegowujacy(21, 2, 0);
    }
    static QStringList podpisy(const TFlyTreeView* drzewo, QTreeWidgetItem* rodzic = nullptr)
    {
        QStringList l;
        const int n = rodzic ? rodzic->childCount() : drzewo->topLevelItemCount();
        for (int i = 0; i < n; ++i) {
            QTreeWidgetItem* w = rodzic ? rodzic->child(i) : drzewo->topLevelItem(i);
            if (!w->isHidden())
                l << TekstKomorki(w, 0);
        }
        return l;
    }
};

TEST_P(Art24dCheckWindows, NothingFoundShowsTheDateInWordsAndNoWindow)
{
    qx::RecordingPresenter r;
    auto otwarte = std::make_shared<bool>(false);
    QTimer::singleShot(0, [otwarte] {
        if (auto* d = dynamic_cast<TFBledy24PDOF*>(QApplication::activeModalWidget())) {
            *otwarte = true;
            d->reject();
        }
    });
    PokazRozbieznosci24d(nullptr, 1, QDate(2013, 3, 15));
    QApplication::processEvents();
    EXPECT_FALSE(*otwarte);
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Nie znaleziono żadnych zapisów ani dowodów wewnętrznych "
                                                   "wymagających skorygowania na dzień 15 marzec 2013"));
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Informacja"));
    // The main window's item: every firm, today.
    r.clear();
    EXPECT_TRUE(UruchomFunkcjeMenu(QStringLiteral("mKontrola24dPDOF")));
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages()[0].text.endsWith(FormatujDate(QDate::currentDate(), u"dd MMMM yyyy")));
}

TEST_P(Art24dCheckWindows, TickingAFirmTicksItsRowsAndARunThatClearsAllCloses)
{
    rozbieznosci();
    qx::RecordingPresenter r;
    TFBledy24PDOF okno;
    okno.DataKontroli = QDate(2013, 3, 31);
    okno.Odswiez();
    ASSERT_FALSE(okno.BrakRozbieznosci);
    EXPECT_EQ(podpisy(okno.FT2), (QStringList{"Alfa", "Beta"}));
    QTreeWidgetItem* alfa = okno.FT2->topLevelItem(0);
    QTreeWidgetItem* beta = okno.FT2->topLevelItem(1);
    ASSERT_EQ(alfa->childCount(), 3);
    EXPECT_EQ(TekstKomorki(alfa->child(0), TFBledy24PDOF::KolRodzaj),
              QStringLiteral("zapisy wyksięgowujące powiązane z nieistniejącymi DW; \nrekomendacja - usunięcie zapisu"));
    EXPECT_EQ(alfa->child(1)->childCount(), 30);
    EXPECT_EQ(TekstKomorki(alfa->child(1)->child(0), TFBledy24PDOF::KolNumer), QStringLiteral("KK/100"));
    EXPECT_EQ(alfa->child(1)->child(0)->text(TFBledy24PDOF::KolData), QStringLiteral("2013-03-31"));

    alfa->setCheckState(TFBledy24PDOF::KolAkceptuj, Qt::Checked);
    EXPECT_EQ(alfa->child(2)->child(0)->checkState(TFBledy24PDOF::KolAkceptuj), Qt::Checked);
    EXPECT_EQ(beta->child(0)->child(0)->checkState(TFBledy24PDOF::KolAkceptuj), Qt::Unchecked);
    EXPECT_EQ(okno.ZaakceptowaneNaprawy().size(), 32);
    // One row cleared: its group and firm show some.
    alfa->child(1)->child(5)->setCheckState(TFBledy24PDOF::KolAkceptuj, Qt::Unchecked);
    EXPECT_EQ(alfa->child(1)->checkState(TFBledy24PDOF::KolAkceptuj), Qt::PartiallyChecked);
    EXPECT_EQ(alfa->checkState(TFBledy24PDOF::KolAkceptuj), Qt::PartiallyChecked);
    EXPECT_EQ(okno.ZaakceptowaneNaprawy().size(), 31);
    alfa->setCheckState(TFBledy24PDOF::KolAkceptuj, Qt::Checked);
    beta->setCheckState(TFBledy24PDOF::KolAkceptuj, Qt::Checked);

    okno.resize(1150, 620);
    qx::test::SaveScreenshot(okno, QStringLiteral("art24d-discrepancies.png"));
    okno.resize(700, 380);
    gdyOtwarte<TFBledy24PDOF>([](TFBledy24PDOF* f) {
        // The first rows are out of view; they are repaired all the same.
        f->FT2->scrollToBottom();
        f->btUruchom->click();
    });
    EXPECT_EQ(okno.exec(), mrCancel);
    for (int id : {100, 115, 129, 12, 16, 21})
        EXPECT_FALSE(jest(id)) << id;
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages()[0].text.endsWith(QStringLiteral("na dzień 31 marzec 2013")));
}

TEST_P(Art24dCheckWindows, AFailingRepairLeavesTheDataAndTheTree)
{
    firma(1, QStringLiteral("Alfa"));
    wyksiegowujacy(12, 1, 999);
    // A booked document whose entry has six columns, none free for the
    // document's column 10: its amount cannot be set.
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KIERUNEK, KOLUMNA, WARTOSC_KOLUMNY1, "
                        "WARTOSC, KWOTA_ZAPISU) VALUES (100, 1, '2013-01-10', 2, 10, 10000000, 10000000, 10000000)"));
    exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, ID_ZRODLA, KWOTA, ZAKSIEGOWANY) "
                        "SELECT 4, 1, 'KK 4/2013', '2013-03-31', ID, -600000, 1 FROM RV_ZRODLO_DW WHERE Typ = 10"));
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU) "
                        "VALUES (41, 4, 'dok: FV/100', -600000, 100)"));
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, IDDWROZLICZAJACEGO, KIERUNEK, "
                        "STATUS, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, WARTOSC_KOLUMNY2, KOLUMNA3, WARTOSC_KOLUMNY3, "
                        "KOLUMNA4, WARTOSC_KOLUMNY4, KOLUMNA5, WARTOSC_KOLUMNY5, KOLUMNA6, WARTOSC_KOLUMNY6, WARTOSC, "
                        "KWOTA_ZAPISU) VALUES (19, 1, '2013-03-31', 'KK/19', 4, 2, 16, 16, -100000, 16, -100000, "
                        "16, -100000, 16, -100000, 16, -100000, 16, -50000, -550000, -550000)"));
    qx::RecordingPresenter r;
    TFBledy24PDOF okno;
    okno.DataKontroli = QDate(2013, 3, 31);
    okno.Odswiez();
    ASSERT_EQ(okno.FT2->topLevelItemCount(), 1);
    okno.FT2->topLevelItem(0)->setCheckState(TFBledy24PDOF::KolAkceptuj, Qt::Checked);
    EXPECT_EQ(okno.ZaakceptowaneNaprawy().size(), 2);
    okno.btUruchom->click();
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Zapis może mieć najwyżej sześć kolumn z kwotą."));
    EXPECT_TRUE(jest(12));
    EXPECT_EQ(okno.ZaakceptowaneNaprawy().size(), 2);
}

TEST_P(Art24dCheckWindows, F10ClosesWithOk)
{
    rozbieznosci();
    TFBledy24PDOF okno;
    okno.DataKontroli = QDate(2013, 3, 31);
    okno.Odswiez();
    gdyOtwarte<TFBledy24PDOF>([](TFBledy24PDOF* f) {
        int klawisz = Qt::Key_F10;
        f->FormKeyDown(klawisz, Qt::NoModifier);
        EXPECT_EQ(klawisz, 0);
    });
    EXPECT_EQ(okno.exec(), mrOk);
    EXPECT_TRUE(jest(12));
}

TEST_P(Art24dCheckWindows, ThePreviewWritesTheTreeWithItsHeaderAndLegend)
{
    firma(1, QStringLiteral("Alfa"));
    wyksiegowujacy(12, 1, 999);
    AktualnaFirma.Nazwa = QStringLiteral("Alfa");
    TFBledy24PDOF okno;
    EXPECT_TRUE(okno.BDrukuj->isHidden());
    okno.DataKontroli = QDate(2013, 3, 31);
    okno.Odswiez();
    auto tekst = std::make_shared<QString>();
    gdyOtwarte<TFWyniki>([tekst](TFWyniki* w) {
        *tekst = w->Memo->toPlainText();
        w->reject();
    });
    okno.Drukuj();
    const QStringList linie = tekst->split(u'\n');
    ASSERT_GE(linie.size(), 12) << tekst->toStdString();
    EXPECT_TRUE(!linie[0].isEmpty() && linie[0].count(u'=') == linie[0].size());
    EXPECT_EQ(linie[1], QStringLiteral("Firma   :\tAlfa"));
    EXPECT_EQ(linie[2], QStringLiteral("Rejestr :\t"));
    EXPECT_EQ(linie[3], linie[0]);
    // The first column filled with dots to its width, a level deeper indented.
    EXPECT_TRUE(linie[6].startsWith(QStringLiteral("Alfa."))) << linie[6].toStdString();
    EXPECT_TRUE(linie[8].startsWith(u' ') && linie[8].trimmed().startsWith(u'.')) << linie[8].toStdString();
    EXPECT_TRUE(linie[8].contains(QStringLiteral("zapisy wyksięgowujące powiązane z nieistniejącymi DW;  rekomendacja "
                                                 "- usunięcie zapisu")))
        << linie[8].toStdString();
    EXPECT_TRUE(linie[9].contains(QStringLiteral("KK/12")) && linie[9].contains(QStringLiteral("2013-03-31")))
        << linie[9].toStdString();
    EXPECT_EQ(linie[10].count(u'-'), linie[0].size());
    EXPECT_EQ(linie.mid(11, 2), (QStringList{"Oznaczenie skrótów", "DW - dowód wewnętrzny"}));
}

class UnverifiedAssetsWindow : public Art24dCheckWindows {
protected:
    void srodek(int id, int firma, const QString& nazwa, int zweryfikowane, int zapis = 0)
    {
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, ID_ZAPISU_ZWERYFIKOWANE) "
                            "VALUES (?, ?, ?, ?)"),
             {id, firma, nazwa, zweryfikowane});
        if (zapis)
            exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) VALUES (?, ?, 1, ?)"),
                 {id, id, zapis});
    }
    void SetUp() override
    {
        Art24dCheckWindows::SetUp();
        firma(1, QStringLiteral("Alfa & Syn"));
        firma(2, QStringLiteral("Beta"));
        firma(3, QStringLiteral("Gamma"));
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU) VALUES "
                            "(100, 1, '2013-01-10', 'FV/100')"));
        srodek(1, 1, QStringLiteral("Koparka"), 0, 100);
        srodek(2, 1, QStringLiteral("Biurko"), 100);
        srodek(3, 2, QStringLiteral("Regał"), 7);
        srodek(4, 3, QStringLiteral("Auto"), 0);
    }
};

TEST_P(UnverifiedAssetsWindow, ShowsWhatAwaitsVerificationPerFirm)
{
    TFSrodkiTrwaleNieprzypisane okno;
    EXPECT_EQ(okno.windowTitle(),
              QStringLiteral("Środki trwałe wymagające weryfikacji przypisania do dokumentów księgowych"));
    okno.Wczytaj(0);
    EXPECT_EQ(podpisy(okno.FTV), (QStringList{"Alfa & Syn", "Gamma"}));
    QTreeWidgetItem* alfa = okno.FTV->topLevelItem(0);
    EXPECT_TRUE(alfa->text(0).contains(QStringLiteral("color:#ff0000")));
    EXPECT_EQ(podpisy(okno.FTV, alfa), QStringList{"Koparka"});
    EXPECT_EQ(TekstKomorki(alfa->child(0), 1), QStringLiteral("Nie"));
    EXPECT_EQ(TekstKomorki(alfa->child(0), 2), QStringLiteral("FV/100"));
    EXPECT_TRUE(alfa->isExpanded());
    okno.Wczytaj(3);
    EXPECT_EQ(podpisy(okno.FTV), QStringList{"Gamma"});
    okno.Wczytaj(2);
    EXPECT_EQ(podpisy(okno.FTV), QStringList());
}

TEST_P(UnverifiedAssetsWindow, PrintWritesPlainLinesAndLeavesPlainCaptions)
{
    TFSrodkiTrwaleNieprzypisane okno;
    okno.Wczytaj(0);
    for (int raz = 0; raz < 2; ++raz) {
        auto tekst = std::make_shared<QString>();
        gdyOtwarte<TFWyniki>([tekst](TFWyniki* w) {
            *tekst = w->Memo->toPlainText();
            w->reject();
        });
        okno.btDrukuj->click();
        const QStringList linie = tekst->split(u'\n');
        ASSERT_GE(linie.size(), 9) << tekst->toStdString();
        EXPECT_TRUE(linie[0].startsWith(u'=') && linie[0].count(u'=') == linie[0].size());
        EXPECT_EQ(linie[1], QStringLiteral("Na dzień    :\t") + FormatujDate(QDate::currentDate(), u"dd MMMM yyyy"));
        EXPECT_EQ(linie[2], linie[0]);
        EXPECT_EQ(linie[6].count(u'-'), linie[0].size());
        EXPECT_TRUE(linie[7].startsWith(QStringLiteral("Alfa & Syn"))) << linie[7].toStdString();
        EXPECT_TRUE(linie[8].contains(QStringLiteral("Koparka")) && linie[8].contains(QStringLiteral("Nie"))
                    && linie[8].contains(QStringLiteral("FV/100")))
            << linie[8].toStdString();
        EXPECT_FALSE(tekst->contains(u'<'));
        EXPECT_FALSE(tekst->contains(QStringLiteral("Biurko")));
        // The caption keeps no markup after a print.
        EXPECT_EQ(okno.FTV->topLevelItem(0)->text(0), QStringLiteral("Alfa & Syn"));
    }
}

TEST_P(UnverifiedAssetsWindow, TheMenuItemListsEveryFirm)
{
    auto firmy = std::make_shared<QStringList>();
    gdyOtwarte<TFSrodkiTrwaleNieprzypisane>([firmy](TFSrodkiTrwaleNieprzypisane* f) {
        *firmy = podpisy(f->FTV);
        f->reject();
    });
    EXPECT_TRUE(UruchomFunkcjeMenu(QStringLiteral("mKontrolaST24dPDOF")));
    EXPECT_EQ(*firmy, (QStringList{"Alfa & Syn", "Gamma"}));
}

INSTANTIATE_TEST_SUITE_P(Db, Art24dCheckWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, UnverifiedAssetsWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_ui::art24d_check_windows_test
