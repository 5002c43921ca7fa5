// SPDX-License-Identifier: GPL-3.0-or-later
// The properties frame as a list window drives it: the delay folds
// requests into one rebuild of the last object, a hidden frame rebuilds
// nothing, the category menu opens and closes its categories in the grid,
// the display mode outlives a rebuild, a declaration's verb and its grey
// "NIE", and the
// window behind the art. 24d frame's hook.
#include "book_ui/art24d_ops/operations_frame.h"
#include "core/data/data_module.h"
#include "rights_windows_fixture.h"
#include "search_ui/properties_frame.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace qx::test {
namespace {

using qx::search_ui::TFrWlasciwosciObiektu;

class PropertiesFrame : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA) values (3, 'Łódzka', 'Łódzka sp. z o.o.')"));
        for (const auto& [id, numer] : {std::pair{21, "FV/1"}, std::pair{22, "FV/2"}})
            exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KOLUMNA, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK,"
                                " WARTOSC, POZOSTALO) values (?, 3, 7, ?, ?, 1, 10000000, 0)"),
                 {id, QDate(2024, 2, 1), QString::fromLatin1(numer)});
        ramka = std::make_unique<TFrWlasciwosciObiektu>();
        ramka->Polaczenie = [this]() -> qx::db::Connection& { return edit(); };
        ramka->PoPrzebudowie = [this] { ++przebudowy; };
        ramka->show();
        // The empty rebuild of the frame's creation.
        EXPECT_TRUE(QTest::qWaitFor([this] { return przebudowy == 1; }, 2000));
        przebudowy = 0;
    }
    void TearDown() override
    {
        ramka.reset();
        RightsWindowsDbTest::TearDown();
    }
    void czekaj(int ms = 3 * TFrWlasciwosciObiektu::Opoznienie / 2) { QTest::qWait(ms); }
    QString glowna() const
    {
        return ramka->Drzewo->topLevelItemCount() ? ramka->Drzewo->topLevelItem(0)->text(0) : QString();
    }
    QTreeWidgetItem* element(const QString& podpis) const
    {
        const auto w = ramka->Drzewo->findItems(podpis, Qt::MatchRecursive | Qt::MatchExactly);
        return w.isEmpty() ? nullptr : w.first();
    }

    std::unique_ptr<TFrWlasciwosciObiektu> ramka;
    int przebudowy = 0;
};

TEST_P(PropertiesFrame, RequestsWithinTheDelayMakeOneRebuildOfTheLast)
{
    ramka->PokazObiekt(8, 21, false);
    ramka->PokazObiekt(8, 22, false);
    czekaj();
    EXPECT_EQ(przebudowy, 1);
    EXPECT_EQ(glowna(), QStringLiteral("ZAPIS PIERWOTNY [22]"));
    // After it the main category's flag is set.
    EXPECT_EQ(ramka->PobierzStanKategorii().at(9), u'1');
    // The same object again, not forced: no rebuild and the menu as it was.
    const QList<QAction*> menu = ramka->MenuKategorii->actions();
    ASSERT_FALSE(menu.isEmpty());
    ramka->PokazObiekt(8, 22, false);
    EXPECT_FALSE(ramka->tmOpoznienie->isActive());
    EXPECT_EQ(ramka->MenuKategorii->actions(), menu);
    czekaj();
    EXPECT_EQ(przebudowy, 1);
    // Forced, or with type or id 0, it rebuilds.
    ramka->PokazObiekt(8, 22, true);
    czekaj();
    EXPECT_EQ(przebudowy, 2);
    ramka->PokazObiekt(0, 0, false);
    czekaj();
    EXPECT_EQ(przebudowy, 3);
    EXPECT_EQ(ramka->Drzewo->topLevelItemCount(), 0);
    ramka->PokazObiekt(0, 0, false);
    czekaj();
    EXPECT_EQ(przebudowy, 4);
    // With QX_SCREENSHOT_DIR set, the properties of a correction as a picture.
    if (!ScreenshotFolder().isEmpty()) {
        exec(QStringLiteral("update RV_ZAPIS set KOREKTA = 1, ID_PIERWOTNEGO = 21, NR_DOKUMENTU_PIERWOTNEGO = 'FV/1', "
                            "POZOSTALO = 2500000, KONTRAHENT_NAZWA = 'Nowak' where ID = 22"));
        ramka->UstawStanKategorii(QStringLiteral("1") + QString(16, u'0') + u'1');
        ramka->resize(520, 900);
        ramka->PokazObiekt(8, 22, false);
        czekaj();
        EXPECT_TRUE(SaveScreenshot(*ramka, QStringLiteral("properties-correction.png")));
    }
}

TEST_P(PropertiesFrame, AHiddenFrameRebuildsNothingUntilAnotherRequest)
{
    ramka->hide();
    ramka->PokazObiekt(8, 21, false);
    czekaj();
    ramka->show();
    czekaj();
    EXPECT_EQ(przebudowy, 0);
    ramka->PokazObiekt(8, 21, false);
    czekaj();
    EXPECT_EQ(przebudowy, 0) << "the same object, not forced";
    ramka->PokazObiekt(8, 22, false);
    czekaj();
    EXPECT_EQ(przebudowy, 1);
    EXPECT_EQ(glowna(), QStringLiteral("ZAPIS PIERWOTNY [22]"));
}

