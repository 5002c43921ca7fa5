// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/browser.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "framework/browser/object_nouns.h"
#include "core/errors/exception.h"
#include "core/rights/rights.h"
#include "core/session/object_registry.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_steps.h"
#include "framework/export_browser.h"
#include "framework/filters/tree_filter.h"
#include "framework/forms/form_services.h"
#include "framework/forms/snapshot_name.h"
#include "framework/forms/button_row.h"
#include "framework/forms/widgets.h"
#include "framework/grid/column_chooser.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_traits.h"
#include "framework/parameter_list.h"
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QPixmap>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx {

// Runs a record list window: a grid over BrowseDataSet with a locator, a button row and a context
// menu, shown as a sub-window, a modal dialog or a picker. The constructor wires the widgets, an
// opening method then sets Tryb, the command and the transaction flag, and the first show restores
// the geometry, sets the filter and starts the grid. The click handlers pass siatka_ to the record
// operations, which work on its current row. The year and marked-rows conditions meet in
// UstawFiltrSQL, which has to run before the grid is refreshed for a change in either to show.
QMdiArea* TFBrowser::ObszarOkien = nullptr;
int TFBrowser::LiczbaBrowserow = 0;

namespace {

QToolButton* przelacznik(const QString& tekst, const QString& podpowiedz, QWidget* rodzic)
{
    auto* b = new QToolButton(rodzic);
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setCheckable(true);
    // Without a focus policy a click on the toggle leaves the keyboard where it was, in the grid
    // or the locator.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QString podpowiedzZaznaczonych(int liczba)
{
    return liczba == 0 ? QStringLiteral("Zaznaczonych rekordów : 0   <F7>")
                       : QStringLiteral("Zaznaczonych rekordów : ") + QString::number(liczba)
                             + QStringLiteral("  <F7>");
}

} // namespace

TFBrowser::TFBrowser(QWidget* owner) : QDialog(owner)
{
    ++LiczbaBrowserow;
    setObjectName(QStringLiteral("FBrowser"));
    setWindowTitle(QStringLiteral("FBrowser"));
    resize(639, 354);
    setMinimumSize(409, 230);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* gora = new QWidget(this);
    gora->setObjectName(QStringLiteral("PanelUp"));
    gora->setFixedHeight(30);
    auto* ukladGora = new QHBoxLayout(gora);
    ukladGora->setContentsMargins(4, 2, 4, 2);
    // The placeholder text doubles as a flag: showEvent replaces it with the window title only
    // while it still reads "LBig", so a caption set earlier is kept.
    LBig = new QLabel(QStringLiteral("LBig"), gora);
    LBig->setObjectName(QStringLiteral("LBig"));
    // One line: the bar is one line high.
    lbInfo = new QLabel(gora);
    lbInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbInfo->hide();
    ELocate = new QLineEdit(gora);
    ELocate->setObjectName(QStringLiteral("ELocate"));
    ELocate->setToolTip(QStringLiteral("Szukanie"));
    UstawTag(ELocate, 1);
    BZaznaczonyA = przelacznik(QStringLiteral("Z"), podpowiedzZaznaczonych(0), gora);
    BZaznaczonyA->setToolTip(QStringLiteral("Zaznaczonych rekordów : 0    <F7>"));
    // A and B are one toggle in two guises: A shows while nothing is marked, B while something is.
    // DBGridChangeCheckState swaps them and carries the checked state across.
    BZaznaczonyB = przelacznik(QStringLiteral("Z"), podpowiedzZaznaczonych(0), gora);
    BZaznaczonyB->hide();
    BInstynkt = przelacznik(QStringLiteral("I"), QStringLiteral("Wyszukiwanie intuicyjne    <F8>"), gora);
    BRokFiltruj = przelacznik(QStringLiteral("R"), QStringLiteral("Pokaż tylko aktualny rok   <F9>"), gora);
    // Checked but hidden it filters nothing, because UstawFiltrSQL also asks for visibility and a
    // KolumnaRoku. A window that shows the button and names the column starts limited to the
    // current year.
    BRokFiltruj->setChecked(true);
    BRokFiltruj->hide();
    ukladGora->addWidget(LBig, 1);
    ukladGora->addWidget(lbInfo);
    ukladGora->addWidget(ELocate);
    ukladGora->addWidget(BZaznaczonyA);
    ukladGora->addWidget(BZaznaczonyB);
    ukladGora->addWidget(BInstynkt);
    ukladGora->addWidget(BRokFiltruj);
    uklad->addWidget(gora);

    DBGrid = new TQXDBGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetDataSet(&BrowseDataSet);
    DBGrid->SetLocator(ELocate);
    DBGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    uklad->addWidget(DBGrid, 1);
    siatka_ = std::make_unique<SiatkaListy>(DBGrid);

    auto* dol = new QWidget(this);
    dol->setObjectName(QStringLiteral("PanelDn"));
    dol->setMinimumHeight(43);
    auto* ukladDol = new TUkladPrzyciskow(dol);
    wierszPrzyciskow_ = ukladDol;
    // The label comes back through etykieta because it is needed later: it is hidden along with
    // its button, or given another key as in PokazModalnie.
    const auto przycisk = [&](const QString& tekst, const QString& skrot, int klawisz,
                              TQXShortcutLabel** etykieta) {
        TQXShortcutLabel* l = nullptr;
        TQXButton* b = DodajPrzyciskZeSkrotem(dol, ukladDol, tekst, skrot, klawisz, l);
        if (etykieta)
            *etykieta = l;
        return b;
    };
    BSelect = przycisk(QStringLiteral("&Wybierz"), QStringLiteral("Enter"), Qt::Key_Return, &QXShortcutSel);
    BInsert = przycisk(QStringLiteral("&Dodaj"), QStringLiteral("Ins"), Qt::Key_Insert, &QXShortcutIns);
    BUpdate = przycisk(QStringLiteral("&Popraw"), QStringLiteral("F2"), Qt::Key_F2, &QXShortcutUpd);
    BDel = przycisk(QStringLiteral("&Usuń"), QStringLiteral("Del"), Qt::Key_Delete, &QXShortcutDel);
    TQXShortcutLabel* lDrukuj = nullptr;
    TQXShortcutLabel* lEDok = nullptr;
    BDrukuj = przycisk(QStringLiteral("&Drukuj"), QStringLiteral("Ctrl+D"), 0, &lDrukuj);
    BDrukuj->hide();
    lDrukuj->hide();
    BEDokumenty = przycisk(QStringLiteral("&E-dokumenty"), QStringLiteral("Ctrl+E"), 0, &lEDok);
    BEDokumenty->hide();
    lEDok->hide();
    ukladDol->addStretch(1);
    BClose = przycisk(QStringLiteral("&Zamknij"), QStringLiteral("Esc"), Qt::Key_Escape, &QXShortcutEsc);
    BClose->ModalResult = QDialog::Rejected;
    uklad->addWidget(dol);

    BrowserMenu = new QMenu(this);
    BrowserMenu->setToolTipsVisible(true);
    // The entries click the buttons instead of calling the handlers, and click() does nothing on a
    // disabled button, so the menu follows the buttons' enabled state.
    mDodaj = BrowserMenu->addAction(QStringLiteral("Dodaj"), BInsert, &QAbstractButton::click);
    mPopraw = BrowserMenu->addAction(QStringLiteral("Popraw"), BUpdate, &QAbstractButton::click);
    mUsun = BrowserMenu->addAction(QStringLiteral("Usuń"), BDel, &QAbstractButton::click);
    BrowserMenu->addSeparator();
    EksportujWidok1 = BrowserMenu->addAction(QStringLiteral("Eksportuj Widok"), this,
                                             &TFBrowser::EksportujWidok1Click);
    mDrukuj = BrowserMenu->addAction(QStringLiteral("Drukuj widok"), this, &TFBrowser::mDrukujClick);
    BrowserMenu->addSeparator();
    BrowserMenu->addSeparator();
    mKolumny = BrowserMenu->addAction(QStringLiteral("Konfiguracja kolumn"), this, &TFBrowser::mKolumnyClick);
    // Derived windows give these two their own work.
    mPokaz = BrowserMenu->addAction(QStringLiteral("Pokaż"));
    mPokaz->setVisible(false);
    mPokazDalej = BrowserMenu->addAction(QString());
    mPokazDalej->setVisible(false);
    // Wrapped here because mZdjecieClick, unlike the other menu handlers, returns a value and does
    // not call wykonaj itself.
    mZdjecie = BrowserMenu->addAction(QStringLiteral("Wykonaj fotografię przeglądarki"), this,
                                      [this] { wykonaj([this] { mZdjecieClick(); }); });
    mZdjecie->setToolTip(QStringLiteral("Wykonaj fotografię przeglądarki"));
    mEDokumenty = BrowserMenu->addAction(QStringLiteral("E-dokumenty"), this, &TFBrowser::EdokumentyClick);
    connect(BEDokumenty, &QAbstractButton::clicked, this, &TFBrowser::EdokumentyClick);
    // Used only for the deferred start of the grid in a maximized window; the 200 ms are the
    // longest wait if no resize comes first.
    InitTimer.setInterval(200);
    InitTimer.setSingleShot(true);
    connect(&InitTimer, &QTimer::timeout, this, &TFBrowser::InitTimerTimer);
    connect(DBGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { BrowserMenu->popup(DBGrid->viewport()->mapToGlobal(p)); });

    connect(BInsert, &QAbstractButton::clicked, this, &TFBrowser::BInsertClick);
    connect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    connect(BDel, &QAbstractButton::clicked, this, &TFBrowser::BDelClick);
    connect(BSelect, &QAbstractButton::clicked, this, &TFBrowser::BSelectClick);
    connect(BClose, &QAbstractButton::clicked, this, &TFBrowser::BCloseClick);
    connect(BZaznaczonyA, &QAbstractButton::clicked, this, [this] { BZaznaczonyClick(BZaznaczonyA); });
    connect(BZaznaczonyB, &QAbstractButton::clicked, this, [this] { BZaznaczonyClick(BZaznaczonyB); });
    connect(BInstynkt, &QAbstractButton::clicked, this, &TFBrowser::BInstynktClick);
    connect(BRokFiltruj, &QAbstractButton::clicked, this, &TFBrowser::BRokFiltrujClick);
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, &TFBrowser::DBGridDblClick);
    connect(DBGrid, &TQXDBGrid::HaveRows, this, &TFBrowser::DBGridHaveRows);
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, &TFBrowser::DBGridDontHaveRows);
    connect(DBGrid, &TQXDBGrid::ChangeCheckState, this, &TFBrowser::DBGridChangeCheckState);
    // Typing in the grid fills the locator and locates once the typing
    // pauses, one search per pause and not one per key; typing in the edit
    // waits for Enter.
    LocateTimer.setSingleShot(true);
    LocateTimer.setInterval(kLocatePauseMs);
    connect(&LocateTimer, &QTimer::timeout, this, [this] { DBGrid->LocateLater(ELocate->text()); });
    connect(ELocate, &QLineEdit::textChanged, this, [this](const QString&) {
        // Text that changes while the edit has no focus did not come from typing in it. Starting a
        // running timer restarts it, so the search comes kLocatePauseMs after the last change.
        if (!ELocate->hasFocus())
            LocateTimer.start();
    });
    DBGrid->installEventFilter(this);

    // The number has to be taken before the lookups below: it is the key of this window's entries
    // in TListaParametrow, and the destructor removes them by it.
    NumerFormatki = ++LicznikFormatek;
    IdInnejFirmy = TListaParametrow::Pobierz(QStringLiteral("InnaFirma"), NumerFormatki).toInt();
    TekstKontekstu = TListaParametrow::Pobierz(QStringLiteral("Kontekst"), NumerFormatki).toString();
    if (IdInnejFirmy != 0)
        BInsert->setEnabled(false);
    BrowseDataSet.TakeOver(SqlNastepnejListy);
}

