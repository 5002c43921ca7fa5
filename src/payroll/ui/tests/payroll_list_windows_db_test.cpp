// SPDX-License-Identifier: GPL-3.0-or-later
// Payroll lists on each engine: the card with its drawn number, checks and
// totals, the line form with its tax dialog, forced rate and view-only
// opening, the card's transfers (gone with a cancelled card) and the
// transfers of the month's contract bills.
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/numbering/numbering.h"
#include "platform/db/database.h"
#include "framework/browser/dispatcher.h"
#include "reports/results/wyniki.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/db_grid.h"
#include "payroll/contracts.h"
#include "payroll/payroll_lines.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_ui/payroll_transfers.h"
#include "payroll_windows_fixture.h"
#include "support/server_session.h"
#include "support/when_modal.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace qx::test {
namespace payroll_list_windows_db_test {
namespace {

using namespace payroll_ui;
using namespace payroll_windows;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class PayrollListWindows : public PayrollWindowsTest {
protected:
    void SetUp() override
    {
        PayrollWindowsTest::SetUp();
        AktualnyMiesiac = QDate(2024, 1, 1);
        payroll::BiezaceStawkiZUS = {};
        payroll::KontekstListyPlac = {};
        payroll::TylkoPodglad = false;
        exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1) "
                            "values (5, 3, '1', 'Kowalski', 'Jan')"));
        exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, OEMERYTALNE, ORENTOWE, OCHOROBOWE, "
                            "OWYPADKOWE, OZDROWOTNE_DATA) values (5, 1, 1, 1, 1, '2020-01-01')"));
        exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, "
                            "CHOROBOWE, WYPADKOWE, ZDROWOTNE_P, FP, FGSP) values "
                            "('2024-01-01', 195200, 65000, 15000, 24500, 16700, 90000, 24500, 1000)"));
        exec(QStringLiteral("insert into RV_STAWKA_WYPADKOWA (ID_FIRMY, DATA_OD, WARTOSC) values (3, '2024-01-01', 16700)"));
        exec(QStringLiteral("insert into RV_STAWKA_PD (ROK, WARTOSC_OD, STAWKA) values (2024, 0, 120000), "
                            "(2024, 1200000000, 320000)"));
    }
    void TearDown() override
    {
        payroll::BiezaceStawkiZUS = {};
        payroll::KontekstListyPlac = {};
        PayrollWindowsTest::TearDown();
    }
    // List 40 "LP/1" of January 2024 with the minimum-pay line 10.
    void listaZPozycja()
    {
        exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY, OKRES_OD, OKRES_DO) values "
                            "(40, 3, 'LP/1', '2024-01-31', '2024-01-01', '2024-01-31')"));
        payroll::TPozycjaListy p;
        p.Id = 10;
        p.IdNaglowka = 40;
        p.IdPracownika = 5;
        p.PlacaZasadnicza = zl("4242");
        p.KosztUzyskania = zl("250");
        p.OdliczenieOdPodatku = zl("300");
        p.OEmerytalne = p.ORentowe = p.OChorobowe = p.OWypadkowe = p.OZdrowotne = true;
        p.Naleznosc = zl("3221.98");
        p.NaKontoOsobiste = zl("3000");
        payroll::WstawPozycje(dm->EditConnection.Physical(), p);
        payroll::KontekstListyPlac = {40, {2024, 1, 1}, {2024, 1, 31}, {2024, 1, 31}, QStringLiteral("LP/1")};
        payroll::PobierzStawkiZUS(dm->EditConnection.Physical(), 3, {2024, 1, 31});
    }
};

