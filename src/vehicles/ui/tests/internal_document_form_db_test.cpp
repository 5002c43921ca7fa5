// SPDX-License-Identifier: GPL-3.0-or-later
// The internal-document form through the runner of 23: a manual document's
// defaults, the document and its items as one unit, program-made items and
// dates, the booking's link and OstatnioDodanyRekord, and the re-booking
// that replaces the old linked entries only once the new one is saved.
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_services.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/parameter_list.h"
#include "vehicles/internal_documents.h"
#include "vehicles_ui/internal_document_form.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qx::test {
namespace {

using vehicles_ui::TFDowodWewnetrzny;

// The book entry the booking opens: saved as a row of its own, or cancelled.
class ZapisKsiegiDowodu final : public QObject, public RecordEdit, public ZapisAutomatyczny {
public:
    static inline std::optional<TKsiegowanieAutomatyczne> otrzymane;
    static inline bool zapisz = true;
    void UstawKsiegowanieAutomatyczne(const TKsiegowanieAutomatyczne& d) override { otrzymane = d; }

protected:
    void PrepareForm(bool) override {}
    void ApplyChanges(TCommand&) override
    {
        WykonajPolecenie = false;
        Polecenie->Connection->Physical().exec(
            QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KWOTA_ZAPISU, IDDWROZLICZAJACEGO, STATUS) "
                           "values (900, 5, ?, ?, ?, ?)"),
            qx::db::Params(QVariantList{otrzymane->Data, qlonglong(otrzymane->Kwota.raw()), otrzymane->IdZrodla,
                                        otrzymane->Rodzaj ? 1 << otrzymane->Rodzaj : 0}));
        UstawIdObiektu(900);
    }
    int PokazModalnie() override { return zapisz ? mrOk : mrCancel; }
    int numerFormatki() const override { return 1; }
    void ustawNumerFormatki(int) override {}
    void Zwolnij() override { deleteLater(); }
};

class InternalDocumentForm : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        AktualnaFirma.IdRodzaju = 1;
        AktualnyMiesiac = QDate(2024, 2, 1);
        AktualnyKoniecMiesiaca = QDate(2024, 2, 29);
        AktualnyRok = 2024;
        ZapisKsiegiDowodu::otrzymane.reset();
        ZapisKsiegiDowodu::zapisz = true;
        KontekstNowegoDW.Wyczysc();
        auto& r = ObjectTypeRegistry::instance();
        registerDispatchRunners(r);
        r.registerEditForm(8, [](QObject*) -> QObject* { return new ZapisKsiegiDowodu; });
        exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA) values (9, 'Korekta', 13)"));
    }
    void TearDown() override
    {
        TListaParametrow::UsunKontekst(0);
        KontekstNowegoDW.Wyczysc();
        OstatnioDodanyRekord.clear();
        VehiclesWindowTest::TearDown();
    }
    QString dodaj(bool przygotuj) { return AddRecordSimple(*dm, 23, nullptr, &dm->EditCommand, przygotuj, 0, true); }
    qlonglong liczba(const QString& sql) { return scalar(sql).toLongLong(); }
};

TEST_P(InternalDocumentForm, ManualDocumentDefaultsAndACancelLeavesNothing)
{
    nastepnaFormatka<TFDowodWewnetrzny>([this](TFDowodWewnetrzny& f) {
        zdjecie(&f, "vehicles-internal-document-form.png");
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie Dowodu Wewnętrznego"));
        EXPECT_EQ(f.CZrodlo->currentData().toInt(), 1);
        EXPECT_EQ(f.ENazwa->text(), QStringLiteral("Dowód wewnętrzny"));
        EXPECT_EQ(f.EData->date(), QDate(2024, 2, 1));
        EXPECT_TRUE(f.BIloscCena->isChecked());
        EXPECT_TRUE(f.BKwotaSlownie->isChecked());
        EXPECT_FALSE(f.CKsieguj->isChecked());
        // An item written meanwhile goes with the document.
        qx::vehicles::KontekstPozycjiDW = {qx::vehicles::IloscCena, NoweRekordy.IdDowoduWewnetrznego};
        qx::vehicles::DodajPozycje(DataM->EditConnection.Physical(), NoweRekordy.IdDowoduWewnetrznego,
                                   {0, QStringLiteral("a"), QString(), Currency::fromWhole(1), Currency::fromWhole(2), 0});
        f.reject();
    });
    EXPECT_TRUE(dodaj(false).isEmpty());
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_DOWOD_WEWNETRZNY")), 0);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_POZYCJA_DOWODU_WEWNETRZNEGO")), 0);
    EXPECT_TRUE(OstatnioDodanyRekord.isEmpty());
}

