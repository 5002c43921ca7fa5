// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of a register's entries list as the user meets them, on
// each engine: the refusals of a delete shown word for word with nothing
// deleted, the moves through "&Operacje" both ways with the duplicate
// number kept back and named, "Do &księgi" stopping without a business
// event and otherwise opening the internal document with the month's
// turnover, the "Pokaż" views of an empty list, and a fixed asset's
// entry edited with only its own operation following the new net.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/browser.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "rights_fixture.h"
#include "support/qt_printers.h"
#include "support/when_modal.h"
#include "vat/list/operations.h"
#include "vat/list/register_entries.h"
#include "framework/forms/form_services.h"
#include "vat_ui/entries/entry_form_window.h"
#include "vat_ui/list/operations_ui.h"
#include "vat_ui/list/register_list_window.h"
#include "vat_ui/summing/summing_window.h"
#include "vat_ui/vat_line_frame.h"
#include "vehicles_ui/internal_document_form.h"

#include <QAction>
#include <array>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace qx::test {
namespace operations_ui_db_test {
namespace {

QStringList tekstyKomunikatow(const RecordingPresenter& p)
{
    QStringList t;
    for (const auto& m : p.messages())
        t << m.text;
    return t;
}

class VatListOperationsWindow : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_MIESIAC_AKTUALNY) values (3, 'Firma 3', ?)"),
             {QDate(2024, 3, 1)});
        exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (3, 2000, 1)"));
        enterFirm(3);
        AktualnaFirma.IdRodzaju = 1;
        miesiac(QDate(2024, 3, 1));
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                            "TRYB_ODLICZENIA, PRZENIESIENIE_ZAPISU, MARZA) values (10, 3, 'Sprzedaż', 1, 3, 0, 1, 0), "
                            "(20, 3, 'Zakupy', 2, 3, 7, 6, 0)"));
        zapis(1, 3, "FV 1/2024", QDate(2024, 3, 2), 100000);
        zapis(2, -3, "FV 2/2024", QDate(2024, 3, 5), 50000);
        zapis(3, -3, "FV 1/2024", QDate(2024, 3, 6), 70000);
        zapis(4, 3, "FV 4/2024", QDate(2024, 3, 7), 12345);
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<vat_ui::TFZapisRejestrB*>(w))
                okna << w;
        for (const QPointer<QWidget>& w : okna)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        KontekstNowegoDW.Wyczysc();
        AktualnyRok = 0;
        AktualnyMiesiac = QDate();
        AktualnyKoniecMiesiaca = QDate();
        RightsDbTest::TearDown();
    }
    static void miesiac(const QDate& d)
    {
        AktualnyRok = std::uint16_t(d.year());
        AktualnyMiesiac = d;
        AktualnyKoniecMiesiaca = d.addMonths(1).addDays(-1);
    }
    // A sale of register 10, issued, booked and taxed on the day; netto in grosze.
    void zapis(int id, int firma, const char* numer, const QDate& dzien, qint64 netto, int rodzic = 0)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                            "DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, NR_ZAPISU_REJESTRU, WARTOSC_NETTO, "
                            "WARTOSC_VAT, WARTOSC, IDDokumentuNadrzednego, ID_KONTRAHENTA) "
                            "values (?, ?, 10, 1, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0)"),
             {id, firma, QString::fromUtf8(numer), dzien, dzien, dzien, id, netto * 100, netto * 100, rodzic});
    }
    vat_ui::TFZapisRejestrB* otworz(int rejestr)
    {
        auto* o = dynamic_cast<vat_ui::TFZapisRejestrB*>(OpenBrowser(qx::vat::TypListyRejestru, rejestr, nullptr, 6));
        EXPECT_NE(o, nullptr);
        if (o) {
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        }
        return o;
    }
    static QAction* akcja(QWidget* okno, const char* menu, const QString& nazwa)
    {
        auto* m = okno->findChild<QMenu*>(QString::fromLatin1(menu));
        if (!m)
            return nullptr;
        for (QAction* a : m->actions())
            if (a->objectName() == nazwa || a->text() == nazwa)
                return a;
        return nullptr;
    }
    int firmaZapisu(int id)
    {
        return scalar(QStringLiteral("select ID_FIRMY from RV_ZAPIS where ID = ?"), {id}).toInt();
    }
    QTemporaryDir folder;
};