TEST_P(PayrollListWindows, NewListWithALineTakesTheDrawnNumberAndItsTotals)
{
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, LP_Auto, LP_Szablon) values (3, 1, '#/$$$$')"));
    RecordingPresenter p;
    TFiguryZaliczki figury;
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowej listy płac"));
        EXPECT_EQ(f->ENumer->text(), QStringLiteral("<Auto>"));
        EXPECT_FALSE(f->ENumer->isEnabled());
        EXPECT_EQ(f->EDataListy->date(), QDate(2024, 1, 31));
        EXPECT_EQ(f->EZaOkresOd->date(), QDate(2024, 1, 1));
        EXPECT_EQ(f->GFormularz->title(), QStringLiteral("Formularz obliczeniowy podatku od dokonanych wypłat"));
        if (BrowseModel* m = f->FrPozycje->DBGrid->Model())
            EXPECT_EQ(m->headerData(m->ColumnIndex(QStringLiteral("KOREKTA")), Qt::Horizontal, Qt::ToolTipRole).toString(),
                      QStringLiteral("Kopiowany z poprzedniej listy - jeśli jest zaznaczone to znaczy, że trzeba "
                                     "zatwierdzić tę pozycję"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
            EXPECT_EQ(l->windowTitle(), QStringLiteral("Dodawanie nowej pozycji"));
            EXPECT_EQ(l->EPracownik->text(), QStringLiteral("[Wybierz]"));
            l->Zatwierdz();
            EXPECT_TRUE(l->isVisible());
            l->Id_Pracownika = 5;
            l->WczytajPracownika();
            l->WczytajTytulyUbezpieczen();
            EXPECT_TRUE(l->CZdrowotne->isChecked());
            EXPECT_EQ(l->Pozycja.StawkaPodatku, zl("12"));
            l->EPlaca_Zasadnicza->UstawKwote(zl("4242"));
            l->EKoszt_Uzyskania->UstawKwote(zl("250"));
            l->EOdliczenie_Od_Podatku->UstawKwote(zl("300"));
            l->PokazDialogZaliczki = [&](const TFiguryZaliczki& z) {
                figury = z;
                return true;
            };
            l->BOblicz->click();
            EXPECT_EQ(l->EZaliczka_Na_Podatek->Kwota(), zl("109"));
            EXPECT_EQ(l->ENaleznosc->Kwota(), zl("3221.98"));
            zdjecie(l, QStringLiteral("payroll-line-form.png"));
            l->Zatwierdz();
        });
        f->FrPozycje->BInsert->click();
        f->Strony->setCurrentWidget(f->TabPozycje);
        EXPECT_EQ(kolumna(f->FrPozycje->DBGrid, "NAZWISKO"), QStringList{QStringLiteral("Kowalski")});
        f->BShowSum->setChecked(true);
        EXPECT_TRUE(f->PSum->isVisible());
        EXPECT_EQ(f->LSumBrutto->text(), FormatujKwote(zl("4242"), 2));
        EXPECT_EQ(f->LSumSpolU->text(), FormatujKwote(zl("581.58"), 2));
        zdjecie(f, QStringLiteral("payroll-list-card.png"));
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, false);
    EXPECT_EQ(teksty(p), (QStringList{QStringLiteral("Proszę wpisać pozycje listy !"),
                                       QStringLiteral("Proszę wybrać pracownika !")}));
    EXPECT_EQ(figury.PodatekWgStawki, zl("409.20"));
    EXPECT_EQ(figury.Odliczenie, zl("300"));
    EXPECT_EQ(figury.Pobrane, zl("329.44"));
    EXPECT_EQ(figury.Zaliczka, zl("109"));
    EXPECT_EQ(figury.Brutto, zl("4242"));
    ASSERT_FALSE(id.isEmpty());
    auto r = dm->EditConnection.Physical().exec(
        QStringLiteral("select NUMER, ILOSC_POZYCJI, BRUTTO, PODATEK, ZUS, ID_FIRMY from RV_LISTA_PLAC where ID = ?"),
        qx::db::Params(QVariantList{id.toInt()}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("1/2024"));
    EXPECT_EQ(r.value(1).toInt(), 1);
    EXPECT_EQ(r.value(2).toLongLong(), zl("4242").raw());
    EXPECT_EQ(r.value(3).toLongLong(), zl("109").raw());
    EXPECT_EQ(r.value(4).toLongLong(), (zl("581.58") + zl("760.59")).raw());
    EXPECT_EQ(r.value(5).toInt(), 3);
    EXPECT_EQ(dm->EditConnection.Physical().transactionDepth(), 0);
}

TEST_P(PayrollListWindows, ListWithoutNumberIsRefusedAndACancelLeavesNothing)
{
    RecordingPresenter p({IDOK, IDNO});
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        EXPECT_TRUE(f->ENumer->isEnabled());
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->ENumer->setText(QStringLiteral("LP/9"));
        f->EZaOkresDo->setDate({2006, 12, 31});
        gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
            l->Id_Pracownika = 5;
            l->WczytajPracownika();
            l->Zatwierdz();
        });
        f->FrPozycje->BInsert->click();
        f->done(mrCancel);
    });
    AddRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, false);
    EXPECT_EQ(teksty(p).value(0), QStringLiteral("Proszę wpisać numer listy !"));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_LISTA_PLAC")), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC")), 0);
    EXPECT_EQ(dm->EditConnection.Physical().transactionDepth(), 0);
}

