// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the deduction coefficients and of the rate change, as the
// program opens them, on each engine: the coefficient form's add and edit
// through the record operations with "Oblicz z poprzedniego" asking its
// range in the summing dialog, its message without sales and a cancelled
// range; the rate-change list's columns, conditions and buttons, the
// dialog's boxes, its refusal of an empty rate and the change it makes.
#include "book_browse_ui/summing/summing_dialog.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "rights_windows_fixture.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat/rates.h"
#include "vat_ui/settings/deduction_coefficients_windows.h"
#include "vat_ui/settings/rate_change_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>

namespace qx::test {
namespace settings_windows {
namespace {

using namespace qx::vat_ui;
using book_browse_ui::TFZapisyKonfiguracjaSum;

QStringList teksty(const RecordingPresenter& p)
{
    QStringList t;
    for (const auto& m : p.messages())
        t << m.caption + QStringLiteral(": ") + m.text;
    return t;
}

class VatSettingsWindows : public qx::test::RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, PELTO, RV_AKTYWNA, RV_MIESIAC_AKTUALNY) "
                            "values (3, 'Firma 3', 1, 1, ?)"),
             {QDate(2026, 3, 1)});
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, PELTO, RV_AKTYWNA) values (4, 'Alfa', 1, 1)"));
        enterFirm(3);
        AktualnyRok = 2026;
        AktualnyMiesiac = QDate(2026, 3, 1);
    }
    void TearDown() override
    {
        AktualnyRok = 0;
        AktualnyMiesiac = QDate();
        RightsWindowsDbTest::TearDown();
    }
    QString wspolczynniki()
    {
        QStringList t;
        auto r = dm->EditConnection.Physical().exec(
            QStringLiteral("select id_firmy, rok, stawka_st, stawka_poz from rv_wspolczynnik_odliczenia_vat order by id"));
        for (; !r.eof(); r.next())
            t << QStringLiteral("%1/%2/%3/%4").arg(r.value(0).toInt()).arg(r.value(1).toInt()).arg(r.value(2).toInt())
                     .arg(r.value(3).toInt());
        return t.join(u' ');
    }
    // Sales of 2025 in register 10: 750 000,00 taxed of 1 000 000,00.
    void sprzedaz()
    {
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) values (10, 3, 'Sprzedaż', 1)"));
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, DATA_NALICZENIA_VAT, N23, NZW, "
                            "WARTOSC_NETTO) values (1, 3, 10, ?, 7500000000, 2500000000, 10000000000)"),
             {QDate(2025, 5, 5)});
    }
    // The range dialog as "Oblicz z poprzedniego" opens it: its caption and
    // dates are kept, then OK or cancel.
    struct Zakres {
        QString tytul;
        QDate od;
        QDate doDnia;
    };
    static void odpowiedzZakresu(Zakres& z, bool ok)
    {
        gdyOtwarte<TFZapisyKonfiguracjaSum>([&z, ok](TFZapisyKonfiguracjaSum* d) {
            z = {d->windowTitle(), d->EDataOd->date(), d->EDataDo->date()};
            (ok ? d->BOK : d->BAnuluj)->click();
        });
    }
    void zdarzenie(int id, int firma, const char* opis, const char* stawka, int korekta)
    {
        exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, STAWKA_VAT, KOREKTA, TYP_VAT) "
                            "values (?, ?, ?, ?, ?, 4)"),
             {id, firma, QString::fromUtf8(opis), QString::fromLatin1(stawka), korekta});
    }
    QString stawki()
    {
        QStringList t;
        auto r = dm->EditConnection.Physical().exec(
            QStringLiteral("select ID, STAWKA_VAT from RV_ZDARZENIE_GOSPODARCZE order by ID"));
        for (; !r.eof(); r.next())
            t << r.value(0).toString() + u'=' + r.value(1).toString();
        return t.join(u' ');
    }
};

