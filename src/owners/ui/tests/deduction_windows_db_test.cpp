// SPDX-License-Identifier: GPL-3.0-or-later
// The deduction registers window and its item form, the lump-sum advance
// form and the computation window's buttons, on each engine; the registers
// window's saved place and buttons, properties frame and popup rights.
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "reports/results/wyniki.h"
#include "owners/lump_sum_tax.h"
#include "owners/zus_deductions.h"
#include "owners_ui/advance_windows.h"
#include "owners_ui/deduction_item_form.h"
#include "owners_ui/deduction_registers_window.h"
#include "owners_ui/lump_sum_window.h"
#include "rights_windows_fixture.h"
#include "search_ui/properties_frame.h"
#include "shell/context/working_period.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace qx::test {
namespace deduction_windows_db_test {
namespace {

using namespace qx::owners_ui;

class DeductionWindows : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        // The window's operations run on private commands of the session's database.
        dm->ConnectionStrings.Set(2, testDatabase().profileText());
        exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (5, 'Nowak', 'Anna')"));
        enterOwner(5);
        AktualnyUdzialowiec.SposobRozliczania = 1;
        UstawOkresRoboczy(QDate(2013, 3, 1));
    }
    void TearDown() override
    {
        AktualnyUdzialowiec = {};
        RightsWindowsDbTest::TearDown();
    }
    // Adds an item of the register through the form; the step runs on it.
    QString dodaj(int ewidencja, const std::function<void(TFEwidencja*)>& krok)
    {
        KontekstOkna = ewidencja;
        gdyOtwarte<TFEwidencja>(krok);
        return AddRecord(*dm, TypPozycjiEwidencji, nullptr, nullptr, true, false);
    }
};

