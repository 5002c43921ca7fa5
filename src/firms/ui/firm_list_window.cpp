// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms_ui/firm_list_window.h"
#include "firms_ui/firm_assign_window.h"
#include "core/data/data_module.h"
#include "core/rights/rights.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "firms/configuration.h"
#include "firms/firm_assign.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>

namespace qx::firms_ui {

using namespace qx::firms;

// The order of the steps matters. TrybListy is worked out from the context text and the
// TypDzialalnosci parameter first, because the data source, the combo box, the filter and the
// button states all read it. The combo box must exist and have its index set before
// EObslugaFirmChange runs, since that method reads the current index to build the main filter.
TFFirmaB::TFFirmaB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FFirmaB"));
    setWindowTitle(QStringLiteral("Działalności"));
    // Kept in a member because each later change of the combo box builds the filter from it again,
    // while the shared DodatkowyFiltrFirm is cleared when this window is destroyed.
    firmyOtwierajacego_ = DodatkowyFiltrFirm.IdFirm;
    TrybListy = TrybListyFirm(TekstKontekstu, PobierzParametr(QStringLiteral("TypDzialalnosci")).toString());
    // The same type number 3 appears in Filtry, in the history call and in the window
    // registration, so a change has to cover all of them.
    UstawTypObiektu(3);
    Filtry.TypObiektu = 3;
    Filtry.NazwaKomponentu = objectName();
    UstawZrodloListyFirm(BrowseDataSet, TrybListy);
    // The warehouse program's firms, in its own database when it has one.
    if (TrybListy.Verta && UslugiKonfiguracji.PolaczenieFirmVerta)
        if (TConnection* verta = UslugiKonfiguracji.PolaczenieFirmVerta())
            BrowseDataSet.Connection = verta;
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("NAZWA"), QStringLiteral("Nazwa skrócona")},
                                                {QStringLiteral("NAZWA_PELNA"), QStringLiteral("Nazwa")},
                                                {QStringLiteral("NAZWA_DZIALALNOSCI"), QStringLiteral("Typ ewidencji")},
                                                {QStringLiteral("NIP"), QStringLiteral("NIP")},
                                                {QStringLiteral("PLATNIK_VAT"), QStringLiteral("VAT"), 30},
                                                {QStringLiteral("RV_MIESIAC_AKTUALNY"), QStringLiteral("M-c aktualny")}});
    // Rewrites only the displayed text, through the tekst reference. For PLATNIK_VAT, "1" becomes
    // a tick, and "0" or text that is not a number becomes blank. For RV_MIESIAC_AKTUALNY the
    // first ten characters are read as an ISO date, so "2024-03-01" shows as "2024/03" and an
    // empty or invalid date shows as blank.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        BrowseModel* m = DBGrid->Model();
        if (!m)
            return;
        if (i.column() == m->ColumnIndex(QStringLiteral("PLATNIK_VAT")))
            tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
        else if (i.column() == m->ColumnIndex(QStringLiteral("RV_MIESIAC_AKTUALNY")))
            tekst = QDate::fromString(tekst.left(10), Qt::ISODate).toString(QStringLiteral("yyyy/MM"));
    };

    auto* pasek = BInsert->parentWidget();
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    EObslugaFirm = new QComboBox(pasek);
    EObslugaFirm->setObjectName(QStringLiteral("EObslugaFirm"));
    EObslugaFirm->addItems(TrybListy.PozycjeObslugi);
    EObslugaFirm->setCurrentIndex(TrybListy.Obsluga);
    EObslugaFirm->setEnabled(TrybListy.ObslugaDostepna);
    uklad->insertWidget(0, EObslugaFirm);
    TQXShortcutLabel* l = nullptr;
    BPrzydziel = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("Przydziel"), QStringLiteral("Ctrl+P"), 0, l);
    BHistoria = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("&Historia"), QStringLiteral("Ctrl+H"), 0, l);
    // Taken out of the layout and added again so that the close button stays last, after the two
    // buttons appended above.
    uklad->removeWidget(BClose);
    uklad->addWidget(BClose);

    DodajWarunkiListyFirm(Filtry);
    // Passing false sets the filter and its parameters without a reload.
    EObslugaFirmChange(false);
    // Sets the starting state from the list mode. DBGridChangeSelection returns early without a
    // current row, so this state stays in force on an empty list.
    BPrzydziel->setEnabled(TrybListy.Obsluga == NieObslugiwanePelto || TrybListy.Obsluga == Odlaczone);
    if (TrybListy.TylkoDoOdczytu)
        UstawTylkoDoOdczytu();

    lista_ = std::make_unique<SiatkaListy>(DBGrid);
    // Adding a firm also makes its VAT registers, in the add's transaction.
    disconnect(BInsert, &QAbstractButton::clicked, this, &TFBrowser::BInsertClick);
    // The inherited slot is disconnected just above; with both connected, one click would run two
    // adds.
    connect(BInsert, &QAbstractButton::clicked, this, &TFFirmaB::BInsertFirmaClick);
    // QComboBox::activated fires on a user's choice, not on setCurrentIndex, and also when the
    // same item is picked again, which then reloads the list.
    connect(EObslugaFirm, &QComboBox::activated, this, [this](int) { EObslugaFirmChange(true); });
    connect(BPrzydziel, &QAbstractButton::clicked, this, &TFFirmaB::BPrzydzielClick);
    connect(BHistoria, &QAbstractButton::clicked, this, &TFFirmaB::BHistoriaClick);
    connect(DBGrid, &TQXDBGrid::HaveRows, this, &TFFirmaB::DBGridChangeSelection);
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, &TFFirmaB::DBGridChangeSelection);
    if (auto* zaznaczenie = DBGrid->selectionModel())
        connect(zaznaczenie, &QItemSelectionModel::currentRowChanged, this, &TFFirmaB::DBGridChangeSelection);
}

