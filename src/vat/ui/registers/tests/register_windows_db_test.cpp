// SPDX-License-Identifier: GPL-3.0-or-later
// The register windows as the program opens them, on each engine: the
// definition form saving through the record operations (a table of the
// saved columns), its refusals and the save right, the list's delete check,
// merge and split with their messages and a forced failure, the menu
// rebuild and the one structure window of the list.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "rights_windows_fixture.h"
#include "shell/context/context_view.h"
#include "support/qt_printers.h"
#include "support/when_modal.h"
#include "framework/parameter_list.h"
#include "support/screenshots.h"
#include "vat/registers/register_merge.h"
#include "vat/registers/register_tree.h"
#include "vat_ui/registers/register_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace qx::test {
namespace register_windows {
namespace {

using namespace qx::vat_ui;

// A main window as the list sees it: counts the menu rebuilds.
class OknoGlowne : public QWidget, public TWidokKontekstu {
public:
    // The list finds this object by walking up its parents in poZmianie(), so the tests that count
    // rebuilds pass it as the parent of the list.
    int przebudowy = 0;
    void ZbudujMenuUdzialowcowFirmy() override { ++przebudowy; }
};

// A merge that fails after it has moved the entries.
qx::db::Result scalIPrzerwij(qx::db::Connection& c, const QVariantList& a)
{
    // The real merge runs first, so rows have already moved when the exception comes. That lets
    // the test see whether they return to where they were.
    qx::vat::ScalRejestryVAT(c, a.value(0).toLongLong(), a.value(1).toLongLong());
    throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("Przerwane scalanie"));
}

// The texts in the order shown, so that one comparison checks wording, number and order of the
// messages.
QStringList teksty(const RecordingPresenter& p)
{
    QStringList t;
    for (const auto& m : p.messages())
        t << m.text;
    return t;
}

class VatRegisterWindows : public qx::test::RightsWindowsDbTest {
protected:
    // Sets up firm 3 with a business kind of 1 since the year 2000, and March 2024 as the current
    // month. The tests share this firm; rejestr() and zapis() write it into each row.
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        // A fatal failure in the base SetUp() returns from that function alone, so it has to be
        // checked here before the database is used.
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_MIESIAC_AKTUALNY) values (3, 'Firma 3', ?)"),
             {QDate(2024, 3, 1)});
        exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (3, 2000, 1)"));
        enterFirm(3);
        // The edit form hands this value to its model in the constructor, so it has to be set
        // before any form is opened.
        AktualnaFirma.IdRodzaju = 1;
        AktualnyRok = 2024;
        AktualnyMiesiac = QDate(2024, 3, 1);
    }
    // The year and month are globals that outlive the fixture; they are reset so the next test
    // does not inherit them.
    void TearDown() override
    {
        AktualnyRok = 0;
        AktualnyMiesiac = QDate();
        RightsWindowsDbTest::TearDown();
    }
    // Writes a register straight to the table, past the form. Numbering mode and start number are
    // stored as 0, values the form itself does not produce, which the edit test relies on.
    void rejestr(int id, const QString& nazwa, int wariant, int rodzaj, int tryb, int przeniesienie, int numer = 0)
    {
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, TRYB_ODLICZENIA, "
                            "PRZENIESIENIE_ZAPISU, TRYB_NUMERACJI, NR_STARTOWY, WYDRUK_NUMERU_ZAPISU) "
                            "values (?, 3, ?, ?, ?, ?, ?, 0, 0, ?)"),
             {id, nazwa, wariant, rodzaj, tryb, przeniesienie, numer});
    }
    void zapis(int id, int rejestr, int korekta)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, KOREKTA) values (?, 3, ?, ?)"),
             {id, rejestr, korekta});
    }
    // Where each entry lies, as "register:entry" in entry order. "1:1 2:2" becomes "1:1 1:2" once
    // entry 2 has moved to register 1.
    QString zapisy()
    {
        QStringList t;
        for (auto r = edit().exec(QStringLiteral("select ID_REJESTRU_VAT, ID from RV_ZAPIS order by ID")); !r.eof(); r.next())
            t << r.value(0).toString() + u':' + r.value(1).toString();
        return t.join(u' ');
    }
    // The saved row's columns as "COLUMN=value" in the order asked.
    QString wiersz(const QString& warunek, const QStringList& kolumny)
    {
        auto r = edit().exec(QStringLiteral("select ") + kolumny.join(u',') + QStringLiteral(" from RV_REJESTR_VAT where ")
                             + warunek);
        // A missing row gives a text that matches no expected one, so the comparison fails with a
        // readable message.
        if (r.eof())
            return QStringLiteral("brak");
        QStringList t;
        for (int i = 0; i < kolumny.size(); ++i)
            t << kolumny[i] + u'=' + r.value(i).toString();
        return t.join(u' ');
    }
    // Opens the list as a child of rodzic and waits up to five seconds for its data, as the grid
    // does not have to be active right after show(). The window deletes itself on close(), so the
    // tests do not free it.
    TFRejestrVATB* lista(QWidget* rodzic)
    {
        auto* o = new TFRejestrVATB(rodzic);
        o->setAttribute(Qt::WA_DeleteOnClose);
        // The test's one database: the record operations run on its command.
        o->Polecenie = &dm->EditCommand;
        o->show();
        EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        return o;
    }
};

