// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-asset card through the record operations: the ordinal number,
// the one-off rate, the place's warning, the rate in force, the zero
// write-off date, the history entry of a save, the wizard's default
// parameters and the operations outside the asset's life.
#include "assets/asset_card.h"
#include "assets/records.h"
#include "assets_ui/asset_card.h"
#include "assets_ui/expense_form.h"
#include "assets_ui/non_deductible_form.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "assets_ui/registration.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/browser/browser.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/object_type_registry.h"
#include "asset_window_fixture.h"
#include "rights_fixture.h"
#include "support/captions.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTreeWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QPushButton>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QMdiArea>
#include <array>
#include <QTabWidget>
#include <QTimer>

namespace qx::test {
namespace {

using assets_ui::TFSrodekTrwaly;


// Each test here follows one pattern: fill the tables, queue a step with nastepnaKarta, then call
// AddRecord or EditRecord for object type 31, which opens the card, runs the step and returns once
// the card is gone. The step must therefore be queued before the call. Amounts and rates are
// stored as integers with four implied decimals, so 20 is written as 200000 and 10 000,00 as
// 100000000. Combo box indexes are one below the stored codes, hence the many "- 1".
class AssetCardWindow : public AssetWindowTest {
protected:
    // Runs the step on the card that opens next.
    void nastepnaKarta(std::function<void(TFSrodekTrwaly*)> krok) { gdyOtwarte<TFSrodekTrwaly>(std::move(krok)); }
    // Gives a new card a name, a KST code, a place and its dates, which is enough for the save to
    // go through without a message. Tests that want one particular complaint call this first and
    // then spoil a single field. The place id comes from the fixture, so no picker is needed.
    void wypelnij(TFSrodekTrwaly* f, const char* nazwa)
    {
        f->ENazwa->setText(QString::fromUtf8(nazwa));
        f->EKRST->setText(QStringLiteral("491"));
        f->IdMiejsca = miejsce;
        f->EDataZakupu->UstawDate({2020, 1, 5});
        f->EDataWprowadzenia->UstawDate({2020, 1, 10});
        f->EDataAktualizacji->UstawDate({2020, 1, 10});
    }
    // An asset accepted on 10.01.2023 with its acceptance; its write-off
    // date as given.
    void srodekWydatkow(int id, int status, const QDate& zbycie)
    {
        // The id doubles as the ordinal number, so several assets made in one test do not collide
        // on it. TRYB_ODLICZENIA is stored as 0, the value under which the card opens with
        // rbProcentowo checked.
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                            " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS, TRYB_ODLICZENIA)"
                            " VALUES (?, 1, 'Hala', ?, '101', ?, ?, ?, ?, ?, ?, 0)"),
             {id, id, miejsce, QDate(2023, 1, 5), QDate(2023, 1, 10), QDate(2023, 1, 10), zbycie, status});
        // The acceptance is the operation of kind 1, here worth 100 000,00 and dated the same day
        // as DATA_WPROWADZENIA. Tests that count operations or booked instalments have to allow
        // for this row.
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES"
                            " (?, ?, 1, 1000000000)"),
             {id, QDate(2023, 1, 10)});
    }
};

TEST_P(AssetCardWindow, ANewCardSavesItsNumberTheOneOffRateAndNoWriteOff)
{
    RecordingPresenter presenter;
    // Before it is filled in, the new card must already propose number 1, because the table holds
    // no asset yet, and show the placeholder instead of a KST code.
    nastepnaKarta([this](TFSrodekTrwaly* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Nowy środek trwały"));
        EXPECT_EQ(f->ELp->text(), QStringLiteral("1"));
        EXPECT_EQ(f->EKRST->text(), QStringLiteral("[Wybierz]"));
        EXPECT_EQ(f->pcSrodekTrwaly->count(), 7);
        wypelnij(f, "Tokarka");
        f->EMetodaAmortyzacji->setCurrentIndex(assets::MetodaJednorazowa - 1);
        // A rate of 20 is typed on purpose although the method is the one-off one. The save must
        // replace it: the row checked below holds 1000000, which is 100 with four decimals, and
        // not 200000.
        f->EStawka->UstawKwote(Currency::fromWhole(20));
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 31, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty()) << teksty(presenter).join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT LICZBA_PORZADKOWA FROM RV_SRODEK_TRWALY WHERE ID = ?"), {id.toInt()}).toInt(), 1);
    // An asset that is not written off holds the day-zero date 30.12.1899 in DATA_ZBYCIA, not
    // NULL. Queries and checks on the write-off date have to treat that value as "none".
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_ZBYCIA FROM RV_SRODEK_TRWALY WHERE ID = ?"), {id.toInt()}).toDate(),
              QDate(1899, 12, 30));
    EXPECT_EQ(scalar(QStringLiteral("SELECT KOD_KST FROM RV_SRODEK_TRWALY WHERE ID = ?"), {id.toInt()}).toString(),
              QStringLiteral("491"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STAWKA FROM RV_STAWKA_AMORTYZACYJNA WHERE ID_SRODKA = ?"), {id.toInt()})
                  .toLongLong(),
              1000000);
    // With all the fields filled the save must raise no message at all; the texts are printed on
    // failure because they name the check that objected.
    EXPECT_TRUE(teksty(presenter).isEmpty()) << teksty(presenter).join(u'|').toStdString();
}

TEST_P(AssetCardWindow, WithoutAPlaceTheCardWarnsOffersThePickerAndStaysOpen)
{
    // Two places: a new card proposes neither.
    exec(QStringLiteral("INSERT INTO RV_ST_MIEJSCE (ID_FIRMY, NAZWA_MIEJSCA) VALUES (1, 'Magazyn')"));
    RecordingPresenter presenter;
    nastepnaKarta([](TFSrodekTrwaly* f) {
        f->ENazwa->setText(QStringLiteral("Wartość"));
        f->ERodzaj->setCurrentIndex(assets::RodzajWartoscNiematerialna - 1);
        f->EKRST->clear();
        // The place picker opens on the warning: closed without a choice.
        QTimer::singleShot(0, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && !dynamic_cast<TFSrodekTrwaly*>(w))
                w->close();
        });
        f->Zatwierdz();
        // The refused save must leave the card open so that the entered data is kept; AddRecord
        // then returns an empty id and the table stays empty.
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_TRUE(AddRecord(*dm, 31, nullptr, &dm->EditCommand, true, true).isEmpty());
    // An intangible goes without "Brak symbolu KŚT".
    EXPECT_EQ(teksty(presenter), QStringList{QStringLiteral("Nie przydzielono miejsca przechowywania")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_SRODEK_TRWALY")).toInt(), 0);
}

TEST_P(AssetCardWindow, ATakenNumberSavesAfterYesAndBlanksAskForTheCode)
{
    // The existing asset has ID 500 but number 3, so the proposed 4 shows that the next number
    // follows the highest ordinal number and not the record's ID.
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA) VALUES (500, 1, 'A', 3)"));
    // Answers are used up in the order the questions come: OK for the missing code, then Yes for
    // the number already taken. If the card's checks were reordered, both this list and the
    // expected texts below would have to change.
    RecordingPresenter presenter({IDOK, IDYES});
    nastepnaKarta([this](TFSrodekTrwaly* f) {
        EXPECT_EQ(f->ELp->text(), QStringLiteral("4"));
        wypelnij(f, "Frezarka");
        // Three spaces must count as no code at all, so the check has to look at the trimmed text;
        // a plain test for an empty string would let them through.
        f->EKRST->setText(QStringLiteral("   "));
        f->ELp->setText(QStringLiteral("3"));
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 31, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    // Yes saves the duplicate as it stands: the stored asset and the new one both carry number 3,
    // and nothing is renumbered.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_SRODEK_TRWALY WHERE LICZBA_PORZADKOWA = 3")).toInt(), 2);
    EXPECT_EQ(teksty(presenter),
              (QStringList{QStringLiteral("Brak symbolu KŚT"),
                           QStringLiteral("Istnieje już środek trwały o takiej liczbie porządkowej. Zapisać mimo to?")}));
}

TEST_P(AssetCardWindow, TheCardShowsAndWritesTheRateInForce)
{
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                        " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS)"
                        " VALUES (7, 1, 'Koparka', 1, '491', ?, ?, ?, ?, ?, 1)"),
         {miejsce, QDate(2020, 1, 5), QDate(2020, 1, 10), QDate(2020, 1, 10), QDate(1899, 12, 30)});
    // Two rates, 20 from 2020 and 30 from 2022. The later one is in force, so the card must show
    // 30.
    exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) VALUES"
                        " (7, ?, 200000, 10000), (7, ?, 300000, 10000)"),
         {QDate(2020, 1, 1), QDate(2022, 1, 1)});
    RecordingPresenter presenter;
    nastepnaKarta([](TFSrodekTrwaly* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Edycja środka trwałego"));
        EXPECT_EQ(f->EStawka->Kwota(), Currency::fromWhole(30));
        EXPECT_EQ(f->PMiejsce->text(), QStringLiteral("Hala"));
        // The change to 25 has to go into the row that starts on 01.01.2022 and turn its 300000
        // into 250000. The 2020 row must keep 200000, or the write-offs of earlier years would be
        // reckoned with a rate they never had.
        f->EStawka->UstawKwote(Currency::fromWhole(25));
        f->Zatwierdz();
    });
    ASSERT_TRUE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("7"), true))
        << teksty(presenter).join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT STAWKA FROM RV_STAWKA_AMORTYZACYJNA WHERE OD_DNIA = ?"), {QDate(2020, 1, 1)})
                  .toLongLong(),
              200000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT STAWKA FROM RV_STAWKA_AMORTYZACYJNA WHERE OD_DNIA = ?"), {QDate(2022, 1, 1)})
                  .toLongLong(),
              250000);
}