TFBrowser::~TFBrowser()
{
    // Needed besides the call in hideEvent: when a shown window is destroyed, QWidget's destructor
    // hides it only after this class's part is gone, so this class's hideEvent is not reached.
    filtrKlawiszy_.Wylacz();
    TListaParametrow::UsunKontekst(NumerFormatki);
    RemoveFromWindowList(this);
    --LiczbaBrowserow;
}

int TFBrowser::PobierzTypObiektu(const QWidget* okno)
{
    const auto* b = qobject_cast<const TFBrowser*>(okno);
    // The cast yields null both for a null pointer and for a window of another class, and both
    // cases return 0.
    return b ? b->TypObiektu : 0;
}

QVariant TFBrowser::PobierzParametr(const QString& nazwa) const
{
    return TListaParametrow::Pobierz(nazwa, NumerFormatki);
}

void TFBrowser::UstawIdentyfikacje(int idKontekstu, int indeksObrazka)
{
    IdKontekstu = idKontekstu;
    IndeksObrazka = indeksObrazka;
}

void TFBrowser::OdswiezTeraz()
{
    if (DBGrid->Active())
        DBGrid->RefreshIt();
}

void TFBrowser::OtworzJakoOkno(const QStringList* zaznacz)
{
    // Marking comes before the show. It leaves WarunekZaznaczonych filled, and the filter set in
    // showEvent picks it up for the first load, so no refresh is asked for here.
    if (zaznacz)
        ZaznaczRekordy(*zaznacz, false);
    // The condition is DataM alone; the steps are only looked up in the initializer and may be
    // null. Without a data module Polecenie keeps its earlier value.
    if (const KrokiRekordu* kroki = ZnajdzKrokiTypu(TypObiektu); DataM)
        Polecenie = kroki && kroki->PolaczenieProgramuSiostrzanego ? &DataM->RulenCommand : &DataM->EditCommand;
    // Set before the state is read below, since the section name contains Tryb. It also decides in
    // closeEvent that a non-modal window deletes itself.
    Tryb = 4;
    Transakcja = !CzyTypBezBlokady(TypObiektu);
    BSelect->setEnabled(false);
    wOknie_ = true;
    if (ObszarOkien) {
        // Only the first window in an empty area takes over the saved maximized state (2, as
        // ZapiszPozycje writes it). The test must precede addSubWindow, after which the list is no
        // longer empty.
        if (ObszarOkien->subWindowList().isEmpty()) {
            const int stan = UserIni.ReadInteger(SekcjaPozycjiOkna(), QStringLiteral("State"), 0);
            if (stan == 2)
                setWindowState(Qt::WindowMaximized);
        }
        QMdiSubWindow* ramka = ObszarOkien->addSubWindow(this);
        // Another child coming forward activates no window of its own.
        connect(ramka, &QMdiSubWindow::aboutToActivate, this, &TFBrowser::odswiezOczekujace);
        ramka->show();
    } else {
        show();
    }
}

