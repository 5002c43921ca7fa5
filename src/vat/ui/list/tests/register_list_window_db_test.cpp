// SPDX-License-Identifier: GPL-3.0-or-later
// The register entries list as the program opens it, on each engine: one
// window per register with its caption and columns, the buffered entries
// listed with their picture's text, the sums of the filter against the raw
// sum, the picker narrowed to the counterparty and read-only, the
// functions still to come, a removed register, and the layout kept per
// register name.
#include "book_ui/art24d_ops/operations_frame.h"
#include "app/registration_windows.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/classification_windows.h"
#include "core/settings/user_files.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/drukowanie.h"
#include "reports/wybierz_wydruk.h"
#include "search_ui/properties_frame.h"
#include "vat_ui/rate_summary_frame.h"
#include "rights_fixture.h"
#include "support/qt_printers.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat/list/register_entries.h"
#include "vat/entries/model.h"
#include "vat_ui/entries/entry_form_window.h"
#include "vat_ui/list/register_list_window.h"

#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace qx::test {
namespace register_list_window {
namespace {

using namespace qx::vat_ui;

// The document search's frame in the list, which its windows' registration
// puts there through the hook.
template <class Okno>
qx::search_ui::TFrWlasciwosciObiektu& ramkaWyszukiwania(const Okno& okno)
{
    return dynamic_cast<qx::search_ui::TFrWlasciwosciObiektu&>(*okno->FrWlasciwosciObiektu);
}

QStringList teksty(const RecordingPresenter& p)
{
    QStringList t;
    for (const auto& m : p.messages())
        t << m.text;
    return t;
}

class VatRegisterListWindow : public RightsDbTest {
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
        AktualnyRok = 2024;
        AktualnyMiesiac = QDate(2024, 3, 1);
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                            "TRYB_ODLICZENIA, PRZENIESIENIE_ZAPISU, MARZA) values (10, 3, 'Sprzedaż', 1, 3, 0, 1, 1), "
                            "(11, 3, 'Sprzedaż 2', 1, 3, 0, 1, 0), (20, 3, 'Zakupy', 2, 3, 7, 6, 0)"));
        zapis(1, 3, 10, "FV 1/2024", "2024-03-02", 100000000, 23000000);
        zapis(2, -3, 10, "FV 2/2024", "2024-03-05", 50000, 11500);
        zapis(3, 3, 11, "FV 9/2024", "2024-03-05", 70000, 16100);
        zapis(4, 3, 10, "FV 3/2024", "2024-03-06", 12345, 2839);
        exec(QStringLiteral("update RV_ZAPIS set KONTRAHENT_NIP = ?, KONTRAHENT_NAZWA = 'Kowal O''Brien' where ID in (1, 3)"),
             {QStringLiteral("526-00'1")});
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TFZapisRejestrB*>(w))
                okna << w;
        for (const QPointer<QWidget>& w : okna)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        AktualnyRok = 0;
        AktualnyMiesiac = QDate();
        RightsDbTest::TearDown();
    }
    void zapis(int id, int firma, int rejestr, const char* numer, const char* data, qint64 netto, qint64 vat)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, NR_DOKUMENTU, DATA_ZAPISU, "
                            "DATA_NALICZENIA_VAT, NR_ZAPISU_REJESTRU, WARTOSC_NETTO, WARTOSC_VAT, WARTOSC) "
                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, firma, rejestr, QString::fromLatin1(numer), QDate::fromString(QString::fromLatin1(data), Qt::ISODate),
              QDate::fromString(QString::fromLatin1(data), Qt::ISODate), id, netto, vat, netto + vat});
    }
    TFZapisRejestrB* otworz(int rejestr)
    {
        auto* o = dynamic_cast<TFZapisRejestrB*>(OpenBrowser(qx::vat::TypListyRejestru, rejestr, nullptr, 6));
        EXPECT_NE(o, nullptr);
        if (o) {
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        }
        return o;
    }
    static QStringList kolumna(TFZapisRejestrB* o, const QString& nazwa)
    {
        QStringList t;
        BrowseModel* m = o->DBGrid->Model();
        const int c = m->ColumnIndex(nazwa);
        for (int r = 0; r < m->rowCount(); ++r)
            t << m->data(m->index(r, c), BrowseModel::ValueRole).toString();
        return t;
    }
    static QStringList naglowki(TFZapisRejestrB* o)
    {
        QStringList t;
        BrowseModel* m = o->DBGrid->Model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (!o->DBGrid->isColumnHidden(c))
                t << m->headerData(c, Qt::Horizontal).toString();
        return t;
    }
    QTemporaryDir folder;
};

