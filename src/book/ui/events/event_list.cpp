// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/entry_layout.h"
#include "book_ui/events/event_windows.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/import_from_firm.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/book_conditions.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include <QAction>
#include <QBoxLayout>
#include <QMenu>

namespace qx::book_ui {

using dictionaries_ui::Wykonaj;

// Shows the economic events of one firm as a browser window, lets the user copy events in from
// another firm, and opens the book entries that belong to chosen events. The constructor turns the
// session's firm and year, plus two optional parameters left by the caller, into the list's query,
// columns and buttons. The click handlers then work from the marked or current rows of the grid.
// This static value outlives the windows, so the next import can start from the firm chosen last.
int TFZdarzenieB::OstatniaFirmaImportuZdarzen = 0;

namespace {

// Uses the connection of the window's command when it has one, and the shared browse connection
// otherwise. The result is a reference to an object owned elsewhere, so callers must not keep it
// longer than that owner lives.
qx::db::Connection& polaczenieListy(TCommand* polecenie)
{
    return polecenie && polecenie->Connection ? polecenie->Connection->Physical() : DataM->BrowseConnection.Physical();
}

} // namespace

TFZdarzenieB::TFZdarzenieB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FZdarzenieB"));
    setWindowTitle(QStringLiteral("Zdarzenia gospodarcze"));
    UstawTypObiektu(book::TypZdarzenia);
    const QString filtrKolumn = PobierzParametr(QStringLiteral("FiltrListyKolumn")).toString();
    rodzaj_ = AktualnaFirma.IdRodzaju;
    nowyWzor_ = NowyWzorKPiR(AktualnyRok);
    const bool ksiega = rodzaj_ == book::EwidencjaKPiR;

    BrowseDataSet.SqlSource = book::ZrodloListyZdarzen();
    BrowseDataSet.SqlOrder = QStringLiteral("Opis");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    // This must stay a complete condition, because further conditions are appended to it as plain
    // text below.
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    BrowseDataSet.Parameters.insert(QStringLiteral("firma"), AktualnaFirma.Id);

    auto* pasek = qobject_cast<QBoxLayout*>(BDrukuj->parentWidget() ? BDrukuj->parentWidget()->layout() : nullptr);
    if (pasek) {
        TQXShortcutLabel* etykieta = nullptr;
        BImportuj = DodajPrzyciskZeSkrotem(BDrukuj->parentWidget(), pasek, QStringLiteral("&Importuj z firmy"),
                                           QStringLiteral("Ctrl+I"), 0, etykieta);
        BImportuj->setObjectName(QStringLiteral("BImportuj"));
        BImportuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
        LImportuj = etykieta;
    }

    const QVariant inna = PobierzParametr(QStringLiteral("InnaFirma"));
    const int innaFirma = inna.isValid() ? inna.toInt() : 0;
    // Zero or a missing parameter means the current firm. Any other number replaces the :firma
    // value set above, and the list becomes one to pick from.
    if (innaFirma != 0) {
        IdInnejFirmy = innaFirma;
        BrowseDataSet.Parameters.insert(QStringLiteral("firma"), innaFirma);
        delete BImportuj;
        delete LImportuj;
        // The null pointer matters later: the end of the constructor connects the import click
        // only when the button still exists.
        BImportuj = nullptr;
        LImportuj = nullptr;
        for (QWidget* b : {static_cast<QWidget*>(BInsert), static_cast<QWidget*>(BDrukuj),
                           static_cast<QWidget*>(BDel)})
            b->setEnabled(false);
        // The rows arriving enable printing again: another firm's list keeps it off.
        connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { BDrukuj->setEnabled(false); });
    }
    if (!filtrKolumn.isEmpty()) {
        // A fragment of the calling window's own text, never typed.
        BrowseDataSet.SqlMainFilter += filtrKolumn;
        TreePanel->hide();
    }
    dictionaries_ui::UstawKolumnyListy(
        DBGrid, {{QStringLiteral("OPIS"), QStringLiteral("Opis"), 200},
                 {QStringLiteral("KOLUMNA"), ksiega ? QStringLiteral("Kolumna") : QStringLiteral("Rodzaj zapisu"),
                  ksiega ? 60 : 100},
                 {QStringLiteral("UWAGI"), QStringLiteral("Uwagi"), 200},
                 {QStringLiteral("TYP_VAT_OPIS"), QStringLiteral("Typ VAT"), 80},
                 {QStringLiteral("ODLICZENIE_OPIS"), QStringLiteral("Odliczenie"), 100},
                 {QStringLiteral("NETTOBRUTTO_OPIS"), QStringLiteral("Netto/Brutto"), 100},
                 {QStringLiteral("STAWKA_OPIS"), QStringLiteral("Stawka VAT"), 100}});
    // Added whether or not the caller gave a fragment, so both conditions narrow the list
    // together.
    BrowseDataSet.SqlMainFilter += book::FiltrKolumnListyZdarzen(rodzaj_);
    DBGrid->Tag = ksiega ? 0 : 1;
    const QString naglowekKolumny = ksiega ? QStringLiteral("Kolumna") : QStringLiteral("Rodzaj zapisu");
    // Changes only the drawn text; the model keeps the stored number. Under the new layout a
    // stored 14 is drawn as 13, for example. The column is recognised by its header, so this title
    // must match the one given to UstawKolumnyListy, or the cells would show raw numbers.
    DBGrid->OnDrawCell = [this, naglowekKolumny](const QModelIndex& index, QPainter*, const QRect&, QString& text) {
        if (DBGrid->model()->headerData(index.column(), Qt::Horizontal).toString() == naglowekKolumny)
            text = book::TekstKolumnyListyZdarzen(rodzaj_, nowyWzor_, text);
    };
    Filtry.DodajKomponent<TFCZapisKolumna>();

    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mZapisywksiedze = pokaz->addAction(QStringLiteral("Zapisy w księdze"));
    mZapisywksiedze->setObjectName(QStringLiteral("mZapisywksiedze"));
    mPokaz->setMenu(pokaz);
    mPokaz->setVisible(true);
    connect(mZapisywksiedze, &QAction::triggered, this, [this] { Wykonaj([this] { mPokazClick(); }); });
    if (BImportuj)
        connect(BImportuj, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { BImportujClick(); }); });
}

