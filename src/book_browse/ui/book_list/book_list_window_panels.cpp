// SPDX-License-Identifier: GPL-3.0-or-later
// The book list window's panels: the sum, the details under the grid, the
// information beside it, their toggles and saved states, the bottom bar.
#include "book_browse_ui/book_list/book_list_window.h"
#include "book_browse/book_list/book_list.h"
#include "book_browse/book_list/moves.h"
#include "book_browse_ui/book_list/moves_ui.h"
#include "book_ui/art24d_ops/operations_frame.h"
#include "book_ui/buffer/buffer_frame.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/classification_windows.h"
#include "framework/forms/form_services.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "search_ui/properties_frame.h"
#include "vat_ui/rate_summary_frame.h"
#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

namespace qx::book_browse_ui {
namespace {

// Used twice in UlozPanelSzczegolow: as the fixed height of PPeep and as its share of the details
// panel. The two must agree, or the splitter would give the summary more or less room than it
// fills.
constexpr int kWysokoscPodsumowania = 105;

// Gives the form zapiszOpcje stores. przywrocOpcje compares with "1" exactly, so any other stored
// text reads as switched off.
QString tekstPrzycisku(const QAbstractButton* b)
{
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Builds every panel hidden and only wires the toggles; the saved states are applied later by
// przywrocOpcje, on the first show. DBGrid must already sit in Splitter1, and BWlasciwosciObiektu
// must exist.
void TFZapisKPVatB::zbudujPanele()
{
    FrWyksiegowania = new book_ui::TFrWyksiegowania(this, book_ui::UkladWyksiegowan::A);
    FrWyksiegowania->Przegladarka = this;

    // The grid leaves the tree's splitter for the list panel: the grid with
    // the information panel at its right, the details under them, the sum
    // at the bottom.
    PanelListy = new QWidget(this);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    auto* uklad = new QVBoxLayout(PanelListy);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    spSzczegolyGrid = new QSplitter(Qt::Vertical, PanelListy);
    spSzczegolyGrid->setObjectName(QStringLiteral("spSzczegolyGrid"));
    spSzczegolyGrid->setChildrenCollapsible(false);
    Splitter3 = new QSplitter(Qt::Horizontal, spSzczegolyGrid);
    Splitter3->setObjectName(QStringLiteral("Splitter3"));
    // Has to come before the grid is added to Splitter3, because afterwards Splitter1 would no
    // longer find its index. QSplitter leaves the replaced widget without a parent, so the next
    // line gives the grid its new owner, and it is then shown explicitly.
    Splitter1->replaceWidget(Splitter1->indexOf(DBGrid), PanelListy);
    Splitter3->addWidget(DBGrid);
    DBGrid->show();

    pnInfos = new QWidget(Splitter3);
    pnInfos->setObjectName(QStringLiteral("pnInfos"));
    auto* ukladInfo = new QHBoxLayout(pnInfos);
    ukladInfo->setContentsMargins(0, 0, 0, 0);
    Splitter5 = new QSplitter(Qt::Horizontal, pnInfos);
    Splitter5->setObjectName(QStringLiteral("Splitter5"));
    FrWlasciwosciObiektu = new search_ui::TFrWlasciwosciObiektu(Splitter5);
    FrWlasciwosciObiektu->setObjectName(QStringLiteral("FrWlasciwosciObiektu"));
    // The connection is picked at each call, not once here: the list's own when BrowseDataSet has
    // one, otherwise the edit connection of DataM.
    FrWlasciwosciObiektu->Polaczenie = [this]() -> qx::db::Connection& {
        return (BrowseDataSet.Connection ? *BrowseDataSet.Connection : DataM->EditConnection).Physical();
    };
    FrKlasyfikacjeTree = new dictionaries_ui::TFrKlasyfikacjeTree(Splitter5);
    FrKlasyfikacjeTree->setObjectName(QStringLiteral("FrKlasyfikacjeTree"));
    Splitter5->addWidget(FrWlasciwosciObiektu);
    Splitter5->addWidget(FrKlasyfikacjeTree);
    Splitter5->setStretchFactor(1, 1);
    ukladInfo->addWidget(Splitter5);
    Splitter3->addWidget(pnInfos);
    Splitter3->setStretchFactor(0, 1);
    // Each frame is hidden on its own as well as through pnInfos. Opening pnInfos for one toggle
    // therefore doesn't bring up the frame of the other.
    FrWlasciwosciObiektu->hide();
    FrKlasyfikacjeTree->hide();
    pnInfos->hide();

    pnSzczegoly = new QWidget(spSzczegolyGrid);
    pnSzczegoly->setObjectName(QStringLiteral("pnSzczegoly"));
    auto* ukladSzczegolow = new QVBoxLayout(pnSzczegoly);
    ukladSzczegolow->setContentsMargins(0, 0, 0, 0);
    ukladSzczegolow->setSpacing(0);
    // The frame was created with the window as its parent, before the details panel existed; here
    // it moves to the panel that lays it out.
    FrWyksiegowania->setParent(pnSzczegoly);
    PPeep = new vat_ui::TFrPodsumowaniaWStawkach(pnSzczegoly);
    PPeep->setObjectName(QStringLiteral("PPeep"));
    ukladSzczegolow->addWidget(FrWyksiegowania, 1);
    ukladSzczegolow->addWidget(PPeep);
    FrWyksiegowania->hide();
    PPeep->hide();
    // Fixes the order in the splitter: the grid part at index 0, the details at 1. The stretch
    // factor below and the two sizes set in UlozPanelSzczegolow depend on it.
    spSzczegolyGrid->addWidget(Splitter3);
    spSzczegolyGrid->addWidget(pnSzczegoly);
    spSzczegolyGrid->setStretchFactor(0, 1);
    pnSzczegoly->hide();
    uklad->addWidget(spSzczegolyGrid, 1);

    PSum = new QWidget(PanelListy);
    PSum->setObjectName(QStringLiteral("PSum"));
    auto* ukladSumy = new QHBoxLayout(PSum);
    ukladSumy->setContentsMargins(4, 2, 4, 2);
    LSumTytul = new QLabel(QStringLiteral("SUMA KWOT NETTO DOKUMENTÓW"), PSum);
    LSumTytul->setToolTip(QStringLiteral("Suma wartości zapisów w bieżącym widoku"));
    LSum = new QLineEdit(PSum);
    LSum->setObjectName(QStringLiteral("LSum"));
    LSum->setReadOnly(true);
    LSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LSum->setFixedWidth(160);
    ukladSumy->addWidget(LSumTytul);
    ukladSumy->addStretch(1);
    ukladSumy->addWidget(LSum);
    uklad->addWidget(PSum);
    PSum->hide();
    // Lets eventFilter see PSum being shown, which is when a stale sum is calculated.
    PSum->installEventFilter(this);

    // The toggles and the buffer counter in the top panel.
    auto* gora = findChild<QWidget*>(QStringLiteral("PanelUp"));
    // Stays null when there is no PanelUp or its layout is not a box; the counter and the toggles
    // are then created but not placed in a layout.
    auto* ukladGory = gora ? qobject_cast<QBoxLayout*>(gora->layout()) : nullptr;
    BShowSum = Przelacznik(gora, QStringLiteral("BShowSum"), QStringLiteral("Σ"),
                           QStringLiteral("Sumowanie w bieżącym filtrze"), true);
    BPeep = Przelacznik(gora, QStringLiteral("BPeep"), QStringLiteral("S"),
                        QStringLiteral("Podgląd szczegółów dokumentu"), true);
    BCategory = Przelacznik(gora, QStringLiteral("BCategory"), QStringLiteral("K"),
                            QStringLiteral("Podgląd przypisanych klasyfikacji"), true);
    BWyksiegowania = Przelacznik(gora, QStringLiteral("BWyksiegowania"), QStringLiteral("24d"),
                                 QStringLiteral("Operacje związane z art 24d PDOF"), true);
    BWlasciwosciObiektu->setObjectName(QStringLiteral("BWlasciwosciObiektu"));
    BWlasciwosciObiektu->setText(QStringLiteral("W"));
    BWlasciwosciObiektu->show();
    IleWBuforze = new book_ui::TFIleWBuforzeFr(this);
    IleWBuforze->hide();
    if (ukladGory) {
        // The counter goes right after LBig and the toggles follow in list order: with LBig at
        // index 2 the counter gets 3 and the toggles 4 to 7. If LBig is not in the layout, indexOf
        // gives -1 and they start at 0.
        int miejsce = ukladGory->indexOf(LBig) + 1;
        IleWBuforze->setParent(gora);
        ukladGory->insertWidget(miejsce++, IleWBuforze);
        for (QToolButton* b : {BShowSum, BPeep, BCategory, BWyksiegowania})
            ukladGory->insertWidget(miejsce++, b);
    }

    // The toggles are wired to clicked, which setChecked does not emit. Code that sets a toggle
    // itself, as przywrocOpcje does, must therefore also apply the effect itself.
    connect(BShowSum, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BShowSumClick(); }); });
    connect(BPeep, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BPeepClick(); }); });
    connect(BCategory, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BCategoryClick(); }); });
    connect(BWlasciwosciObiektu, &QToolButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BWlasciwosciObiektuClick(); }); });
    connect(BWyksiegowania, &QToolButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BWyksiegowaniaClick(); }); });
    connect(PPeep->sbZaznaczone, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BPeepClick(); }); });
    connect(spSzczegolyGrid, &QSplitter::splitterMoved, this, [this] { spSzczegolyGridMoved(); });
    // Alt+M in the grid: the summary of the marked entries on and off.
    auto* altM = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_M), this);
    // The shortcut belongs to the whole window, so the focus test limits it to the grid; elsewhere
    // in the window the key does nothing.
    connect(altM, &QShortcut::activated, this, [this] {
        if (!DBGrid->hasFocus())
            return;
        // toggle() does not emit clicked, so the handler connected to this button above is not run
        // and the summary has to be refreshed explicitly below.
        PPeep->sbZaznaczone->toggle();
        DBGrid->setFocus();
        WykonajZKomunikatem([this] { PPeep->Odswiez(); });
    });
    // Marking rows (one by one or the tree's "Zaznacz wszystkie") is a
    // change of the selection the summary sums.
    connect(DBGrid, &TQXDBGrid::ChangeCheckState, this,
            [this] { WykonajZKomunikatem([this] { DBGridChangeSelection(); }); });
    // Moving to another row reloads the open panels through the same handler as marking. The
    // connection is made to the selection model the grid has at this moment.
    if (QItemSelectionModel* wybor = DBGrid->selectionModel())
        connect(wybor, &QItemSelectionModel::currentRowChanged, this,
                [this] { WykonajZKomunikatem([this] { DBGridChangeSelection(); }); });
}

