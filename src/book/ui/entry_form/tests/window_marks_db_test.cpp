// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window's margin group, "Usługi", the linked advances of a final
// invoice, the settling documents of "Pł&atności" and the 4 000 EUR split of
// a lump-sum firm, through the dispatcher on both engines, rows read back.
#include "app/registration_windows.h"
#include "../../../entry_form/tests/corrections_rows.h"
#include "../../../numbering/tests/book_rows.h"
#include "book_ui/entry_form/entry_window.h"
#include "entry_window_fixture.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "rights_fixture.h"
#include "shell/context/working_period.h"
#include "support/when_modal.h"
#include "vat_ui/vat_line_frame.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace qx::test {
namespace window_marks {
namespace {

using namespace qx::book_ui;
using qx::book::corrections_test::dodajWpis;
using qx::book::corrections_test::stanZaliczki;
using qx::book::corrections_test::Wpis;
using qx::book::numbering_test::dodajRejestr;
using entry_window_fixture::wpiszTekst;
using entry_window_fixture::wybierzTekst;
using entry_window_fixture::zapiszFormularz;

constexpr int Firma = 3;

QStringList wiersze(QTableWidget* t)
{
    QStringList w;
    for (int r = 0; r < t->rowCount(); ++r)
        w << t->item(r, 0)->text() + u'|' + t->item(r, 1)->text() + u'|' + t->item(r, 2)->text();
    return w;
}

class EntryWindowMarks : public entry_window_fixture::OknoZapisuDbTest {
protected:
    qx::db::Connection& edit() { return db().connection(qx::db::LogicalConnection::Edit); }
    void firma(int rodzaj, const QDate& miesiac, bool platnikVAT = true)
    {
        przygotujFirme(rodzaj, miesiac, platnikVAT);
    }
    QVariant pole(const QString& kolumna, const QString& id)
    {
        return scalar(QStringLiteral("SELECT ") + kolumna + QStringLiteral(" FROM RV_ZAPIS WHERE ID = ") + id);
    }
    QString dodaj() { return AddRecord(*dm, 8, nullptr, &dm->EditCommand, true, true); }
    bool popraw(const QString& id) { return EditRecord(*dm, 8, nullptr, &dm->EditCommand, true, id, true); }
    // A sale of 1 000.00 net at 23 % into column 7, saved (term 0: settled at once).
    QString sprzedaz(const QString& numer)
    {
        gdyOtwarte<TFZapisKPVat>([numer](TFZapisKPVat* f) {
            wpiszTekst(f->ENumerDowodu, numer);
            wybierzTekst(f->CKolumna, f->CKolumna->itemText(0));
            wybierzTekst(f->CStawkaVAT, QStringLiteral("23 %"));
            wpiszTekst(f->FrMainLiniaVAT->ENetto, QStringLiteral("1000"));
            zapiszFormularz(f);
        });
        RecordingPresenter p({IDYES, IDYES});
        return dodaj();
    }
};

TEST_P(EntryWindowMarks, TheMarginBooksItsNetOrTheGrossSaleLessItsVat)
{
    firma(1, QDate(2024, 3, 1));
    // Margin sales go to a margin register.
    dodajRejestr(edit(), 12, Firma, 1);
    exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = 1, MARZA = 1 WHERE ID = 12"));
    struct {
        const char* opis;
        const char* numer;
        bool zBrutto;
        qint64 ksiega;
        int sposob;
    } przypadki[] = {
        {"the net margin", "M/1", false, 1869900, 1},
        {"the gross sale minus the margin's VAT", "M/2", true, 11869900, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QString marza, netto, vat, kwota;
        bool cenyPrzed = true, cenyPo = false;
        const bool zBrutto = p.zBrutto;
        const QString numer = QString::fromLatin1(p.numer);
        gdyOtwarte<TFZapisKPVat>([&, zBrutto, numer](TFZapisKPVat* f) {
            wpiszTekst(f->ENumerDowodu, numer);
            wybierzTekst(f->CKolumna, f->CKolumna->itemText(0));
            wybierzTekst(f->CStawkaVAT, QStringLiteral("23 %"));
            f->PageControl->setCurrentWidget(f->TabRejestrVAT);
            cenyPrzed = f->ESprzedazBrutto->isEnabled();
            f->cbMarza->click();
            cenyPo = f->ESprzedazBrutto->isEnabled();
            (zBrutto ? f->cbMarzaZBrutto : f->cbMarzaNetto)->click();
            wpiszTekst(f->ESprzedazBrutto, QStringLiteral("1230"));
            wpiszTekst(f->EZakupBrutto, QStringLiteral("1000"));
            marza = f->stMarza->text();
            netto = f->FrMainLiniaVAT->ENetto->text();
            vat = f->FrMainLiniaVAT->EVAT->text();
            kwota = f->EKwota->text();
            zapiszFormularz(f);
        });
        RecordingPresenter odp({IDYES, IDYES, IDYES});
        const QString id = dodaj();
        for (const RecordedMessage& m : odp.messages())
            ADD_FAILURE() << m.text.toStdString();
        ASSERT_FALSE(id.isEmpty());
        EXPECT_FALSE(cenyPrzed);
        EXPECT_TRUE(cenyPo);
        EXPECT_EQ(marza, FormatujKwote(Currency::fromGrosze(23000)));
        EXPECT_EQ(netto, FormatujKwote(Currency::fromGrosze(18699)));
        EXPECT_EQ(vat, FormatujKwote(Currency::fromGrosze(4301)));
        EXPECT_EQ(kwota, FormatujKwote(Currency::fromStored(p.ksiega)));
        EXPECT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), id).toLongLong(), p.ksiega);
        EXPECT_EQ(pole(QStringLiteral("MARZA"), id).toInt(), 1);
        EXPECT_EQ(pole(QStringLiteral("ID_REJESTRU_VAT"), id).toInt(), 12);
        EXPECT_EQ(pole(QStringLiteral("MARZASPRZEDAZ"), id).toLongLong(), 12300000);
        EXPECT_EQ(pole(QStringLiteral("MARZAZAKUP"), id).toLongLong(), 10000000);
        EXPECT_EQ(pole(QStringLiteral("SPOSOB_KSIEGOWANIA_MARZY"), id).toInt(), p.sposob);
        EXPECT_EQ(pole(QStringLiteral("WARTOSC_NETTO"), id).toLongLong(), 1869900);
        EXPECT_EQ(pole(QStringLiteral("WARTOSC_VAT"), id).toLongLong(), 430100);

