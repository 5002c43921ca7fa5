// SPDX-License-Identifier: GPL-3.0-or-later
// The owners' ZUS data windows on each engine: the bases form of the
// standard and of one owner's list with its checks and what it stores, the
// list's columns, the benefit form's three date rules and its check, the
// payer form's defaults, checks and the translated duplicates.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/results/wyniki.h"
#include "owners/zus_settlement.h"
#include "owners_ui/zus_data_windows.h"
#include "rights_fixture.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace qx::test {
namespace zus_data_windows_db_test {
namespace {

using namespace qx::owners_ui;

class ZusDataWindows : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (5, 'Nowak', 'Anna')"));
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'Zeta')"));
        enterOwner(5);
        AktualnyUdzialowiec.Nazwisko = QStringLiteral("Nowak");
        AktualnyUdzialowiec.Imie1 = QStringLiteral("Anna");
        AktualnyMiesiac = QDate(2010, 3, 1);
    }
    QStringList teksty(const RecordingPresenter& p)
    {
        QStringList t;
        for (const auto& m : p.messages())
            t << m.text;
        return t;
    }
    // Adds a base through the form as the list of the context would.
    QString dodajPodstawe(int kontekst, const std::function<void(TFPodstawaZUSUdzialowca*)>& krok)
    {
        KontekstOkna = kontekst;
        TListaParametrow::Dodaj(QStringLiteral("NaglowekFormatki"),
                                kontekst ? QStringLiteral("Udziałowiec") : QString());
        TListaParametrow::Dodaj(QStringLiteral("Udzialowiec"), QStringLiteral("Nowak Anna"));
        gdyOtwarte<TFPodstawaZUSUdzialowca>(krok);
        return AddRecord(*dm, 66, nullptr, &dm->EditCommand, false, false);
    }
};

TEST_P(ZusDataWindows, StandardBasesNeedHealthAndSicknessOwnerBasesDoNot)
{
    // The test's own standard bases in place of the new database's.
    exec(QStringLiteral("DELETE FROM RV_PODSTAWA_ZUS_UDZIALOWCA"));
    RecordingPresenter p;
    const QString id = dodajPodstawe(0, [](TFPodstawaZUSUdzialowca* f) {
        EXPECT_FALSE(f->LabelName->isVisibleTo(f));
        EXPECT_TRUE(f->PWspolne->isVisibleTo(f));
        EXPECT_EQ(f->EDataOd->date(), QDate(2010, 3, 1));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie podstaw ZUS"));
        f->ESpoleczne->UstawKwote(Currency::fromWhole(2000));
        f->Zatwierdz();
        f->EZdrowotne->UstawKwote(Currency::fromWhole(3000));
        f->Zatwierdz();
        f->EChoroboweMax->UstawKwote(Currency::fromWhole(9000));
        f->Zatwierdz();
    });
    EXPECT_EQ(teksty(p),
              (QStringList{QStringLiteral("Wpisana wartość podstawy ubezpieczenia zdrowotnego musi być większa od zera"),
                           QStringLiteral("Wpisana wartość maksymalnej podstawy ubezpieczenia chorobowego musi być "
                                          "większa od zera")}));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select ZDROWOTNE from RV_PODSTAWA_ZUS_UDZIALOWCA where ID_UDZIALOWCA = 0"))
                  .toLongLong(),
              30000000);

    p.clear();
    const QString wlasny = dodajPodstawe(5, [](TFPodstawaZUSUdzialowca* f) {
        EXPECT_EQ(f->LabelName->text(), QStringLiteral("Udziałowiec"));
        EXPECT_FALSE(f->PWspolne->isVisibleTo(f));
        f->EZdrowotne->UstawKwote(Currency::fromWhole(5));
        f->ESpoleczne->UstawKwote(Currency::fromWhole(525));
        f->Zatwierdz();
    });
    EXPECT_TRUE(p.messages().isEmpty());
    ASSERT_FALSE(wlasny.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select SPOLECZNE * 10 + ZDROWOTNE + CHOROBOWE_MAX from "
                                    "RV_PODSTAWA_ZUS_UDZIALOWCA where ID_UDZIALOWCA = 5"))
                  .toLongLong(),
              52500000);

    // The same owner and date again: the translated duplicate, the form shown
    // again with the user's data.
    bool otwarta = false;
    dodajPodstawe(5, [&](TFPodstawaZUSUdzialowca* f) {
        gdyOtwarte<TFPodstawaZUSUdzialowca>([&](TFPodstawaZUSUdzialowca* g) {
            otwarta = g->ESpoleczne->Kwota() == Currency::fromWhole(7);
            g->done(mrCancel);
        });
        f->ESpoleczne->UstawKwote(Currency::fromWhole(7));
        f->Zatwierdz();
    });
    EXPECT_TRUE(otwarta);
    EXPECT_TRUE(teksty(p).contains(QStringLiteral("Istnieje już wpis dotyczący tej daty i udziałowca !")));
}

