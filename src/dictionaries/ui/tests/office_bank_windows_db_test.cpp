// SPDX-License-Identifier: GPL-3.0-or-later
// The currency, country, bank, office and account windows on both engines,
// opened through the record operations as the program opens them: the
// account card's number and dates, accounts added inside an office card
// that is then saved or cancelled, the currency card's reload question,
// the countries' several-pick, the office card's type and code picker.
#include "app/registration_windows.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries/currencies_countries.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "dictionaries_ui/banks_ui.h"
#include "dictionaries_ui/currencies_countries_ui.h"
#include "dictionaries_ui/offices_ui.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "framework/xml/tree_xml_load.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "platform/db/connection.h"
#include "rights_windows_fixture.h"
#include "support/when_modal.h"
#include "core/ui/url_opener.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::dictionaries;
using namespace qx::dictionaries_ui;
using qx::db::LogicalConnection;

class OfficeBankWindows : public qx::test::RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        // Without a command each operation runs on a private connection
        // (the login's second string), as the program's do.
        dm->ConnectionStrings.Set(2, testDatabase().profileText());
        exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values ('PL', 'Polska'), ('DE', 'Niemcy'), "
                            "('FR', 'Francja')"));
        exec(QStringLiteral("insert into waluty (sym_waluty, sym_kraju, nazwa) values ('PLN', 'PL', 'złoty'), "
                            "('EUR', 'DE', 'euro')"));
        exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (1, 'PKO', '10201026')"));
    }
    void TearDown() override
    {
        TypWlascicielaRachunku = IdWlascicielaRachunku = 0;
        ParametrListy.clear();
        RightsWindowsDbTest::TearDown();
    }
    qlonglong zZewnatrz(const QString& sql)
    {
        auto s = testDatabase().openSession();
        auto r = s->connection(LogicalConnection::Browse).exec(sql);
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
};