TEST_P(DeductionWindows, ItemPositionsYearAndInternetLimit)
{
    RecordingPresenter p;
    QStringList pozycje;
    const QString id = dodaj(2001010036, [&](TFEwidencja* f) {
        for (int i = 0; i < f->EPozycjaWPITO->count(); ++i)
            pozycje << f->EPozycjaWPITO->itemData(i).toString();
        // A position switches to the year and writes its text first.
        f->EOpis->setPlainText(QStringLiteral("\nfaktura"));
        f->EPozycjaWPITO->setCurrentIndex(f->ZnajdzIndeksPozycji(5));
        f->EPozycjaWPITOChange();
        EXPECT_EQ(f->Label4->text(), QStringLiteral("Rok odliczenia"));
        EXPECT_FALSE(f->EMiesiacOdliczenia->isVisibleTo(f));
        EXPECT_EQ(f->ERokOdliczenia->value(), 2013);
        EXPECT_EQ(f->EOpis->toPlainText(),
                  QStringLiteral("[PIT/O]:Wydatki z tytułu użytkowania sieci Internet\nfaktura"));
        f->EKwota->UstawKwote(*Currency::parse(u"760.01"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EKwota->UstawKwote(*Currency::parse(u"760.00"));
        f->Zatwierdz();
    });
    EXPECT_EQ(pozycje, (QStringList{QStringLiteral("0"), QStringLiteral("19"), QStringLiteral("20"), QStringLiteral("21"),
                                    QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                    QStringLiteral("6"), QStringLiteral("17")}));
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages().front().text,
              QStringLiteral("Kwota odliczenia z tytułu użytkowania sieci Internet nie może przekroczyć 760.00 zł"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select data_odliczenia from RV_POZYCJA_EWIDENCJI where id = ?"), {id.toInt()})
                  .toDate(),
              QDate(2013, 12, 31));
    EXPECT_EQ(scalar(QStringLiteral("select opis from RV_POZYCJA_EWIDENCJI where id = ?"), {id.toInt()}).toString(),
              QStringLiteral("[PIT/O]:Wydatki z tytułu użytkowania sieci Internet faktura"));
    EXPECT_EQ(scalar(QStringLiteral("select pozycja_w_pito from RV_POZYCJA_EWIDENCJI where id = ?"), {id.toInt()}).toInt(),
              5);
}

TEST_P(DeductionWindows, AnnualRegisterPastedLinesAndLockedMonth)
{
    const QString id = dodaj(2013010056, [&](TFEwidencja* f) {
        EXPECT_EQ(f->Label4->text(), QStringLiteral("Rok odliczenia"));
        f->EOpis->setPlainText(QStringLiteral("O'Brien\r\nfaktura"));
        f->EKwota->UstawKwote(Currency::fromWhole(10));
        f->Zatwierdz();
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select data_odliczenia from RV_POZYCJA_EWIDENCJI where id = ?"), {id.toInt()})
                  .toDate(),
              QDate(2013, 12, 31));
    EXPECT_EQ(scalar(QStringLiteral("select opis from RV_POZYCJA_EWIDENCJI where id = ?"), {id.toInt()}).toString(),
              QStringLiteral("O'Brien faktura"));

    // Today's month, prepared first, takes part in the check.
    const QDate dzis = QDate::currentDate();
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (5, 0, ?)"),
         {QDate(dzis.year(), dzis.month(), 1)});
    RecordingPresenter p;
    const QString odmowa = dodaj(2001010044, [&](TFEwidencja* f) {
        f->EMiesiacOdliczenia->setCurrentIndex(dzis.month() == 1 ? 1 : 0);
        f->ERokOdliczenia->setValue(2013);
        // A user who may not change locked months.
        login(1000002);
        f->Zatwierdz();
        login(1000001);
        EXPECT_TRUE(f->isVisible());
        f->done(mrCancel);
    });
    EXPECT_TRUE(odmowa.isEmpty());
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages().front().text, QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego"));
}

TEST_P(DeductionWindows, LumpSumOwnerSeesPositionsOnlyInTwoRegisters)
{
    AktualnyUdzialowiec.SposobRozliczania = 2;
    for (const auto& para : {std::pair{2001011001, 1}, std::pair{2001011002, 13}, std::pair{2001011102, 7}}) {
        const int ewidencja = para.first;
        const int ile = para.second;
        int liczba = 0;
        dodaj(ewidencja, [&](TFEwidencja* f) {
            liczba = f->EPozycjaWPITO->count();
            EXPECT_EQ(f->EPozycjaWPITO->itemText(f->ZnajdzIndeksPozycji(7)),
                      ewidencja == 2001011002 ? QStringLiteral("[PIT/O]:Inne ulgi odliczane od przychodu") : QString());
            f->done(mrCancel);
        });
        EXPECT_EQ(liczba, ile) << ewidencja;
    }
}

TEST_P(DeductionWindows, RegistersWindowTreeGridAndChoice)
{
    exec(QStringLiteral("insert into RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku) values "
                        "(5, 2012, 1)"));
    exec(QStringLiteral("insert into RV_POZYCJA_EWIDENCJI (ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, OPIS,"
                        " KWOTA) values (2013010056, 5, '2013-02-01', '2013-12-31', 'a', 10000),"
                        " (2013010056, 5, '2013-03-01', '2013-03-01', 'b', 10000)"));
    TFEwidencjaB okno;
    ASSERT_TRUE(okno.Pokaz(-1));
    EXPECT_EQ(okno.AktywneDrzewo, QStringLiteral("ProTree2007"));
    EXPECT_EQ(okno.lbInfo->text(), QStringLiteral("Filtr obejmuje lata: 2012, 2013"));
    // The root is a group: grey, disabled, no register.
    EXPECT_EQ(okno.IdEwidencji, -1);
    EXPECT_FALSE(okno.DBGrid->isEnabled());
    EXPECT_FALSE(okno.BInsert->isEnabled());
    EXPECT_EQ(okno.DBGrid->palette().color(QPalette::Base), QColor(238, 238, 238));
    int znalezione = 0;
    for (QTreeWidgetItemIterator i(okno.Drzewo); *i; ++i)
        if ((*i)->data(0, Qt::UserRole + 1).toInt() == 2013010056) {
            okno.Drzewo->setCurrentItem(*i);
            ++znalezione;
        }
    EXPECT_EQ(znalezione, 1) << okno.Drzewo->topLevelItemCount();
    EXPECT_EQ(okno.IdEwidencji, 2013010056);
    EXPECT_TRUE(okno.BInsert->isEnabled());
    okno.BRokFiltruj->setChecked(true);
    okno.UstawFiltr();
    EXPECT_FALSE(okno.lbInfo->isVisibleTo(&okno));
    okno.close();

    // Choice mode: a saved add gives true, a cancelled edit false.
    bool wynik = false;
    gdyOtwarte<TFEwidencjaB>([&](TFEwidencjaB* w) {
        EXPECT_EQ(w->AktywneDrzewo, QStringLiteral("ProTree2007"));
        gdyOtwarte<TFEwidencja>([](TFEwidencja* f) {
            f->EKwota->UstawKwote(Currency::fromWhole(5));
            f->Zatwierdz();
        });
        w->BInsertClick();
        EXPECT_TRUE(w->WynikOperacji);
        w->reject();
    });
    EXPECT_TRUE(WywolajEwidencjeOdliczen(2013010056));
    gdyOtwarte<TFEwidencjaB>([&](TFEwidencjaB* w) {
        w->BInsertClick();
        w->reject();
    });
    gdyOtwarte<TFEwidencja>([](TFEwidencja* f) { f->done(mrCancel); });
    wynik = WywolajEwidencjeOdliczen(2013010056);
    EXPECT_FALSE(wynik);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_POZYCJA_EWIDENCJI")).toInt(), 3);
}

// The 2007 trees draw the endings of their labels in red and wrap long
// labels to the column; an older tree keeps each label on one line.
TEST_P(DeductionWindows, TheAdvanceFormTreesOf2007DrawRedEndingsAndWrap)
{
    const auto element = [](TFEwidencjaB& o, int id) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator i(o.Drzewo); *i; ++i)
            if ((*i)->data(0, Qt::UserRole + 1).toInt() == id)
                return *i;
        return nullptr;
    };
    const auto waski = [](TFEwidencjaB& o) {
        o.Drzewo->setMinimumWidth(0);
        o.resize(900, 600);
        o.show();
        qobject_cast<QSplitter*>(o.Drzewo->parentWidget())->setSizes({220, 680, 0});
        QApplication::processEvents();
    };
    const auto czerwone = [](TFEwidencjaB& o, QTreeWidgetItem* e) {
        const QImage obraz = o.Drzewo->viewport()->grab(o.Drzewo->visualItemRect(e)).toImage();
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                const QColor k = obraz.pixelColor(x, y);
                n += k.red() > 180 && k.green() < 90 && k.blue() < 90;
            }
        return n;
    };
    TFEwidencjaB okno;
    ASSERT_TRUE(okno.Pokaz(-1));
    ASSERT_EQ(okno.AktywneDrzewo, QStringLiteral("ProTree2007"));
    waski(okno);
    QTreeWidgetItem* wCiaguRoku = element(okno, 2001010035);
    QTreeWidgetItem* bezZakonczenia = element(okno, 2001010036);
    QTreeWidgetItem* dlugi = element(okno, 2001010049);
    ASSERT_TRUE(wCiaguRoku && bezZakonczenia && dlugi);
    EXPECT_EQ(wCiaguRoku->text(0), QStringLiteral("31 - Składki na ubezpieczenie społeczne odliczane w ciągu roku"));
    EXPECT_GT(czerwone(okno, wCiaguRoku), 10);
    EXPECT_EQ(czerwone(okno, bezZakonczenia), 0);
    const int wiersz = okno.Drzewo->fontMetrics().height();
    EXPECT_GE(okno.Drzewo->visualItemRect(dlugi).height(), 2 * wiersz);
    okno.close();

    UstawOkresRoboczy(QDate(2005, 3, 1));
    TFEwidencjaB stare;
    ASSERT_TRUE(stare.Pokaz(-1));
    ASSERT_EQ(stare.AktywneDrzewo, QStringLiteral("ProTree200501"));
    waski(stare);
    QTreeWidgetItem* jedna = element(stare, 2001010049);
    ASSERT_TRUE(jedna);
    EXPECT_LT(stare.Drzewo->visualItemRect(jedna).height(), 2 * wiersz);
    stare.close();
}