TEST_P(VatSettingsWindows, TheFormAddsWithTheProposalFromThePreviousYearAndEdits)
{
    sprzedaz();
    RecordingPresenter komunikaty;
    Zakres zakres;
    gdyOtwarte<TFWspolczynnikOdliczeniaVAT>([&zakres](TFWspolczynnikOdliczeniaVAT* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie współczynników odliczenia VAT"));
        EXPECT_EQ(f->LName->text(), QStringLiteral("Podaj lub oblicz współczynniki odliczenia VAT dla VAT-7"));
        EXPECT_EQ(f->ERok->Value(), 2026.0);
        EXPECT_EQ(f->EStawka_ST->Value(), 0.0);
        EXPECT_EQ(f->EStawka_POZ->Value(), 0.0);
        odpowiedzZakresu(zakres, true);
        f->BOblicz->click();
        EXPECT_EQ(f->EStawka_ST->Value(), 75.0);
        EXPECT_EQ(f->EStawka_POZ->Value(), 75.0);
        f->EStawka_POZ->SetValue(80);
        f->Zatwierdz();
    });
    EXPECT_FALSE(AddRecord(*dm, 75, nullptr, &dm->EditCommand, true, true).isEmpty());
    EXPECT_EQ(zakres.tytul, QStringLiteral("Wybierz Zakres dat do obliczenia współczynników"));
    EXPECT_EQ(zakres.od, QDate(2025, 1, 1));
    EXPECT_EQ(zakres.doDnia, QDate(2025, 12, 31));
    EXPECT_EQ(wspolczynniki(), QStringLiteral("3/2026/75/80"));
    EXPECT_TRUE(komunikaty.messages().isEmpty());

    const QString id = dm->EditConnection.Physical()
                           .exec(QStringLiteral("select id from rv_wspolczynnik_odliczenia_vat"))
                           .value(0)
                           .toString();
    gdyOtwarte<TFWspolczynnikOdliczeniaVAT>([](TFWspolczynnikOdliczeniaVAT* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Aktualizacja współczynników odliczenia VAT"));
        EXPECT_EQ(f->EStawka_ST->Value(), 75.0);
        EXPECT_EQ(f->EStawka_POZ->Value(), 80.0);
        f->ERok->SetValue(2027);
        f->EStawka_ST->SetValue(100);
        f->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 75, nullptr, &dm->EditCommand, true, id, true));
    EXPECT_EQ(wspolczynniki(), QStringLiteral("3/2027/100/80"));

    // A second row for a year is not refused; a half-typed year is.
    gdyOtwarte<TFWspolczynnikOdliczeniaVAT>([](TFWspolczynnikOdliczeniaVAT* f) {
        f->ERok->setText(QStringLiteral("20"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->ERok->SetValue(2027);
        f->Zatwierdz();
    });
    EXPECT_FALSE(AddRecord(*dm, 75, nullptr, &dm->EditCommand, true, true).isEmpty());
    EXPECT_EQ(wspolczynniki(), QStringLiteral("3/2027/100/80 3/2027/0/0"));
    EXPECT_EQ(teksty(komunikaty), QStringList{QStringLiteral("Uwaga !: Podaj rok z zakresu 2004 - 2050.")});
}

TEST_P(VatSettingsWindows, NoSalesOrACancelledRangeChangeNothing)
{
    RecordingPresenter komunikaty;
    TFWspolczynnikOdliczeniaVAT f;
    f.ERok->SetValue(2012);
    f.EStawka_ST->SetValue(40);
    f.EStawka_POZ->SetValue(41);
    Zakres zakres;
    odpowiedzZakresu(zakres, true);
    f.BObliczClick();
    EXPECT_EQ(zakres.od, QDate(2011, 1, 1));
    EXPECT_EQ(teksty(komunikaty), QStringList{QStringLiteral(
                                      "Informacja: W roku2011 aktualna firma nie posiadała sprzedaży VAT ! Nie można "
                                      "wyliczyć proporcji.")});
    EXPECT_EQ(f.EStawka_ST->Value(), 40.0);
    EXPECT_EQ(f.EStawka_POZ->Value(), 41.0);

    sprzedaz();
    f.ERok->SetValue(2026);
    odpowiedzZakresu(zakres, false);
    f.BObliczClick();
    EXPECT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(f.EStawka_ST->Value(), 40.0);
}

TEST_P(VatSettingsWindows, TheListShowsTheCurrentFirmsYears)
{
    exec(QStringLiteral("insert into rv_wspolczynnik_odliczenia_vat (id_firmy, rok, stawka_st, stawka_poz) "
                        "values (3, 2025, 75, 76), (4, 2025, 10, 10), (3, 2024, 50, 51)"));
    TFWspolczynnikOdliczeniaVATB lista;
    lista.DBGrid->Init();
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Współczynniki częściowego odliczenia VAT"));
    EXPECT_EQ(lista.LBig->text(), QStringLiteral("Współczyniki odliczenia VAT"));
    QAbstractItemModel* m = lista.DBGrid->model();
    QStringList naglowki;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!lista.DBGrid->isColumnHidden(c))
            naglowki << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(naglowki, (QStringList{"Rok", "Środki Trwałe", "Zakupy Pozostałe"}));
    QStringList podpowiedzi;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!lista.DBGrid->isColumnHidden(c))
            podpowiedzi << m->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_EQ(podpowiedzi, (QStringList{"", "Współczynnik procentowy odliczenia środków trwałych",
                                        "Współczynnik procentowy odliczenia zakupów pozostałych"}));
    QStringList wiersze;
    for (int r = 0; r < m->rowCount(); ++r)
        wiersze << m->index(r, 1).data().toString() + u'/' + m->index(r, 2).data().toString();
    EXPECT_EQ(wiersze, (QStringList{"2024/50", "2025/75"}));
}

