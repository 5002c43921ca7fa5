// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase document behind an acceptance or a modernisation: the
// frame's loading and its locks, the pickers' offers and cancel, the card's
// own entry settled once and replaced, its counterparty check and cancel,
// and the operation form's modes.
#include "app/registration_windows.h"
#include "assets/records.h"
#include "assets_ui/asset_card.h"
#include "assets_ui/operation_form.h"
#include "assets_ui/purchase_frame.h"
#include "book_ui/settlement/settlement_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "asset_window_fixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace qx::test {
namespace {

using assets_ui::TFrZapisST;
using assets_ui::TFSrodekTrwaly;
using assets_ui::TFSTOperacja;
using book_ui::TFZapisRozliczeniaB;

// The builders below give each asset this day as its purchase, entry and acceptance date, so the
// dates in the tests are chosen to fall before, on or after it.
const QDate przyjecie(2024, 3, 15);

// The entries the picker's list shows; the step may then pick one (0:
// closes it without a choice).
void naLiscie(QList<int>* pokazane, int wybrany)
{
    // This only arms a timer, so call it before the click that opens the list: that click returns
    // only once the modal list is closed. The pointer is kept until then, so the caller's list
    // must outlive the step.
    gdyOtwarte<TFZapisRozliczeniaB>([pokazane, wybrany](TFZapisRozliczeniaB* o) {
        // The window can be visible before its query has run, so the rows are read once the grid
        // is active. A failed ASSERT leaves this step alone, and gdyOtwarte then rejects the list.
        ASSERT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        BrowseModel* m = o->DBGrid->Model();
        const int c = m->ColumnIndex(QStringLiteral("id"));
        // Ids are appended in grid order. The tests compare whole QLists, so they check the
        // sorting as well as the choice of rows.
        for (int r = 0; r < m->rowCount(); ++r)
            pokazane->append(m->data(m->index(r, c), BrowseModel::ValueRole).toInt());
        if (wybrany != 0) {
            // The grid has to stand on the wanted row before the select button's handler runs.
            // With 0 nothing is selected, and gdyOtwarte's reject acts as the user's cancel.
            ASSERT_TRUE(o->DBGrid->LocateId(wybrany));
            o->BSelectClick();
        }
    });
}

// Fixture for the frame, the asset card and the operation form. Its builders write rows by plain
// SQL, so test data does not pass through the forms being tested, and each test picks its own ids.
class PurchaseFrameWindow : public AssetWindowTest {
protected:
    void SetUp() override
    {
        AssetWindowTest::SetUp();
        qx::registerProgramWindows();
        // AktualnyRok is shared by the whole program. Its old value is kept before the tests' 2024
        // replaces it, and TearDown puts it back.
        rok_ = AktualnyRok;
        AktualnyRok = 2024;
        // The short and full names differ on purpose of the checks: zakup writes 'Hurtownia' to an
        // entry, while an entry saved by the card must carry the full name.
        exec(QStringLiteral("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, NIPL, KOD_POCZTOWY,"
                            " MIEJSCOWOSC, ULICA_LOKAL, KONTRAHENTUE) VALUES (5, 1, 'Hurtownia', 'Hurtownia Narzędzi sp. z o.o.',"
                            " '5260001246', '526-000-12-46', '00-950', 'Warszawa', 'Prosta 5', 0)"));
    }
    void TearDown() override
    {
        AktualnyRok = rok_;
        AssetWindowTest::TearDown();
    }
    // An asset accepted on 15.03.2024; its acceptance holds the entry.
    qlonglong srodek(int id, int zapis = 0, int status = 1, const QDate& zbycie = {1899, 12, 30})
    {
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                            " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS, SPOSOB_AMORTYZACJI,"
                            " SEZONY, RODZAJ, PRZYCZYNA_LIKWIDACJI) VALUES (?, 1, 'Tokarka', ?, '491', ?, ?, ?, ?, ?, ?, 1,"
                            " 4095, 1, 'sprzedaż')"),
             {id, id, miejsce, przyjecie, przyjecie, przyjecie, zbycie, status});
        exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) VALUES"
                            " (?, ?, 200000, 10000)"),
             {id, przyjecie});
        // Amounts are stored as ten-thousandths, so 100000000 is 10 000,00. A zapis of 0 leaves
        // the acceptance without a linked entry.
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, ID_ZAPISU,"
                            " ID_ZAPISU_ZWERYFIKOWANE) VALUES (?, ?, 1, 100000000, ?, 1)"),
             {id, przyjecie, zapis});
        // The highest id is that of the acceptance just inserted, as nothing else adds operations
        // between the two statements.
        return scalar(QStringLiteral("SELECT MAX(ID) FROM RV_ST_OPERACJA")).toLongLong();
    }
    // A purchase of 1 000,00 net from contractor 5 in VAT register 20
    // (register 0: outside the registers, the frame's own with status 128).
    void zakup(int id, const QDate& wystawiona, int rejestr = 20, int kierunek = 2, int kolumna = 0)
    {
        // Gross 12300000 is 1 230,00. KWOTA_ZAPISU 8000060 is 800,0060, which has a fraction of a
        // grosz, so a form that rounds it shows 800,01. Payment falls 14 days after the issue
        // date.
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_WYSTAWIENIA_FAKTURY, DATA_PLATNOSCI,"
                            " NR_DOKUMENTU, KIERUNEK, WARTOSC, WARTOSC_NETTO, KWOTA_ZAPISU, KOLUMNA, ID_KONTRAHENTA,"
                            " TYP_KONTRAHENTA, KONTRAHENT_NAZWA, NIE_ROZLICZAJ, ID_REJESTRU_VAT, NR_ZAPISU_KSIEGI,"
                            " OPIS_ZDARZENIA, STATUS) VALUES (?, 1, ?, ?, ?, ?, ?, 12300000, 10000000, 8000060, ?, 5, 'K',"
                            " 'Hurtownia', 0, ?, 0, ?, ?)"),
             {id, wystawiona, wystawiona, wystawiona.addDays(14), QStringLiteral("FZ/%1").arg(id), kierunek, kolumna,
              rejestr, QStringLiteral("Zakup %1").arg(id), rejestr == 0 ? 128 : 0});
        // The insert sets no remaining amount, so this runs after it. The card later shows the
        // full 1 230,00 as remaining on entry 30.
        exec(QStringLiteral("exec RV_AktualizujPozostalo ?"), {id});
    }
    // Settles 1000000, that is 100,00, of the entry. The financial document goes in first because
    // the settlement refers to it, and both use the same id, so one id serves once per test.
    void rozrachunek(int id, int zapis)
    {
        exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA)"
                            " VALUES (?, 1, 'KW/1', ?)"),
             {id, przyjecie});
        exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA)"
                            " VALUES (?, 1, ?, ?, 1000000)"),
             {id, id, zapis});
    }
    // A null QVariant converts to 0, so a 0 from here does not tell NULL from a stored zero.
    int ile(const QString& sql, const QVariantList& p = {}) { return scalar(sql, p).toInt(); }
    int zapisPrzyjecia(int srodek)
    {
        return ile(QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE RODZAJ = 1 AND ID_SRODKA = ?"), {srodek});
    }
    // The step is armed first, because EditRecord returns only after the card has closed. The
    // result is true for a saved card and false for a cancelled one. A card that refuses to save
    // is still open after the step, gets rejected by gdyOtwarte, and so gives false.
    bool karta(int id, std::function<void(TFSrodekTrwaly*)> krok)
    {
        gdyOtwarte<TFSrodekTrwaly>(std::move(krok));
        return EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QString::number(id), true);
    }
    // The operation form of the asset opened by the record operations.
    void operacjaSrodka(int srodek)
    {
        // The calls that open the operation form pass no asset id, so the asset and its acceptance
        // date are left in shared state beforehand. Call this before AddRecord or EditRecord with
        // 32.
        assets::WartosciST().IdSrodkaDlaOperacji = srodek;
        TListaParametrow::Dodaj(QStringLiteral("DataPrzyjecia"), przyjecie);
        TListaParametrow::Dodaj(QStringLiteral("WartoscNiematerialna"), false);
    }
    std::uint16_t rok_ = 0;
    // True if at least one descendant can be used. Qt reports a child of a disabled parent as
    // disabled, so locking a whole group counts too. Children that are windows of their own, such
    // as popups, are skipped, and w itself is not looked at.
    static bool dostepne(QWidget* w)
    {
        for (QWidget* d : w->findChildren<QWidget*>())
            if (d->isEnabled() && d->window() == w->window())
                return true;
        return false;
    }
};