TEST_P(OfficeBankWindows, AccountCardFindsTheBankByItsSortCodeAndChecksTheDates)
{
    exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (2, 'ING', '102030')"));
    RecordingPresenter boxes;
    TypWlascicielaRachunku = TypRachunkuFirmy;
    IdWlascicielaRachunku = 3;
    QStringList bledy;
    gdyOtwarte<TFRachunek>([&](TFRachunek* k) {
        EXPECT_EQ(k->windowTitle(), QStringLiteral("Dodawanie nowego rachunku"));
        EXPECT_EQ(k->EWaluta->text(), QStringLiteral("PLN"));
        EXPECT_FALSE(k->dtDataDo->isVisible());
        EXPECT_TRUE(k->EWspolWlasciciel->isVisibleTo(k));
        EXPECT_EQ(k->cbKontoZwrotu->text(), QStringLiteral("Konto do zwrotu podatku"));
        k->ELK->setText(QStringLiteral("61"));
        k->ERach1->setText(QStringLiteral("10 20-30"));
        k->ERach1Exit();
        EXPECT_EQ(k->ERach1->text(), QStringLiteral("102030"));
        EXPECT_EQ(k->EBank->text(), QStringLiteral("ING"));
        EXPECT_EQ(k->IdBanku(), 2);
        k->ERach2->setText(QStringLiteral("0000 '; drop table BANKI; --"));
        k->ERach2Exit();
        EXPECT_EQ(k->EOpis->text(), k->ERach2->text());
        k->EOpis->setText(QStringLiteral("50% 'główny' --"));
        k->dtDataOd->setDate(QDate(2024, 5, 10));
        k->cbDataDo->click();
        EXPECT_TRUE(k->dtDataDo->isVisible());
        EXPECT_EQ(k->dtDataDo->date(), QDate(2024, 5, 10));
        k->dtDataDo->setDate(QDate(2024, 5, 9));
        k->Zatwierdz();
        for (const auto& m : boxes.messages())
            bledy << m.text;
        EXPECT_TRUE(k->isVisible());
        k->dtDataDo->setDate(QDate(2024, 5, 10));
        k->Zatwierdz();
    });
    const QString id = AddRecord(*dm, TypRachunkuFirmy, nullptr, nullptr, true, false);
    EXPECT_EQ(bledy, QStringList{QStringLiteral("Data w polu 'Do dnia' nie może być mniejsza od daty 'Od dnia' !")});
    ASSERT_GT(id.toInt(), 0);
    auto r = edit().exec(QStringLiteral("select NUMER_RACHUNKU, LK, ID_BANKU, NAZWA, RV_DATA_OD, RV_DATA_DO, ID_FIRMY "
                                        "from RACHUNEK_FIRMY where ID_RACHUNKU = :id"),
                         QVariantMap{{QStringLiteral("id"), id.toInt()}});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("102030-0000 '; drop table BANKI; --"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("61"));
    EXPECT_EQ(r.value(2).toInt(), 2);
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("50% 'główny' --"));
    EXPECT_EQ(r.value(4).toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(r.value(5).toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(r.value(6).toInt(), 3);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from BANKI")), 2);
}

TEST_P(OfficeBankWindows, StoredNumberLoadsIntoItsPartsAndOneWithoutAHyphenMustBeCompleted)
{
    exec(QStringLiteral("insert into RACHUNEK_KONTRAHENTA (ID_RACHUNKU, ID_KONTRAHENTA, NUMER_RACHUNKU, SYM_WALUTY, "
                        "NAZWA, ID_BANKU) values (5, 9, '12345678-0000 1111', 'EUR', 'a', 1), "
                        "(6, 9, '00001111', 'PLN', 'b', 0)"));
    RecordingPresenter boxes;
    TypWlascicielaRachunku = TypRachunkuKontrahenta;
    IdWlascicielaRachunku = 9;
    gdyOtwarte<TFRachunek>([&](TFRachunek* k) {
        EXPECT_EQ(k->windowTitle(), QStringLiteral("Edycja rachunku"));
        EXPECT_EQ(k->ERach1->text(), QStringLiteral("12345678"));
        EXPECT_EQ(k->ERach2->text(), QStringLiteral("0000 1111"));
        EXPECT_EQ(k->EBank->text(), QStringLiteral("PKO"));
        EXPECT_EQ(k->EWaluta->text(), QStringLiteral("EUR"));
        // A contractor's account keeps no co-owner and no dates.
        EXPECT_FALSE(k->EWspolWlasciciel->isVisibleTo(k));
        EXPECT_FALSE(k->dtDataOd->isVisibleTo(k));
        k->BAnuluj->click();
    });
    EditRecord(*dm, TypRachunkuKontrahenta, nullptr, nullptr, true, QStringLiteral("5"), false);
    gdyOtwarte<TFRachunek>([&](TFRachunek* k) {
        EXPECT_TRUE(k->ERach1->text().isEmpty());
        EXPECT_EQ(k->ERach2->text(), QStringLiteral("00001111"));
        k->Zatwierdz();
        EXPECT_TRUE(k->isVisible());
        k->ERach1->setText(QStringLiteral("10201026"));
        k->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, TypRachunkuKontrahenta, nullptr, nullptr, true, QStringLiteral("6"), false));
    ASSERT_GE(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Podaj pełny numer rachunku"));
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from RACHUNEK_KONTRAHENTA where NUMER_RACHUNKU = "
                                       "'10201026-00001111'")),
              1);
}