// Fills the bottom bar and builds the two menus. Of the buttons, only btOperacje gets its click
// handler here. BDrukuj must already be placed in the bar, since the bar and its layout are found
// through it.
void TFZapisKPVatB::zbudujPrzyciski()
{
    auto* dol = BDrukuj->parentWidget();
    auto* pasek = qobject_cast<QBoxLayout*>(dol ? dol->layout() : nullptr);
    // Makes one button with its key label and returns the label through etykieta. The shortcut is
    // set after the text because setting a Qt button's text replaces its shortcut with the
    // mnemonic: "&Grafika" alone would answer to Alt+G, not Ctrl+G.
    const auto przycisk = [&](const QString& nazwa, const QString& tekst, const QString& skrot,
                              TQXShortcutLabel*& etykieta) {
        TQXButton* b = DodajPrzyciskZeSkrotem(dol, pasek, tekst, skrot, 0, etykieta);
        b->setObjectName(nazwa);
        b->setShortcut(QKeySequence(skrot));
        return b;
    };
    // The base made "&Drukuj" hidden with its label; the list prints.
    QXShortcutDrukuj = nullptr;
    // The print label is recognised by the control it points to. It stays null when no label
    // points to BDrukuj, hence the test before it is shown.
    for (auto* l : dol->findChildren<TQXShortcutLabel*>())
        if (l->FocusControl == BDrukuj)
            QXShortcutDrukuj = l;
    BDrukuj->show();
    BDrukuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    if (QXShortcutDrukuj)
        QXShortcutDrukuj->show();
    BSumowanie = przycisk(QStringLiteral("BSumowanie"), QStringLiteral("Sumowanie"), QStringLiteral("Ctrl+S"),
                          QXShortcutSumowanie);
    BRozlicz = przycisk(QStringLiteral("BRozlicz"), QStringLiteral("Rozlicz"), QStringLiteral("Ctrl+R"),
                        QXShortcutRozlicz);
    BZestawienieFaktur = przycisk(QStringLiteral("BZestawienieFaktur"), QStringLiteral("Dodaj zest. faktur"),
                                  QStringLiteral("Ctrl+F"), QXShortcutZestawienie);
    BZestawienieFaktur->setToolTip(QStringLiteral("Dodaj zestawienie dziennej sprzedaży VAT"));
    BGrafika = przycisk(QStringLiteral("BGrafika"), QStringLiteral("&Grafika"), QStringLiteral("Ctrl+G"),
                        QXShortcutGrafika);
    BHistoria = przycisk(QStringLiteral("BHistoria"), QStringLiteral("&Historia"), QStringLiteral("Ctrl+H"),
                         QXShortcutHistoria);
    btOperacje = przycisk(QStringLiteral("btOperacje"), QStringLiteral("&Operacje"), QStringLiteral("Ctrl+O"),
                          QXShortcutOperacje);
    Button1 = przycisk(QStringLiteral("Button1"), QStringLiteral("Drukuj (bufor)"), QStringLiteral("Shift+Ctrl+D"),
                       QXShortcutDrukujBufor);
    Button2 = przycisk(QStringLiteral("Button2"), QStringLiteral("Grafika (bufor)"), QStringLiteral("Shift+Ctrl+G"),
                       QXShortcutGrafikaBufor);
    BKlasyfikacje = przycisk(QStringLiteral("BKlasyfikacje"), QStringLiteral("Klasyfikacje &zapisów"),
                             QStringLiteral("Ctrl+Z"), QXShortcutKlasyfikacje);
    // The close button stays last.
    if (pasek) {
        // Removing a widget from a layout neither deletes nor reparents it, so adding it again
        // just moves it to the end. The label goes first and the button second, which leaves
        // BClose last.
        for (QWidget* w : {static_cast<QWidget*>(QXShortcutEsc), static_cast<QWidget*>(BClose)}) {
            pasek->removeWidget(w);
            pasek->addWidget(w);
        }
    }

    OperacjeMenu = new QMenu(this);
    OperacjeMenu->setObjectName(QStringLiteral("OperacjeMenu"));
    // 12. The moves' captions by the kind.
    mDoKsiegi = OperacjeMenu->addAction(book_browse::TytulPrzeniesieniaDoKsiegi(rodzaj_));
    mDoKsiegi->setObjectName(QStringLiteral("mDoKsiegi"));
    mDoBufora = OperacjeMenu->addAction(book_browse::TytulPrzeniesieniaDoBufora(rodzaj_));
    mDoBufora->setObjectName(QStringLiteral("mDoBufora"));
    connect(mDoKsiegi, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { przeniesienie(true); }); });
    connect(mDoBufora, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { przeniesienie(false); }); });
    // Opens the menu at the lower left corner of the button. popup() returns at once, so the
    // chosen action arrives later through its own triggered signal.
    connect(btOperacje, &QAbstractButton::clicked, this,
            [this] { OperacjeMenu->popup(btOperacje->mapToGlobal(QPoint(0, btOperacje->height()))); });

    // An action does not own the menu set on it, so the window is made the parent and frees it.
    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mHistoriaDokumentu = pokaz->addAction(QStringLiteral("Historię dokumentu"));
    mHistoriaDokumentu->setObjectName(QStringLiteral("mHistoriaDokumentu"));
    mPokaz->setMenu(pokaz);
    mPokaz->setVisible(true);
}