// The search's opener: the browse window on the item's register and row;
// an item of another owner leaves the window as it is.
TEST_P(DeductionWindows, TheRegistersWindowOpensOnAnItem)
{
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (6, 'Lis', 'Jan')"));
    exec(QStringLiteral("insert into RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, OPIS,"
                        " KWOTA) values (701, 2013010056, 5, '2013-02-01', '2013-02-01', 'a', 10000),"
                        " (702, 2013010056, 5, '2013-03-01', '2013-03-01', 'b', 10000),"
                        " (703, 2013010056, 6, '2013-03-01', '2013-03-01', 'c', 10000)"));
    PokazEwidencjeOdliczen(702);
    ASSERT_TRUE(FEwidencjaB);
    EXPECT_EQ(FEwidencjaB->IdEwidencji, 2013010056);
    EXPECT_EQ(FEwidencjaB->DBGrid->CurrentId(), std::optional<qint64>(702));
    FEwidencjaB->PokazPozycje(701);
    EXPECT_EQ(FEwidencjaB->DBGrid->CurrentId(), std::optional<qint64>(701));
    FEwidencjaB->PokazPozycje(703);
    EXPECT_EQ(FEwidencjaB->DBGrid->CurrentId(), std::optional<qint64>(701));
    FEwidencjaB->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FEwidencjaB);
}