void TFBrowser::PoOtwarciu()
{
    AddToWindowList(this);
}

void TFBrowser::PokazOkno()
{
    show();
    raise();
    activateWindow();
}

QString TFBrowser::PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                                 QStringList* zaznaczone)
{
    if (polecenie)
        Polecenie = polecenie;
    Transakcja = transakcja;
    // The row to start on: uruchomSiatke turns this text into the id given to the grid.
    // BSelectClick later overwrites it with the chosen one.
    WybranyId = biezacyId.isEmpty() ? QStringLiteral("0") : biezacyId;
    BSelect->setEnabled(true);
    BSelect->setDefault(true);
    Tryb = 3;
    // A cancelled choice returns "0", the same text BSelectClick stores when there is no current
    // row, so callers need to test for one value only.
    if (exec() != QDialog::Accepted)
        return QStringLiteral("0");
    // Marked ids are appended only after acceptance; the caller's list is not cleared first, so it
    // should arrive empty if only this choice is wanted.
    if (zaznaczone)
        for (qint64 id : siatka_->Zaznaczone())
            zaznaczone->append(QString::number(id));
    return WybranyId;
}

void TFBrowser::PokazModalnie(TCommand* polecenie)
{
    QXShortcutEsc->setText(QStringLiteral("F10"));
    QXShortcutEsc->Shortcut = Qt::Key_F10;
    // With a caller's command Transakcja stays as it was; only a window working with its own
    // command turns it on.
    if (polecenie)
        Polecenie = polecenie;
    else
        Transakcja = true;
    BSelect->setEnabled(false);
    // Tryb 4 gives the dialog the same position section as the list opened as a window. It is not
    // deleted on close, because closeEvent also checks isModal().
    Tryb = 4;
    setWindowFlags(windowFlags() & ~(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    exec();
}

void TFBrowser::UstawTytulWyboru()
{
    QChar rodzaj = u' ';
    setWindowTitle(QStringLiteral("Wybierz ") + NazwaObiektu(TypObiektu, u'B', false, rodzaj));
    LBig->setText(windowTitle());
}

void TFBrowser::UstawTylkoDoOdczytu()
{
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(BInsert), static_cast<QAbstractButton*>(BUpdate),
                               static_cast<QAbstractButton*>(BDel), static_cast<QAbstractButton*>(BDrukuj)})
        b->setEnabled(false);
    // The flag makes the state last: DBGridHaveRows would otherwise enable editing and printing
    // again as soon as rows arrive.
    TylkoDoOdczytu = true;
}