        // Opened again, the group shows what was saved.
        QString sprzedazPo, marzaPo;
        bool zaznaczona = false, sposob = false;
        gdyOtwarte<TFZapisKPVat>([&, zBrutto](TFZapisKPVat* f) {
            zaznaczona = f->cbMarza->isChecked();
            sposob = (zBrutto ? f->cbMarzaZBrutto : f->cbMarzaNetto)->isChecked();
            sprzedazPo = f->ESprzedazBrutto->text();
            marzaPo = f->stMarza->text();
            f->QDialog::done(QDialog::Rejected);
        });
        RecordingPresenter nic({IDNO});
        popraw(id);
        EXPECT_TRUE(zaznaczona);
        EXPECT_TRUE(sposob);
        EXPECT_EQ(sprzedazPo, FormatujKwote(Currency::fromGrosze(123000)));
        EXPECT_EQ(marzaPo, FormatujKwote(Currency::fromGrosze(23000)));
    }
}

TEST_P(EntryWindowMarks, AServiceAbroadSavesItsNameCopiedFromTheEvent)
{
    firma(1, QDate(2024, 3, 1));
    bool widoczneKrajowa = true, opisPrzed = true, opisPo = false;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        wpiszTekst(f->ENumerDowodu, QStringLiteral("U/1"));
        wybierzTekst(f->CKolumna, f->CKolumna->itemText(0));
        wpiszTekst(f->EOpis, QStringLiteral("Projekt instalacji"));
        f->PageControl->setCurrentWidget(f->TabRejestrVAT);
        widoczneKrajowa = !f->gbUslugi->isHidden();
        wybierzTekst(f->CTypVAT, QStringLiteral("Sprzedaż Poza Terytorium Kraju"));
        opisPrzed = f->EOpisUslugi->isEnabled();
        f->CBUslugi->click();
        opisPo = f->EOpisUslugi->isEnabled();
        f->btPrzepiszOpis->click();
        zapiszFormularz(f);
    });
    RecordingPresenter odp({IDYES, IDYES, IDYES});
    const QString id = dodaj();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_FALSE(widoczneKrajowa);
    EXPECT_FALSE(opisPrzed);
    EXPECT_TRUE(opisPo);
    EXPECT_EQ(pole(QStringLiteral("USLUGI"), id).toInt(), 1);
    EXPECT_EQ(pole(QStringLiteral("OPISUSLUGI"), id).toString(), QStringLiteral("Projekt instalacji"));
}