// The book's art. 24d frame under the grid follows the current entry, and
// its button comes back as it was left.
TEST_P(VatRegisterListWindow, TheArt24dFrameShowsTheCurrentEntrysWriteOffs)
{
    TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    auto* ramka = dynamic_cast<qx::book_ui::TFrWyksiegowania*>(o->Wyksiegowania.Ramka);
    ASSERT_NE(ramka, nullptr);
    EXPECT_TRUE(o->BWyksiegowania->isVisibleTo(o));
    EXPECT_FALSE(ramka->isVisibleTo(o));
    o->DBGrid->setCurrentIndex(o->DBGrid->Model()->index(1, 1));
    o->BWyksiegowania->click();
    EXPECT_TRUE(ramka->isVisibleTo(o));
    const QString pierwszy = QString::number(o->DBGrid->CurrentId().value_or(0));
    EXPECT_NE(pierwszy, QStringLiteral("0"));
    EXPECT_EQ(ramka->IdObiektu, pierwszy);
    o->DBGrid->setCurrentIndex(o->DBGrid->Model()->index(0, 1));
    EXPECT_NE(ramka->IdObiektu, pierwszy);
    EXPECT_EQ(ramka->IdObiektu, QString::number(o->DBGrid->CurrentId().value_or(0)));
    o->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TFZapisRejestrB* znowu = otworz(10);
    ASSERT_NE(znowu, nullptr);
    EXPECT_TRUE(znowu->BWyksiegowania->isChecked());
    EXPECT_TRUE(znowu->Wyksiegowania.Ramka->isVisibleTo(znowu));
}

TEST_P(VatRegisterListWindow, OneWindowPerRegisterWithItsColumnsAndBufferedEntries)
{
    TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Rejestr Sprzedaż"));
    QStringList oczekiwane;
    for (const qx::vat::TKolumnaRejestru& k : qx::vat::KolumnyRejestru(1, true))
        oczekiwane << k.Naglowek;
    EXPECT_EQ(naglowki(o).size(), 38);
    EXPECT_EQ(naglowki(o), oczekiwane);
    // Buffered and posted entries of the register, by their number.
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_DOKUMENTU")), QStringList({"FV 1/2024", "FV 2/2024", "FV 3/2024"}));
    EXPECT_EQ(kolumna(o, QStringLiteral("ID_FIRMY")), QStringList({"3", "-3", "3"}));
    // Only the buffered entry shows the buffer's picture, and no firm id.
    {
        const BrowseModel* m = o->DBGrid->Model();
        const int c = m->ColumnIndex(QStringLiteral("ID_FIRMY"));
        QList<bool> obrazki;
        for (int r = 0; r < m->rowCount(); ++r) {
            QImage obraz(40, 20, QImage::Format_ARGB32);
            obraz.fill(Qt::transparent);
            QString tekst = m->index(r, c).data().toString();
            {
                QPainter painter(&obraz);
                o->DBGrid->OnDrawCell(m->index(r, c), &painter, QRect(0, 0, 40, 20), tekst);
            }
            bool narysowany = false;
            for (int y = 0; y < obraz.height() && !narysowany; ++y)
                for (int x = 0; x < obraz.width() && !narysowany; ++x)
                    narysowany = qAlpha(obraz.pixel(x, y)) != 0;
            obrazki << narysowany;
            EXPECT_EQ(tekst, QString()) << r;
        }
        EXPECT_EQ(obrazki, QList<bool>({false, true, false}));
    }
    EXPECT_TRUE(o->BDoKsiegi->isVisibleTo(o));
    EXPECT_TRUE(o->BKasowy->isVisibleTo(o));
    // The buffer counter: one entry of March waits; its button narrows the
    // list to it and back.
    ASSERT_NE(o->IleWBuforze.Ramka, nullptr);
    EXPECT_TRUE(o->IleWBuforze.Ramka->isVisibleTo(o));
    auto* bufor = o->IleWBuforze.Ramka->findChild<QToolButton*>();
    ASSERT_NE(bufor, nullptr);
    EXPECT_EQ(bufor->text(), QStringLiteral("1 od 01.03.2024 do 31.03.2024"));
    bufor->click();
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_DOKUMENTU")), QStringList({"FV 2/2024"}));
    bufor->click();
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_DOKUMENTU")).size(), 3);
    // A month change keeps the narrowed list while entries wait, and lets it
    // go in a month without any.
    bufor->click();
    o->PoZmianieMiesiaca();
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_DOKUMENTU")), QStringList({"FV 2/2024"}));
    AktualnyMiesiac = QDate(2024, 4, 1);
    o->PoZmianieMiesiaca();
    EXPECT_FALSE(o->IleWBuforze.Ramka->isVisibleTo(o));
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_DOKUMENTU")).size(), 3);
    AktualnyMiesiac = QDate(2024, 3, 1);

    // The same register again: the open window.
    EXPECT_EQ(otworz(10), o);
    TFZapisRejestrB* zakupy = otworz(20);
    ASSERT_NE(zakupy, nullptr);
    EXPECT_NE(zakupy, o);
    EXPECT_EQ(naglowki(zakupy).size(), 35);
    // A purchase register has no "Do księgi": neither its label nor its key.
    EXPECT_FALSE(zakupy->BDoKsiegi->isVisibleTo(zakupy));
    ASSERT_NE(zakupy->Etykieta(zakupy->BDoKsiegi), nullptr);
    EXPECT_FALSE(zakupy->Etykieta(zakupy->BDoKsiegi)->isVisibleTo(zakupy));
    EXPECT_FALSE(zakupy->BDoKsiegi->isEnabled());
    EXPECT_TRUE(zakupy->Etykieta(zakupy->BKasowy)->isVisibleTo(zakupy));
    EXPECT_TRUE(o->Etykieta(o->BDoKsiegi)->isVisibleTo(o));
    EXPECT_EQ(o->Etykieta(o->BDoKsiegi)->text(), QStringLiteral("Ctrl+K"));
}