// Each refusal stops the delete with its own text and nothing is deleted;
// the locked month is checked first.
TEST_P(VatListOperationsWindow, DeleteRefusalsAreShownAndNothingIsDeleted)
{
    zapis(5, 3, "FV 1/2024", QDate(2024, 3, 2), 0, 1);   // a VAT position of entry 1
    struct Przypadek {
        const char* opis;
        QString przygotuj, sprzataj;
        QSet<qint64> zaznaczone;
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"locked month", QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, '2024-03-01')"),
         QStringLiteral("delete from RV_BLOKOWANIE_OKRESOW"), {4, 5}, qx::vat::KomunikatZablokowanychOkresow()},
        {"asset", QStringLiteral("insert into RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) values (80, 70, 1, 4)"),
         QStringLiteral("delete from RV_ST_OPERACJA"), {4}, qx::vat::KomunikatZapisowSrodkaTrwalego()},
        {"parent", QString(), QString(), {5, 4}, qx::vat::KomunikatDokumentuNadrzednego()},
    };
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    for (const Przypadek& p : przypadki) {
        if (!p.przygotuj.isEmpty())
            exec(p.przygotuj);
        RecordingPresenter prezenter;
        o->DBGrid->SetMarkedIds(p.zaznaczone);
        o->BDel->click();
        EXPECT_EQ(tekstyKomunikatow(prezenter), QStringList{p.komunikat}) << p.opis;
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ZAPIS")).toInt(), 5) << p.opis;
        if (!p.sprzataj.isEmpty())
            exec(p.sprzataj);
    }
}

// From the buffer the sale whose number the register carries stays behind
// and is named, the other moves; then an entry goes back into the buffer.
// Both end with the renumbering reminder.
TEST_P(VatListOperationsWindow, BufferMovesBothWaysThroughTheOperationsMenu)
{
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    QAction* doRejestru = akcja(o, "OperacjeMenu", QStringLiteral("PrzeniesDoKsiegi"));
    QAction* doBufora = akcja(o, "OperacjeMenu", QStringLiteral("PrzeniesDoBufora"));
    ASSERT_NE(doRejestru, nullptr);
    ASSERT_NE(doBufora, nullptr);
    EXPECT_EQ(doRejestru->text(), QStringLiteral("Przenieś zaznaczone zapisy z bufora do rejestru"));
    EXPECT_EQ(doBufora->text(), QStringLiteral("Przenieś zaznaczone zapisy z rejestru do bufora"));
    const QString przypomnienie =
        QStringLiteral("Przed wydrukiem księgi i rejestrów VAT konieczna może być renumeracja zapisów");
    {
        RecordingPresenter prezenter;
        o->DBGrid->SetMarkedIds({2, 3});
        doRejestru->trigger();
        const QStringList t = tekstyKomunikatow(prezenter);
        ASSERT_GE(t.size(), 2);
        EXPECT_EQ(t[0], QStringLiteral("Dokumenty o numerach : \r\nFV 1/2024\r\nznajdują się już w rejestrze.\r\n"
                                       "Operacja przeniesienia nie została dla nich wykonana."));
        EXPECT_EQ(prezenter.messages()[0].caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(t[1], przypomnienie);
        EXPECT_EQ(firmaZapisu(2), 3);
        EXPECT_EQ(firmaZapisu(3), -3);
    }
    {
        RecordingPresenter prezenter;
        o->DBGrid->SetMarkedIds({1, 4});
        doBufora->trigger();
        const QStringList t = tekstyKomunikatow(prezenter);
        ASSERT_GE(t.size(), 1);
        EXPECT_EQ(t[0], przypomnienie);
        EXPECT_EQ(firmaZapisu(1), -3);
        EXPECT_EQ(firmaZapisu(4), -3);
        EXPECT_EQ(firmaZapisu(2), 3);
    }
}

// A book firm without the register's business event cannot post; with one
// the internal document opens with the working month's turnover of the
// manual entries, its description, the event, items by description and
// "Zaksieguj" ticked. Cancelling it books nothing.
TEST_P(VatListOperationsWindow, DoKsiegiNeedsTheEventAndOpensTheInternalDocumentWithTheTurnover)
{
    miesiac(QDate(2013, 3, 1));
    zapis(11, 3, "FV 1/2013", QDate(2013, 3, 4), 100000);
    zapis(12, 3, "FV 2/2013", QDate(2013, 3, 28), 2345);
    zapis(13, -3, "FV 3/2013", QDate(2013, 3, 29), 99900);   // in the buffer
    exec(QStringLiteral("update RV_ZAPIS set KOLUMNA = 7 where ID = 12"));
    zapis(14, 3, "FV 4/2013", QDate(2013, 3, 30), 500);
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    {
        RecordingPresenter prezenter;
        o->BDoKsiegi->click();
        ASSERT_EQ(prezenter.messages().size(), 1);
        EXPECT_EQ(prezenter.messages()[0].text,
                  QStringLiteral("Zdefiniuj zdarzenie dla księgowania sprzedaży zbiorczej z Rejestru VAT w konfiguracji !"));
        EXPECT_EQ(prezenter.messages()[0].caption, QStringLiteral("Uwaga !"));
    }
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_REJESTR) values (3, 44)"));
    const int dowodyPrzed = scalar(QStringLiteral("select count(*) from RV_ZAPIS where KOLUMNA > 0")).toInt();
    QString opis;
    bool zaksieguj = false, opisPozycji = false;
    Currency kwota;
    gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([&](vehicles_ui::TFDowodWewnetrzny* f) {
        opis = f->EOpis1->text();
        zaksieguj = f->CKsieguj->isChecked();
        opisPozycji = f->BOpisPozycji->isChecked();
        kwota = f->Kwota();
        f->reject();
    });
    RecordingPresenter prezenter;
    o->BDoKsiegi->click();
    EXPECT_EQ(opis, QStringLiteral("Obrót na podst. rejestru VAT za miesiąc : marzec 2013"));
    EXPECT_TRUE(zaksieguj);
    EXPECT_TRUE(opisPozycji);
    EXPECT_EQ(kwota, Currency::fromGrosze(100500));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ZAPIS where KOLUMNA > 0")).toInt(), dowodyPrzed);
}