// Shared by both menu actions; doKsiegi chooses the direction. The list of entries is taken before
// the move starts, so later changes of the marks don't alter it.
void TFZapisKPVatB::przeniesienie(bool doKsiegi)
{
    // The marked entries, or the current one when none is marked.
    const QString zaznaczenie = DBGrid->MarkedCount() > 0 ? DBGrid->CheckedString() : QString::number(biezacyId());
    // Handed to the move to reload the art. 24d operations. It reads the current row when it is
    // called, so it shows whichever entry is current then, not necessarily one that was moved.
    const auto poPrzeniesieniu = [this] {
        if (BWyksiegowania->isChecked())
            FrWyksiegowania->PokazOperacje(QString::number(biezacyId()), false, true, false);
    };
    if (doKsiegi)
        PrzeniesZaznaczoneDoKsiegi(zaznaczenie, poPrzeniesieniu);
    else
        PrzeniesZaznaczoneDoBufora(zaznaczenie, poPrzeniesieniu);
}

// Reads from the section named by SekcjaPozycjiOkna, the same one zapiszOpcje writes to, so key
// names must match between the two. The result comes from the return value; wartosc is only needed
// for the call.
QString TFZapisKPVatB::klucz(const QString& nazwa, const QString& domyslna) const
{
    QString wartosc;
    return ReadIni(SekcjaPozycjiOkna(), nazwa, wartosc, domyslna);
}

