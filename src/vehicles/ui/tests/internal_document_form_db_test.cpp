// SPDX-License-Identifier: GPL-3.0-or-later
// The internal-document form through the runner of 23: a manual document's
// defaults, the document and its items as one unit, program-made items and
// dates, the booking's link and OstatnioDodanyRekord, the re-booking that
// replaces the old linked entries only once the new one is saved, the
// counterparty frame and the history tab.
#include "core/data/data_module.h"
#include "core/settings/program_options.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/document_history.h"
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
#include "book_ui/events/event_windows.h"
#include "support/when_modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>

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
    bool zdarzenia = false;
    nastepnaFormatka<TFDowodWewnetrzny>([&zdarzenia](TFDowodWewnetrzny& f) {
        f.CKsieguj->setChecked(true);
        EXPECT_EQ(KontekstNowegoDW.IdZdarzenia, 0);
        // The events list opens for the pick; leaving it picks nothing.
        gdyOtwarte<book_ui::TFZdarzenieB>([&zdarzenia](book_ui::TFZdarzenieB* b) {
            zdarzenia = true;
            b->reject();
        });
        f.Zatwierdz();
        f.CKsieguj->setChecked(false);
        f.Zatwierdz();
        f.reject();
    });
    EXPECT_FALSE(EditRecordSimple(*dm, 23, nullptr, &dm->EditCommand, QStringLiteral("16"), true));
    EXPECT_TRUE(zdarzenia);
    const QStringList t = teksty(komunikaty);
    ASSERT_GE(t.size(), 2);
    EXPECT_EQ(t[0], QStringLiteral("Jeśli dokument ma być zaksięgowany przed zapisaniem musisz wybrać zdarzenie "
                                   "gospodarcze z listy"));
    EXPECT_EQ(t[1], QStringLiteral("Wśród pozycji dowodu wewnętrznego są takie, które odnoszą się do nieistniejących "
                                   "zapisów w księdze.\r\n ( FV 7).\r\nPozycje te należy usunąć przed zapisaniem "
                                   "dokumentu"));
    EXPECT_EQ(liczba(QStringLiteral("select FLAGA from RV_DOWOD_WEWNETRZNY where ID = 16")), 0);
}