// Each case drives a new form by its widgets, saves it through AddRecord() and compares the stored
// row with a text of fourteen columns.
TEST_P(VatRegisterWindows, TheFormSavesTheColumnsOfWhatWasClicked)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void(TFRejestrVAT*)> kroki;
        const char* oczekiwane;
    };
    const QStringList kolumny = {QStringLiteral("ID_FIRMY"),
                                 QStringLiteral("WARIANT_VAT7"),
                                 QStringLiteral("WARIANT_VAT7_TEKST"),
                                 QStringLiteral("RODZAJ_DOKUMENTU"),
                                 QStringLiteral("RODZAJ_DOKUMENTU_TEKST"),
                                 QStringLiteral("PRZENIESIENIE_ZAPISU"),
                                 QStringLiteral("PRZENIESIENIE_ZAPISU_TEKST"),
                                 QStringLiteral("TRYB_NUMERACJI"),
                                 QStringLiteral("NR_STARTOWY"),
                                 QStringLiteral("TRYB_ODLICZENIA"),
                                 QStringLiteral("WYDRUK_KONTRAHENTA"),
                                 QStringLiteral("WYDRUK_SUMY_BRUTTO"),
                                 QStringLiteral("WYDRUK_NUMERU_ZAPISU"),
                                 QStringLiteral("MARZA")};
    // setCurrentIndex() does not emit activated(), which is the signal the form listens to, so it
    // is sent by hand as a user's choice would.
    const auto wariant = [](TFRejestrVAT* f, int i) {
        f->CWariantVAT7->setCurrentIndex(i);
        emit f->CWariantVAT7->activated(i);
    };
    // The first case clicks nothing and so pins down the defaults: variant 1, both document kinds
    // (3), yearly numbering (2), start number 1. There WYDRUK_NUMERU_ZAPISU is 0, while the other
    // three cases expect 1.
    const Przypadek przypadki[] = {
        {"Nowy", [](TFRejestrVAT*) {},
         "ID_FIRMY=3 WARIANT_VAT7=1 WARIANT_VAT7_TEKST=Dostawa towarów/usług RODZAJ_DOKUMENTU=3 "
         "RODZAJ_DOKUMENTU_TEKST=pierwotne i korygujące PRZENIESIENIE_ZAPISU=0 PRZENIESIENIE_ZAPISU_TEKST= "
         "TRYB_NUMERACJI=2 NR_STARTOWY=1 TRYB_ODLICZENIA=0 WYDRUK_KONTRAHENTA=1 WYDRUK_SUMY_BRUTTO=1 "
         "WYDRUK_NUMERU_ZAPISU=0 MARZA=0"},
        {"Zakupy",
         [wariant](TFRejestrVAT* f) {
             // Ticking Towary and Koszty gives the expected transfer value 6, which is 2 plus 4,
             // and BMiesieczna gives numbering mode 1.
             wariant(f, 2);
             f->CBKoszty->click();
             f->CBTowary->click();
             f->BMiesieczna->click();
         },
         "ID_FIRMY=3 WARIANT_VAT7=2 WARIANT_VAT7_TEKST=Nabycie - pozostałe RODZAJ_DOKUMENTU=3 "
         "RODZAJ_DOKUMENTU_TEKST=pierwotne i korygujące PRZENIESIENIE_ZAPISU=6 PRZENIESIENIE_ZAPISU_TEKST=towary i koszty "
         "TRYB_NUMERACJI=1 NR_STARTOWY=1 TRYB_ODLICZENIA=7 WYDRUK_KONTRAHENTA=1 WYDRUK_SUMY_BRUTTO=1 "
         "WYDRUK_NUMERU_ZAPISU=1 MARZA=0"},
        {"Marża",
         [](TFRejestrVAT* f) {
             f->CBSprzedaz->click();
             f->cbMarza->click();
             // A new definition has both kinds ticked, so this click clears Korygujace and 3
             // becomes 1.
             f->CBKorygujace->click();
             // No handler of the form listens to the spin box. The 40 reaches the row because
             // zbierz() runs once more on saving.
             f->ENumerStartowy->setValue(40);
         },
         "ID_FIRMY=3 WARIANT_VAT7=1 WARIANT_VAT7_TEKST=Dostawa towarów/usług RODZAJ_DOKUMENTU=1 "
         "RODZAJ_DOKUMENTU_TEKST=pierwotne PRZENIESIENIE_ZAPISU=1 PRZENIESIENIE_ZAPISU_TEKST=sprzedaż "
         "TRYB_NUMERACJI=2 NR_STARTOWY=40 TRYB_ODLICZENIA=0 WYDRUK_KONTRAHENTA=1 WYDRUK_SUMY_BRUTTO=1 "
         "WYDRUK_NUMERU_ZAPISU=1 MARZA=1"},
        {"Środki trwałe",
         [wariant](TFRejestrVAT* f) {
             wariant(f, 2);
             f->CBKoszty->click();
             // Koszty was ticked under variant 2. Moving to variant 4 must disable the box and
             // also drop its value, so the row expects a transfer of 0 and not 4.
             wariant(f, 4);
             EXPECT_FALSE(f->CBKoszty->isEnabled());
             EXPECT_FALSE(f->CBSprzedaz->isEnabled());
         },
         "ID_FIRMY=3 WARIANT_VAT7=4 WARIANT_VAT7_TEKST=Nabycie ŚT - WNT RODZAJ_DOKUMENTU=3 "
         "RODZAJ_DOKUMENTU_TEKST=pierwotne i korygujące PRZENIESIENIE_ZAPISU=0 PRZENIESIENIE_ZAPISU_TEKST= "
         "TRYB_NUMERACJI=2 NR_STARTOWY=1 TRYB_ODLICZENIA=7 WYDRUK_KONTRAHENTA=1 WYDRUK_SUMY_BRUTTO=1 "
         "WYDRUK_NUMERU_ZAPISU=1 MARZA=0"},
    };
    for (const Przypadek& p : przypadki) {
        // One prepared answer, Yes, for the question each save asks about the changed
        // configuration.
        RecordingPresenter komunikaty({IDYES});
        const QString nazwa = QString::fromUtf8(p.nazwa);
        // Set up before AddRecord(), because that call returns after the form has closed; the
        // steps run while the form is open.
        gdyOtwarte<TFRejestrVAT>([&p, nazwa](TFRejestrVAT* f) {
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowego rejestru "));
            f->ENazwa->setText(nazwa);
            // The header label follows the name field through textChanged().
            EXPECT_EQ(f->LName->text(), nazwa);
            p.kroki(f);
            f->Zatwierdz();
        });
        const QString id = AddRecord(*dm, 6, nullptr, &dm->EditCommand, true, true);
        EXPECT_FALSE(id.isEmpty()) << p.nazwa;
        EXPECT_EQ(wiersz(QStringLiteral("ID = ") + QString::number(id.toInt()), kolumny), QString::fromUtf8(p.oczekiwane))
            << p.nazwa;
        // Exactly one question per save, and no other message.
        EXPECT_EQ(teksty(komunikaty), QStringList{qx::vat::PytanieOZmianieKonfiguracji()}) << p.nazwa;
    }
    // The four cases save into the same database, so none may overwrite the row of another.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_REJESTR_VAT where ID_FIRMY = 3")).toInt(), 4);
}