// An invalid date and any date from 2100-01-01 on both mean that the operations are unavailable.
// For example, 2015-03-01 gives true and 2100-01-01 gives false.
bool TFZapisKPVatB::wyksiegowaniaDostepne() const
{
    return AktualnaFirma.Miesiac24d.isValid() && AktualnaFirma.Miesiac24d < QDate(2100, 1, 1);
}

void TFZapisKPVatB::showEvent(QShowEvent* e)
{
    TFBrowserTree::showEvent(e);
    if (pokazany_)
        return;
    // Set before the restore, so a show event raised while panels are being opened can't start it
    // a second time. Later shows of the window keep the state the user left.
    pokazany_ = true;
    przywrocOpcje();
}

// Sets each toggle from its saved key and applies the effect by hand, since setChecked runs no
// click handler. Sizes and contents come last, once all the toggles are final.
void TFZapisKPVatB::przywrocOpcje()
{
    FrWlasciwosciObiektu->UstawStanKategorii(klucz(QStringLiteral("ExpandedState"), QStringLiteral("0")));
    if (klucz(QStringLiteral("SumButton"), QStringLiteral("0")) == QLatin1String("1")) {
        BShowSum->setChecked(true);
        BShowSumClick();
    }
    const bool podglad = klucz(QStringLiteral("PeepButton"), QStringLiteral("0")) == QLatin1String("1");
    BPeep->setChecked(podglad);
    if (klucz(QStringLiteral("CategoryButton"), QStringLiteral("0")) == QLatin1String("1")) {
        BCategory->setChecked(true);
        FrKlasyfikacjeTree->show();
    }
    if (klucz(QStringLiteral("BWlasciwosciObiektu"), QStringLiteral("0")) == QLatin1String("1")) {
        BWlasciwosciObiektu->setChecked(true);
        FrWlasciwosciObiektu->show();
    }
    bool wyksiegowania = false;
    if (rok_ > 2012 && klucz(QStringLiteral("BWyksiegowania"), QStringLiteral("0")) == QLatin1String("1")) {
        wyksiegowania = true;
        // Tag holds the height of the operations frame in pixels, 190 when nothing is saved.
        // UlozPanelSzczegolow adds it to the panel's height, so it must be read before that call.
        FrWyksiegowania->UstawSortowanie(klucz(QStringLiteral("BWyksSortOrder"), QStringLiteral("1")).toInt());
        FrWyksiegowania->Tag = klucz(QStringLiteral("BWyksHeight"), QStringLiteral("190")).toInt();
    }
    BWyksiegowania->setChecked(wyksiegowania);
    // 1. The art. 24d operations from 2013, with the firm's control on.
    BWyksiegowania->setVisible(rok_ >= 2013);
    BWyksiegowania->setEnabled(wyksiegowaniaDostepne());
    // A disabled toggle must not stay checked, or the layout below would open a panel the user
    // can't close. The cleared state is also what zapiszOpcje stores on closing.
    if (!BWyksiegowania->isEnabled())
        BWyksiegowania->setChecked(false);
    // 2-3.
    if (BPeep->isChecked() || BWyksiegowania->isChecked())
        UlozPanelSzczegolow();
    UstawSzerokoscInfo();
    // Loads the contents of the panels just opened for the current row; until here most of them
    // have only been made visible.
    DBGridChangeSelection();
}