QString TFBrowser::nazwaOkna() const
{
    const QString klasa = QString::fromLatin1(metaObject()->className());
    // Drops the namespace and the first letter of the class name. For "qx::TFBrowser" the last
    // colon is at 3, so the text from 5 on is "FBrowser"; without a namespace -1 + 2 = 1 gives the
    // same. The result is part of settings sections, so renaming a class abandons its saved
    // layout.
    return klasa.mid(klasa.lastIndexOf(u':') + 2);
}

QString TFBrowser::SekcjaPozycjiOkna() const
{
    // Tryb is in the name, so a picker ("BROW_POS FBrowser 3") and a browsing window ("BROW_POS
    // FBrowser 4") remember separate positions.
    return QStringLiteral("BROW_POS ") + nazwaOkna() + u' ' + QString::number(Tryb) + TekstKontekstu;
}

QString TFBrowser::SekcjaSiatki() const
{
    // Uses the object type and not Tryb, so a picker and a browsing window of the same class, type
    // and context share one column layout.
    return QStringLiteral("DBGrid ") + nazwaOkna() + u' ' + QString::number(TypObiektu) + TekstKontekstu;
}

void TFBrowser::WczytajPozycje()
{
    const QString s = SekcjaPozycjiOkna();
    const int w = UserIni.ReadInteger(s, QStringLiteral("Width"), width());
    const int zapisana = UserIni.ReadInteger(s, QStringLiteral("Height"), -1);
    // A missing height reads as -1 and marks a list that has no saved size yet; dopasujDoObszaru
    // then picks a taller start height.
    bezZapisanegoRozmiaru_ = zapisana < 0;
    const int h = bezZapisanegoRozmiaru_ ? height() : zapisana;
    const int t = UserIni.ReadInteger(s, QStringLiteral("Top"), y());
    const int l = UserIni.ReadInteger(s, QStringLiteral("Left"), x());
    setGeometry(l, t, w, h);
    // A window from OtworzJakoOkno is already in the area at this point, so a count of 1 means
    // here what the empty list meant there.
    if (ObszarOkien && ObszarOkien->subWindowList().size() == 1
        && UserIni.ReadInteger(s, QStringLiteral("State"), 0) == 2)
        setWindowState(Qt::WindowMaximized);
}

void TFBrowser::ZapiszPozycje()
{
    const QString s = SekcjaPozycjiOkna();
    const int stan = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    // Only a normal window stores its geometry. Otherwise the maximized size would replace the one
    // to go back to. The state itself is written in each case; on reading only 2 has an effect, so
    // a minimized window reopens as normal.
    if (stan == 0) {
        UserIni.WriteInteger(s, QStringLiteral("Left"), x());
        UserIni.WriteInteger(s, QStringLiteral("Top"), y());
        UserIni.WriteInteger(s, QStringLiteral("Width"), width());
        UserIni.WriteInteger(s, QStringLiteral("Height"), height());
    }
    UserIni.WriteInteger(s, QStringLiteral("State"), stan);
}

