// SPDX-License-Identifier: GPL-3.0-or-later
// The sales-invoice statement form (type 76) through the record operations,
// on each engine: a new statement summed from its invoices (one added
// through the invoice form inside the statement's transaction) and
// written; a cancelled one leaving no invoice; the refusals and questions
// of the confirmation; the settlement questions of an edited settled
// statement; the grid's columns by issue date and the moving marks; and
// types 8 and 102 opening it for a statement entry.
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "framework/browser/record_operations.h"
#include "framework/dialogs/information.h"
#include "framework/grid/db_grid.h"
#include "shell/context/working_period.h"
#include "statements_ui_fixture.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "reports/wybierz_wydruk.h"
#include "vat_ui/statements/statement_form.h"
#include "vat_ui/statements/statement_invoice_form.h"
#include "vat_ui/vat_line_frame.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace qx::test {
namespace statement_form {
namespace {

using vat_ui::TFFakturaSprzedazy;
using vat_ui::TFZestawienieSprzedazy;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// Records the information dialogs and answers them.
class OknoDecyzji final : public TOknoInformacji {
public:
    explicit OknoDecyzji(int odpowiedz) : odpowiedz_(odpowiedz) { poprzednie_ = UstawOknoInformacji(this); }
    ~OknoDecyzji() override { UstawOknoInformacji(poprzednie_); }
    int Pokaz(const TPytanieInformacji& p) override
    {
        tytuly << p.Title;
        return odpowiedz_;
    }
    QStringList tytuly;

private:
    int odpowiedz_;
    TOknoInformacji* poprzednie_ = nullptr;
};

// Cancels the form, answering No to "Czy chcesz zapisać zmiany ?".
void anuluj(TFZestawienieSprzedazy* f)
{
    RecordingPresenter nie({IDNO});
    f->done(mrCancel);
}

class StatementForm : public statements_ui::StatementsUiDbTest {
protected:
    void SetUp() override
    {
        wejdz(QDate(2024, 3, 1));
        // As the shell sets it on entering the firm.
        UstawOkresRoboczy(QDate(2024, 3, 1));
        uzytkownik = AktualnyUzytkownik;
        AktualnyUzytkownik.OperacjeBezposrednie = true;
        AktualnaFirma.IdRodzaju = 1;
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                            "PRZENIESIENIE_ZAPISU, MARZA) values (30, 3, 'Sprzedaż', 1, 1, 1, 0)"));
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                            "PRZENIESIENIE_ZAPISU, MARZA) values (31, 3, 'Korekty sprzedaży', 1, 2, 1, 0)"));
    }
    void TearDown() override
    {
        AktualnyUzytkownik = uzytkownik;
        UstawOkresRoboczy(QDate());
        StatementsUiDbTest::TearDown();
    }
    static void faktura(TFZestawienieSprzedazy* f, const char* numer, qint64 n23, qint64 v23)
    {
        f->Polecenie->Connection->Physical().exec(
            QStringLiteral("insert into RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU, N23, V23) values (?, 3, ?, ?, ?)"),
            qx::db::Params(QVariantList{f->PobierzIdObiektu(), QString::fromLatin1(numer), n23, v23}));
        f->DBGFaktury->RefreshIt();
        f->DoPrzeliczenia = true;
    }
    // The invoice form opened with "&Dodaj", filled and saved.
    static void fakturaZFormy(TFZestawienieSprzedazy* f, const char* numer, const char* netto, const char* vat,
                              const char* brutto)
    {
        const QString n = QString::fromLatin1(numer);
        const Currency kn = zl(netto), kv = zl(vat), kb = zl(brutto);
        gdyOtwarte<TFFakturaSprzedazy>([n, kn, kv, kb](TFFakturaSprzedazy* g) {
            g->ENumerFaktury->setText(n);
            g->FrLiniaVat23->UstawKwoty(kb, kv, kn);
            g->Zatwierdz();
        });
        f->BFakturyInsert->click();
    }
    QString dodaj(std::function<void(TFZestawienieSprzedazy*)> kroki)
    {
        gdyOtwarte<TFZestawienieSprzedazy>([kroki](TFZestawienieSprzedazy* f) { kroki(f); });
        return AddRecord(*dm, 76, nullptr, &dm->EditCommand, true, true);
    }
    bool popraw(int typ, int id, std::function<void(TFZestawienieSprzedazy*)> kroki)
    {
        gdyOtwarte<TFZestawienieSprzedazy>([kroki](TFZestawienieSprzedazy* f) { kroki(f); });
        return EditRecord(*dm, typ, nullptr, &dm->EditCommand, true, QString::number(id), true);
    }
    QString wiersz(int id, const QString& kolumny)
    {
        QStringList t;
        for (const QString& c : kolumny.split(u' ')) {
            const QVariant w =
                scalar(QStringLiteral("select ") + c + QStringLiteral(" from RV_ZAPIS where ID = ?"), {id});
            t << c + u'=' + (w.isNull() ? QStringLiteral("NULL") : w.toString());
        }
        return t.join(u' ');
    }
    // A saved statement of two 23 % invoices, paid on receipt when termin is
    // 0 and settled (automatically, or by one payment when the term is not 0).
    int zapisane(int termin)
    {
        const QString id = dodaj([termin](TFZestawienieSprzedazy* f) {
            faktura(f, "F/1", 1000000, 230000);
            f->ENumerDowodu->setText(QStringLiteral("ZF/%1").arg(termin));
            f->CNie_Rozliczaj->click();
            f->ETermin->setText(QString::number(termin));
            f->Zatwierdz();
        });
        EXPECT_FALSE(id.isEmpty());
        if (termin != 0) {
            exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, "
                                "ID_TYPU, KWOTA) values (700, 3, 'KP/1', '2024-03-10', 102, 1230000)"));
            exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, "
                                "MP90, AUTO) values (700, 3, 700, ?, 1230000, 0, 0)"),
                 {id.toInt()});
        }
        return id.toInt();
    }
    TAktualnyUzytkownik uzytkownik;
};

