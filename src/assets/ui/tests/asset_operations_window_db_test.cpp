// SPDX-License-Identifier: GPL-3.0-or-later
// The card's operations, payments and history pages through the record
// operations: the operation form's saves and refusals, the list's guards and
// plan filter, the plan and its labels, the print's year, the payments page
// read once, a second PostgreSQL session refused, and a cancel that takes it
// all back.
#include "assets/records.h"
#include "assets/register_prints.h"
#include "reports/report_registry.h"
#include "assets_ui/asset_card.h"
#include "assets_ui/operation_form.h"
#include "assets_ui/registration.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "asset_window_fixture.h"
#include "rights_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace qx::test {
namespace {

using assets_ui::TFSrodekTrwaly;
using assets_ui::TFSTOperacja;

class AssetOperationsWindow : public AssetWindowTest {
protected:
    // A linear asset of 12 000,00 at 20 % accepted on 10.01.2024.
    void srodek(int id, int rodzaj = assets::RodzajSrodekTrwaly, qlonglong wartosc = 120000000)
    {
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                            " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS, SPOSOB_AMORTYZACJI,"
                            " SEZONY, RODZAJ) VALUES (?, 1, 'Tokarka', ?, '491', ?, ?, ?, ?, ?, 1, 1, 4095, ?)"),
             {id, id, miejsce, QDate(2024, 1, 5), QDate(2024, 1, 10), QDate(2024, 1, 10), QDate(1899, 12, 30),
              rodzaj});
        exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) VALUES"
                            " (?, ?, 200000, 10000)"),
             {id, QDate(2024, 1, 10)});
        operacja(id, QDate(2024, 1, 10), assets::OperacjaPrzyjecie, wartosc);
    }
    qlonglong operacja(int id, const QDate& d, int rodzaj, qlonglong wartosc, int zapis = 0)
    {
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, ID_ZAPISU)"
                            " VALUES (?, ?, ?, ?, ?)"),
             {id, d, rodzaj, wartosc, zapis});
        return scalar(QStringLiteral("SELECT MAX(ID) FROM RV_ST_OPERACJA")).toLongLong();
    }
    int ile(const QString& sql, const QVariantList& p = {}) { return scalar(sql, p).toInt(); }
    bool karta(int id, std::function<void(TFSrodekTrwaly*)> krok)
    {
        gdyOtwarte<TFSrodekTrwaly>(std::move(krok));
        return EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QString::number(id), true);
    }
    static int wiersze(TQXDBGrid* g) { return g->Model() ? g->Model()->rowCount() : -1; }
};

TEST_P(AssetOperationsWindow, ANewOperationIsAPlannedInstalmentSavedNegativeAndCancelTakesItBack)
{
    srodek(20);
    RecordingPresenter presenter;
    EXPECT_FALSE(karta(20, [this](TFSrodekTrwaly* f) {
        EXPECT_EQ(f->LKoniecAmortyzacji->text(), QStringLiteral("Brak planu amortyzacyjnego"));
        EXPECT_EQ(f->LWartosc->text(), QStringLiteral("12 000,00"));
        EXPECT_EQ(wiersze(f->FrSTOperacjaB->DBGrid), 1);
        f->PokazStrone(assets::StronaOperacje);
        gdyOtwarte<TFSTOperacja>([](TFSTOperacja* o) {
            EXPECT_EQ(o->windowTitle(), QStringLiteral("Operacja na ŚT"));
            EXPECT_EQ(o->Rodzaj(), assets::OperacjaRataPlanowana);
            EXPECT_EQ(o->EData->Data(), QDate::currentDate());
            EXPECT_TRUE(o->LKwotaDW->isVisibleTo(o)) << "a new operation shows the amount DW";
            o->EKwota->UstawKwote(Currency::fromWhole(100));
            zachowajZrzut(o, QStringLiteral("asset_operation_form.png"));
            o->Zatwierdz();
        });
        f->FrSTOperacjaBBInsertClick();
        EXPECT_EQ(scalar(QStringLiteral("SELECT WARTOSC_OPERACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = 20 AND RODZAJ = 4"))
                      .toLongLong(),
                  -1000000);
        // The values were recomputed and the list and labels follow.
        EXPECT_EQ(scalar(QStringLiteral("SELECT SALDO FROM RV_ST_OPERACJA WHERE ID_SRODKA = 20 AND RODZAJ = 4"))
                      .toLongLong(),
                  119000000);
        EXPECT_EQ(wiersze(f->FrSTOperacjaB->DBGrid), 2);
        EXPECT_TRUE(f->LKoniecAmortyzacji->text().startsWith(QStringLiteral("Koniec amortyzacji - ")))
            << f->LKoniecAmortyzacji->text().toStdString();
        // A suspension carries no amount.
        gdyOtwarte<TFSTOperacja>([](TFSTOperacja* o) {
            o->UstawRodzaj(assets::OperacjaZawieszenie);
            o->EKwota->UstawKwote(Currency::fromWhole(50));
            o->Zatwierdz();
        });
        f->FrSTOperacjaBBInsertClick();
        EXPECT_EQ(scalar(QStringLiteral("SELECT WARTOSC_OPERACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = 20 AND RODZAJ = 10"))
                      .toLongLong(),
                  0);
        f->reject();
    }));
    EXPECT_EQ(teksty(presenter), QStringList());
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 20")), 1);
}

