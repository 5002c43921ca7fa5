// SPDX-License-Identifier: GPL-3.0-or-later
// "Rozliczenie jazd": the cost settlement shown in the results window,
// "Księguj" opening the program's book-entry form prepared and saving it,
// the range of "Oblicz przebiegi" asked in the summing dialog, and the
// percent dialog of the marked vehicles with its 0-100 check.
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/filters/filter_component.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/record_edit.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "reports/results/wyniki.h"
#include "window_fixture.h"
#include "core/common/formatter.h"
#include "vehicles/vehicles.h"
#include "vat_ui/rate_summary_frame.h"
#include "vehicles_ui/costs_window.h"
#include "vehicles_ui/registration.h"
#include "vehicles_ui/vehicles_windows.h"
#include "book_browse_ui/summing/summing_dialog.h"
#include "book_ui/entry_form/entry_window.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "support/when_modal.h"
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QDateEdit>
#include <QLineEdit>

#include <QTemporaryDir>
#include <QTest>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>
#include <QTimer>

namespace qx::test {
namespace {

class SettlementPanel : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        firmaKsiegowa();
        AktualnaFirma.NazwaPelna = QStringLiteral("Alfa");
        exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1) "
                            "values (4, 5, '1', 'Nowak', 'Jan')"));
        exec(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY, POJEMNOSC_SILNIKA, "
                            "TYP_UZYTKOWNIKA, ID_UZYTKOWNIKA) values (1, 5, 'Fiat', 'WA 1', 1200, 'P', 4)"));
        exec(QStringLiteral("insert into RV_STAWKA_ZA_KILOMETR (DATA, STAWKA1, STAWKA2, CENA_ZA_LITR) "
                            "values ('2024-01-01', 5000, 5000, 60000)"));
        exec(QStringLiteral("insert into RV_PRZEJAZD (ID_SAMOCHODU, DATA, KM) values (1, '2024-01-10', 2000), "
                            "(1, '2024-02-10', 1600)"));
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, ID_SAMOCHODU, KWOTA_ZAPISU) values "
                            "(1, 5, '2024-01-05', 1, 15000000), (2, 5, '2024-02-10', 1, 2000000)"));
    }
    vehicles_ui::TFSamochodB* otworz()
    {
        auto* o = dynamic_cast<vehicles_ui::TFSamochodB*>(OpenBrowser(19, 1, nullptr, 0));
        EXPECT_NE(o, nullptr);
        if (o)
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active() && o->DBGrid->CurrentId(); }, 5000));
        return o;
    }
};