// The window's bounds, state and buttons come back from the user's settings
// of its mode; the properties frame shows the current item.
TEST_P(DeductionWindows, RegistersWindowKeepsItsPlaceButtonsAndShowsAnItemsProperties)
{
    exec(QStringLiteral("insert into RV_POZYCJA_EWIDENCJI (ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, OPIS,"
                        " KWOTA) values (2013010056, 5, '2013-02-01', '2013-02-01', 'Składka', 12345)"));
    const QString s0 = TFEwidencjaB::SekcjaPozycji(0), s1 = TFEwidencjaB::SekcjaPozycji(1);
    EXPECT_EQ(s0, QStringLiteral("BROW_POS FEwidencjaB 0"));
    for (const auto& [k, v] : {std::pair{"Left", 30}, std::pair{"Top", 40}, std::pair{"Width", 700},
                               std::pair{"Height", 500}, std::pair{"BRokFiltruj", 1}})
        UserIni.WriteInteger(s0, QString::fromLatin1(k), v);
    UserIni.WriteString(s0, QStringLiteral("BWlasciwosciObiektu"), QStringLiteral("1"));
    UserIni.WriteString(s0, QStringLiteral("ExpandedState"), QStringLiteral("10111"));
    {
        TFEwidencjaB okno;
        ASSERT_TRUE(okno.Pokaz(-1));
        EXPECT_EQ(okno.size(), QSize(700, 500));
        EXPECT_TRUE(okno.BRokFiltruj->isChecked());
        EXPECT_FALSE(okno.lbInfo->isVisibleTo(&okno)) << "the first list follows the year button";
        EXPECT_TRUE(okno.BWlasciwosciObiektu->isChecked());
        EXPECT_TRUE(okno.FrWlasciwosciObiektu->isVisibleTo(&okno));
        EXPECT_EQ(okno.FrWlasciwosciObiektu->PobierzStanKategorii().left(5), QStringLiteral("10111"));
        for (QTreeWidgetItemIterator i(okno.Drzewo); *i; ++i)
            if ((*i)->data(0, Qt::UserRole + 1).toInt() == 2013010056)
                okno.Drzewo->setCurrentItem(*i);
        ASSERT_TRUE(QTest::qWaitFor([&] { return okno.DBGrid->Model() && okno.DBGrid->Model()->rowCount() == 1; }, 5000));
        okno.DBGrid->setCurrentIndex(okno.DBGrid->model()->index(0, 0));
        const auto wartosc = [&](const QString& nazwa) {
            QList<QTreeWidgetItem*> w;
            (void)QTest::qWaitFor([&] {
                w = okno.FrWlasciwosciObiektu->Drzewo->findItems(nazwa, Qt::MatchRecursive | Qt::MatchExactly);
                return !w.isEmpty();
            }, 3000);
            return w.isEmpty() ? QStringLiteral("<brak>") : w.first()->text(1);
        };
        EXPECT_EQ(wartosc(QStringLiteral("Opis własny")), QStringLiteral("Składka"));
        EXPECT_EQ(wartosc(QStringLiteral("Nazwisko")), QStringLiteral("Nowak"));
        EXPECT_EQ(wartosc(QStringLiteral("Data odliczenia")), QStringLiteral("2013-02-01"));
        EXPECT_EQ(wartosc(QStringLiteral("Kwota")), FormatujKwote(Currency::fromRaw(12345)) + u' ');
        okno.BRokFiltruj->setChecked(false);
        okno.BWlasciwosciObiektu->setChecked(false);
        EXPECT_FALSE(okno.FrWlasciwosciObiektu->isVisibleTo(&okno));
        okno.resize(720, 510);
        okno.BClose->click();
    }
    EXPECT_EQ(UserIni.ReadString(s0, QStringLiteral("BRokFiltruj"), {}), QStringLiteral("0"));
    EXPECT_EQ(UserIni.ReadString(s0, QStringLiteral("BWlasciwosciObiektu"), {}), QStringLiteral("0"));
    EXPECT_EQ(UserIni.ReadInteger(s0, QStringLiteral("Width"), 0), 720);
    EXPECT_EQ(UserIni.ReadInteger(s0, QStringLiteral("Height"), 0), 510);
    EXPECT_EQ(UserIni.ReadInteger(s0, QStringLiteral("State"), -1), 0);
    {
        // Closed maximised: the normal bounds stay, the state is saved.
        TFEwidencjaB okno;
        ASSERT_TRUE(okno.Pokaz(-1));
        okno.showMaximized();
        okno.BClose->click();
    }
    EXPECT_EQ(UserIni.ReadInteger(s0, QStringLiteral("Width"), 0), 720);
    EXPECT_EQ(UserIni.ReadInteger(s0, QStringLiteral("State"), -1), 2);
    // Choice mode keeps its own section.
    gdyOtwarte<TFEwidencjaB>([](TFEwidencjaB* w) {
        w->resize(660, 410);
        w->reject();
    });
    EXPECT_FALSE(WywolajEwidencjeOdliczen(2013010056));
    EXPECT_EQ(UserIni.ReadInteger(s1, QStringLiteral("Width"), 0), 660);
    EXPECT_EQ(UserIni.ReadInteger(s0, QStringLiteral("Width"), 0), 720);
}