TEST_P(PayrollListWindows, PeriodEndDecidesTheTaxFormCaption)
{
    exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY, OKRES_OD, OKRES_DO) values "
                        "(41, 3, 'A', '2006-12-31', '2006-12-01', '2006-12-31'), "
                        "(42, 3, 'B', '2007-01-01', '2007-01-01', '2007-01-01')"));
    for (const auto& [id, podpis] : {std::pair{41, " Formularz ZPIT-4 "},
                                     std::pair{42, "Formularz obliczeniowy podatku od dokonanych wypłat"}}) {
        RecordingPresenter p({IDNO});
        QString tytul;
        gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
            tytul = f->GFormularz->title();
            f->done(mrCancel);
        });
        EditRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, QString::number(id), false);
        EXPECT_EQ(tytul, QString::fromUtf8(podpis)) << id;
    }
}

TEST_P(PayrollListWindows, ForcedRateViewOnlyAndTheNextLineEditable)
{
    listaZPozycja();
    RecordingPresenter p;
    gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
        EXPECT_EQ(l->windowTitle(), QStringLiteral("Edycja pozycji listy"));
        EXPECT_EQ(l->Pozycja.StawkaPodatku, zl("12"));
        l->CStawka_Wymuszona->click();
        EXPECT_TRUE(l->EStawka_Wymuszona->isEnabled());
        l->EStawka_Wymuszona->setEditText(QStringLiteral("18"));
        EXPECT_EQ(l->Pozycja.StawkaPodatku, zl("18"));
        l->EStawka_Wymuszona->setEditText(QStringLiteral("abc"));
        EXPECT_FALSE(l->EStawka_WymuszonaExit(true));
        l->Zatwierdz();
        EXPECT_TRUE(l->isVisible());
        l->CStawka_Wymuszona->click();
        EXPECT_EQ(l->EStawka_Wymuszona->currentText(), QString());
        EXPECT_EQ(l->Pozycja.StawkaPodatku, zl("12"));
        // Ticked with an empty combo: the save clears the switch.
        l->CStawka_Wymuszona->click();
        l->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, payroll::TypPozycjiListy, nullptr, &dm->EditCommand, true, QStringLiteral("10"), false));
    EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Stawka podatkowa musi być liczbą !")});
    EXPECT_EQ(ile(QStringLiteral("select STAWKA_WYMUSZONA from RV_POZYCJA_LISTY_PLAC where ID = 10")), 0);
    EXPECT_EQ(ile(QStringLiteral("select STAWKA_PODATKU from RV_POZYCJA_LISTY_PLAC where ID = 10")), 120000);

    payroll::TylkoPodglad = true;
    bool zapis = true, swiadczenia = true;
    gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
        zapis = l->BOK->isEnabled();
        swiadczenia = l->GSwiadczenia->isEnabled();
        l->done(mrCancel);
    });
    EditRecord(*dm, payroll::TypPozycjiListy, nullptr, &dm->EditCommand, true, QStringLiteral("10"), false);
    EXPECT_FALSE(zapis);
    EXPECT_FALSE(swiadczenia);
    EXPECT_FALSE(payroll::TylkoPodglad);
    gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
        zapis = l->BOK->isEnabled();
        swiadczenia = l->GSwiadczenia->isEnabled();
        l->done(mrCancel);
    });
    EditRecord(*dm, payroll::TypPozycjiListy, nullptr, &dm->EditCommand, true, QStringLiteral("10"), false);
    EXPECT_TRUE(zapis);
    EXPECT_TRUE(swiadczenia);
}