TEST_P(AssetOperationsWindow, TheAcceptanceIsNeverDeletedAndThePlanFilterKeepsInstalments)
{
    srodek(21);
    const qlonglong przyjecie = scalar(QStringLiteral("SELECT ID FROM RV_ST_OPERACJA WHERE ID_SRODKA = 21")).toLongLong();
    const qlonglong rata = operacja(21, {2024, 1, 31}, assets::OperacjaRata, -2000000);
    operacja(21, {2024, 2, 29}, assets::OperacjaRataPlanowana, -2000000);
    operacja(21, {2024, 3, 1}, assets::OperacjaZmniejszenie, -1000000);
    RecordingPresenter presenter;
    karta(21, [&](TFSrodekTrwaly* f) {
        TQXDBGrid* g = f->FrSTOperacjaB->DBGrid;
        ASSERT_TRUE(g->LocateId(przyjecie));
        f->FrSTOperacjaBBDelClick();
        ASSERT_TRUE(g->LocateId(rata));
        g->SetMarkedIds({przyjecie, rata});
        f->FrSTOperacjaBBDelClick();
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 21")), 4);
        f->QXPlan->click();
        EXPECT_EQ(wiersze(g), 2);
        f->QXPlan->click();
        EXPECT_EQ(wiersze(g), 4);
        // Nothing marked: the settling documents ask for a row.
        g->SetMarkedIds({});
        f->btPokazRozliczajace->click();
        // Marked rows without a purchase entry pass "0" on.
        g->SetMarkedIds({rata});
        f->btPokazRozliczajace->click();
        // The filter box counts as a change: the card asks on closing.
        presenter.answer(IDNO);
    });
    EXPECT_EQ(teksty(presenter),
              (QStringList{QStringLiteral("Nie możesz usunąć operacji przyjęcia środka trwałego"),
                           QStringLiteral("Wśród zaznaczonych operacji jest operacja przyjęcia, która nie może być "
                                          "usunięta.\nUsuń zaznaczenie operacji przyjęcia i spróbuj ponownie."),
                           QStringLiteral("Nie wybrano żadnej pozycji"), QStringLiteral("Nie wybrano zapisów"),
                           QStringLiteral("Czy chcesz zapisać zmiany ?")}));
}