// Writes the keys przywrocOpcje reads. For years up to 2012 the three operations keys are skipped,
// so whatever is stored under them stays unchanged.
void TFZapisKPVatB::zapiszOpcje()
{
    const QString s = SekcjaPozycjiOkna();
    WriteIni(s, QStringLiteral("SumButton"), tekstPrzycisku(BShowSum));
    WriteIni(s, QStringLiteral("PeepButton"), tekstPrzycisku(BPeep));
    WriteIni(s, QStringLiteral("CategoryButton"), tekstPrzycisku(BCategory));
    WriteIni(s, QStringLiteral("BWlasciwosciObiektu"), tekstPrzycisku(BWlasciwosciObiektu));
    if (rok_ > 2012) {
        WriteIni(s, QStringLiteral("BWyksiegowania"), tekstPrzycisku(BWyksiegowania));
        WriteIni(s, QStringLiteral("BWyksSortOrder"), QString::number(FrWyksiegowania->Sortowanie()));
        WriteIni(s, QStringLiteral("BWyksHeight"), QString::number(FrWyksiegowania->Tag));
    }
    WriteIni(s, QStringLiteral("ExpandedState"), FrWlasciwosciObiektu->PobierzStanKategorii());
}

// The options are written before the base handles the event, so they are saved even if the base
// then refuses to close.
void TFZapisKPVatB::closeEvent(QCloseEvent* e)
{
    DBGrid->Tag = rodzaj_;
    // The section names the mode the base closes in.
    zapiszOpcje();
    TFBrowserTree::closeEvent(e);
}