TEST_P(AssetCardWindow, PeriodsLockTheirMonthsAndMonthlyRestoresTheStoredOnes)
{
    // SEZONY is a bit mask of months with January as bit 0, so 7 is 1 + 2 + 4, January to March.
    // The stored method 2 appears on the card as index 1.
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                        " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS, SEZONY,"
                        " SPOSOB_AMORTYZACJI, WARTOSC_PRZYJECIA) VALUES (8, 1, 'Kombajn', 1, '491', ?, ?, ?, ?, ?, 1,"
                        " 7, 2, 100000000)"),
         {miejsce, QDate(2006, 12, 1), QDate(2006, 12, 31), QDate(2006, 12, 31), QDate(1899, 12, 30)});
    RecordingPresenter presenter;
    nastepnaKarta([](TFSrodekTrwaly* f) {
        EXPECT_EQ(f->EMetodaAmortyzacji->currentIndex(), 1);
        EXPECT_EQ(f->EMetodaAmortyzacji->itemText(2), QStringLiteral("Preferencyjna => Liniowa"));
        EXPECT_EQ(f->PobierzMiesiaceOdpisow(), 7);
        // Quarterly ticks the last month of each quarter: March 4, June 32, September 256 and
        // December 2048 make 2340. The boxes are locked as well, which the third one, March, shows
        // although it is ticked.
        f->QXRKwartalny->click();
        EXPECT_EQ(f->PobierzMiesiaceOdpisow(), 2340);
        EXPECT_FALSE(f->Miesiace.at(2)->isEnabled());
        // Yearly leaves December alone, bit 11, which is 2048.
        f->QXRRoczny->click();
        EXPECT_EQ(f->PobierzMiesiaceOdpisow(), 2048);
        // Back to monthly, the mask must return to the stored 7 and not keep the 2048 of the
        // yearly choice, and the boxes must open again. The card therefore has to remember the
        // monthly selection while another period is chosen.
        f->QXRMiesieczny->click();
        EXPECT_EQ(f->PobierzMiesiaceOdpisow(), 7);
        EXPECT_TRUE(f->Miesiace.at(2)->isEnabled());
        f->QXBZaznaczWszystkie->click();
        // The group's exit handler is called directly, without moving the focus. With all twelve
        // months ticked the mask is 4095, and the partial amount is no longer on offer: its radio
        // is disabled and the full amount is chosen.
        f->GBMiesiaceOdpisowExit();
        EXPECT_EQ(f->PobierzMiesiaceOdpisow(), 4095);
        EXPECT_FALSE(f->QXRKwotaCzesciowa->isEnabled());
        EXPECT_TRUE(f->QXRKwotaCalkowita->isChecked());
        // "Jednorazowa" hides the rate and the months.
        f->EMetodaAmortyzacji->setCurrentIndex(assets::MetodaJednorazowa - 1);
        // isHidden is asked instead of isVisible because it tells whether the widget itself was
        // hidden. isVisible would also be false merely because the widget sits on a page that is
        // not the current one.
        EXPECT_TRUE(f->GBMiesiaceOdpisow->isHidden());
        EXPECT_TRUE(f->EStawka->isHidden());
        f->EMetodaAmortyzacji->setCurrentIndex(0);
        // The card is saved as linear and quarterly after all the switching, so the rows read
        // below must show the last choice: mask 2340, ODPIS_SEZONOWY 2 and method 1, with nothing
        // left over from the yearly or one-off steps.
        f->QXRKwartalny->click();
        f->Zatwierdz();
    });
    ASSERT_TRUE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("8"), true))
        << teksty(presenter).join(u'|').toStdString();
    auto r = scalar(QStringLiteral("SELECT SEZONY FROM RV_SRODEK_TRWALY WHERE ID = 8"));
    EXPECT_EQ(r.toInt(), 2340);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ODPIS_SEZONOWY FROM RV_SRODEK_TRWALY WHERE ID = 8")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SPOSOB_AMORTYZACJI FROM RV_SRODEK_TRWALY WHERE ID = 8")).toInt(), 1);
}