// Entry 12 of 1.03 predates the acceptance, 13 and 14 are linked to asset 41, 15 has direction 1
// and 16 has register 0. Entry 17, dated on the acceptance day itself, is offered. Entry 18 of
// 5.05 is offered to asset 40 but not to 42, written off on 30.04.
TEST_P(PurchaseFrameWindow, TheOperationsPickerOffersUnlinkedPurchasesFromTheAcceptanceOn)
{
    srodek(40);
    srodek(41);
    srodek(42, 0, assets::StatusWykreslony, {2024, 4, 30});
    zakup(11, {2024, 4, 2}, 20, 2, 10);
    zakup(12, {2024, 3, 1});
    zakup(13, {2024, 4, 5});
    zakup(14, {2024, 4, 6});
    zakup(15, {2024, 4, 3}, 20, 1);
    zakup(16, {2024, 4, 4}, 0);
    zakup(17, przyjecie);
    zakup(18, {2024, 5, 5});
    // A purchase can be taken by an operation or by an expense. Both links belong to asset 41, so
    // the picker has to look beyond the asset it was opened for.
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_ZAPISU = 13 WHERE ID_SRODKA = 41"));
    exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID_SRODKA, DATA_WYDATKU, NR_DOKUMENTU, KWOTA, ID_ZAPISU)"
                        " VALUES (41, ?, 'W/1', 10000, 14)"),
         {QDate(2024, 4, 6)});
    // Not before the acceptance, not linked, not a sale or outside the
    // registers; a written-off asset's not after its write-off.
    const struct {
        // Expected ids in order of issue date: 15.03, 2.04, then 5.05.
        int srodek;
        QList<int> oferta;
    } przypadki[] = {{42, {17, 11}}, {40, {17, 11, 18}}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.srodek);
        operacjaSrodka(p.srodek);
        QList<int> pokazane;
        RecordingPresenter presenter;
        gdyOtwarte<TFSTOperacja>([&](TFSTOperacja* o) {
            o->UstawRodzaj(assets::OperacjaModernizacja);
            EXPECT_TRUE(o->BZapis->isVisibleTo(o));
            // As these tests use it, Sposob is 0 for a linked entry of a VAT register, 1 for the
            // frame's own entry and 2 for not settled.
            EXPECT_EQ(o->FrZapisST->Sposob(), 2);
            // Armed from inside the form's step: the list opens on top of the form and becomes the
            // active modal window, which is what this second timer waits for.
            naLiscie(&pokazane, p.srodek == 40 ? 11 : 0);
            o->BZapisClick();
            if (p.srodek != 40) {
                EXPECT_TRUE(o->ENrDowodu->text().isEmpty()) << "a cancelled pick takes nothing";
                // Leaving without Zatwierdz lets gdyOtwarte reject the form, so no operation is
                // added for asset 42.
                return;
            }
            EXPECT_EQ(o->EData->Data(), QDate(2024, 4, 2));
            EXPECT_EQ(o->ENrDowodu->text(), QStringLiteral("FZ/11"));
            EXPECT_EQ(o->EOpis->text(), QStringLiteral("Zakup 11"));
            // Outside column 0 the entry's amount, to the grosz; the most
            // the operation takes.
            EXPECT_EQ(o->EKwota->Kwota(), Currency::fromRaw(8000100));
            // Typing more than the entry holds must not raise the amount: 900,00 falls back to
            // 800,01.
            o->EKwota->setText(QStringLiteral("900,00"));
            EXPECT_EQ(o->EKwota->Kwota(), Currency::fromRaw(8000100));
            EXPECT_EQ(o->FrZapisST->Sposob(), 0);
            EXPECT_EQ(o->FrZapisST->IdZapisu(), 11);
            o->pcOperacje->setCurrentWidget(o->tsDaneDokumentu);
            zachowajZrzut(o, QStringLiteral("asset_operation_document.png"));
            o->Zatwierdz();
        });
        // Blocks until the form closes. By then the nested steps have filled pokazane, and a saved
        // form has given the new operation's id.
        const QString id = AddRecord(*dm, 32, nullptr, &dm->EditCommand, true, true);
        EXPECT_EQ(pokazane, p.oferta);
        if (p.srodek == 40) {
            ASSERT_FALSE(id.isEmpty()) << teksty(presenter).join(u'|').toStdString();
            EXPECT_EQ(ile(QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID = ?"), {id.toInt()}), 11);
            EXPECT_EQ(ile(QStringLiteral("SELECT ID_ZAPISU_ZWERYFIKOWANE FROM RV_ST_OPERACJA WHERE ID = ?"), {id.toInt()}),
                      1);
            // The rounded 8000100 is stored, not the entry's raw 8000060.
            EXPECT_EQ(scalar(QStringLiteral("SELECT WARTOSC_OPERACJI FROM RV_ST_OPERACJA WHERE ID = ?"), {id.toInt()})
                          .toLongLong(),
                      8000100);
            EXPECT_TRUE(teksty(presenter).isEmpty()) << "a settled modernisation is not questioned";
        }
    }
}