TEST_P(EntryWindowMarks, AFinalInvoiceListsItsAdvancesAndUnlinksOneInsideTheOpenersTransaction)
{
    firma(1, QDate(2024, 3, 1));
    const QString id = sprzedaz(QStringLiteral("FK/1"));
    ASSERT_FALSE(id.isEmpty());
    const int k = id.toInt();
    exec(QStringLiteral("UPDATE RV_ZAPIS SET STATUS_ZALICZKI = 1, ID_KONTRAHENTA = 7 WHERE ID = ?"), {k});
    const auto zaliczka = [this, k](int nr, const char* numer, qint64 kwota, const QDate& data) {
        Wpis w;
        w.Id = 900 + nr;
        w.IdFirmy = Firma;
        w.Numer = QString::fromLatin1(numer);
        w.Data = data;
        w.Zaliczka = kwota;
        w.Status = 3;
        w.IdKoncowej = k;
        dodajWpis(edit(), w);
    };
    zaliczka(1, "ZAL/2", 2000000, QDate(2024, 2, 10));
    zaliczka(2, "ZAL/1", 1000000, QDate(2024, 2, 1));
    const QString przed = QStringLiteral("3/") + id;

    // "Usuń" on the first row (by number: ZAL/1); seen from inside, then cancelled.
    QStringList lista, listaPo;
    QString wSrodku, uwagi;
    bool zakladka = false;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        zakladka = f->PageControl->isTabVisible(f->PageControl->indexOf(f->tsZaliczka));
        lista = wiersze(f->lvZaliczki);
        f->lvZaliczki->selectRow(0);
        f->btUsunZaliczke->click();
        listaPo = wiersze(f->lvZaliczki);
        wSrodku = stanZaliczki(edit(), 902);
        uwagi = f->EUwagi->text();
        f->BAnuluj->click();
    });
    {
        RecordingPresenter p({IDNO});   // "Czy chcesz zapisać zmiany ?"
        EXPECT_FALSE(popraw(id));
        for (const RecordedMessage& m : p.messages())
            EXPECT_FALSE(m.text.startsWith(QStringLiteral("Nie udało"))) << m.text.toStdString();
    }
    EXPECT_TRUE(zakladka);
    const QString z1 = QStringLiteral("ZAL/1|2024-02-01|") + FormatujKwote(Currency::fromGrosze(10000));
    const QString z2 = QStringLiteral("ZAL/2|2024-02-10|") + FormatujKwote(Currency::fromGrosze(20000));
    EXPECT_EQ(lista, (QStringList{z1, z2}));
    EXPECT_EQ(listaPo, QStringList{z2});
    EXPECT_EQ(wSrodku, QStringLiteral("2/0"));
    EXPECT_EQ(uwagi, QStringLiteral("Faktura końcowa dla ZAL/2"));
    EXPECT_EQ(stanZaliczki(edit(), 902), przed);   // the cancel restored it
    EXPECT_EQ(stanZaliczki(edit(), 901), przed);
    EXPECT_EQ(edit().transactionDepth(), 0);

    // An advance another user took meanwhile: the message, and the list stays.
    QStringList zostalo;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        exec(QStringLiteral("UPDATE RV_ZAPIS SET IDFRYKONCOWEJ = 555 WHERE ID = 902"));
        f->lvZaliczki->selectRow(0);
        f->btUsunZaliczke->click();
        zostalo = wiersze(f->lvZaliczki);
        f->QDialog::done(QDialog::Rejected);
    });
    RecordingPresenter p({IDOK, IDNO});
    popraw(id);
    ASSERT_GE(p.messages().size(), 1);
    EXPECT_TRUE(p.messages()[0].text.startsWith(QStringLiteral("Nie udało się usunąć zaliczki ZAL/1 z listy.")))
        << p.messages()[0].text.toStdString();
    EXPECT_EQ(zostalo.size(), 2);
}

TEST_P(EntryWindowMarks, AnEntryNoLongerAFinalInvoiceReleasesItsAdvancesOnSave)
{
    firma(1, QDate(2024, 3, 1));
    const QString id = sprzedaz(QStringLiteral("FK/2"));
    ASSERT_FALSE(id.isEmpty());
    exec(QStringLiteral("UPDATE RV_ZAPIS SET STATUS_ZALICZKI = 1, ID_KONTRAHENTA = 7 WHERE ID = ?"), {id.toInt()});
    Wpis w;
    w.Id = 911;
    w.IdFirmy = Firma;
    w.Numer = QStringLiteral("ZAL/9");
    w.Zaliczka = 3000000;
    w.Status = 3;
    w.IdKoncowej = id.toInt();
    dodajWpis(edit(), w);
    gdyOtwarte<TFZapisKPVat>([](TFZapisKPVat* f) {
        f->cbKoncowa->click();
        zapiszFormularz(f);
    });
    RecordingPresenter p({IDYES, IDYES, IDYES});
    EXPECT_TRUE(popraw(id));
    EXPECT_EQ(stanZaliczki(edit(), 911), QStringLiteral("2/0"));
    EXPECT_EQ(pole(QStringLiteral("STATUS_ZALICZKI"), id).toInt(), 0);
}