// The stored row has numbering mode 0, start number 0 and spaces around the name. The form shows
// neither numbering button checked, 1 as the start number and a trimmed name; the save then writes
// -1, 1 and "Zakupy".
TEST_P(VatRegisterWindows, AnEditKeepsTheStoredEntryNumberBoxAndSavesAnUnknownNumberingAsMinusOne)
{
    rejestr(7, QStringLiteral("  Zakupy  "), 2, 3, 7, 0);
    RecordingPresenter komunikaty({IDYES});
    gdyOtwarte<TFRejestrVAT>([](TFRejestrVAT* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Edycja danych rejestru Zakupy"));
        EXPECT_EQ(f->ENazwa->text(), QStringLiteral("Zakupy"));
        EXPECT_EQ(f->ENumerStartowy->value(), 1);
        EXPECT_FALSE(f->BRoczna->isChecked());
        EXPECT_FALSE(f->BMiesieczna->isChecked());
        EXPECT_TRUE(f->CStruktura->isEnabled());
        // Turns the transfer value from 0 into 4. WYDRUK_NUMERU_ZAPISU is still expected to be 0,
        // unlike in a new register, where the same kind of click ends with 1.
        f->CBKoszty->click();
        f->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 6, nullptr, &dm->EditCommand, true, QStringLiteral("7"), true));
    EXPECT_EQ(wiersz(QStringLiteral("ID = 7"), {QStringLiteral("NAZWA"), QStringLiteral("TRYB_NUMERACJI"),
                                               QStringLiteral("NR_STARTOWY"), QStringLiteral("PRZENIESIENIE_ZAPISU"),
                                               QStringLiteral("WYDRUK_NUMERU_ZAPISU"), QStringLiteral("TRYB_ODLICZENIA")}),
              QStringLiteral("NAZWA=Zakupy TRYB_NUMERACJI=-1 NR_STARTOWY=1 PRZENIESIENIE_ZAPISU=4 "
                             "WYDRUK_NUMERU_ZAPISU=0 TRYB_ODLICZENIA=7"));
}