TEST_P(ZusDataWindows, BasesListCaptionsByContext)
{
    for (const auto& [kontekst, tytul, etykieta] :
         {std::tuple{0, QStringLiteral("Podstawy ZUS (standardowe)"), QStringLiteral("Podstawy ZUS")},
          std::tuple{5, QStringLiteral("Podstawy ZUS (tylko tego udziałowca)"), QStringLiteral("Podstawy Ub. Społ.")}}) {
        KontekstOkna = kontekst;
        TFPodstawaZUSUdzialowcaB okno;
        EXPECT_EQ(okno.windowTitle(), tytul);
        EXPECT_EQ(okno.LBig->text(), etykieta);
        EXPECT_EQ(okno.Kontekst, kontekst);
    }
}

// The owner's own bases show no health column, and the standard list's
// saved layout, which shows it, does not bring it back.
TEST_P(ZusDataWindows, TheOwnersBasesKeepAColumnLayoutOfTheirOwn)
{
    QTemporaryDir katalog;
    const QString plikPrzed = TQXDBGrid::IniFileName;
    TQXDBGrid::IniFileName = katalog.filePath(QStringLiteral("siatki.ini"));
    const auto przywroc = qScopeGuard([&plikPrzed] { TQXDBGrid::IniFileName = plikPrzed; });
    const auto otwarta = [](TFPodstawaZUSUdzialowcaB& okno) {
        okno.show();
        for (int i = 0; i < 200 && !okno.DBGrid->Active(); ++i)
            QTest::qWait(10);
        return okno.DBGrid->Active();
    };
    const auto zdrowotne = [](TFPodstawaZUSUdzialowcaB& okno) {
        return okno.DBGrid->Model()->ColumnIndex(QStringLiteral("ZDROWOTNE"));
    };
    {
        KontekstOkna = 0;
        TFPodstawaZUSUdzialowcaB standardowe;
        ASSERT_TRUE(otwarta(standardowe));
        ASSERT_GE(zdrowotne(standardowe), 0);
        EXPECT_FALSE(standardowe.DBGrid->isColumnHidden(zdrowotne(standardowe)));
        standardowe.DBGrid->Save();
    }
    KontekstOkna = 5;
    TFPodstawaZUSUdzialowcaB udzialowca;
    ASSERT_TRUE(otwarta(udzialowca));
    EXPECT_TRUE(udzialowca.DBGrid->isColumnHidden(zdrowotne(udzialowca)));
}

// A delete stops at a locked month (January): the marked rows, or the current one
// when none is marked, with a date in it are refused and nothing goes.
TEST_P(ZusDataWindows, DeletesStopAtALockedMonth)
{
    exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (5, 0, '2010-01-01')"));
    addUser(7, {2});
    // The test's own standard bases in place of the new database's.
    exec(QStringLiteral("DELETE FROM RV_PODSTAWA_ZUS_UDZIALOWCA"));
    exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID, ID_UDZIALOWCA, DATA_OD) VALUES "
                        "(1, 5, '2010-01-15'), (2, 5, '2010-06-01')"));
    exec(QStringLiteral("INSERT INTO RV_SWIADCZENIE_UDZIALOWCA (ID, ID_UDZIALOWCA, KOD_SWIADCZENIA, OKRES_OD, OKRES_DO) "
                        "VALUES (1, 5, '313', '2010-06-01', '2010-06-10'), (2, 5, '313', '2009-12-20', '2010-01-05')"));
    const QString zaznaczone =
        QStringLiteral("Wśród zaznaczonych zapisów znaleziono takie, których data znajduje się w okresie zablokowanym");
    const QString biezacy = QStringLiteral("Wybrany zapis (zapisy) znajduje się w okresie zablokowanym");
    const auto odmowa = [](const std::function<void()>& usun) {
        try {
            usun();
        } catch (const EMessOut& e) {
            return e.message();
        }
        return QString();
    };
    struct Lista {
        int typ;
        const char* tabela;
        qint64 zablokowany, wolny;
    } const listy[] = {{66, "RV_PODSTAWA_ZUS_UDZIALOWCA", 1, 2}, {67, "RV_SWIADCZENIE_UDZIALOWCA", 2, 1}};
    for (const Lista& l : listy) {
        auto* okno = dynamic_cast<TFBrowser*>(OpenBrowser(l.typ, 5, nullptr, 0));
        ASSERT_NE(okno, nullptr) << l.typ;
        ASSERT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Active() && okno->DBGrid->Total() == 2; }, 5000))
            << okno->DBGrid->Total();
        const auto usun = [okno, &l] {
            if (l.typ == 66)
                dynamic_cast<TFPodstawaZUSUdzialowcaB*>(okno)->UsunClick();
            else
                dynamic_cast<TFSwiadczenieUdzialowcaB*>(okno)->UsunClick();
        };
        const QString ile = QStringLiteral("select count(*) from ") + QLatin1String(l.tabela);
        // An ordinary user: the locked month holds (an administrator may
        // change locked periods).
        login(7);
        okno->DBGrid->SetMarkedIds({l.zablokowany, l.wolny});
        EXPECT_EQ(odmowa(usun), zaznaczone) << l.tabela;
        okno->DBGrid->SetMarkedIds({});
        ASSERT_TRUE(okno->DBGrid->LocateId(l.zablokowany));
        EXPECT_EQ(odmowa(usun), biezacy) << l.tabela;
        EXPECT_EQ(scalar(ile).toInt(), 2);
        login(1000001);
        okno->DBGrid->SetMarkedIds({l.wolny});
        {
            RecordingPresenter tak({IDYES, IDYES});
            EXPECT_EQ(odmowa(usun), QString()) << l.tabela;
        }
        EXPECT_EQ(scalar(ile).toInt(), 1) << l.tabela;
        delete okno;
    }
}

