// SPDX-License-Identifier: GPL-3.0-or-later
// The correction notes' windows on both engines: the note form's numbering
// rules by direction (no test for sales; a purchase's typed duplicate asked
// about only within the firm's year and never for the note's own number;
// "<Auto>" drawn at save only, distinct between two PostgreSQL sessions),
// its confirmation date, the per-entry list (what the entry form handed it,
// its buttons by rows, reading inside the entry's transaction, "Drukuj"
// with its slots closing the list) and the list window (the entry's
// direction, its print slots, the edit locking the note's row only).
#include "book_browse_ui/correction_notes/correction_notes_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/numbering/numbering.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/form_services.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "platform/db/database.h"
#include "support/screenshots.h"
#include "support/server_session.h"
#include "support/when_modal.h"
#include "support/window_data_module.h"
#include "vat_ui/entries/correction_notes_window.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace qx::book_browse_ui::correction_notes_windows_test {
namespace {

constexpr int Sprzedaz = 10, Zakup = 11, ZakupInnejFirmy = 12;

class CorrectionNotesWindows : public qx::test::WindowDataModuleTest {
protected:
    void SetUp() override
    {
        WindowDataModuleTest::SetUp();
        // The logged-in user is in the administrators' group, in the firm.
        UslugiOknaGlownego.RodzajKontekstu.podmien([] { return KontekstFirmy; });
        edit().exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA) VALUES (?, 'admin')"),
                    qx::db::Params(QVariantList{AktualnyUzytkownik.Id}));
        if (edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA WHERE ID = 1")).value(0).toInt() == 0)
            edit().exec(QStringLiteral("INSERT INTO RV_GRUPA (ID, NAZWA, AKTYWNA) VALUES (1, 'Administratorzy', 1)"));
        edit().exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (1, ?)"),
                    qx::db::Params(QVariantList{AktualnyUzytkownik.Id}));
        AktualnaFirma.Id = 1;
        AktualnaFirma.NazwaPelna = QStringLiteral("Firma Testowa");
        KierunekBiezacegoZapisu = 0;
        zapis(Sprzedaz, 1, 1, QStringLiteral("FS/1"), QDate(2024, 3, 5));
        zapis(Zakup, 1, 2, QStringLiteral("FZ/1"), QDate(2024, 3, 6));
        zapis(ZakupInnejFirmy, 2, 2, QStringLiteral("FZ/9"), QDate(2024, 3, 7));
        drukowane.clear();
        poprzedniDruk = DrukujRaportNoty;
        DrukujRaportNoty = [this](const QString& r, int w, const QVariantList& p) {
            drukowane << Druk{r, w, p};
            return true;
        };
    }
    void TearDown() override
    {
        DrukujRaportNoty = poprzedniDruk;
        KierunekBiezacegoZapisu = 0;
        IdZapisuNowejNoty = 0;
        UslugiOknaGlownego = {};
        WindowDataModuleTest::TearDown();
    }
    void zapis(int id, int firma, int kierunek, const QString& numer, const QDate& data)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                                   "KONTRAHENT_NAZWA, KONTRAHENT_NIP, KONTRAHENT_ADRES) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, firma, kierunek, numer, data, QStringLiteral("Żuraw sp. z o.o."),
                                                QStringLiteral("5260250274"), QStringLiteral("ul. Długa 5")}));
    }
    int nota(int zapis, const QString& numer, const QDate& data, const QVariant& potwierdzenie = {})
    {
        edit().exec(QStringLiteral("INSERT INTO RV_NOTY_KORYGUJACE (ID_ZAPISU, NUMER, DATA_WYSTAWIENIA, POTWIERDZONA, "
                                   "DATAPOTWIERDZENIA) VALUES (?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{zapis, numer, data, potwierdzenie.isNull() ? 0 : 1,
                                                potwierdzenie.isNull() ? QVariant(QMetaType(QMetaType::QDate))
                                                                       : potwierdzenie}));
        return edit().exec(QStringLiteral("SELECT MAX(ID) FROM RV_NOTY_KORYGUJACE")).value(0).toInt();
    }
    QVariant wartosc(const QString& sql) { return edit().exec(sql).value(0); }
    void numeracjaAutomatyczna()
    {
        edit().exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, NK_AUTO, NK_SZABLON) VALUES (1, 1, 'NK/###/$$$$')"));
    }
    // Adds a note of the entry through the form; the step fills and saves it.
    QString dodaj(int zapis, const std::function<void(TFNotaKorygujaca*)>& krok)
    {
        IdZapisuNowejNoty = zapis;
        qx::test::gdyOtwarte<TFNotaKorygujaca>([krok](TFNotaKorygujaca* f) { krok(f); });
        return AddRecord(*dm, book_browse::TypNotyKorygujacej, nullptr, &dm->EditCommand, false, false);
    }
    bool popraw(int typ, int id, const std::function<void(TFNotaKorygujaca*)>& krok)
    {
        qx::test::gdyOtwarte<TFNotaKorygujaca>([krok](TFNotaKorygujaca* f) { krok(f); });
        return EditRecord(*dm, typ, nullptr, &dm->EditCommand, false, QString::number(id), false);
    }
    // Saves; a form kept open is closed so that the test goes on.
    static void zatwierdz(TFNotaKorygujaca* f)
    {
        EXPECT_TRUE(f->BOK->isEnabled());
        f->BOK->click();
        if (f->isVisible())
            f->BAnuluj->click();
    }
    static void zapisz(TFNotaKorygujaca* f, const QString& numer, const QDate& data)
    {
        f->ENumer->setText(numer);
        f->EData->setDate(data);
        zatwierdz(f);
    }
    int liczbaNot() { return wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_NOTY_KORYGUJACE")).toInt(); }

    struct Druk {
        QString raport;
        int wariant;
        QVariantList parametry;
    };
    QList<Druk> drukowane;
    std::function<bool(const QString&, int, const QVariantList&)> poprzedniDruk;
};