TEST_P(PurchaseFrameWindow, ZeroAndMinusOneLoadNothingAndSelectNotSettled)
{
    srodek(40);
    for (const int id : {0, -1}) {
        SCOPED_TRACE(id);
        TFrZapisST ramka;
        ramka.Inicjuj(40, &dm->EditCommand, 2);
        // Mode 1 is set first, so that the mode 2 found below comes from WczytajZapis and not from
        // the frame's starting state. The typed number shows in the same way that loading leaves
        // the fields alone.
        ramka.UstawSposob(1, false);
        ramka.ENrFakturyZakupu->setText(QStringLiteral("FZ/9"));
        ramka.WczytajZapis(id);
        EXPECT_EQ(ramka.Sposob(), 2);
        EXPECT_EQ(ramka.IdZapisu(), 0);
        EXPECT_EQ(ramka.ENrFakturyZakupu->text(), QStringLiteral("FZ/9"));
        EXPECT_TRUE(ramka.cbZweryfikowanoPowiazanie->isChecked());
        // The frame is never shown here, so isVisible would be false for all its children.
        // isHidden tells the explicitly hidden ones apart.
        EXPECT_TRUE(ramka.cbZweryfikowanoPowiazanie->isHidden());
        EXPECT_TRUE(ramka.findChild<QLabel*>(QStringLiteral("LZweryfikowano"))->isHidden()) << "the caption goes with its box";
        EXPECT_FALSE(dostepne(ramka.gbDaneZakupu));
    }
}

