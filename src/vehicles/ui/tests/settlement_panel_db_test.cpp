// SPDX-License-Identifier: GPL-3.0-or-later
// "Rozliczenie jazd": the cost settlement shown in the results window and
// "Księguj" opening a prepared book entry.
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/filters/filter_component.h"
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

#include <QTemporaryDir>
#include <QTest>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>
#include <QTimer>

namespace qx::test {
namespace {

// The book entry as the settlement's booking opens it: what it was given.
class ZapisKsiegiRozliczenia final : public QObject, public RecordEdit, public ZapisAutomatyczny {
public:
    static inline std::optional<TKsiegowanieAutomatyczne> otrzymane;
    void UstawKsiegowanieAutomatyczne(const TKsiegowanieAutomatyczne& d) override { otrzymane = d; }

protected:
    void PrepareForm(bool) override {}
    void ApplyChanges(TCommand&) override {}
    int PokazModalnie() override { return mrCancel; }
    int numerFormatki() const override { return 1; }
    void ustawNumerFormatki(int) override {}
    void Zwolnij() override { deleteLater(); }
};

class SettlementPanel : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.NazwaPelna = QStringLiteral("Alfa");
        AktualnyMiesiac = QDate(2024, 2, 1);
        AktualnyKoniecMiesiaca = QDate(2024, 2, 29);
        AktualnyRok = 2024;
        ZapisKsiegiRozliczenia::otrzymane.reset();
        auto& r = ObjectTypeRegistry::instance();
        registerDispatchRunners(r);
        r.registerEditForm(8, [](QObject*) -> QObject* { return new ZapisKsiegiRozliczenia; });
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

TEST_P(SettlementPanel, BookingNeedsTheCarEventAndOpensAPreparedEntry)
{
    auto* lista = otworz();
    ASSERT_TRUE(lista);
    {
        RecordingPresenter komunikaty;
        lista->BKsiegujClick();
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Zdefiniuj zdarzenie dla księgowania kosztów samochodu !"));
        EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga !"));
        EXPECT_FALSE(ZapisKsiegiRozliczenia::otrzymane);
    }
    exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA) values (9, 'Koszty samochodu', 13)"));
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_SAMOCHOD) values (5, 9)"));
    lista->BKsiegujClick();
    ASSERT_TRUE(ZapisKsiegiRozliczenia::otrzymane);
    const TKsiegowanieAutomatyczne& k = *ZapisKsiegiRozliczenia::otrzymane;
    EXPECT_EQ(k.IdZdarzenia, 9);
    EXPECT_EQ(k.Zdarzenie, QStringLiteral("Koszty samochodu"));
    EXPECT_EQ(k.Kolumna, 13);
    EXPECT_EQ(k.Kwota, Currency::fromWhole(700));
    EXPECT_EQ(k.Data, QDate(2024, 2, 29));
    EXPECT_TRUE(k.Numer.isEmpty());
    EXPECT_EQ(k.Kontrahent.Id, 4);
    EXPECT_EQ(k.Kontrahent.Rodzaj, QStringLiteral("P"));

    // Nothing to admit still opens the entry.
    exec(QStringLiteral("delete from RV_PRZEJAZD"));
    ZapisKsiegiRozliczenia::otrzymane.reset();
    lista->BKsiegujClick();
    ASSERT_TRUE(ZapisKsiegiRozliczenia::otrzymane);
    EXPECT_EQ(ZapisKsiegiRozliczenia::otrzymane->Kwota, Currency());
    delete lista;
}

TEST_P(SettlementPanel, PercentOfTheMarkedVehiclesIsSetAsTyped)
{
    exec(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA, PROCODLVAT) values (2, 5, 'Opel', 500000), "
                        "(3, 5, 'Audi', 500000)"));
    auto* lista = otworz();
    ASSERT_TRUE(lista);
    int pytania = 0;
    lista->PodajProcentOdliczenia = [&pytania](QWidget*) -> std::optional<Currency> {
        ++pytania;
        return *Currency::parse(u"0.29");
    };
    {
        RecordingPresenter komunikaty;
        lista->miUstawOdliczenieVATClick();
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Nie zaznaczono żadnego samochodu "));
        EXPECT_EQ(pytania, 0);
    }
    lista->DBGrid->SetMarkedIds({1, 3});
    lista->miUstawOdliczenieVATClick();
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(scalar(QStringLiteral("select PROCODLVAT from RV_SAMOCHOD where ID = 1")).toLongLong(), 2900);
    EXPECT_EQ(scalar(QStringLiteral("select PROCODLVAT from RV_SAMOCHOD where ID = 3")).toLongLong(), 2900);
    EXPECT_EQ(scalar(QStringLiteral("select PROCODLVAT from RV_SAMOCHOD where ID = 2")).toLongLong(), 500000);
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