TEST_P(StatementForm, ANewStatementSumsItsInvoicesAndIsWrittenWithThem)
{
    RecordingPresenter p;
    const QString id = dodaj([](TFZestawienieSprzedazy* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie zestawienia faktur sprzedaży"));
        EXPECT_EQ(f->EDataKsiegowania->date(), QDate(2024, 3, 1));
        EXPECT_EQ(f->EOpis->text(), QStringLiteral("Zestawienie faktur sprzedaży VAT"));
        // Not settled: the panel is off and "paid on receipt" hidden.
        EXPECT_TRUE(f->CNie_Rozliczaj->isChecked());
        EXPECT_FALSE(f->ETermin->isEnabled());
        EXPECT_TRUE(f->PZaplacono->isHidden());
        EXPECT_EQ(f->LiczbaKolumnFaktur(), 15);
        fakturaZFormy(f, "F/1", "100.00", "23.00", "123.00");
        faktura(f, "F/2", 500000, 115000);
        EXPECT_EQ(f->DBGFaktury->Model()->rowCount(), 2);
        f->PageControl1->setCurrentWidget(f->TabKwotyVAT);
        EXPECT_EQ(f->EN[0]->Kwota(), zl("150.00"));
        EXPECT_EQ(f->EV[0]->Kwota(), zl("34.50"));
        EXPECT_EQ(f->EB[0]->Kwota(), zl("184.50"));
        EXPECT_EQ(f->EBruttoRazem->Kwota(), zl("184.50"));
        EXPECT_TRUE(f->pnVAT2011->isVisibleTo(f));
        EXPECT_FALSE(f->pnVAT2010->isVisibleTo(f));
        EXPECT_EQ(f->UstalKodStawki(), QStringLiteral("23"));
        // "Pobieraj" with "Netto": the book amount is the net total.
        EXPECT_EQ(f->EKwota->Kwota(), zl("150.00"));
        f->BGeneruj->click();
        EXPECT_EQ(f->EOpis->text(), QStringLiteral("Zest. f-r VAT od F/1 nr F/2"));
        f->ENumerDowodu->setText(QStringLiteral("ZF/1/2024"));
        EXPECT_EQ(f->LName->text(), QStringLiteral("ZF/1/2024"));
        f->Zatwierdz();
    });
    ASSERT_FALSE(id.isEmpty()) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(wiersz(id.toInt(), QStringLiteral("ID_FIRMY ZEST_SPRZED ID_REJESTRU_VAT NR_ZAPISU_KSIEGI "
                                                "NR_ZAPISU_REJESTRU KOD_STAWKI N23 V23 N8 WARTOSC_NETTO WARTOSC "
                                                "KWOTA_ZAPISU NR_DOKUMENTU OPIS_ZDARZENIA KOLUMNA NIE_ROZLICZAJ")),
              QStringLiteral("ID_FIRMY=3 ZEST_SPRZED=1 ID_REJESTRU_VAT=30 NR_ZAPISU_KSIEGI=1 NR_ZAPISU_REJESTRU=1 "
                             "KOD_STAWKI=23 N23=1500000 V23=345000 N8=NULL WARTOSC_NETTO=1500000 WARTOSC=1845000 "
                             "KWOTA_ZAPISU=1500000 NR_DOKUMENTU=ZF/1/2024 OPIS_ZDARZENIA=Zest. f-r VAT od F/1 nr F/2 "
                             "KOLUMNA=7 NIE_ROZLICZAJ=1"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_FAKTURY where ID_ZAPISU = ?"), {id.toInt()}).toInt(), 2);
}

TEST_P(StatementForm, ACancelledStatementLeavesNoInvoice)
{
    RecordingPresenter p;
    const QString id = dodaj([](TFZestawienieSprzedazy* f) {
        fakturaZFormy(f, "F/1", "100.00", "23.00", "123.00");
        EXPECT_EQ(f->DBGFaktury->Model()->rowCount(), 1);
        anuluj(f);
    });
    EXPECT_TRUE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_FAKTURY")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ZAPIS")).toInt(), 0);
}