TEST_P(PurchaseFrameWindow, AnEntryBeingSettledLocksTheFrameAndGoesOnlyAfterYes)
{
    const qlonglong operacja = srodek(40, 60);
    zakup(60, przyjecie, 0);
    rozrachunek(1, 60);
    TFrZapisST ramka;
    ramka.Inicjuj(40, &dm->EditCommand, 2);
    // No form surrounds the frame in this test, so the operation, the original entry and the
    // current entry are handed over by hand before the entry is loaded.
    ramka.UstawIdOperacji(int(operacja));
    ramka.IdZapisuPierwotnego = 60;
    ramka.UstawIdZapisu(60);
    ramka.WczytajZapis(60);
    EXPECT_EQ(ramka.Sposob(), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{ramka.rgSposobRozliczania, ramka.gbDaneZakupu, ramka.FrKontrahent})
        EXPECT_FALSE(dostepne(w)) << w->objectName().toStdString();
    EXPECT_FALSE(ramka.ENrFakturyZakupu->isEnabled());
    EXPECT_FALSE(ramka.ETerminPlatnosci->isEnabled());
    // The settled entry cannot be edited, but it can still be exchanged or removed, so these
    // buttons stay on.
    EXPECT_TRUE(ramka.bbWybierz->isEnabled());
    EXPECT_TRUE(ramka.bbUsun->isEnabled());
    EXPECT_TRUE(ramka.cbNiePodlega24d->isEnabled());
    {
        // The block ends this presenter's life before the one that answers yes is created. A no
        // must leave both the entry and the mode as they were.
        RecordingPresenter nie({IDNO});
        ramka.bbUsunClick();
        ASSERT_EQ(nie.messages().size(), 1);
        const QString t = nie.messages().first().text;
        EXPECT_TRUE(t.startsWith(QStringLiteral("Ten dokument jest w trakcie rozliczania."))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("wszelkich związanych z nim rozrachunków"))) << "an entry of this asset only";
        EXPECT_EQ(ramka.IdZapisu(), 60);
        EXPECT_EQ(ramka.Sposob(), 1);
    }
    RecordingPresenter tak({IDYES});
    ramka.bbUsunClick();
    EXPECT_EQ(ramka.Sposob(), 2);
    EXPECT_EQ(ramka.IdZapisu(), 0);
    // bbUsunClick has set the frame to mode 2 with no entry. The rows are checked after this save,
    // which writes the change.
    ramka.Zapisz(40, 2);
    // The frame's own entry goes with its settlements.
    EXPECT_EQ(zapisPrzyjecia(40), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 60")), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 60")), 0);
}