TEST_P(AssetOperationsWindow, TheFormsRefusalsAndAPlannedInstalmentKeptAsFour)
{
    srodek(22);
    const qlonglong szara = operacja(22, {2024, 2, 29}, assets::OperacjaRataPlanowanaSzara, -2000000);
    // The refusal, Cancel to the planned-instalment question.
    RecordingPresenter presenter({IDOK, IDCANCEL});
    karta(22, [&](TFSrodekTrwaly* f) {
        ASSERT_TRUE(f->FrSTOperacjaB->DBGrid->LocateId(szara));
        gdyOtwarte<TFSTOperacja>([](TFSTOperacja* o) {
            EXPECT_EQ(o->windowTitle(), QStringLiteral("Edycja operacji na ŚT"));
            EXPECT_EQ(o->Rodzaj(), assets::OperacjaRataPlanowana);
            EXPECT_FALSE(o->LKwotaDW->isVisibleTo(o));
            o->UstawRodzaj(assets::OperacjaOdpisPreferencyjny);
            o->EData->UstawDate({2025, 1, 31});
            o->Zatwierdz();
            EXPECT_TRUE(o->isVisible());
            o->UstawRodzaj(assets::OperacjaRata);
            o->Zatwierdz();
            EXPECT_TRUE(o->isVisible()) << "Cancel keeps the form";
            o->UstawRodzaj(assets::OperacjaRataPlanowana);
            o->Zatwierdz();
        });
        f->FrSTOperacjaBBUpdateClick();
        EXPECT_EQ(ile(QStringLiteral("SELECT RODZAJ FROM RV_ST_OPERACJA WHERE ID = ?"), {szara}), 4);
        f->Zatwierdz();
    });
    const QStringList t = teksty(presenter);
    ASSERT_GE(t.size(), 2);
    EXPECT_EQ(t.at(0), QStringLiteral("Odpis preferencyjny musi być dokonany w roku przyjęcia do użytkowania"));
    EXPECT_TRUE(t.at(1).startsWith(QStringLiteral("Zmiana raty planowanej na ratę amortyzacji"))) << t.at(1).toStdString();
    EXPECT_EQ(ile(QStringLiteral("SELECT RODZAJ FROM RV_ST_OPERACJA WHERE ID = ?"), {szara}), 4);
}

TEST_P(AssetOperationsWindow, AnIntangibleIsNotModernised)
{
    srodek(23, assets::RodzajWartoscNiematerialna);
    RecordingPresenter presenter;
    karta(23, [&](TFSrodekTrwaly* f) {
        gdyOtwarte<TFSTOperacja>([&](TFSTOperacja* o) {
            o->UstawRodzaj(assets::OperacjaModernizacja);
            o->EData->UstawDate({2024, 5, 1});
            o->Zatwierdz();
            EXPECT_TRUE(o->isVisible());
            presenter.answer(IDNO);
        });
        f->FrSTOperacjaBBInsertClick();
    });
    EXPECT_EQ(teksty(presenter), (QStringList{QStringLiteral("Nie można modernizować wartości niematerialnych lub prawnych"),
                                              QStringLiteral("Czy chcesz zapisać zmiany ?")}));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 23")), 1);
}

TEST_P(AssetOperationsWindow, APlanFromTheCardShowsWhereTheAssetStandsAndCancelTakesItBack)
{
    srodek(24);
    RecordingPresenter presenter;
    EXPECT_FALSE(karta(24, [&](TFSrodekTrwaly* f) {
        f->PokazStrone(assets::StronaOperacje);
        ASSERT_TRUE(f->FrSTOperacjaB->BPlan->isEnabled());
        f->FrSTOperacjaB->BPlan->click();
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 24 AND RODZAJ = 4")), 60);
        EXPECT_EQ(f->LKoniecAmortyzacji->text(), QStringLiteral("Koniec amortyzacji - styczeń 2029"));
        EXPECT_EQ(f->LRata->text(), QStringLiteral("200,00"));
        EXPECT_EQ(wiersze(f->FrSTOperacjaB->DBGrid), 61);
        EXPECT_EQ(wiersze(f->DBGParametryAmortyzacji), 1) << "the default parameter the plan added";
        EXPECT_TRUE(f->BUpdate->isEnabled());
        EXPECT_FALSE(f->BDefault->isEnabled());
        zachowajZrzut(f, QStringLiteral("asset_card_operations.png"));
        // An operation and a tab write join the plan in the card's transaction.
        gdyOtwarte<TFSTOperacja>([](TFSTOperacja* o) {
            o->UstawRodzaj(assets::OperacjaZmniejszenie);
            o->EData->UstawDate({2025, 6, 1});
            o->EKwota->UstawKwote(Currency::fromWhole(500));
            o->Zatwierdz();
        });
        f->FrSTOperacjaBBInsertClick();
        f->PokazStrone(assets::StronaAmortyzacja);
        zachowajZrzut(f, QStringLiteral("asset_card_depreciation.png"));
        f->QXRKwartalny->click();
        f->PokazStrone(assets::StronaOperacje);
        EXPECT_EQ(ile(QStringLiteral("SELECT ODPIS_SEZONOWY FROM RV_SRODEK_TRWALY WHERE ID = 24")), 2);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 24 AND RODZAJ = 9")), 1);
        // A rate of zero leaves no plan to make.
        f->EStawka->UstawKwote(Currency());
        f->PokazStrone(assets::StronaAmortyzacja);
        EXPECT_FALSE(f->FrSTOperacjaB->BPlan->isEnabled());
        f->FrSTOperacjaBBPlanClick();
        presenter.answer(IDNO);
        f->reject();
    }));
    EXPECT_EQ(teksty(presenter),
              (QStringList{QStringLiteral("Tworzenie planu amortyzacji zakończono pomyślnie.\nPrzed uruchomieniem "
                                          "tworzenia planu amortyzacji uzupełniono brakujące parametry amortyzacji o "
                                          "wartości domyślne."),
                           // Once for the decrease the plan did not know.
                           QStringLiteral("W wyniku przeprowadzonych operacji powstało ujemne saldo.\nWygeneruj nowy "
                                          "plan amortyzacyjny."),
                           QStringLiteral("Nie można utworzyć planu amortyzacji przy stawce amortyzacji równej zero!"),
                           QStringLiteral("Czy chcesz zapisać zmiany ?")}));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 24")), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_PARAMETRY_AMORTYZACJI WHERE ID_SRODKA = 24")), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT ODPIS_SEZONOWY FROM RV_SRODEK_TRWALY WHERE ID = 24")), 1);
}