void TFBrowser::uruchomSiatke()
{
    bool liczba = false;
    const qint64 id = WybranyId.toLongLong(&liczba);
    // Text that is not a whole number starts the grid with 0: "42" gives 42, "4x" gives 0.
    DBGrid->Init(liczba ? id : 0);
}

void TFBrowser::showEvent(QShowEvent* e)
{
    filtrKlawiszy_.Wlacz();
    QDialog::showEvent(e);
    if (LBig->text() == QLatin1String("LBig"))
        LBig->setText(windowTitle());
    // A list keeps its own column layout unless its window named the grid's.
    if (DBGrid->LayoutName() == DBGrid->objectName())
        DBGrid->SetLayoutName(SekcjaSiatki());
    // Once the grid is active, or its deferred start is pending, showing the window again leaves
    // geometry and filter alone.
    if (!DBGrid->Active() && !InitTimer.isActive()) {
        WczytajPozycje();
        // Needs WczytajPozycje first: it corrects the restored geometry and reads the flag set
        // there for a missing size.
        dopasujDoObszaru();
        DBGrid->setFocus();
        // Has to precede the start of the grid, so that the first load is already filtered.
        UstawFiltrSQL(false);
        // A maximized window is still being laid out: its grid starts once
        // it fills the area or after the timer, not during the show.
        if (odroczycStart())
            InitTimer.start();
        else
            wykonaj([this] { uruchomSiatke(); });
    }
}

bool TFBrowser::odroczycStart() const
{
    auto* ramka = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!ramka || !ObszarOkien)
        return false;
    const QList<QMdiSubWindow*> okna = ObszarOkien->subWindowList();
    // The frame, this dialog and its requested state are each asked, because they need not agree
    // while the window is being shown. subWindowList() is in creation order by default, so last()
    // is the newest sub-window.
    const bool zmaksymalizowane = ramka->isMaximized() || isMaximized()
                                  || windowState().testFlag(Qt::WindowMaximized)
                                  || (!okna.isEmpty() && okna.last()->isMaximized());
    return zmaksymalizowane && logicalDpiY() == 96;
}

void TFBrowser::dopasujDoObszaru()
{
    // Wide enough for the button row on one line, never past the area the
    // window opens in (the row wraps there).
    auto* ramka = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* okno = ramka ? static_cast<QWidget*>(ramka) : this;
    if (okno->isMaximized())
        return;
    const QRect obszar = ramka && ObszarOkien ? ObszarOkien->viewport()->rect()
                         : screen()                ? screen()->availableGeometry()
                                                   : QRect();
    if (obszar.isEmpty())
        return;
    // What the outer window adds around this dialog. For a sub-window that includes its title bar
    // and borders, since okno is then the sub-window while size() is the dialog's.
    const QSize ramki = okno->frameGeometry().size() - size();
    // The area wins over the button row. With a width of 639, a row of 700 and a frame of 16, an
    // area of 1000 gives 700, while an area of 600 gives 584.
    const int w = qMin(qMax(width(), wierszPrzyciskow_->SzerokoscJednejLinii()), obszar.width() - ramki.width());
    // Opened for the first time, a list takes two thirds of the area's
    // height instead of its designed few rows.
    const int wysokosc = bezZapisanegoRozmiaru_ ? qMax(height(), obszar.height() * 2 / 3) : height();
    const int h = qMin(wysokosc, obszar.height() - ramki.height());
    if (w != width() || h != height())
        okno->resize(okno->size() + QSize(w - width(), h - height()));
    const QRect g = okno->frameGeometry();
    // The far edge is limited first and the near edge last, so a window too large for the area
    // keeps its top left corner in view. QRect::right() is one less than left plus width, hence
    // the + 1: in an area from 0 to 999 a window 700 wide at 500 moves to 300. The last term turns
    // the frame position back into the one move() expects.
    okno->move(qMax(obszar.left(), qMin(g.left(), obszar.right() + 1 - g.width())) + okno->x() - g.left(),
               qMax(obszar.top(), qMin(g.top(), obszar.bottom() + 1 - g.height())) + okno->y() - g.top());
}

bool TFBrowser::wypelniaObszar() const
{
    auto* ramka = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!ramka || !ObszarOkien)
        return false;
    const QSize obszar = ObszarOkien->viewport()->size();
    // Up to 8 pixels may be missing in each direction: in an area of 1000 by 700 a frame of 992 by
    // 692 still counts as filling it.
    return ramka->width() + 8 >= obszar.width() && ramka->height() + 8 >= obszar.height();
}

void TFBrowser::InitTimerTimer()
{
    // resizeEvent also calls this ahead of time, so the timer is stopped first and the grid is
    // started only if it is not yet active.
    InitTimer.stop();
    if (!DBGrid->Active())
        wykonaj([this] { uruchomSiatke(); });
}

void TFBrowser::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (InitTimer.isActive() && wypelniaObszar())
        InitTimerTimer();
}

void TFBrowser::hideEvent(QHideEvent* e)
{
    filtrKlawiszy_.Wylacz();
    QDialog::hideEvent(e);
}