TEST_P(PurchaseFrameWindow, ACancelledPickKeepsTheModeAndItsControls)
{
    const qlonglong operacja = srodek(40, 61);
    zakup(61, przyjecie, 0);
    TFrZapisST ramka;
    ramka.Inicjuj(40, &dm->EditCommand, 2);
    ramka.UstawIdOperacji(int(operacja));
    ramka.UstawIdZapisu(61);
    ramka.WczytajZapis(61);
    ASSERT_EQ(ramka.Sposob(), 1);
    ASSERT_TRUE(ramka.EWartoscNabycia->isEnabled());
    // The button's state is remembered rather than assumed, since the cancel has to restore
    // whatever it was.
    const bool wybierz = ramka.bbWybierz->isEnabled();
    QList<int> pokazane;
    naLiscie(&pokazane, 0);
    // The click checks button 0 before the list opens, so a cancelled pick has to bring the mode
    // back to 1.
    ramka.Sposoby->button(0)->click();
    EXPECT_EQ(ramka.Sposob(), 1);
    EXPECT_EQ(ramka.IdZapisu(), 61);
    EXPECT_TRUE(ramka.EWartoscNabycia->isEnabled());
    EXPECT_EQ(ramka.bbWybierz->isEnabled(), wybierz);
    EXPECT_EQ(pokazane, QList<int>()) << "no purchase of the VAT registers yet";
}