// With the firm's option "KsiegowanieReczne" an invoice issued in February
// and taxed in March counts in March's turnover, one issued in March and
// taxed in April does not.
TEST_P(VatListOperationsWindow, WithTheOptionTheTurnoverFollowsTheTaxPoint)
{
    miesiac(QDate(2013, 3, 1));
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_REJESTR) values (3, 44)"));
    exec(QStringLiteral("insert into RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, IDTypuWartosci, Wartosc, IDFirmyUdzialowca, "
                        "IDUzytkownika, UdzialowiecProgramFirma) values ('KsiegowanieReczne', 1, '1', 3, 0, 1)"));
    zapis(11, 3, "FV 1/2013", QDate(2013, 3, 1), 70000);
    zapis(12, 3, "FV 2/2013", QDate(2013, 3, 31), 900);
    exec(QStringLiteral("update RV_ZAPIS set DATA_WYSTAWIENIA_FAKTURY = ? where ID = 11"), {QDate(2013, 2, 27)});
    exec(QStringLiteral("update RV_ZAPIS set DATA_NALICZENIA_VAT = ? where ID = 12"), {QDate(2013, 4, 2)});
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    Currency kwota;
    gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([&](vehicles_ui::TFDowodWewnetrzny* f) {
        kwota = f->Kwota();
        f->reject();
    });
    RecordingPresenter prezenter;
    o->BDoKsiegi->click();
    EXPECT_EQ(kwota, Currency::fromGrosze(70000));
}