TEST_P(VatRegisterListWindow, AltMOnTheGridSwitchesTheSummaryToTheMarkedEntries)
{
    TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    o->show();
    o->activateWindow();
    o->DBGrid->setFocus();
    EXPECT_FALSE(o->PPeep->sbZaznaczone->isChecked());
    QTest::keyClick(o->DBGrid, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(o->PPeep->sbZaznaczone->isChecked());
    QTest::keyClick(o->DBGrid, Qt::Key_M, Qt::AltModifier);
    EXPECT_FALSE(o->PPeep->sbZaznaczone->isChecked());
}

TEST_P(VatRegisterListWindow, ARentalFirmPostsToItsRecords)
{
    AktualnaFirma.IdRodzaju = 2;
    TFZapisRejestrB* o = otworz(11);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->BDoKsiegi->text(), QStringLiteral("Do Ewidencji"));
    EXPECT_EQ(o->Etykieta(o->BDoKsiegi)->text(), QStringLiteral("Ctrl+E"));
    EXPECT_EQ(o->Etykieta(o->BDoKsiegi)->Shortcut, QKeyCombination(Qt::CTRL | Qt::Key_E).toCombined());
}

TEST_P(VatRegisterListWindow, SumsOfTheFilterEqualTheRawSum)
{
    TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    o->BShowSum->click();
    auto r = edit().exec(QStringLiteral("select sum(WARTOSC_NETTO), sum(WARTOSC_VAT) from RV_ZAPIS where ID_REJESTRU_VAT = 10"));
    const Currency netto = Currency::fromStored(r.value(0));
    const Currency vat = Currency::fromStored(r.value(1));
    EXPECT_EQ(o->LSumNetto->text(), FormatujKwote(netto));
    EXPECT_EQ(o->LSumVAT->text(), FormatujKwote(vat));
    EXPECT_EQ(o->LSumBrutto->text(), FormatujKwote(netto + vat));
    EXPECT_EQ(o->LSumNetto->text(), FormatujKwote(Currency::fromRaw(100000000 + 50000 + 12345)));
    EXPECT_TRUE(o->PSum->isVisibleTo(o));
}