// The stored counterparty fills the frame and the frame's state is what a
// save stores and a booking hands on, whatever kind it is.
TEST_P(InternalDocumentForm, CounterpartyGoesFromTheRowThroughTheFrameBackToTheRowAndTheBooking)
{
    struct Przypadek {
        QVariant id;
        const char* typ;
        const char* nip;
        QString adres;
        QString wpisany;
        QChar rodzaj;
        QVariant zapisaneId;
        QString zapisanyAdres;
    };
    const QString dlugi = QStringLiteral("ul. Bardzo Długa Nazwa Ulicy Przy Rondzie 123 m. 45, 00-950 Warszawa");
    ASSERT_GT(dlugi.size(), 60);
    const QList<Przypadek> przypadki{
        {7, "K", "123-456-32-18  ", QStringLiteral("ul. Krótka 1, 00-001 Warszawa"), QString(), u'K', 7,
         QStringLiteral("ul. Krótka 1, 00-001 Warszawa")},
        {3, "P", "80020254321", QStringLiteral("ul. Polna 2"), dlugi, u'P', 3, dlugi.left(60)},
        {QVariant(), "", "", QString(), QString(), u'K', QVariant(), QString()},
    };
    int id = 40;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(id);
        exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, RODZAJ, "
                            "ID_ZDARZENIA, ID_KONTRAHENTA, TYP_KONTRAHENTA, KONTRAHENT_NIP, KONTRAHENT_NAZWA, "
                            "KONTRAHENT_ADRES) values (?, 5, 1, '2024-02-10', ?, 2, 9, ?, ?, ?, ?, ?)"),
             {id, QStringLiteral("DW %1").arg(id), p.id, QString::fromLatin1(p.typ), QString::fromLatin1(p.nip),
              QStringLiteral("Strona %1").arg(id), p.adres});
        ZapisKsiegiDowodu::otrzymane.reset();
        nastepnaFormatka<TFDowodWewnetrzny>([&p, id](TFDowodWewnetrzny& f) {
            EXPECT_EQ(f.FrKontrahent->IdKontrahenta(), p.id.toInt());
            EXPECT_EQ(f.FrKontrahent->RodzajKontrahenta, p.rodzaj);
            EXPECT_EQ(f.FrKontrahent->BP->isChecked(), p.rodzaj == u'P');
            EXPECT_EQ(f.FrKontrahent->BK->isChecked(), p.rodzaj == u'K');
            EXPECT_EQ(f.FrKontrahent->ENip->text(), QString::fromLatin1(p.nip).trimmed());
            EXPECT_EQ(f.FrKontrahent->ENazwa->text(), QStringLiteral("Strona %1").arg(id));
            EXPECT_EQ(f.FrKontrahent->EAdres->text(), p.adres);
            EXPECT_EQ(f.FrKontrahent->DataAdresow, QDate(2024, 2, 10));
            if (!p.wpisany.isEmpty())
                f.FrKontrahent->EAdres->setText(p.wpisany);
            f.CKsieguj->setChecked(true);
            f.Zatwierdz();
        });
        ASSERT_TRUE(EditRecordSimple(*dm, 23, nullptr, &dm->EditCommand, QString::number(id), true));
        auto r = dm->EditConnection.Physical().exec(
            QStringLiteral("select ID_KONTRAHENTA, TYP_KONTRAHENTA, KONTRAHENT_NIP, KONTRAHENT_NAZWA, KONTRAHENT_ADRES "
                           "from RV_DOWOD_WEWNETRZNY where ID = ?"),
            qx::db::Params(QVariantList{id}));
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.value(0).isNull(), p.zapisaneId.isNull());
        EXPECT_EQ(r.value(0).toInt(), p.zapisaneId.toInt());
        EXPECT_EQ(r.value(1).toString(), QString(p.rodzaj));
        EXPECT_EQ(r.value(2).toString(), QString::fromLatin1(p.nip).trimmed());
        EXPECT_EQ(r.value(3).toString(), QStringLiteral("Strona %1").arg(id));
        EXPECT_EQ(r.value(4).toString(), p.zapisanyAdres);
        ASSERT_TRUE(ZapisKsiegiDowodu::otrzymane);
        EXPECT_EQ(ZapisKsiegiDowodu::otrzymane->Kontrahent.Id, p.zapisaneId.toInt());
        EXPECT_EQ(ZapisKsiegiDowodu::otrzymane->Kontrahent.Rodzaj, QString(p.rodzaj));
        EXPECT_EQ(ZapisKsiegiDowodu::otrzymane->Kontrahent.Nazwa, QStringLiteral("Strona %1").arg(id));
        // The stand-in entry keeps one id.
        exec(QStringLiteral("delete from RV_ZAPIS"));
        ++id;
    }
}

// A new document starts with an empty contractor frame even when the form
// showed another document before.
TEST_P(InternalDocumentForm, ANewDocumentStartsWithoutACounterparty)
{
    nastepnaFormatka<TFDowodWewnetrzny>([](TFDowodWewnetrzny& f) {
        EXPECT_EQ(f.FrKontrahent->IdKontrahenta(), 0);
        EXPECT_EQ(f.FrKontrahent->RodzajKontrahenta, QChar(u'K'));
        EXPECT_TRUE(f.FrKontrahent->ENazwa->text().isEmpty());
        EXPECT_EQ(f.PageControl->currentWidget(), f.TabPozycje);
        f.FrKontrahent->ENazwa->setText(QStringLiteral("Wpisany ręcznie"));
        f.ENumer->setEnabled(true);
        f.ENumer->setText(QStringLiteral("DW 9"));
        f.Zatwierdz();
    });
    const QString id = dodaj(false);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select KONTRAHENT_NAZWA from RV_DOWOD_WEWNETRZNY where ID = ") + id).toString(),
              QStringLiteral("Wpisany ręcznie"));
    EXPECT_TRUE(scalar(QStringLiteral("select ID_KONTRAHENTA from RV_DOWOD_WEWNETRZNY where ID = ") + id).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select TYP_KONTRAHENTA from RV_DOWOD_WEWNETRZNY where ID = ") + id).toString(),
              QStringLiteral("K"));
}

