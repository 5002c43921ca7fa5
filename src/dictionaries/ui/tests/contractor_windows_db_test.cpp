// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor windows on both engines, opened through the record
// operations as the program opens them: a new contractor saved or
// cancelled with its contact and account, the save checks on their tabs,
// the register look-ups on the card, the group change (and a locked
// contractor of another firm on PostgreSQL), the picker frame's typing,
// leaving the NIP box and loading a stored counterparty, the import.
#include "app/registration_windows.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries/contractor_card.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "dictionaries_ui/contractor_card_ui.h"
#include "dictionaries_ui/contractor_list_ui.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/db_grid.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "rights_windows_fixture.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::dictionaries;
using namespace qx::dictionaries_ui;
using qx::db::LogicalConnection;

class ContractorWindows : public qx::test::RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        dm->ConnectionStrings.Set(2, testDatabase().profileText());
        exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values ('PL', 'Polska'), ('DE', 'Niemcy')"));
        exec(QStringLiteral("insert into waluty (sym_waluty, sym_kraju, nazwa) values ('PLN', 'PL', 'złoty')"));
        exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (1, 'PKO', '10201026')"));
        for (int f : {1, 2, 3})
            exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (%1, 'Firma %1')").arg(f));
        AktualnaFirma.Id = 1;
        AktualnyRok = 2024;
    }
    void TearDown() override
    {
        TypWlascicielaRachunku = IdWlascicielaRachunku = 0;
        FKontrahentBPopup()->hide();
        FKontrahentBPopup()->RamkaKontrahenta = nullptr;
        RightsWindowsDbTest::TearDown();
    }
    void kontrahent(int id, int firma, const QString& nazwa, const QString& nip, int platnik = 1)
    {
        exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, NIPL, "
                            "KOD_POCZTOWY, MIEJSCOWOSC, ULICA_LOKAL, ODBIORCA, PLATNIK_VAT, SYM_KRAJU) values "
                            "(%1, %2, '%3', '%3 pełna', '%4', '%5', '00-001', 'Warszawa', 'ul. A 1', 1, %6, 'PL')")
                 .arg(id)
                 .arg(firma)
                 .arg(nazwa, nip, NipBezKresek(nip))
                 .arg(platnik));
    }
    QString zZewnatrz(const QString& sql)
    {
        auto s = testDatabase().openSession();
        auto r = s->connection(LogicalConnection::Browse).exec(sql);
        return r.eof() ? QStringLiteral("<brak>") : r.value(0).toString();
    }
};