TEST_P(AssetOperationsWindow, ATooSmallInstalmentIsAWarningNotAnError)
{
    srodek(25, assets::RodzajSrodekTrwaly, 10000);
    exec(QStringLiteral("UPDATE RV_STAWKA_AMORTYZACYJNA SET STAWKA = 5000 WHERE ID_SRODKA = 25"));
    RecordingPresenter presenter;
    karta(25, [](TFSrodekTrwaly* f) { f->FrSTOperacjaBBPlanClick(); });
    EXPECT_EQ(teksty(presenter), QStringList{QStringLiteral("Kolejna wyliczona rata amortyzacji jest mniejsza niż 1 "
                                                            "grosz.\nTworzenie planu amortyzacyjnego zostało "
                                                            "wstrzymane")});
}

TEST_P(AssetOperationsWindow, ThePrintOfTheWorkingYearBindsItsDates)
{
    srodek(26);
    operacja(26, {2011, 12, 31}, assets::OperacjaRata, -1000000);
    operacja(26, {2012, 3, 31}, assets::OperacjaRata, -1000000);
    operacja(26, {2012, 12, 31}, assets::OperacjaRataPlanowana, -1000000);
    operacja(26, {2013, 1, 31}, assets::OperacjaRataPlanowana, -1000000);
    AktualnyMiesiac = QDate(2012, 3, 1);
    RecordingPresenter presenter;
    karta(26, [&](TFSrodekTrwaly* f) {
        f->QXPlan->click();
        const QVariantList p = f->ParametryWydrukuOperacji(true);
        ASSERT_EQ(p.size(), 37);
        EXPECT_EQ(p.at(1).toInt(), 2012);
        EXPECT_EQ(p.at(6).toInt(), 26);
        EXPECT_EQ(p.at(9).toString(), QStringLiteral("Plan amortyzacyjny środka trwałego (pozycje za rok 2012)."));
        QList<QDate> daty;
        for (auto r = dm->EditConnection.Physical().exec(p.at(5).toString(), qx::db::Params(p.at(11).toMap()));
             !r.eof(); r.next())
            daty << r.value(QStringLiteral("data_operacji")).toDate();
        EXPECT_EQ(daty, (QList<QDate>{QDate(2012, 3, 31), QDate(2012, 12, 31)}));
        // The report lays out the same rows under the title, with the year's instalments summed.
        const QString wydruk = TekstTabeli(assets::TabelaPlanuAmortyzacyjnego(dm->EditConnection.Physical(), p), {});
        for (const char* t : {"Plan amortyzacyjny środka trwałego (pozycje za rok 2012).", "2012-03-31", "2012-12-31", "-200,00"})
            EXPECT_TRUE(wydruk.contains(QString::fromUtf8(t))) << t << "\n" << wydruk.toStdString();
        EXPECT_FALSE(wydruk.contains(QStringLiteral("2011-12-31"))) << wydruk.toStdString();
        EXPECT_FALSE(wydruk.contains(QStringLiteral("2013-01-31"))) << wydruk.toStdString();
        EXPECT_TRUE(Reports().find(QStringLiteral("PlanAmortyzacyjny")));
        EXPECT_EQ(f->ParametryWydrukuOperacji(false).at(9).toString(),
                  QStringLiteral("Plan amortyzacyjny środka trwałego (wszystkie pozycje)."));
        presenter.answer(IDNO);
    });
    AktualnyMiesiac = QDate();
}