TEST_P(CorrectionNotesWindows, ASalesNoteIsSavedWithAnyNumberWithoutAQuestion)
{
    nota(Sprzedaz, QStringLiteral("N/1"), QDate(2024, 4, 1));
    KierunekBiezacegoZapisu = 1;
    RecordingPresenter p;
    for (const QString& numer : {QStringLiteral("N/1"), QString()}) {
        const QString id = dodaj(Sprzedaz, [numer](TFNotaKorygujaca* f) {
            EXPECT_TRUE(f->ENumer->isEnabled());
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowej noty korygującej "));
            EXPECT_EQ(f->EData->date(), QDate::currentDate());
            zapisz(f, numer, QDate(2024, 4, 2));
        });
        EXPECT_FALSE(id.isEmpty()) << numer.toStdString();
    }
    EXPECT_TRUE(p.messages().isEmpty());
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_NOTY_KORYGUJACE WHERE ID_ZAPISU = 10 AND NUMER = 'N/1'"))
                  .toInt(),
              2);
    EXPECT_EQ(liczbaNot(), 3);
}

TEST_P(CorrectionNotesWindows, APurchaseDuplicateIsAskedOnlyWithinTheFirmsYear)
{
    const int wlasna = nota(Zakup, QStringLiteral("NK/1"), QDate(2024, 4, 1));
    nota(ZakupInnejFirmy, QStringLiteral("NK/9"), QDate(2024, 4, 1));
    KierunekBiezacegoZapisu = 2;
    const QString pytanie =
        QStringLiteral("W systemie już istnieje nota korygująca o tym numerze. Czy chcesz zapisać mimo to ?");
    {
        // No: the form stays open with the focus on the number, nothing saved.
        RecordingPresenter p({IDNO});
        bool otwarta = false;
        bool fokus = false;
        const QString id = dodaj(Zakup, [&](TFNotaKorygujaca* f) {
            f->ENumer->setText(QStringLiteral("NK/1"));
            f->EData->setDate(QDate(2024, 12, 31));
            f->BOK->click();
            otwarta = f->isVisible();
            fokus = !p.focusRequests().isEmpty() && p.focusRequests().last().control == f->ENumer;
            f->BAnuluj->click();
        });
        EXPECT_TRUE(id.isEmpty());
        EXPECT_TRUE(otwarta);
        EXPECT_TRUE(fokus);
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_EQ(p.messages()[0].text, pytanie);
        EXPECT_EQ(p.messages()[0].caption, QStringLiteral("Uwaga !"));
        EXPECT_EQ(p.messages()[0].flags, MB_ICONWARNING | MB_YESNO);
    }
    EXPECT_EQ(liczbaNot(), 2);
    {
        // Another year, another firm's number, and the note's own number.
        RecordingPresenter p;
        EXPECT_FALSE(dodaj(Zakup, [](TFNotaKorygujaca* f) { zapisz(f, QStringLiteral("NK/1"), QDate(2025, 1, 1)); })
                         .isEmpty());
        EXPECT_FALSE(dodaj(Zakup, [](TFNotaKorygujaca* f) { zapisz(f, QStringLiteral("NK/9"), QDate(2024, 4, 1)); })
                         .isEmpty());
        EXPECT_TRUE(popraw(book_browse::TypNotyKorygujacej, wlasna, [](TFNotaKorygujaca* f) {
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Zmiana danych noty korygującej"));
            EXPECT_EQ(f->ENumer->text(), QStringLiteral("NK/1"));
            f->MUwagi->setPlainText(QStringLiteral("poprawiona"));
            zatwierdz(f);
        }));
        EXPECT_TRUE(p.messages().isEmpty()) << p.messages().value(0).text.toStdString();
    }
    EXPECT_EQ(liczbaNot(), 4);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT UWAGI FROM RV_NOTY_KORYGUJACE WHERE ID = %1").arg(wlasna)).toString(),
              QStringLiteral("poprawiona"));
    {
        // Yes: saved with the taken number.
        RecordingPresenter p({IDYES});
        EXPECT_FALSE(dodaj(Zakup, [](TFNotaKorygujaca* f) { zapisz(f, QStringLiteral("NK/1"), QDate(2024, 6, 1)); })
                         .isEmpty());
        EXPECT_EQ(p.messages().size(), 1);
    }
    EXPECT_EQ(liczbaNot(), 5);
}