// Saved with its own entry paid on receipt, saved again unchanged, replaced
// by an entry of a VAT register, then unlinked.
TEST_P(PurchaseFrameWindow, TheCardsOwnEntryIsSettledOnceThenReplacedAndUnlinked)
{
    srodek(43);
    // Dated 10.03, before the acceptance of 15.03. The card's picker still offers it, unlike the
    // operation form's picker, which leaves out earlier purchases.
    zakup(30, {2024, 3, 10});
    RecordingPresenter presenter;
    ASSERT_TRUE(karta(43, [](TFSrodekTrwaly* f) {
        f->PokazStrone(assets::StronaPlatnosci);
        TFrZapisST* r = f->FrZapisST;
        EXPECT_EQ(r->Sposob(), 2);
        zachowajZrzut(f, QStringLiteral("asset_card_frame_none.png"));
        r->FrKontrahent->UstawIdKontrahenta(5);
        // Starting an own entry puts a placeholder in the document number and turns picking off.
        // The test then types its own number over it.
        r->Sposoby->button(1)->click();
        EXPECT_EQ(r->ENrFakturyZakupu->text(), QStringLiteral("[bez przypisania do faktury VAT]"));
        EXPECT_FALSE(r->bbWybierz->isEnabled());
        r->ENrFakturyZakupu->setText(QStringLiteral("UM/7"));
        r->EDataZakupu->UstawDate(przyjecie);
        r->EWartoscNabycia->UstawKwote(Currency::fromWhole(1000));
        zachowajZrzut(f, QStringLiteral("asset_card_frame_own.png"));
        f->Zatwierdz();
    })) << teksty(presenter).join(u'|').toStdString();
    const int wlasny = zapisPrzyjecia(43);
    ASSERT_GT(wlasny, 0);
    EXPECT_EQ(assets::WartosciST().IdZapisuZakupuST, wlasny);
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM RV_ZAPIS WHERE ID = ?"), {wlasny}), 128);
    EXPECT_EQ(ile(QStringLiteral("SELECT ID_KONTRAHENTA FROM RV_ZAPIS WHERE ID = ?"), {wlasny}), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT KONTRAHENT_NAZWA FROM RV_ZAPIS WHERE ID = ?"), {wlasny}).toString(),
              QStringLiteral("Hurtownia Narzędzi sp. z o.o."));
    // No payment term was entered, so payment is due on the purchase date itself. That is the
    // paid-on-receipt case, in which saving the card also writes the settlement.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_PLATNOSCI FROM RV_ZAPIS WHERE ID = ?"), {wlasny}).toDate(), przyjecie);
    const QString rozliczenia = QStringLiteral("SELECT COUNT(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = ?");
    EXPECT_EQ(ile(rozliczenia, {wlasny}), 1) << "paid on receipt: settled at the save";

    ASSERT_TRUE(karta(43, [](TFSrodekTrwaly* f) {
        EXPECT_EQ(f->FrZapisST->Sposob(), 1);
        EXPECT_EQ(f->EPozostalo->Kwota(), Currency());
        f->Zatwierdz();
    })) << teksty(presenter).join(u'|').toStdString();
    EXPECT_EQ(ile(rozliczenia, {wlasny}), 1) << "settled once";

    QList<int> pokazane;
    // The own entry is settled by now, so replacing it brings up a question. The count at the end
    // of the test allows this one message across all four openings of the card.
    presenter.answer(IDYES);
    ASSERT_TRUE(karta(43, [&pokazane](TFSrodekTrwaly* f) {
        f->PokazStrone(assets::StronaPlatnosci);
        naLiscie(&pokazane, 30);
        f->FrZapisST->bbWybierzClick();
        EXPECT_EQ(f->FrZapisST->Sposob(), 0);
        EXPECT_EQ(f->FrZapisST->IdZapisu(), 30);
        EXPECT_EQ(f->FrZapisST->ENrFakturyZakupu->text(), QStringLiteral("FZ/30"));
        zachowajZrzut(f, QStringLiteral("asset_card_frame_vat.png"));
        f->Zatwierdz();
    })) << teksty(presenter).join(u'|').toStdString();
    EXPECT_EQ(pokazane, QList<int>{30});
    EXPECT_EQ(zapisPrzyjecia(43), 30);
    // Replacing the entry deletes the frame's own one together with its settlement, so neither is
    // left without an asset.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = ?"), {wlasny}), 0);
    EXPECT_EQ(ile(rozliczenia, {wlasny}), 0);

    ASSERT_TRUE(karta(43, [](TFSrodekTrwaly* f) {
        EXPECT_EQ(f->FrZapisST->Sposob(), 0);
        EXPECT_EQ(f->EPozostalo->Kwota(), Currency::fromRaw(12300000)) << "the entry's remaining amount";
        // Entry 30 has no settlements, so unlinking it asks nothing.
        f->FrZapisST->bbUsunClick();
        EXPECT_EQ(f->FrZapisST->Sposob(), 2);
        f->Zatwierdz();
    })) << teksty(presenter).join(u'|').toStdString();
    EXPECT_EQ(zapisPrzyjecia(43), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 30")), 1) << "a VAT-register entry stays";
    EXPECT_EQ(teksty(presenter).size(), 1) << teksty(presenter).join(u'|').toStdString();
}

TEST_P(PurchaseFrameWindow, WithoutAContractorTheCardStopsAndACancelTakesTheEntryBack)
{
    srodek(44);
    // The stop, then the closing's question.
    RecordingPresenter presenter({IDOK, IDNO});
    EXPECT_FALSE(karta(44, [this](TFSrodekTrwaly* f) {
        TFrZapisST* r = f->FrZapisST;
        // Mode 1 without a contractor is the state under test. Saving has to stop, keep the card
        // open and turn to the payments page.
        r->UstawSposob(1, false);
        r->EWartoscNabycia->UstawKwote(Currency::fromWhole(500));
        r->ETerminPlatnosci->UstawKwote(Currency::fromWhole(7));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->pcSrodekTrwaly->currentIndex(), int(assets::StronaPlatnosci));
        // Written by the tab saves, inside the card's transaction.
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE STATUS = 128")), 1);
        // Rejecting brings up the second message, answered with no. The entry written during the
        // attempted save must go with the card's other changes, which the counts after closing
        // confirm.
        f->reject();
    }));
    // Checked first, because calling first() on an empty QList is undefined.
    ASSERT_FALSE(teksty(presenter).isEmpty());
    EXPECT_EQ(teksty(presenter).first(), QStringLiteral("Aby środek trwały mógł być rozliczany wybierz kontrahenta."));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")), 0);
    EXPECT_EQ(zapisPrzyjecia(44), 0);
}