TFZdarzenieB::~TFZdarzenieB() = default;

void TFZdarzenieB::BImportujClick()
{
    QStringList zaznaczone;
    // The call fills zaznaczone with the marked ids and updates the remembered firm; an empty
    // result means nothing was picked and ends the import.
    const QString wybrany = WybierzZInnejFirmy(QStringLiteral("RV.Fm.KartotFirm.ZdGosp.Imp"),
                                               QStringLiteral("TylkoPelto"), book::TypZdarzenia,
                                               OstatniaFirmaImportuZdarzen, zaznaczone);
    if (wybrany.isEmpty())
        return;
    Importuj(wybrany, zaznaczone);
}

void TFZdarzenieB::Importuj(const QString& wybrany, const QStringList& zaznaczone)
{
    // Outside any transaction of the list: each call commits its copy.
    qx::db::Connection& c = polaczenieListy(Polecenie);
    OpisImportu opis;
    opis.Typ = book::TypZdarzenia;
    opis.OpisPostepu = QStringLiteral("Trwa import zdarzeń gospodarczych");
    // Runs once per event id of the other firm. The lambda holds a reference to the connection,
    // which therefore has to live until ImportujZInnejFirmy returns.
    opis.Importuj = [&c](qlonglong id) { return book::ImportujZdarzenie(c, DataM->DatabaseName, id, AktualnaFirma.Id); };
    opis.Komunikat = book::KomunikatImportuZdarzen;
    Zaimportowane = ImportujZInnejFirmy(*this, wybrany, zaznaczone, opis);
}

void TFZdarzenieB::mPokazClick()
{
    // The marks arrive as comma-separated text. Parts that are not numbers, and zeros, are
    // dropped: "5,0,x,7" gives 5 and 7.
    const QString ids = DBGrid->MarkedInList();
    QList<qlonglong> id;
    for (const QString& s : ids.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong n = s.trimmed().toLongLong(&ok);
        if (ok && n != 0)
            id << n;
    }
    // The current row counts only when no usable mark was found, so marks take precedence over the
    // cursor.
    if (id.isEmpty()) {
        if (const auto biezacy = DBGrid->CurrentId(); biezacy && *biezacy != 0)
            id << *biezacy;
    }
    if (id.isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie wybrano zdarzeń gospodarczych"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    // Without a query there is nothing to open, so the handler ends here.
    const auto zapytanie = book::ZapytanieZapisowZdarzen(polaczenieListy(Polecenie), id);
    if (!zapytanie)
        return;
    // 8 is the object type of the book list. The values travel as parameters beside the SQL text.
    OtworzBrowserWgZapytania(8, 0, zapytanie->Sql, qx::db::Params(zapytanie->Parametry));
}

} // namespace qx::book_ui