TEST_P(CorrectionNotesWindows, AnAutomaticNumberIsDrawnAtSaveAndNotOnCancel)
{
    numeracjaAutomatyczna();
    KierunekBiezacegoZapisu = 2;
    RecordingPresenter p;
    // Cancelled: nothing drawn.
    EXPECT_TRUE(dodaj(Zakup, [](TFNotaKorygujaca* f) {
                    EXPECT_EQ(f->ENumer->text(), QStringLiteral("<Auto>"));
                    EXPECT_FALSE(f->ENumer->isEnabled());
                    f->BAnuluj->click();
                }).isEmpty());
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_NUMERACJA")).toInt(), 0);
    const QString id = dodaj(Zakup, [](TFNotaKorygujaca* f) {
        f->EData->setDate(QDate(2024, 5, 2));
        zatwierdz(f);
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NUMER FROM RV_NOTY_KORYGUJACE WHERE ID = ") + id).toString(),
              QStringLiteral("NK/001/2024"));
    // A sales entry's note is numbered by hand even with the numbering on.
    KierunekBiezacegoZapisu = 1;
    dodaj(Sprzedaz, [](TFNotaKorygujaca* f) {
        EXPECT_TRUE(f->ENumer->isEnabled());
        EXPECT_TRUE(f->ENumer->text().isEmpty());
        f->BAnuluj->click();
    });
    EXPECT_TRUE(p.messages().isEmpty());
}

TEST_P(CorrectionNotesWindows, TwoPostgresSessionsDrawDistinctNumbers)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one session on SQLite";
    numeracjaAutomatyczna();
    KierunekBiezacegoZapisu = 2;
    // The second program's session draws while the first form is open.
    auto druga = qx::db::Database::open(testDatabase().profile(), testDatabase().options());
    TDataM dm2;
    dm2.AttachSessionDatabase(std::shared_ptr<qx::db::Database>(std::move(druga)));
    QString drugi;
    RecordingPresenter p;
    const QString id = dodaj(Zakup, [&](TFNotaKorygujaca* f) {
        f->EData->setDate(QDate(2024, 5, 2));
        drugi = PobierzKolejnyNumer(dm2, book_browse::RodzajNumeracjiNot, QStringLiteral("NK/###/$$$$"),
                                    QDate(2024, 5, 3));
        zatwierdz(f);
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(drugi, QStringLiteral("NK/001/2024"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NUMER FROM RV_NOTY_KORYGUJACE WHERE ID = ") + id).toString(),
              QStringLiteral("NK/002/2024"));
}

TEST_P(CorrectionNotesWindows, TheConfirmationDateFollowsTheBox)
{
    KierunekBiezacegoZapisu = 1;
    RecordingPresenter p;
    const QString id = dodaj(Sprzedaz, [](TFNotaKorygujaca* f) {
        EXPECT_FALSE(f->CBPotwierdzona->isChecked());
        EXPECT_TRUE(f->EDataPotwierdzenia->isHidden());
        f->CBPotwierdzona->click();
        EXPECT_FALSE(f->EDataPotwierdzenia->isHidden());
        EXPECT_EQ(f->EDataPotwierdzenia->date(), QDate::currentDate());
        f->CBPotwierdzona->click();
        EXPECT_TRUE(f->EDataPotwierdzenia->isHidden());
        zapisz(f, QStringLiteral("N/1"), QDate(2024, 4, 2));
    });
    ASSERT_FALSE(id.isEmpty());
    qx::db::Result r =
        edit().exec(QStringLiteral("SELECT POTWIERDZONA, DATAPOTWIERDZENIA FROM RV_NOTY_KORYGUJACE WHERE ID = ") + id);
    EXPECT_EQ(r.value(0).toInt(), 0);
    EXPECT_TRUE(r.value(1).isNull());

    // Confirmed on an earlier day: saved untouched, the day stays.
    const int potwierdzona = nota(Sprzedaz, QStringLiteral("N/2"), QDate(2024, 4, 3), QDate(2024, 4, 20));
    EXPECT_TRUE(popraw(book_browse::TypNotyKorygujacej, potwierdzona, [](TFNotaKorygujaca* f) {
        EXPECT_TRUE(f->CBPotwierdzona->isChecked());
        EXPECT_FALSE(f->EDataPotwierdzenia->isHidden());
        EXPECT_EQ(f->EDataPotwierdzenia->date(), QDate(2024, 4, 20));
        zatwierdz(f);
    }));
    r = edit().exec(QStringLiteral("SELECT POTWIERDZONA, DATAPOTWIERDZENIA FROM RV_NOTY_KORYGUJACE WHERE ID = %1")
                        .arg(potwierdzona));
    EXPECT_EQ(r.value(0).toInt(), 1);
    EXPECT_EQ(r.value(1).toDate(), QDate(2024, 4, 20));
    // Cleared: NULL and false.
    EXPECT_TRUE(popraw(book_browse::TypNotyKorygujacej, potwierdzona, [](TFNotaKorygujaca* f) {
        f->CBPotwierdzona->click();
        zatwierdz(f);
    }));
    r = edit().exec(QStringLiteral("SELECT POTWIERDZONA, DATAPOTWIERDZENIA FROM RV_NOTY_KORYGUJACE WHERE ID = %1")
                        .arg(potwierdzona));
    EXPECT_EQ(r.value(0).toInt(), 0);
    EXPECT_TRUE(r.value(1).isNull());
    EXPECT_TRUE(p.messages().isEmpty());
}

TEST_P(CorrectionNotesWindows, TheEntryListShowsItsNotesAndPrintingClosesIt)
{
    nota(Zakup, QStringLiteral("NK/2/2024"), QDate(2024, 4, 9));
    const int pierwsza = nota(Zakup, QStringLiteral("NK/1/2024"), QDate(2024, 4, 2));
    nota(Sprzedaz, QStringLiteral("NK/9/2024"), QDate(2024, 4, 1));
    vat::ParametryNotKorygujacych p;
    p.IdDokumentu = Zakup;
    p.Kontrahent = QStringLiteral("Hurtownia Żuraw sp. z o.o.");
    p.NIPKontrahenta = QStringLiteral("5260250274");
    p.AdresKontrahenta = QStringLiteral("ul. Długa 5, 00-001 Warszawa");
    p.NumerFaktury = QStringLiteral("FV/12/2024");
    p.DataFaktury = QDate(2024, 3, 28);
    p.Kierunek = 2;
    vat_ui::DodajParametryNotKorygujacych(p);
    EXPECT_EQ(KierunekBiezacegoZapisu, 2);

    QStringList wiersze, etykiety;
    bool przyciski = false;
    int wynik = -1;
    qx::test::gdyOtwarte<TFListaNotKorygujacych>([&](TFListaNotKorygujacych* okno) {
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Lista not korygujących"));
        EXPECT_TRUE(okno->BOK->isHidden());
        EXPECT_EQ(okno->BAnuluj->text(), QStringLiteral("Zamknij"));
        for (const char* nazwa : {"LNumerFaktury", "LDataFaktury", "LKontrahent", "LNIPKontrahenta", "LAdresKontrahenta"})
            if (auto* l = okno->findChild<QLabel*>(QString::fromLatin1(nazwa)))
                etykiety << l->text();
        for (int i = 0; i < okno->Lista->rowCount(); ++i)
            wiersze << okno->Lista->item(i, 0)->text() + u' ' + okno->Lista->item(i, 1)->text();
        przyciski = okno->BPopraw->isEnabled() && okno->BUsun->isEnabled() && okno->BDrukujNote->isEnabled();
        okno->Lista->setCurrentCell(0, 0);
        okno->BDrukujNote->click();
        wynik = okno->result();
    });
    vat_ui::PokazListeNotKorygujacych(nullptr);
    EXPECT_EQ(etykiety, (QStringList{QStringLiteral("FV/12/2024"), QStringLiteral("2024-03-28"),
                                     QStringLiteral("Hurtownia Żuraw sp. z o.o."), QStringLiteral("5260250274"),
                                     QStringLiteral("ul. Długa 5, 00-001 Warszawa")}));
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("NK/1/2024 2024-04-02"), QStringLiteral("NK/2/2024 2024-04-09")}));
    EXPECT_TRUE(przyciski);
    EXPECT_EQ(wynik, mrOk);
    ASSERT_EQ(drukowane.size(), 1);
    EXPECT_EQ(drukowane[0].raport, QStringLiteral("NotaKorygujaca"));
    EXPECT_EQ(drukowane[0].wariant, 1);
    EXPECT_EQ(drukowane[0].parametry,
              (QVariantList{pierwsza, 1, QStringLiteral("Hurtownia Żuraw sp. z o.o."),
                            QStringLiteral("ul. Długa 5, 00-001 Warszawa"), QStringLiteral("5260250274"),
                            QStringLiteral("FV/12/2024"), QDate(2024, 3, 28), 2}));
    // The parameters went with the window.
    EXPECT_FALSE(TListaParametrow::Pobierz(QStringLiteral("IDDokumentu"), LicznikFormatek + 1).isValid());
}