// The grid's popup: each command checks its right first.
TEST_P(DeductionWindows, RegistersWindowPopupChecksItsRights)
{
    TFEwidencjaB okno;
    ASSERT_TRUE(okno.Pokaz(-1));
    QStringList polecenia;
    for (QAction* a : okno.BrowserMenu->actions())
        polecenia << a->text();
    EXPECT_EQ(polecenia, (QStringList{QStringLiteral("Konfiguracja kolumn"), QStringLiteral("Eksportuj Widok"),
                                      QStringLiteral("Drukuj widok")}));
    addUser(1000002, {2});
    login(1000002);
    const std::pair<QAction*, const char*> przypadki[] = {{okno.mKolumny, "RV.Ud.Op.PIT5.Konf"},
                                                          {okno.EksportujWidok1, "RV.Ud.Op.PIT5.DrWid"},
                                                          {okno.mDrukuj, "RV.Ud.Op.PIT5.DrWid"}};
    for (const auto& [polecenie, prawo] : przypadki) {
        RecordingPresenter p;
        polecenie->trigger();
        ASSERT_EQ(p.messages().size(), 1u) << prawo;
        EXPECT_EQ(p.messages().front().text, KomunikatOdmowy(QString::fromLatin1(prawo)));
    }
    okno.close();
}

