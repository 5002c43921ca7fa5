// SPDX-License-Identifier: GPL-3.0-or-later
// The classification windows on a program database: the category card with
// its tree writes in its own transaction, the list's delete takes the links,
// the record's frame and select dialog, the assignment window's states. A
// small host stands in for the entry forms that will embed the frame. With
// QX_SHOTS set to a folder the windows are also saved there as pictures.
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/classification_windows.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "framework/grid/db_grid.h"
#include "rights_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace qx::test {
namespace {

using namespace qx::dictionaries;

class ClassificationWindows : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (501, 'Alfa', 1)"));
        enterFirm(501);
        dictionaries_ui::registerClassificationTypes(ObjectTypeRegistry::instance());
        exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES "
                            "(7, 'Koszty', 501, 1), (8, 'Projekty', 501, 1), (9, 'Stara', 501, 0)"));
        exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM) VALUES "
                            "(1, 0, 7, 'Auto', 1), (2, 1, 7, 'Eksploatacja', 2), (3, 2, 7, 'Paliwo', 3), "
                            "(4, 0, 7, 'Biuro', 1), (10, 0, 8, 'Alfa', 1), (20, 0, 9, 'Dawna', 1)"));
        // The rows above stand for ones drawn from the identifier counter.
        exec(QStringLiteral("INSERT INTO QX_ID_COUNTER (TABLE_NO, LAST_ID) VALUES (10, 1000), (11, 1000)"));
    }
    void nastepnaFormatka(const std::function<void(QWidget*)>& wypelnij)
    {
        QTimer::singleShot(0, [wypelnij] {
            auto* w = QApplication::activeModalWidget();
            ASSERT_TRUE(w);
            wypelnij(w);
        });
    }
    void shot(QWidget& w, const char* name)
    {
        const QByteArray folder = qgetenv("QX_SHOTS");
        if (folder.isEmpty() || GetParam() != qx::db::Engine::SQLite)
            return;
        w.show();
        QApplication::processEvents();
        w.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/config-") + QString::fromLatin1(name)
                      + QStringLiteral(".png"));
        try {
            w.hide();
        } catch (const std::exception&) {
        }
    }
    std::function<qx::db::Connection&()> polaczenie()
    {
        return [this]() -> qx::db::Connection& { return edit(); };
    }
    QStringList teksty(QTreeWidget* t)
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(t); *it; ++it) {
            int poziom = 0;
            for (auto* p = (*it)->parent(); p; p = p->parent())
                ++poziom;
            out << QString(poziom * 2, u' ') + (*it)->text(0);
        }
        return out;
    }
};