TEST_P(AssetCardWindow, TheYearlyLimitBoxAndItsZeroAmount)
{
    // The yearly limit is stored in złoty: 2000000000 is 200 000,00, which is 50 000 € at the
    // stored rate of 4,0000. Both figures appear in the title of the limit box.
    exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ROK, KURS_EUR, AMORTYZACJA50KE) VALUES (2024, 40000, 2000000000)"));
    const QString wstaw = QStringLiteral(
        "INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA, DATA_ZAKUPU,"
        " DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS, SPOSOB_AMORTYZACJI, WARTOSC_PRZYJECIA)"
        " VALUES (?, 1, 'Maszyna', ?, '491', ?, ?, ?, ?, ?, 1, 3, ?)");
    // The asset under test is worth 80 000,00, more than what is left of the limit, so its own
    // maximum is set by the limit and not by its value.
    exec(wstaw, {9, 1, miejsce, QDate(2024, 4, 1), QDate(2024, 4, 10), QDate(2024, 4, 10), QDate(1899, 12, 30),
                 qlonglong(800000000)});
    // A second asset uses up part of the same year's limit: its instalment of 150 000,00 leaves
    // 200 000 - 150 000 = 50 000 for the rest of 2024. Its kind is 4, a planned one, so plans
    // count against the limit too.
    exec(wstaw, {10, 2, miejsce, QDate(2024, 2, 1), QDate(2024, 2, 1), QDate(2024, 2, 1), QDate(1899, 12, 30),
                 qlonglong(5000000000)});
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, ID_METODY_AMORTYZACJI,"
                        " WARTOSC_OPERACJI) VALUES (10, ?, 4, 3, -1500000000)"),
         {QDate(2024, 2, 29)});
    // Yes to the maximum, No to a new plan for the changed amount.
    RecordingPresenter presenter({IDYES, IDNO});
    nastepnaKarta([](TFSrodekTrwaly* f) {
        EXPECT_FALSE(f->gbLimitAmortyzacji50kE->isHidden());
        EXPECT_EQ(f->gbLimitAmortyzacji50kE->title(), QStringLiteral("Limit amortyzacji 50 000 € (200 000,00 zł)"));
        EXPECT_EQ(f->Label22->text(), QStringLiteral("Pozostało do wykorzystania w 2024"));
        EXPECT_EQ(f->neLimitRoku->Kwota(), Currency::fromWhole(50000));
        EXPECT_EQ(f->neLimitDlaTegoST->Kwota(), Currency::fromWhole(50000));
        EXPECT_EQ(f->neLimitSTDoOdpisu->Kwota(), Currency());
        // Taking 20 000 for this asset must at once bring the year's remainder down from 50 000 to
        // 30 000 and put the amount into the shared WartosciST, where code outside the card can
        // read it.
        f->neLimitSTDoOdpisu->UstawKwote(Currency::fromWhole(20000));
        EXPECT_EQ(f->neLimitRoku->Kwota(), Currency::fromWhole(30000));
        EXPECT_EQ(assets::WartosciST().KwotaDoOdpisuWLimicie, Currency::fromWhole(20000));
        // Back to zero, so that the save has to raise its question. Yes fills in the maximum, 50
        // 000, which differs from the amount the card opened with, and that difference brings up
        // the second question about the plan.
        f->neLimitSTDoOdpisu->UstawKwote(Currency());
        f->Zatwierdz();
        // Yes: the maximum.
        EXPECT_EQ(f->neLimitSTDoOdpisu->Kwota(), Currency::fromWhole(50000));
    });
    ASSERT_TRUE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("9"), true))
        << teksty(presenter).join(u'|').toStdString();
    EXPECT_EQ(teksty(presenter), (QStringList{QStringLiteral("Kwota do odpisu w ramach tego środka trwałego przy "
                                                             "wybranej strategii amortyzacji nie może być równa zero. "
                                                             "Czy użyć kwoty maksymalnej ?"),
                                              QStringLiteral("Zmieniono wartość odpisu w ramach limitu 50 000 €. Czy "
                                                             "chcesz zaktualizować plan amortyzcji ?")}));
    // A booked write-off of kind 13 locks the amount.
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, ID_METODY_AMORTYZACJI,"
                        " WARTOSC_OPERACJI) VALUES (9, ?, 13, 3, -400000000)"),
         {QDate(2024, 4, 30)});
    nastepnaKarta([](TFSrodekTrwaly* f) {
        EXPECT_EQ(f->Label26->text(), QStringLiteral("Zaksięgowana rata odpisu "));
        EXPECT_FALSE(f->neLimitSTDoOdpisu->isEnabled());
        EXPECT_EQ(f->neLimitSTDoOdpisu->Kwota(), Currency::fromWhole(40000));
    });
    // This step looks without saving, so EditRecord reports that nothing was accepted.
    EXPECT_FALSE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("9"), true));
}

TEST_P(AssetCardWindow, CancelTakesBackWhatTheCardWrote)
{
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                        " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS, SPOSOB_AMORTYZACJI,"
                        " SEZONY) VALUES (11, 1, 'Prasa', 1, '491', ?, ?, ?, ?, ?, 1, 1, 4095)"),
         {miejsce, QDate(2020, 1, 5), QDate(2020, 1, 10), QDate(2020, 1, 10), QDate(1899, 12, 30)});
    exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) VALUES"
                        " (11, ?, 100000, 10000)"),
         {QDate(2020, 1, 10)});
    // The one queued answer, No, is for the question raised on closing a changed card.
    RecordingPresenter presenter({IDNO});
    nastepnaKarta([this](TFSrodekTrwaly* f) {
        f->PokazStrone(assets::StronaAmortyzacja);
        f->EMetodaAmortyzacji->setCurrentIndex(1);
        f->EStawka->UstawKwote(Currency::fromWhole(35));
        f->QXRRoczny->click();
        // Changing the page is what writes the entered values to the database, without any save.
        // The test needs this: otherwise the cancel below would have nothing to take back.
        f->PokazStrone(assets::StronaPodstawowe);
        // Written inside the card's transaction, seen on its connection.
        EXPECT_EQ(scalar(QStringLiteral("SELECT SPOSOB_AMORTYZACJI FROM RV_SRODEK_TRWALY WHERE ID = 11")).toInt(), 2);
        f->reject();
    });
    // All three values changed on the card must be back: the method at 1, the mask at 4095 and the
    // rate at 100000, which is 10. They sit in two tables, so the rollback has to cover both the
    // asset and its rates.
    EXPECT_FALSE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("11"), true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SPOSOB_AMORTYZACJI FROM RV_SRODEK_TRWALY WHERE ID = 11")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SEZONY FROM RV_SRODEK_TRWALY WHERE ID = 11")).toInt(), 4095);
    EXPECT_EQ(scalar(QStringLiteral("SELECT STAWKA FROM RV_STAWKA_AMORTYZACYJNA WHERE ID_SRODKA = 11")).toLongLong(),
              100000);
}

TEST_P(AssetCardWindow, TheWriteOffDetailsComeBackWithTheStatus)
{
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                        " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS, PRZYCZYNA_LIKWIDACJI,"
                        " NR_DOWODU_ZBYCIA) VALUES (12, 1, 'Auto', 1, '741', ?, ?, ?, ?, ?, 3, 'sprzedaż', 'FV/9')"),
         {miejsce, QDate(2010, 1, 5), QDate(2010, 1, 10), QDate(2010, 1, 10), QDate(2011, 5, 20)});
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ) VALUES (12, ?, 1)"),
         {QDate(2010, 1, 10)});
    RecordingPresenter presenter;
    nastepnaKarta([](TFSrodekTrwaly* f) {
        EXPECT_EQ(f->LKoniecAmortyzacji->text(), QStringLiteral("Wykreślony 20.05.2011"));
        // Index 0 is an active asset: the write-off details are emptied on the screen and the date
        // field is locked. The card must still keep the loaded values aside.
        f->EStatus->setCurrentIndex(0);
        EXPECT_TRUE(f->ENrDowoduZbycia->text().isEmpty());
        EXPECT_FALSE(f->EData_Zbycia->isEnabled());
        // The way back goes through a second status that is not a write-off, so the kept details
        // must survive more than one change and must not be overwritten by the fields already
        // emptied.
        f->EStatus->setCurrentIndex(1);
        f->EStatus->setCurrentIndex(2);
        EXPECT_EQ(f->ENrDowoduZbycia->text(), QStringLiteral("FV/9"));
        EXPECT_EQ(f->EPrzyczynaLikwidacji->currentText(), QStringLiteral("sprzedaż"));
        // The final status is index 1, stored as 2. Since that is no write-off, the save must also
        // clear the details on the record: the date becomes day zero and the reason empty,
        // although both were shown a moment ago.
        f->EStatus->setCurrentIndex(1);
        // Leaving the basic page writes the status and the acceptance operation's date.
        f->EDataWprowadzenia->UstawDate({2010, 1, 12});
        f->PokazStrone(assets::StronaAmortyzacja);
        f->Zatwierdz();
    });
    ASSERT_TRUE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("12"), true))
        << teksty(presenter).join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS FROM RV_SRODEK_TRWALY WHERE ID = 12")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_ZBYCIA FROM RV_SRODEK_TRWALY WHERE ID = 12")).toDate(),
              QDate(1899, 12, 30));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT PRZYCZYNA_LIKWIDACJI FROM RV_SRODEK_TRWALY WHERE ID = 12")).toString().isEmpty());
    // The acceptance operation follows the asset's date of entry, from 10.01.2010 to 12.01.2010.
    // The two dates have to stay equal, and the card does the second update itself.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_OPERACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = 12")).toDate(),
              QDate(2010, 1, 12));
}