TEST_P(VatRegisterListWindow, PickerShowsTheCounterpartysEntriesReadOnly)
{
    TListaParametrow::Dodaj(QStringLiteral("NrRejestruVAT"), 11);
    TListaParametrow::Dodaj(QStringLiteral("DataDokumentuKorygujacego"), QDate(2024, 3, 31));
    TListaParametrow::Dodaj(QStringLiteral("NIPKontrahenta"), QStringLiteral("526-00'1"));
    TListaParametrow::Dodaj(QStringLiteral("IDBiezacegoZapisu"), 3);
    auto* o = new TFZapisRejestrB;
    o->Polecenie = &dm->EditCommand;
    o->show();
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
    EXPECT_TRUE(o->Wybor);
    EXPECT_EQ(o->IdRejestru, 11);
    // Entry 1 of the other sales register; entry 3 is the one being edited.
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_DOKUMENTU")), QStringList({"FV 1/2024"}));
    for (QWidget* b : std::initializer_list<QWidget*>{o->BInsert, o->BUpdate, o->BDel, o->BSumowanie, o->BDoKsiegi,
                                                      o->BKasowy, o->btOperacje, o->BHistoria})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(o->BDoKsiegi->isVisibleTo(o));
    delete o;
}

TEST_P(VatRegisterListWindow, PickerAnswersTheChosenEntrysId)
{
    TListaParametrow::Dodaj(QStringLiteral("NrRejestruVAT"), 10);
    TListaParametrow::Dodaj(QStringLiteral("DataDokumentuKorygujacego"), QDate(2024, 3, 31));
    TListaParametrow::Dodaj(QStringLiteral("NIPKontrahenta"), QStringLiteral("526-00'1"));
    TListaParametrow::Dodaj(QStringLiteral("IDBiezacegoZapisu"), 1);
    gdyOtwarte<TFZapisRejestrB>(
        [&](TFZapisRejestrB* o) {
            EXPECT_EQ(kolumna(o, QStringLiteral("NR_DOKUMENTU")), QStringList({"FV 9/2024"}));
            EXPECT_TRUE(o->BSelect->isEnabled());
            EXPECT_FALSE(o->BInsert->isEnabled());
            o->BSelect->click();
        },
        [](TFZapisRejestrB* o) { return o->DBGrid->Active(); });
    EXPECT_EQ(SelectFromBrowser(qx::vat::TypListyRejestru, QStringLiteral("0"), &dm->EditCommand, false, 0, nullptr),
              QStringLiteral("3"));
}

TEST_P(VatRegisterListWindow, AddAndEditOpenTheEntryForm)
{
    TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    RecordingPresenter p;
    // Adding and editing open the register entry form (type 102) in their
    // modes, with the register's context stored before.
    QList<int> tryby;
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(o->BInsert), static_cast<QAbstractButton*>(o->BUpdate)}) {
        qx::vat::RejestrBiezacy = {};
        gdyOtwarte<qx::vat_ui::TFZapisRejestr>([&](qx::vat_ui::TFZapisRejestr* f) {
            tryby << f->Model.Tryb;
            EXPECT_EQ(f->Model.Rejestr.Id, 10);
            f->QDialog::done(QDialog::Rejected);
        });
        b->click();
    }
    EXPECT_EQ(tryby, QList<int>({1, 2}));
    EXPECT_TRUE(teksty(p).isEmpty()) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ZAPIS")).toInt(), 4);
    qx::vat::RejestrBiezacy = {};
}

// "&Drukuj" and "Drukuj (bufor)" offer the register's prints for posted
// entries or the buffer; the posted register prints the list's entries.
TEST_P(VatRegisterListWindow, ThePrintButtonsOfferTheRegistersPrints)
{
    TFZapisRejestrB* o = otworz(11);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->BDrukuj->isVisibleTo(o));
    EXPECT_EQ(o->BDrukuj->text(), QStringLiteral("&Drukuj"));
    const QString plik = folder.filePath(QStringLiteral("rejestr.txt"));
    Drukowanie().WybierzPlik = [&plik](QWidget*, bool pdf) { return pdf ? QString() : plik; };
    const struct {
        QAbstractButton* przycisk;
        const char* etykieta;
        bool drukuj;
    } przypadki[] = {{o->BDrukujBufor, "Wydruki rejestru. Dokumenty niezaksięgowane (w buforze)", false},
                     {o->BDrukuj, "Wydruki rejestru. Dokumenty zaksięgowane", true}};
    RecordingPresenter p;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.etykieta);
        QString etykieta;
        QStringList pozycje;
        gdyOtwarte<TFWybierzWydruk>([&](TFWybierzWydruk* d) {
            etykieta = d->findChild<QLabel*>(QStringLiteral("LNazwa1"))->text();
            for (int i = 0; i < d->Drzewo()->topLevelItemCount(); ++i)
                pozycje << d->Drzewo()->topLevelItem(i)->text(0);
            if (!c.drukuj) {
                d->reject();
                return;
            }
            d->Drzewo()->setCurrentItem(d->Drzewo()->topLevelItem(0));
            d->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        });
        if (c.drukuj)
            gdyOtwarte<TFDrukowanie>([](TFDrukowanie* d) {
                d->CBFormat->setCurrentIndex(1);
                d->BDoPliku->click();
            });
        c.przycisk->click();
        EXPECT_EQ(etykieta, QString::fromUtf8(c.etykieta));
        EXPECT_EQ(pozycje.value(0), QStringLiteral("Rejestr VAT należny  za miesiąc"));
        EXPECT_EQ(pozycje.size(), 3);
    }
    Drukowanie().WybierzPlik = {};
    EXPECT_TRUE(teksty(p).isEmpty()) << teksty(p).join(u'|').toStdString();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(t.startsWith(QStringLiteral("Rejestr sprzedaży VAT - Sprzedaż 2\n"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("FV 9/2024")));
    EXPECT_FALSE(t.contains(QStringLiteral("FV 1/2024")));
}