TEST_P(ClassificationWindows, NewCategoryCardSavesItsSeriesAndACancelledOneLeavesNothing)
{
    RecordingPresenter presenter;
    const int przed = scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA")).toInt();
    nastepnaFormatka([this](QWidget* w) {
        auto* f = dynamic_cast<dictionaries_ui::TFGrupaKlasyfikacji*>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowej kategorii"));
        f->ENazwa->setText(QStringLiteral("Działy"));
        f->Zatwierdz();   // no classification yet
        EXPECT_TRUE(f->isVisible());
        f->PobierzNazwy = [] { return QStringLiteral("Koszty, Przychody, , Inne"); };
        f->BDodaj->click();
        f->FrDrzewo->ProTree->setCurrentItem(f->FrDrzewo->ZnajdzWezel(
            scalar(QStringLiteral("SELECT ID FROM RV_KLASYFIKACJA WHERE NAZWA = 'Koszty'")).toInt()));
        f->PobierzNazwy = [] { return QStringLiteral("Paliwo"); };
        f->BDodaj->click();
        EXPECT_EQ(teksty(f->FrDrzewo->ProTree), (QStringList{QStringLiteral("Działy"), QStringLiteral("  Inne"),
                                                             QStringLiteral("  Koszty"), QStringLiteral("    Paliwo"),
                                                             QStringLiteral("  Przychody")}));
        shot(*f, "category-card");
        f->Zatwierdz();
        if (f->isVisible())
            f->reject();   // a refused save must not leave the test waiting
    });
    const QString id = AddRecord(*dm, TypKategoriiKlasyfikacji, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    ASSERT_FALSE(presenter.messages().isEmpty());
    EXPECT_EQ(presenter.messages().first().text, QStringLiteral("Nie wypełniłeś klasyfikacji dla tej kategorii !"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAZWA FROM RV_GRUPA_KLASYFIKACJI WHERE ID = ?"), {id.toInt()}).toString(),
              QStringLiteral("Działy"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_FIRMY FROM RV_GRUPA_KLASYFIKACJI WHERE ID = ?"), {id.toInt()}).toInt(), 501);
    EXPECT_EQ(scalar(QStringLiteral("SELECT POZIOM FROM RV_KLASYFIKACJA WHERE NAZWA = 'Paliwo' AND "
                                    "ID_GRUPY_KLASYFIKACJI = ?"),
                     {id.toInt()})
                  .toInt(),
              2);

    nastepnaFormatka([](QWidget* w) {
        auto* f = dynamic_cast<dictionaries_ui::TFGrupaKlasyfikacji*>(w);
        ASSERT_TRUE(f);
        f->ENazwa->setText(QStringLiteral("Porzucona"));
        f->PobierzNazwy = [] { return QStringLiteral("A, B"); };
        f->BDodaj->click();
        f->reject();
    });
    EXPECT_TRUE(AddRecord(*dm, TypKategoriiKlasyfikacji, nullptr, &dm->EditCommand, true, true).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA_KLASYFIKACJI WHERE NAZWA = 'Porzucona'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA")).toInt(), przed + 4);
}

TEST_P(ClassificationWindows, CardTreeDeletesASubtreeAskingOnlyWhenItIsUsed)
{
    exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (100, 1), (100, 2), (100, -7)"));
    exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZDARZENIA (ID, ID_KLASYFIKACJI) VALUES (200, 1), (200, -7)"));
    dictionaries_ui::TFrKlasyfikacjeTree drzewo;
    drzewo.Polaczenie = polaczenie();
    drzewo.IdKategorii = 7;
    drzewo.WczytajKategorie();
    EXPECT_EQ(teksty(drzewo.ProTree), (QStringList{QStringLiteral("Koszty"), QStringLiteral("  Auto"),
                                                   QStringLiteral("    Eksploatacja"), QStringLiteral("      Paliwo"),
                                                   QStringLiteral("  Biuro")}));
    RecordingPresenter presenter;
    drzewo.ProTree->setCurrentItem(drzewo.ZnajdzWezel(4));
    drzewo.UsunKlasyfikacje();   // unused: no question
    EXPECT_TRUE(presenter.messages().isEmpty());
    presenter.answer(IDNO);
    drzewo.ProTree->setCurrentItem(drzewo.ZnajdzWezel(1));
    drzewo.UsunKlasyfikacje();
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_TRUE(presenter.messages().first().text.startsWith(QStringLiteral("Istnieją zapisy i zdarzenia gospodarcze "
                                                                            "przypisane do tej klasyfikacji.")));
    EXPECT_TRUE(drzewo.ZnajdzWezel(3));   // "No" keeps it
    presenter.answer(IDYES);
    drzewo.UsunKlasyfikacje();
    EXPECT_FALSE(drzewo.ZnajdzWezel(3));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI = 7")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU")).toInt()
                  + scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZDARZENIA")).toInt(),
              0);
}

TEST_P(ClassificationWindows, RecordFrameShowsTheLinkedCategoriesAndTheSelectDialogWritesThem)
{
    exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (100, 20), (100, -9)"));
    // The host an entry form will be: the frame on the entry's command.
    QWidget host;
    auto* ramka = new dictionaries_ui::TFrKlasyfikacje(&host);
    ramka->Wybierz = [&](int kategoria) {
        dictionaries_ui::TFKlasyfikacjeSelect d(&host);
        d.Przygotuj(ramka->NazwaTabeliPowiazan, ramka->Polaczenie, 0, ramka->IdRekordu, kategoria);
        EXPECT_EQ(d.LName->text(), QStringLiteral("Koszty"));
        d.FrDrzewo->ProTree->setCurrentItem(d.FrDrzewo->ZnajdzWezel(3));
        d.FrDrzewo->Spacja(false);   // ticks Paliwo with its parent and grandparent
        d.Zapisz();
        return 1;
    };
    ramka->UstawFirme(501);
    ramka->Wczytaj(polaczenie(), QStringLiteral("RV_klasyfikacja_zapisu"), 0, 100);
    EXPECT_FALSE(ramka->BPobierzZNadrzednego->isVisible());
    EXPECT_EQ(ramka->Kategorie->topLevelItemCount(), 2);   // the active ones
    ramka->Kategorie->setCurrentItem(ramka->Kategorie->topLevelItem(0));
    ramka->BKWybierz->click();
    EXPECT_TRUE(ramka->DoPrzeladowania);
    ramka->FrKlasyfikacjeTree->WczytajDlaRekordu();   // what the timer runs
    EXPECT_EQ(teksty(ramka->FrKlasyfikacjeTree->ProTree),
              (QStringList{QStringLiteral("Koszty"), QStringLiteral("  Auto"), QStringLiteral("    Eksploatacja"),
                           QStringLiteral("      Paliwo"), QStringLiteral("Stara"), QStringLiteral("  Dawna")}));
    auto* stara = ramka->FrKlasyfikacjeTree->ProTree->topLevelItem(1);
    EXPECT_EQ(stara->foreground(0).color(), QColor(0x7F, 0x7F, 0x7F));   // inactive: grey
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 100 AND "
                                    "ID_KLASYFIKACJI IN (1, 2, 3, -7)"))
                  .toInt(),
              4);
    host.resize(640, 320);
    shot(host, "record-frame");

    // A frame with a parent document copies its classifications once.
    dictionaries_ui::TFrKlasyfikacje vat;
    vat.UstawFirme(501);
    vat.Wczytaj(polaczenie(), QStringLiteral("RV_klasyfikacja_zapisu"), 100, 300);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 300")).toInt(), 6);
    EXPECT_EQ(vat.IdNadrzednego, 100);
    vat.DoPrzeladowania = true;
    exec(QStringLiteral("DELETE FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 300"));
    vat.Wczytaj(polaczenie(), QStringLiteral("RV_klasyfikacja_zapisu"), 100, 300);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 300")).toInt(), 0);
}