// Accounts added on an office card belong to its transaction: kept with a
// saved office, gone with a cancelled one, on both engines.
TEST_P(OfficeBankWindows, AccountsOfANewOfficeGoWithTheOffice)
{
    for (bool zapisz : {false, true}) {
        RecordingPresenter boxes({IDNO, IDNO});
        bool dodany = false;
        gdyOtwarte<TFUrzad_Skarbowy>([&](TFUrzad_Skarbowy* u) {
            EXPECT_EQ(u->ENazwa->toPlainText(), QStringLiteral("Urząd Skarbowy "));
            u->ENazwa->setPlainText(QStringLiteral("US\nw Radomiu"));
            gdyOtwarte<TFRachunek>([&](TFRachunek* k) {
                EXPECT_FALSE(k->EWspolWlasciciel->isVisibleTo(k));
                k->ERach1->setText(QStringLiteral("10201026"));
                k->ERach2->setText(QStringLiteral("1234"));
                k->Zatwierdz();
            });
            u->FrKonta1->BInsert->click();
            dodany = u->FrKonta1->DBGrid->Model()->rowCount() == 1;
            // Nothing of the office is visible to others yet.
            EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from RACHUNEK_URZEDU")), 0);
            if (zapisz)
                u->Zatwierdz();
            else
                u->BAnuluj->click();
        });
        const QString id = AddRecord(*dm, 5, nullptr, nullptr, true, false);
        EXPECT_TRUE(dodany) << zapisz;
        EXPECT_EQ(id.isEmpty(), !zapisz);
        auto& c = edit();
        EXPECT_EQ(c.exec(QStringLiteral("select count(*) from RACHUNEK_URZEDU")).value(0).toInt(), zapisz ? 1 : 0);
        EXPECT_EQ(c.exec(QStringLiteral("select count(*) from URZEDY where COALESCE(KOD_US, '') = ''")).value(0).toInt(),
                  zapisz ? 1 : 0);
        if (zapisz) {
            EXPECT_EQ(c.exec(QStringLiteral("select ID_URZEDU from RACHUNEK_URZEDU")).value(0).toString(), id);
            EXPECT_EQ(c.exec(QStringLiteral("select NAZWA from URZEDY where COALESCE(KOD_US, '') = ''")).value(0).toString(),
                      QStringLiteral("US w Radomiu"));
        }
    }
}

TEST_P(OfficeBankWindows, OfficeCardTypesCodePickerAndMail)
{
    exec(QStringLiteral("insert into KODY_ZUS (KodZUS, NazwaZUS) values ('010000', 'Oddział ZUS Wrocław'), "
                        "('010100', 'Inspektorat Oleśnica')"));
    RecordingPresenter boxes({IDYES});
    QList<QUrl> adresy;
    const auto poprzedni = UstawOtwieraczAdresow([&](const QUrl& u) {
        adresy << u;
        return true;
    });
    gdyOtwarte<TFUrzad_Skarbowy>([&](TFUrzad_Skarbowy* u) {
        EXPECT_EQ(u->IndeksTypu(), 1);
        EXPECT_EQ(u->ENazwa->toPlainText(), QStringLiteral("Oddział ZUS "));
        u->rgTypInstytucji->button(2)->click();
        EXPECT_FALSE(u->EKodUS->isEnabled());
        EXPECT_FALSE(u->BRachunek->isEnabled());
        u->rgTypInstytucji->button(1)->click();
        EXPECT_TRUE(u->BRachunek->isEnabled());
        gdyOtwarte<TfmKodyUS>([&](TfmKodyUS* d) {
            ASSERT_EQ(d->ftvUrzedy->topLevelItemCount(), 1);
            QTreeWidgetItem* oddzial = d->ftvUrzedy->topLevelItem(0);
            ASSERT_EQ(oddzial->childCount(), 1);
            d->ftvUrzedy->setCurrentItem(oddzial->child(0));
            EXPECT_TRUE(d->BOK->isEnabled());
            d->BOK->click();
        });
        u->BRachunekClick();
        EXPECT_EQ(u->EKodUS->text(), QStringLiteral("010100"));
        EXPECT_EQ(u->ENazwa->toPlainText(), QStringLiteral("Inspektorat Oleśnica"));
        u->EMail->setText(QStringLiteral("zus@example"));
        u->Zatwierdz();
        EXPECT_TRUE(u->isVisible());
        u->EMail->setText(QStringLiteral("zus@example.org"));
        u->BMailClick();
        u->Zatwierdz();
    });
    TListaParametrow::Dodaj(QStringLiteral("CoWybrac"), QStringLiteral("ZUS"));
    const QString id = AddRecord(*dm, 5, nullptr, nullptr, true, false);
    UstawOtwieraczAdresow(poprzedni);
    ASSERT_FALSE(id.isEmpty());
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Czy skorygować nazwę na \"Inspektorat Oleśnica\""));
    EXPECT_EQ(boxes.messages()[1].text, QStringLiteral("Niepoprawny adres e-mail!"));
    EXPECT_EQ(adresy, QList<QUrl>{QUrl(QStringLiteral("mailto:zus@example.org"))});
    auto r = edit().exec(QStringLiteral("select TYP_URZEDU, KOD_US from URZEDY where ID_URZEDU = :id"),
                         QVariantMap{{QStringLiteral("id"), id.toInt()}});
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("ZUS"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("010100"));

    // Edited, the stored code stays while the type is shown.
    gdyOtwarte<TFUrzad_Skarbowy>([&](TFUrzad_Skarbowy* u) {
        EXPECT_EQ(u->EKodUS->text(), QStringLiteral("010100"));
        EXPECT_EQ(u->IndeksTypu(), 1);
        u->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 5, nullptr, nullptr, true, id, false));
    EXPECT_EQ(edit().exec(QStringLiteral("select KOD_US from URZEDY where TYP_URZEDU = 'ZUS'")).value(0).toString(),
              QStringLiteral("010100"));
}