TEST_P(CorrectionNotesWindows, AnEmptyEntryListOffersOnlyTheAddAndSeesTheEntrysTransaction)
{
    vat::ParametryNotKorygujacych p;
    p.IdDokumentu = Sprzedaz;
    vat_ui::DodajParametryNotKorygujacych(p);
    TFListaNotKorygujacych okno;
    EXPECT_EQ(okno.Lista->rowCount(), 0);
    EXPECT_TRUE(okno.BDodaj->isEnabled());
    EXPECT_FALSE(okno.BPopraw->isEnabled());
    EXPECT_FALSE(okno.BUsun->isEnabled());
    EXPECT_FALSE(okno.BDrukujNote->isEnabled());
    okno.BDrukujClick();
    EXPECT_TRUE(drukowane.isEmpty());

    // A note written inside the entry form's transaction is listed.
    qx::db::Connection& c = dm->EditConnection.Physical();
    c.begin();
    c.exec(QStringLiteral("INSERT INTO RV_NOTY_KORYGUJACE (ID_ZAPISU, NUMER, DATA_WYSTAWIENIA) VALUES (10, 'W/1', ?)"),
           qx::db::Params(QVariantList{QDate(2024, 4, 1)}));
    okno.Wczytaj();
    EXPECT_EQ(okno.Lista->rowCount(), 1);
    EXPECT_TRUE(okno.BPopraw->isEnabled());
    c.rollback();
    okno.Wczytaj();
    EXPECT_EQ(okno.Lista->rowCount(), 0);
}