TEST_P(PayrollListWindows, BenefitDatesFollowEachOther)
{
    payroll::KontekstSwiadczenia = {10, {2024, 3, 5}};
    RecordingPresenter p;
    gdyOtwarte<TFSwiadczenie>([&](TFSwiadczenie* s) {
        EXPECT_EQ(s->EOkres_Od->date(), QDate(2024, 3, 5));
        EXPECT_EQ(s->EIlosc_Dni->value(), 1);
        s->EIlosc_Dni->setValue(10);
        EXPECT_EQ(s->EOkres_Do->date(), QDate(2024, 3, 14));
        s->EOkres_Od->setDate({2024, 3, 20});
        EXPECT_EQ(s->EOkres_Do->date(), QDate(2024, 3, 20));
        EXPECT_EQ(s->EIlosc_Dni->value(), 1);
        s->EOkres_Od->setDate({2024, 3, 5});
        s->EOkres_Do->setDate({2024, 3, 1});
        EXPECT_EQ(s->EIlosc_Dni->value(), -3);
        s->EKod_Swiadczenia->setText(QStringLiteral("331"));
        s->EKwota->UstawKwote(zl("500"));
        s->Zatwierdz();
    });
    const QString id = AddRecord(*dm, payroll::TypSwiadczenia, nullptr, &dm->EditCommand, true, false);
    EXPECT_FALSE(id.isEmpty()) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_SWIADCZENIE where ID_POZYCJI_LISTY_PLAC = 10 and "
                                 "KOD_SWIADCZENIA = '331' and KWOTA = 5000000")),
              1);
}

TEST_P(PayrollListWindows, CardTransfersAreMadeOncePerLineAndGoWithACancelledCard)
{
    listaZPozycja();
    RecordingPresenter p({IDOK, IDOK, IDNO});
    int wTransakcji = -1;
    QString tytul;
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        f->Strony->setCurrentWidget(f->TPrzelewy);
        f->BZatwierdzaj->setChecked(false);
        f->BGenerujClick(true);
        f->BGenerujClick(true);
        auto& c = dm->EditConnection.Physical();
        wTransakcji = c.exec(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY where UKRYTY = 0")).value(0).toInt();
        tytul = c.exec(QStringLiteral("select TYTULEM from RV_DOKUMENT_FINANSOWY")).value(0).toString();
        f->done(mrCancel);
    });
    EditRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, QStringLiteral("40"), false);
    EXPECT_EQ(wTransakcji, 1);
    EXPECT_EQ(tytul, QStringLiteral("Przelew do listy płac nr LP/1"));
    EXPECT_EQ(teksty(p).mid(0, 2), (QStringList{QStringLiteral("Przelewy zostały utworzone"),
                                                QStringLiteral("Brak pozycji do których nie wygeneorwano przelewów")}));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY")), 0);
    EXPECT_EQ(ile(QStringLiteral("select COALESCE(PRZELEW, 0) from RV_POZYCJA_LISTY_PLAC where ID = 10")), 0);
}

TEST_P(PayrollListWindows, AutoNumberedNewListMakesNoTransfers)
{
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, LP_Auto, LP_Szablon) values (3, 1, '#/$$$$')"));
    RecordingPresenter p({IDOK, IDNO});
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        f->BGenerujClick(true);
        f->done(mrCancel);
    });
    AddRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, false);
    EXPECT_EQ(teksty(p).value(0), QStringLiteral("Przelewy można utworzyć dopiero po zatwierdzeniu listy płac"));
}