TEST_P(OfficeBankWindows, CancelledNewBankLeavesNoRowAndTakesTheAccountsSortCode)
{
    RecordingPresenter boxes({IDNO});
    gdyOtwarte<TFBank>([&](TFBank* b) {
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Dodawanie nowego banku"));
        EXPECT_EQ(b->EAdres->text(), QStringLiteral("ul. "));
        // Entering the number keeps its digits.
        b->ENumer->setText(QStringLiteral("10-20 30"));
        QFocusEvent wejscie(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(b->ENumer, &wejscie);
        EXPECT_EQ(b->ENumer->text(), QStringLiteral("102030"));
        b->ENumer->clear();
        b->Zatwierdz();
        EXPECT_TRUE(b->isVisible());
        b->BAnuluj->click();
    });
    EXPECT_TRUE(AddRecord(*dm, 2, nullptr, nullptr, true, false).isEmpty());
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from BANKI")).value(0).toInt(), 1);
    ASSERT_FALSE(boxes.messages().isEmpty());
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Podaj numer banku"));

    // From an account card's picker: the new bank starts with its sort code
    // and, saved and picked, names the account's bank.
    TypWlascicielaRachunku = TypRachunkuUrzedu;
    IdWlascicielaRachunku = 4;
    QString bank;
    gdyOtwarte<TFRachunek>([&](TFRachunek* k) {
        k->ERach1->setText(QStringLiteral("11402004"));
        gdyOtwarte<TFBankB>([&](TFBankB* lista) {
            gdyOtwarte<TFBank>([&](TFBank* b) {
                EXPECT_EQ(b->ENumer->text(), QStringLiteral("11402004"));
                b->ENazwa->setText(QStringLiteral("mBank"));
                b->Zatwierdz();
            });
            lista->BInsert->click();
            lista->BSelect->click();
        });
        k->ERach1Exit();
        bank = k->EBank->text();
        k->ERach2->setText(QStringLiteral("1"));
        k->Zatwierdz();
    });
    AddRecord(*dm, TypRachunkuUrzedu, nullptr, nullptr, true, false);
    EXPECT_EQ(bank, QStringLiteral("mBank"));
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from BANKI where NUMER_BANKU = '11402004'")), 1);
}

// A second session changes the currency under the open card: Yes shows the
// stored data and keeps the card open; the next save goes through.
TEST_P(OfficeBankWindows, CurrencyChangedUnderTheCardIsReloadedOnYes)
{
    RecordingPresenter boxes({IDYES});
    auto druga = testDatabase().openSession();
    gdyOtwarte<TFWaluta>([&](TFWaluta* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Edycja waluty"));
        EXPECT_EQ(w->ENazwa->text(), QStringLiteral("euro"));
        druga->connection(LogicalConnection::Edit)
            .exec(QStringLiteral("update waluty set nazwa = 'euro (EUR)', sym_kraju = 'FR' where sym_waluty = 'EUR'"));
        w->ENazwa->setText(QStringLiteral("moje euro"));
        w->Zatwierdz();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->ENazwa->text(), QStringLiteral("euro (EUR)"));
        EXPECT_EQ(w->EKraj->text(), QStringLiteral("FR"));
        w->ESym->setText(QStringLiteral("EU'"));
        w->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, TypWaluty, nullptr, nullptr, false, QStringLiteral("EUR"), false));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text,
              QStringLiteral("Dane waluty zostały zmienione ! Czy chcesz załadować nowe dane ?"));
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from waluty where sym_waluty = 'EU''' and nazwa = 'euro (EUR)'")),
              1);
    EXPECT_EQ(OstatniZapisanySymbol(), QStringLiteral("EU'"));

    // Deleted by the other session meanwhile: said, and the card stays open.
    boxes.clear();
    gdyOtwarte<TFKraj>([&](TFKraj* k) {
        druga->connection(LogicalConnection::Edit).exec(QStringLiteral("delete from kraje where sym_kraju = 'DE'"));
        k->Zatwierdz();
        EXPECT_TRUE(k->isVisible());
        k->BAnuluj->click();
    });
    EXPECT_FALSE(EditRecord(*dm, TypKraju, nullptr, nullptr, false, QStringLiteral("DE"), false));
    ASSERT_GE(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Ten kraj został usunięty lub zmieniono jego symbol !"));
}