// After the owner's ZUS settlement of a later year the menu's registers
// window opens on the advance form's tree and lists the items it wrote,
// the linear owner's on the linear tree.
TEST_P(DeductionWindows, LaterYearsOpenWithTheSettlementsItems)
{
    for (const bool liniowy : {false, true}) {
        SCOPED_TRACE(liniowy);
        exec(QStringLiteral("delete from RV_HISTORIA_UDZIALOWCA"));
        exec(QStringLiteral("insert into RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku,"
                            " liniowy_PD) values (5, 2024, 1, ?)"),
             {liniowy ? 1 : 0});
        UstawOkresRoboczy(QDate(2024, 3, 1));
        owners::TSkladkiWlasne wlasne;
        wlasne.Jest = true;
        wlasne.Spoleczne = *Currency::parse(QStringLiteral("1485.31"));
        owners::WpiszSkladkiDoEwidencji(dm->EditConnection.Physical(), 5,
                                        owners::SkladkiDoEwidencji(dm->EditConnection.Physical(), 5,
                                                                   QDate(2024, 3, 1), wlasne));
        RecordingPresenter p;
        TFEwidencjaB okno;
        ASSERT_TRUE(okno.Pokaz(-1));
        EXPECT_TRUE(p.messages().isEmpty());
        EXPECT_EQ(okno.AktywneDrzewo, liniowy ? QStringLiteral("ProTreeL2007") : QStringLiteral("ProTree2007"));
        for (QTreeWidgetItemIterator i(okno.Drzewo); *i; ++i)
            if ((*i)->data(0, Qt::UserRole + 1).toInt() == 2001010035)
                okno.Drzewo->setCurrentItem(*i);
        ASSERT_EQ(okno.IdEwidencji, 2001010035);
        ASSERT_TRUE(QTest::qWaitFor([&] { return okno.DBGrid->Model() && okno.DBGrid->Model()->rowCount() == 1; }, 5000));
        okno.close();
    }
}

TEST_P(DeductionWindows, TreeRefusals)
{
    RecordingPresenter p;
    UstawOkresRoboczy(QDate(2000, 3, 1));
    TFEwidencjaB okno;
    EXPECT_FALSE(okno.Pokaz(-1));
    exec(QStringLiteral("insert into RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, liniowy_PD)"
                        " values (5, 2013, 1, 1)"));
    UstawOkresRoboczy(QDate(2013, 3, 1));
    TFEwidencjaB wybor;
    EXPECT_FALSE(wybor.Pokaz(2001010036));
    QStringList t;
    for (const auto& m : p.messages())
        t << m.text;
    EXPECT_EQ(t, (QStringList{QStringLiteral("Brak ewidencji dla tego okresu"), QStringLiteral("Brak takiej ewidencji !")}));
}

TEST_P(DeductionWindows, AdvanceFormRefillsAndAddsTwoOfOnePeriod)
{
    for (int n = 0; n < 2; ++n) {
        gdyOtwarte<TFZaliczkaRyczalt>([&](TFZaliczkaRyczalt* f) {
            EXPECT_EQ(f->ERok->value(), 2013);
            EXPECT_TRUE(f->BMiesiac->isChecked());
            EXPECT_EQ(f->EOkres->count(), 12);
            f->BKwartal->setChecked(true);
            f->WypelnijOkresy();
            EXPECT_EQ(f->EOkres->count(), 4);
            f->EOkres->setCurrentIndex(1);
            f->BRok->setChecked(true);
            f->WypelnijOkresy();
            EXPECT_FALSE(f->EOkres->isVisibleTo(f));
            EXPECT_EQ(f->EOkres->count(), 4);
            f->BKwartal->setChecked(true);
            f->WypelnijOkresy();
            EXPECT_EQ(f->EOkres->currentIndex(), 1) << "the same kind keeps its list";
            f->EKwota->UstawKwote(Currency::fromWhole(100));
            f->Zatwierdz();
        });
        EXPECT_FALSE(AddRecord(*dm, TypZaliczkiRyczaltu, nullptr, nullptr, true, false).isEmpty());
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ZALICZKA_RYCZALT where TYP_OKRESU = 'K' and ID_OKRESU = 2"
                                    " and OKRES_OD = '2013-04-01' and OKRES_DO = '2013-06-30'"))
                  .toInt(),
              2);
}