TEST_P(AssetOperationsWindow, ThePaymentsPageReadsItsSettlementsOnce)
{
    srodek(27);
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_ZAPISU = 500 WHERE ID_SRODKA = 27"));
    const auto rozliczenie = [this](int id, const char* numer, const QDate& d) {
        exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA)"
                            " VALUES (?, 1, ?, ?)"),
             {id, QString::fromLatin1(numer), d});
        exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA)"
                            " VALUES (?, 1, ?, 500, 1000000)"),
             {id, id});
    };
    rozliczenie(1, "KP/1", {2024, 2, 1});
    RecordingPresenter presenter;
    karta(27, [&](TFSrodekTrwaly* f) {
        f->PokazStrone(assets::StronaPlatnosci);
        EXPECT_EQ(wiersze(f->DBGDokumentyRozliczajace), 1);
        EXPECT_EQ(f->DBGDokumentyRozliczajace->FieldValue(QStringLiteral("numer")).toString(), QStringLiteral("KP/1"));
        zachowajZrzut(f, QStringLiteral("asset_card_payments.png"));
        rozliczenie(2, "KP/2", {2024, 3, 1});
        f->PokazStrone(assets::StronaHistoria);
        f->PokazStrone(assets::StronaPlatnosci);
        EXPECT_EQ(wiersze(f->DBGDokumentyRozliczajace), 1);
        EXPECT_TRUE(f->FrHistoriaDokumentu1->Wczytana());
    });
    EXPECT_EQ(teksty(presenter), QStringList());
}

TEST_P(AssetOperationsWindow, TheRegistersChecksBeforeTheCardOpens)
{
    srodek(30);
    RecordingPresenter presenter({IDYES, IDNO, IDOK});
    // Not being settled: no dialog.
    EXPECT_FALSE(assets_ui::OstrzezORozliczeniuSrodka(30, false));
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_ZAPISU = 600 WHERE ID_SRODKA = 30"));
    exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA) VALUES (9, 1, 600, 10000)"));
    EXPECT_FALSE(assets_ui::OstrzezORozliczeniuSrodka(30, false)) << "Yes goes on";
    EXPECT_TRUE(assets_ui::OstrzezORozliczeniuSrodka(30, false)) << "No stops";
    EXPECT_TRUE(assets_ui::OstrzezORozliczeniuSrodka(30, true)) << "deleting always stops";
    const QStringList t = teksty(presenter);
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t.at(0).startsWith(QStringLiteral("Ten środek jest w trakcie rozliczania."))) << t.at(0).toStdString();
    EXPECT_TRUE(t.at(2).startsWith(QStringLiteral("Ten środek trwały nie może zostać usunięty, gdyż jest w trakcie "
                                                  "rozliczania.")))
        << t.at(2).toStdString();
    // The acceptance's purchase link is not verified: the explanation.
    RecordingPresenter linki;
    EXPECT_TRUE(assets_ui::PokazNiezweryfikowaneDokumenty(30));
    ASSERT_EQ(linki.messages().size(), 1);
    EXPECT_TRUE(linki.messages().first().text.startsWith(
        QStringLiteral("Wykryto brak zweryfikowania przypisania operacji przyjęcia, modernizacji lub wydatku")));
    EXPECT_TRUE(linki.messages().first().text.contains(QStringLiteral("Wyjaśnienie ostrzeżenia")));
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_ZAPISU_ZWERYFIKOWANE = 1 WHERE ID_SRODKA = 30"));
    EXPECT_FALSE(assets_ui::PokazNiezweryfikowaneDokumenty(30));
    EXPECT_EQ(linki.messages().size(), 1);
}