TEST_P(OfficeBankWindows, CountriesForCitizenshipAreMarkedAndReturnedAsSymbols)
{
    QStringList zaznaczone;
    gdyOtwarte<TFKrajB>([&](TFKrajB* l) {
        EXPECT_TRUE(l->Obywatelstwo);
        EXPECT_EQ(l->LBig->text(), QStringLiteral("Wybierz kraje używając spacji"));
        EXPECT_TRUE(l->DBGrid->Model()->Marking());
        l->DBGrid->SetMarkedIds({KluczSymbolu(QStringLiteral("PL")), KluczSymbolu(QStringLiteral("FR"))});
        l->DBGrid->LocateId(KluczSymbolu(QStringLiteral("DE")));
        l->BSelect->click();
    });
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Obywatelstwo"));
    const QString wynik = SelectFromBrowser(TypKraju, QStringLiteral("PL"), nullptr, false, 0, &zaznaczone);
    EXPECT_EQ(wynik, QStringLiteral("DE"));
    zaznaczone.sort();
    EXPECT_EQ(zaznaczone, (QStringList{QStringLiteral("FR"), QStringLiteral("PL")}));

    gdyOtwarte<TFKrajB>([&](TFKrajB* l) {
        EXPECT_FALSE(l->Obywatelstwo);
        EXPECT_FALSE(l->DBGrid->Model()->Marking());
        EXPECT_EQ(l->BiezacySymbol(), QStringLiteral("FR"));
        l->BSelect->click();
    });
    EXPECT_EQ(SelectFromBrowser(TypKraju, QStringLiteral("FR"), nullptr, false, 0, nullptr), QStringLiteral("FR"));
}