TEST_P(SettlementPanel, CostSettlementIsShownWithTheAmountToBook)
{
    auto* lista = otworz();
    ASSERT_TRUE(lista);
    EXPECT_TRUE(lista->BRozliczenieKosztow->isEnabled());
    QString tekst;
    QString tytul;
    lista->resize(900, 500);
    zdjecie(lista, "vehicles-rozliczenie-jazd.png");
    QTimer::singleShot(0, [&] {
        tytul = Wyniki().windowTitle();
        tekst = Wyniki().Memo->toPlainText();
        Wyniki().resize(900, 600);
        zdjecie(&Wyniki(), "vehicles-settlement-report.png");
        Wyniki().reject();
    });
    lista->BRozliczenieKosztowClick();
    EXPECT_EQ(tytul, QStringLiteral("Rozliczenie kosztów używania samochodu"));
    EXPECT_TRUE(tekst.contains(QStringLiteral(" Samochód         : Fiat WA 1"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("DO ZAKSIĘGOWANIA : .....................................")));
    EXPECT_TRUE(tekst.trimmed().endsWith(QString(86, u'=')));
    delete lista;
}

// "Księguj" opens the program's book-entry form with the car event, the
// amount admitted in the working month, its last day and the vehicle's user;
// saved, the entry is a row of the book. Without the event nothing opens;
// with nothing to admit the form still opens.
TEST_P(SettlementPanel, BookingNeedsTheCarEventAndSavesThePreparedEntry)
{
    auto* lista = otworz();
    ASSERT_TRUE(lista);
    const auto zapisy = [this] { return scalar(QStringLiteral("select count(*) from RV_ZAPIS")).toInt(); };
    {
        RecordingPresenter komunikaty;
        lista->BKsiegujClick();
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Zdefiniuj zdarzenie dla księgowania kosztów samochodu !"));
        EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga !"));
        EXPECT_EQ(zapisy(), 2);
    }
    exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, KOLUMNA) "
                        "values (9, 5, 'Koszty samochodu', 13)"));
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_SAMOCHOD) values (5, 9)"));
    QString kolumna;
    QDate data;
    {
        RecordingPresenter komunikaty({IDYES, IDYES, IDYES});
        gdyOtwarte<book_ui::TFZapisKPVat>([&](book_ui::TFZapisKPVat* f) {
            kolumna = f->CKolumna->currentText();
            data = f->EDataKsiegowania->Data();
            f->ENumerDowodu->setFocus();
            QTest::keyClicks(f->ENumerDowodu, QStringLiteral("RK 2/2024"));
            f->Zatwierdz();
            if (f->isVisible()) {
                ADD_FAILURE() << "the entry stayed open";
                f->reject();
            }
        });
        lista->BKsiegujClick();
    }
    // The event's stored column 13 is shown as 12 in the layout of 2007.
    EXPECT_EQ(kolumna, QStringLiteral("12 - wynagrodzenia"));
    EXPECT_EQ(data, QDate(2024, 2, 29));
    ASSERT_EQ(zapisy(), 3);
    auto r = dm->EditConnection.Physical().exec(
        QStringLiteral("select KWOTA_ZAPISU, DATA_ZAPISU, KOLUMNA, OPIS_ZDARZENIA, ID_KONTRAHENTA, TYP_KONTRAHENTA, "
                       "NR_DOKUMENTU, ID_FIRMY from RV_ZAPIS where ID not in (1, 2)"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toLongLong(), Currency::fromWhole(700).raw());
    EXPECT_EQ(r.value(1).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(r.value(2).toInt(), 13);
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("Koszty samochodu"));
    EXPECT_EQ(r.value(4).toInt(), 4);
    EXPECT_EQ(r.value(5).toString(), QStringLiteral("P"));
    EXPECT_EQ(r.value(6).toString(), QStringLiteral("RK 2/2024"));
    EXPECT_EQ(r.value(7).toInt(), 5);

    // Nothing to admit still opens the entry.
    exec(QStringLiteral("delete from RV_PRZEJAZD"));
    bool otwarty = false;
    gdyOtwarte<book_ui::TFZapisKPVat>([&otwarty](book_ui::TFZapisKPVat* f) {
        otwarty = true;
        EXPECT_EQ(f->EKwota2->Kwota(), Currency());
        f->reject();
    });
    {
        RecordingPresenter komunikaty({IDYES});
        lista->BKsiegujClick();
    }
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(zapisy(), 3);
    delete lista;
}

