// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/correction_notes/correction_notes_windows.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/typed_conditions.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace qx::book_browse_ui {

namespace {
constexpr int TypListyKsiegi = 8;
}

TFNotyKorygujaceB::TFNotyKorygujaceB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FNotyKorygujaceB"));
    setWindowTitle(QStringLiteral("Noty korygujące"));
    LBig->setText(QStringLiteral("Noty korygujące"));
    UstawTypObiektu(book_browse::TypListyNotKorygujacych);
    KolumnaRoku = QStringLiteral("DATA_WYSTAWIENIA");
    BRokFiltruj->setVisible(true);
    DrukWymagaWierszy = true;

    BrowseDataSet.SqlSource = book_browse::ZrodloListyNot();
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    BrowseDataSet.Parameters.insert(QStringLiteral("firma"), AktualnaFirma.Id);
    BrowseDataSet.SqlOrder = QStringLiteral("DATA_WYSTAWIENIA");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("NUMER"), QStringLiteral("Nr noty"), 90},
                                                {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("Data noty"), 80},
                                                {QStringLiteral("DATA_ZAPISU"), QStringLiteral("Data zapisu"), 80},
                                                {QStringLiteral("BYLO"), QStringLiteral("Było"), 150},
                                                {QStringLiteral("MA_BYC"), QStringLiteral("Ma być"), 150},
                                                {QStringLiteral("UWAGI"), QStringLiteral("Uwagi"), 120},
                                                {QStringLiteral("NR_DOKUMENTU"), QStringLiteral("Nr zapisu w księdze"), 100},
                                                {QStringLiteral("KONTRAHENT_NAZWA"), QStringLiteral("Kontrahent"), 150},
                                                {QStringLiteral("KONTRAHENT_NIP"), QStringLiteral("NIP"), 90},
                                                {QStringLiteral("DataPotwierdzenia"), QStringLiteral("Data potwierdzenia"), 90}});

    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("Okresy"), 105);
    Filtry.DodajKomponent<TFCText>(QStringLiteral("nr_dokumentu"), QStringLiteral("Numer dokumentu"), 107);
    Filtry.DodajKomponent<TFCData>(QStringLiteral("data_zapisu"), QStringLiteral("Data zapisu"), 108);
    Filtry.DodajKomponent<TFCBool>(QStringLiteral("potwierdzona"), QStringLiteral("Nota potwierdzona"), 709, 1);

    // Notes are added and deleted from their entry's list only.
    for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BDel, BSelect, QXShortcutIns, QXShortcutDel,
                                                       QXShortcutSel})
        w->hide();
    // Disabled too, so that neither a double click nor the row state offers them.
    for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BDel, BSelect})
        w->setEnabled(false);
    for (QAction* a : {mDodaj, mUsun})
        a->setVisible(false);
    BDrukuj->setText(QStringLiteral("&Drukuj"));
    BDrukuj->show();
    disconnect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    disconnect(BDrukuj, nullptr, nullptr, nullptr);
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUpdateClick(); }); });
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });

    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mZapisKorygowany = pokaz->addAction(QStringLiteral("Zapis korygowany"));
    mZapisKorygowany->setObjectName(QStringLiteral("mZapisKorygowany"));
    mPokaz->setMenu(pokaz);
    mPokaz->setVisible(true);
    connect(mZapisKorygowany, &QAction::triggered, this,
            [this] { WykonajZKomunikatem([this] { mZapisKorygowanyClick(); }); });
    connect(BrowserMenu, &QMenu::aboutToShow, this,
            [this] { mPokaz->setEnabled(DBGrid->Active() && DBGrid->CurrentId()); });
}

void TFNotyKorygujaceB::BUpdateClick()
{
    if (!BUpdate->isEnabled() || !DBGrid->Active() || !DBGrid->CurrentId())
        return;
    DBGrid->SynchronizeDataSet();
    const QString id = QString::number(DBGrid->FieldValue(QStringLiteral("ID")).toInt());
    // The note's own row is locked, not the entry behind the view: the
    // form reads the view's row inside the transaction that holds the lock.
    qx::db::Connection& c = DataM->EditConnection.Physical();
    const int glebokosc = c.transactionDepth();
    c.begin();
    try {
        if (c.lockRow(QStringLiteral("RV_NOTY_KORYGUJACE"), QStringLiteral("ID"), id.toInt(),
                      DataM->EditCommand.CommandTimeout)
                .eof()) {
            c.rollback();
            Odswiez();
            return;
        }
        const bool zapisano = EditRecord(*DataM, book_browse::TypListyNotKorygujacych, nullptr, &DataM->EditCommand,
                                         false, id, false);
        if (zapisano)
            c.commit();
        else
            c.rollback();
        if (zapisano)
            Odswiez();
    } catch (...) {
        while (c.transactionDepth() > glebokosc)
            c.rollback();
        throw;
    }
}

void TFNotyKorygujaceB::BDrukujClick()
{
    if (!DBGrid->Active() || !DBGrid->CurrentId())
        return;
    DBGrid->SynchronizeDataSet();
    const auto tekst = [this](const char* k) { return DBGrid->FieldValue(QString::fromLatin1(k)).toString(); };
    const book_browse::DaneWydrukuNoty d = book_browse::DaneWydrukuZListy(
        DataM->BrowseConnection.Physical(), DBGrid->FieldValue(QStringLiteral("ID")).toInt(), AktualnaFirma.Id,
        DBGrid->FieldValue(QStringLiteral("ID_ZAPISU")).toInt(), tekst("KONTRAHENT_NAZWA"), tekst("KONTRAHENT_ADRES"),
        tekst("KONTRAHENT_NIP"), tekst("NR_DOKUMENTU"));
    DrukujRaportNoty(QStringLiteral("NotaKorygujaca"), 1, book_browse::SlotyWydrukuNoty(d));
}

void TFNotyKorygujaceB::mZapisKorygowanyClick()
{
    if (!DBGrid->Active() || !DBGrid->CurrentId())
        return;
    DBGrid->SynchronizeDataSet();
    OtworzBrowserWgZapytania(TypListyKsiegi, 0, QStringLiteral("Select id from rv_zapis where ID = :id"),
                             qx::db::Params(QVariantMap{
                                 {QStringLiteral("id"), DBGrid->FieldValue(QStringLiteral("ID_ZAPISU")).toInt()}}));
}

} // namespace qx::book_browse_ui