TEST_P(StatementForm, TheConfirmationRefusesAsksOrPassesByKindAndYear)
{
    // Another statement of 2024, the same number on a plain entry, and a
    // statement of 2023.
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, ZEST_SPRZED) "
                        "values (900, 3, 1, 'ZF/9', ?, 1)"),
         {QDate(2024, 2, 1)});
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, ZEST_SPRZED) "
                        "values (901, 3, 1, 'FV/5', ?, 0)"),
         {QDate(2024, 2, 1)});
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, ZEST_SPRZED) "
                        "values (902, 3, 1, 'ZF/8', ?, 1)"),
         {QDate(2023, 5, 1)});
    RecordingPresenter p;
    const QString id = dodaj([&p](TFZestawienieSprzedazy* f) {
        f->ENumerDowodu->setText(QStringLiteral("ZF/1"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabPozycje);
        faktura(f, "F/1", 10000, 2300);
        struct Przypadek {
            const char* numer;
            const char* komunikat;
        };
        const Przypadek przypadki[] = {
            {"", "Wpisz numer zestawienia faktur."},
            {"ZF/9", "Dokument o takim numerze został już wprowadzony."},
            // Answered No (nobody there).
            {"FV/5", "W systemie już istnieje zestawienie o tym numerze. Czy chcesz zapisać mimo to ?"},
        };
        for (const Przypadek& c : przypadki) {
            p.clear();
            f->PageControl1->setCurrentWidget(f->TabKwotyVAT);
            f->ENumerDowodu->setText(QString::fromLatin1(c.numer));
            f->Zatwierdz();
            EXPECT_TRUE(f->isVisible()) << c.numer;
            EXPECT_EQ(teksty(p), QStringList{QString::fromUtf8(c.komunikat)}) << c.numer;
            EXPECT_EQ(f->PageControl1->currentWidget(), f->TabPodstawowe) << c.numer;
        }
        p.clear();
        f->ENumerDowodu->setText(QStringLiteral("ZF/8"));
        f->Zatwierdz();
    });
    EXPECT_EQ(teksty(p), QStringList{});
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(wiersz(id.toInt(), QStringLiteral("NR_DOKUMENTU")), QStringLiteral("NR_DOKUMENTU=ZF/8"));
}