TEST_P(ContractorWindows, NewContractorKeepsOrDropsItsContactAndAccountWithTheCard)
{
    for (bool zapisz : {false, true}) {
        RecordingPresenter boxes({IDNO, IDNO, IDNO});
        gdyOtwarte<TFKontrahent>([&](TFKontrahent* k) {
            EXPECT_EQ(k->windowTitle(), QStringLiteral("Dodawanie nowego kontrahenta"));
            EXPECT_EQ(k->EKraj[0]->text(), QStringLiteral("Polska"));
            EXPECT_EQ(k->EKraj[1]->text(), QStringLiteral("[Wybierz]"));
            EXPECT_EQ(k->EUlicaLokal[0]->text(), QStringLiteral("ul. "));
            EXPECT_FALSE(k->BWprowadzZmiany->isEnabled());
            k->ENazwaKrotka->setText(QStringLiteral("ABC"));
            k->ENazwaPelna->setPlainText(QStringLiteral("ABC\r\nspółka z o.o."));
            k->ENip->setText(QStringLiteral("526-025-09-95"));
            EXPECT_TRUE(k->BWprowadzZmiany->isEnabled());
            k->CPlatnikVAT->setChecked(true);
            k->COdbiorca->setChecked(true);
            k->PageControl->setCurrentWidget(k->TabKontakty);
            gdyOtwarte<TFKontakt>([&](TFKontakt* c) {
                EXPECT_EQ(c->windowTitle(), QStringLiteral("Dodawanie kontaktu"));
                EXPECT_EQ(c->LName->text(), QStringLiteral("ABC"));
                c->ENazwisko->setText(QStringLiteral("Nowak"));
                c->Zatwierdz();
            });
            k->Kontakty->BInsert->click();
            EXPECT_EQ(k->Kontakty->DBGrid->Model()->rowCount(), 1);
            EXPECT_TRUE(k->BDomyslny->isEnabled());
            gdyOtwarte<TFRachunek>([&](TFRachunek* r) {
                r->ERach1->setText(QStringLiteral("10201026"));
                r->ERach2->setText(QStringLiteral("1234"));
                r->Zatwierdz();
                if (r->isVisible()) {
                    ADD_FAILURE() << "the account stayed open: "
                                  << (boxes.messages().isEmpty() ? std::string() : boxes.messages().last().text.toStdString());
                    r->reject();
                }
            });
            k->FrKonta1->BInsert->click();
            // Nothing of the new contractor is seen by others yet.
            EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from KONTAKT")), QStringLiteral("0"));
            if (zapisz)
                k->Zatwierdz();
            else
                k->BAnuluj->click();
        });
        const QString id = AddRecord(*dm, TypKontrahenta, nullptr, nullptr, true, false);
        EXPECT_EQ(id.isEmpty(), !zapisz);
        const QString n = zapisz ? QStringLiteral("1") : QStringLiteral("0");
        EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from KONTRAHENT")), n) << zapisz;
        EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from KONTAKT")), n) << zapisz;
        EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from RACHUNEK_KONTRAHENTA")), n) << zapisz;
        if (!zapisz)
            continue;
        EXPECT_EQ(zZewnatrz(QStringLiteral("select NAZWA_PELNA || '|' || NIP || '|' || NIPL || '|' || SYM_KRAJU_KOR || '|' "
                                           "|| coalesce(UWAGI, 'NULL') || '|' || RV_ID_ZDARZENIA || '|' || ID_FIRMY "
                                           "from KONTRAHENT")),
                  QStringLiteral("ABC spółka z o.o.|526-025-09-95|5260250995|PL|NULL|0|1"));
        EXPECT_EQ(zZewnatrz(QStringLiteral("select DOMYSLNY from KONTAKT")), QStringLiteral("1"));
        EXPECT_EQ(OstatniKontrahent.Id, id.toInt());
        EXPECT_EQ(OstatniKontrahent.NIP, QStringLiteral("526-025-09-95"));
    }
}

// F10 pressed in the short name saves as leaving the field would: the full
// name takes the short one.
TEST_P(ContractorWindows, F10InTheShortNameSavesWithTheFullNameFilled)
{
    RecordingPresenter boxes;
    gdyOtwarte<TFKontrahent>([&](TFKontrahent* k) {
        k->COdbiorca->setChecked(true);
        k->ENazwaKrotka->setFocus();
        QTest::keyClicks(k->ENazwaKrotka, QStringLiteral("Hurtownia"));
        QTest::keyClick(k->ENazwaKrotka, Qt::Key_F10);
        if (k->isVisible()) {
            ADD_FAILURE() << (boxes.messages().isEmpty() ? std::string() : boxes.messages().last().text.toStdString());
            boxes.answer(IDNO);
            k->BAnuluj->click();
        }
    });
    AddRecord(*dm, TypKontrahenta, nullptr, nullptr, true, false);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select NAZWA || '|' || NAZWA_PELNA from KONTRAHENT")),
              QStringLiteral("Hurtownia|Hurtownia"));
}