void TFBrowser::closeEvent(QCloseEvent* e)
{
    // Position and columns are stored before the base class handles the event, while the window
    // still has the geometry the user left.
    ZapiszPozycje();
    DBGrid->Save();
    QDialog::closeEvent(e);
    // In the main window's area the frame goes with the list (the frame's
    // own close closes the list first; closing it again is nothing).
    if (auto* ramka = qobject_cast<QMdiSubWindow*>(parentWidget()); ramka && e->isAccepted())
        ramka->close();
    // Deletion waits for the event loop, because this handler and the click that led to it are
    // still running. Pickers and modal windows are left to whoever opened them; PokazDoWyboru
    // still reads WybranyId after exec().
    if (Tryb == 4 && !isModal())
        deleteLater();
}

void TFBrowser::odswiezOczekujace()
{
    if (!DoOdswiezenia)
        return;
    // Cleared before the refresh. Activation of the sub-window, activation of the window and focus
    // in the grid all lead here, often in a row, and only the first of them should reload.
    DoOdswiezenia = false;
    OdswiezTeraz();
}

void TFBrowser::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        odswiezOczekujace();
}

bool TFBrowser::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid && e->type() == QEvent::FocusIn)
        odswiezOczekujace();
    // No key for this window means false, which lets the event travel on to its target; a true
    // from FormKeyDown ends it here.
    auto* k = filtrKlawiszy_.Klawisz(o, e);
    if (!k)
        return false;
    return FormKeyDown(k->key(), k->modifiers());
}

bool TFBrowser::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Kept for the click handlers reached through click(), which carry no modifiers of their own.
    // Reset clears the value on each way out, including an exception, so a later mouse click does
    // not inherit it.
    modyfikatoryKlawisza_ = shift;
    struct Reset {
        Qt::KeyboardModifiers& m;
        ~Reset() { m = Qt::NoModifier; }
    } reset{modyfikatoryKlawisza_};

    if (key == Qt::Key_F7) {
        QToolButton* b = BZaznaczonyA->isVisibleTo(this) ? BZaznaczonyA
                         : BZaznaczonyB->isVisibleTo(this) ? BZaznaczonyB : nullptr;
        if (b) {
            // toggle() does not emit clicked(), so the handler has to be called by hand; the same
            // holds for F8 and F9 below.
            b->toggle();
            BZaznaczonyClick(b);
        }
        // F7 counts as handled even with no button to toggle, as does Insert when adding is
        // disabled. F9 goes on to the later checks if the year button is hidden.
        return true;
    }
    if (key == Qt::Key_F8) {
        BInstynkt->toggle();
        BInstynktClick();
        return true;
    }
    if (key == Qt::Key_F9 && BRokFiltruj->isVisibleTo(this)) {
        BRokFiltruj->toggle();
        BRokFiltrujClick();
        return true;
    }
    if (key == Qt::Key_Insert) {
        if (BInsert->isEnabled() && BInsert->isVisibleTo(this))
            BInsert->click();
        return true;
    }
    // Must stay ahead of ScanButtons: Return is also the key given to BSelect, and here Enter
    // should search for the typed text and not choose a row.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() == ELocate) {
        if (!ELocate->text().isEmpty())
            DBGrid->LocateLater(ELocate->text());
        DBGrid->setFocus();
        if (Tryb == 3)
            BSelect->setDefault(true);
        return true;
    }
    // The keypad Enter is treated as Return, the code the buttons were registered with.
    int klawisz = key == Qt::Key_Enter ? int(Qt::Key_Return) : key;
    if (TQXShortcutLabel::ScanButtons(this, klawisz, shift))
        return true;
    // A list opened to browse has no choice to make: Enter on a row does what
    // a double click does and opens it.
    if (klawisz == Qt::Key_Return && shift == Qt::NoModifier && focusWidget() == DBGrid && BUpdate->isEnabled()
        && BUpdate->isVisibleTo(this)) {
        DBGridDblClick();
        return true;
    }
    return false;
}

void TFBrowser::wykonaj(const std::function<void()>& operacja)
{
    WykonajZKomunikatem(operacja);
}

void TFBrowser::BInsertClick()
{
    if (!BInsert->isEnabled() || !DataM)
        return;
    // The stored modifiers cover a key handled by FormKeyDown, the live ones a mouse click. With
    // Shift held Tag becomes 0, otherwise 1, and it is set before the add operation starts.
    const Qt::KeyboardModifiers m = modyfikatoryKlawisza_ | QGuiApplication::keyboardModifiers();
    DBGrid->Tag = m.testFlag(Qt::ShiftModifier) ? 0 : 1;
    wykonaj([this] {
        WynikOperacji = TrybUproszczony
                            ? AddRecordSimple(*DataM, TypObiektu, siatka_.get(), Polecenie, false, 0, Transakcja)
                            : AddRecord(*DataM, TypObiektu, siatka_.get(), Polecenie, Transakcja, false);
    });
    DBGrid->setFocus();
}