bool TFZapisKPVatB::eventFilter(QObject* o, QEvent* e)
{
    if (sumaNieaktualna_ && e->type() == QEvent::Show && o == PSum) {
        // Cleared before the calculation, so another show of PSum doesn't repeat it. The event
        // itself is not consumed and goes on to the base filter.
        sumaNieaktualna_ = false;
        PokazSume();
    }
    if (o == DBGrid->horizontalHeader()->viewport() && e->type() == QEvent::ToolTip) {
        // The columns' hints.
        auto* pomoc = static_cast<QHelpEvent*>(e);
        // The logical index does not change when the user drags columns, so it still matches
        // ColumnNames. Outside the columns it is -1, which the range test below rejects.
        const int kolumna = DBGrid->horizontalHeader()->logicalIndexAt(pomoc->pos());
        BrowseModel* model = DBGrid->Model();
        if (model && kolumna >= 0 && kolumna < model->ColumnNames().size()) {
            const QString nazwa = model->ColumnNames().at(kolumna);
            for (const auto& k : book_browse::KolumnyListyKsiegi(rodzaj_, stawki_))
                if (k.Kolumna.compare(nazwa, Qt::CaseInsensitive) == 0 && !k.Podpowiedz.isEmpty()) {
                    QToolTip::showText(pomoc->globalPos(), k.Podpowiedz, DBGrid);
                    return true;
                }
        }
        // A column without a hint also ends here: the previous column's hint is taken down and the
        // event is consumed, so no default tooltip appears.
        QToolTip::hideText();
        return true;
    }
    return TFBrowserTree::eventFilter(o, e);
}