TEST_P(AssetCardWindow, CodeOneDeletesThePlannedInstalmentsAfterTheWriteOffOnYes)
{
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                        " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS, PRZYCZYNA_LIKWIDACJI)"
                        " VALUES (13, 1, 'Dźwig', 1, '741', ?, ?, ?, ?, ?, 3, 'likwidacja')"),
         {miejsce, QDate(2010, 1, 5), QDate(2010, 1, 10), QDate(2010, 1, 10), QDate(2011, 5, 20)});
    // The write-off is on 20.05.2011. The instalments of 31.05, 30.06 and 31.07 fall after it and
    // the one of 30.04 before. The comparison is by day: 31.05 counts as late although it lies in
    // the month of the write-off, unlike on the labels of the operations page.
    for (const QDate& d : {QDate(2011, 4, 30), QDate(2011, 5, 31), QDate(2011, 6, 30), QDate(2011, 7, 31)})
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI)"
                            " VALUES (13, ?, 4, -10000)"),
             {d});
    RecordingPresenter presenter({IDYES});
    nastepnaKarta([this](TFSrodekTrwaly* f) {
        // Yes deletes the instalments but does not finish the save: the card stays open on the
        // operations page so that the user sees the result. A second confirmation would be needed,
        // and as none comes EditRecord returns false.
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->pcSrodekTrwaly->currentIndex(), int(assets::StronaOperacje));
        // Exactly the three after the write-off go, inside the card's transaction.
        EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_OPERACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = 13")).toDate(),
                  QDate(2011, 4, 30));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 13")).toInt(), 1);
    });
    EXPECT_FALSE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("13"), true));
    const QStringList t = teksty(presenter);
    ASSERT_EQ(t.size(), 1) << t.join(u'|').toStdString();
    // Only the end of the message is compared; it carries the number of instalments to be deleted,
    // three here.
    EXPECT_TRUE(t.first().endsWith(QStringLiteral(" w tym 3 operacji odliczenia amortyzacji, które powinne być "
                                                  "usunięte. \nCzy usunąć te operacje?")))
        << t.first().toStdString();
}

TEST_P(AssetCardWindow, EveryPageShowsItsCaptionsWhole)
{
    RecordingPresenter presenter;
    nastepnaKarta([](TFSrodekTrwaly* f) {
        // Captions can be measured against their widgets only after the window has been shown and
        // laid out, hence the wait before the loop.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        for (int i = 0; i < f->pcSrodekTrwaly->count(); ++i) {
            // Pages and top-level tree items share one index, so showing page i must also select
            // item i. A page added to one of them without the other breaks this pairing and fails
            // here.
            f->PokazStrone(i);
            EXPECT_TRUE(f->ftDrzewoOpcji->topLevelItem(i)->isSelected()) << i;
            // The list of cut captions is compared as joined text, so a failure prints the
            // captions that do not fit along with the page's index.
            EXPECT_EQ(UcieteNapisy(f).join(u'\n'), QString()) << i;
            EXPECT_EQ(UcieteWezly(f->ftDrzewoOpcji).join(u'\n'), QString()) << i;
            EXPECT_FALSE(f->ftDrzewoOpcji->topLevelItem(i)->text(0).contains(u'<')) << i;
            zachowajZrzut(f, QStringLiteral("asset_card_%1.png").arg(i + 1));
        }
        // The tree leads to the page of its letter.
        emit f->ftDrzewoOpcji->itemClicked(f->ftDrzewoOpcji->topLevelItem(5), 0);
        EXPECT_EQ(f->pcSrodekTrwaly->currentWidget(), f->tbPlatnosci);
    });
    AddRecord(*dm, 31, nullptr, &dm->EditCommand, true, true);
}

// The amounts not charged to costs: the form's checks keep it open, a new
// amount joins the card's list inside its transaction, and a row dated
// before a booked write-off asks before its edit.
TEST_P(AssetCardWindow, TheAmountsNotChargedToCostsPage)
{
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                        " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS)"
                        " VALUES (14, 1, 'Koparka', 1, '491', ?, ?, ?, ?, ?, 1)"),
         {miejsce, QDate(2010, 1, 5), QDate(2010, 1, 10), QDate(2010, 1, 10), QDate(1899, 12, 30)});
    // The acceptance is of 10.01.2010 and the booked instalment, kind 3, of 30.06.2010. These two
    // dates are the limits the form checks a new amount against.
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES"
                        " (14, ?, 1, 120000000), (14, ?, 3, -1000000)"),
         {QDate(2010, 1, 10), QDate(2010, 6, 30)});
    // One amount lies before the booked June and one after it. The first is the row the card must
    // ask about before an edit.
    exec(QStringLiteral("INSERT INTO RV_ST_DOTACJE (ID_SRODKA, DataDotacji, KWOTA, OPIS) VALUES (14, ?, 10000000, 'Dotacja'),"
                        " (14, ?, 5000000, 'Druga')"),
         {QDate(2010, 3, 1), QDate(2010, 7, 1)});
    RecordingPresenter presenter;
    QStringList bledy;
    int wierszePrzed = 0, wierszePo = 0;
    nastepnaKarta([&](TFSrodekTrwaly* f) {
        f->PokazStrone(4);
        wierszePrzed = f->DBGDotacje->Model()->rowCount();
        // The handler for the inner form must be set before the insert button is clicked: the form
        // is modal, so the click returns only after it has closed. That is also why the rows can
        // be counted right after the click.
        gdyOtwarte<assets_ui::TFDotacjeST>([&](assets_ui::TFDotacjeST* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Wprowadzanie kwoty"));
            EXPECT_EQ(d->LabelName->text(), QStringLiteral("Nazwa ŚT: Koparka"));
            d->EData->UstawDate(QDate(2010, 8, 1));
            // The first confirmation fails on the amount, which is still zero; the date is already
            // a good one, so no other message mixes in.
            d->BOK->click();
            d->EKwota->UstawKwote(Currency::fromWhole(3000));
            // Before the booked June: asked first, then refused by the acceptance.
            d->EData->UstawDate(QDate(2010, 1, 9));
            presenter.answer(IDYES);
            d->BOK->click();
            bledy = teksty(presenter);
            // The collected messages are dropped here so that the last check of the test sees only
            // what comes after the form.
            presenter.clear();
            d->EData->UstawDate(QDate(2010, 8, 1));
            d->EOpis->setText(QStringLiteral("Trzecia"));
            d->BOK->click();
        });
        f->BDotacjeInsert->click();
        wierszePo = f->DBGDotacje->Model()->rowCount();
        // The first row, dated before the booked June: No leaves it.
        f->DBGDotacje->LocateId(scalar(QStringLiteral("SELECT MIN(ID) FROM RV_ST_DOTACJE")).toInt());
        // No must leave the row alone and open no form; nothing is queued to handle one.
        presenter.answer(IDNO);
        f->BDotacjeUpdate->click();
        f->Zatwierdz();
    });
    ASSERT_TRUE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("14"), true))
        << teksty(presenter).join(u'|').toStdString();
    EXPECT_EQ(wierszePrzed, 2);
    EXPECT_EQ(wierszePo, 3);
    ASSERT_EQ(bledy.size(), 3);
    // This text is compared by its beginning and then removed, so that the remaining two can be
    // compared in full and in order.
    EXPECT_TRUE(bledy[1].startsWith(QStringLiteral("Data kwoty musi być późniejsza niż data ostatniej zaksięgowanej")));
    bledy.removeAt(1);
    EXPECT_EQ(bledy, (QStringList{QStringLiteral("Wpisz kwotę wydatku większą od zera"),
                                  QStringLiteral("Data kwoty nie może być wcześniejsza niż data przyjęcia do użytkowania"
                                                 " ( 10 styczeń 2010 )")}));
    EXPECT_TRUE(teksty(presenter).join(u'|').startsWith(QStringLiteral("Edycja pozycji z datą wcześniejszą")))
        << teksty(presenter).join(u'|').toStdString();
    // 3 000,00 is stored as 30000000. It is read after the card was saved, so the row written
    // inside the transaction has been kept.
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTA FROM RV_ST_DOTACJE WHERE OPIS = 'Trzecia'")).toLongLong(), 30000000);
}