void TFBrowser::BUpdateClick()
{
    if (!BUpdate->isEnabled() || !DataM)
        return;
    // Reset first, so that an edit that ends in an exception does not leave the result of an
    // earlier operation behind.
    WynikOperacji = QStringLiteral("0");
    wykonaj([this] {
        const bool zapisano =
            TrybUproszczony
                ? EditRecordSimple(*DataM, TypObiektu, siatka_.get(), Polecenie, QString(), Transakcja)
                : EditRecord(*DataM, TypObiektu, siatka_.get(), Polecenie, Transakcja, QString(), false);
        WynikOperacji = zapisano ? QStringLiteral("1") : QStringLiteral("0");
    });
    DBGrid->setFocus();
}

void TFBrowser::BDelClick()
{
    if (!BDel->isEnabled() || !DataM)
        return;
    wykonaj([this] { DeleteRecord(*DataM, TypObiektu, siatka_.get(), Polecenie); });
    DBGrid->setFocus();
}

void TFBrowser::BSelectClick()
{
    const auto id = siatka_->BiezacyId();
    // Stored before accept(), which ends the exec() in PokazDoWyboru; that method then returns
    // this value.
    WybranyId = id ? QString::number(*id) : QStringLiteral("0");
    accept();
}

void TFBrowser::BCloseClick()
{
    // reject() ends the running exec() of a modal window. A non-modal one takes the way through
    // closeEvent, which saves its layout and disposes of it.
    if (isModal())
        reject();
    else
        close();
}

void TFBrowser::DBGridDblClick()
{
    // The enabled state of BSelect tells the modes apart: a picker chooses the row, a browsing
    // window, where BSelect is disabled, edits it. With both buttons disabled nothing happens.
    if (BSelect->isEnabled())
        BSelect->click();
    else if (BUpdate->isEnabled())
        BUpdate->click();
}

void TFBrowser::DBGridDontHaveRows()
{
    // Whichever of the two row signals comes first records whether deleting was allowed, before
    // this code touches BDel. A window that disabled BDel beforehand thus keeps it disabled when
    // rows appear.
    if (PierwszeWiersze) {
        UsunDozwolony = BDel->isEnabled();
        PierwszeWiersze = false;
    }
    BUpdate->setEnabled(false);
    BDel->setEnabled(false);
    if (Tryb == 3)
        BSelect->setEnabled(false);
    if (DrukWymagaWierszy)
        BDrukuj->setEnabled(false);
}

void TFBrowser::DBGridHaveRows()
{
    // Checked first, since the code below would enable buttons that a read-only list must keep
    // disabled.
    if (TylkoDoOdczytu) {
        UstawTylkoDoOdczytu();
        return;
    }
    if (PierwszeWiersze) {
        UsunDozwolony = BDel->isEnabled();
        PierwszeWiersze = false;
    }
    BUpdate->setEnabled(true);
    // Restores the recorded permission instead of plain true; editing has no such memory and is
    // enabled whenever there are rows.
    BDel->setEnabled(UsunDozwolony);
    if (Tryb == 3)
        BSelect->setEnabled(true);
    BDrukuj->setEnabled(true);
}

void TFBrowser::DBGridChangeCheckState()
{
    const int liczba = DBGrid->MarkedCount();
    if (liczba == 0) {
        // A comes back only in place of a visible B, so a window that hid A does not get it back
        // when its marks are counted as zero.
        if (BZaznaczonyB->isVisibleTo(this))
            BZaznaczonyA->show();
        BZaznaczonyA->setChecked(BZaznaczonyB->isChecked());
        BZaznaczonyB->hide();
        BZaznaczonyA->setToolTip(podpowiedzZaznaczonych(0));
    } else {
        BZaznaczonyA->hide();
        BZaznaczonyB->setChecked(BZaznaczonyA->isChecked());
        BZaznaczonyB->show();
        BZaznaczonyB->setToolTip(podpowiedzZaznaczonych(liczba));
    }
}

void TFBrowser::zbudujWarunekZaznaczonych()
{
    const QString klucz = BrowseDataSet.SqlMainID.isEmpty() ? QStringLiteral("ID") : BrowseDataSet.SqlMainID;
    // The set of marks joined, not a list of every marked key.
    WarunekZaznaczonych = DBGrid->MarkedCondition(klucz);
}

void TFBrowser::BZaznaczonyClick(QToolButton* nadawca)
{
    QToolButton* drugi = nadawca == BZaznaczonyA ? BZaznaczonyB : BZaznaczonyA;
    drugi->setChecked(nadawca->isChecked());
    // A click on A with no condition in force only changes the button, because nothing is marked
    // and a reload would bring the same rows. If marks were removed while their condition still
    // applied, that condition is not empty and the list has to be read again.
    if (nadawca == BZaznaczonyB || !WarunekZaznaczonych.isEmpty()) {
        if (BZaznaczonyA->isChecked() || BZaznaczonyB->isChecked())
            zbudujWarunekZaznaczonych();
        else
            WarunekZaznaczonych.clear();
        Odswiez();
    }
}

void TFBrowser::BInstynktClick()
{
    DBGrid->SetIntuitiveSearch(BInstynkt->isChecked());
    if (DBGrid->Active())
        wykonaj([this] { DBGrid->RefreshIt(); });
}

void TFBrowser::BRokFiltrujClick()
{
    Odswiez();
}

