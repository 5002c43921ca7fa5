// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/hooks.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/document_history.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/typed_conditions.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll/contract_conditions.h"
#include "payroll/contract_reports.h"
#include "payroll/contracts.h"
#include "payroll_ui/contract_windows.h"
#include "payroll_ui/payroll_list_windows.h"
#include "reports/print_report.h"
#include "reports/wybierz_wydruk.h"
#include "search_ui/list_properties.h"
#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace qx::payroll_ui {

namespace {

// Gives the named columns their Money or Date kind on the grid's model, so the names must match
// column names of the list's query exactly. They go through fromLatin1, which means a name with
// Polish letters outside Latin-1 would not survive the conversion. A grid that has no model yet is
// left untouched without an error, so call this once the model is in place.
void kolumnyKwot(TQXDBGrid* siatka, std::initializer_list<const char*> kwoty, std::initializer_list<const char*> daty)
{
    BrowseModel* m = siatka->Model();
    if (!m)
        return;
    for (const char* k : kwoty)
        m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
    for (const char* k : daty)
        m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Date);
}

// The frame's state by the window's own name: list windows of classes
// without a meta-object of their own share SekcjaPozycjiOkna.
QString sekcjaRamki(const TFBrowser* okno)
{
    // Builds the section key from the object name, mode number and context text; a window named
    // FUmowaB with Tryb 0 and no context text gives "BROW_POS FUmowaB 0". Both showEvent and
    // closeEvent take the key from here, so a change to any part of it, including setObjectName in
    // a constructor, leaves previously stored panel state unread.
    return QStringLiteral("BROW_POS ") + okno->objectName() + u' ' + QString::number(okno->Tryb) + okno->TekstKontekstu;
}

void przelaczPrzelewy(TFBrowser* okno, TQXButton* b)
{
    // The window is the context object of the connection, so Qt drops the connection when the
    // window is destroyed and the captured raw pointer is not used afterwards.
    QObject::connect(b, &QAbstractButton::clicked, okno,
                     [okno] { WykonajZKomunikatem([okno] { OtworzPrzelewyRachunkow(okno); }); });
}

} // namespace

bool KsiegowanieRachunkowDostepne()
{
    // Reads the current company at the moment of the call. The two list constructors call it once
    // to enable their posting button, so a window that is already open keeps the result from when
    // it was built.
    return AktualnaFirma.IdRodzaju == 1;
}

// Shared by both lists. It runs the dialog modally and returns nothing, so callers can't tell a
// refused right from a finished posting and refresh in either case. Whether posting applies to the
// company is not tested here; the callers do that by disabling their button.
void OtworzKsiegowanieRachunkow(QWidget* wlasciciel)
{
    // The right is checked before the dialog is constructed, so a refusal leaves no window behind.
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.UmZlec.Ksieg")))
        return;
    TFRachunkiKsiegowanie okno(wlasciciel);
    okno.exec();
}

// ---- the contracts ----