// A month with only buffered and book-linked entries has a zero turnover:
// the user is asked, and No opens nothing.
TEST_P(VatListOperationsWindow, AZeroTurnoverAsksBeforeTheDocument)
{
    miesiac(QDate(2013, 3, 1));
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_REJESTR) values (3, 44)"));
    zapis(11, -3, "FV 1/2013", QDate(2013, 3, 4), 70000);
    zapis(12, 3, "FV 2/2013", QDate(2013, 3, 5), 900);
    exec(QStringLiteral("update RV_ZAPIS set KOLUMNA = 7 where ID = 12"));
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    const int dowody = scalar(QStringLiteral("select count(*) from RV_DOWOD_WEWNETRZNY")).toInt();
    RecordingPresenter prezenter({IDNO});
    o->BDoKsiegi->click();
    ASSERT_EQ(prezenter.messages().size(), 1);
    EXPECT_EQ(prezenter.messages()[0].text,
              QStringLiteral("Suma wartości zapisów ręcznych jest zerowa. Czy chcesz kontynuować tworzenie dokumentu ?"));
    EXPECT_EQ(prezenter.messages()[0].caption, QStringLiteral("Pytanie"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_DOWOD_WEWNETRZNY")).toInt(), dowody);
}

// Editing a VAT position of a book document says where it is edited and
// opens that document as a book entry instead of the register entry form.
TEST_P(VatListOperationsWindow, EditingAVatPositionOpensItsParentBookEntry)
{
    zapis(5, 3, "FV 1/2024", QDate(2024, 3, 2), 0, 1);
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->DBGrid->LocateId(5));
    QString otwarte;
    gdyOtwarte<QDialog>(
        [&](QDialog* d) {
            otwarte = QString::fromLatin1(d->metaObject()->className());
            d->reject();
        },
        [](QDialog* d) { return TFBrowser::PobierzTypObiektu(d) != qx::vat::TypListyRejestru; });
    RecordingPresenter prezenter;
    o->BUpdate->click();
    const QStringList t = tekstyKomunikatow(prezenter);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t[0], QStringLiteral("Edycji tego dokumentu można dokonać wyłącznie przez edycję dokumentu nadrzędnego"));
    EXPECT_EQ(prezenter.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_FALSE(t.contains(KomunikatBrakuFunkcji(qx::vat::TypListyRejestru)));
    EXPECT_FALSE(otwarte.isEmpty());
}

// Editing an entry of a fixed asset asks first: No ends the edit, Yes goes
// on to the register entry form with the asset's operation handed on.
TEST_P(VatListOperationsWindow, EditingAnAssetsEntryAsksFirst)
{
    exec(QStringLiteral("insert into RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) values (80, 70, 1, 4)"));
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->DBGrid->LocateId(4));
    for (const int odpowiedz : {IDNO, IDYES}) {
        RecordingPresenter prezenter({odpowiedz});
        bool otwarta = false;
        std::array<int, 3> srodek{};
        if (odpowiedz == IDYES)
            gdyOtwarte<vat_ui::TFZapisRejestr>([&](vat_ui::TFZapisRejestr* f) {
                otwarta = true;
                srodek = {f->Model.RodzajOperacjiSTPowiazanego, f->Model.IDOperacjiSTPowiazanego,
                          f->Model.IDSTPowiazanego};
                f->QDialog::done(QDialog::Rejected);
            });
        o->BUpdate->click();
        const QStringList t = tekstyKomunikatow(prezenter);
        ASSERT_EQ(t.size(), 1) << t.join(u'|').toStdString();
        EXPECT_TRUE(t[0].contains(QStringLiteral("Ten zapis powiązany jest ze środkiem trwałym.")));
        EXPECT_TRUE(t[0].contains(QStringLiteral("kwota netto tego dokumentu wprowadzana jest do księgi poprzez "
                                                 "odpisy amortyzacyjne.")));
        EXPECT_TRUE(t[0].contains(QStringLiteral("Czy kontynuować?")));
        EXPECT_EQ(otwarta, odpowiedz == IDYES);
        if (odpowiedz == IDYES) {
            EXPECT_EQ(srodek, (std::array<int, 3>{1, 80, 70}));
        }
    }
}

