// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window's deduction month, its art. 28b / art. 100 box and the
// per-rate summary of "Poz&ycje VAT", through the dispatcher on both
// engines: what is picked is saved, read back and shown again.
#include "entry_window_fixture.h"
#include "book_ui/entry_form/entry_window.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/record_operations.h"
#include "framework/frames/month_year_combo.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat_ui/rate_summary_frame.h"
#include "vat_ui/vat_line_frame.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace qx::test {
namespace window_deduction {
namespace {

using namespace qx::book_ui;
using entry_window_fixture::wpiszTekst;
using entry_window_fixture::wybierzTekst;
using entry_window_fixture::zapiszFormularz;

qlonglong surowa(const char* kwota)
{
    return Currency::parse(QString::fromLatin1(kwota))->raw();
}

// What the deduction-month picker shows.
struct Miesiac {
    bool Widoczny = false;
    bool Zaznaczony = false;
    QString Tekst;
    int Rok = 0;
};
Miesiac miesiac(TFZapisKPVat* f)
{
    const TfrMonthYearCombo* m = f->CMiesiacOdliczeniaFr;
    return {!m->isHidden(), m->cbOkreslony->isChecked(), m->cbMiesiace->isHidden() ? QString() : m->cbMiesiace->currentText(),
            m->csRok->isHidden() ? 0 : m->csRok->value()};
}

class EntryWindowDeduction : public entry_window_fixture::OknoZapisuDbTest {
protected:
    QVariant pole(const char* kolumna, const QString& id)
    {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(kolumna) + QStringLiteral(" FROM RV_ZAPIS WHERE ID = ?"),
                      {id.toInt()});
    }
    QString dodaj() { return AddRecord(*dm, 8, nullptr, &dm->EditCommand, true, true); }
    bool popraw(const QString& id) { return EditRecord(*dm, 8, nullptr, &dm->EditCommand, true, id, true); }
    static void bezKomunikatow(const RecordingPresenter& p)
    {
        for (const RecordedMessage& m : p.messages())
            ADD_FAILURE() << m.text.toStdString();
    }
};

TEST_P(EntryWindowDeduction, APurchaseSavesThePickedDeductionMonthAndReadsItBack)
{
    przygotujFirme(1, QDate(2024, 3, 1));
    Miesiac nowy, poWyborze;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        wpiszTekst(f->ENumerDowodu, QStringLiteral("FZ/1"));
        wybierzTekst(f->CKolumna, QStringLiteral("10 - zakup towarów"));
        wybierzTekst(f->CStawkaVAT, QStringLiteral("23 %"));
        wpiszTekst(f->FrMainLiniaVAT->ENetto, QStringLiteral("1000"));
        f->PageControl->setCurrentWidget(f->TabRejestrVAT);
        nowy = miesiac(f);
        TfrMonthYearCombo* m = f->CMiesiacOdliczeniaFr;
        m->cbMiesiace->setCurrentIndex(4);
        emit m->cbMiesiace->activated(4);
        m->csRok->setValue(2025);
        poWyborze = miesiac(f);
        if (GetParam() == qx::db::Engine::SQLite)
            SaveScreenshot(*f, QStringLiteral("entrywin3-deduction.png"));
        zapiszFormularz(f);
    });
    QString id;
    {
        RecordingPresenter p({IDYES, IDYES, IDYES});   // a purchase without a card contractor
        id = dodaj();
    }
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(nowy.Widoczny);
    EXPECT_TRUE(nowy.Zaznaczony);
    EXPECT_EQ(nowy.Tekst, QStringLiteral("marzec"));
    EXPECT_EQ(nowy.Rok, 2024);
    EXPECT_EQ(poWyborze.Tekst, QStringLiteral("maj"));
    EXPECT_EQ(poWyborze.Rok, 2025);
    EXPECT_EQ(pole("MIESIAC_ODLICZENIA_VAT", id).toDate(), QDate(2025, 5, 1));
    EXPECT_EQ(pole("KIERUNEK", id).toInt(), 2);
    // The month is fixed: the entry has its register number.
    EXPECT_GT(pole("NR_ZAPISU_REJESTRU", id).toInt(), 0);

    // Edited: the month shows as saved; unticked it is saved undetermined.
    Miesiac wczytany;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        f->PageControl->setCurrentWidget(f->TabRejestrVAT);
        wczytany = miesiac(f);
        f->CMiesiacOdliczeniaFr->cbOkreslony->click();
        zapiszFormularz(f);
    });
    {
        RecordingPresenter p({IDYES, IDYES, IDYES});
        EXPECT_TRUE(popraw(id));
    }
    EXPECT_TRUE(wczytany.Zaznaczony);
    EXPECT_EQ(wczytany.Tekst, QStringLiteral("maj"));
    EXPECT_EQ(wczytany.Rok, 2025);
    EXPECT_TRUE(pole("MIESIAC_ODLICZENIA_VAT", id).isNull());
    // No longer a fixed VAT period: the register number goes.
    EXPECT_EQ(pole("COALESCE(NR_ZAPISU_REJESTRU, 0)", id).toInt(), 0);

    // Undetermined it reads back so; "Faktura MP" puts the note in its place.
    Miesiac pusty;
    bool notaPrzed = true, notaPo = false, miesiacPo = true;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        f->PageControl->setCurrentWidget(f->TabRejestrVAT);
        pusty = miesiac(f);
        notaPrzed = !f->pnOdliczenieWgRozrach->isHidden();
        f->CMP->click();
        notaPo = !f->pnOdliczenieWgRozrach->isHidden();
        miesiacPo = !f->CMiesiacOdliczeniaFr->isHidden();
        f->QDialog::done(QDialog::Rejected);
    });
    {
        RecordingPresenter p({IDNO});
        popraw(id);
    }
    EXPECT_TRUE(pusty.Widoczny);
    EXPECT_FALSE(pusty.Zaznaczony);
    EXPECT_TRUE(pusty.Tekst.isEmpty());
    EXPECT_FALSE(notaPrzed);
    EXPECT_TRUE(notaPo);
    EXPECT_FALSE(miesiacPo);
}