TFUmowaB::TFUmowaB(QWidget* owner) : TFBrowserTree(owner)
{
    // This name is part of the key under which the properties panel state is stored, see
    // sekcjaRamki.
    setObjectName(QStringLiteral("FUmowaB"));
    setWindowTitle(QStringLiteral("Umowy zlecenia i o dzieło"));
    LBig->setText(QStringLiteral("Umowy zlecenia i o dzieło"));
    UstawTypObiektu(payroll::TypUmowy);
    BrowseDataSet.SqlSource = QStringLiteral("select * from RV_V_UMOWA");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    // Binds the :firma placeholder of the filter above, so the two names must stay equal. The
    // company id is copied at construction and doesn't follow a later change of AktualnaFirma.
    BrowseDataSet.Parameters = {{QStringLiteral("firma"), AktualnaFirma.Id}};
    BrowseDataSet.SqlOrder = QStringLiteral("NUMER");
    KolumnaRoku = QStringLiteral("DATA_UMOWY");
    kolumnyKwot(DBGrid, {"KWOTA_RAZEM", "ZALICZKA_RAZEM", "NALEZNOSC_RAZEM"}, {"DATA_UMOWY", "OKRES_OD", "OKRES_DO"});
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("NUMER"), QStringLiteral("Numer"), 0},
                                                {QStringLiteral("DATA_UMOWY"), QStringLiteral("Data umowy"), 0},
                                                {QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 0},
                                                {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 0},
                                                {QStringLiteral("KWOTA_RAZEM"), QStringLiteral("Kwota"), 0},
                                                {QStringLiteral("ZALICZKA_RAZEM"), QStringLiteral("Podatek"), 0},
                                                {QStringLiteral("NALEZNOSC_RAZEM"), QStringLiteral("Do wypłaty"), 0},
                                                {QStringLiteral("OKRES_OD"), QStringLiteral("Od dnia"), 0},
                                                {QStringLiteral("OKRES_DO"), QStringLiteral("Do dnia"), 0},
                                                {QStringLiteral("KOD_TYTULU_UBEZPIECZENIA"),
                                                 QStringLiteral("Kod tytułu ubezpieczenia"), 0}});
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("DATA_UMOWY"), QStringLiteral("Okresy"), 105);
    Filtry.DodajKomponent<TFCData>(QStringLiteral("DATA_UMOWY"), QStringLiteral("Data"), 108);
    Filtry.DodajKomponent<payroll::TFCDRodzajUmowy>();
    Filtry.DodajKomponent<payroll::TFCUmowyZRachunkami>();
    BDrukuj->show();
    DrukWymagaWierszy = true;
    BKsieguj = PrzyciskObokDrukuj(this, "&Księguj", "Ctrl+K");
    Button2 = PrzyciskObokDrukuj(this, "&Przelewy", "Ctrl+P");
    BHistoria = PrzyciskObokDrukuj(this, "&Historia", "Ctrl+H");
    BKsieguj->setEnabled(KsiegowanieRachunkowDostepne());
    // Disconnecting with a null slot removes whatever this window had attached to the button's
    // click, so a click runs only BDrukujClick. It must come before the connect below, because the
    // new lambda also has this window as its receiver and would be removed too.
    disconnect(BDrukuj, &QAbstractButton::clicked, this, nullptr);
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    connect(BKsieguj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKsiegujClick(); }); });
    przelaczPrzelewy(this, Button2);
    connect(BHistoria, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { PokazHistorieDokumentu(DBGrid, payroll::TypUmowy, AktualnaFirma.Id); }); });
    // Same replacement as for printing: handlers attached earlier are dropped first, so one click
    // can't start two deletions.
    disconnect(BDel, &QAbstractButton::clicked, this, nullptr);
    connect(BDel, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDelUmowyClick(); }); });
    // The panel has to exist before the toggled and currentRowChanged connections below, because
    // their handlers dereference it without a check.
    FrWlasciwosciObiektu = search_ui::UtworzRamkeWlasciwosci(*this);
    BWlasciwosciObiektu->setToolTip(QStringLiteral("Pokaż właściwości dokumentu"));
    // Uses toggled rather than clicked, so the panel also follows when code changes the button's
    // checked state, not just the user.
    connect(BWlasciwosciObiektu, &QToolButton::toggled, this,
            [this] { WykonajZKomunikatem([this] { BWlasciwosciObiektuClick(); }); });
    // A Qt view has no selection model until a model is set, and setModel replaces the selection
    // model. The connection belongs to the one present now, so the grid's model must be set by
    // this point for the panel to follow the current row.
    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { WykonajZKomunikatem([this] { DBGridChangeSelection(); }); });
}

void TFUmowaB::BDrukujClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.Plac.UmZlec")))
        return;
    const auto id = DBGrid->CurrentId();
    // Without a current row the optional is empty and must not be dereferenced; the command then
    // ends silently.
    if (!id)
        return;
    PrintReport(QStringLiteral("Umowa"), 0,
                payroll::ParametryUmowy(int(*id), DBGrid->FieldValue(QStringLiteral("DATA_UMOWY")).toDate()), false);
}

void TFUmowaB::BKsiegujClick()
{
    OtworzKsiegowanieRachunkow(this);
    // Runs unconditionally, even if the right was refused or the dialog was cancelled, as the call
    // above reports no result.
    Odswiez();
}