// An office picker restricted to one type ("CoWybrac") lists that type
// only, without the filter tree; a value other than the three is no
// restriction and goes nowhere near the SQL.
TEST_P(OfficeBankWindows, OfficeListRestrictedToOneType)
{
    exec(QStringLiteral("delete from URZEDY"));
    exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (1, 'US Radom', 'US'), "
                        "(2, 'ZUS Radom', 'ZUS'), (3, 'GUS Radom', 'GUS'), (4, 'Inny', 'XX')"));
    for (const auto& [coWybrac, oczekiwane] :
         {std::pair{QStringLiteral("ZUS"), QList<qint64>{2}},
          std::pair{QStringLiteral("US' or '1'='1"), QList<qint64>{3, 1, 2}}}) {
        QList<qint64> widoczne;
        bool drzewo = true;
        gdyOtwarte<TFUrzad_SkarbowyB>([&](TFUrzad_SkarbowyB* l) {
            drzewo = l->TreePanel->isVisible();
            for (int i = 0; i < l->DBGrid->Model()->rowCount(); ++i)
                widoczne << l->DBGrid->Model()->IdAt(i).value_or(0);
            l->BCloseClick();
        });
        TListaParametrow::Dodaj(QStringLiteral("CoWybrac"), coWybrac);
        SelectFromBrowser(5, QString(), nullptr, true, 0, nullptr);
        EXPECT_EQ(widoczne, oczekiwane) << coWybrac.toStdString();
        EXPECT_EQ(drzewo, coWybrac != QLatin1String("ZUS"));
    }
}

// The office list's name column shows a whole office name.
TEST_P(OfficeBankWindows, OfficeListShowsWholeNames)
{
    int szerokosc = 0, potrzebna = 0;
    gdyOtwarte<TFUrzad_SkarbowyB>([&](TFUrzad_SkarbowyB* l) {
        const int kolumna = l->DBGrid->Model()->ColumnIndex(QStringLiteral("nazwa"));
        szerokosc = l->DBGrid->columnWidth(kolumna);
        potrzebna = l->DBGrid->fontMetrics().horizontalAdvance(QStringLiteral("Drugi Urząd Skarbowy Warszawa-Śródmieście"));
        l->BCloseClick();
    });
    SelectFromBrowser(5, QString(), nullptr, true, 0, nullptr);
    EXPECT_GE(szerokosc, potrzebna);
}

// Deleting in the frame: the default account's id is cleared, and a firm
// account leaves no owner's PIT-5 choice behind, in one transaction.
TEST_P(OfficeBankWindows, FrameDeleteClearsTheDefaultAndTheOwnersChoice)
{
    exec(QStringLiteral("insert into RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU, ID_BANKU, RV_DATA_OD) "
                        "values (11, 3, '1-a', 1, '2024-01-01'), (12, 3, '1-b', 0, '2024-01-01')"));
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_KONTA_FIRMY_DLA_PIT5) values "
                        "(1, 'A', 'A', 11), (2, 'B', 'B', 12)"));
    TFrKonta ramka;
    ramka.Ustaw(TypRachunkuFirmy, 3, &dm->EditCommand);
    ASSERT_EQ(ramka.DBGrid->Model()->rowCount(), 2);   // the one without a bank too
    ramka.DBGrid->LocateId(11);
    ramka.BDomyslneClick();
    EXPECT_EQ(ramka.IdDomyslnegoRachunku, 11);
    const int bank = ramka.DBGrid->Model()->ColumnIndex(QStringLiteral("BANK"));
    const int zwrot = ramka.DBGrid->Model()->ColumnIndex(QStringLiteral("ZWROT"));
    const int wiersz = ramka.DBGrid->Model()->LocateId(11);
    EXPECT_TRUE(ramka.KomorkaOznaczona(wiersz, bank));
    EXPECT_FALSE(ramka.KomorkaOznaczona(wiersz, zwrot));   // "Zwrot podatku" shows the stored flag only
    EXPECT_FALSE(ramka.KomorkaOznaczona(ramka.DBGrid->Model()->LocateId(12), bank));

    RecordingPresenter boxes({IDNO, IDYES});
    ramka.BDelClick();   // answered No: nothing changes
    EXPECT_EQ(ramka.IdDomyslnegoRachunku, 11);
    ramka.DBGrid->LocateId(11);
    ramka.BDelClick();
    EXPECT_EQ(ramka.IdDomyslnegoRachunku, 0);
    EXPECT_FALSE(dm->EditConnection.Physical().inTransaction());
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from RACHUNEK_FIRMY")), 1);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select ID_KONTA_FIRMY_DLA_PIT5 from RV_UDZIALOWIEC where ID = 1")), 0);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select ID_KONTA_FIRMY_DLA_PIT5 from RV_UDZIALOWIEC where ID = 2")), 12);
    EXPECT_EQ(ramka.DBGrid->Model()->rowCount(), 1);
}