TEST_P(PropertiesFrame, TheMenuOpensAndClosesEveryCategoryOfItsNumber)
{
    exec(QStringLiteral("update RV_ZAPIS set ID_REJESTRU_VAT = 0"));
    ramka->UstawStanKategorii(QStringLiteral("1") + QString(16, u'0') + u'1');
    ramka->PokazObiekt(8, 21, false);
    czekaj();
    QTreeWidgetItem* r = element(QStringLiteral("Do rozliczenia 0%"));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isExpanded());
    EXPECT_TRUE(r->parent()->isExpanded()) << "the flag opens the chain";
    EXPECT_EQ(r->foreground(0).color(), QColor(128, 0, 0));
    EXPECT_EQ(r->background(1).color(), QColor(255, 255, 221));
    // Collapsing in the grid keeps the flag.
    r->setExpanded(false);
    EXPECT_EQ(ramka->PobierzStanKategorii().at(17), u'1');
    QAction* rozliczenie = nullptr;
    for (QAction* a : ramka->MenuKategorii->actions())
        if (a->data().toInt() == 17)
            rozliczenie = a;
    ASSERT_NE(rozliczenie, nullptr);
    EXPECT_EQ(rozliczenie->text(), QStringLiteral("Rozliczenie"));
    EXPECT_TRUE(rozliczenie->isChecked());
    rozliczenie->trigger();
    EXPECT_FALSE(rozliczenie->isChecked());
    EXPECT_EQ(ramka->PobierzStanKategorii().at(17), u'0');
    EXPECT_FALSE(r->isExpanded());
    EXPECT_EQ(r->foreground(0).color(), QColor(0, 0, 128));
    EXPECT_EQ(r->background(0).color(), QColor(232, 255, 255));
    rozliczenie->trigger();
    EXPECT_TRUE(r->isExpanded());
}

TEST_P(PropertiesFrame, TheDisplayModeOutlivesARebuild)
{
    ramka->PokazObiekt(8, 21, false);
    czekaj();
    ramka->BAlfabetycznie->click();
    EXPECT_EQ(ramka->TrybWyswietlania(), TFrWlasciwosciObiektu::Alfabetycznie);
    ramka->PokazObiekt(8, 22, false);
    czekaj();
    EXPECT_EQ(ramka->TrybWyswietlania(), TFrWlasciwosciObiektu::Alfabetycznie);
    QTreeWidgetItem* g = ramka->Drzewo->topLevelItem(0);
    ASSERT_GT(g->childCount(), 2);
    EXPECT_LE(g->child(0)->text(0).localeAwareCompare(g->child(1)->text(0)), 0);
    ramka->BAlfabetycznie->click();
    EXPECT_EQ(ramka->Drzewo->topLevelItem(0)->child(0)->text(0), QStringLiteral("Dokument"));
}

TEST_P(PropertiesFrame, ADeclarationSentOffersItsXmlAndTheHookOpensTheWindow)
{
    exec(QStringLiteral("insert into RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU) values (5, 3, 'VAT-7')"));
    exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, STATUS_KOD) "
                        "values (40, 3, 5, ?, 200)"),
         {QDate(2024, 2, 1)});
    ramka->PokazObiekt(30, 40, false);
    czekaj();
    EXPECT_TRUE(ramka->Czasowniki->isVisible());
    EXPECT_TRUE(ramka->Czasowniki->text().contains(QStringLiteral("href=\"98\"")));
    EXPECT_TRUE(ramka->Czasowniki->text().contains(QStringLiteral("Pokaż e-deklarację w postaci XML")));
    // A row showing "NIE" is grey.
    QTreeWidgetItem* wlasciwa = element(QStringLiteral("Właściwa (ostateczna)"));
    ASSERT_NE(wlasciwa, nullptr);
    EXPECT_EQ(wlasciwa->text(1), QStringLiteral("NIE"));
    EXPECT_EQ(wlasciwa->foreground(1).color(), QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(wlasciwa->foreground(0).style(), Qt::NoBrush);
    ramka->PokazObiekt(8, 21, false);
    czekaj();
    EXPECT_FALSE(ramka->Czasowniki->isVisible());

    ASSERT_TRUE(book_ui::UslugiWlasciwosciObiektu.PokazWlasciwosciObiektu);
    QString tytul, zamknij, pokazany;
    bool zapisz = true;
    gdyOtwarte<search_ui::TFWlasciwosciObiektuOkno>(
        [&](search_ui::TFWlasciwosciObiektuOkno* okno) {
            EXPECT_EQ(search_ui::FWlasciwosciObiektuOkno, okno);
            tytul = okno->windowTitle();
            zamknij = okno->BAnuluj->text();
            zapisz = okno->BOK->isVisible();
            pokazany = okno->FrWlasciwosciObiektu->Drzewo->topLevelItem(0)->text(0);
            okno->reject();
        },
        [](search_ui::TFWlasciwosciObiektuOkno* okno) {
            return okno->FrWlasciwosciObiektu->Drzewo->topLevelItemCount() > 0;
        });
    QWidget wlasciciel;
    book_ui::UslugiWlasciwosciObiektu.PokazWlasciwosciObiektu(&wlasciciel, 8, 21);
    EXPECT_EQ(tytul, QStringLiteral("Właściwości obiektu"));
    EXPECT_EQ(zamknij, QStringLiteral("Zamknij"));
    EXPECT_FALSE(zapisz);
    EXPECT_EQ(pokazany, QStringLiteral("ZAPIS PIERWOTNY [21]"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(search_ui::FWlasciwosciObiektuOkno, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Db, PropertiesFrame, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