// A save writes its history entry only while type 23 is monitored; the
// history tab lists the document's entries.
TEST_P(InternalDocumentForm, SavesWriteTheHistoryTheTabShows)
{
    const std::size_t typ23 =
        std::size_t(std::find(TypyMonitorowane.begin(), TypyMonitorowane.end(), 23) - TypyMonitorowane.begin());
    ASSERT_LT(typ23, TypyMonitorowane.size());
    const auto monit = OpcjeProgramu.Monit;
    AktualnaFirma.Nazwa = QStringLiteral("Firma 5");
    exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, RODZAJ) "
                        "values (17, 5, 1, '2024-02-10', 'DW 17', 2)"));
    const auto historia = [this] {
        QStringList w;
        for (auto r = dm->EditConnection.Physical().exec(
                 QStringLiteral("select TypOperacji, NrDokumentu, IDWlasciciela, NazwaWlasciciela from RV_HISTORIA "
                                "where IDTypu = 23 and IDOryginalu = 17 order by ID"));
             !r.eof(); r.next())
            w << QStringLiteral("%1 %2 %3 %4").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                                   r.value(3).toString());
        return w;
    };
    const auto zapisz = [this](int *wiersze) {
        nastepnaFormatka<TFDowodWewnetrzny>([wiersze](TFDowodWewnetrzny& f) {
            f.PageControl->setCurrentWidget(f.TabHistoria);
            EXPECT_TRUE(f.FrHistoriaDokumentu1->Wczytana());
            EXPECT_EQ(f.FrHistoriaDokumentu1->TypHistorii(), 23);
            *wiersze = f.FrHistoriaDokumentu1->Wiersze();
            f.Zatwierdz();
        });
        return EditRecordSimple(*dm, 23, nullptr, &dm->EditCommand, QStringLiteral("17"), true);
    };
    int wiersze = -1;
    OpcjeProgramu.Monit[typ23] = 0;
    EXPECT_TRUE(zapisz(&wiersze));
    EXPECT_EQ(wiersze, 0);
    EXPECT_TRUE(historia().isEmpty());

    OpcjeProgramu.Monit[typ23] = 1;
    EXPECT_TRUE(zapisz(&wiersze));
    EXPECT_EQ(historia(), QStringList{QStringLiteral("0 DW 17 5 Firma 5")});
    EXPECT_TRUE(zapisz(&wiersze));
    EXPECT_EQ(wiersze, 1);
    OpcjeProgramu.Monit = monit;
}

// A program-made document's date: the art. 24d date when given, the working
// month's last day for the sources 2-4, the write-off date over both; the
// write-off's reason opens the second description.
TEST_P(InternalDocumentForm, ProgramMadeDocumentsDates)
{
    struct Przypadek {
        int zrodlo;
        QDate data24d;
        QDate likwidacja;
        QDate oczekiwana;
    };
    const QDate d24(2024, 2, 15), likwidacja(2024, 2, 20), koniec(2024, 2, 29);
    for (const Przypadek& p : {Przypadek{1, {}, {}, QDate(2024, 2, 1)}, Przypadek{1, d24, {}, d24},
                               Przypadek{2, {}, {}, koniec}, Przypadek{3, d24, {}, koniec},
                               Przypadek{4, d24, likwidacja, likwidacja}, Przypadek{10, {}, likwidacja, likwidacja}}) {
        SCOPED_TRACE(p.zrodlo);
        KontekstNowegoDW.Wyczysc();
        KontekstNowegoDW.IdZrodla = p.zrodlo;
        if (p.data24d.isValid())
            TListaParametrow::Dodaj(QStringLiteral("Data24dPDOF"), TDataM::DateToDayNumber(p.data24d));
        if (p.likwidacja.isValid()) {
            TListaParametrow::Dodaj(QStringLiteral("DataLikwidacji"), TDataM::DateToDayNumber(p.likwidacja));
            TListaParametrow::Dodaj(QStringLiteral("PrzyczynaLikwidacji"), QStringLiteral("Zużycie"));
        }
        QDate data;
        QString opis2;
        nastepnaFormatka<TFDowodWewnetrzny>([&](TFDowodWewnetrzny& f) {
            data = f.EData->date();
            opis2 = f.EOpis2->text();
            f.reject();
        });
        EXPECT_TRUE(dodaj(true).isEmpty());
        EXPECT_EQ(data, p.oczekiwana);
        EXPECT_EQ(opis2, p.likwidacja.isValid() ? QStringLiteral("Zużycie") : QString());
    }
}