TEST_P(AssetOperationsWindow, TheParametersGridFollowsTheMethod)
{
    srodek(29);
    exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET SPOSOB_AMORTYZACJI = 2 WHERE ID = 29"));
    const QString wstaw = QStringLiteral("INSERT INTO RV_ST_PARAMETRY_AMORTYZACJI (ID_SRODKA, DATA_OD, ID_TYPU_AMORTYZACJI,"
                                         " WSPOLCZYNNIK, WSPOLCZYNNIK_POROWNAWCZY) VALUES (29, ?, ?, ?, 0)");
    exec(wstaw, {QDate(1899, 12, 30), 1, 10000});
    exec(wstaw, {QDate(2024, 3, 1), 2, 20000});
    exec(wstaw, {QDate(2024, 3, 1), 3, 15000});
    RecordingPresenter presenter;
    karta(29, [&](TFSrodekTrwaly* f) {
        TQXDBGrid* g = f->DBGParametryAmortyzacji;
        ASSERT_EQ(wiersze(g), 2) << "linear and degressive rows of the degressive method";
        EXPECT_TRUE(f->BUpdate->isEnabled());
        const auto komorka = [g](int wiersz, const char* kolumna) {
            const QModelIndex i = g->Model()->index(wiersz, g->Model()->ColumnIndex(QString::fromLatin1(kolumna)));
            QString t = i.data().toString();
            QImage obraz(8, 8, QImage::Format_ARGB32);
            QPainter p(&obraz);
            g->OnDrawCell(i, &p, obraz.rect(), t);
            return t;
        };
        EXPECT_EQ(komorka(0, "DATA_OD"), QStringLiteral("początku"));
        EXPECT_EQ(komorka(0, "ID_TYPU_AMORTYZACJI"), QStringLiteral("liniowa"));
        EXPECT_EQ(komorka(1, "ID_TYPU_AMORTYZACJI"), QStringLiteral("degresywna"));
        EXPECT_EQ(komorka(1, "WSPOLCZYNNIK"), QStringLiteral("2,0000"));
        EXPECT_EQ(komorka(1, "WSPOLCZYNNIK_POROWNAWCZY"), QString());
        // The one-off method has no parameters.
        f->EMetodaAmortyzacji->setCurrentIndex(assets::MetodaJednorazowa - 1);
        EXPECT_EQ(wiersze(g), 0);
        EXPECT_FALSE(f->BUpdate->isEnabled());
        EXPECT_FALSE(f->BDel->isEnabled());
        presenter.answer(IDNO);
    });
}

TEST_P(AssetOperationsWindow, ASecondPostgresSessionIsRefusedAtOnce)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one program at a time on SQLite";
    srodek(28);
    std::shared_ptr<qx::db::Database> sesja2 = testDatabase().openSession();
    TConnection edycja2{qx::db::LogicalConnection::Edit};
    edycja2.Attach(sesja2);
    TCommand polecenie2(&edycja2);
    RecordingPresenter presenter;
    karta(28, [&](TFSrodekTrwaly* f) {
        f->FrSTOperacjaB->BPlan->click();
        // The row lock refuses at once, and the second card never opens.
        QElapsedTimer czas;
        czas.start();
        {
            RecordingPresenter drugi;
            EXPECT_FALSE(EditRecord(*dm, 31, nullptr, &polecenie2, true, QStringLiteral("28"), true));
            EXPECT_EQ(teksty(drugi), QStringList{QStringLiteral("Rekord jest w trakcie edycji !")});
        }
        EXPECT_LT(czas.elapsed(), 3000);
        // The second session sees none of the first one's plan.
        EXPECT_EQ(sesja2->connection(qx::db::LogicalConnection::Browse)
                      .exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 28"))
                      .value(0)
                      .toInt(),
                  1);
        f->reject();
    });
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 28")), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, AssetOperationsWindow, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