TEST_P(DeductionWindows, ComputationButtons)
{
    TFRyczaltOblicz okno;
    EXPECT_FALSE(okno.BPrzelew->isEnabled());
    okno.BRok->setChecked(true);
    okno.BOKresClick();
    EXPECT_TRUE(okno.COdPoczatku->isChecked());
    EXPECT_FALSE(okno.CZaOkres->isEnabled());
    EXPECT_EQ(okno.RodzajOkresu(), QChar(u'R'));
    okno.BMiesiac->setChecked(true);
    okno.BOKresClick();
    EXPECT_TRUE(okno.CZaOkres->isEnabled());
}

// The registers window with an item chosen, the lump-sum report and the
// advances list, for the docs, when a folder is given.
TEST_P(DeductionWindows, Screenshots)
{
    if (ScreenshotFolder().isEmpty() || GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    const auto zapiszObraz = [&](QWidget* w, const char* plik) {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(SaveScreenshot(*w, QLatin1String(plik)));
    };
    exec(QStringLiteral("insert into RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku) values "
                        "(5, 2013, 1)"));
    exec(QStringLiteral("insert into RV_POZYCJA_EWIDENCJI (ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, OPIS,"
                        " KWOTA) values (2013010056, 5, '2013-02-11', '2013-02-11', 'Składka na ubezpieczenie', 3521900),"
                        " (2013010056, 5, '2013-03-11', '2013-03-11', 'Składka na ubezpieczenie', 3521900)"));
    {
        TFEwidencjaB okno;
        ASSERT_TRUE(okno.Pokaz(-1));
        for (QTreeWidgetItemIterator i(okno.Drzewo); *i; ++i)
            if ((*i)->data(0, Qt::UserRole + 1).toInt() == 2013010056)
                okno.Drzewo->setCurrentItem(*i);
        okno.resize(1100, 650);
        zapiszObraz(&okno, "deduction-registers.png");
        okno.close();
    }

    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA) values (3, 'Zeta', 'Zeta Handel')"));
    exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (3, 2013, 3)"));
    exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA, KWOTA) values (101, 3, '2013-01-01', 0)"));
    exec(QStringLiteral("insert into RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (101, 5, 100)"));
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1) values "
                        "(1, 3, '2013-03-05', 1, 120000000), (2, 3, '2013-03-20', 3, 45000000)"));
    owners::TZadanieRyczaltu z;
    z.Rodzaj = u'M';
    z.MiesiacRoboczy = QDate(2013, 3, 1);
    z.IdUdzialowca = 5;
    z.Nazwisko = QStringLiteral("Nowak");
    z.Imie1 = QStringLiteral("Anna");
    z.Stawki = {*Currency::parse(u"8.5"), *Currency::parse(u"5.5"), Currency::fromWhole(3),
                Currency::fromWhole(17), Currency::fromWhole(20), Currency::fromWhole(10)};
    const owners::TWynikRyczaltu w = owners::ObliczRyczalt(dm->EditConnection.Physical(), z);
    gdyOtwarte<TFWyniki>([&](TFWyniki* wyniki) {
        wyniki->resize(900, 650);
        zapiszObraz(wyniki, "lump-sum-report.png");
        wyniki->reject();
    });
    PokazWyniki(QStringLiteral("Obliczenie podatku zryczałtowanego"), w.Linie);

    exec(QStringLiteral("insert into RV_ZALICZKA_RYCZALT (ID_UDZIALOWCA, OKRES_OD, OKRES_DO, TYP_OKRESU, ID_OKRESU,"
                        " NAZWA_OKRESU, KWOTA, WPLATA, ROK) values "
                        "(5, '2013-01-01', '2013-01-31', 'M', 1, 'styczeń', 8500000, 8500000, 2013),"
                        " (5, '2013-02-01', '2013-02-28', 'M', 2, 'luty', 9120000, 9120000, 2013),"
                        " (5, '2013-03-01', '2013-03-31', 'M', 3, 'marzec', 11550000, 0, 2013)"));
    TFZaliczkaRyczaltB lista;
    lista.DBGrid->Init();
    lista.resize(900, 400);
    lista.show();
    zapiszObraz(&lista, "lump-sum-advances.png");
}

INSTANTIATE_TEST_SUITE_P(Engines, DeductionWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace deduction_windows_db_test
} // namespace qx::test