TEST_P(ContractorWindows, SaveChecksStopOnTheirTabAndGusFillsTheCard)
{
    RecordingPresenter boxes;
    gdyOtwarte<TFKontrahent>([&](TFKontrahent* k) {
        k->PageControl->setCurrentWidget(k->TabUwagi);
        k->PageControl1->setCurrentWidget(k->TabSheet2);
        k->ENazwaKrotka->setText(QStringLiteral("A"));
        k->EEMail->setText(QStringLiteral("a@b"));
        k->Zatwierdz();
        EXPECT_TRUE(k->isVisible());
        EXPECT_EQ(k->PageControl->currentWidget(), k->TabDaneKontrahenta);
        EXPECT_EQ(k->PageControl1->currentWidget(), k->TabAdres);
        ASSERT_FALSE(boxes.messages().isEmpty());
        EXPECT_EQ(boxes.messages().last().text, QStringLiteral("Niepoprawny adres e-mail!"));
        k->EEMail->clear();
        TFKontrahent::RejestrGUS = [](const QString& nip) {
            return nip == QLatin1String("5260250995")
                       ? QStringLiteral("<REGON>012345678</REGON><NIP>526-025-09-95</NIP><NAZWA>ABC S.A.</NAZWA>"
                                        "<MIASTO>Radom</MIASTO><ULICA>ul. Długa 5</ULICA><KOD_POCZTOWY>26-600</KOD_POCZTOWY>"
                                        "<WOJEWODZTWO>mazowieckie</WOJEWODZTWO>")
                       : QStringLiteral("<KOMUNIKAT>Nie znaleziono podmiotu</KOMUNIKAT>");
        };
        k->ENip->setText(QStringLiteral("1"));
        k->wfPobierzDaneZGUSClick();
        EXPECT_EQ(boxes.messages().last().text, QStringLiteral("Nie znaleziono podmiotu"));
        EXPECT_EQ(boxes.messages().last().caption, QStringLiteral("Błąd"));
        k->ENip->setText(QStringLiteral("5260250995"));
        k->PageControl1->setCurrentWidget(k->TabSheet2);
        k->wfPobierzDaneZGUSClick();
        EXPECT_EQ(k->ERegon->text(), QStringLiteral("012345678"));
        EXPECT_EQ(k->ENip->text(), QStringLiteral("526-025-09-95"));
        EXPECT_EQ(k->ENazwaPelna->toPlainText(), QStringLiteral("ABC S.A."));
        EXPECT_EQ(k->EMiasto[0]->text(), QStringLiteral("Radom"));
        EXPECT_TRUE(k->EMiasto[1]->text().isEmpty());
        EXPECT_EQ(k->EWojewodztwo[0]->currentText(), QStringLiteral("mazowieckie"));
        TFKontrahent::RejestrGUS = [](const QString&) { return QStringLiteral("<KOMUNIKAT>Exit</KOMUNIKAT>"); };
        const auto ile = boxes.messages().size();
        k->wfPobierzDaneZGUSClick();
        EXPECT_EQ(boxes.messages().size(), ile);
        // Neither customer nor supplier.
        k->Zatwierdz();
        EXPECT_EQ(boxes.messages().last().text, QStringLiteral("Kontrahent musi być odbiorcą lub dostawcą !"));
        boxes.answer(IDNO);
        k->BAnuluj->click();
    });
    AddRecord(*dm, TypKontrahenta, nullptr, nullptr, true, false);
    TFKontrahent::RejestrGUS = nullptr;
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from KONTRAHENT")), QStringLiteral("0"));
}