TEST_P(StatementForm, AnEditedSettledStatementAsksOrRefuses)
{
    // Paid on receipt: settled automatically when saved.
    const int id = zapisane(0);
    ASSERT_EQ(scalar(QStringLiteral("select count(*) from RV_ROZRACHUNEK where ID_ZAPISU = ?"), {id}).toInt(), 1);
    {
        OknoDecyzji okno(2);
        // 0.004 more passes without a question.
        EXPECT_TRUE(popraw(8, id, [](TFZestawienieSprzedazy* f) {
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Edycja zestawienia faktur sprzedaży"));
            EXPECT_FALSE(f->CNie_Rozliczaj->isChecked());
            EXPECT_FALSE(f->PZaplacono->isHidden());
            // Paid in full on receipt.
            EXPECT_EQ(f->EBruttoRazem1->Kwota(), zl("123.00"));
            EXPECT_EQ(f->EPozostalo->Kwota(), Currency());
            f->Polecenie->Connection->Physical().exec(
                QStringLiteral("update RV_FAKTURY set N23 = N23 + 40 where ID_ZAPISU = ?"),
                qx::db::Params(QVariantList{f->PobierzIdObiektu()}));
            f->Zatwierdz();
        }));
        EXPECT_EQ(okno.tytuly, QStringList{});
        // 0.01 more asks; "Anuluj" keeps the form open.
        EXPECT_FALSE(popraw(8, id, [](TFZestawienieSprzedazy* f) {
            f->Polecenie->Connection->Physical().exec(
                QStringLiteral("update RV_FAKTURY set N23 = N23 + 100 where ID_ZAPISU = ?"),
                qx::db::Params(QVariantList{f->PobierzIdObiektu()}));
            f->Zatwierdz();
            EXPECT_TRUE(f->isVisible());
            anuluj(f);
        }));
        EXPECT_EQ(okno.tytuly, QStringList{QStringLiteral("Aktualizacja rozliczenia")});
    }
    // The cancelled edit kept nothing.
    EXPECT_EQ(wiersz(id, QStringLiteral("WARTOSC_NETTO")), QStringLiteral("WARTOSC_NETTO=1000040"));
    {
        // "Usuń" saves and removes the settlement.
        OknoDecyzji okno(1);
        EXPECT_TRUE(popraw(8, id, [](TFZestawienieSprzedazy* f) {
            f->ETermin->setText(QStringLiteral("7"));
            f->Zatwierdz();
        }));
        EXPECT_EQ(okno.tytuly, QStringList{QStringLiteral("Aktualizacja rozliczenia")});
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ROZRACHUNEK where ID_ZAPISU = ?"), {id}).toInt(), 0);
    }

    // A 14-day statement with a payment cannot get 0 days.
    const int drugi = zapisane(14);
    RecordingPresenter p;
    EXPECT_FALSE(popraw(8, drugi, [&p](TFZestawienieSprzedazy* f) {
        EXPECT_EQ(f->EPozostalo->Kwota(), Currency());
        f->ETermin->setText(QStringLiteral("0"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabPlatnosci);
        EXPECT_EQ(teksty(p), QStringList{QStringLiteral(
                                 "Ten dokument został rozliczony i nie można ustawić terminu płatności na 0 dni")});
        anuluj(f);
    }));
}

TEST_P(StatementForm, TheGridsColumnsFollowTheIssueDateAndASecondFirstMoves)
{
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                        "DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, DATA_PLATNOSCI, ZEST_SPRZED, KOLUMNA, "
                        "ID_REJESTRU_VAT, KWOTA_ZAPISU, NIE_ROZLICZAJ) values (800, 3, 1, 'ZF/2010', ?, ?, ?, ?, 1, 7, "
                        "30, 0, 1)"),
         {QDate(2010, 12, 15), QDate(2010, 12, 15), QDate(2010, 12, 15), QDate(2010, 12, 15)});
    for (const char* n : {"F/1", "F/2", "F/3"})
        exec(QStringLiteral("insert into RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU, N22, V22) "
                            "values (800, 3, ?, 100000, 22000)"),
             {QString::fromLatin1(n)});
    const int pierwsza = scalar(QStringLiteral("select ID from RV_FAKTURY where NR_DOKUMENTU = 'F/2'")).toInt();
    const int druga = scalar(QStringLiteral("select ID from RV_FAKTURY where NR_DOKUMENTU = 'F/3'")).toInt();
    // Read where the marks were written: inside the edit, its connection.
    const auto znaki = [](qx::db::Connection& c) {
        QStringList l;
        for (auto r = c.exec(QStringLiteral("select POCZATEK_KONIEC from RV_FAKTURY order by NR_DOKUMENTU"));
             !r.eof(); r.next())
            l << r.value(0).toString();
        return l.join(u' ');
    };
    popraw(8, 800, [&](TFZestawienieSprzedazy* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Edycja zestawienia faktur sprzedaży"));
        EXPECT_EQ(f->LiczbaKolumnFaktur(), 17);
        EXPECT_FALSE(f->pnVAT2010->isHidden());
        EXPECT_TRUE(f->pnVAT2011->isHidden());
        EXPECT_EQ(f->EN[1]->Kwota(), zl("30.00"));
        f->PageControl1->setCurrentWidget(f->TabPozycje);
        f->resize(900, 560);
        ASSERT_TRUE(f->DBGFaktury->LocateId(pierwsza));
        f->BPierwsza->click();
        EXPECT_EQ(znaki(f->Polecenie->Connection->Physical()), QStringLiteral("0 -1 0"));
        ASSERT_TRUE(f->DBGFaktury->LocateId(druga));
        f->BPierwsza->click();
        EXPECT_EQ(znaki(f->Polecenie->Connection->Physical()), QStringLiteral("0 0 -1"));
        // The first one leads the list.
        EXPECT_EQ(f->DBGFaktury->Model()->IdAt(0), std::optional<qint64>(druga));
        ASSERT_TRUE(f->DBGFaktury->LocateId(pierwsza));
        f->BOstatnia->click();
        EXPECT_EQ(znaki(f->Polecenie->Connection->Physical()), QStringLiteral("0 1 -1"));
        // Changing the issue date keeps the columns.
        f->EDataWystawienia->setDate(QDate(2011, 2, 1));
        EXPECT_EQ(f->LiczbaKolumnFaktur(), 17);
        SaveScreenshot(*f, QStringLiteral("vat-zestawienie.png"));
        anuluj(f);
    });
    // Cancelled: the marks went with the edit.
    EXPECT_EQ(znaki(edit()), QStringLiteral("0 0 0"));
    // Type 102 opens the same form for a statement entry.
    bool otwarty = false;
    popraw(102, 800, [&otwarty](TFZestawienieSprzedazy* f) {
        otwarty = true;
        anuluj(f);
    });
    EXPECT_TRUE(otwarty);
}