// The mileage's range is asked in the summing dialog, preset to the working
// month; the chosen range heads the report, and a cancel shows nothing.
TEST_P(SettlementPanel, MileageRangeIsAskedInTheSummingDialog)
{
    auto* lista = otworz();
    ASSERT_TRUE(lista);
    QString tytul;
    QDate od, doDnia;
    gdyOtwarte<book_browse_ui::TFZapisyKonfiguracjaSum>([&](book_browse_ui::TFZapisyKonfiguracjaSum* d) {
        tytul = d->windowTitle();
        od = d->EDataOd->date();
        doDnia = d->EDataDo->date();
        d->EDataOd->setDate(QDate(2024, 1, 10));
        d->reject();
    });
    Wyniki().Memo->clear();
    lista->BObliczeniePrzebiegowClick();
    EXPECT_EQ(tytul, QStringLiteral("Obliczenie przebiegów samochodu"));
    EXPECT_EQ(od, QDate(2024, 2, 1));
    EXPECT_EQ(doDnia, QDate(2024, 2, 29));
    EXPECT_TRUE(Wyniki().Memo->toPlainText().isEmpty()) << "a cancel writes no report";

    QString tekst;
    gdyOtwarte<book_browse_ui::TFZapisyKonfiguracjaSum>([&tekst](book_browse_ui::TFZapisyKonfiguracjaSum* d) {
        d->EDataOd->setDate(QDate(2024, 1, 10));
        d->EDataDo->setDate(QDate(2024, 2, 20));
        gdyOtwarte<TFWyniki>([&tekst](TFWyniki* w) {
            tekst = w->Memo->toPlainText();
            w->reject();
        });
        d->BOK->click();
    });
    lista->BObliczeniePrzebiegowClick();
    EXPECT_TRUE(tekst.contains(QStringLiteral(" NA PODSTAWIE ZAKUPÓW PALIWA za okres od 2024-01-10 do 2024-02-20")))
        << tekst.toStdString();
    delete lista;
}

// The percent for the marked vehicles is typed in its dialog, which keeps
// it open while it is outside 0-100; nothing marked asks nothing.
TEST_P(SettlementPanel, PercentOfTheMarkedVehiclesIsSetAsTyped)
{
    exec(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA, PROCODLVAT) values (2, 5, 'Opel', 500000), "
                        "(3, 5, 'Audi', 500000)"));
    auto* lista = otworz();
    ASSERT_TRUE(lista);
    const auto procent = [this](int id) {
        return scalar(QStringLiteral("select PROCODLVAT from RV_SAMOCHOD where ID = ?"), {id}).toLongLong();
    };
    {
        // The message comes instead of the dialog.
        RecordingPresenter komunikaty;
        lista->miUstawOdliczenieVATClick();
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Nie zaznaczono żadnego samochodu "));
    }
    lista->DBGrid->SetMarkedIds({1, 3});
    struct Przypadek {
        const char* wpisany;
        bool przyjety;
    };
    QList<bool> przyjete;
    RecordingPresenter komunikaty;
    gdyOtwarte<vehicles_ui::TFSamochodOdliczenieVAT>([&przyjete](vehicles_ui::TFSamochodOdliczenieVAT* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("% odliczenia VAT dla samochodów"));
        for (const Przypadek& p : {Przypadek{"100.01", false}, Przypadek{"-0.01", false}, Przypadek{"100", true}}) {
            d->EStopienOdliczeniaVAT->UstawKwote(*Currency::parse(QString::fromLatin1(p.wpisany)));
            d->Zatwierdz();
            przyjete << !d->isVisible();
            EXPECT_EQ(!d->isVisible(), p.przyjety) << p.wpisany;
            if (!d->isVisible())
                return;
        }
        d->reject();
    });
    lista->miUstawOdliczenieVATClick();
    EXPECT_EQ(przyjete, (QList<bool>{false, false, true}));
    const QString odmowa = QStringLiteral("Procent VAT do odliczenia musi mieścić się w przedziale od 0 do 100.");
    EXPECT_EQ(teksty(komunikaty), (QStringList{odmowa, odmowa}));
    EXPECT_EQ(procent(1), Currency::fromWhole(100).raw());
    EXPECT_EQ(procent(3), Currency::fromWhole(100).raw());
    EXPECT_EQ(procent(2), 500000);

    // 0 is a percent too; a cancel changes nothing.
    gdyOtwarte<vehicles_ui::TFSamochodOdliczenieVAT>([](vehicles_ui::TFSamochodOdliczenieVAT* d) {
        d->EStopienOdliczeniaVAT->UstawKwote(Currency());
        d->Zatwierdz();
    });
    lista->miUstawOdliczenieVATClick();
    EXPECT_EQ(procent(1), 0);
    gdyOtwarte<vehicles_ui::TFSamochodOdliczenieVAT>([](vehicles_ui::TFSamochodOdliczenieVAT* d) {
        d->EStopienOdliczeniaVAT->UstawKwote(Currency::fromWhole(50));
        d->reject();
    });
    lista->miUstawOdliczenieVATClick();
    EXPECT_EQ(procent(1), 0);
    delete lista;
}