void TFZapisKPVatB::BShowSumClick()
{
    // Showing PSum can already calculate the sum through eventFilter if it was marked stale.
    PSum->setVisible(BShowSum->isChecked());
    SumaGdyWidoczna();
}

// Reloads the open panels for the row that is current after a refresh, whatever the argument. The
// properties get a second call with true, where an ordinary change of row passes false.
void TFZapisKPVatB::PoOdswiezeniu(bool)
{
    DBGridChangeSelection();
    if (BWlasciwosciObiektu->isChecked())
        FrWlasciwosciObiektu->PokazObiekt(book_browse::TypListyKsiegi, biezacyId(), true);
}

// Brings every open panel to the current row; a closed one is not loaded. It serves row changes,
// marking, refreshes and the restoring of options.
void TFZapisKPVatB::DBGridChangeSelection()
{
    // Reading the current row must not start this handler again.
    if (wZmianieWiersza_)
        return;
    wZmianieWiersza_ = true;
    // The destructor clears the flag on every way out, including an exception from a query.
    // Without it one failed load would leave the handler blocked for as long as the window lives.
    struct Koniec {
        bool& flaga;
        ~Koniec() { flaga = false; }
    } koniec{wZmianieWiersza_};
    // The data set is moved to the grid's row before biezacyId is read, so that the panels get the
    // row the user sees.
    DBGrid->SynchronizeDataSet();
    const int id = biezacyId();
    if (BPeep->isChecked()) {
        PPeep->UstawZapis(DBGrid->MarkedInList(), QString::number(id), true);
        PPeep->FTV->show();
    }
    if (BCategory->isChecked()) {
        FrKlasyfikacjeTree->PokazDlaRekordu(QStringLiteral("RV_klasyfikacja_zapisu"), id);
        FrKlasyfikacjeTree->update();
        DBGrid->viewport()->update();
    }
    pnInfos->setVisible(BWlasciwosciObiektu->isChecked() || BCategory->isChecked());
    if (BWlasciwosciObiektu->isChecked())
        FrWlasciwosciObiektu->PokazObiekt(book_browse::TypListyKsiegi, id, false);
    if (BWyksiegowania->isChecked())
        FrWyksiegowania->PokazOperacje(QString::number(id), false, false, false);
}

// Loads the summary before the panel opens; switching off only changes the layout. The button for
// marked entries inside PPeep runs this too.
void TFZapisKPVatB::BPeepClick()
{
    if (BPeep->isChecked()) {
        PPeep->UstawZapis(DBGrid->MarkedInList(), QString::number(biezacyId()), true);
        PPeep->FTV->show();
    }
    UlozPanelSzczegolow();
}

// With Auto24D at 0 the click only opens or closes the panel. The operations are then loaded by
// the next change of row, because DBGridChangeSelection does not test that setting.
void TFZapisKPVatB::BWyksiegowaniaClick()
{
    if (BWyksiegowania->isChecked() && AktualnaFirma.Auto24D != 0)
        FrWyksiegowania->PokazOperacje(QString::number(biezacyId()), false, false, false);
    UlozPanelSzczegolow();
}

void TFZapisKPVatB::BCategoryClick()
{
    FrKlasyfikacjeTree->setVisible(BCategory->isChecked());
    // Fills the tree for the current row, as it was not kept up to date while closed, and shows or
    // hides pnInfos before its width is set.
    DBGridChangeSelection();
    UstawSzerokoscInfo();
}