TEST_P(StatementForm, DatesFollowTheBookingDateTheTermGivesThePaymentDateTypingKeepsTheAmount)
{
    dodaj([](TFZestawienieSprzedazy* f) {
        f->EDataKsiegowania->setDate(QDate(2024, 3, 20));
        for (QDateEdit* d : {f->EDataWystawienia, f->EDataNaliczeniaVAT, f->EDataOtrzymania, f->EDataWystawienia2})
            EXPECT_EQ(d->date(), QDate(2024, 3, 20)) << d->objectName().toStdString();
        // A tax point of its own stays when the issue date moves.
        f->EDataNaliczeniaVAT->setDate(QDate(2024, 3, 25));
        f->EDataWystawienia->setDate(QDate(2024, 3, 18));
        EXPECT_EQ(f->EDataNaliczeniaVAT->date(), QDate(2024, 3, 25));
        EXPECT_EQ(f->EDataWystawienia2->date(), QDate(2024, 3, 18));
        // Now the issue date has its own value: the booking date moves alone.
        f->EDataKsiegowania->setDate(QDate(2024, 3, 22));
        EXPECT_EQ(f->EDataWystawienia->date(), QDate(2024, 3, 18));
        EXPECT_EQ(f->EDataOtrzymania->date(), QDate(2024, 3, 22));

        f->CNie_Rozliczaj->click();
        EXPECT_TRUE(f->ETermin->isEnabled());
        f->ETermin->setText(QStringLiteral("5"));
        EXPECT_EQ(f->EData_Platnosci->date(), QDate(2024, 3, 23));
        EXPECT_TRUE(f->PZaplacono->isHidden());
        f->EData_Platnosci->setDate(QDate(2024, 3, 18));
        EXPECT_EQ(f->ETermin->text(), QStringLiteral("0"));
        EXPECT_FALSE(f->PZaplacono->isHidden());

        // Typing the book amount stops it following the net total.
        faktura(f, "F/1", 1000000, 230000);
        f->PageControl1->setCurrentWidget(f->TabRejestr);
        EXPECT_EQ(f->EKwota->Kwota(), zl("100.00"));
        f->EKwota->setFocus();
        f->EKwota->setText(QStringLiteral("80,00"));
        emit f->EKwota->textEdited(f->EKwota->text());
        EXPECT_FALSE(f->CPobieraj->isChecked());
        faktura(f, "F/2", 500000, 115000);
        f->PageControl1->setCurrentWidget(f->TabKwotyVAT);
        EXPECT_EQ(f->ENettoRazem1->Kwota(), zl("150.00"));
        EXPECT_EQ(f->EKwota->Kwota(), zl("80.00"));
        // "Brutto" with "Pobieraj" takes the gross total.
        f->CPobieraj->click();
        f->BBrutto->setEnabled(true);
        f->BBrutto->click();
        EXPECT_EQ(f->EKwota->Kwota(), zl("184.50"));
        anuluj(f);
    });
}