TEST_P(ZusDataWindows, BenefitDateRulesAndCode)
{
    TFSwiadczenieUdzialowca f;
    f.EOkres_Od->setDate(QDate(2010, 3, 10));
    f.EOkres_Do->setDate(QDate(2010, 3, 15));
    EXPECT_EQ(f.EIlosc_Dni->value(), 6);
    f.EIlosc_Dni->setValue(10);
    EXPECT_EQ(f.EOkres_Do->date(), QDate(2010, 3, 19));
    f.EOkres_Od->setDate(QDate(2010, 3, 25));
    EXPECT_EQ(f.EOkres_Do->date(), QDate(2010, 3, 25));
    EXPECT_EQ(f.EIlosc_Dni->value(), 1);
    f.EOkres_Do->setDate(QDate(2010, 3, 23));
    EXPECT_EQ(f.EIlosc_Dni->value(), -1);
    EXPECT_EQ(f.EOkres_Od->date(), QDate(2010, 3, 25));
    f.EIlosc_Dni->setValue(0);
    EXPECT_EQ(f.EOkres_Do->date(), QDate(2010, 3, 23));
    f.EIlosc_Dni->setValue(-2);
    EXPECT_EQ(f.EOkres_Do->date(), QDate(2010, 3, 22));

    // The form's texts: the period under "Za okres" with "Od" and "Do", the
    // disease code's picker there but disabled.
    QStringList etykiety;
    for (const QLabel* l : f.findChildren<QLabel*>())
        if (l->isVisibleTo(&f) && !l->text().isEmpty())
            etykiety << l->text();
    for (const char* e : {"Kod świadczenia / przerwy", "Za okres", "Od", "Do", "Ilość dni", "Kod choroby", "Kwota"})
        EXPECT_TRUE(etykiety.contains(QString::fromUtf8(e))) << e << " " << etykiety.join(u'|').toStdString();
    EXPECT_FALSE(etykiety.contains(QStringLiteral("Od dnia")));
    EXPECT_TRUE(f.BKod_Choroby->isVisibleTo(&f));
    EXPECT_FALSE(f.BKod_Choroby->isEnabled());
    EXPECT_EQ(f.BKod_Choroby->toolTip(), QStringLiteral("Wciśnij spację żeby wybrać"));

    RecordingPresenter p;
    KontekstOkna = 5;
    gdyOtwarte<TFSwiadczenieUdzialowca>([](TFSwiadczenieUdzialowca* g) {
        EXPECT_EQ(g->windowTitle(), QStringLiteral("Dodawanie nowego świadczenia / przerwy"));
        g->Zatwierdz();
        EXPECT_TRUE(g->isVisible());
        g->EKod_Swiadczenia->setText(QStringLiteral("313"));
        g->EIlosc_Dni->setValue(10);
        g->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 67, nullptr, &dm->EditCommand, false, false);
    EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Wpisz kod świadczenia")});
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select ILOSC_DNI from RV_SWIADCZENIE_UDZIALOWCA where ID_UDZIALOWCA = 5 and "
                                    "OKRES_DO = ?"),
                     {QDate(2010, 3, 10)})
                  .toInt(),
              10);
}