// The accounts list for a document of 2024-05-10 opened by an opener.
TEST_P(OfficeBankWindows, FirmAccountsListOfADocumentsDay)
{
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'A')"));
    exec(QStringLiteral("insert into RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU, ID_BANKU, RV_DATA_OD, "
                        "RV_DATA_DO) values (1, 3, '1-a', 1, '2024-01-01', NULL), (2, 3, '1-b', 1, '2024-06-01', NULL), "
                        "(3, 3, '1-c', 1, '2023-01-01', '2024-05-09')"));
    QList<qint64> widoczne;
    QString tytul;
    gdyOtwarte<TFRachunekB>([&](TFRachunekB* l) {
        tytul = l->LBig->text();
        for (int i = 0; i < l->DBGrid->Model()->rowCount(); ++i)
            widoczne << l->DBGrid->Model()->IdAt(i).value_or(0);
        l->BSelect->click();
    });
    ParametrListy = QStringLiteral("F3");
    TListaParametrow::Dodaj(QStringLiteral("DataDokumentu"), QStringLiteral("'20240510'"));
    EXPECT_EQ(SelectFromBrowser(TypRachunkuFirmy, QStringLiteral("1"), nullptr, false, 1, nullptr), QStringLiteral("1"));
    EXPECT_EQ(widoczne, QList<qint64>{1});
    EXPECT_EQ(tytul, QStringLiteral("Rachunki Firmy"));
}

// Pictures of the account card and the office-code tree for the docs, when
// a folder is given.
TEST_P(OfficeBankWindows, Screenshots)
{
    if (ScreenshotFolder().isEmpty() || GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    exec(QStringLiteral("delete from KODY_US"));
    exec(QStringLiteral("insert into KODY_US (ID, NazwaUS, Miasto) values ('1471', 'Urząd Skarbowy Warszawa-Bemowo', "
                        "'Warszawa'), ('1435', 'Urząd Skarbowy Warszawa-Mokotów', 'Warszawa'), "
                        "('1201', 'Pierwszy Urząd Skarbowy w Krakowie', 'Kraków')"));
    TypWlascicielaRachunku = TypRachunkuFirmy;
    IdWlascicielaRachunku = 3;
    gdyOtwarte<TFRachunek>([&](TFRachunek* k) {
        k->ELK->setText(QStringLiteral("61"));
        k->ERach1->setText(QStringLiteral("10201026"));
        k->ERach1Exit();
        k->ERach2->setText(QStringLiteral("0000 1111 2222 3333 4444"));
        k->EOpis->setText(QStringLiteral("Rachunek główny"));
        k->EWspolWlasciciel->setText(QStringLiteral("Anna Nowak"));
        k->dtDataOd->setDate(QDate(2024, 5, 10));
        k->cbDataDo->click();
        k->dtDataDo->setDate(QDate(2025, 12, 31));
        QApplication::processEvents();
        EXPECT_TRUE(SaveScreenshot(*k, QStringLiteral("dicta-account-card.png")));
        k->BAnuluj->click();
    });
    RecordingPresenter boxes({IDNO});
    AddRecord(*dm, TypRachunkuFirmy, nullptr, nullptr, true, false);
    TfmKodyUS d(0, edit());
    d.show();
    d.ftvUrzedy->expandAll();
    d.ftvUrzedy->setCurrentItem(d.ftvUrzedy->topLevelItem(1)->child(0));
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(d, QStringLiteral("dicta-office-codes.png")));
}

INSTANTIATE_TEST_SUITE_P(Db, OfficeBankWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