TEST_P(VatSettingsWindows, TheRateChangeListHasItsColumnsConditionsAndButtons)
{
    zdarzenie(1, 3, "Sprzedaż", "22", 1);
    zdarzenie(2, 4, "Abonament", "23", 0);
    TFZdarzenieToolsB lista;
    lista.DBGrid->Init();
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Zdarzenia gospodarcze"));
    QAbstractItemModel* m = lista.DBGrid->model();
    QStringList naglowki;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!lista.DBGrid->isColumnHidden(c))
            naglowki << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(naglowki, (QStringList{"Firma", "Kontrahent", "Opis zdarzenia", "Stawka VAT", "Korekta", "Typ VAT"}));
    ASSERT_EQ(m->rowCount(), 2);
    const auto tekst = [&](int r, const char* naglowek) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(naglowek)) {
                QString t = m->index(r, c).data().toString();
                lista.DBGrid->OnDrawCell(m->index(r, c), nullptr, QRect(), t);
                return t;
            }
        return QString();
    };
    // Ordered by the description.
    EXPECT_EQ(tekst(0, "Opis zdarzenia"), QStringLiteral("Abonament"));
    EXPECT_EQ(tekst(0, "Firma"), QStringLiteral("Alfa"));
    EXPECT_EQ(tekst(0, "Korekta"), QString());
    EXPECT_EQ(tekst(1, "Korekta"), QStringLiteral("✓"));
    EXPECT_EQ(tekst(1, "Typ VAT"), QStringLiteral("Zakup krajowy"));

    QList<int> warunki;
    for (const auto& k : lista.Filtry.Komponenty)
        warunki << k->IdKomponentu;
    EXPECT_EQ(warunki, (QList<int>{407, 125}));
    EXPECT_TRUE(lista.BInsert->isHidden());
    EXPECT_TRUE(lista.BUpdate->isHidden());
    EXPECT_TRUE(lista.BSelect->isHidden());
    EXPECT_FALSE(lista.BDel->isHidden());
    EXPECT_EQ(lista.BZmianaStawekVAT->text(), QStringLiteral("&Zmiana stawek VAT"));
    EXPECT_EQ(lista.LZmianaStawekVAT->text(), QStringLiteral("Ctrl+Z"));
}

TEST_P(VatSettingsWindows, TheDialogsBoxesFollowTheCopyBox)
{
    TFZmianaVAT d;
    QStringList oferowane;
    for (int i = 0; i < d.LBStawkiVAT->count(); ++i)
        oferowane << d.LBStawkiVAT->itemText(i);
    EXPECT_EQ(oferowane, qx::vat::StawkiVAT.OpisyDoWyboru(false));
    const auto stan = [&d] {
        QString s;
        for (QCheckBox* c : {d.cbZmienWKontrahentach, d.cbZmienParametryKsiegowania, d.cbZmienParametryImportu})
            s += QString(c->isEnabled() ? u'E' : u'-') + (c->isChecked() ? u'x' : u'.');
        return s;
    };
    EXPECT_EQ(stan(), QStringLiteral("-.-.-."));
    d.cbUtworzKopie->click();
    EXPECT_EQ(stan(), QStringLiteral("E.E.E."));
    for (QCheckBox* c : {d.cbZmienWKontrahentach, d.cbZmienParametryKsiegowania, d.cbZmienParametryImportu})
        c->click();
    EXPECT_EQ(stan(), QStringLiteral("ExExEx"));
    d.cbUtworzKopie->click();
    // The import box is disabled but keeps its mark.
    EXPECT_EQ(stan(), QStringLiteral("-.-.-x"));
    d.cbUtworzKopie->click();
    EXPECT_EQ(stan(), QStringLiteral("E.E.Ex"));
}

