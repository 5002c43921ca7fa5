// SPDX-License-Identifier: GPL-3.0-or-later
// The register list's print entry on each engine, as the list calls it:
// the chooser's label and items, the chosen print through the print dialog
// into a text file (posted entries or the buffer; a transaction list run on
// the list's statement with its bound values), cancel, a register that
// prints nothing, and a refused right that stops before the dialog.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "reports/drukowanie.h"
#include "reports/report_registry.h"
#include "reports/wybierz_wydruk.h"
#include "rights_fixture.h"
#include "support/when_modal.h"
#include "vat/print/register_print.h"
#include "vat_ui/print/register_print_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace qx::test {
namespace register_print_window {
namespace {

class VatRegisterPrintWindow : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        ASSERT_TRUE(folder.isValid());
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_MIESIAC_AKTUALNY) values (3, 'Firma 3', ?)"),
             {QDate(2014, 3, 1)});
        enterFirm(3);
        AktualnaFirma.NazwaPelna = QStringLiteral("Firma Trzecia Sp. z o.o.");
        AktualnaFirma.NIP = QStringLiteral("111-222-33-44");
        AktualnaFirma.AdresPelny = QStringLiteral("Łódź Polna 1, 90-001 Łódź");
        AktualnyMiesiac = QDate(2014, 3, 1);
        plik = folder.filePath(QStringLiteral("wydruk.txt"));
        Drukowanie().WybierzPlik = [this](QWidget*, bool pdf) {
            ++plikiWybrane;
            return pdf ? QString() : plik;
        };
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) "
                            "values (7, 3, 'Sprzedaż krajowa', 1, 3), (8, 3, 'Bez wariantu', 0, 3)"));
        zapis(1, 3, 7, QStringLiteral("FV/1/2014"), QStringLiteral("Kowalski"), QDate(2014, 3, 5), 10000000, 2300000);
        zapis(2, -3, 7, QStringLiteral("FV/2/2014"), QStringLiteral("Nowak"), QDate(2014, 3, 6), 5000000, 1150000);
        zapis(3, 3, 7, QStringLiteral("FV/3/2014"), QStringLiteral("O'Brien"), QDate(2014, 3, 7), 2000000, 460000);
    }
    void TearDown() override
    {
        Drukowanie().WybierzPlik = {};
        AktualnyMiesiac = QDate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RightsDbTest::TearDown();
    }
    void zapis(int id, int firma, int rejestr, const QString& dokument, const QString& kontrahent, const QDate& data,
               qint64 netto, qint64 vat)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU, NR_DOKUMENTU, "
                            "KONTRAHENT_NAZWA, DATA_ZAPISU, DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, "
                            "N23, V23, WARTOSC_NETTO, WARTOSC_VAT) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, firma, rejestr, id, dokument, kontrahent, data, data, data, netto, vat, netto, vat});
    }
    // Picks the chooser's item at the position (or cancels), noting its
    // label and items; then, when asked, writes the print as text.
    void wybierz(int pozycja, bool drukuj = true)
    {
        gdyOtwarte<TFWybierzWydruk>([this, pozycja](TFWybierzWydruk* d) {
            etykieta = d->findChild<QLabel*>(QStringLiteral("LNazwa1"))->text();
            for (int i = 0; i < d->Drzewo()->topLevelItemCount(); ++i)
                pozycje << d->Drzewo()->topLevelItem(i)->text(0);
            if (pozycja < 0) {
                d->reject();
                return;
            }
            d->Drzewo()->setCurrentItem(d->Drzewo()->topLevelItem(pozycja));
            d->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        });
        if (drukuj)
            gdyOtwarte<TFDrukowanie>([](TFDrukowanie* d) {
                d->CBFormat->setCurrentIndex(1);
                d->BDoPliku->click();
            });
    }
    // A print dialog that should not open is closed and counted.
    void pilnujDialogu()
    {
        straz.setInterval(20);
        QObject::connect(&straz, &QTimer::timeout, [this] {
            if (auto* d = dynamic_cast<TFDrukowanie*>(QApplication::activeModalWidget())) {
                ++dialogi;
                d->reject();
            }
        });
        straz.start();
    }
    QString tekst() const
    {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    qx::vat_ui::TWydrukListyRejestru lista(int tag) const
    {
        qx::vat_ui::TWydrukListyRejestru l;
        l.IdRejestru = 7;
        l.Tag = tag;
        l.Miesiac = QDate(2014, 3, 1);
        l.Sql = QStringLiteral("select * from RV_ZAPIS where ID_REJESTRU_VAT = :rejestr and ID_FIRMY = :firma "
                               "and KONTRAHENT_NAZWA <> :pomin");
        l.Wartosci = QVariantMap{{QStringLiteral("rejestr"), 7}, {QStringLiteral("firma"), 3 * tag},
                                 {QStringLiteral("pomin"), QStringLiteral("Kowalski")}};
        l.OpisFiltru = QStringLiteral("Kontrahent inny niż Kowalski");
        l.Podpis = QStringLiteral("Rejestr VAT - Sprzedaż krajowa");
        return l;
    }

    QTemporaryDir folder;
    QString plik;
    int plikiWybrane = 0;
    QString etykieta;
    QStringList pozycje;
    QTimer straz;
    int dialogi = 0;
};