TEST_P(PayrollListWindows, BillTransfersCarryTheEquivalentInTheTitle)
{
    exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA) values "
                        "(7, 3, '5', '2024-01-02', 5)"));
    payroll::PobierzStawkiZUS(dm->EditConnection.Physical(), 3, {2024, 1, 1});
    for (const auto& [id, numer, ekwiwalent] : {std::tuple{70, "5/2024", "150"}, std::tuple{71, "6/2024", "0"}}) {
        payroll::TRachunekUmowy r;
        r.Id = id;
        r.IdUmowy = 7;
        r.IdPracownika = 5;
        r.Data = {2024, 1, 15};
        r.Numer = QString::fromLatin1(numer);
        r.Kwota = zl("1000");
        r.Ekwiwalent = zl(ekwiwalent);
        r.NaKontoOsobiste = zl("800");
        r.Stawki = payroll::BiezaceStawkiZUS;
        payroll::WstawRachunek(dm->EditConnection.Physical(), r);
    }
    RecordingPresenter p;
    {
        TFRachunkiPrzelewy okno;
        EXPECT_EQ(okno.LName->text(), QStringLiteral("styczeń 2024"));
        okno.BZatwierdzaj->setChecked(false);
        okno.GenerujClick(true);
        okno.GenerujClick(true);
    }
    EXPECT_EQ(teksty(p), (QStringList{QStringLiteral("Przelewy zostały utworzone"),
                                       QStringLiteral("Brak rachunków do których nie wygeneorwano przelewów")}));
    QStringList tytuly;
    for (auto r = dm->EditConnection.Physical().exec(
             QStringLiteral("select TYTULEM, KWOTA, ID_TYPU, TYP_PLATNIKA, NAZWA_PLATNIKA from RV_DOKUMENT_FINANSOWY "
                            "order by TYTULEM"));
         !r.eof(); r.next()) {
        tytuly << r.value(0).toString();
        EXPECT_EQ(r.value(1).toLongLong(), zl("800").raw());
        EXPECT_EQ(r.value(2).toInt(), 1);
        EXPECT_EQ(r.value(3).toString(), QStringLiteral("P"));
        EXPECT_EQ(r.value(4).toString().trimmed(), QStringLiteral("Kowalski Jan"));
    }
    EXPECT_EQ(tytuly, (QStringList{QStringLiteral("Przelew do rachunku nr 5/2024 - w tym ekwiwalent (150,00 zł)"),
                                   QStringLiteral("Przelew do rachunku nr 6/2024")}));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where PRZELEW = 1")), 2);
}

TEST_P(PayrollListWindows, BillsOfOtherRatesAreRefused)
{
    EXPECT_EQ(KomunikatInnychStawek({QStringLiteral("1/1")}, true),
              QStringLiteral("Rachunek o numerze :\n1/1\nzostał utworzony dla innych stawek niż obowiązujące obecnie.\n"
                             "Należy go poprawić przed utworzeniem przelewu."));
    QStringList numery;
    for (int i = 1; i <= 11; ++i)
        numery << QString::number(i);
    EXPECT_TRUE(KomunikatInnychStawek(numery, false).contains(QStringLiteral("9, 10, \r\n11\r\n")));
}

TEST_P(PayrollListWindows, CopyTakesTheLinesMarkedAndTheMarkIsQuestionedAtSave)
{
    listaZPozycja();
    exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set PIT4_KWOTA1 = 10000, PREMIA_INNA_OD = '2023-12-01' where ID = 10"));
    AktualnyMiesiac = QDate(2024, 2, 1);
    auto& c = dm->EditConnection.Physical();
    for (const int odpowiedz : {IDYES, IDNO}) {
        SCOPED_TRACE(odpowiedz);
        c.begin();
        dm->ActiveRecord.Attach(c.exec(QStringLiteral("select * from RV_LISTA_PLAC where ID = 40")));
        RecordingPresenter p({odpowiedz, IDNO, IDNO});
        QStringList korekty;
        QVariantList kopia;
        bool otwarta = false;
        gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
            EXPECT_EQ(f->ENumer->text(), QString());
            EXPECT_EQ(f->EZaOkresOd->date(), QDate(2024, 2, 1));
            korekty = kolumna(f->FrPozycje->DBGrid, "KOREKTA");
            auto r = c.exec(QStringLiteral("select PIT4_KWOTA1, PREMIA_INNA_OD, PREMIA_INNA_DO from RV_POZYCJA_LISTY_PLAC "
                                           "where ID_NAGLOWKA = ?"),
                            qx::db::Params(QVariantList{f->PobierzIdObiektu()}));
            if (!r.eof())
                kopia = {r.value(0), r.value(1).toDate(), r.value(2).toDate()};
            f->ENumer->setText(QStringLiteral("LP/2"));
            if (odpowiedz == IDYES) {
                f->Zatwierdz();
                otwarta = f->isVisible();
                ASSERT_FALSE(p.focusRequests().isEmpty());
                EXPECT_EQ(p.focusRequests().last().tabSheet, f->TabPozycje);
            }
            f->done(mrCancel);
        });
        int kontekst = -1, nawigacja = 0;
        OtworzFormatkeObiektu(nullptr, payroll::TypListyPlac, TrybDodawania, &dm->EditCommand, false, kontekst,
                              nawigacja);
        c.rollback();
        if (odpowiedz == IDYES) {
            EXPECT_EQ(korekty, QStringList{QStringLiteral("1")});
            ASSERT_EQ(kopia.size(), 3);
            EXPECT_EQ(kopia[0].toLongLong(), 0);
            EXPECT_EQ(kopia[1].toDate(), QDate(2024, 2, 1));
            EXPECT_EQ(kopia[2].toDate(), QDate(2024, 2, 29));
            EXPECT_TRUE(otwarta);
            EXPECT_TRUE(teksty(p).value(1).startsWith(QStringLiteral("Część z pozycji listy została dodana automatycznie")));
        } else {
            EXPECT_TRUE(korekty.isEmpty());
        }
        EXPECT_EQ(teksty(p).value(0), QStringLiteral("Czy chcesz żeby do nowej listy zostały skopiowane pozycje ?"));
    }
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC")), 1);
}