// A new net typed into the entry of an expense, saved with "Tak" to the
// value question: the expense takes it, and only the modernisation it was
// moved into takes its group's sum. An unmoved expense (group 0, like the
// acceptance and the instalments) changes nothing else of the asset.
TEST_P(VatListOperationsWindow, AnExpensesNewNetChangesOnlyItsOwnOperation)
{
    exec(QStringLiteral("insert into RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) values (70, 3, 'Tokarka')"));
    exec(QStringLiteral("insert into RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, DATA_OPERACJI, WARTOSC_OPERACJI, ID_ZAPISU, "
                        "ID_GRUPY_OPERACJI) values (80, 70, 1, ?, 600000000, 1, 0), (81, 70, 3, ?, -10000000, 0, 0), "
                        "(82, 70, 3, ?, -10000000, 0, 0), (83, 70, 2, ?, 5000000, 0, 5)"),
         {QDate(2024, 1, 10), QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 3, 20)});
    exec(QStringLiteral("insert into RV_ST_WYDATEK (ID, ID_SRODKA, ID_ZAPISU, DATA_WYDATKU, KWOTA, ID_GRUPY_OPERACJI) "
                        "values (90, 70, 4, ?, 1234500, 0), (91, 70, 5, ?, 3000000, 5), (92, 70, 0, ?, 2000000, 5)"),
         {QDate(2024, 3, 7), QDate(2024, 3, 8), QDate(2024, 3, 8)});
    zapis(5, 3, "FV 5/2024", QDate(2024, 3, 8), 30000);
    const auto wartosci = [this] {
        QStringList l;
        for (const char* sql : {"select ID, WARTOSC_OPERACJI from RV_ST_OPERACJA order by ID",
                                "select ID, KWOTA from RV_ST_WYDATEK order by ID"}) {
            auto r = db().connection(qx::db::LogicalConnection::Edit).exec(QString::fromLatin1(sql));
            for (; !r.eof(); r.next())
                l << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(1).toLongLong());
        }
        return l.join(u' ');
    };
    struct Przypadek {
        const char* opis;
        int zapis;
        const char* netto;
        QString po;
    } przypadki[] = {
        {"an unmoved expense: its amount alone", 4, "2000",
         "80:600000000 81:-10000000 82:-10000000 83:5000000 90:20000000 91:3000000 92:2000000"},
        {"a moved expense: its amount and its modernisation", 5, "500",
         "80:600000000 81:-10000000 82:-10000000 83:7000000 90:20000000 91:5000000 92:2000000"},
    };
    // A booked entry is saved with the direct-operations right.
    AktualnyUzytkownik.OperacjeBezposrednie = true;
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        o->DBGrid->RefreshIt();
        ASSERT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        ASSERT_TRUE(o->DBGrid->LocateId(c.zapis));
        bool zostala = true;
        gdyOtwarte<vat_ui::TFZapisRejestr>([&](vat_ui::TFZapisRejestr* f) {
            const int stawka = f->CStawkaVAT->findText(QStringLiteral("23 %"));
            f->CStawkaVAT->setCurrentIndex(stawka);
            emit f->CStawkaVAT->activated(stawka);
            QLineEdit* e = f->FrMainLiniaVAT->ENetto;
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QString::fromLatin1(c.netto));
            f->BOK->click();
            zostala = f->isVisible();
            if (zostala)
                f->QDialog::done(QDialog::Rejected);
        });
        RecordingPresenter prezenter({IDYES, IDYES});
        o->BUpdate->click();
        EXPECT_FALSE(zostala);
        const QStringList t = tekstyKomunikatow(prezenter);
        ASSERT_EQ(t.size(), 2) << t.join(u'|').toStdString();
        EXPECT_TRUE(t[1].contains(QStringLiteral("Tokarka"))) << t[1].toStdString();
        EXPECT_EQ(wartosci(), c.po);
    }
}