TEST_P(StatementForm, WithoutTheDirectRightAPostedStatementCannotBeSavedOneInTheBufferCan)
{
    AktualnyUzytkownik.OperacjeBezposrednie = false;
    for (const int firma : {3, -3}) {
        const int id = firma > 0 ? 810 : 811;
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                            "DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, DATA_PLATNOSCI, ZEST_SPRZED, KOLUMNA, "
                            "ID_REJESTRU_VAT, KWOTA_ZAPISU, NIE_ROZLICZAJ) values (?, ?, 1, 'ZF/B', ?, ?, ?, ?, 1, 7, "
                            "30, 0, 1)"),
             {id, firma, QDate(2024, 3, 5), QDate(2024, 3, 5), QDate(2024, 3, 5), QDate(2024, 3, 5)});
        bool otwarty = false;
        popraw(8, id, [&otwarty, firma](TFZestawienieSprzedazy* f) {
            otwarty = true;
            EXPECT_EQ(f->BOK->isEnabled(), firma < 0) << firma;
            EXPECT_FALSE(f->imBuforowana->isHidden()) << firma;
            EXPECT_TRUE(f->btnDoBufora->isHidden()) << firma;
            anuluj(f);
        });
        EXPECT_TRUE(otwarty) << firma;
    }
}

TEST_P(StatementForm, AnAutomaticNumberShowsAutoUntilTheConfirmationDrawsIt)
{
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ZF_AUTO, ZF_SZABLON) values (3, 1, 'ZF/#/$$$$')"));
    RecordingPresenter p;
    const QString id = dodaj([this](TFZestawienieSprzedazy* f) {
        EXPECT_EQ(f->ENumerDowodu->text(), QStringLiteral("<Auto>"));
        EXPECT_FALSE(f->ENumerDowodu->isEnabled());
        // A refused confirmation draws nothing yet.
        f->Zatwierdz();
        EXPECT_EQ(f->ENumerDowodu->text(), QStringLiteral("<Auto>"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_NUMERACJA")).toInt(), 0);
        faktura(f, "F/1", 10000, 2300);
        f->Zatwierdz();
    });
    ASSERT_FALSE(id.isEmpty()) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(wiersz(id.toInt(), QStringLiteral("NR_DOKUMENTU")), QStringLiteral("NR_DOKUMENTU=ZF/1/2024"));
}

TEST_P(StatementForm, ABusinessEventAndTheDateCorrelationOfAnEditedStatement)
{
    exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA, KOREKTA, NETTOBRUTTO, NIE_ROZLICZAJ, "
                        "TERMIN) values (40, 'Sprzedaż detaliczna', 7, 1, 2, 0, 14)"));
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                        "DATA_WYSTAWIENIA_FAKTURY, DATA_ODBIORU_FAKTURY, DATA_NALICZENIA_VAT, DATA_PLATNOSCI, "
                        "ZEST_SPRZED, KOLUMNA, ID_REJESTRU_VAT, KWOTA_ZAPISU, NIE_ROZLICZAJ) "
                        "values (820, 3, 1, 'ZF/K', ?, ?, ?, ?, ?, 1, 7, 30, 0, 1)"),
         {QDate(2024, 3, 5), QDate(2024, 3, 5), QDate(2024, 3, 5), QDate(2024, 3, 5), QDate(2024, 3, 5)});
    const bool byla = OpcjeIni.KorelacjaDatWZapisie;
    for (const bool korelacja : {true, false}) {
        OpcjeIni.KorelacjaDatWZapisie = korelacja;
        popraw(8, 820, [korelacja](TFZestawienieSprzedazy* f) {
            f->EDataKsiegowania->setDate(QDate(2024, 3, 9));
            const QDate oczekiwana = korelacja ? QDate(2024, 3, 5) : QDate(2024, 3, 9);
            for (QDateEdit* d : {f->EDataWystawienia, f->EDataNaliczeniaVAT, f->EDataOtrzymania})
                EXPECT_EQ(d->date(), oczekiwana) << korelacja << d->objectName().toStdString();
            f->UstawZdarzenie(40);
            EXPECT_EQ(f->EOpis->text(), QStringLiteral("Sprzedaż detaliczna"));
            EXPECT_TRUE(f->BKorygujacy->isChecked());
            EXPECT_TRUE(f->BBrutto->isChecked());
            EXPECT_FALSE(f->CNie_Rozliczaj->isChecked());
            EXPECT_EQ(f->ETermin->text(), QStringLiteral("14"));
            EXPECT_EQ(f->EData_Platnosci->date(), oczekiwana.addDays(14));
            anuluj(f);
        });
    }
    OpcjeIni.KorelacjaDatWZapisie = byla;
}