// The group change carries the confirmed values to the ticked contractors
// of other firms in the card's save; on PostgreSQL a contractor held by
// another user stops the save with the lock message and changes nothing.
TEST_P(ContractorWindows, GroupChangeOfTheTickedContractorsOrTheLockMessage)
{
    const bool pg = GetParam() == qx::db::Engine::PostgreSQL;
    kontrahent(10, 1, QStringLiteral("ABC"), QStringLiteral("526-025-09-95"));
    kontrahent(20, 2, QStringLiteral("ABC"), QStringLiteral("5260250995"));
    kontrahent(30, 3, QStringLiteral("ABC"), QStringLiteral("PL5260250995"));
    exec(QStringLiteral("update KONTRAHENT set ULICA_LOKAL = 'ul. B 2' where ID_KONTRAHENTA = 30"));
    for (bool zablokowany : pg ? std::vector<bool>{true, false} : std::vector<bool>{false}) {
        std::unique_ptr<qx::db::Database> inny;
        if (zablokowany) {
            inny = testDatabase().openSession();
            auto& c = inny->connection(LogicalConnection::Edit);
            c.begin();
            c.lockRow(QStringLiteral("RV_V_KONTRAHENT"), QStringLiteral("ID_KONTRAHENTA"), 20, 2);
        }
        RecordingPresenter boxes;
        gdyOtwarte<TFKontrahent>([&](TFKontrahent* k) {
            gdyOtwarte<TFZmianaDanychKontrahenta>([&](TFZmianaDanychKontrahenta* z) {
                EXPECT_EQ(z->windowTitle(), QStringLiteral("Grupowa zmiana danych kontrahenta o numerze NIP 526-025-09-95"));
                ASSERT_EQ(z->FT->topLevelItemCount(), 2);
                // The version like the card starts ticked with its firms; the other not.
                QTreeWidgetItem* zgodna = z->FT->topLevelItem(0);
                EXPECT_EQ(zgodna->checkState(0), Qt::Checked);
                ASSERT_EQ(zgodna->childCount(), 2);
                EXPECT_EQ(zgodna->child(1)->checkState(0), Qt::Checked);
                EXPECT_EQ(z->FT->topLevelItem(1)->checkState(0), Qt::Unchecked);
                EXPECT_FALSE(z->BOK->isEnabled());
                z->BAnuluj->click();
            });
            k->BWprowadzZmiany->click();
            EXPECT_FALSE(k->cbWprowadzZmiany->isChecked());
            k->EMiasto[0]->setText(QStringLiteral("Radom"));
            gdyOtwarte<TFZmianaDanychKontrahenta>([&](TFZmianaDanychKontrahenta* z) {
                // The card differs now: nothing starts ticked; space ticks a version with its firms.
                QTreeWidgetItem* wersja = z->FT->topLevelItem(0);
                EXPECT_EQ(wersja->checkState(0), Qt::Unchecked);
                z->PrzelaczWiersz(wersja);
                EXPECT_EQ(wersja->child(0)->checkState(0), Qt::Checked);
                z->PrzelaczWiersz(wersja->child(0));
                EXPECT_EQ(wersja->checkState(0), Qt::PartiallyChecked);
                z->PrzelaczWiersz(wersja->child(0));
                EXPECT_EQ(wersja->checkState(0), Qt::Checked);
                z->findChild<QCheckBox*>(QStringLiteral("cbMiejscowosc"))->click();
                EXPECT_TRUE(z->BOK->isEnabled());
                z->BOK->click();
            });
            k->BWprowadzZmiany->click();
            EXPECT_TRUE(k->cbWprowadzZmiany->isChecked());
            // A change after the confirmation is not carried over.
            k->EMiasto[0]->setText(QStringLiteral("Kraków"));
            k->Zatwierdz();
            if (zablokowany) {
                EXPECT_TRUE(k->isVisible());
                ASSERT_FALSE(boxes.messages().isEmpty());
                EXPECT_EQ(boxes.messages().last().text, QStringLiteral("Rekord jest aktualnie zablokowany"));
                boxes.answer(IDNO);
                k->BAnuluj->click();
            }
        });
        EditRecord(*dm, TypKontrahenta, nullptr, nullptr, true, QStringLiteral("10"), false);
        if (inny)
            inny->connection(LogicalConnection::Edit).rollback();
        const QString miasta = zZewnatrz(QStringLiteral(
            "select MIEJSCOWOSC || '|' || (select MIEJSCOWOSC from KONTRAHENT where ID_KONTRAHENTA = 20) || '|' || "
            "(select MIEJSCOWOSC from KONTRAHENT where ID_KONTRAHENTA = 30) from KONTRAHENT where ID_KONTRAHENTA = 10"));
        EXPECT_EQ(miasta, zablokowany ? QStringLiteral("Warszawa|Warszawa|Warszawa") : QStringLiteral("Kraków|Radom|Warszawa"))
            << zablokowany;
    }
}