void TFBrowser::Odswiez()
{
    // This changes only the data set's filter; the rows follow with RefreshIt. If the grid has not
    // started yet, its first load will use the new filter.
    UstawFiltrSQL(false);
    if (DBGrid->Active())
        wykonaj([this] { DBGrid->RefreshIt(); });
}

void TFBrowser::UstawFiltrSQL(bool)
{
    SQLInfo rok;
    if (BRokFiltruj->isVisibleTo(this) && BRokFiltruj->isChecked() && !KolumnaRoku.isEmpty())
        rok = WarunekLatDzialalnosci(KolumnaRoku, {AktualnyRok});   // a date range: no year() on SQLite
    QString filtr = rok.Where;
    // The joining word goes in only between two conditions. With just one of them the filter is
    // that condition alone, and with neither it is empty.
    if (!filtr.isEmpty() && !WarunekZaznaczonych.isEmpty())
        filtr += QStringLiteral(" and ");
    filtr += WarunekZaznaczonych;
    // The existing join is passed back unchanged, and the year's parameters travel with the text
    // that refers to them.
    BrowseDataSet.UstawFiltr(filtr, BrowseDataSet.SqlJoin, rok.Parametry);
}

void TFBrowser::ZaznaczRekordy(const QStringList& id, bool odswiez)
{
    // An empty list changes nothing: earlier marks and their condition stay.
    if (id.isEmpty())
        return;
    QSet<qint64> zbior;
    for (const QString& t : id) {
        bool liczba = false;
        const qint64 n = t.trimmed().toLongLong(&liczba);
        // Text that is not a number is skipped and repeats collapse in the set: "5", " 5 " and "x"
        // leave just 5.
        if (liczba)
            zbior.insert(n);
    }
    DBGrid->SetMarkedIds(zbior);
    DBGridChangeCheckState();
    // Both buttons are set because either may be the visible one. setChecked() emits no clicked(),
    // so the condition is built here directly, after the marks it is made from.
    BZaznaczonyA->setChecked(true);
    BZaznaczonyB->setChecked(true);
    zbudujWarunekZaznaczonych();
    UstawFiltrSQL(true);
    if (odswiez && DBGrid->Active())
        wykonaj([this] { DBGrid->RefreshIt(); });
}

void TFBrowser::EksportujWidok1Click()
{
    wykonaj([this] {
        // The check and the export share one wykonaj call, so an exception from the check skips
        // the export. Printing the view asks for the same right.
        SprawdzUprawnienieFormatki(TypObiektu, QStringLiteral(".DrWid"));
        ExportBrowser(DBGrid, LBig->text());
    });
}

void TFBrowser::mDrukujClick()
{
    wykonaj([this] {
        SprawdzUprawnienieFormatki(TypObiektu, QStringLiteral(".DrWid"));
        UslugiFormatek.DrukujWidok.wywolaj(DBGrid, LBig->text());
    });
}

void TFBrowser::mKolumnyClick()
{
    wykonaj([this] {
        SprawdzUprawnienieFormatki(TypObiektu, QStringLiteral(".Konf"));
        ConfigureColumns(*DBGrid);
    });
}

QString TFBrowser::mZdjecieClick()
{
    TWaitCursor kursor;
    const QString folder = DataM ? KatalogZrzutow(*DataM) : QString();
    const QString plik = NazwaPlikuZrzutu(folder, PrefiksZrzutu(), windowTitle(), QDateTime::currentDateTime());
    // The list window with its frame: the sub-window in the window area,
    // or the window itself where the screen can be grabbed.
    QWidget* ramka = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    QPixmap obraz;
    if (ramka == this)
        if (QScreen* ekran = screen()) {
            const QRect r = frameGeometry();
            obraz = ekran->grabWindow(0, r.x(), r.y(), r.width(), r.height());
            // A screen grab of another size, such as one in device pixels on a scaled display, is
            // discarded; the widget then renders itself through grab() below.
            if (obraz.size() != r.size())
                obraz = {};
        }
    if (obraz.isNull())
        obraz = ramka->grab();
    QImageWriter zapis(plik, "jpg");
    zapis.setQuality(100);
    // A failed write throws with the file name and the writer's reason, so a returned path means
    // the picture was written.
    if (!zapis.write(obraz.toImage()))
        throw Exception(QStringLiteral("Nie można zapisać pliku ") + plik + QStringLiteral(": ")
                        + zapis.errorString());
    return plik;
}

void TFBrowser::EdokumentyClick()
{
    wykonaj([this] {
        const bInfo* info = ZnajdzBInfo(TypObiektu, true);
        if (!info)
            return;
        DBGrid->SynchronizeDataSet();
        QString klucz = info->KolumnaID;
        // The data set knows the column without its table prefix: "k.id" becomes "id". With no dot
        // lastIndexOf gives -1 and the whole name stays.
        klucz = klucz.mid(klucz.lastIndexOf(u'.') + 1);
        QVariant id = DBGrid->FieldValue(klucz);
        // If the row has no valid value under that name, the grid's own current id is used; with
        // neither, toInt() passes 0.
        if (!id.isValid())
            if (const auto biezacy = DBGrid->CurrentId())
                id = *biezacy;
        PokazEDokumentyObiektu(TypObiektu, id.toInt(), 255);
    });
}

} // namespace qx