// Threshold 10 000,00 and expenses of 6 000,00 and 4 500,50 in 2024: the
// move is offered and Yes writes the modernisation of 10 500,50 in group 1;
// a new expense goes through the form's checks first.
TEST_P(AssetCardWindow, TheYearsExpensesPastTheThresholdBecomeAModernisation)
{
    dodajHale2023();
    exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID_SRODKA, DATA_WYDATKU, NR_DOKUMENTU, KWOTA) VALUES (15, ?, 'F1', 60000000)"),
         {QDate(2024, 3, 5)});
    RecordingPresenter presenter;
    QStringList bledy;
    bool przedDodaniem = true, poDodaniu = false;
    QString prog;
    // The values are collected inside the step and checked after EditRecord has returned; the
    // captured locals live long enough because the step runs during that call.
    nastepnaKarta([&](TFSrodekTrwaly* f) {
        f->PokazStrone(3);
        prog = f->lbWydatki->text();
        przedDodaniem = f->BWydatkiDoOperacji->isEnabled();
        gdyOtwarte<assets_ui::TFWydatkiST>([&](assets_ui::TFWydatkiST* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Wprowadzanie wydatku"));
            // The form is confirmed three times. First the document number is missing, then the
            // number is there but 09.01.2023 is a day before the acceptance, and at last the date
            // is good. The order of the expected texts is therefore the order of the form's
            // checks.
            d->EKwota->UstawKwote(Currency::fromGrosze(450050));
            d->EData->UstawDate(QDate(2023, 1, 9));
            d->BOK->click();
            d->ENumerDokumentu->setText(QStringLiteral("F2"));
            d->BOK->click();
            bledy = teksty(presenter);
            presenter.clear();
            d->EData->UstawDate(QDate(2024, 9, 20));
            d->BOK->click();
        });
        f->BWydatkiInsert->click();
        // The button must react to the new row without the card being reopened: 6 000,00 alone is
        // under the threshold, while 6 000,00 + 4 500,50 = 10 500,50 is over it.
        poDodaniu = f->BWydatkiDoOperacji->isEnabled();
        // Yes moves the sum to the operations, No declines the new write-off plan that is offered
        // next. The answers must be queued before the click that asks for them.
        presenter.answer(IDYES);
        presenter.answer(IDNO);
        f->BWydatkiDoOperacji->click();
        f->Zatwierdz();
    });
    ASSERT_TRUE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("15"), true))
        << teksty(presenter).join(u'|').toStdString();
    EXPECT_TRUE(prog.contains(QStringLiteral("10 000,00 PLN (dla bieżącego roku)"))) << prog.toStdString();
    EXPECT_FALSE(przedDodaniem) << "6 000,00 alone does not pass";
    EXPECT_TRUE(poDodaniu);
    EXPECT_EQ(bledy, (QStringList{QStringLiteral("Wpisz numer dokumentu"),
                                  QStringLiteral("Data wydatku nie może być wcześniejsza niż data przyjęcia do użytkowania"
                                                 " ( 10 styczeń 2023 )")}));
    const QStringList t = teksty(presenter);
    // At least two messages are required so that the two lines below can be indexed; anything said
    // after them is not compared.
    ASSERT_GE(t.size(), 2);
    EXPECT_EQ(t[0], QStringLiteral("Suma wydatków na środek trwały (10 500,50zł) przekroczyła w bieżącym roku kwotę 10 000,00"
                                   "\nCzy wprowadzić tę kwotę do Operacji jako modernizację środka trwałego?"));
    EXPECT_EQ(t[1], QStringLiteral("Czy utworzyć nowy plan amortyzacyjny ?"));
    // 105005000 is 10 500,50: one operation of kind 2 for the whole sum. Its group number is
    // written to both expenses as well, which ties them to the operation they were moved into.
    EXPECT_EQ(scalar(QStringLiteral("SELECT WARTOSC_OPERACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = 15 AND RODZAJ = 2"
                                    " AND ID_GRUPY_OPERACJI = 1"))
                  .toLongLong(),
              105005000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ST_WYDATEK WHERE ID_GRUPY_OPERACJI = 1")).toInt(), 2);
}

// Without a threshold up to the working year every opening says so once.
TEST_P(AssetCardWindow, AMissingThresholdIsToldAtEveryOpening)
{
    AktualnyRok = 2024;
    exec(QStringLiteral("DELETE FROM RV_ST_WARTOSC"));
    // The threshold of 2025 lies after the working year 2024 and must not be used, so for the card
    // there is none.
    exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ROK, WARTOSC) VALUES (2025, 100000000)"));
    srodekWydatkow(16, 1, QDate(1899, 12, 30));
    const QString brak = QStringLiteral("Dla bieżącego roku nie zdefiniowano progu wydatków,których suma może stanowić"
                                        " ulepszenie środka trwałego!");
    RecordingPresenter presenter;
    QString etykieta;
    // Two openings must give two messages: the card keeps no note that it has already told the
    // user.
    for (int i = 0; i < 2; ++i) {
        nastepnaKarta([&](TFSrodekTrwaly* f) { etykieta = f->lbWydatki->text(); });
        EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("16"), true);
    }
    EXPECT_EQ(etykieta, brak);
    int ile = 0;
    // The full messages are read here and not just their texts, since the caption and the icon
    // flag are checked too. Other messages may come between them and are skipped.
    for (const auto& m : presenter.messages())
        if (m.text == brak) {
            ++ile;
            EXPECT_EQ(m.caption, QStringLiteral("Informacja"));
            EXPECT_TRUE(m.flags & MB_ICONINFORMATION);
        }
    EXPECT_EQ(ile, 2);
    // A threshold of the year before counts and says nothing.
    exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ROK, WARTOSC) VALUES (2023, 100000000)"));
    presenter.clear();
    nastepnaKarta([&](TFSrodekTrwaly* f) { etykieta = f->lbWydatki->text(); });
    EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("16"), true);
    EXPECT_TRUE(etykieta.contains(QStringLiteral("10 000,00 PLN"))) << etykieta.toStdString();
    EXPECT_FALSE(teksty(presenter).contains(brak));
}