// Settling hands the marked entries to the book's settlement and, once it
// settled them, offers to unmark them; the list's part is tried with a
// settlement of the test's own.
TEST_P(VatListOperationsWindow, AfterSettlingTheMarksMayBeCleared)
{
    vat_ui::TUslugiRozliczenRejestru& u = vat_ui::UslugiRozliczenRejestru();
    const auto zapamietane = u.RozliczZaznaczoneDokumenty;
    QList<QSet<qint64>> rozliczone;
    u.RozliczZaznaczoneDokumenty = [&](TCommand*, TQXDBGrid* siatka) {
        rozliczone << siatka->MarkedIds();
        return true;
    };
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    for (const int odpowiedz : {IDNO, IDYES}) {
        RecordingPresenter prezenter({odpowiedz});
        o->DBGrid->SetMarkedIds({1, 4});
        o->BRozlicz->click();
        ASSERT_EQ(prezenter.messages().size(), 1);
        EXPECT_EQ(prezenter.messages()[0].text, QStringLiteral("Rozliczono zaznaczone dokumenty, czy zlikwidować zaznaczenie ?"));
        EXPECT_EQ(prezenter.messages()[0].caption, QStringLiteral("Pytanie"));
        EXPECT_EQ(o->DBGrid->MarkedCount(), odpowiedz == IDYES ? 0 : 2);
    }
    // Nothing marked: no question.
    RecordingPresenter prezenter;
    o->BRozlicz->click();
    EXPECT_TRUE(prezenter.messages().isEmpty());
    u.RozliczZaznaczoneDokumenty = zapamietane;
    EXPECT_EQ(rozliczone, (QList<QSet<qint64>>{{1, 4}, {1, 4}, {}}));
}

// The summing window opens for the list's register; the e-documents of a
// sale are of kind 3, of a purchase 4.
TEST_P(VatListOperationsWindow, SummingAndEDocumentsAreOpenedForTheEntry)
{
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    int rejestr = 0;
    gdyOtwarte<vat_ui::TFSumowanieZapisow>([&](vat_ui::TFSumowanieZapisow* s) {
        rejestr = s->IdRejestru;
        s->reject();
    });
    o->BSumowanie->click();
    EXPECT_EQ(rejestr, 10);

    QStringList pokazane;
    const auto zapamietane = UslugiFormatek.PokazEDokumentyObiektu.podmien([&](int typ, int id, int rodzaj) {
        pokazane << QStringLiteral("%1 %2 %3").arg(typ).arg(id).arg(rodzaj);
    });
    exec(QStringLiteral("update RV_ZAPIS set KIERUNEK = 2 where ID = 4"));
    o->DBGrid->RefreshIt();
    for (const qint64 id : {1, 4}) {
        ASSERT_TRUE(o->DBGrid->LocateId(id));
        o->BEDokumenty->click();
    }
    UslugiFormatek.PokazEDokumentyObiektu.podmien(zapamietane);
    EXPECT_EQ(pokazane, QStringList({"102 1 3", "102 4 4"}));
}

// Before 2014 the current-period register is the cash-method view, only for
// a small taxpayer.
TEST_P(VatListOperationsWindow, TheCashMethodViewBefore2014IsForASmallTaxpayerOnly)
{
    miesiac(QDate(2013, 3, 1));
    AktualnaFirma.MalyPodatnik = 0;
    vat_ui::TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    RecordingPresenter prezenter;
    o->BKasowy->setVisible(true);
    o->BKasowy->setEnabled(true);
    o->BKasowy->click();
    ASSERT_EQ(prezenter.messages().size(), 1);
    EXPECT_EQ(prezenter.messages()[0].text, QStringLiteral("Aktualnie Firma nie jest Małym Podatnikiem"));
    EXPECT_EQ(prezenter.messages()[0].caption, QStringLiteral("Uwaga !"));
}

// With no row the views of "Pokaż" say so and open nothing.
TEST_P(VatListOperationsWindow, ThePokazViewsOfAnEmptyListSaySo)
{
    vat_ui::TFZapisRejestrB* o = otworz(20);
    ASSERT_NE(o, nullptr);
    ASSERT_NE(o->mPokaz->menu(), nullptr);
    const int okien = int(QApplication::topLevelWidgets().size());
    for (const char* nazwa : {"Dokumenty rozliczające", "W księdze"}) {
        RecordingPresenter prezenter;
        QAction* a = akcja(o, "PokazMenu", QString::fromUtf8(nazwa));
        ASSERT_NE(a, nullptr) << nazwa;
        a->trigger();
        ASSERT_EQ(prezenter.messages().size(), 1) << nazwa;
        EXPECT_EQ(prezenter.messages()[0].text, QStringLiteral("Nie wybrano zapisów"));
        EXPECT_EQ(prezenter.messages()[0].caption, QStringLiteral("Uwaga !"));
    }
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), okien);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Db, VatListOperationsWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace operations_ui_db_test
} // namespace qx::test