TEST_P(CorrectionNotesWindows, TheEntryListAddsEditsAndDeletesItsNotes)
{
    vat::ParametryNotKorygujacych p;
    p.IdDokumentu = Sprzedaz;
    p.Kierunek = 1;
    vat_ui::DodajParametryNotKorygujacych(p);
    TFListaNotKorygujacych okno;
    RecordingPresenter pytania({IDYES});
    qx::test::gdyOtwarte<TFNotaKorygujaca>([](TFNotaKorygujaca* f) {
        f->MBylo->setPlainText(QString(600, u'x'));
        zapisz(f, QStringLiteral("N/5"), QDate(2024, 4, 2));
    });
    okno.BDodajClick();
    ASSERT_EQ(okno.Lista->rowCount(), 1);
    EXPECT_EQ(okno.Lista->item(0, 0)->text(), QStringLiteral("N/5"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT ID_ZAPISU FROM RV_NOTY_KORYGUJACE")).toInt(), Sprzedaz);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT BYLO FROM RV_NOTY_KORYGUJACE")).toString().size(), 500);
    // Enter in the grid edits the current note.
    qx::test::gdyOtwarte<TFNotaKorygujaca>([](TFNotaKorygujaca* f) { zapisz(f, QStringLiteral("N/6"), QDate(2024, 4, 3)); });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(okno.Lista, &enter);
    EXPECT_EQ(okno.Lista->item(0, 0)->text(), QStringLiteral("N/6"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT ID_ZAPISU FROM RV_NOTY_KORYGUJACE")).toInt(), Sprzedaz);
    okno.BUsunClick();
    EXPECT_EQ(okno.Lista->rowCount(), 0);
    EXPECT_EQ(liczbaNot(), 0);
}

TEST_P(CorrectionNotesWindows, TheListWindowTakesTheEntrysDirectionAndPrintsFromTheEntry)
{
    const int nk1 = nota(Zakup, QStringLiteral("NK/1"), QDate(2024, 4, 1));
    const int nk2 = nota(Zakup, QStringLiteral("NK/2"), QDate(2024, 4, 2));
    nota(ZakupInnejFirmy, QStringLiteral("NK/3"), QDate(2024, 4, 2));
    // An entry form last left a sale: the note's entry is a purchase.
    KierunekBiezacegoZapisu = 1;
    TFNotyKorygujaceB lista;
    lista.BRokFiltruj->setChecked(false);
    lista.DBGrid->Init();
    QList<qint64> id;
    for (int r = 0; r < lista.DBGrid->model()->rowCount(); ++r)
        id << lista.DBGrid->Model()->IdAt(r).value_or(0);
    EXPECT_EQ(id, (QList<qint64>{nk1, nk2}));
    EXPECT_TRUE(lista.BInsert->isHidden());
    EXPECT_TRUE(lista.BDel->isHidden());
    EXPECT_FALSE(lista.BDrukuj->isHidden());
    EXPECT_FALSE(lista.mDodaj->isVisible());
    EXPECT_FALSE(lista.mUsun->isVisible());
    EXPECT_FALSE(lista.BDel->isEnabled());
    EXPECT_FALSE(lista.BSelect->isEnabled());

    ASSERT_TRUE(lista.DBGrid->LocateId(nk2));
    RecordingPresenter p({IDNO});
    bool otwarta = false;
    bool zablokowanyZapis = true, zablokowanaNota = false;
    qx::test::gdyOtwarte<TFNotaKorygujaca>([&](TFNotaKorygujaca* f) {
        EXPECT_EQ(f->Kierunek, 2);
        if (GetParam() == qx::db::Engine::PostgreSQL) {
            // Another session: the entry stays free, the note is held.
            const auto wolny = [this](const QString& tabela, int klucz) {
                try {
                    qx::test::serverExec(QStringLiteral("SELECT ID FROM %1 WHERE ID = %2 FOR UPDATE NOWAIT")
                                             .arg(tabela)
                                             .arg(klucz),
                                         testDatabase().profile().database);
                    return true;
                } catch (const std::exception&) {
                    return false;
                }
            };
            zablokowanyZapis = !wolny(QStringLiteral("RV_ZAPIS"), Zakup);
            zablokowanaNota = !wolny(QStringLiteral("RV_NOTY_KORYGUJACE"), nk2);
        }
        f->ENumer->setText(QStringLiteral("NK/1"));
        f->BOK->click();
        otwarta = f->isVisible();
        f->BAnuluj->click();
    });
    lista.BUpdate->click();
    EXPECT_TRUE(otwarta);
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_TRUE(p.messages()[0].text.startsWith(QStringLiteral("W systemie już istnieje nota korygująca")));
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        EXPECT_FALSE(zablokowanyZapis);
        EXPECT_TRUE(zablokowanaNota);
    }
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NUMER FROM RV_NOTY_KORYGUJACE WHERE ID = %1").arg(nk2)).toString(),
              QStringLiteral("NK/2"));
    EXPECT_EQ(dm->EditConnection.Physical().transactionDepth(), 0);

    lista.BDrukuj->click();
    ASSERT_EQ(drukowane.size(), 1);
    EXPECT_EQ(drukowane[0].parametry,
              (QVariantList{nk2, 1, QStringLiteral("Żuraw sp. z o.o."), QStringLiteral("ul. Długa 5"),
                            QStringLiteral("5260250274"), QStringLiteral("FZ/1"), QDate(2024, 3, 6), 2}));
}