TEST_P(StatementForm, SeveralRegistersAreOfferedTheChosenOneKept)
{
    exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                        "PRZENIESIENIE_ZAPISU, MARZA) values (32, 3, 'Sprzedaż 2', 1, 3, 1, 0)"));
    QStringList wezly;
    QString tytul;
    const QString id = dodaj([&wezly, &tytul](TFZestawienieSprzedazy* f) {
        faktura(f, "F/1", 10000, 2300);
        f->ENumerDowodu->setText(QStringLiteral("ZF/R"));
        gdyOtwarte<TFWybierzWydruk>([&wezly, &tytul](TFWybierzWydruk* d) {
            tytul = d->windowTitle();
            for (int i = 0; i < d->Drzewo()->topLevelItemCount(); ++i)
                wezly << d->Drzewo()->topLevelItem(i)->text(0);
            d->Drzewo()->setCurrentItem(d->Drzewo()->topLevelItem(1));
            d->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        });
        f->Zatwierdz();
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(tytul, QStringLiteral("Wybierz rejestr VAT, do którego ma być przypisany zapis"));
    EXPECT_EQ(wezly, (QStringList{QStringLiteral("Sprzedaż"), QStringLiteral("Sprzedaż 2")}));
    EXPECT_EQ(wiersz(id.toInt(), QStringLiteral("ID_REJESTRU_VAT")), QStringLiteral("ID_REJESTRU_VAT=32"));
    // Editing: the statement's register stands selected; a cancel keeps it.
    QString zaznaczony;
    EXPECT_TRUE(popraw(8, id.toInt(), [&zaznaczony](TFZestawienieSprzedazy* f) {
        gdyOtwarte<TFWybierzWydruk>([&zaznaczony](TFWybierzWydruk* d) {
            zaznaczony = d->Drzewo()->currentItem() ? d->Drzewo()->currentItem()->text(0) : QString();
            d->reject();
        });
        f->Zatwierdz();
    }));
    EXPECT_EQ(zaznaczony, QStringLiteral("Sprzedaż 2"));
    EXPECT_EQ(wiersz(id.toInt(), QStringLiteral("ID_REJESTRU_VAT")), QStringLiteral("ID_REJESTRU_VAT=32"));
}

TEST_P(StatementForm, WithoutAMatchingRegisterItWarnsAndSavesWithRegisterZero)
{
    exec(QStringLiteral("delete from RV_REJESTR_VAT"));
    RecordingPresenter p;
    const QString id = dodaj([](TFZestawienieSprzedazy* f) {
        faktura(f, "F/1", 10000, 2300);
        f->ENumerDowodu->setText(QStringLiteral("ZF/0"));
        f->Zatwierdz();
    });
    ASSERT_FALSE(id.isEmpty());
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_EQ(p.messages().first().text,
              QStringLiteral("Nie zdefiniowano Rejestru do którego mógłby być przypisany aktualny zapis."));
    EXPECT_EQ(p.messages().first().caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(wiersz(id.toInt(), QStringLiteral("ID_REJESTRU_VAT ZEST_SPRZED")),
              QStringLiteral("ID_REJESTRU_VAT=0 ZEST_SPRZED=1"));
}

TEST(StatementFormMarks, TheMarkCellShowsPOrO)
{
    EXPECT_EQ(vat_ui::ZnakFakturyWSiatce(QStringLiteral("-1")), std::make_pair(QStringLiteral("P"), QColor(Qt::red)));
    EXPECT_EQ(vat_ui::ZnakFakturyWSiatce(QStringLiteral("1")), std::make_pair(QStringLiteral("O"), QColor(Qt::blue)));
    EXPECT_EQ(vat_ui::ZnakFakturyWSiatce(QStringLiteral("0")).first, QString());
    EXPECT_EQ(vat_ui::ZnakFakturyWSiatce(QString()).first, QString());
}

INSTANTIATE_TEST_SUITE_P(Db, StatementForm, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace statement_form
} // namespace qx::test