TEST_P(VatRegisterWindows, ASaveWithoutDocumentKindsOrAnsweredNoStaysOpen)
{
    // Answers in order: OK for the missing document kinds, No to the first question, Yes to the
    // second.
    RecordingPresenter komunikaty({IDOK, IDNO, IDYES});
    gdyOtwarte<TFRejestrVAT>([](TFRejestrVAT* f) {
        // Both boxes start ticked, so these two clicks clear them and leave no document kind to
        // save. The later click on Korygujace brings one back.
        f->CBPierwotne->click();
        f->CBKorygujace->click();
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->CBKorygujace->click();
        f->Zatwierdz();
        // Answering No must leave the form open with its contents, so the same form can be saved
        // by the next call.
        EXPECT_TRUE(f->isVisible());
        f->Zatwierdz();
    });
    EXPECT_FALSE(AddRecord(*dm, 6, nullptr, &dm->EditCommand, true, true).isEmpty());
    EXPECT_EQ(teksty(komunikaty), (QStringList{QStringLiteral("Podaj rodzaj dokumentów"),
                                               qx::vat::PytanieOZmianieKonfiguracji(),
                                               qx::vat::PytanieOZmianieKonfiguracji()}));
    EXPECT_EQ(scalar(QStringLiteral("select RODZAJ_DOKUMENTU_TEKST from RV_REJESTR_VAT")).toString(),
              QStringLiteral("korygujące"));
}

// The same form for two users: 1000001 may save, 1000002 may not.
TEST_P(VatRegisterWindows, SaveNeedsTheRegisterRight)
{
    addUser(1000002, {7});
    for (const int uzytkownik : {1000002, 1000001}) {
        login(uzytkownik);
        TFRejestrVAT f;
        // The right is checked in showEvent(), so the button tells nothing until the form has been
        // shown.
        f.show();
        EXPECT_EQ(f.BOK->isEnabled(), uzytkownik == 1000001) << uzytkownik;
        f.reject();
    }
}