void TFZapisKPVatB::BWlasciwosciObiektuClick()
{
    FrWlasciwosciObiektu->setVisible(BWlasciwosciObiektu->isChecked());
    pnInfos->setVisible(BWlasciwosciObiektu->isChecked() || BCategory->isChecked());
    if (BWlasciwosciObiektu->isChecked())
        FrWlasciwosciObiektu->PokazObiekt(TypObiektu, biezacyId(), false);
    UstawSzerokoscInfo();
}

// Gives pnInfos the width of its open parts and the grid the rest. With 1200 in all, 250 for the
// tree panel and 300 for the properties, the sizes are 650 and 550. The grid's share is kept from
// going below 0.
void TFZapisKPVatB::UstawSzerokoscInfo()
{
    const bool widoczny = BWlasciwosciObiektu->isChecked() || BCategory->isChecked();
    pnInfos->setVisible(widoczny);
    if (!widoczny)
        return;
    const int szerokosc = (BCategory->isChecked() ? TreePanel->width() : 0)
                          + (BWlasciwosciObiektu->isChecked() ? FrWlasciwosciObiektu->width() : 0);
    const int calosc = Splitter3->width();
    Splitter3->setSizes({std::max(calosc - szerokosc, 0), szerokosc});
}

// Computes the details panel's height from its open parts. With Tag at 190, explanations off and
// the summary on it is 190 + 105 = 295, which leaves the grid 505 of 800.
void TFZapisKPVatB::UlozPanelSzczegolow()
{
    const bool wyks = BWyksiegowania->isChecked();
    const bool podglad = BPeep->isChecked();
    pnSzczegoly->setVisible(wyks || podglad);
    FrWyksiegowania->setVisible(wyks);
    PPeep->setVisible(podglad);
    // Leaves before the layout code is stored, so closing the panel and reopening the same layout
    // brings back the height the user gave it.
    if (!wyks && !podglad)
        return;
    const int objasnienia = FrWyksiegowania->mPokazObjasnienia && FrWyksiegowania->mPokazObjasnienia->isChecked()
                                ? FrWyksiegowania->mObjasnienia->height()
                                : 0;
    int wysokosc = 0;
    if (wyks)
        wysokosc += objasnienia + FrWyksiegowania->Tag;
    if (podglad) {
        wysokosc += kWysokoscPodsumowania;
        PPeep->setFixedHeight(kWysokoscPodsumowania);
    }
    // A height the user gave the panel holds until the layout changes.
    if (spSzczegolyGrid->property("przesuniety").toBool() && pnSzczegoly->property("wysokosc").toInt() > 0
        && pnSzczegoly->property("uklad").toInt() == (wyks ? 2 : 0) + (podglad ? 1 : 0))
        wysokosc = pnSzczegoly->property("wysokosc").toInt();
    // The code is 2 for operations, 1 for the summary and 3 for both. It is stored after the
    // comparison above, which would otherwise always find the layout unchanged.
    pnSzczegoly->setProperty("uklad", (wyks ? 2 : 0) + (podglad ? 1 : 0));
    const int calosc = spSzczegolyGrid->height();
    spSzczegolyGrid->setSizes({std::max(calosc - wysokosc, 0), wysokosc});
}

// Runs when the handle is dragged; setSizes does not emit splitterMoved, so heights computed by
// the code are not taken for the user's choice.
void TFZapisKPVatB::spSzczegolyGridMoved()
{
    spSzczegolyGrid->setProperty("przesuniety", true);
    pnSzczegoly->setProperty("wysokosc", pnSzczegoly->height());
    // Only with the operations alone is the panel's height theirs. Dragged to 240, it is saved as
    // BWyksHeight 240 on closing; with the summary open it would include that part too.
    if (BWyksiegowania->isChecked() && !BPeep->isChecked())
        FrWyksiegowania->Tag = pnSzczegoly->height();
}

} // namespace qx::book_browse_ui