TEST_P(ZusDataWindows, PayerDefaultsChecksAndDuplicate)
{
    auto dodaj = [this](const std::function<void(TFPlatnikZdrowotnego*)>& krok) {
        TListaParametrow::Dodaj(QStringLiteral("NazwaPlatnika"), QStringLiteral("Nowak Anna"));
        TListaParametrow::Dodaj(QStringLiteral("IDUdzialowca"), 5);
        gdyOtwarte<TFPlatnikZdrowotnego>(krok);
        return AddRecord(*dm, 68, nullptr, &dm->EditCommand, false, false);
    };
    RecordingPresenter p;
    const QString id = dodaj([](TFPlatnikZdrowotnego* f) {
        EXPECT_EQ(f->EFirma->text(), QStringLiteral("[Wybierz]"));
        EXPECT_EQ(f->LName->text(), QStringLiteral("Nowak Anna"));
        f->Zatwierdz();
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select ID_FIRMY * 1000 + KROTNOSC_ZDROWOTNEGO from RV_PLATNIK_ZDROWOTNEGO where "
                                    "ID_UDZIALOWCA = 5"))
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("select TYTUL_UBEZPIECZENIA_KOD from RV_PLATNIK_ZDROWOTNEGO")).toString(),
              QStringLiteral("051000"));
    bool otwarta = false;
    dodaj([&](TFPlatnikZdrowotnego* f) {
        f->EKrotnosc->setValue(0);
        f->Zatwierdz();
        f->EKrotnosc->setValue(2);
        f->EKodTytuluUbezp->clear();
        f->Zatwierdz();
        f->EKodTytuluUbezp->setText(QStringLiteral("051000"));
        gdyOtwarte<TFPlatnikZdrowotnego>([&](TFPlatnikZdrowotnego* g) {
            otwarta = g->EKrotnosc->value() == 2;
            g->done(mrCancel);
        });
        f->Zatwierdz();
    });
    EXPECT_TRUE(otwarta);
    EXPECT_EQ(teksty(p), (QStringList{QStringLiteral("Krotność ubezpieczenia zdrowotnego musi wynosić przynajmniej 1"),
                                      QStringLiteral("Podaj kod tytułu ubezpieczenia"),
                                      QStringLiteral("Istnieje już wpis dotyczący tej firmy i udziałowca !")}));
}

TEST_P(ZusDataWindows, Screenshots)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                        "CHOROBOWE_MAX) VALUES (0, '2014-01-01', 22478400, 29885200, 97687500), "
                        "(0, '2015-01-01', 23754000, 31279000, 101597500)"));
    auto* lista = dynamic_cast<TFPodstawaZUSUdzialowcaB*>(OpenBrowser(66, 0, nullptr, 0));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([lista] { return lista->DBGrid->Active(); }, 5000));
    lista->resize(800, 400);
    QTest::qWait(500);
    EXPECT_TRUE(SaveScreenshot(*lista, QStringLiteral("zus-bases-standard.png")));
    delete lista;

    TFSwiadczenieUdzialowca forma;
    forma.EKod_Swiadczenia->setText(QStringLiteral("313"));
    forma.EOkres_Od->setDate(QDate(2015, 6, 1));
    forma.EOkres_Do->setDate(QDate(2015, 6, 10));
    forma.EKod_Choroby->setText(QStringLiteral("A"));
    forma.EKwota->UstawKwote(Currency::fromWhole(650));
    forma.show();
    QTest::qWait(300);
    EXPECT_TRUE(SaveScreenshot(forma, QStringLiteral("zus-benefit-form.png")));
    forma.hide();

    exec(QStringLiteral("UPDATE RV_UDZIALOWIEC SET ROZLICZAJ_ZUS = 1, SPOSOB_ROZLICZANIA_ZUS = 2, ID_FIRMY_POWIAZANEJ = 3 "
                        "WHERE ID = 5"));
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    w.setWindowTitle(QStringLiteral("Wykaz ubezpieczonych"));
    for (const QString& l : owners::WykazUbezpieczonych(dm->EditConnection.Physical(), 3, QDate(2015, 3, 1),
                                                        QDate(2015, 3, 31)))
        w.Memo->append(l);
    w.resize(700, 400);
    w.show();
    QTest::qWait(300);
    EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("zus-insured-list.png")));
    w.hide();
}

INSTANTIATE_TEST_SUITE_P(Engines, ZusDataWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace zus_data_windows_db_test
} // namespace qx::test