// Register 2 alone meets both parts of the condition. Register 1 has kind 1, and 1 & 2 is 0;
// register 3 has the bit but variant 2.
TEST_P(VatRegisterWindows, APickersMainFilterLeavesOnlyItsRegisters)
{
    rejestr(1, QStringLiteral("Sprzedaż pierwotna"), 1, 1, 0, 1);
    rejestr(2, QStringLiteral("Sprzedaż korekty"), 1, 2, 0, 1);
    rejestr(3, QStringLiteral("Zakup"), 2, 3, 0, 4);
    OknoGlowne glowne;
    // Added before the list is created, since the list reads it while building its filter. The
    // second list below gets no such parameter and shows register 3 as well.
    TListaParametrow::Dodaj(QStringLiteral("AddToMainFilter"),
                            QStringLiteral("wariant_vat7 = 1 and rodzaj_dokumentu & 2 >0 "));
    TFRejestrVATB* okno = lista(&glowne);
    EXPECT_TRUE(okno->DBGrid->LocateId(2));
    EXPECT_FALSE(okno->DBGrid->LocateId(1));
    EXPECT_FALSE(okno->DBGrid->LocateId(3));
    okno->close();
    // Without the parameter every register of the firm.
    TFRejestrVATB* wszystkie = lista(&glowne);
    EXPECT_TRUE(wszystkie->DBGrid->LocateId(1));
    EXPECT_TRUE(wszystkie->DBGrid->LocateId(3));
    wszystkie->close();
}