TEST_P(PayrollListWindows, RatesAreReloadedOnlyForANewListDate)
{
    listaZPozycja();
    RecordingPresenter p({IDOK, IDNO});
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        EXPECT_TRUE(f->OdswiezStawkiZUS());
        EXPECT_EQ(f->DataStawekZUS, QDate(2024, 1, 31));
        payroll::BiezaceStawkiZUS = {};
        EXPECT_TRUE(f->OdswiezStawkiZUS());
        EXPECT_EQ(payroll::BiezaceStawkiZUS.Emerytalne, Currency());
        f->EDataListy->setDate({2024, 2, 29});
        EXPECT_TRUE(f->OdswiezStawkiZUS());
        EXPECT_EQ(payroll::BiezaceStawkiZUS.Emerytalne, zl("19.52"));
        f->EDataListy->setDate({2023, 12, 31});
        EXPECT_FALSE(f->OdswiezStawkiZUS());
        EXPECT_EQ(f->DataStawekZUS, QDate(2024, 2, 29));
        f->done(mrCancel);
    });
    EditRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, QStringLiteral("40"), false);
    EXPECT_EQ(teksty(p).value(0), QStringLiteral("Proszę zdefiniować stawki ZUS obowiązujące w tym okresie !"));
}

TEST_P(PayrollListWindows, ManualLineKeepsTheTypedAdvanceAndStoresFreshContributions)
{
    listaZPozycja();
    RecordingPresenter p;
    gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
        EXPECT_FALSE(l->CObliczaj_Automatycznie->isChecked());
        EXPECT_TRUE(l->EZaliczka_Na_Podatek->isEnabled());
        l->EZaliczka_Na_Podatek->UstawKwote(zl("77"));
        l->PokazDialogZaliczki = [](const TFiguryZaliczki&) { return false; };
        l->BOblicz->click();
        EXPECT_EQ(l->EZaliczka_Na_Podatek->Kwota(), zl("77"));
        l->Zatwierdz();
    });
    EditRecord(*dm, payroll::TypPozycjiListy, nullptr, &dm->EditCommand, true, QStringLiteral("10"), false);
    EXPECT_EQ(ile(QStringLiteral("select ZALICZKA_NA_PODATEK from RV_POZYCJA_LISTY_PLAC where ID = 10")), 770000);
    EXPECT_EQ(ile(QStringLiteral("select SEU from RV_POZYCJA_LISTY_PLAC where ID = 10")), 4140200);
    EXPECT_EQ(ile(QStringLiteral("select BRUTTO from RV_POZYCJA_LISTY_PLAC where ID = 10")), 42420000);
}

TEST_P(PayrollListWindows, AutomaticLineCountsHoursAndBenefitsIntoTheGross)
{
    listaZPozycja();
    AktualnaFirma.RCA = 0;
    RecordingPresenter p;
    gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
        l->EPlaca_Zasadnicza->UstawKwote(Currency());
        l->CObliczaj_Automatycznie->click();
        EXPECT_FALSE(l->EZaliczka_Na_Podatek->isEnabled());
        l->EPraca_Godzinowa_Stawka->UstawKwote(zl("25.50"));
        l->EPraca_Godzinowa_Ilosc->setValue(10);
        EXPECT_EQ(l->EPraca_Godzinowa_Kwota->Kwota(), zl("255"));
        EXPECT_EQ(l->Pozycja.Brutto, zl("255"));
        payroll::WstawSwiadczenie(dm->EditConnection.Physical(),
                                  {0, 10, QStringLiteral("331"), {2024, 1, 2}, {2024, 1, 3}, 2, QString(), zl("500")});
        payroll::WstawSwiadczenie(dm->EditConnection.Physical(),
                                  {0, 10, QStringLiteral("313"), {2024, 1, 2}, {2024, 1, 3}, 2, QString(), zl("300")});
        l->SumujSwiadczenia();
        l->ComponentChanged();
        EXPECT_EQ(l->Pozycja.Brutto, zl("755"));
        EXPECT_EQ(l->Pozycja.PUER, zl("255"));
        l->Zatwierdz();
    });
    EditRecord(*dm, payroll::TypPozycjiListy, nullptr, &dm->EditCommand, true, QStringLiteral("10"), false);
    EXPECT_EQ(ile(QStringLiteral("select BRUTTO from RV_POZYCJA_LISTY_PLAC where ID = 10")), 7550000);
    EXPECT_EQ(ile(QStringLiteral("select OBLICZAJ_AUTOMATYCZNIE from RV_POZYCJA_LISTY_PLAC where ID = 10")), 1);
}