TEST_P(ContractorWindows, PickerTypingAndLeavingTheNipBox)
{
    kontrahent(10, 1, QStringLiteral("ABC"), QStringLiteral("123-456-78-90"));
    kontrahent(11, 1, QStringLiteral("Bez"), QString(), 0);
    kontrahent(20, 2, QStringLiteral("Obca"), QStringLiteral("1234000000"));
    TFDemoKontrahenta okno;
    okno.show();
    TFrKontrahent* r = okno.Ramka;
    TFKontrahentBPopup* lista = FKontrahentBPopup();
    r->ENip->setFocus();
    {
        RecordingPresenter boxes;
        r->ENip->setText(QStringLiteral("123-"));
        r->ENip->setText(QStringLiteral("123-4"));
        ASSERT_TRUE(lista->isVisible());
        EXPECT_EQ(lista->BrowseDataSet.SqlOrder, QStringLiteral("RV_NIPL"));
        EXPECT_EQ(lista->DBGrid->FieldValue(QStringLiteral("id_kontrahenta")).toInt(), 10);
        EXPECT_TRUE(boxes.messages().isEmpty());
        // Backspace moves nothing and asks nothing.
        lista->hide();
        r->ENip->setText(QStringLiteral("123-"));
        EXPECT_FALSE(lista->isVisible());
        EXPECT_TRUE(boxes.messages().isEmpty());
    }
    lista->show();
    lista->BSelectClick();
    EXPECT_EQ(r->IdKontrahenta(), 10);
    EXPECT_EQ(r->ENip->text(), QStringLiteral("N:1234567890"));
    EXPECT_EQ(r->ENazwa->text(), QStringLiteral("ABC pełna"));
    EXPECT_EQ(r->EAdres->text(), QStringLiteral("00-001 Warszawa, ul. A 1"));
    EXPECT_FALSE(lista->isVisible());
    {
        // Nothing of this firm begins with it (another firm's does): the
        // question; "ANULUJ" hides the list and asks no more.
        RecordingPresenter boxes({IDCANCEL});
        r->ENip->clear();
        r->ENip->setText(QStringLiteral("12340"));
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga !!"));
        EXPECT_EQ(boxes.messages()[0].flags, MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION);
        EXPECT_TRUE(r->BezListy);
        EXPECT_FALSE(lista->isVisible());
        r->ENip->setText(QStringLiteral("123400"));
        EXPECT_EQ(boxes.messages().size(), 1);
        // Emptying the box clears the counterparty and the refusal.
        r->ENip->clear();
        EXPECT_FALSE(r->BezListy);
        EXPECT_EQ(r->IdKontrahenta(), 0);
        EXPECT_TRUE(r->ENazwa->text().isEmpty());
        EXPECT_TRUE(r->EAdres->text().isEmpty());
    }
    r->ENazwa->setFocus();
    {
        RecordingPresenter boxes;
        r->ENazwa->setText(QStringLiteral("bez"));
        EXPECT_EQ(lista->BrowseDataSet.SqlOrder, QStringLiteral("NAZWA_PELNA"));
        lista->BSelectClick();
        EXPECT_EQ(r->IdKontrahenta(), 11);
        // Chosen from the list without a number: the bare prefix.
        EXPECT_EQ(r->ENip->text(), QStringLiteral("P:"));
        EXPECT_TRUE(boxes.messages().isEmpty());
    }
    // Code writing the boxes never opens the list.
    lista->hide();
    r->WczytajZZapisu(0, u'K', QStringLiteral("N:1"), QStringLiteral("X"), QStringLiteral("Y"));
    EXPECT_FALSE(lista->isVisible());

    const struct {
        int rok;
        const char* tekst;
        const char* wynik;
    } wyjscia[] = {{2012, "12345678901", "P:12345678901"}, {2024, "123-456-78-90", "N:123-456-78-90"},
                   {2024, "1234567890", "N:1234567890"},    {2024, "1234567890A", "N:1234567890A"},
                   {2024, "P:123", "P:123"},                {2024, "N:9", "N:9"},
                   {2024, "", ""},                          {2011, "12345678901", "12345678901"}};
    for (const auto& w : wyjscia) {
        AktualnyRok = std::uint16_t(w.rok);
        r->WczytajZZapisu(0, u'K', QString::fromLatin1(w.tekst), QString(), QString());
        r->ENipExit();
        EXPECT_EQ(r->ENip->text(), QString::fromLatin1(w.wynik)) << w.rok << " " << w.tekst;
    }
}