TEST_P(SettlementPanel, CostsOfTheVehicleWithTheirSums)
{
    exec(QStringLiteral("update RV_ZAPIS set WARTOSC = 1230000, WARTOSC_VAT = 230000"));
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, ID_SAMOCHODU, KWOTA_ZAPISU, WARTOSC, "
                        "WARTOSC_VAT, IDDOKUMENTUNADRZEDNEGO) values "
                        "(3, -5, '2024-02-12', 1, 1000000, 1000000, 0, 0), "
                        "(4, 5, '2024-02-13', 1, 9990000, 0, 0, 2), "
                        "(5, 6, '2024-02-13', 1, 9990000, 0, 0, 0)"));
    KontekstOkna = 1;
    auto* o = dynamic_cast<vehicles_ui::TFZapisKosztySamochodowB*>(OpenBrowser(103, 1, nullptr, 0));
    ASSERT_TRUE(o);
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Koszty samochodu < Fiat >, Nr rej. < WA 1 >"));
    EXPECT_EQ(o->IdSamochodu(), 1);
    // The booked and the buffered costs of the firm; no VAT position.
    EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Total() == 3; }, 5000)) << o->DBGrid->Total();
    o->BShowSum->setChecked(true);
    EXPECT_TRUE(o->PSum->isVisibleTo(o));
    EXPECT_EQ(o->LSumN->text(), FormatujKwote(Currency::fromWhole(1800)));
    EXPECT_EQ(o->LSumB->text(), FormatujKwote(*Currency::parse(u"346")));
    EXPECT_EQ(o->LSumV->text(), FormatujKwote(Currency::fromWhole(46)));
    delete o;

    AktualnaFirma.NIP = QStringLiteral("1234567890");
    const QVariantList p = qx::vehicles::ParametryRaportuKosztow(dm->EditConnection.Physical(), 1);
    ASSERT_EQ(p.size(), 37);
    EXPECT_EQ(p[0].toInt(), 1);
    EXPECT_EQ(p[1].toInt(), 2024);
    EXPECT_EQ(p[2].toInt(), 2);
    EXPECT_EQ(p[3].toString(), QStringLiteral("Fiat, WA 1"));
    EXPECT_EQ(p[4].toString(), QStringLiteral("Alfa"));
    EXPECT_EQ(p[6].toString(), QStringLiteral("1234567890"));
}

// "Pokaż dokumenty rozliczające" of the costs list's pop-up opens the
// financial documents that settle the current entry, or says there are none.
TEST_P(SettlementPanel, CostsShowTheirSettlingDocuments)
{
    exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, ID_TYPU, "
                        "KWOTA) values (900, 5, 'WB/900', '2024-01-10', 1, 15000000)"));
    KontekstOkna = 1;
    auto* o = dynamic_cast<vehicles_ui::TFZapisKosztySamochodowB*>(OpenBrowser(103, 1, nullptr, 0));
    ASSERT_TRUE(o);
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active() && o->DBGrid->Total() == 2; }, 5000));
    EXPECT_TRUE(o->BrowserMenu->actions().contains(o->mPokazDR));
    EXPECT_EQ(o->mPokazDR->text(), QStringLiteral("Pokaż dokumenty rozliczające"));
    ASSERT_TRUE(o->DBGrid->LocateId(1));
    {
        RecordingPresenter komunikaty;
        o->mPokazDR->trigger();
        EXPECT_EQ(teksty(komunikaty), QStringList{QStringLiteral("Ten dokument nie jest rozliczony")});
    }
    exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                        "values (901, 5, 900, 1, 15000000, 0)"));
    RecordingPresenter komunikaty;
    o->mPokazDR->trigger();
    EXPECT_TRUE(teksty(komunikaty).isEmpty()) << teksty(komunikaty).join(u'|').toStdString();
    OknoListy* dokumenty = nullptr;
    for (OknoListy* okno : ListaOkien())
        if (okno->TypObiektuOkna() == 36)
            dokumenty = okno;
    ASSERT_NE(dokumenty, nullptr);
    auto* lista = dynamic_cast<TFBrowser*>(dokumenty);
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([lista] { return lista->DBGrid->Active(); }, 5000));
    EXPECT_EQ(lista->DBGrid->MarkedIds(), QSet<qint64>{900});
    delete lista;
    delete o;
}