TEST_P(PurchaseFrameWindow, TheOperationFormsModes)
{
    const qlonglong przyjecia = srodek(45, 30);
    zakup(30, {2024, 3, 10});
    operacjaSrodka(45);
    // An acceptance whose document is settled is the payments page's.
    for (const int zapis : {30, 0}) {
        SCOPED_TRACE(zapis);
        exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_ZAPISU = ? WHERE ID = ?"), {zapis, przyjecia});
        bool zapisz = false;
        // The step only reads the OK button. The form is then rejected, so the result of
        // EditRecord does not matter here.
        gdyOtwarte<TFSTOperacja>([&zapisz](TFSTOperacja* o) { zapisz = o->BOK->isEnabled(); });
        EditRecord(*dm, 32, nullptr, &dm->EditCommand, true, QString::number(przyjecia), true);
        EXPECT_EQ(zapisz, zapis == 0);
    }
    // A modernisation not settled is questioned; one with its own entry is
    // linked to it.
    for (const bool wlasny : {false, true}) {
        SCOPED_TRACE(wlasny);
        // The yes is used when the modernisation is not settled. With an own entry no question may
        // appear, and the answer stays unused.
        RecordingPresenter presenter({IDYES});
        gdyOtwarte<TFSTOperacja>([wlasny](TFSTOperacja* o) {
            o->UstawRodzaj(assets::OperacjaModernizacja);
            o->EKwota->UstawKwote(Currency::fromWhole(300));
            o->ENrDowodu->setText(QStringLiteral("FM/1"));
            if (wlasny) {
                o->FrZapisST->FrKontrahent->UstawIdKontrahenta(5);
                o->FrZapisST->Sposoby->button(1)->click();
                // The placeholder is cleared and the exit handler called directly, since setText
                // moves no focus. The entry then gets the operation's number FM/1, as the check of
                // NR_DOKUMENTU shows.
                o->FrZapisST->ENrFakturyZakupu->clear();
                o->ENrDowoduExit();
                // The entry's 369,00 is separate from the operation's 300,00, and what remains to
                // be paid is counted from the entry.
                o->FrZapisST->EWartoscNabycia->UstawKwote(Currency::fromWhole(369));
                o->FrZapisST->ETerminPlatnosci->UstawKwote(Currency::fromWhole(14));
            }
            o->Zatwierdz();
        });
        const QString id = AddRecord(*dm, 32, nullptr, &dm->EditCommand, true, true);
        ASSERT_FALSE(id.isEmpty());
        const int zapis = ile(QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID = ?"), {id.toInt()});
        if (wlasny) {
            EXPECT_TRUE(teksty(presenter).isEmpty()) << teksty(presenter).join(u'|').toStdString();
            ASSERT_GT(zapis, 0);
            EXPECT_EQ(scalar(QStringLiteral("SELECT NR_DOKUMENTU FROM RV_ZAPIS WHERE ID = ?"), {zapis}).toString(),
                      QStringLiteral("FM/1"));
            EXPECT_EQ(scalar(QStringLiteral("SELECT WARTOSC FROM RV_ZAPIS WHERE ID = ?"), {zapis}).toLongLong(), 3690000);
            // Edited again: the frame holds the entry (not paid on receipt,
            // so not settled at the save), its settlement and what is left.
            rozrachunek(7, zapis);
            // Stays at -1 if the grid has no model, which keeps that case apart from an empty list
            // of settlements.
            int wiersze = -1;
            Currency pozostalo;
            gdyOtwarte<TFSTOperacja>([&](TFSTOperacja* o) {
                EXPECT_EQ(o->FrZapisST->Sposob(), 1);
                EXPECT_EQ(o->FrZapisST->IdZapisu(), zapis);
                o->pcOperacje->setCurrentWidget(o->tsRozliczenia);
                wiersze = o->DBGRozliczenia->Model() ? o->DBGRozliczenia->Model()->rowCount() : -1;
                o->pcOperacje->setCurrentWidget(o->tbOperacje);
                pozostalo = o->EPozostalo->Kwota();
            });
            EditRecord(*dm, 32, nullptr, &dm->EditCommand, true, id, true);
            EXPECT_EQ(wiersze, 1);
            // 369,00 less the 100,00 settled by rozrachunek.
            EXPECT_EQ(pozostalo, Currency::fromWhole(269));
        } else {
            ASSERT_EQ(teksty(presenter).size(), 1);
            EXPECT_TRUE(teksty(presenter).first().startsWith(
                QStringLiteral("Nie powinno się wprowadzać modernizacji środka trwałego nie podlegającej rozliczeniu.")));
            EXPECT_EQ(zapis, 0);
        }
    }
}

// Runs each test above once for every engine that engines() returns, with engineName supplying the
// suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Db, PurchaseFrameWindow, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