TEST_P(VatRegisterWindows, DeleteIsRefusedWhileTheRegisterHoldsEntries)
{
    rejestr(1, QStringLiteral("Pełny"), 1, 3, 0, 1);
    rejestr(2, QStringLiteral("Pusty"), 1, 3, 0, 1);
    zapis(1, 1, 0);
    OknoGlowne glowne;
    TFRejestrVATB* okno = lista(&glowne);
    ASSERT_TRUE(okno->DBGrid->LocateId(1));
    {
        // No answers are prepared: the refusal is a notice and the delete question must not come
        // up.
        RecordingPresenter p;
        okno->BDel->click();
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_TRUE(p.messages()[0].text.contains(qx::vat::BladUsunieciaRejestru()));
        EXPECT_TRUE(p.messages()[0].text.contains(qx::vat::WyjasnienieUsunieciaRejestru()));
        EXPECT_EQ(p.messages()[0].caption, QStringLiteral("Błąd"));
    }
    // Marked with an empty one, it is refused all the same.
    okno->DBGrid->SetMarkedIds({1, 2});
    {
        // Yes is ready in case the delete question should appear. A single message shows that it
        // stopped at the refusal, and the row count below confirms it.
        RecordingPresenter p({IDYES});
        okno->BDel->click();
        EXPECT_EQ(p.messages().size(), 1);
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_REJESTR_VAT")).toInt(), 2);
    // A refused delete returns before poZmianie(), so the menu is not rebuilt.
    EXPECT_EQ(glowne.przebudowy, 0);
    // Marks win over the current row, so they have to be cleared before the delete can apply to
    // register 2 alone.
    okno->DBGrid->SetMarkedIds({});
    ASSERT_TRUE(okno->DBGrid->LocateId(2));
    {
        RecordingPresenter p({IDYES});
        okno->BDel->click();
        // An empty register brings up just the base class's delete question, and the Yes removes
        // one row and rebuilds the menu once.
        EXPECT_EQ(teksty(p), QStringList{PytanieOUsuniecie(6, 0)});
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_REJESTR_VAT")).toInt(), 1);
    EXPECT_EQ(glowne.przebudowy, 1);
    okno->close();
}

// Registers 1 and 2 differ only in name and document kind and can be merged. Register 3 has
// another variant (5 against 2) and another deduction mode (1 against 7), so it cannot join
// register 1.
TEST_P(VatRegisterWindows, MergeNeedsTwoAlikeRegistersAndMovesTheEntries)
{
    rejestr(1, QStringLiteral("Zakupy"), 2, 1, 7, 6);
    rejestr(2, QStringLiteral("Zakupy korekty"), 2, 2, 7, 6);
    rejestr(3, QStringLiteral("Import"), 5, 3, 1, 6);
    rejestr(4, QStringLiteral("Sprzedaż"), 1, 3, 0, 1);
    zapis(1, 1, 0);
    zapis(2, 2, 1);
    OknoGlowne glowne;
    TFRejestrVATB* okno = lista(&glowne);
    const QString dwa = QStringLiteral("Można scalić jednorazowo dwa rejestry VAT !");
    // One mark is too few and three are too many; both end with the same message before any
    // comparison is made.
    for (const QSet<qint64>& znaczniki : {QSet<qint64>{1}, QSet<qint64>{1, 2, 3}}) {
        okno->DBGrid->SetMarkedIds(znaczniki);
        RecordingPresenter p;
        okno->BKombinuj->click();
        EXPECT_EQ(teksty(p), QStringList{dwa});
    }
    okno->DBGrid->SetMarkedIds({1, 3});
    {
        RecordingPresenter p;
        okno->BKombinuj->click();
        // Both differences are listed. The document kinds of 1 and 3 differ too, but are not
        // named, as differing kinds do not stop a merge.
        EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Wybrane rejestry VAT nie mogą zostać scalone, gdyż posiadają :"
                                                        "\nróżne warianty VAT-7\nróżne tryby odliczenia VAT")});
    }
    EXPECT_EQ(zapisy(), QStringLiteral("1:1 2:2"));

    // A failure after the entries moved is shown instead of the success text
    // and leaves every row as it was.
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_ScalIPrzerwij"), scalIPrzerwij);
    // The marks stay the same for the failing and the working merge below, with the higher id
    // given first.
    okno->DBGrid->SetMarkedIds({2, 1});
    {
        // Within this block the name of the merge procedure leads to the one that throws. The
        // block has to end before the real merge further down.
        PodstawionaProcedura podstawiona(QStringLiteral("RV_rejestr_vat_scal"), QStringLiteral("QX_TEST_ScalIPrzerwij"));
        RecordingPresenter p({IDYES});
        okno->BKombinuj->click();
        // The question and then the error; the success text must not follow a failure.
        ASSERT_EQ(p.messages().size(), 2);
        EXPECT_TRUE(p.messages()[1].text.contains(QStringLiteral("Przerwane scalanie"))) << p.messages()[1].text.toStdString();
        EXPECT_FALSE(p.messages()[1].text.contains(QStringLiteral("Scalanie rejestrów zostało zakończone")));
    }
    EXPECT_EQ(zapisy(), QStringLiteral("1:1 2:2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_REJESTR_VAT")).toInt(), 4);
    // The marks survive the failure, which is why the next block can click again without setting
    // them.
    EXPECT_EQ(okno->DBGrid->MarkedCount(), 2);
    EXPECT_EQ(glowne.przebudowy, 0);

    {
        RecordingPresenter p({IDYES});
        okno->BKombinuj->click();
        ASSERT_EQ(p.messages().size(), 2);
        EXPECT_TRUE(p.messages()[0].text.startsWith(QStringLiteral("Wybrane rejestry za chwilę zostaną scalone\n")));
        EXPECT_EQ(p.messages()[1].text, QStringLiteral("Scalanie rejestrów zostało zakończone.\nJeśli to konieczne skoryguj "
                                                       "nazwę nowego rejestru VAT\nDokonaj renumeracji rejestru VAT !\n"));
    }
    // Entry 2 has moved to register 1, the lower id. That register's kind has gone from 1 to 3,
    // because it now holds primary documents and corrections.
    EXPECT_EQ(zapisy(), QStringLiteral("1:1 1:2"));
    EXPECT_EQ(wiersz(QStringLiteral("ID = 1"), {QStringLiteral("RODZAJ_DOKUMENTU")}), QStringLiteral("RODZAJ_DOKUMENTU=3"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_REJESTR_VAT where ID = 2")).toInt(), 0);
    // After success the marks are gone, as one of them would name a deleted register, and the menu
    // has been rebuilt once in total.
    EXPECT_EQ(okno->DBGrid->MarkedCount(), 0);
    EXPECT_EQ(glowne.przebudowy, 1);
    okno->close();
}

// Nothing is marked in this test, so the shared button splits the current row. Register 101 has
// kind 1 and is refused; register 102 has kind 3 and can be split.
TEST_P(VatRegisterWindows, SplitTakesOnlyARegisterOfBothKinds)
{
    // Ids above the ones the database gives.
    rejestr(101, QStringLiteral("Pierwotne"), 1, 1, 0, 1);
    rejestr(102, QStringLiteral("Sprzedaż"), 1, 3, 0, 1);
    // One ordinary entry and one correction, so that the split has something to leave and
    // something to move.
    zapis(1, 102, 0);
    zapis(2, 102, 1);
    OknoGlowne glowne;
    TFRejestrVATB* okno = lista(&glowne);
    ASSERT_TRUE(okno->DBGrid->LocateId(101));
    {
        RecordingPresenter p;
        okno->BKombinuj->click();
        EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Tego rejestru nie można rozdzielić na rejestry dokumentów "
                                                        "pierwotnych i korekt")});
    }
    ASSERT_TRUE(okno->DBGrid->LocateId(102));
    {
        // Answering No ends after the question, with no result message and no new register.
        RecordingPresenter p({IDNO});
        okno->BKombinuj->click();
        EXPECT_EQ(p.messages().size(), 1);
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_REJESTR_VAT")).toInt(), 2);
    {
        RecordingPresenter p({IDYES});
        okno->BKombinuj->click();
        ASSERT_EQ(p.messages().size(), 2);
        // This split ends with the request to renumber under the warning caption, the branch taken
        // when the procedure returns a value other than 0.
        EXPECT_EQ(p.messages()[1].text,
                  QStringLiteral("Rozdzielanie rejestru zostało zakończone.\nDokonaj renumeracji rejestrów VAT !"));
        EXPECT_EQ(p.messages()[1].caption, QStringLiteral("Uwaga"));
    }
    // The correction, entry 2, has to lie in the new register, which is looked up by its name
    // because its id comes from the database.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ZAPIS z join RV_REJESTR_VAT r on r.ID = z.ID_REJESTRU_VAT "
                                    "where r.NAZWA = 'Sprzedaż - korekty' and z.ID = 2"))
                  .toInt(),
              1);
    EXPECT_EQ(glowne.przebudowy, 1);
    okno->close();
}