TEST_P(EntryWindowDeduction, TheArt100BoxIsSavedWhileShownAndReadBack)
{
    przygotujFirme(1, QDate(2024, 3, 1));
    bool krajowa = true, poTypie = false;
    QString podpis;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        wpiszTekst(f->ENumerDowodu, QStringLiteral("FE/1"));
        wybierzTekst(f->CKolumna, f->CKolumna->itemText(0));
        krajowa = !f->CArt28Art100->isHidden();
        wybierzTekst(f->CTypVAT, QStringLiteral("Sprzedaż Poza Terytorium Kraju"));
        poTypie = !f->CArt28Art100->isHidden();
        podpis = f->CArt28Art100->text();
        wpiszTekst(f->EValue0E, QStringLiteral("1000"));
        f->CArt28Art100->click();
        zapiszFormularz(f);
    });
    QString id;
    {
        RecordingPresenter p({IDYES, IDYES, IDYES});
        id = dodaj();
    }
    ASSERT_FALSE(id.isEmpty());
    EXPECT_FALSE(krajowa);
    EXPECT_TRUE(poTypie);
    EXPECT_EQ(podpis, QStringLiteral(" Art. 100 ust.1 pkt 4"));
    EXPECT_EQ(pole("TYP_VAT", id).toInt(), 8);
    EXPECT_EQ(pole("ART28ART100", id).toInt(), 1);
    // The export amount is stored as the "0E" line, to be read back so.
    EXPECT_EQ(pole("KOD_STAWKI", id).toString().trimmed(), QStringLiteral("0E"));
    EXPECT_EQ(pole("WARTOSC_NETTO", id).toLongLong(), surowa("1000.00"));

    // Edited: ticked as saved; another type hides it and the row loses it.
    bool wczytany = false, ukryty = false, powrot = false;
    QString eksport, netto;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        wczytany = !f->CArt28Art100->isHidden() && f->CArt28Art100->isChecked();
        eksport = f->EValue0E->text();
        wybierzTekst(f->CTypVAT, QStringLiteral("Sprzedaż krajowa"));
        ukryty = f->CArt28Art100->isHidden();
        wybierzTekst(f->CTypVAT, QStringLiteral("Sprzedaż Poza Terytorium Kraju"));
        powrot = !f->CArt28Art100->isHidden() && f->CArt28Art100->isChecked();
        wybierzTekst(f->CTypVAT, QStringLiteral("Sprzedaż krajowa"));
        // The export amount moved to the main line at the list's first rate.
        netto = f->FrMainLiniaVAT->ENetto->text();
        zapiszFormularz(f);
    });
    {
        RecordingPresenter p({IDYES, IDYES, IDYES});
        EXPECT_TRUE(popraw(id));
    }
    EXPECT_TRUE(wczytany);
    EXPECT_TRUE(ukryty);
    EXPECT_TRUE(powrot);
    EXPECT_EQ(eksport, FormatujKwote(Currency::fromGrosze(100000)));
    EXPECT_EQ(netto, FormatujKwote(Currency::fromGrosze(100000)));
    EXPECT_EQ(pole("TYP_VAT", id).toInt(), 1);
    EXPECT_EQ(pole("WARTOSC_NETTO", id).toLongLong(), surowa("1000.00"));
    EXPECT_EQ(pole("ART28ART100", id).toInt(), 0);
}