TEST_P(ClassificationWindows, AssignmentWindowShowsPartlyStatesAndTheGridFollowsTheNode)
{
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, OPIS_ZDARZENIA, "
                        "KONTRAHENT_NAZWA) VALUES (100, 501, '2024-03-01', 'FV/1', 'Paliwo', 'Orlen'), "
                        "(101, 501, '2024-03-02', 'FV/2', 'Serwis', 'Warsztat'), "
                        "(102, 501, '2024-03-03', 'FV/3', 'Papier', 'Biurex')"));
    exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (100, 4), (100, -7), "
                        "(101, 4), (101, -7)"));
    dictionaries_ui::TFKategorieZapisow okno(nullptr, 501);
    okno.Polaczenie = polaczenie();
    okno.WczytajDlaZapisow({100, 101, 102});
    auto& drzewo = *okno.FrDrzewoKlasyfikacji;
    EXPECT_EQ(drzewo.ZnajdzWezel(4)->checkState(0), Qt::PartiallyChecked);
    EXPECT_FALSE(drzewo.ZnajdzWezel(20));   // inactive category left out
    drzewo.ProTree->setCurrentItem(drzewo.ZnajdzWezel(4));
    ASSERT_EQ(okno.Zapisy->topLevelItemCount(), 3);
    QList<Qt::CheckState> przypisane;
    for (int i = 0; i < 3; ++i)
        przypisane << okno.Zapisy->topLevelItem(i)->checkState(4);
    EXPECT_EQ(przypisane, (QList<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Unchecked}));
    shot(okno, "assignment");
    drzewo.Spacja(false);   // partly becomes ticked
    drzewo.ProTree->setCurrentItem(drzewo.ZnajdzWezel(4));
    EXPECT_EQ(okno.Zapisy->topLevelItem(2)->checkState(4), Qt::Checked);
    okno.BPrzywroc->click();
    EXPECT_EQ(drzewo.ZnajdzWezel(4)->checkState(0), Qt::PartiallyChecked);
    drzewo.ProTree->setCurrentItem(drzewo.ZnajdzWezel(3));
    drzewo.Spacja(false);
    EXPECT_EQ(drzewo.ZnajdzWezel(1)->checkState(0), Qt::Checked);
    okno.Zatwierdz();
    EXPECT_EQ(okno.result(), mrOk);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID_KLASYFIKACJI IN (1, 2, 3)"))
                  .toInt(),
              9);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID_KLASYFIKACJI = 4")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID_KLASYFIKACJI = -7")).toInt(), 3);
}

TEST_P(ClassificationWindows, PickerAnswersTheCategoryNegatedOrTheClassificationAndStartsOnIt)
{
    exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM) VALUES "
                        "(15, 0, 7, 'Leasing', 1)"));
    dictionaries_ui::TFGrupaKlasyfikacjiB lista;
    lista.Polecenie = &dm->EditCommand;
    lista.show();
    QTest::qWait(400);
    for (int i = 0; i < 40 && !lista.DBGrid->CurrentId(); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(lista.DBGrid->CurrentId());
    struct Przypadek {
        int start;
        int kategoria;
        QString wynik;
    } przypadki[] = {{15, 7, QStringLiteral("15")}, {-8, 8, QStringLiteral("-8")}, {1, 7, QStringLiteral("1")}};
    for (const auto& p : przypadki) {
        lista.UstawNaWartosc(p.start);
        EXPECT_EQ(lista.FrPodglad->IdKategorii, p.kategoria) << p.start;
        EXPECT_EQ(lista.WynikWyboru(), p.wynik) << p.start;
    }
    lista.UstawNaWartosc(15);
    lista.FrPodglad->ProTree->setCurrentItem(lista.FrPodglad->ProTree->topLevelItem(0));
    EXPECT_EQ(lista.WynikWyboru(), QStringLiteral("-7"));
    EXPECT_TRUE(lista.BImportuj->isVisibleTo(&lista));

    // Another firm's categories are only shown and picked.
    TListaParametrow::Dodaj(QStringLiteral("InnaFirma"), 502);
    dictionaries_ui::TFGrupaKlasyfikacjiB inna;
    EXPECT_TRUE(inna.TrybInnejFirmy());
    EXPECT_FALSE(inna.BImportuj->isVisibleTo(&inna));
    EXPECT_FALSE(inna.BInsert->isEnabled());
    EXPECT_FALSE(inna.BUpdate->isEnabled());
    EXPECT_FALSE(inna.BDel->isEnabled());
    for (QAction* a : inna.BrowserMenu->actions())
        if (a->text() == QStringLiteral("Zmień aktywność"))
            EXPECT_FALSE(a->isVisible());
    inna.ZmienAktywnosc(false);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA_KLASYFIKACJI WHERE AKTYWNA = 1")).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, ClassificationWindows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
