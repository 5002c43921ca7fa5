// SPDX-License-Identifier: GPL-3.0-or-later
// The KŚT, yearly-parameter, depreciation-parameter and equipment forms
// through the record operations.
#include "assets/records.h"
#include "assets_ui/dictionary_windows.h"
#include "assets_ui/equipment_windows.h"
#include "assets_ui/registration.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "assets/register_prints.h"
#include "reports/report_registry.h"
#include "rights_fixture.h"
#include "support/captions.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QMenu>
#include <QTreeWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>

namespace qx::test {
namespace {

using assets_ui::TFKRST;
using assets_ui::TFParametryAmortyzacji;
using assets_ui::TFWartoscMinST;
using assets_ui::TFWyposazenie;

class AssetWindows : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        enterFirm(1);
        assets_ui::registerObjectTypes(ObjectTypeRegistry::instance());
    }
    // Runs steps on the form that opens next; each step may press OK.
    template <typename Form>
    void nastepnaFormatka(std::function<void(Form*)> krok)
    {
        QTimer::singleShot(0, [krok] {
            auto* f = dynamic_cast<Form*>(QApplication::activeModalWidget());
            ASSERT_TRUE(f);
            krok(f);
            if (f->isVisible())
                f->reject();
        });
    }
    QStringList komunikaty(const RecordingPresenter& p)
    {
        QStringList t;
        for (const auto& m : p.messages())
            t << m.text;
        return t;
    }
};