// The date column by day: red before the acceptance, blue after the
// write-off day of a written-off asset; the labels follow the drawing.
TEST_P(AssetCardWindow, ExpenseDatesOutsideTheAssetsLifeAreColoured)
{
    // The cases sit on both sides of each limit: 09.01 against 10.01.2023 for the acceptance,
    // 21.05 against 20.05.2024 for the write-off. The limit day itself is not coloured. The last
    // case repeats the late date on an active asset, where it must stay plain. A default QColor is
    // invalid and means no colour is expected.
    const struct {
        int status;
        QDate data;
        QColor kolor;
        bool przed, po;
    } przypadki[] = {
        {1, {2023, 1, 9}, Qt::red, true, false},
        {1, {2023, 1, 10}, {}, false, false},
        {assets::StatusWykreslony, {2024, 5, 21}, Qt::blue, false, true},
        {assets::StatusWykreslony, {2024, 5, 20}, {}, false, false},
        {1, {2024, 5, 21}, {}, false, false},
    };
    int id = 20;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.data.toString(Qt::ISODate).toStdString() + " status " + std::to_string(p.status));
        // A new asset is made for each case, so every card lists exactly one expense and the cell
        // checked is always in row 0.
        srodekWydatkow(id, p.status, p.status == assets::StatusWykreslony ? QDate(2024, 5, 20) : QDate(1899, 12, 30));
        exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID_SRODKA, DATA_WYDATKU, NR_DOKUMENTU, KWOTA, ID_GRUPY_OPERACJI)"
                            " VALUES (?, ?, 'F1', 10000, 0)"),
             {id, p.data});
        RecordingPresenter presenter;
        nastepnaKarta([&](TFSrodekTrwaly* f) {
            f->PokazStrone(3);
            TQXDBGrid* g = f->DBGWydatkiST;
            // An ASSERT inside the step leaves only the step, not the test; here it stops the
            // drawing below from running on a missing row.
            ASSERT_EQ(g->Model()->rowCount(), 1);
            // Within the write-off's month the month-wise check shows no label.
            f->TabWydatkiShow();
            EXPECT_EQ(f->lbWydatkiPRZED->isVisibleTo(f), p.przed);
            EXPECT_FALSE(f->findChild<QLabel*>(QStringLiteral("lbWydatkiPO"))->isVisibleTo(f));
            // Draws one cell through the grid's own hook on a white canvas. The text goes in by
            // reference: the hook may change it, and an empty text on return means that nothing is
            // left for the grid to draw.
            const auto komorka = [g](const char* kolumna, QImage* obraz) {
                const QModelIndex i = g->Model()->index(0, g->Model()->ColumnIndex(QString::fromLatin1(kolumna)));
                QString t = i.data().toString();
                QPixmap plotno(120, 20);
                plotno.fill(Qt::white);
                {
                    // The painter gets its own scope because it has to be finished before the
                    // pixmap is read.
                    QPainter malarz(&plotno);
                    g->OnDrawCell(i, &malarz, plotno.rect(), t);
                }
                if (obraz)
                    *obraz = plotno.toImage();
                return t;
            };
            EXPECT_EQ(komorka("ID_GRUPY_OPERACJI", nullptr), QString()) << "group 0 is drawn empty";
            QImage obraz;
            const QString tekst = komorka("DATA_WYDATKU", &obraz);
            // One pixel of the exact colour is enough. For a case without a colour the flag stays
            // false, and it is the check on the text left unchanged that speaks for such a case.
            bool wKolorze = false;
            for (int y = 0; y < obraz.height() && !wKolorze; ++y)
                for (int x = 0; x < obraz.width() && !wKolorze; ++x)
                    wKolorze = p.kolor.isValid() && obraz.pixelColor(x, y) == p.kolor;
            EXPECT_EQ(wKolorze, p.kolor.isValid());
            EXPECT_EQ(tekst.isEmpty(), p.kolor.isValid()) << "a coloured date is drawn by the hook";
            // The labels are looked at again after the drawing: the early one must not have
            // changed, while the late one now follows the day and is shown for 21.05.
            EXPECT_EQ(f->lbWydatkiPRZED->isVisibleTo(f), p.przed);
            EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbWydatkiPO"))->isVisibleTo(f), p.po);
            if (p.po)
                EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbWydatkiPO"))->text(),
                          QStringLiteral("Wydatki po dacie wykreślenia"));
        });
        EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QString::number(id), true);
        ++id;
    }
}

// A marked expense in a locked month stops the delete even when the current
// one is free; unmarked, the current one is checked alone.
TEST_P(AssetCardWindow, TheDeleteChecksEveryMarkedExpenseForALockedMonth)
{
    srodekWydatkow(17, 1, QDate(1899, 12, 30));
    const QString wstaw = QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID_SRODKA, DATA_WYDATKU, NR_DOKUMENTU, KWOTA,"
                                         " ID_GRUPY_OPERACJI) VALUES (17, ?, ?, 10000, 0)");
    exec(wstaw, {QDate(2024, 2, 10), QStringLiteral("Z")});
    exec(wstaw, {QDate(2024, 4, 10), QStringLiteral("W")});
    // The lock is given by the first day of the month: the row for 01.02.2024 covers the expense
    // of 10.02, while April stays open.
    exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (1, 1, ?)"), {QDate(2024, 2, 1)});
    const int zablokowany = scalar(QStringLiteral("SELECT ID FROM RV_ST_WYDATEK WHERE NR_DOKUMENTU = 'Z'")).toInt();
    const int wolny = scalar(QStringLiteral("SELECT ID FROM RV_ST_WYDATEK WHERE NR_DOKUMENTU = 'W'")).toInt();
    // A clerk without the right to change locked months deletes.
    addUser(1000002, {2});
    RecordingPresenter presenter;
    QStringList poZaznaczeniu, bezZaznaczenia;
    nastepnaKarta([&](TFSrodekTrwaly* f) {
        f->PokazStrone(3);
        // The clerk logs in only after the card is open, so the rights tested are those at the
        // moment of the delete and not those at the opening.
        login(1000002);
        TQXDBGrid* g = f->DBGWydatkiST;
        // The current row is the free one while both are marked. A check of the current row alone
        // would let the delete through and take the locked February row with it.
        ASSERT_TRUE(g->LocateId(wolny));
        g->SetMarkedIds({zablokowany, wolny});
        presenter.clear();
        f->BWydatkiUsun->click();
        poZaznaczeniu = teksty(presenter);
        // With no marks the current row decides, this time the locked one. The message is a
        // different text, which shows that the other branch was taken.
        g->SetMarkedIds({});
        presenter.clear();
        ASSERT_TRUE(g->LocateId(zablokowany));
        f->BWydatkiUsun->click();
        bezZaznaczenia = teksty(presenter);
        // The first user comes back before the save, so the clerk's missing right cannot affect
        // it.
        login(1000001);
        f->Zatwierdz();
    });
    EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("17"), true);
    EXPECT_EQ(poZaznaczeniu, QStringList{QStringLiteral("Wśród zaznaczonych zapisów znaleziono takie, których data znajduje"
                                                        " się w okresie zablokowanym")});
    EXPECT_EQ(bezZaznaczenia,
              QStringList{QStringLiteral("Wybrany zapis (zapisy) znajduje się w okresie zablokowanym")});
    // Neither attempt may delete anything, not even the free expense that was marked together with
    // the locked one: the delete is all or nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ST_WYDATEK WHERE ID_SRODKA = 17")).toInt(), 2);
}