// The checks of a manual number's document: a source is needed, a number
// of another document of the year is asked about, a changed source is
// offered back; each refusal keeps the form open.
TEST_P(InternalDocumentForm, ManualNumberAndSourceChecks)
{
    exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, RODZAJ) values "
                        "(20, 5, 1, '2024-02-10', 'DW 5', 1), (21, 5, 1, '2024-02-11', 'DW 6', 1)"));
    struct Przypadek {
        const char* nazwa;
        std::function<void(TFDowodWewnetrzny&)> zmien;
        int odpowiedz;
        QString komunikat;
        bool zapisany;
        int zrodlo;
    };
    const QString pytanieZrodla = QStringLiteral(
        "Zmieniono źródło odczytanego dowodu wewnętrznego. \r\nOperacja ta, jeśli dotyczy środków trwałych lub "
        "operacji wynikających z art. 24d ustawy PDOF, może skutkować w przyszłości poważnymi błędami.\r\nCzy "
        "przywrócić poprzednie źródło dowodu wewnętrznego ?");
    const auto naZrodlo = [](int id) {
        return [id](TFDowodWewnetrzny& f) {
            f.CZrodlo->setCurrentIndex(f.CZrodlo->findData(id));
            f.CZrodloExit();
        };
    };
    const QList<Przypadek> przypadki{
        {"no source", [](TFDowodWewnetrzny& f) { f.CZrodlo->setCurrentIndex(-1); }, IDYES,
         QStringLiteral("Wybierz źródło dowodu wewnętrznego!"), false, 1},
        {"a number of the year refused",
         [](TFDowodWewnetrzny& f) { f.ENumer->setText(QStringLiteral("DW 5")); }, IDNO,
         QStringLiteral("W systemie już istnieje dowód wewnętrzny o tym numerze. Czy chcesz zapisać mimo to ?"),
         false, 1},
        {"the source given back", naZrodlo(2), IDYES, pytanieZrodla, true, 1},
        {"the source kept", naZrodlo(2), IDNO, pytanieZrodla, true, 2},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        exec(QStringLiteral("update RV_DOWOD_WEWNETRZNY set ID_ZRODLA = 1, FLAGA = 0 where ID = 21"));
        RecordingPresenter komunikaty({p.odpowiedz});
        bool otwarty = false;
        nastepnaFormatka<TFDowodWewnetrzny>([&](TFDowodWewnetrzny& f) {
            p.zmien(f);
            f.Zatwierdz();
            otwarty = f.isVisible();
            if (otwarty)
                f.reject();
        });
        EXPECT_EQ(EditRecordSimple(*dm, 23, nullptr, &dm->EditCommand, QStringLiteral("21"), true), p.zapisany);
        EXPECT_EQ(otwarty, !p.zapisany);
        ASSERT_FALSE(komunikaty.messages().isEmpty());
        EXPECT_EQ(komunikaty.messages()[0].text, p.komunikat);
        EXPECT_EQ(liczba(QStringLiteral("select ID_ZRODLA from RV_DOWOD_WEWNETRZNY where ID = 21")), p.zrodlo);
        EXPECT_EQ(liczba(QStringLiteral("select FLAGA from RV_DOWOD_WEWNETRZNY where ID = 21")), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, InternalDocumentForm, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