TEST_P(ContractorWindows, StoredCounterpartyLoadsAsItWasSaved)
{
    kontrahent(10, 1, QStringLiteral("ABC"), QStringLiteral("1234567890"));
    exec(QStringLiteral("update KONTRAHENT set KONTRAHENTUE = 1, RV_ID_ZDARZENIA = 7 where ID_KONTRAHENTA = 10"));
    TFDemoKontrahenta okno;
    TFrKontrahent* r = okno.Ramka;
    const struct {
        int id;
        char rodzaj;
        const char *nip, *nazwa, *adres;
        const char *jestNip, *jestNazwa, *jestAdres;
        char jestRodzaj;
        bool ue;
    } zapisy[] = {
        {10, 'K', "", "", "", "N:1234567890", "ABC pełna", "00-001 Warszawa, ul. A 1", 'K', true},
        {10, 'K', "N:1", "Stara nazwa", "Stary adres", "N:1", "Stara nazwa", "Stary adres", 'K', true},
        {0, 'K', "N:1", "Zestawienie faktur 03/2024", "A", "", "", "", 'K', false},
        {0, ' ', "N:2", "Jan", "B", "N:2", "Jan", "B", 'K', false},
        {5, 'P', "80010112345", "Nowak Jan", "Radom", "80010112345", "Nowak Jan", "Radom", 'P', false},
        {3, 'W', "111", "Kowal Anna", "Kielce", "111", "Kowal Anna", "Kielce", 'W', false},
    };
    for (const auto& z : zapisy) {
        r->WczytajZZapisu(z.id, QChar::fromLatin1(z.rodzaj), QString::fromUtf8(z.nip), QString::fromUtf8(z.nazwa),
                          QString::fromUtf8(z.adres));
        SCOPED_TRACE(std::string(z.nazwa) + "/" + z.rodzaj);
        EXPECT_EQ(r->ENip->text(), QString::fromUtf8(z.jestNip));
        EXPECT_EQ(r->ENazwa->text(), QString::fromUtf8(z.jestNazwa));
        EXPECT_EQ(r->EAdres->text(), QString::fromUtf8(z.jestAdres));
        EXPECT_EQ(r->RodzajKontrahenta, QChar::fromLatin1(z.jestRodzaj));
        EXPECT_EQ(r->IdKontrahenta(), z.id);
        EXPECT_EQ(r->CzyKontrahentUE, z.ue);
        EXPECT_EQ(r->IdDomyslnegoZdarzenia, z.ue ? 7 : 0);
        // Employees and owners are only picked, never typed.
        EXPECT_EQ(r->ENip->isEnabled(), z.jestRodzaj == 'K');
    }
}