TEST_P(AssetWindows, ClassificationCodesStayUniqueAndAnEditChangesItsOwnRow)
{
    // The test's own classification in place of the new database's.
    exec(QStringLiteral("DELETE FROM RV_KRST"));
    exec(QStringLiteral("INSERT INTO RV_KRST (KOD, NAZWA_KRST, STAWKA) VALUES ('491', 'Komputery', 300000), "
                        "('491', 'Komputery (stary wpis)', 300000), ('626', 'Biurowe', 200000)"));
    RecordingPresenter presenter;
    nastepnaFormatka<TFKRST>([](TFKRST* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Nowa klasyfikacja ŚT"));
        f->EKod->setText(QStringLiteral("626"));
        f->EStawka->UstawKwote(*Currency::parse(u"100.001"));
        f->Zatwierdz();
        f->EStawka->UstawKwote(Currency::fromWhole(100));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EKod->setText(QStringLiteral("803"));
        f->ENazwa->setText(QStringLiteral("Narzędzia"));
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 33, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT STAWKA FROM RV_KRST WHERE ID = ?"), {id.toInt()}).toLongLong(), 1000000);
    // The first "491" takes the code of another row: refused; a code of its own changes it alone.
    const int pierwszy = scalar(QStringLiteral("SELECT MIN(ID) FROM RV_KRST")).toInt();
    nastepnaFormatka<TFKRST>([](TFKRST* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Edycja klasyfikacji ŚT"));
        EXPECT_EQ(f->EKod->text(), QStringLiteral("491"));
        f->EKod->setText(QStringLiteral("626"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EKod->setText(QStringLiteral("492"));
        f->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 33, nullptr, &dm->EditCommand, true, QString::number(pierwszy), true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_KRST WHERE KOD = '491'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT KOD FROM RV_KRST WHERE ID = ?"), {pierwszy}).toString(), QStringLiteral("492"));
    const QStringList t = komunikaty(presenter);
    EXPECT_EQ(t.count(QStringLiteral("Stawka nie może być większa niż 100%")), 1);
    EXPECT_EQ(t.count(QStringLiteral("Wprowadzona klasyfikacja już istnieje.\nPopraw ją lub wpisz nową.")), 2)
        << t.join(u'|').toStdString();
}

TEST_P(AssetWindows, YearlyLimitFollowsTheRateAndTheYear)
{
    struct Przypadek {
        int rok;
        const char* kurs;
        qlonglong limit;
        const char* tytul;
    } przypadki[] = {
        {2008, "4.2668", 213000, "Amortyzacja 50 000 €"},
        {2009, "3.2087", 321000, "Amortyzacja 100 000 €"},
        {2015, "4.001", 200000, "Amortyzacja 50 000 €"},
        {2015, "4.011", 201000, "Amortyzacja 50 000 €"},
    };
    int zapisany = 2100;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kurs);
        ++zapisany;
        nastepnaFormatka<TFWartoscMinST>([p, zapisany](TFWartoscMinST* f) {
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie parametrów amortyzacji środków trwałych"));
            f->ERok->SetValue(p.rok);
            f->ERokChange();
            f->eKursEUR->UstawKwote(*Currency::parse(QString::fromLatin1(p.kurs)));
            f->eKursEURChange();
            EXPECT_EQ(f->GroupBox1->title(), QString::fromUtf8(p.tytul));
            EXPECT_EQ(f->eWPLN->Kwota(), Currency::fromWhole(p.limit));
            f->ERok->SetValue(zapisany);   // a year of its own per row: the year is unique
            f->Zatwierdz();
        });
        const QString id = AddRecord(*dm, 70, nullptr, &dm->EditCommand, true, true);
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(scalar(QStringLiteral("SELECT AMORTYZACJA50KE FROM RV_ST_WARTOSC WHERE ID = ?"), {id.toInt()}).toLongLong(),
                  p.limit * 10000);
    }
    // Changing the year back to 50 000 € halves the proposed limit.
    nastepnaFormatka<TFWartoscMinST>([](TFWartoscMinST* f) {
        f->ERok->SetValue(2010);
        f->ERokChange();
        f->eKursEUR->UstawKwote(*Currency::parse(u"4.0"));
        f->eKursEURChange();
        EXPECT_EQ(f->eWPLN->Kwota(), Currency::fromWhole(400000));
        f->ERok->SetValue(2011);
        f->ERokChange();
        EXPECT_EQ(f->eWPLN->Kwota(), Currency::fromWhole(200000));
        EXPECT_EQ(f->GroupBox1->title(), QStringLiteral("Amortyzacja 50 000 €"));
    });
    AddRecord(*dm, 70, nullptr, &dm->EditCommand, true, true);
}

TEST_P(AssetWindows, ParameterCoefficientsWithinTheMethodsMaximum)
{
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) VALUES (7, 1, 'Tokarka')"));
    RecordingPresenter presenter;
    const auto dodaj = [this](int pozycja, std::function<void(TFParametryAmortyzacji*)> krok) {
        TListaParametrow::Dodaj(QStringLiteral("ID_SRODKA"), 7);
        TListaParametrow::Dodaj(QStringLiteral("ID_STRATEGII"), pozycja);
        nastepnaFormatka<TFParametryAmortyzacji>(krok);
        return AddRecord(*dm, 71, nullptr, &dm->EditCommand, true, true);
    };
    // "Degresywna": a linear row is held to 4.0 too.
    const QString degresywna = dodaj(1, [](TFParametryAmortyzacji* f) {
        EXPECT_EQ(f->QXCBRodzajAmortyzacji->count(), 2);
        f->Zatwierdz();   // no method chosen
        f->QXCBRodzajAmortyzacji->setCurrentText(QStringLiteral("liniowa"));
        f->EWspolczynnik->UstawKwote(Currency::fromWhole(5));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EWspolczynnik->UstawKwote(Currency::fromWhole(4));
        f->QXCBOdPoczatku->click();
        f->Zatwierdz();
    });
    ASSERT_FALSE(degresywna.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_TYPU_AMORTYZACJI FROM RV_ST_PARAMETRY_AMORTYZACJI WHERE ID = ?"),
                     {degresywna.toInt()})
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_OD FROM RV_ST_PARAMETRY_AMORTYZACJI WHERE ID = ?"), {degresywna.toInt()})
                  .toDate(),
              assets::DataZerowa);
    // "Preferencyjna => Degresywna": the second item is stored as type 2;
    // "preferencyjna" shows the comparative coefficient, held to 2.0.
    const QString preferencyjna = dodaj(3, [](TFParametryAmortyzacji* f) {
        f->QXCBRodzajAmortyzacji->setCurrentIndex(0);
        EXPECT_TRUE(f->EWspolczynnikPorownawczy->isVisibleTo(f));
        EXPECT_EQ(f->Label4->text(), QStringLiteral("Współczynnik "));
        f->EWspolczynnik->UstawKwote(Currency::fromWhole(1));
        f->EWspolczynnikPorownawczy->UstawKwote(*Currency::parse(u"2.0001"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EWspolczynnikPorownawczy->UstawKwote(Currency::fromWhole(2));
        f->QXCBRodzajAmortyzacji->setCurrentIndex(1);
        EXPECT_FALSE(f->EWspolczynnikPorownawczy->isVisibleTo(f));
        EXPECT_EQ(f->EWspolczynnikPorownawczy->Kwota(), Currency());
        f->QXDTPObowiazujeOdDnia->UstawDate({2025, 3, 17});
        f->QXDTPObowiazujeOdDniaExit();
        f->Zatwierdz();
    });
    ASSERT_FALSE(preferencyjna.isEmpty());
    auto r = edit().exec(QStringLiteral("SELECT ID_TYPU_AMORTYZACJI, DATA_OD, WSPOLCZYNNIK_POROWNAWCZY FROM "
                                        "RV_ST_PARAMETRY_AMORTYZACJI WHERE ID = ?"),
                         qx::db::Params(QVariantList{preferencyjna.toInt()}));
    EXPECT_EQ(r.value(0).toInt(), 2);
    EXPECT_EQ(r.value(1).toDate(), QDate(2025, 3, 1));
    EXPECT_EQ(r.value(2).toLongLong(), 0);
    // "Liniowa" takes 6.0 exactly, not 6.0001.
    const QString liniowa = dodaj(0, [](TFParametryAmortyzacji* f) {
        f->EWspolczynnik->UstawKwote(*Currency::parse(u"6.0001"));
        f->Zatwierdz();
        f->EWspolczynnik->UstawKwote(Currency::fromWhole(6));
        f->QXDTPObowiazujeOdDnia->UstawDate({2026, 1, 1});
        f->Zatwierdz();
    });
    EXPECT_FALSE(liniowa.isEmpty());
    const QStringList t = komunikaty(presenter);
    EXPECT_TRUE(t.contains(QStringLiteral("Wybierz metodę amortyzacji"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Współczynnik   dla wybranej metody musi być większy od 0.0 i nie większy od 4,0")))
        << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Współczynnik porównawczy :musi być większy od 0.0 i nie większy od 2.0 ")));
    EXPECT_TRUE(t.contains(QStringLiteral("Współczynnik   dla wybranej metody musi być większy od 0.0 i nie większy od 6,0")));
}

TEST_P(AssetWindows, EquipmentLiquidationDateAndItsBox)
{
    AktualnyMiesiac = QDate(2024, 3, 1);
    RecordingPresenter presenter;
    nastepnaFormatka<TFWyposazenie>([](TFWyposazenie* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie wyposażenia"));
        EXPECT_EQ(f->EData_Nabycia->Data(), QDate(2024, 3, 1));
        EXPECT_FALSE(f->EData_Likwidacji->isEnabled());
        f->ENazwa->setText(QStringLiteral("Biurko"));
        f->EData_Nabycia->UstawDate({2024, 3, 10});
        f->CZlikwidowano->click();
        EXPECT_TRUE(f->EData_Likwidacji->isEnabled());
        f->EData_Likwidacji->UstawDate({2024, 3, 9});
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EData_Likwidacji->UstawDate({2024, 3, 10});   // the same day passes
        f->EPrzyczyna_Likwidacji->setText(QStringLiteral("zużycie"));
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 59, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_LIKWIDACJI FROM RV_WYPOSAZENIE WHERE ID = ?"), {id.toInt()}).toDate(),
              QDate(2024, 3, 10));
    EXPECT_TRUE(komunikaty(presenter).contains(QStringLiteral("Data likwidacji nie może być wcześniejsza od daty nabycia")));
    // Unchecked: no date, the reason stays.
    nastepnaFormatka<TFWyposazenie>([](TFWyposazenie* f) {
        EXPECT_TRUE(f->CZlikwidowano->isChecked());
        f->CZlikwidowano->click();
        f->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 59, nullptr, &dm->EditCommand, true, id, true));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT DATA_LIKWIDACJI FROM RV_WYPOSAZENIE WHERE ID = ?"), {id.toInt()}).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT PRZYCZYNA_LIKWIDACJI FROM RV_WYPOSAZENIE WHERE ID = ?"), {id.toInt()}).toString(),
              QStringLiteral("zużycie"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_FIRMY FROM RV_WYPOSAZENIE WHERE ID = ?"), {id.toInt()}).toInt(), 1);
}

TEST_P(AssetWindows, RatesWriteForTheAssetOfTheirList)
{
    using assets_ui::TFStawkaAmortyzacyjna;
    assets::WartosciST().IdSrodkaDlaStawki = 5;
    for (int i = 0; i < 2; ++i) {
        nastepnaFormatka<TFStawkaAmortyzacyjna>([](TFStawkaAmortyzacyjna* f) {
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodanie stawki"));
            EXPECT_EQ(f->EOdDnia->Data(), QDate::currentDate());
            EXPECT_EQ(f->EStawka->Kwota(), Currency());
            EXPECT_EQ(f->EMnoznik->Kwota(), Currency::fromWhole(1));
            f->EStawka->UstawKwote(*Currency::parse(u"14.125"));
            f->Zatwierdz();
        });
        EXPECT_FALSE(AddRecord(*dm, 34, nullptr, &dm->EditCommand, true, true).isEmpty());
    }
    // Two rows of one day are both kept.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_STAWKA_AMORTYZACYJNA WHERE ID_SRODKA = 5 AND STAWKA = 141250"
                                    " AND MNOZNIK = 10000 AND OD_DNIA = ?"),
                     {QDate::currentDate()})
                  .toInt(),
              2);
    // An edit writes the asset of the moment into the row.
    const int id = scalar(QStringLiteral("SELECT MIN(ID) FROM RV_STAWKA_AMORTYZACYJNA")).toInt();
    assets::WartosciST().IdSrodkaDlaStawki = 6;
    nastepnaFormatka<TFStawkaAmortyzacyjna>([](TFStawkaAmortyzacyjna* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Edycja stawki"));
        EXPECT_EQ(f->EStawka->Kwota(), *Currency::parse(u"14.125"));
        f->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 34, nullptr, &dm->EditCommand, true, QString::number(id), true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_SRODKA FROM RV_STAWKA_AMORTYZACYJNA WHERE ID = ?"), {id}).toInt(), 6);
    assets::WartosciST() = {};
}

TEST_P(AssetWindows, PlacesBelongToTheCurrentFirm)
{
    using assets_ui::TFSTMiejsce;
    exec(QStringLiteral("INSERT INTO RV_ST_MIEJSCE (ID_FIRMY, NAZWA_MIEJSCA) VALUES (2, 'Magazyn')"));
    nastepnaFormatka<TFSTMiejsce>([](TFSTMiejsce* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Miejsce przechowywania ŚT"));
        f->EMiejsce->setText(QStringLiteral("Hala"));
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 35, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_FIRMY FROM RV_ST_MIEJSCE WHERE ID = ?"), {id.toInt()}).toInt(), 1);
    assets_ui::TFSTMiejsceB lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    QApplication::processEvents();
    ASSERT_TRUE(lista.DBGrid->Model());
    EXPECT_EQ(lista.DBGrid->Model()->rowCount(), 1);
}

TEST_P(AssetWindows, EquipmentBookEntryLinkAndTheListsDocumentNumber)
{
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, NR_ZAPISU_KSIEGI, KIERUNEK) VALUES "
                        "(40, 1, '2024-03-05', 'FV 12/2024', 17, 2), (41, 1, '2024-03-05', 'FV 13/2024', 0, 2)"));
    exec(QStringLiteral("INSERT INTO RV_WYPOSAZENIE (ID_FIRMY, NAZWA, DATA_NABYCIA, NUMER_RACHUNKU, POZYCJA_W_KSIEDZE) VALUES "
                        "(1, 'Biurko', '2024-03-05', 'własny', 40), (1, 'Krzesło', '2024-03-06', 'paragon', 41)"));
    const int biurko = scalar(QStringLiteral("SELECT ID FROM RV_WYPOSAZENIE WHERE NAZWA = 'Biurko'")).toInt();
    nastepnaFormatka<TFWyposazenie>([](TFWyposazenie* f) {
        EXPECT_EQ(f->IdZapisu, 40);
        EXPECT_EQ(f->ENumer_Rachunku->text(), QStringLiteral("FV 12/2024"));
        EXPECT_EQ(f->EPozycja_W_Ksiedze->Kwota(), Currency::fromWhole(17));
        f->qxfUsunUzytkownikaClick();
        EXPECT_EQ(f->ENumer_Rachunku->text(), QString());
        EXPECT_EQ(f->EPozycja_W_Ksiedze->Kwota(), Currency());
        f->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 59, nullptr, &dm->EditCommand, true, QString::number(biurko), true));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT POZYCJA_W_KSIEDZE FROM RV_WYPOSAZENIE WHERE ID = ?"), {biurko}).isNull());
    // The list: the entry's number when it has a book number, else the item's own.
    AktualnaFirma.IdRodzaju = 2;
    exec(QStringLiteral("UPDATE RV_WYPOSAZENIE SET POZYCJA_W_KSIEDZE = 40 WHERE ID = ?"), {biurko});
    assets_ui::TFWyposazenieNB lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    QApplication::processEvents();
    BrowseModel* m = lista.DBGrid->Model();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->rowCount(), 2);
    const int nr = m->ColumnIndex(QStringLiteral("NR_DOKUMENTU"));
    EXPECT_EQ(m->index(0, nr).data().toString(), QStringLiteral("FV 12/2024"));
    EXPECT_EQ(m->index(1, nr).data().toString(), QStringLiteral("paragon"));
    EXPECT_EQ(m->headerData(m->ColumnIndex(QStringLiteral("NR_ZAPISU_KSIEGI")), Qt::Horizontal).toString(),
              QStringLiteral("Pozycja w ewidencji PiR"));
    AktualnaFirma.IdRodzaju = 0;
}

TEST_P(AssetWindows, EquipmentRegisterPrintsTheListsRowsInAcquisitionOrderWithThePriceSum)
{
    exec(QStringLiteral("INSERT INTO RV_WYPOSAZENIE (ID_FIRMY, NAZWA, DATA_NABYCIA, CENA, NUMER_RACHUNKU, UZYTKOWNIK,"
                        " DATA_LIKWIDACJI, PRZYCZYNA_LIKWIDACJI) VALUES"
                        " (1, 'Krzesło', '2024-05-02', 3505000, 'paragon 7', 'Nowak', NULL, NULL),"
                        " (1, 'Biurko', '2024-01-10', 12000000, 'FV 1/2024', 'Kowalski', '2024-11-30', 'zniszczone'),"
                        " (2, 'Szafa', '2024-02-01', 9990000, 'FV 9/2024', NULL, NULL, NULL)"));
    const ReportDefinition* raport = Reports().find(QStringLiteral("Wyposazenie"));
    ASSERT_TRUE(raport);
    EXPECT_TRUE(raport->hasDocument());
    EXPECT_TRUE(raport->hasText());
    assets_ui::TFWyposazenieNB lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    QApplication::processEvents();
    const QString tekst = TekstTabeli(assets::TabelaWyposazenia(dm->BrowseConnection.Physical(), lista.ParametryWydruku()), {});
    const int biurko = int(tekst.indexOf(QStringLiteral("Biurko")));
    const int krzeslo = int(tekst.indexOf(QStringLiteral("Krzesło")));
    EXPECT_GE(biurko, 0) << tekst.toStdString();
    EXPECT_GT(krzeslo, biurko) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Szafa"))) << tekst.toStdString();
    for (const char* t : {"Ewidencja wyposażenia", "FV 1/2024", "paragon 7", "Kowalski", "2024-11-30", "zniszczone", "1 200,00",
                          "350,50", "Razem", "1 550,50", "nabycia"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t)))
            << t << "\n" << tekst.toStdString();
}

// The book-position column is captioned by the firm's kind; each kind keeps
// its own layout, so a width saved under a shorter caption does not cut it.
TEST_P(AssetWindows, EquipmentListsBookPositionIsNotCutAfterAFirmOfAnotherKind)
{
    QTemporaryDir katalog;
    const QString plikPrzed = TQXDBGrid::IniFileName;
    TQXDBGrid::IniFileName = katalog.filePath(QStringLiteral("siatki.ini"));
    const auto przywroc = qScopeGuard([&plikPrzed] {
        TQXDBGrid::IniFileName = plikPrzed;
        AktualnaFirma.IdRodzaju = 0;
    });
    for (int rodzaj : {0, 1, 3, 2, 1}) {
        AktualnaFirma.IdRodzaju = rodzaj;
        assets_ui::TFWyposazenieNB lista;
        lista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
        QApplication::processEvents();
        ASSERT_TRUE(lista.DBGrid->Active());
        EXPECT_EQ(UcieteNaglowki(lista.DBGrid->horizontalHeader()).join(u'\n'), QString()) << rodzaj;
        lista.DBGrid->Save();
    }
}

// With QX_SCREENSHOT_DIR set (under xvfb-run, QT_QPA_PLATFORM=xcb) the
// pictures are kept there.
void zachowajObraz(QWidget* w, const QString& nazwa)
{
    EXPECT_TRUE(SavedIfAsked(*w, nazwa));
}

TEST_P(AssetWindows, EquipmentRegisterWithItsTreeAndTheParametersFormShowWhole)
{
    exec(QStringLiteral("INSERT INTO RV_WYPOSAZENIE (ID_FIRMY, NAZWA, DATA_NABYCIA, CENA) VALUES (1, 'Biurko', '2024-01-10', "
                        "12000000)"));
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) VALUES (7, 1, 'Tokarka')"));
    assets_ui::TFWyposazenieNB okno;
    okno.resize(1000, 600);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    // The three conditions as automatic filters under "Wszystkie".
    for (QAction* a : okno.mAutoFilterPro->actions()) {
        okno.Filtry.DrzewoFiltrow.SelectOnly(okno.Filtry.DrzewoFiltrow.Wszystkie());
        okno.mFiltrAutomatycznyClick(a);
    }
    QStringList wezly;
    for (QTreeWidgetItem* i : okno.ProTree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        wezly << i->text(0);
    for (const char* w : {"Data nabycia", "Data likwidacji", "W użyciu ", "w bieżącym tygodniu", "w aktualnym roku"})
        EXPECT_TRUE(wezly.contains(QString::fromUtf8(w))) << w << ": " << wezly.join(u'|').toStdString();
    EXPECT_EQ(UcieteNapisy(&okno).join(u'\n'), QString());
    zachowajObraz(&okno, QStringLiteral("equipment_register.png"));
    TListaParametrow::Dodaj(QStringLiteral("ID_SRODKA"), 7);
    TListaParametrow::Dodaj(QStringLiteral("ID_STRATEGII"), 3);
    nastepnaFormatka<TFParametryAmortyzacji>([](TFParametryAmortyzacji* f) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        f->QXCBRodzajAmortyzacji->setCurrentIndex(0);
        EXPECT_EQ(UcieteNapisy(f).join(u'\n'), QString());
        zachowajObraz(f, QStringLiteral("depreciation_parameters_form.png"));
    });
    AddRecord(*dm, 71, nullptr, &dm->EditCommand, true, true);
}

INSTANTIATE_TEST_SUITE_P(Db, AssetWindows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