TEST_P(PayrollListWindows, StatementGoesToTheResultsWindow)
{
    listaZPozycja();
    RecordingPresenter p({IDNO});
    QString tekst;
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        f->Strony->setCurrentWidget(f->TabPozycje);
        gdyOtwarte<TFWyniki>([&](TFWyniki* w) {
            tekst = w->Memo->toPlainText();
            zdjecie(w, QStringLiteral("payroll-statement.png"));
            w->reject();
        });
        f->BZestawienie->click();
        f->done(mrCancel);
    });
    EditRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, QStringLiteral("40"), false);
    EXPECT_TRUE(tekst.contains(QStringLiteral("  ZESTAWIENIE DLA UBEZPIECZONEGO"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("  Za okres od :2024-01-01  do :2024-01-31")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("  Na rachunek bankowy .....................     3 000,00")));
}

TEST_P(PayrollListWindows, YearWithoutScaleIsAnnouncedAndTheDialogShowsItsFigures)
{
    listaZPozycja();
    exec(QStringLiteral("delete from RV_STAWKA_PD"));
    RecordingPresenter p;
    QStringList figury;
    gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
        EXPECT_EQ(l->Pozycja.StawkaPodatku, Currency());
        gdyOtwarte<TFObliczenieZaliczki>([&](TFObliczenieZaliczki* d) {
            for (const char* podpis : {"Płaca brutto", "Podatek w/g stawki", "Obliczona zaliczka"})
                figury << d->Wartosc(true, QString::fromUtf8(podpis))->text();
            figury << d->Wartosc(false, QStringLiteral("Stawka podatku"))->text();
            d->BRezygnuj->click();
        });
        l->BOblicz->click();
        l->done(mrCancel);
    });
    EditRecord(*dm, payroll::TypPozycjiListy, nullptr, &dm->EditCommand, true, QStringLiteral("10"), false);
    EXPECT_EQ(teksty(p).value(0), QStringLiteral("Proszę zdefiniować stawki podatku dochodowego dla tego roku."));
    EXPECT_EQ(figury, (QStringList{FormatujKwote(zl("4242"), 2), FormatujKwote(zl("300"), 2), FormatujKwote({}, 2),
                                   QStringLiteral("0 %")}));
}

TEST_P(PayrollListWindows, CancelledTransferFormLeavesItsLineUnmarkedAndTheLoopGoesOn)
{
    listaZPozycja();
    exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1) "
                        "values (6, 3, '2', 'Nowak', 'Anna')"));
    exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                        "NA_KONTO_OSOBISTE) values (11, 40, 1, 6, 1000000)"));
    RecordingPresenter p({IDNO, IDNO, IDNO});
    QStringList tytuly;
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        EXPECT_TRUE(f->BZatwierdzaj->isChecked());
        auto anuluj = [&](TFFormatkaEdit* d) {
            tytuly << d->windowTitle();
            d->done(mrCancel);
        };
        gdyOtwarte<TFFormatkaEdit>([&](TFFormatkaEdit* d) {
            anuluj(d);
            gdyOtwarte<TFFormatkaEdit>(anuluj);
        });
        f->BGenerujClick(true);
        f->done(mrCancel);
    });
    EditRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, QStringLiteral("40"), false);
    EXPECT_EQ(tytuly.size(), 2);
    EXPECT_FALSE(tytuly.contains(QStringLiteral("Edycja listy płac")));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where PRZELEW = 1")), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY where UKRYTY = 0")), 0);
}