TEST_P(VatRegisterPrintWindow, RegisterPrintOfPostedEntriesAndOfTheBuffer)
{
    wybierz(0);
    EXPECT_TRUE(qx::vat_ui::DrukujRejestrVAT(nullptr, lista(1)));
    EXPECT_EQ(etykieta, QStringLiteral("Wydruki rejestru. Dokumenty zaksięgowane"));
    EXPECT_EQ(pozycje, (QStringList{QStringLiteral("Rejestr VAT należny  za miesiąc"),
                                    QStringLiteral("Lista transakcji (w bieżącym filtrze)"),
                                    QStringLiteral("Lista transakcji (w bieżącym filtrze) z uwzględnieniem kategorii i "
                                                   "klasyfikacji")}));
    QString t = tekst();
    EXPECT_TRUE(t.startsWith(QStringLiteral("Rejestr sprzedaży VAT - Sprzedaż krajowa\n"
                                            "Okres: 2014-03-01 - 2014-03-31\n"
                                            "Firma Trzecia Sp. z o.o., Łódź Polna 1, 90-001 Łódź\n"
                                            "NIP: 111-222-33-44\n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("FV/1/2014")));
    EXPECT_TRUE(t.contains(QStringLiteral("FV/3/2014")));
    EXPECT_FALSE(t.contains(QStringLiteral("FV/2/2014")));
    EXPECT_TRUE(t.contains(QStringLiteral("1 200,00   276,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Liczba dokumentów: 2")));

    // "Drukuj (bufor)": the register's id negated, only the buffered entry.
    QFile::remove(plik);
    pozycje.clear();
    wybierz(0);
    EXPECT_TRUE(qx::vat_ui::DrukujRejestrVAT(nullptr, lista(-1)));
    EXPECT_EQ(etykieta, QStringLiteral("Wydruki rejestru. Dokumenty niezaksięgowane (w buforze)"));
    t = tekst();
    EXPECT_TRUE(t.contains(QStringLiteral("Dokumenty niezaksięgowane (w buforze)")));
    EXPECT_TRUE(t.contains(QStringLiteral("FV/2/2014")));
    EXPECT_FALSE(t.contains(QStringLiteral("FV/1/2014")));
    EXPECT_TRUE(t.contains(QStringLiteral("Liczba dokumentów: 1")));
}

TEST_P(VatRegisterPrintWindow, TransactionListRunsTheListsStatementWithItsValues)
{
    // Before 2014 the chooser answers positions: 0 the register, 1 the list.
    AktualnyMiesiac = QDate(2013, 3, 1);
    auto l = lista(1);
    l.Miesiac = QDate(2013, 3, 1);
    l.Wartosci[QStringLiteral("pomin")] = QStringLiteral("O'Brien");
    wybierz(1);
    EXPECT_TRUE(qx::vat_ui::DrukujRejestrVAT(nullptr, l));
    EXPECT_EQ(pozycje.value(0), QStringLiteral("Rejestr VAT za miesiąc"));
    const QString t = tekst();
    EXPECT_TRUE(t.startsWith(QStringLiteral("Lista transakcji VAT\nRejestr VAT - Sprzedaż krajowa\n"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Filtr: Kontrahent inny niż Kowalski")));
    EXPECT_TRUE(t.contains(QStringLiteral("Kowalski")));
    EXPECT_FALSE(t.contains(QStringLiteral("O'Brien")));
    EXPECT_TRUE(t.contains(QStringLiteral("Liczba dokumentów: 1")));
}

TEST_P(VatRegisterPrintWindow, CancelAndARegisterOfNoVariantPrintNothing)
{
    pilnujDialogu();
    wybierz(-1, false);
    EXPECT_FALSE(qx::vat_ui::DrukujRejestrVAT(nullptr, lista(1)));
    // Before 2014 a register of no variant offers its register item, which
    // prints nothing.
    AktualnyMiesiac = QDate(2012, 6, 1);
    auto l = lista(1);
    l.IdRejestru = 8;
    l.Miesiac = QDate(2012, 6, 1);
    pozycje.clear();
    wybierz(0, false);
    EXPECT_FALSE(qx::vat_ui::DrukujRejestrVAT(nullptr, l));
    EXPECT_EQ(pozycje.value(0), QStringLiteral("Rejestr VAT za miesiąc"));
    straz.stop();
    EXPECT_EQ(dialogi, 0);
    EXPECT_EQ(plikiWybrane, 0);
}

TEST_P(VatRegisterPrintWindow, RefusedRightStopsBeforeThePrintDialog)
{
    addUser(1000002, {7});
    login(1000002);
    pilnujDialogu();
    // Each print asks its own right, by its text in the rights catalogue.
    const struct {
        int pozycja;
        const char* prawo;
    } przypadki[] = {{0, "Wydruk rejestru sprzedaży VAT"},
                     {1, "Wydruk listy transakcji VAT"},
                     {2, "Wydruk listy transakcji VAT z klasyfikacjami"}};
    for (const auto& p : przypadki) {
        wybierz(p.pozycja, false);
        QString komunikat;
        try {
            qx::vat_ui::DrukujRejestrVAT(nullptr, lista(1));
        } catch (const EMessOut& e) {
            komunikat = e.message();
        }
        EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Brak uprawnień do wykonania operacji")))
            << komunikat.toStdString();
        EXPECT_TRUE(komunikat.endsWith(u'"' + QString::fromUtf8(p.prawo) + u'"')) << komunikat.toStdString();
    }
    straz.stop();
    EXPECT_EQ(dialogi, 0);
    EXPECT_FALSE(QFile::exists(plik));
}

TEST_P(VatRegisterPrintWindow, EveryReportAChooserCanPrintIsRegistered)
{
    const QDate miesiace[] = {QDate(2004, 4, 1), QDate(2004, 5, 1), QDate(2005, 7, 1), QDate(2005, 9, 1),
                              QDate(2008, 12, 1), QDate(2009, 12, 1), QDate(2010, 1, 1), QDate(2011, 1, 1),
                              QDate(2013, 1, 1), QDate(2014, 1, 1)};
    QStringList brak;
    int wydrukow = 0;
    for (int wariant = 0; wariant <= 5; ++wariant)
        for (const QDate& m : miesiace)
            for (const bool marza : {false, true})
                for (const bool kwartalny : {false, true}) {
                    qx::vat::TKontekstWydrukuRejestru k;
                    k.IdRejestru = 7;
                    k.Wariant = wariant;
                    k.Marza = marza;
                    k.Miesiac = m;
                    k.KwartalnyVAT = kwartalny;
                    const auto lista = qx::vat::PozycjeWyboruWydruku(k);
                    for (int i = 0; i < lista.size(); ++i) {
                        const int wybor = qx::vat::WydrukOd2014(k) ? lista[i].Id : qx::vat::WyborPrzed2014(k, i);
                        const auto w = qx::vat::WydrukRejestru(k, wybor);
                        if (!w)
                            continue;
                        ++wydrukow;
                        if (!Reports().find(w->Raport))
                            brak << w->Raport;
                    }
                }
    EXPECT_GT(wydrukow, 400);
    EXPECT_TRUE(brak.isEmpty()) << brak.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, VatRegisterPrintWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace register_print_window
} // namespace qx::test