// Clears the shared filter so that it does not carry over to the next firm list opened.
TFFirmaB::~TFFirmaB()
{
    DodatkowyFiltrFirm.Wyczysc();
}

void TFFirmaB::EObslugaFirmChange(bool odswiez)
{
    // Emptied before the filter is rebuilt, so values belonging to the previous choice do not stay
    // beside the new condition.
    BrowseDataSet.Parameters.clear();
    BrowseDataSet.SqlMainFilter =
        FiltrGlownyFirm(EObslugaFirm->currentIndex(), TrybListy, firmyOtwierajacego_, BrowseDataSet.Parameters);
    if (odswiez)
        Odswiez();
}

void TFFirmaB::DBGridChangeSelection()
{
    // Without a current row there is no PELTO value to judge by, so the buttons keep their last
    // state.
    if (!DBGrid->CurrentId())
        return;
    const QVariant pelto = DBGrid->FieldValue(QStringLiteral("PELTO"));
    BPrzydziel->setEnabled(PrzydzielDostepny(pelto));
    if (TrybListy.TrybWyboruDoPracy())
        BSelect->setEnabled(WybierzDostepny(TrybListy, pelto));
}

void TFFirmaB::BInsertFirmaClick()
{
    if (!BInsert->isEnabled() || !DataM)
        return;
    dictionaries_ui::Wykonaj([this] {
        auto& c = DataM->EditConnection.Physical();
        qx::db::Transaction t(c);
        // An empty result means no record was added: the transaction is rolled back and no
        // registers are made. Otherwise the result is the new firm's id, which the registers need,
        // and the commit comes only after both steps. The return leaves just the lambda, so focus
        // still goes back to the grid.
        WynikOperacji = AddRecord(*DataM, TypObiektu, lista_.get(), &DataM->EditCommand, false, false);
        if (WynikOperacji.isEmpty()) {
            t.rollback();
            return;
        }
        DodajRejestryNowejFirmy(c, WynikOperacji.toInt());
        t.commit();
    });
    DBGrid->setFocus();
}

void TFFirmaB::BPrzydzielClick()
{
    dictionaries_ui::Wykonaj([this] { PrzydzielBiezacaFirme(*this, QStringLiteral("RV.Fm.Przydz")); });
}

void TFFirmaB::BHistoriaClick()
{
    dictionaries_ui::Wykonaj([this] { PokazHistorieDokumentu(DBGrid, 3, 0); });
}

bool TFFirmaB::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    // The window check leaves keys pressed in other windows to the base class.
    if (e->type() == QEvent::KeyPress && w && w->window() == this) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The modifiers must be exactly Ctrl, so Ctrl+Shift+P goes on to the base class.
        if (k->modifiers() == Qt::ControlModifier && (k->key() == Qt::Key_P || k->key() == Qt::Key_H)) {
            QAbstractButton* b = k->key() == Qt::Key_P ? BPrzydziel : BHistoria;
            if (b->isEnabled() && b->isVisibleTo(this))
                b->click();
            // The key is consumed even when the button is disabled or hidden, so the base filter
            // does not see it.
            return true;
        }
    }
    return TFBrowserTree::eventFilter(o, e);
}

void registerFirmListWindow(ObjectTypeRegistry& registry)
{
    // An owner that is not a widget casts to null, and the window is then created without a
    // parent.
    registry.registerListWindow(3, [](QObject* owner) -> QObject* { return new TFFirmaB(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::firms_ui