// The hidden group's radios: fixed once an instalment or a write-off is
// booked (the way in force comes back, one message), free before.
TEST_P(AssetCardWindow, TheWayTheAmountCountsIsFixedByABookedInstalment)
{
    const QString komunikat = QStringLiteral("Wykryto raty amortyzacyjne tego środka trwałego.\nZmiana sposobu uwzględniania"
                                             " kwoty nie podlegającej zaliczeniu w koszty nie jest możliwa");
    // Kind 0 stands for no operation and 4 for a planned one; both leave the choice free. The
    // booked kinds 3, 12 and 13 fix it. The last case clicks the way that is already checked and
    // must still get the message.
    const struct {
        int rodzaj; // of the one operation after the acceptance, 0 none
        bool klikKwotowo; // else procentowo, the one checked already
        int tryb; // TRYB_ODLICZENIA saved
        int komunikaty;
    } przypadki[] = {
        {0, true, 1, 0},
        {4, true, 1, 0},
        {3, true, 0, 1},
        {12, true, 0, 1},
        {13, true, 0, 1},
        {3, false, 0, 1},
    };
    int id = 30;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.rodzaj) + (p.klikKwotowo ? " kwotowo" : " procentowo"));
        srodekWydatkow(id, 1, QDate(1899, 12, 30));
        if (p.rodzaj != 0)
            exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI)"
                                " VALUES (?, ?, ?, -100000)"),
                 {id, QDate(2023, 2, 28), p.rodzaj});
        RecordingPresenter presenter;
        bool wlaczona = false;
        QStringList t;
        nastepnaKarta([&](TFSrodekTrwaly* f) {
            wlaczona = f->EDotacja->isEnabled();
            EXPECT_TRUE(f->rbProcentowo->isChecked());
            // Whatever was said while the card opened is dropped, so that the list below holds
            // only the reaction to the click.
            presenter.clear();
            (p.klikKwotowo ? f->rbKwotowo : f->rbProcentowo)->click();
            t = teksty(presenter);
            // The save goes through even after a refused change. TRYB_ODLICZENIA must then still
            // be 0, which shows that the radio was put back and not merely complained about.
            f->Zatwierdz();
        });
        ASSERT_TRUE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QString::number(id), true))
            << teksty(presenter).join(u'|').toStdString();
        EXPECT_EQ(wlaczona, p.komunikaty == 0);
        // The list is built with the message repeated 0 or 1 times, so one comparison covers both
        // the silent cases and those with exactly one message.
        EXPECT_EQ(t, QStringList(p.komunikaty, komunikat));
        EXPECT_EQ(scalar(QStringLiteral("SELECT TRYB_ODLICZENIA FROM RV_SRODEK_TRWALY WHERE ID = ?"), {id}).toInt(), p.tryb);
        ++id;
    }
}

// With the history of assets on, each save of the card writes one entry on
// the card's connection (added 1, changed 0), the card's history page shows
// them, and an open list of the operation history is marked for refresh.
// With the option off nothing is written.
TEST_P(AssetCardWindow, ASavedCardWritesItsHistoryEntryAndItsPageShowsIt)
{
    // The history entry carries the owner's name, so the table and the firm held in memory are
    // given the same one and the expected text does not depend on the fixture.
    exec(QStringLiteral("UPDATE FIRMA SET NAZWA = 'Firma 1' WHERE ID_FIRMY = 1"));
    AktualnaFirma.Nazwa = QStringLiteral("Firma 1");
    // The options are held in an array parallel to TypyMonitorowane, so the switch for type 31 has
    // to be found by its position there.
    const auto historia = [](int wartosc) {
        for (std::size_t i = 0; i < TypyMonitorowane.size(); ++i)
            if (TypyMonitorowane[i] == 31)
                OpcjeProgramu.Monit[i] = wartosc;
    };
    QMdiArea obszar;
    obszar.resize(900, 700);
    obszar.show();
    // ObszarOkien is static and points at a local object here; it has to be reset at the end of
    // the test, before a later test could use the dead pointer.
    TFBrowser::ObszarOkien = &obszar;
    auto* lista = new TFBrowser;
    lista->UstawTypObiektu(93);
    lista->BrowseDataSet.SqlSource = QStringLiteral("select ID, NrDokumentu from RV_HISTORIA");
    lista->BrowseDataSet.SqlOrder = QStringLiteral("ID");
    lista->OtworzJakoOkno(nullptr);
    lista->PoOtwarciu();
    RecordingPresenter presenter;
    // The pass with the option off comes first. It must leave the table empty, so the rows found
    // in the second pass are due to the option.
    for (const int wlaczona : {0, 1}) {
        SCOPED_TRACE(wlaczona);
        historia(wlaczona);
        exec(QStringLiteral("DELETE FROM RV_HISTORIA"));
        lista->DoOdswiezenia = false;
        nastepnaKarta([this, wlaczona](TFSrodekTrwaly* f) {
            wypelnij(f, wlaczona ? "Tokarka" : "Prasa");
            f->Zatwierdz();
        });
        const QString id = AddRecord(*dm, 31, nullptr, &dm->EditCommand, true, true);
        ASSERT_FALSE(id.isEmpty()) << teksty(presenter).join(u'|').toStdString();
        // This holds in both passes: the open list is marked after a save whether or not an entry
        // was written. The flag is cleared at the start of each pass so that a mark left from the
        // first cannot satisfy the second.
        EXPECT_TRUE(lista->DoOdswiezenia);
        nastepnaKarta([](TFSrodekTrwaly* f) {
            f->ENazwa->setText(f->ENazwa->text() + QStringLiteral(" 2"));
            f->Zatwierdz();
        });
        ASSERT_TRUE(EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, id, true));
        QStringList wpisy;
        auto r = dm->EditConnection.Physical().exec(
            QStringLiteral("SELECT IDTypu, TypOperacji, IDOryginalu, NrDokumentu, IDWlasciciela, NazwaWlasciciela,"
                           " Formatka FROM RV_HISTORIA ORDER BY ID"));
        // Each row becomes one line: type, operation, whether the id is that of the saved asset,
        // document name, owner id, owner name and whether Formatka holds data. "31 0 1 Tokarka 2 1
        // Firma 1 1" thus reads as a change of asset "Tokarka 2" owned by firm 1, "Firma 1", with
        // a stored form.
        for (; !r.eof(); r.next())
            wpisy << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                         .arg(r.value(0).toInt())
                         .arg(r.value(1).toInt())
                         .arg(r.value(2).toInt() == id.toInt())
                         .arg(r.value(3).toString().trimmed())
                         .arg(r.value(4).toInt())
                         .arg(r.value(5).toString().trimmed())
                         .arg(!r.value(6).toByteArray().isEmpty());
        const QStringList oczekiwane =
            wlaczona ? QStringList{"31 1 1 Tokarka 1 Firma 1 1", "31 0 1 Tokarka 2 1 Firma 1 1"} : QStringList{};
        EXPECT_EQ(wpisy, oczekiwane);
        // The -1 remains if the step does not run, which keeps a card that failed to open apart
        // from a history page with 0 rows.
        int pokazane = -1;
        nastepnaKarta([&pokazane](TFSrodekTrwaly* f) {
            f->PokazStrone(assets::StronaHistoria);
            pokazane = f->FrHistoriaDokumentu1->Wiersze();
        });
        EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, id, true);
        EXPECT_EQ(pokazane, wlaczona ? 2 : 0);
    }
    OpcjeProgramu = TOpcjeProgramu{};
    // The window is deleted while its area still exists, and only then is the static pointer
    // cleared. The options are global too and are set back so that the history does not stay on
    // for other tests.
    delete lista;
    TFBrowser::ObszarOkien = nullptr;
}