void TFUmowaB::BDelUmowyClick()
{
    // The row is deleted from the table RV_UMOWA, whereas the list reads RV_V_UMOWA. The date
    // column is named as the list's query returns it.
    UsunPoSprawdzeniuBlokady(this, QStringLiteral("DATA_UMOWY"), QStringLiteral("RV_UMOWA"));
}

void TFUmowaB::BWlasciwosciObiektuClick()
{
    FrWlasciwosciObiektu->setVisible(BWlasciwosciObiektu->isChecked());
    // After the button is unchecked this call does nothing, since it tests the same button; after
    // checking, it fills the panel that has just been shown for the current row.
    DBGridChangeSelection();
}

void TFUmowaB::DBGridChangeSelection()
{
    // Nothing is loaded while the panel is switched off, so moving through the rows stays cheap.
    // The sign of the id is dropped, so -15 and 15 show the same contract, and a missing current
    // row is passed as 0.
    if (BWlasciwosciObiektu->isChecked())
        FrWlasciwosciObiektu->PokazObiekt(payroll::TypUmowy, int(std::abs(DBGrid->CurrentId().value_or(0))), false);
}

void TFUmowaB::showEvent(QShowEvent* e)
{
    TFBrowserTree::showEvent(e);
    // Restored here rather than in the constructor, so the mode and context text that go into the
    // key can still be set between construction and showing.
    search_ui::WczytajStanRamki(sekcjaRamki(this), FrWlasciwosciObiektu, BWlasciwosciObiektu);
}

void TFUmowaB::closeEvent(QCloseEvent* e)
{
    // Written before the base class handles the event, so the state is stored even if the base
    // class refuses to close. The key must equal the one read in showEvent.
    search_ui::ZapiszStanRamki(sekcjaRamki(this), FrWlasciwosciObiektu, BWlasciwosciObiektu);
    TFBrowserTree::closeEvent(e);
}

// ---- the bills ----