TEST_P(InternalDocumentForm, ProgramMadeDocumentIsSavedAndBookedWithItsLink)
{
    KontekstNowegoDW.IdZrodla = 10;
    KontekstNowegoDW.IdZdarzenia = 9;
    KontekstNowegoDW.OpisPozycji = true;
    KontekstNowegoDW.Zaksieguj = true;
    KontekstNowegoDW.Opis1 = QStringLiteral("Korekta kosztów");
    KontekstNowegoDW.MyCreator.ListaOpisow = {{QString(120, QChar(u'x')), Currency::fromWhole(100), 0},
                                              {QStringLiteral("FV 2"), Currency::fromWhole(-30), 0}};
    TListaParametrow::Dodaj(QStringLiteral("Data24dPDOF"), TDataM::DateToDayNumber(QDate(2024, 2, 15)));
    nastepnaFormatka<TFDowodWewnetrzny>([](TFDowodWewnetrzny& f) {
        EXPECT_EQ(f.EData->date(), QDate(2024, 2, 15));
        EXPECT_TRUE(f.BOpisPozycji->isChecked());
        EXPECT_TRUE(f.CKsieguj->isChecked());
        EXPECT_EQ(f.EKolumna->text(), QStringLiteral("12"));
        EXPECT_EQ(f.Kwota(), Currency::fromWhole(70));
        f.ENumer->setEnabled(true);
        f.ENumer->setText(QStringLiteral("KK 1/2024"));
        f.Zatwierdz();
    });
    const QString id = dodaj(true);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(OstatnioDodanyRekord, QStringLiteral("900"));
    ASSERT_TRUE(ZapisKsiegiDowodu::otrzymane);
    EXPECT_EQ(ZapisKsiegiDowodu::otrzymane->IdZrodla, id.toInt());
    EXPECT_EQ(ZapisKsiegiDowodu::otrzymane->Rodzaj, 4);
    EXPECT_EQ(ZapisKsiegiDowodu::otrzymane->Kolumna, 13);
    auto r = dm->EditConnection.Physical().exec(
        QStringLiteral("select NUMER, KWOTA, STATUS, ZAKSIEGOWANY, OPIS1, KWOTA_SLOWNIE, RODZAJ, FLAGA from RV_DOWOD_WEWNETRZNY "
                       "where ID = ?"),
        qx::db::Params(QVariantList{id.toInt()}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("KK 1/2024"));
    EXPECT_EQ(r.value(1).toLongLong(), Currency::fromWhole(70).raw());
    EXPECT_EQ(r.value(2).toInt(), 2);
    EXPECT_EQ(r.value(3).toInt(), 1);
    EXPECT_EQ(r.value(4).toString(), QStringLiteral("Korekta kosztów"));
    EXPECT_EQ(r.value(5).toInt(), 1);
    EXPECT_EQ(r.value(6).toInt(), 2);
    EXPECT_EQ(r.value(7).toInt(), 0);
    EXPECT_EQ(liczba(QStringLiteral("select max(length(TEKST)) from RV_POZYCJA_DOWODU_WEWNETRZNEGO")), 99);
}

TEST_P(InternalDocumentForm, ACancelledEntryLeavesTheDocumentUnbookedAndTheOldEntriesInPlace)
{
    exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, ZAKSIEGOWANY, RODZAJ, "
                        "ID_ZDARZENIA) values (15, 5, 10, '2024-02-10', 'KK 3', 1, 2, 9)"));
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KWOTA_ZAPISU, IDDWROZLICZAJACEGO) "
                        "values (70, 5, '2024-02-10', 10000, 15)"));
    const auto edytuj = [this] {
        nastepnaFormatka<TFDowodWewnetrzny>([](TFDowodWewnetrzny& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Edycja Dowodu Wewnętrznego"));
            f.CKsieguj->setChecked(true);
            f.Zatwierdz();
        });
        return EditRecordSimple(*dm, 23, nullptr, &dm->EditCommand, QStringLiteral("15"), true);
    };
    {
        RecordingPresenter komunikaty({IDYES});
        ZapisKsiegiDowodu::zapisz = false;
        EXPECT_TRUE(edytuj());
        ASSERT_FALSE(komunikaty.messages().isEmpty());
        EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(
            QStringLiteral("Ten dowód wewnętrzny został już zaksięgowany i jest częścią dokumentów")));
    }
    EXPECT_TRUE(OstatnioDodanyRekord.isEmpty());
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ZAPIS where ID = 70")), 1);
    {
        RecordingPresenter komunikaty({IDYES});
        ZapisKsiegiDowodu::zapisz = true;
        EXPECT_TRUE(edytuj());
    }
    // Re-booked: the old entry is gone, the document stays with the new one.
    EXPECT_EQ(OstatnioDodanyRekord, QStringLiteral("900"));
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ZAPIS where ID = 70")), 0);
    EXPECT_EQ(liczba(QStringLiteral("select IDDWROZLICZAJACEGO from RV_ZAPIS where ID = 900")), 15);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_DOWOD_WEWNETRZNY where ID = 15")), 1);
}

TEST_P(InternalDocumentForm, ValidationsStopTheSaveWithTheirTexts)
{
    exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, RODZAJ) "
                        "values (16, 5, 1, '2024-02-10', 'DW 1', 2)"));
    exec(QStringLiteral("insert into RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU) "
                        "values (16, 'FV 7', 100, 4444)"));
    RecordingPresenter komunikaty;
    nastepnaFormatka<TFDowodWewnetrzny>([](TFDowodWewnetrzny& f) {
        f.CKsieguj->setChecked(true);
        f.CZdarzenie->setCurrentIndex(0);
        KontekstNowegoDW.IdZdarzenia = 0;
        f.Zatwierdz();
        f.CKsieguj->setChecked(false);
        f.Zatwierdz();
        f.reject();
    });
    EXPECT_FALSE(EditRecordSimple(*dm, 23, nullptr, &dm->EditCommand, QStringLiteral("16"), true));
    const QStringList t = teksty(komunikaty);
    ASSERT_GE(t.size(), 2);
    EXPECT_EQ(t[0], QStringLiteral("Jeśli dokument ma być zaksięgowany przed zapisaniem musisz wybrać zdarzenie "
                                   "gospodarcze z listy"));
    EXPECT_EQ(t[1], QStringLiteral("Wśród pozycji dowodu wewnętrznego są takie, które odnoszą się do nieistniejących "
                                   "zapisów w księdze.\r\n ( FV 7).\r\nPozycje te należy usunąć przed zapisaniem "
                                   "dokumentu"));
    EXPECT_EQ(liczba(QStringLiteral("select FLAGA from RV_DOWOD_WEWNETRZNY where ID = 16")), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, InternalDocumentForm, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