TEST_P(PayrollListWindows, OpenCardHoldsItsListAgainstAnotherSession)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one program holds an embedded database";
    listaZPozycja();
    const QString baza = testDatabase().profile().database;
    RecordingPresenter p({IDNO});
    bool zablokowana = false;
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        try {
            serverExec(QStringLiteral("select ID from RV_LISTA_PLAC where ID = 40 for update nowait"), baza);
        } catch (const std::runtime_error&) {
            zablokowana = true;
        }
        f->done(mrCancel);
    });
    EditRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, QStringLiteral("40"), false);
    EXPECT_TRUE(zablokowana);
    EXPECT_EQ(serverExec(QStringLiteral("select ID from RV_LISTA_PLAC where ID = 40 for update nowait"), baza).toInt(), 40);
}

TEST_P(PayrollListWindows, DrawnNumberIsKeptWhenTheSaveIsRetried)
{
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, LP_Auto, LP_Szablon) values (3, 1, '#/$$$$')"));
    RecordingPresenter p;
    QString ponownie;
    bool wlaczony = false;
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        auto& c = dm->EditConnection.Physical();
        payroll::TPozycjaListy l;
        l.Id = 90;
        l.IdNaglowka = f->PobierzIdObiektu();
        l.IdPracownika = 5;
        payroll::WstawPozycje(c, l);
        f->FrPozycje->DBGrid->RefreshIt();
        // Another row under the card's key makes the first save fail.
        c.exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER) values (?, 4, 'X')"),
               qx::db::Params(QVariantList{f->PobierzIdObiektu()}));
        gdyOtwarte<TFListaPlac>([&](TFListaPlac* g) {
            ponownie = g->ENumer->text();
            wlaczony = g->ENumer->isEnabled();
            dm->EditConnection.Physical().exec(QStringLiteral("delete from RV_LISTA_PLAC where ID_FIRMY = 4"));
            g->Zatwierdz();
        });
        f->Zatwierdz();
    });
    AddRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, false);
    EXPECT_EQ(ponownie, QStringLiteral("1/2024"));
    EXPECT_TRUE(wlaczony);
    EXPECT_EQ(teksty(p).size(), 1) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select NUMER from RV_LISTA_PLAC")).toString(), QStringLiteral("1/2024"));
}

// Another session draws from the counter and writes its list while this card is
// open: the card's save draws the next number, not the same one.
TEST_P(PayrollListWindows, TwoSessionsDrawDistinctListNumbers)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one program holds an embedded database";
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, LP_Auto, LP_Szablon) values (3, 1, '#/$$$$')"));
    const auto sesja = testDatabase().openSession();
    auto& c2 = sesja->connection(qx::db::LogicalConnection::Edit);
    auto& liczniki2 = sesja->connection(qx::db::LogicalConnection::MaxValues);
    RecordingPresenter p;
    QString numerDrugiej;
    gdyOtwarte<TFListaPlac>([&](TFListaPlac* f) {
        payroll::TPozycjaListy l;
        l.Id = 90;
        l.IdNaglowka = f->PobierzIdObiektu();
        l.IdPracownika = 5;
        payroll::WstawPozycje(dm->EditConnection.Physical(), l);
        f->FrPozycje->DBGrid->RefreshIt();
        qx::db::Transaction t2(c2);
        numerDrugiej = NumerWgSzablonu(QStringLiteral("#/$$$$"), 0, 2024,
                                       PobierzWartoscLicznika(liczniki2, 3, -1, 2024, 0));
        c2.exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) values (900, 3, ?, '2024-01-31')"),
                qx::db::Params(QVariantList{numerDrugiej}));
        f->Zatwierdz();
        t2.commit();
    });
    AddRecord(*dm, payroll::TypListyPlac, nullptr, &dm->EditCommand, true, false);
    EXPECT_EQ(numerDrugiej, QStringLiteral("1/2024"));
    EXPECT_EQ(wiersze(QStringLiteral("select NUMER from RV_LISTA_PLAC order by NUMER")),
              (QStringList{QStringLiteral("1/2024"), QStringLiteral("2/2024")}));
}

INSTANTIATE_TEST_SUITE_P(Db, PayrollListWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace payroll_list_windows_db_test
} // namespace qx::test