TFRachunekUZB::TFRachunekUZB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FRachunekUZB"));
    setWindowTitle(QStringLiteral("Rachunek umowy"));
    LBig->setText(QStringLiteral("Rachunki umów"));
    UstawTypObiektu(payroll::TypRachunkow);
    // The source is a query supplied by the payroll module, not a view name as in the contracts
    // list. The columns set up below and read by the handlers, such as ID_UMOWY and RACHUNEK_DATA,
    // must be among its results.
    BrowseDataSet.SqlSource = payroll::ZrodloListyRachunkow();
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    BrowseDataSet.Parameters = {{QStringLiteral("firma"), AktualnaFirma.Id}};
    BrowseDataSet.SqlOrder = QStringLiteral("NUMER");
    // The year button's tooltip set further down tells the user that the bill date is used, so
    // change the two together.
    KolumnaRoku = QStringLiteral("RACHUNEK_DATA");
    kolumnyKwot(DBGrid,
                {"PLACA_ZASADNICZA", "ZUSU", "ZUSP", "NALEZNOSC", "ZALICZKA_NA_PODATEK", "NA_KONTO_OSOBISTE", "KWOTA_FP",
                 "KWOTA_FGSP"},
                {"DATA_UMOWY", "DATA_STARTOWA", "RACHUNEK_DATA"});
    dictionaries_ui::UstawKolumnyListy(
        DBGrid, {{QStringLiteral("PRACOWNIK"), QStringLiteral("Zleceniobiorca"), 0},
                 {QStringLiteral("NUMER"), QStringLiteral("Nr umowy"), 0},
                 {QStringLiteral("DATA_UMOWY"), QStringLiteral("Data umowy"), 0},
                 {QStringLiteral("DATA_STARTOWA"), QStringLiteral("Data początkowa"), 0},
                 {QStringLiteral("RODZAJ_UMOWY_NAZWA"), QStringLiteral("Rodzaj umowy"), 0},
                 {QStringLiteral("RACHUNEK_NUMER"), QStringLiteral("Nr rach."), 0},
                 {QStringLiteral("RACHUNEK_DATA"), QStringLiteral("Data rach."), 0},
                 {QStringLiteral("PLACA_ZASADNICZA"), QStringLiteral("Brutto"), 0},
                 {QStringLiteral("ZUSU"), QStringLiteral("ZUS zleceniod."), 0},
                 {QStringLiteral("ZUSP"), QStringLiteral("ZUS pracown."), 0},
                 {QStringLiteral("NALEZNOSC"), QStringLiteral("Należność"), 0},
                 {QStringLiteral("ZALICZKA_NA_PODATEK"), QStringLiteral("Zaliczka na PD"), 0},
                 {QStringLiteral("RACHUNEK_ZAKSIEGOWANY"), QStringLiteral("Zaksięgowany"), 0},
                 {QStringLiteral("NA_KONTO_OSOBISTE"), QStringLiteral("Na konto"), 0},
                 {QStringLiteral("KWOTA_FP"), QStringLiteral("FP"), 0},
                 {QStringLiteral("KWOTA_FGSP"), QStringLiteral("FGŚP"), 0}});
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("RACHUNEK_DATA"), QStringLiteral("Okresy - wg daty rachunku"), 105);
    Filtry.DodajKomponent<TFCBool>(QStringLiteral("RACHUNEK_ZAKSIEGOWANY"), QStringLiteral("Rachunek zaksięgowany"), 705,
                                   1);
    Filtry.DodajKomponent<payroll::TFCDPracownicy>();
    Filtry.DodajKomponent<payroll::TFCDUmowy>();
    Filtry.DodajKomponent<payroll::TFCDRodzajUmowy>();
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko aktualny rok (data rachunku)  <F9>"));
    // Bills can't be added, deleted or picked from this list, so the buttons and their shortcut
    // widgets are hidden; the matching menu actions are disabled below. The casts give the
    // differently typed pointers one common type, which the braced list needs for its element type
    // to be deduced.
    for (QWidget* w : {static_cast<QWidget*>(BInsert), static_cast<QWidget*>(BDel), static_cast<QWidget*>(BSelect),
                       static_cast<QWidget*>(QXShortcutIns), static_cast<QWidget*>(QXShortcutDel)})
        w->hide();
    mDodaj->setEnabled(false);
    mUsun->setEnabled(false);
    BUpdate->setText(QStringLiteral("&Podgląd"));
    // The edit button becomes a preview button, so its earlier handler has to go before
    // BPodgladClick is attached.
    disconnect(BUpdate, &QAbstractButton::clicked, this, nullptr);
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BPodgladClick(); }); });
    BDrukuj->show();
    DrukWymagaWierszy = true;
    disconnect(BDrukuj, &QAbstractButton::clicked, this, nullptr);
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    BKsieguj = PrzyciskObokDrukuj(this, "&Księguj", "Ctrl+K");
    Button2 = PrzyciskObokDrukuj(this, "&Przelewy", "Ctrl+P");
    BKsieguj->setEnabled(KsiegowanieRachunkowDostepne());
    connect(BKsieguj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKsiegujClick(); }); });
    przelaczPrzelewy(this, Button2);
    // The window is passed as parent because addMenu does not take ownership of the submenu.
    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mBlank1 = pokaz->addAction(QStringLiteral("Umowę"));
    BrowserMenu->addMenu(pokaz);
    connect(mBlank1, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mBlank1Click(); }); });
    FrWlasciwosciObiektu = search_ui::UtworzRamkeWlasciwosci(*this);
    connect(BWlasciwosciObiektu, &QToolButton::toggled, this,
            [this] { WykonajZKomunikatem([this] { BWlasciwosciObiektuClick(); }); });
    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { WykonajZKomunikatem([this] { DBGridChangeSelection(); }); });
}

void TFRachunekUZB::BPodgladClick()
{
    // Switches the shared preview flag on for the duration of this call. The destructor resets it
    // on return and also when an exception passes through; otherwise bills opened later would
    // still see preview mode. It writes false rather than the earlier value, so such calls must
    // not be nested.
    struct Podglad {
        Podglad() { payroll::TrybPodgladuRachunku = true; }
        ~Podglad() { payroll::TrybPodgladuRachunku = false; }
    } const podglad;
    // Runs the ordinary edit path of the base class while the flag is set; the qualified name
    // bypasses any override.
    TFBrowser::BUpdateClick();
}