TEST_P(CorrectionNotesWindows, TheListWindowPrintsOnlyWithRows)
{
    nota(ZakupInnejFirmy, QStringLiteral("NK/3"), QDate(2024, 4, 2));
    TFNotyKorygujaceB lista;
    lista.BRokFiltruj->setChecked(false);
    lista.DBGrid->Init();
    EXPECT_EQ(lista.DBGrid->model()->rowCount(), 0);
    EXPECT_FALSE(lista.BDrukuj->isEnabled());
    EXPECT_FALSE(lista.BUpdate->isEnabled());
    lista.BDrukujClick();
    EXPECT_TRUE(drukowane.isEmpty());
}

// The picture is of a new note of a sale, confirmed: its date box shows
// beside the box ticked. Taken when the screenshot folder exists.
TEST_P(CorrectionNotesWindows, TheNoteFormScreenshot)
{
    KierunekBiezacegoZapisu = 1;
    QString tytul;
    bool dataPrzed = true, dataPo = false, obraz = false;
    dodaj(Sprzedaz, [&](TFNotaKorygujaca* f) {
        tytul = f->windowTitle();
        f->ENumer->setText(QStringLiteral("NK/7/2024"));
        dataPrzed = f->EDataPotwierdzenia->isVisible();
        f->CBPotwierdzona->click();
        dataPo = f->EDataPotwierdzenia->isVisible();
        f->MBylo->setPlainText(QStringLiteral("Nabywca: Żuraw sp. z o.o., ul. Krótka 1"));
        f->MMaByc->setPlainText(QStringLiteral("Nabywca: Żuraw sp. z o.o., ul. Długa 5"));
        f->MUwagi->setPlainText(QStringLiteral("Błędny adres nabywcy"));
        const QPixmap zdjecie = f->grab();
        obraz = !zdjecie.isNull();
        qx::test::SaveScreenshot(zdjecie, QStringLiteral("nota-korygujaca.png"));
        RecordingPresenter p({IDNO});   // "Czy chcesz zapisać zmiany ?"
        f->BAnuluj->click();
    });
    EXPECT_EQ(tytul, QStringLiteral("Dodawanie nowej noty korygującej "));
    EXPECT_FALSE(dataPrzed);
    EXPECT_TRUE(dataPo);
    EXPECT_TRUE(obraz);
    EXPECT_EQ(liczbaNot(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, CorrectionNotesWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse_ui::correction_notes_windows_test