TEST_P(VatRegisterWindows, ShowTreeTwiceRebuildsTheOneWindow)
{
    // Covers primary documents alone, so the tree must show a gap for corrections under its
    // variant.
    rejestr(1, QStringLiteral("Sprzedaż"), 1, 1, 0, 1);
    rejestr(2, QStringLiteral("Zakupy towarów"), 2, 3, 1, 2);
    rejestr(3, QStringLiteral("Zakupy kosztów"), 2, 3, 1, 4);
    OknoGlowne glowne;
    TFRejestrVATB* okno = lista(&glowne);
    okno->BShowTree->click();
    // A QPointer turns null when the window is deleted, which the check after closing depends on.
    QPointer<TFRejestryTree> drzewo = okno->OtwarteDrzewo();
    ASSERT_TRUE(drzewo);
    const QString zrzut = qx::vat::ZrzutDrzewaRejestrow(drzewo->Drzewo());
    // Just the beginning is compared: the sales variant with register 1 under Pierwotne and a node
    // to fill in under Korygujące.
    EXPECT_TRUE(zrzut.startsWith(QStringLiteral("[V]Dostawa towarów/usług #1\n  [R] Pierwotne #1\n    Sprzedaż #0 {b}\n"
                                                "  [R] Korygujące #1\n    Uzupełnij !! #2 {bu}\n")))
        << zrzut.toStdString();
    EXPECT_EQ(drzewo->FT->topLevelItemCount(), 5);
    EXPECT_EQ(drzewo->windowTitle(), QStringLiteral("Drzewo Rejestrów"));
    // One engine is enough for the picture, since the window looks the same on each of them.
    if (GetParam() == qx::db::Engine::SQLite) {
        drzewo->resize(557, 371);
        SaveScreenshot(*drzewo, QStringLiteral("vat-registers-tree.png"));
    }

    // With kind 3 the register covers both groups, so the second click must show it directly under
    // the variant, without the two group nodes.
    exec(QStringLiteral("update RV_REJESTR_VAT set RODZAJ_DOKUMENTU = 3 where ID = 1"));
    okno->BShowTree->click();
    // Still the same window: the second click reloaded it and did not open another.
    EXPECT_EQ(okno->OtwarteDrzewo(), drzewo.data());
    EXPECT_TRUE(qx::vat::ZrzutDrzewaRejestrow(drzewo->Drzewo())
                    .startsWith(QStringLiteral("[V]Dostawa towarów/usług #1\n  Sprzedaż #0 {b}\n[V]")));
    drzewo->close();
    // Closing only schedules the deletion. The test sends the pending delete events itself, so the
    // window is really gone before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(drzewo);
    // The list has dropped its pointer through ZapomnijDrzewo(), so the next click opens a new
    // window instead of using the deleted one.
    EXPECT_EQ(okno->OtwarteDrzewo(), nullptr);
    okno->BShowTree->click();
    ASSERT_TRUE(okno->OtwarteDrzewo());
    okno->OtwarteDrzewo()->close();
    okno->close();
}

// Runs each test of the fixture once for every database engine that engines() returns, with the
// engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Db, VatRegisterWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace register_windows
} // namespace qx::test