TEST_P(VatSettingsWindows, TheListHandsTheMarkedEventsToTheDialog)
{
    zdarzenie(1, 3, "Sprzedaż", "22", 0);
    zdarzenie(2, 4, "Abonament", "22", 0);
    zdarzenie(3, 4, "Czynsz", "22", 0);
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_RACHUNKI) values (4, 3)"));
    TFZdarzenieToolsB lista;
    lista.show();
    lista.DBGrid->Init();
    lista.DBGrid->SetMarkedIds({1, 3});
    RecordingPresenter komunikaty;
    QString przekazane;
    gdyOtwarte<TFZmianaVAT>([&](TFZmianaVAT* d) {
        przekazane = d->ZdarzeniaDoZmianyVAT;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zmiana stawek VAT w zdarzeniach"));
        // No rate chosen: refused, the dialog stays and nothing changes.
        d->Zatwierdz();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(stawki(), QStringLiteral("1=22 2=22 3=22"));
        d->LBStawkiVAT->setCurrentIndex(d->LBStawkiVAT->findText(QStringLiteral("23 %")));
        d->cbUtworzKopie->click();
        d->cbZmienParametryKsiegowania->click();
        SaveScreenshot(*d, QStringLiteral("vat-zmiana-vat.png"));
        d->Zatwierdz();
    });
    lista.BZmianaStawekVAT->click();
    EXPECT_EQ(przekazane, QStringLiteral("0,1,3"));
    EXPECT_EQ(teksty(komunikaty),
              QStringList{QStringLiteral(
                  "Uwaga !: Wybierz stawkę VAT, na którą mają zostać zmienione zdarzenia gospodarcze.")});
    EXPECT_EQ(stawki(), QStringLiteral("1=22 2=22 3=22 4=23 5=23"));
    EXPECT_EQ(dm->EditConnection.Physical()
                  .exec(QStringLiteral("select ID_ZDARZENIA_RACHUNKI from RV_DANE_FIRMY where ID = 4"))
                  .value(0)
                  .toInt(),
              5);
    // The list shows the copies.
    EXPECT_EQ(lista.DBGrid->model()->rowCount(), 5);
}

TEST_P(VatSettingsWindows, WithoutMarksTheCurrentEventGoesAndACancelChangesNothing)
{
    zdarzenie(1, 3, "Sprzedaż", "22", 0);
    zdarzenie(2, 4, "Abonament", "22", 0);
    TFZdarzenieToolsB lista;
    lista.show();
    lista.DBGrid->Init();
    QString przekazane;
    gdyOtwarte<TFZmianaVAT>([&](TFZmianaVAT* d) {
        przekazane = d->ZdarzeniaDoZmianyVAT;
        d->LBStawkiVAT->setCurrentIndex(d->LBStawkiVAT->findText(QStringLiteral("8  %")));
        d->BAnuluj->click();
    });
    lista.BZmianaStawekVAT->click();
    EXPECT_EQ(przekazane, QStringLiteral("2"));   // the first row by description
    EXPECT_EQ(stawki(), QStringLiteral("1=22 2=22"));

    gdyOtwarte<TFZmianaVAT>([](TFZmianaVAT* d) {
        d->LBStawkiVAT->setCurrentIndex(d->LBStawkiVAT->findText(QStringLiteral("8  %")));
        d->Zatwierdz();
    });
    lista.BZmianaStawekVAT->click();
    EXPECT_EQ(stawki(), QStringLiteral("1=22 2=8"));
}

TEST_P(VatSettingsWindows, AnEmptyListAsksForMarkedEvents)
{
    TFZdarzenieToolsB lista;
    lista.DBGrid->Init();
    RecordingPresenter komunikaty;
    lista.BZmianaStawekVATClick();
    EXPECT_EQ(teksty(komunikaty),
              QStringList{QStringLiteral(
                  "Informacja: Zaznacz zdarzenia gospodarcze, w których ma być zmieniona stawka podatku VAT")});
}

INSTANTIATE_TEST_SUITE_P(Db, VatSettingsWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace settings_windows
} // namespace qx::test