void TFRachunekUZB::BKsiegujClick()
{
    OtworzKsiegowanieRachunkow(this);
    TZbiorTypow typy;
    typy.Dodaj(payroll::TypRachunkow);
    // Passes the bill type to the refresh of open browsers first, then reloads this list itself.
    // As in the contracts list, this happens whether or not anything was posted.
    RefreshBrowsers(typy, true);
    Odswiez();
}

// Offers two printouts: the bill in the current row, or a summary of the rows in the current
// filter. Only the first needs a current row.
void TFRachunekUZB::BDrukujClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.Plac.RachUmZl")))
        return;
    TFWybierzWydruk wybor(this);
    wybor.UstawNazwy(QString(), QString());
    wybor.UstawNaglowek(QStringLiteral("Wydruki rachunków umów i zleceń"));
    // The numbers 0 and 1 given here come back in Tag and select the branch below, so they must
    // agree with that test.
    wybor.DodajWydruk(QStringLiteral("Rachunek"), 0);
    wybor.DodajWydruk(QStringLiteral("Zestawienie rachunków w bieżącym filtrze"), 1);
    if (wybor.exec() != QDialog::Accepted)
        return;
    // A Tag that isn't a number converts to 0 and therefore leads to the single bill.
    if (wybor.Tag.toInt() == 0) {
        const auto id = DBGrid->CurrentId();
        if (!id)
            return;
        PrintReport(QStringLiteral("Rachunek"), 0,
                    payroll::ParametryRachunku(int(*id), DBGrid->FieldValue(QStringLiteral("RACHUNEK_DATA")).toDate()));
    } else {
        // The summary reuses the list's own select together with its parameters, so placeholders
        // such as :firma stay bound and the report covers the same rows as the list. If one is
        // passed without the other, the query can't run.
        PrintReport(QStringLiteral("ZestawienieRachunkow"), 0,
                    payroll::ParametryZestawieniaRachunkow(AktualnyMiesiac, BrowseDataSet.SelectWithoutOrder(),
                                                           BrowseDataSet.Parameters, PobierzOpisFiltru()));
    }
}

void TFRachunekUZB::mBlank1Click()
{
    // A null or non-numeric value converts to 0, and the contracts window then opens with a query
    // for ID 0.
    const int umowa = DBGrid->FieldValue(QStringLiteral("ID_UMOWY")).toInt();
    // The contract id is bound to the placeholder instead of being written into the SQL text. The
    // query names a single ID, so it yields at most one contract.
    OtworzBrowserWgZapytania(payroll::TypUmowy, 0, QStringLiteral("select distinct ID from RV_UMOWA where ID = ?"),
                             qx::db::Params(QVariantList{umowa}));
}

void TFRachunekUZB::BWlasciwosciObiektuClick()
{
    FrWlasciwosciObiektu->setVisible(BWlasciwosciObiektu->isChecked());
    // Has an effect only when the button was just checked; the call tests that itself.
    DBGridChangeSelection();
}

void TFRachunekUZB::DBGridChangeSelection()
{
    // The id keeps its sign here, unlike in the contracts list. With no current row the panel is
    // asked for object 0, so it isn't left on the previously selected bill.
    if (BWlasciwosciObiektu->isChecked())
        FrWlasciwosciObiektu->PokazObiekt(payroll::TypRachunkow, int(DBGrid->CurrentId().value_or(0)), false);
}

void TFRachunekUZB::showEvent(QShowEvent* e)
{
    TFBrowserTree::showEvent(e);
    // Uses this window's own object name in the key, so the panel state here is kept apart from
    // that of the contracts list.
    search_ui::WczytajStanRamki(sekcjaRamki(this), FrWlasciwosciObiektu, BWlasciwosciObiektu);
}

void TFRachunekUZB::closeEvent(QCloseEvent* e)
{
    // Pairs with the read in showEvent and comes before the base class handling, as in the
    // contracts list.
    search_ui::ZapiszStanRamki(sekcjaRamki(this), FrWlasciwosciObiektu, BWlasciwosciObiektu);
    TFBrowserTree::closeEvent(e);
}

} // namespace qx::payroll_ui