TEST_P(EntryWindowMarks, ThePaymentsTabListsTheSettlingDocumentsByDate)
{
    firma(1, QDate(2024, 3, 1));
    const QString id = sprzedaz(QStringLiteral("FV/7"));
    ASSERT_FALSE(id.isEmpty());
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, KWOTA) "
                        "VALUES (900, ?, 'KP/7', ?, 3000000)"),
         {Firma, QDate(2024, 2, 20)});
    exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                        "VALUES (900, ?, 900, ?, 3000000, 0)"),
         {Firma, id.toInt()});
    // An MP90 row is not a payment.
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, KWOTA) "
                        "VALUES (901, ?, 'MP/1', ?, 100000)"),
         {Firma, QDate(2024, 2, 21)});
    exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                        "VALUES (901, ?, 901, ?, 100000, 1)"),
         {Firma, id.toInt()});
    QStringList platnosci;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        platnosci = wiersze(f->BSet);
        f->QDialog::done(QDialog::Rejected);
    });
    RecordingPresenter p({IDNO});
    popraw(id);
    ASSERT_EQ(platnosci.size(), 2);
    EXPECT_EQ(platnosci[0], QStringLiteral("KP/7|2024-02-20|") + FormatujKwote(Currency::fromGrosze(30000)));
    EXPECT_TRUE(platnosci[1].endsWith(QStringLiteral("|2024-03-01|") + FormatujKwote(Currency::fromGrosze(123000))))
        << platnosci[1].toStdString();
}

TEST_P(EntryWindowMarks, ALumpSumOverFourThousandEuroBefore2010SavesTheSplit)
{
    firma(3, QDate(2009, 6, 1), false);
    exec(QStringLiteral("UPDATE RV_HISTORIA_DZIALALNOSCI SET RV_RYCZALT_JAKO_NAJEM = 1 WHERE IDFIRMY = ?"), {FirmaOkna});
    // The test's own yearly values in place of the new database's.
    exec(QStringLiteral("DELETE FROM RV_ST_WARTOSC"));
    exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ID, ROK, KURS_EUR) VALUES (1, 2009, 40000)"));   // limit 16 000.00
    struct {
        const char* opis;
        qint64 rok;          // the year's income before, 1/10000
        int odpowiedz;
        int kolumna;
        qint64 kwota1;
        int kolumna2;
        qint64 kwota2;
    } przypadki[] = {
        {"below the limit: up to it at the first rate, the rest at the fifth", 150000000, IDYES, 1, 10000000, 5,
         20000000},
        {"the answer No: as typed", 150000000, IDNO, 1, 30000000, 0, 0},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
        Wpis w;
        w.Id = 801;
        w.IdFirmy = FirmaOkna;
        w.Numer = QStringLiteral("R/0");
        w.Data = QDate(2009, 2, 1);
        w.Kwota = p.rok;
        dodajWpis(edit(), w);
        const QString numer = QStringLiteral("R/%1").arg(++n);
        gdyOtwarte<TFZapisKPVat>([numer](TFZapisKPVat* f) {
            wpiszTekst(f->ENumerDowodu, numer);
            wybierzTekst(f->CKolumna, f->CKolumna->itemText(0));
            wpiszTekst(f->EKwota2, QStringLiteral("3000"));
            zapiszFormularz(f);
        });
        RecordingPresenter odp({p.odpowiedz, IDYES, IDYES, IDYES});
        const QString id = dodaj();
        ASSERT_FALSE(id.isEmpty());
        ASSERT_GE(odp.messages().size(), 1);
        EXPECT_TRUE(odp.messages()[0].text.startsWith(QStringLiteral("Suma przychodów przekroczyła w tym roku")));
        EXPECT_EQ(pole(QStringLiteral("KOLUMNA"), id).toInt(), p.kolumna);
        EXPECT_EQ(pole(QStringLiteral("WARTOSC_KOLUMNY1"), id).toLongLong(), p.kwota1);
        EXPECT_EQ(pole(QStringLiteral("COALESCE(KOLUMNA2, 0)"), id).toInt(), p.kolumna2);
        EXPECT_EQ(pole(QStringLiteral("COALESCE(WARTOSC_KOLUMNY2, 0)"), id).toLongLong(), p.kwota2);
        EXPECT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), id).toLongLong(), 30000000);
    }
}