TEST_P(VatRegisterListWindow, ARemovedRegisterIsReported)
{
    RecordingPresenter p({IDOK});
    KontekstOkna = 99;
    auto* o = new TFZapisRejestrB;
    EXPECT_TRUE(o->Usuniety);
    EXPECT_EQ(teksty(p), QStringList({"Ten rejestr został usunięty !!!"}));
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_EQ(p.messages().front().caption, QStringLiteral("Uwaga !"));
    // Shown, it lists nothing and closes: no query, no further message.
    o->Polecenie = &dm->EditCommand;
    o->show();
    EXPECT_TRUE(QTest::qWaitFor([o] { return !o->isVisible(); }, 5000));
    EXPECT_FALSE(o->DBGrid->Active());
    EXPECT_EQ(p.messages().size(), 1u);
    delete o;
}

TEST_P(VatRegisterListWindow, LayoutIsKeptPerRegisterName)
{
    TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    o->BShowSum->click();
    o->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(UserIni.ReadString(QStringLiteral("BROW_POS RV_RV Sprzedaż"), QStringLiteral("SumButton"), {}),
              QStringLiteral("1"));
    TFZapisRejestrB* druga = otworz(11);
    ASSERT_NE(druga, nullptr);
    EXPECT_FALSE(druga->BShowSum->isChecked());
    TFZapisRejestrB* znowu = otworz(10);
    ASSERT_NE(znowu, nullptr);
    EXPECT_TRUE(znowu->BShowSum->isChecked());
    EXPECT_TRUE(znowu->PSum->isVisibleTo(znowu));
}

TEST_P(VatRegisterListWindow, PropertiesOfTheCurrentEntryAndTheirCategoriesAreKept)
{
    TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->pnInfos->isVisibleTo(o));
    o->DBGrid->setCurrentIndex(o->DBGrid->Model()->index(1, 1));
    o->BWlasciwosciObiektu->click();
    EXPECT_TRUE(o->pnInfos->isVisibleTo(o));
    // The frame rebuilds after its delay; the entry's number is a row of
    // its main category.
    const auto pole = [](TFZapisRejestrB* okno, const QString& nazwa) {
        QString w = QStringLiteral("<brak>");
        (void)QTest::qWaitFor([&] {
            const auto z = ramkaWyszukiwania(okno).Drzewo->findItems(nazwa, Qt::MatchRecursive | Qt::MatchExactly);
            w = z.isEmpty() ? QStringLiteral("<brak>") : z.first()->text(1);
            return !z.isEmpty();
        }, 3000);
        return w;
    };
    EXPECT_EQ(pole(o, QStringLiteral("Nr dok.")), QStringLiteral("FV 2/2024"));
    // Moving to another entry shows it.
    o->DBGrid->setCurrentIndex(o->DBGrid->Model()->index(0, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pole(o, QStringLiteral("Nr dok.")) == u"FV 1/2024"; }, 3000));
    // Read-only.
    EXPECT_EQ(ramkaWyszukiwania(o).Drzewo->editTriggers(), QAbstractItemView::NoEditTriggers);

    // The category menu's "Rozliczenie" sets its flag; collapsing in the
    // grid is not remembered.
    ramkaWyszukiwania(o).KliknijKategorie(17);
    ramkaWyszukiwania(o).Drzewo->topLevelItem(0)->setExpanded(false);
    const QString stan = QStringLiteral("000000000100000001000");
    EXPECT_EQ(o->FrWlasciwosciObiektu->PobierzStanKategorii(), stan);
    o->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString sekcja = QStringLiteral("BROW_POS RV_RV Sprzedaż");
    EXPECT_EQ(UserIni.ReadString(sekcja, QStringLiteral("ExpandedState"), {}), stan);
    EXPECT_EQ(UserIni.ReadString(sekcja, QStringLiteral("BWlasciwosciObiektu"), {}), QStringLiteral("1"));
    TFZapisRejestrB* znowu = otworz(10);
    ASSERT_NE(znowu, nullptr);
    EXPECT_TRUE(znowu->BWlasciwosciObiektu->isChecked());
    EXPECT_TRUE(znowu->pnInfos->isVisibleTo(znowu));
    EXPECT_EQ(znowu->FrWlasciwosciObiektu->PobierzStanKategorii(), stan);
    EXPECT_NE(pole(znowu, QStringLiteral("Nr dok.")), QStringLiteral("<brak>"));
    EXPECT_TRUE(ramkaWyszukiwania(znowu).Drzewo->topLevelItem(0)->isExpanded());
    // Another register keeps its own.
    TFZapisRejestrB* druga = otworz(11);
    ASSERT_NE(druga, nullptr);
    EXPECT_FALSE(druga->BWlasciwosciObiektu->isChecked());
    EXPECT_EQ(druga->FrWlasciwosciObiektu->PobierzStanKategorii(), QString(21, u'0'));
}