TEST_P(EntryWindowDeduction, ThePositionsSummaryShowsTheirSumsByRate)
{
    przygotujFirme(1, QDate(2024, 3, 1));
    gdyOtwarte<TFZapisKPVat>([](TFZapisKPVat* f) {
        wpiszTekst(f->ENumerDowodu, QStringLiteral("FW/1"));
        wybierzTekst(f->CKolumna, f->CKolumna->itemText(0));
        wybierzTekst(f->CStawkaVAT, QStringLiteral("23 %"));
        wpiszTekst(f->FrMainLiniaVAT->ENetto, QStringLiteral("100"));
        zapiszFormularz(f);
    });
    QString id;
    {
        RecordingPresenter p;
        id = dodaj();
        bezKomunikatow(p);
    }
    ASSERT_FALSE(id.isEmpty());
    exec(QStringLiteral("UPDATE RV_ZAPIS SET TYP_VAT = 10, N23 = NULL, V23 = NULL WHERE ID = ?"), {id.toInt()});
    const auto pozycja = [this, &id](int nr, const char* kolumnaN, const char* kolumnaV, const char* netto,
                                     const char* vat) {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KIERUNEK, ID_REJESTRU_VAT, TYP_VAT, ")
                 + QString::fromLatin1(kolumnaN) + u',' + QString::fromLatin1(kolumnaV)
                 + QStringLiteral(", WARTOSC_NETTO, WARTOSC_VAT, IDDOKUMENTUNADRZEDNEGO, KWOTADONADRZEDNEGO) "
                                  "VALUES (?, ?, ?, 1, 10, 1, ?, ?, ?, ?, ?, ?)"),
             {nr, FirmaOkna, QDate(2024, 3, 15), surowa(netto), surowa(vat), surowa(netto), surowa(vat), id.toInt(),
              surowa(netto)});
    };
    pozycja(9001, "N23", "V23", "100.01", "23.00");
    pozycja(9002, "N8", "V8", "10.05", "0.80");

    bool widoczna = false, sumuj = false;
    QString zaznaczone;
    QStringList naglowki, netto, vat, brutto;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        f->PageControl->setCurrentWidget(f->TabPozycjeVAT);
        vat_ui::TFrPodsumowaniaWStawkach* p = f->FrPodsumowanieWStawkach;
        p->Odswiez();
        widoczna = !p->isHidden();
        sumuj = p->sbZaznaczone->isChecked();
        zaznaczone = p->IdZaznaczonych;
        for (int k = 1; k <= 3; ++k) {
            naglowki << p->Naglowek(k).trimmed();
            netto << p->Komorka(0, k).trimmed();
            vat << p->Komorka(1, k).trimmed();
            brutto << p->Komorka(2, k).trimmed();
        }
        if (GetParam() == qx::db::Engine::SQLite)
            SaveScreenshot(*f, QStringLiteral("entrywin3-summary.png"));
        f->QDialog::done(QDialog::Rejected);
    });
    {
        RecordingPresenter p({IDNO});
        popraw(id);
    }
    EXPECT_TRUE(widoczna);
    EXPECT_TRUE(sumuj);
    EXPECT_EQ(zaznaczone, QStringLiteral("9001,9002"));
    EXPECT_EQ(naglowki, (QStringList{QStringLiteral("Razem"), QStringLiteral("23 %"), QStringLiteral("8  %")}));
    const auto kw = [](const char* t) { return FormatujKwote(*Currency::parse(QString::fromLatin1(t)), 2); };
    EXPECT_EQ(netto, (QStringList{kw("110.06"), kw("100.01"), kw("10.05")}));
    EXPECT_EQ(vat, (QStringList{kw("23.80"), kw("23.00"), kw("0.80")}));
    EXPECT_EQ(brutto, (QStringList{kw("133.86"), kw("123.01"), kw("10.85")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, EntryWindowDeduction, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace window_deduction
} // namespace qx::test