TEST_P(ContractorWindows, ImportCountsMessagesAndMarksTheImported)
{
    kontrahent(10, 1, QStringLiteral("ABC"), QStringLiteral("5260250995"));
    kontrahent(20, 2, QStringLiteral("ABC"), QStringLiteral("526-025-09-95"));
    kontrahent(21, 2, QStringLiteral("Nowy"), QStringLiteral("1111111111"));
    kontrahent(22, 3, QStringLiteral("Drugi"), QStringLiteral("2222222222"));
    TFKontrahentB lista;
    lista.DBGrid->Init();
    {
        RecordingPresenter boxes({IDYES});
        lista.Importuj(QStringLiteral("20"), {QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22")});
        ASSERT_EQ(boxes.messages().size(), 2);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Zaznaczono (3) kontrahentów\nCzy dokonać importu ?"));
        EXPECT_EQ(boxes.messages()[1].text, QStringLiteral("Liczba kontrahentów zaimportowanych : 2\nReszta nie została "
                                                           "zaimportowana, bo już istnieją w tej firmie"));
        EXPECT_EQ(lista.Zaimportowani.size(), 2);
        EXPECT_EQ(lista.DBGrid->MarkedCount(), 2);
    }
    {
        RecordingPresenter boxes;
        lista.Importuj(QStringLiteral("20"), {});
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Ten kontrahent już istnieje w tej firmie !"));
    }
    {
        RecordingPresenter boxes({IDNO});
        lista.Importuj(QStringLiteral("22"), {QStringLiteral("22")});
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Zaznaczono (1) kontrahenta\nCzy dokonać importu ?"));
    }
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from KONTRAHENT where ID_FIRMY = 1")), QStringLiteral("3"));
    RecordingPresenter boxes;
    lista.DBGrid->SetMarkedIds({});
    lista.mPokazDokumenty(8);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Nie wybrano kontrahentów"));
}

// A contractor added from the frame of an open document: saved on its own
// connection on PostgreSQL, so it stays when the document is cancelled; on
// SQLite the one connection makes it part of the document's transaction.
TEST_P(ContractorWindows, ContractorAddedFromTheFrameAndACancelledDocument)
{
    const bool pg = GetParam() == qx::db::Engine::PostgreSQL;
    TFDemoKontrahenta okno;
    TFrKontrahent* r = okno.Ramka;
    auto& dokument = dm->EditConnection.Physical();
    dokument.begin();
    RecordingPresenter boxes({IDNO});
    gdyOtwarte<TFKontrahent>([&](TFKontrahent* k) {
        // Prefilled with what was typed in the name box.
        EXPECT_EQ(k->ENazwaKrotka->text(), QStringLiteral("Nowa firma"));
        EXPECT_EQ(k->ENazwaPelna->toPlainText(), QStringLiteral("Nowa firma"));
        EXPECT_TRUE(k->ENip->text().isEmpty());
        k->COdbiorca->setChecked(true);
        k->EMiasto[0]->setText(QStringLiteral("Radom"));
        k->Zatwierdz();
    });
    r->ENazwa->setText(QStringLiteral("Nowa firma"));
    r->DodajNowego(false);
    EXPECT_NE(r->IdKontrahenta(), 0);
    EXPECT_EQ(r->ENazwa->text(), QStringLiteral("Nowa firma"));
    EXPECT_EQ(r->EAdres->text(), QStringLiteral(" Radom, ul. "));
    EXPECT_TRUE(r->ENip->text().isEmpty());
    dokument.rollback();
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from KONTRAHENT")), pg ? QStringLiteral("1") : QStringLiteral("0"));
    // A cancelled card changes nothing in the frame.
    const int id = r->IdKontrahenta();
    gdyOtwarte<TFKontrahent>([&](TFKontrahent* k) {
        boxes.answer(IDNO);
        k->BAnuluj->click();
    });
    r->DodajNowego(true);
    EXPECT_EQ(r->IdKontrahenta(), id);
}

TEST_P(ContractorWindows, Screenshots)
{
    if (ScreenshotFolder().isEmpty() || GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    kontrahent(10, 1, QStringLiteral("ABC Handel"), QStringLiteral("526-025-09-95"));
    kontrahent(11, 1, QStringLiteral("ABC Serwis"), QStringLiteral("5261111111"));
    kontrahent(12, 1, QStringLiteral("Abakus"), QStringLiteral("7770001122"));
    gdyOtwarte<TFKontrahent>([&](TFKontrahent* k) {
        QApplication::processEvents();
        EXPECT_TRUE(SaveScreenshot(*k, QStringLiteral("contractors-card.png")));
        k->BAnuluj->click();
    });
    EditRecord(*dm, TypKontrahenta, nullptr, nullptr, true, QStringLiteral("10"), false);
    TFDemoKontrahenta okno;
    okno.move(100, 100);
    okno.show();
    okno.Ramka->ENazwa->setFocus();
    okno.Ramka->ENazwa->setText(QStringLiteral("ab"));
    TFKontrahentBPopup* lista = FKontrahentBPopup();
    QApplication::processEvents();
    // The host and its quick list in one picture.
    QPixmap obraz(700, 480);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        p.drawPixmap(0, 0, okno.grab());
        p.drawPixmap(20, okno.height() + 10, lista->grab());
    }
    EXPECT_TRUE(SaveScreenshot(obraz, QStringLiteral("contractors-picker.png")));
}

INSTANTIATE_TEST_SUITE_P(Db, ContractorWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