// In the acceptance wizard the card starts with the default parameter of
// its method in the parameters grid, inside the wizard's transaction.
TEST_P(AssetCardWindow, InTheWizardTheCardStartsWithTheMethodsDefaultParameters)
{
    // WartosciST gives a reference to shared state, and the card reads the wizard mode from it
    // when it opens. The mode, date and value must therefore be set before AddRecord.
    auto& w = assets::WartosciST();
    w.TrybKreatoraPrzyjecia = true;
    w.DataPrzyjeciaST = QDate(2024, 2, 1);
    w.WartoscPrzyjeciaST = Currency::fromWhole(60000);
    RecordingPresenter presenter;
    int wiersze = -1, zapisane = -1;
    nastepnaKarta([&](TFSrodekTrwaly* f) {
        // The grid and the table are both read while the card is open. The grid must show one row
        // and the table hold one for the card's id, so the default is really written and not just
        // displayed.
        wiersze = f->DBGParametryAmortyzacji->Model() ? f->DBGParametryAmortyzacji->Model()->rowCount() : -1;
        zapisane = scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ST_PARAMETRY_AMORTYZACJI WHERE ID_SRODKA = ?"
                                         " AND ID_TYPU_AMORTYZACJI = 1"),
                          {f->PobierzIdObiektu()})
                       .toInt();
        f->reject();
    });
    AddRecord(*dm, 31, nullptr, &dm->EditCommand, true, true);
    // The mode is shared and has to be switched off by hand, or cards opened later would still
    // behave as in the wizard.
    w.TrybKreatoraPrzyjecia = false;
    EXPECT_EQ(wiersze, 1);
    EXPECT_EQ(zapisane, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ST_PARAMETRY_AMORTYZACJI")).toInt(), 0)
        << "cancelled with the card";
}

// The operations page's labels count the operations outside the asset's
// life: before the acceptance date, and, written off on 20.05.2011, in a
// month after May 2011 (31.05 is none). Writing off locks the list's
// buttons; another status gives them back.
TEST_P(AssetCardWindow, TheOperationsPageMarksOperationsOutsideTheAssetsLife)
{
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                        " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS, PRZYCZYNA_LIKWIDACJI)"
                        " VALUES (14, 1, 'Auto', 1, '741', ?, ?, ?, ?, ?, 3, 'sprzedaż')"),
         {miejsce, QDate(2010, 1, 5), QDate(2010, 1, 10), QDate(2010, 1, 10), QDate(2011, 5, 20)});
    exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) VALUES"
                        " (14, ?, 200000, 10000)"),
         {QDate(2010, 1, 10)});
    struct Przypadek {
        const char* opis;
        // The first two cases differ by one day, 31.05 against 01.06.2011. Both are after the
        // write-off of 20.05, so it is the change of month that makes the label appear.
        QList<QDate> operacje;
        bool przed, po;
    } przypadki[] = {
        {"the write-off's month", {QDate(2010, 1, 10), QDate(2011, 5, 31)}, false, false},
        {"the next month", {QDate(2010, 1, 10), QDate(2011, 6, 1)}, false, true},
        {"before the acceptance", {QDate(2010, 1, 9), QDate(2011, 5, 31)}, true, false},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // "Nie" to keeping the changed status.
        RecordingPresenter presenter({IDNO});
        // The asset is kept through all the cases and only its operations are replaced. That works
        // because each step ends in reject, which takes back the status changes.
        exec(QStringLiteral("DELETE FROM RV_ST_OPERACJA"));
        for (const QDate& d : c.operacje)
            exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ) VALUES (14, ?, 3)"), {d});
        nastepnaKarta([&c](TFSrodekTrwaly* f) {
            f->PokazStrone(assets::StronaOperacje);
            EXPECT_EQ(!f->lbOperacjePRZED->isHidden(), c.przed);
            EXPECT_EQ(!f->LOperacjePoWykresleniu->isHidden(), c.po);
            EXPECT_EQ(f->lbOperacjePRZED->text(), QStringLiteral("Operacje przed datą przyjęcia"));
            EXPECT_EQ(f->LOperacjePoWykresleniu->text(), QStringLiteral("Operacje po dacie wykreślenia"));
            // The buttons are read as one array in the order insert, edit, delete, plan, so each
            // expected value shows the whole state at once.
            const auto przyciski = [f] {
                return std::array<bool, 4>{f->FrSTOperacjaB->BInsert->isEnabled(), f->FrSTOperacjaB->BUpdate->isEnabled(),
                                           f->FrSTOperacjaB->BDel->isEnabled(), f->FrSTOperacjaB->BPlan->isEnabled()};
            };
            // Loaded written off: no new operation or plan (the list's load
            // with rows gives its edit and delete back).
            EXPECT_FALSE(f->FrSTOperacjaB->BInsert->isEnabled());
            EXPECT_FALSE(f->FrSTOperacjaB->BPlan->isEnabled());
            f->EStatus->setCurrentIndex(0);
            EXPECT_TRUE(f->LOperacjePoWykresleniu->isHidden()) << "an active asset has no write-off";
            EXPECT_EQ(przyciski(), (std::array<bool, 4>{true, true, true, true}));
            // Returning to the written-off status must bring the label back by the same rule as at
            // loading and lock all four buttons, including the edit and delete that the list's
            // load had given back.
            f->EStatus->setCurrentIndex(2);
            EXPECT_EQ(!f->LOperacjePoWykresleniu->isHidden(), c.po);
            EXPECT_EQ(przyciski(), (std::array<bool, 4>{false, false, false, false}));
            f->reject();
        });
        EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("14"), true);
    }
}

// Leaving the basic page writes the acceptance's date and the operations
// list shows it.
TEST_P(AssetCardWindow, LeavingTheBasicPageShowsTheAcceptancesNewDateInTheList)
{
    srodekWydatkow(16, 1, QDate(1899, 12, 30));
    RecordingPresenter presenter({IDNO});
    QDate pokazana;
    nastepnaKarta([&pokazana](TFSrodekTrwaly* f) {
        // The operations page is visited first so that its list is already loaded with 10.01.2023.
        // Without this visit the list would load for the first time after the change and show the
        // new date even with no refresh.
        f->PokazStrone(assets::StronaOperacje);
        f->PokazStrone(assets::StronaPodstawowe);
        f->EDataWprowadzenia->UstawDate({2023, 1, 12});
        f->PokazStrone(assets::StronaOperacje);
        BrowseModel* m = f->FrSTOperacjaB->DBGrid->Model();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->rowCount(), 1);
        // The raw value is read through ValueRole, so the comparison does not depend on how the
        // grid formats dates.
        pokazana = m->index(0, m->ColumnIndex(QStringLiteral("data_operacji"))).data(BrowseModel::ValueRole).toDate();
        f->reject();
    });
    EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("16"), true);
    EXPECT_EQ(pokazana, QDate(2023, 1, 12));
}

// Every test above runs once for each database engine returned by engines(), with the engine's
// name in the name of the test.
INSTANTIATE_TEST_SUITE_P(Db, AssetCardWindow, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