TEST_P(EntryWindowMarks, RemarksExpandTheirAcronymsAndStayOffPrintoutsWhenAsked)
{
    firma(1, QDate(2024, 3, 1));
    exec(QStringLiteral("INSERT INTO RV_UWAGI (AKRONIM, TEKST) VALUES ('FV', 'Faktura za usługi serwisowe')"));
    const int akronimy = OpcjeProgramu.Akronimy;
    struct {
        const char* opis;
        bool wlaczone;
        const char* wpisane;
        const char* zapisane;
        bool komunikat;
    } przypadki[] = {
        {"a known acronym", true, "*FV*", "Faktura za usługi serwisowe", false},
        {"an unknown one: the message, the text as typed", true, "*XY*", "*XY*", true},
        {"the option off: as typed", false, "*FV*", "*FV*", false},
        {"two stars alone", true, "**", "**", false},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        OpcjeProgramu.Akronimy = p.wlaczone ? 1 : 0;
        const QString numer = QStringLiteral("UW/%1").arg(++n);
        const QString wpisane = QString::fromUtf8(p.wpisane);
        gdyOtwarte<TFZapisKPVat>([numer, wpisane](TFZapisKPVat* f) {
            wpiszTekst(f->ENumerDowodu, numer);
            wybierzTekst(f->CKolumna, f->CKolumna->itemText(0));
            wybierzTekst(f->CStawkaVAT, QStringLiteral("23 %"));
            wpiszTekst(f->FrMainLiniaVAT->ENetto, QStringLiteral("100"));
            wpiszTekst(f->EUwagi, wpisane);
            f->cbNieDrukujUwagi->click();
            zapiszFormularz(f);
        });
        RecordingPresenter odp({IDOK, IDYES, IDYES});
        const QString id = dodaj();
        ASSERT_FALSE(id.isEmpty());
        bool brak = false;
        for (const RecordedMessage& m : odp.messages())
            brak = brak || m.text == QStringLiteral("Brak w kartotece uwagi o akronimie 'XY'");
        EXPECT_EQ(brak, p.komunikat);
        EXPECT_EQ(pole(QStringLiteral("UWAGI"), id).toString(), QString::fromUtf8(p.zapisane));
        EXPECT_EQ(pole(QStringLiteral("NIEDRUKUJUWAG"), id).toInt(), 1);
    }
    OpcjeProgramu.Akronimy = akronimy;
}

TEST_P(EntryWindowMarks, TheArt89aBoxForgetsTheSourceUnlessOthersNameThisEntry)
{
    firma(1, QDate(2024, 3, 1));
    const QString zrodlo = sprzedaz(QStringLiteral("FV/Z"));
    const QString korekta = sprzedaz(QStringLiteral("FV/K"));
    ASSERT_FALSE(zrodlo.isEmpty());
    ASSERT_FALSE(korekta.isEmpty());
    exec(QStringLiteral("UPDATE RV_ZAPIS SET IDVAT150 = ? WHERE ID = ?"), {zrodlo.toInt(), korekta.toInt()});

    // The source named by the correction: the box stays cleared.
    bool zaznaczone = true;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        f->cbNieDotyczyArt89->click();
        zaznaczone = f->cbNieDotyczyArt89->isChecked();
        f->QDialog::done(QDialog::Rejected);
    });
    {
        RecordingPresenter p({IDOK, IDNO});
        popraw(zrodlo);
        ASSERT_GE(p.messages().size(), 1);
        EXPECT_TRUE(p.messages()[0].text.startsWith(QStringLiteral("Nie można zmienić tego ustawienia")));
    }
    EXPECT_FALSE(zaznaczone);

    // The correction shows its source's number; the box forgets it.
    QString numerPrzed, numerPo;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        numerPrzed = f->edNrZrodlowego->text();
        f->cbNieDotyczyArt89->click();
        numerPo = f->edNrZrodlowego->text();
        zapiszFormularz(f);
    });
    RecordingPresenter p({IDYES, IDYES});
    EXPECT_TRUE(popraw(korekta));
    EXPECT_EQ(numerPrzed, QStringLiteral("FV/Z"));
    EXPECT_TRUE(numerPo.isEmpty());
    EXPECT_EQ(pole(QStringLiteral("COALESCE(IDVAT150, 0)"), korekta).toInt(), 0);
    EXPECT_EQ(pole(QStringLiteral("NIEDOTYCZYVAT150"), korekta).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, EntryWindowMarks, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace window_marks
} // namespace qx::test