TEST_P(VatRegisterListWindow, ClassificationsOfTheCurrentEntryBesideTheGrid)
{
    exec(QStringLiteral("insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) values (1, 'Działy', 3, 1)"));
    exec(QStringLiteral("insert into RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) values (10, 1, 'Handel'), "
                        "(11, 1, 'Usługi')"));
    exec(QStringLiteral("insert into RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) values (1, 10), (2, 11)"));
    TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    const auto drzewo = [o] {
        QStringList t;
        for (QTreeWidgetItemIterator it(o->FrKlasyfikacjeTree->ProTree); *it; ++it)
            t << (*it)->text(0);
        return t;
    };
    o->DBGrid->setCurrentIndex(o->DBGrid->Model()->index(0, 1));
    o->BCategory->click();
    EXPECT_TRUE(o->pnInfos->isVisibleTo(o));
    EXPECT_TRUE(o->FrKlasyfikacjeTree->isVisibleTo(o));
    EXPECT_FALSE(o->FrWlasciwosciObiektu->isVisibleTo(o));
    // The side panel takes the filter tree's width.
    auto* boki = qobject_cast<QSplitter*>(o->pnInfos->parentWidget());
    ASSERT_NE(boki, nullptr);
    EXPECT_GT(o->TreePanel->width(), 0);
    EXPECT_EQ(boki->sizes().at(boki->indexOf(o->pnInfos)), o->TreePanel->width());
    EXPECT_TRUE(QTest::qWaitFor([&] { return drzewo().contains(QStringLiteral("Handel")); }, 5000)) << drzewo().join(u',').toStdString();
    EXPECT_FALSE(drzewo().contains(QStringLiteral("Usługi")));
    o->DBGrid->setCurrentIndex(o->DBGrid->Model()->index(1, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return drzewo().contains(QStringLiteral("Usługi")); }, 5000)) << drzewo().join(u',').toStdString();
    o->BCategory->click();
    EXPECT_FALSE(o->pnInfos->isVisibleTo(o));
    o->BCategory->click();
    o->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(UserIni.ReadString(QStringLiteral("BROW_POS RV_RV Sprzedaż"), QStringLiteral("CategoryButton"), {}),
              QStringLiteral("1"));
}

TEST_P(VatRegisterListWindow, ScreenshotOfASalesRegisterWithItsSummary)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    exec(QStringLiteral("update RV_ZAPIS set N23 = WARTOSC_NETTO, V23 = WARTOSC_VAT"));
    TFZapisRejestrB* o = otworz(10);
    ASSERT_NE(o, nullptr);
    o->resize(1600, 700);
    o->BShowSum->click();
    o->BPeep->click();
    o->DBGrid->setCurrentIndex(o->DBGrid->Model()->index(0, 1));
    o->PPeep->Odswiez();
    QTest::qWait(1000);
    EXPECT_TRUE(SaveScreenshot(*o, QStringLiteral("vat-register-list.png")));
}

INSTANTIATE_TEST_SUITE_P(Db, VatRegisterListWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace register_list_window
} // namespace qx::test