// The costs list's tree: "W buforze" picks the entries waiting in the
// buffer, which show the buffer's picture; the preview opens as it was
// closed, per list mode; Alt+M in the grid switches the summary to the
// marked entries and keeps the focus there.
TEST_P(SettlementPanel, CostsTreeBufferPictureAndPreviewState)
{
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, ID_SAMOCHODU, KWOTA_ZAPISU, "
                        "IDDOKUMENTUNADRZEDNEGO) values (3, -5, '2024-02-12', 1, 1000000, 0), "
                        "(4, -5, '2024-02-13', 1, 9990000, 3)"));
    QTemporaryDir folder;
    UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
    struct BezPliku {
        ~BezPliku() { UserIni.SetFileName(QString()); }
    } bezPliku;
    const auto otworzKoszty = [] {
        KontekstOkna = 1;
        return dynamic_cast<vehicles_ui::TFZapisKosztySamochodowB*>(OpenBrowser(103, 1, nullptr, 0));
    };
    auto* o = otworzKoszty();
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->BPeep->isChecked());
    o->BPeep->setChecked(true);
    o->close();
    delete o;
    o = otworzKoszty();
    ASSERT_TRUE(o);
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active() && o->DBGrid->Total() == 3; }, 5000));
    EXPECT_TRUE(o->BPeep->isChecked()) << "the preview as the user left it";
    EXPECT_TRUE(o->FrStawki->isVisibleTo(o));

    for (int id : {111, 105, 704})
        EXPECT_NE(o->ZnajdzKomponent(id), nullptr) << id;
    auto& drzewo = o->Filtry.DrzewoFiltrow;
    TFilterComponent* bufor = o->ZnajdzKomponent(704);
    ASSERT_NE(bufor, nullptr);
    TFilterNode* grupa = bufor->DodajWezelGrupy(drzewo.Wszystkie(), bufor->Nazwa, 0, 0);
    bufor->DodajWezlyWartosci(o->Filtry, grupa, 0);
    TFilterNode* tak = nullptr;
    for (const auto& w : grupa->Children())
        if (w->Text == QLatin1String("Tak"))
            tak = w.get();
    ASSERT_NE(tak, nullptr);
    drzewo.SelectOnly(tak);
    o->PokazDrzewo();
    o->ProTreeChange();
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Total() == 1; }, 5000)) << o->DBGrid->Total();
    EXPECT_EQ(o->DBGrid->CurrentId().value_or(0), 3);
    const int kolumna = o->DBGrid->Model()->ColumnIndex(QStringLiteral("ID_Firmy"));
    EXPECT_TRUE(o->DBGrid->ShownText(kolumna, o->DBGrid->Model()->RowValues(0)).isEmpty())
        << "the buffer's picture, not its firm";

    o->DBGrid->setFocus();
    const bool przed = o->FrStawki->sbZaznaczone->isChecked();
    QTest::keyClick(o->DBGrid, Qt::Key_M, Qt::AltModifier);
    EXPECT_NE(o->FrStawki->sbZaznaczone->isChecked(), przed);
    EXPECT_TRUE(o->DBGrid->hasFocus() || !o->isActiveWindow());

    o->BPeep->setChecked(false);
    o->close();
    EXPECT_EQ(UserIni.ReadString(o->SekcjaPodgladu(), QStringLiteral("PeepButton"), QString()), QStringLiteral("0"));
    delete o;
}

INSTANTIATE_TEST_SUITE_P(Db, SettlementPanel, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
