// SPDX-License-Identifier: GPL-3.0-or-later
// The card's operations page: the list, the plan, the values and the print.
#include "assets/asset_card.h"
#include "assets/asset_operations.h"
#include "assets/asset_procedures.h"
#include "assets/depreciation_plan.h"
#include "assets/records.h"
#include "assets_ui/asset_card.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/lookups/addresses.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/status/status.h"
#include "core/ui/application_exception.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/dialogs/information.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "grid_columns.h"
#include "book/settlement/settlement.h"
#include "reports/print_report.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::assets_ui {

using assets::WartosciST;

namespace {

// Copies the marked ids out of the grid and sorts them ascending, so the order in which the user
// marked the rows has no effect on the callers. With nothing marked the list is empty. The begin
// and end iterators come from two separate calls, so MarkedIds() has to return a reference to one
// container and not a fresh copy.
QList<qint64> zaznaczone(TQXDBGrid* siatka)
{
    QList<qint64> ids(siatka->MarkedIds().begin(), siatka->MarkedIds().end());
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// Adds the plan and print buttons to the general browser frame and gives the grid its own cell
// drawing. The buttons get no handlers here: the card connects them in zbudujOperacje. The draw
// callback must be in place before przygotujListy runs, because that method keeps it and wraps its
// own around it.
TFrSTOperacjaB::TFrSTOperacjaB(QWidget* owner) : TFrBrowser(owner)
{
    setObjectName(QStringLiteral("FrSTOperacjaB"));
    TypObiektu = 32;
    auto* dol = qobject_cast<QBoxLayout*>(PanelDn->layout());
    BPlan = new TQXButton(QStringLiteral("Nowy &plan amortyzacji"), PanelDn);
    BPlan->setObjectName(QStringLiteral("BPlan"));
    BPlan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QXButton1 = new TQXButton(QStringLiteral("Drukuj"), PanelDn);
    QXButton1->setObjectName(QStringLiteral("QXButton1"));
    QXButton1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // If the panel's layout is not a box layout, the cast gives null and the buttons stay children
    // of the panel without a place in the layout. The second index is worked out after BPlan is
    // in: with three items at the start, count() is then 4 and the print button goes in at 3, just
    // ahead of the item that was last.
    if (dol) {
        dol->insertWidget(0, BPlan);
        dol->insertWidget(dol->count() - 1, QXButton1);
    }
    DBGrid->SetMarking(true);
    DBGrid->OnDrawCell = [this](const QModelIndex& index, QPainter* p, const QRect& r, QString& text) {
        // Cells of other columns leave with their text untouched. The name is compared without
        // regard to case, so the spelling the query returns does not matter.
        BrowseModel* m = DBGrid->Model();
        if (!m || m->ColumnNames().value(index.column()).compare(QLatin1String("rodzaj"), Qt::CaseInsensitive) != 0)
            return;
        const int rodzaj = index.data(BrowseModel::ValueRole).toInt();
        // The stored number is replaced with the name of the kind for every row. The two
        // planned-instalment kinds are also painted in a colour of their own, which sets them
        // apart from the rest.
        text = assets::NazwaRodzajuOperacji(rodzaj);
        if (rodzaj == assets::OperacjaRataPlanowanaSzara)
            rysujKolorem(p, r, text, Qt::gray);
        else if (rodzaj == assets::OperacjaRataPlanowana)
            rysujKolorem(p, r, text, QColor(0, 128, 128));
    };
}

// Builds the page from top to bottom: two warnings, the list, the filter row and the summary of
// values. No data is read here; przygotujListy binds the list to the asset later. Both warnings
// start hidden and appear only when rows outside the asset's life are found.
void TFSrodekTrwaly::zbudujOperacje()
{
    auto* u = new QVBoxLayout(TSOperacje);
    lbOperacjePRZED = new QLabel(QStringLiteral("Operacje przed datą przyjęcia"), TSOperacje);
    lbOperacjePRZED->setObjectName(QStringLiteral("lbOperacjePRZED"));
    lbOperacjePRZED->hide();
    u->addWidget(lbOperacjePRZED);
    LOperacjePoWykresleniu = new QLabel(QStringLiteral("Operacje po dacie wykreślenia"), TSOperacje);
    LOperacjePoWykresleniu->setObjectName(QStringLiteral("lbOperacjePO"));
    LOperacjePoWykresleniu->hide();
    u->addWidget(LOperacjePoWykresleniu);
    FrSTOperacjaB = new TFrSTOperacjaB(TSOperacje);
    u->addWidget(FrSTOperacjaB, 1);
    // Each load of the list counts the operations outside the asset's life.
    for (auto sygnal : {&TQXDBGrid::HaveRows, &TQXDBGrid::DontHaveRows})
        connect(FrSTOperacjaB->DBGrid, sygnal, this, [this] {
            // Loads that end while wczytana_ is still false are passed over, since the count takes
            // its dates and status from the card's controls.
            if (wczytana_)
                WykonajZKomunikatem([this] { PokazOstrzezeniaOperacji(); });
        });
    auto* dol = new QHBoxLayout;
    QXPlan = new QCheckBox(QStringLiteral("Pokaż tylko plan amortyzacji"), TSOperacje);
    QXPlan->setObjectName(QStringLiteral("QXPlan"));
    btPokazRozliczajace = new QPushButton(QStringLiteral("&Pokaż dokumenty rozliczające"), TSOperacje);
    btPokazRozliczajace->setObjectName(QStringLiteral("btPokazRozliczajace"));
    dol->addWidget(QXPlan);
    dol->addWidget(btPokazRozliczajace);
    dol->addStretch();
    u->addLayout(dol);
    auto* stan = new QGridLayout;
    LKoniecAmortyzacji = new QLabel(QStringLiteral("Koniec amortyzacji:"), TSOperacje);
    LKoniecAmortyzacji->setObjectName(QStringLiteral("LKoniecAmortyzacji"));
    LRataEtykieta = new QLabel(QStringLiteral("Kwota następnej raty:"), TSOperacje);
    LRata = new QLabel(TSOperacje);
    LRata->setObjectName(QStringLiteral("LRata"));
    LWartosc = new QLabel(TSOperacje);
    LWartosc->setObjectName(QStringLiteral("LWartosc"));
    stan->addWidget(LKoniecAmortyzacji, 0, 0, 1, 2);
    stan->addWidget(LRataEtykieta, 1, 0);
    stan->addWidget(LRata, 1, 1);
    stan->addWidget(new QLabel(QStringLiteral("Wartość początkowa po wszystkich operacjach:"), TSOperacje), 2, 0);
    stan->addWidget(LWartosc, 2, 1);
    u->addLayout(stan);

    // Turns a member function into a slot that runs inside WykonajZKomunikatem, so an exception
    // from a handler passes through there before it could reach Qt's event loop. The inner lambda
    // holds the pointer by value because it outlives this call.
    const auto obsluga = [this](void (TFSrodekTrwaly::*metoda)()) {
        return [this, metoda] { WykonajZKomunikatem([this, metoda] { (this->*metoda)(); }); };
    };
    // The frame's insert, edit and delete buttons lead to the card's handlers instead. Those check
    // the asset's state first and then call the frame's own operations through poZmianieOperacji.
    ZastapPrzyciskiRamki(this, FrSTOperacjaB, [this] { FrSTOperacjaBBInsertClick(); },
                         [this] { FrSTOperacjaBBUpdateClick(); }, [this] { FrSTOperacjaBBDelClick(); });
    connect(FrSTOperacjaB->BPlan, &QPushButton::clicked, this, obsluga(&TFSrodekTrwaly::FrSTOperacjaBBPlanClick));
    connect(FrSTOperacjaB->QXButton1, &QPushButton::clicked, this,
            obsluga(&TFSrodekTrwaly::FrSTOperacjaBQXButton1Click));
    connect(QXPlan, &QCheckBox::clicked, this, obsluga(&TFSrodekTrwaly::QXPlanClick));
    connect(btPokazRozliczajace, &QPushButton::clicked, this, obsluga(&TFSrodekTrwaly::btPokazRozliczajaceClick));
}

// Binds the operations list and the depreciation parameters to the current asset and sets up how
// both are drawn. Both queries take the asset's id as the bound value :srodek and run through the
// card's own command.
void TFSrodekTrwaly::przygotujListy()
{
    const int id = PobierzIdObiektu();
    przygotujListeDotacji();
    przygotujListeWydatkow();
    // On the card's connection: its own rows are not committed yet.
    UstawListeRamki(FrSTOperacjaB, Polecenie,
                    QStringLiteral("select id, data_operacji, rodzaj, wartosc_operacji, wartosc_umorzenia, saldo,"
                                   " wartosc_poczatkowa, nr_dowodu, opis, KWOTA_DW, ID_GRUPY_OPERACJI"
                                   " from RV_ST_OPERACJA"),
                    QStringLiteral("id_srodka = :srodek"), QStringLiteral("id"), QStringLiteral("data_operacji"),
                    {{QStringLiteral("srodek"), id}});
    TQXDBGrid* siatka = FrSTOperacjaB->DBGrid;
    // The frame's callback is copied before the member is overwritten. If the lambda read
    // siatka->OnDrawCell at drawing time instead, it would find itself there and call itself
    // without end.
    const auto rysujRamki = siatka->OnDrawCell;
    // The card's marks first, then the frame's kinds.
    siatka->OnDrawCell = [this, rysujRamki, siatka](const QModelIndex& index, QPainter* p, const QRect& r,
                                                    QString& text) {
        // The frame's callback runs ahead of the date checks, so the checks work with the text it
        // leaves. If that text is empty, the cell gets no red or blue.
        rysujRamki(index, p, r, text);
        BrowseModel* m = siatka->Model();
        if (!m || text.isEmpty())
            return;
        // The date is fetched from the same row whatever column is being drawn, so the colour
        // covers all the non-empty cells of the row and not just the date.
        const QDate d = index.sibling(index.row(), m->ColumnIndex(QStringLiteral("data_operacji")))
                            .data(BrowseModel::ValueRole)
                            .toDate();
        // An operation before acceptance is tested first, so a row that meets both conditions
        // turns red. Drawing can only show a warning; PokazOstrzezeniaOperacji is what hides it
        // again. The status list starts at code 1, so currentIndex() + 1 gives the code: the first
        // entry, index 0, is status 1.
        if (assets::OperacjaPrzedPrzyjeciem(d, EDataWprowadzenia->Data())) {
            lbOperacjePRZED->show();
            rysujKolorem(p, r, text, Qt::red);
        } else if (assets::OperacjaPoWykresleniu(d, EData_Zbycia->Data(),
                                                 EStatus->currentIndex() + 1 == assets::StatusWykreslony)) {
            LOperacjePoWykresleniu->show();
            rysujKolorem(p, r, text, Qt::blue);
        }
    };
    // The amount columns are marked as money before the Init call below, and only if the grid
    // already has a model.
    if (BrowseModel* m = siatka->Model())
        for (const char* k : {"wartosc_operacji", "wartosc_umorzenia", "saldo", "wartosc_poczatkowa", "KWOTA_DW"})
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
    WykonajZKomunikatem([siatka] { siatka->Init(); });
    ustawKolumny(siatka, {{"data_operacji", "Data", 0, BrowseModel::Kind::Date},
                          {"rodzaj", "Rodzaj", 150},
                          {"wartosc_operacji", "Wartość operacji", 0, BrowseModel::Kind::Money},
                          {"wartosc_umorzenia", "Wartość umorzenia", 0, BrowseModel::Kind::Money},
                          {"saldo", "Saldo", 0, BrowseModel::Kind::Money},
                          {"wartosc_poczatkowa", "Wartość początkowa", 0, BrowseModel::Kind::Money},
                          {"nr_dowodu", "Nr dowodu", 80},
                          {"opis", "Opis"},
                          {"KWOTA_DW", "Kwota DW", 0, BrowseModel::Kind::Money}});
    ukryjKolumny(siatka, {"id", "ID_GRUPY_OPERACJI"});

    ustawListe(DBGParametryAmortyzacji, ParametryAmortyzacji, Polecenie,
               QStringLiteral("select ID,ID_SRODKA,DATA_OD,ID_TYPU_AMORTYZACJI,WSPOLCZYNNIK,WSPOLCZYNNIK_POROWNAWCZY"
                              " from RV_ST_PARAMETRY_AMORTYZACJI"),
               QStringLiteral("id_srodka = :srodek"), QStringLiteral("ID"), QStringLiteral("DATA_OD"),
               {{QStringLiteral("srodek"), id}});
    // Changes only the text shown, while the stored values stay as they are. A type number other
    // than 1, 2 or 3 keeps the text it came with. An unset start date reads "początku", which
    // completes the column title "Obowiązuje od".
    DBGParametryAmortyzacji->OnDrawCell = [this](const QModelIndex& index, QPainter*, const QRect&, QString& text) {
        BrowseModel* m = DBGParametryAmortyzacji->Model();
        if (!m)
            return;
        const QString k = m->ColumnNames().value(index.column()).toUpper();
        const QVariant v = index.data(BrowseModel::ValueRole);
        // The order of the branches matters, because WSPOLCZYNNIK_POROWNAWCZY also begins with
        // WSPOLCZYNNIK. A comparative rate of zero is caught first and left blank; any other value
        // falls through to the last branch and gets four decimals, like the main rate.
        if (k == QLatin1String("ID_TYPU_AMORTYZACJI"))
            text = v.toInt() == 1 ? QStringLiteral("liniowa")
                   : v.toInt() == 2 ? QStringLiteral("degresywna")
                   : v.toInt() == 3 ? QStringLiteral("preferencyjna")
                                    : text;
        else if (k == QLatin1String("DATA_OD") && !assets::DataUstawiona(v.toDate()))
            text = QStringLiteral("początku");
        else if (k == QLatin1String("WSPOLCZYNNIK_POROWNAWCZY") && Currency::fromStored(v) == Currency())
            text.clear();
        else if (k.startsWith(QLatin1String("WSPOLCZYNNIK")))
            text = FormatujKwote(Currency::fromStored(v), 4);
    };
    // This comes after ustawListe because the method returns early while the grid has no dataset.
    // It also runs the grid's Init, so none is called here.
    FiltrujParametryAmortyzacji();
    ustawKolumny(DBGParametryAmortyzacji, {{"DATA_OD", "Obowiązuje od", 0, BrowseModel::Kind::Date},
                                           {"ID_TYPU_AMORTYZACJI", "Metoda amortyzacji"},
                                           {"WSPOLCZYNNIK", "Współczynnik", 0, BrowseModel::Kind::Money},
                                           {"WSPOLCZYNNIK_POROWNAWCZY", "Współczynnik porównawczy", 0,
                                            BrowseModel::Kind::Money}});
    ukryjKolumny(DBGParametryAmortyzacji, {"ID", "ID_SRODKA"});
}

// Counts the operations outside the asset's life in the database and sets both warnings either
// way, which also clears one that is out of date. The id comes from the card, but the dates and
// the status are read from the controls, so changes not yet saved count too.
void TFSrodekTrwaly::PokazOstrzezeniaOperacji()
{
    const assets::OstrzezeniaOperacji o = assets::PoliczOperacjePozaOkresem(
        polaczenie(), PobierzIdObiektu(), EDataWprowadzenia->Data(), EData_Zbycia->Data(),
        EStatus->currentIndex() + 1 == assets::StatusWykreslony);
    lbOperacjePRZED->setVisible(o.PrzedPrzyjeciem);
    LOperacjePoWykresleniu->setVisible(o.PoWykresleniu);
}

// Limits the parameter list to the types that belong to the depreciation method now chosen on the
// card, then sets the buttons to match. If the method has types 1 and 2, the filter reads
// "ID_TYPU_AMORTYZACJI IN (1,2)".
void TFSrodekTrwaly::FiltrujParametryAmortyzacji()
{
    const QList<int> typy = assets::TypyParametrowMetody(EMetodaAmortyzacji->currentIndex() + 1);
    QStringList t;
    for (int typ : typy)
        t << QString::number(typ);
    // Program-made numbers; "(-1)" keeps no row.
    ParametryAmortyzacji.UstawFiltr(QStringLiteral("ID_TYPU_AMORTYZACJI IN (")
                                        + (t.isEmpty() ? QStringLiteral("-1") : t.join(u',')) + u')',
                                    QString(), {});
    // The filter is already stored at this point, so a grid that gets its dataset later still
    // loads with it.
    if (!DBGParametryAmortyzacji->pGetDataSet())
        return;
    WykonajZKomunikatem([this] { DBGParametryAmortyzacji->Init(); });
    // A grid without a model counts as empty, so edit and delete are off unless there is a row to
    // work on.
    const bool wiersze = DBGParametryAmortyzacji->Model() && DBGParametryAmortyzacji->Model()->rowCount() > 0;
    BUpdate->setEnabled(wiersze);
    BDel->setEnabled(wiersze);
    // A non-zero result means that multipliers are missing, which is how generujPlan reads it too.
    // The button for the defaults is therefore enabled only while something is missing.
    BDefault->setEnabled(assets::SprawdzCzySaMnozniki(polaczenie(), PobierzIdObiektu(),
                                                       EMetodaAmortyzacji->currentIndex() + 1)
                         != 0);
}

// A plan can be requested only with a rate other than zero and while the asset is not struck off.
// The result is true in both cases and says nothing about the button.
bool TFSrodekTrwaly::UstawDostepnoscPlanu()
{
    FrSTOperacjaB->BPlan->setEnabled(EStawka->Kwota() != Currency()
                                     && EStatus->currentIndex() + 1 != assets::StatusWykreslony);
    return true;
}

// Runs the checks in turn: the user's right, the amounts, then the write-off months against the
// instalments of the acceptance year. The first one that fails ends the method before anything is
// generated.
void TFSrodekTrwaly::FrSTOperacjaBBPlanClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.EwST.Oper.GenPlAm")))
        return;
    // isHidden() tells whether the limit box itself was hidden. isVisible() would also be false
    // while another tab is in front, as it is when the user clicks on this page, and the limit
    // would then be missed.
    if (const auto o = assets::SprawdzPlan(EStawka->Kwota(), !gbLimitAmortyzacji50kE->isHidden(),
                                           neLimitSTDoOdpisu->Kwota(), neLimitRoku->Kwota(),
                                           WartosciST().DataPrzyjeciaST.year())) {
        PokazKomunikat(o->Komunikat, QStringLiteral("Uwaga"), MB_ICONWARNING);
        // The page is switched before the focus is set, so the user lands on the amount that has
        // to be corrected.
        if (o->DoKwotyWLimicie) {
            PokazStrone(assets::StronaAmortyzacja);
            neLimitSTDoOdpisu->setFocus();
        }
        return;
    }
    qx::db::Connection& c = polaczenie();
    if (const auto o = assets::SprawdzPlanMiesiace(PobierzMiesiaceOdpisow(), assets::PoliczRatyRokuPrzyjecia(c, PobierzIdObiektu()))) {
        PokazKomunikat(*o, QStringLiteral("Uwaga"), MB_ICONWARNING);
        return;
    }
    try {
        generujPlan();
    } catch (const std::exception& e) {
        // The small-instalment error is recognised only by the text MALA_RATA in the exception's
        // message, so that marker must stay the same where the error is raised. Any other
        // exception goes on unchanged to the wrapper around the slot.
        if (!QString::fromUtf8(e.what()).contains(QLatin1String("MALA_RATA")))
            throw;
        QApplication::restoreOverrideCursor();
        PokazKomunikat(assets::KomunikatMalejRaty(), QStringLiteral("Uwaga"), MB_ICONWARNING);
        // The list is loaded again even though generation failed, so the screen shows the rows as
        // they now stand in the database.
        WykonajZKomunikatem([this] { FrSTOperacjaB->DBGrid->Init(); });
    }
}

// Generates the plan on the card's connection, then refreshes the summary, the operations and the
// parameters. It may throw; FrSTOperacjaBBPlanClick deals with the small-instalment case.
void TFSrodekTrwaly::generujPlan()
{
    qx::db::Connection& c = polaczenie();
    const int id = PobierzIdObiektu();
    const int sposob = EMetodaAmortyzacji->currentIndex() + 1;
    // This must be read before the generation. The final message compares it with a second reading
    // taken afterwards, to tell whether missing multipliers are there now.
    const bool brakowalo = assets::SprawdzCzySaMnozniki(c, id, sposob) != 0;
    // With the limit box hidden, zero is passed, whatever amount the field still holds.
    const Currency kwota = gbLimitAmortyzacji50kE->isHidden() ? Currency() : neLimitSTDoOdpisu->Kwota();
    int kod = 0;
    {
        // The inner block ends the wait cursor before the refreshes and the message, and also when
        // the generation throws.
        TWaitCursor k;
        kod = assets::GenerujPlanKarty(c, id, kwota);
    }
    PokazStanAmortyzacji();
    WykonajZKomunikatem([this] { FrSTOperacjaB->DBGrid->Init(); });
    FiltrujParametryAmortyzacji();
    // Only code 0 clears the changed-limit flag and removes the object's status. After any other
    // code both stay, while the lists are refreshed all the same.
    if (kod == 0) {
        limitZmieniony_ = false;
        UsunStatusObiektu(31, 1, id);
    }
    const QString t = assets::KomunikatPoPlanie(kod, brakowalo, assets::SprawdzCzySaMnozniki(c, id, sposob) != 0);
    PokazKomunikat(t, QStringLiteral("Informacja"), MB_ICONINFORMATION);
}

// Recalculates the asset's values in the database. A true result brings up the negative-balance
// warning but does not stop the method. The amount field and the maximum button stay open only
// while no one-off write-off exists; after that they are locked and the label presents the amount
// as a posted instalment.
void TFSrodekTrwaly::PrzeliczWartosciST()
{
    qx::db::Connection& c = polaczenie();
    const int id = PobierzIdObiektu();
    if (assets::PrzeliczWartosciST(c, id))
        PokazKomunikat(assets::KomunikatUjemnegoSalda(), QStringLiteral("Uwaga"), MB_ICONWARNING);
    const bool brak = assets::CzyBrakOdpisuJednorazowego(c, id);
    neLimitSTDoOdpisu->setEnabled(brak);
    bUzyjMaksimum->setEnabled(brak);
    Label26->setText(brak ? QStringLiteral("Do odpisu w ramach tego ŚT ") : QStringLiteral("Zaksięgowana rata odpisu "));
}

// Fills the summary under the list. The asset's figures are read afresh from the database, while
// the status and the disposal date come from the controls, so an unsaved change shows here as
// well.
void TFSrodekTrwaly::PokazStanAmortyzacji()
{
    const assets::StanAmortyzacji s =
        assets::OpiszStanAmortyzacji(assets::PobierzDaneST(polaczenie(), PobierzIdObiektu()),
                                     EStatus->currentIndex() + 1 == assets::StatusWykreslony, EData_Zbycia->Data());
    LKoniecAmortyzacji->setText(s.Koniec);
    LRataEtykieta->setVisible(s.EtykietaRaty);
    LRata->setVisible(s.RataWidoczna);
    LRata->setText(s.Rata);
    LWartosc->setText(s.Wartosc);
}

// Leaves the acceptance date and the asset's nature in the shared parameter list for the operation
// form. It has to run before the frame opens that form.
void TFSrodekTrwaly::przekazDaneOperacji()
{
    TListaParametrow::Dodaj(QStringLiteral("DataPrzyjecia"), EDataWprowadzenia->Data());
    // The test compares the displayed text, so renaming that entry of the combo box without
    // changing it here would make the value false for every asset.
    TListaParametrow::Dodaj(QStringLiteral("WartoscNiematerialna"),
                            ERodzaj->currentText() == QStringLiteral("Wartość niematerialna lub prawna"));
}

// Common path for insert, edit and delete, with the frame's method passed as a pointer. The values
// are recalculated before the list is refreshed, so the rows read back already hold the new
// figures.
void TFSrodekTrwaly::poZmianieOperacji(void (TFrBrowser::*operacja)())
{
    // Cleared first, because a flag left over from an earlier operation would start a
    // recalculation even if this one changed nothing.
    FrSTOperacjaB->Zmieniono = false;
    (FrSTOperacjaB->*operacja)();
    if (!FrSTOperacjaB->Zmieniono)
        return;
    PrzeliczWartosciST();
    WykonajZKomunikatem([this] { FrSTOperacjaB->DBGrid->RefreshIt(); });
    PokazStanAmortyzacji();
}

void TFSrodekTrwaly::FrSTOperacjaBBInsertClick()
{
    if (EStatus->currentIndex() + 1 == assets::StatusWykreslony) {
        PokazKomunikat(QStringLiteral("Środek został wykreślony.\nNie możesz wykonać na nim żadnych nowych operacji."),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return;
    }
    przekazDaneOperacji();
    poZmianieOperacji(&TFrBrowser::BInsertClick);
}

void TFSrodekTrwaly::FrSTOperacjaBBUpdateClick()
{
    TQXDBGrid* siatka = FrSTOperacjaB->DBGrid;
    // The dataset is brought in line with the grid before the kind is read from it. A null kind
    // also converts to 0 and is refused below.
    siatka->SynchronizeDataSet();
    // Kind 0 has no name and no writer: the acceptance (1) goes to the form,
    // which locks its kind and date.
    if (siatka->FieldValue(QStringLiteral("rodzaj")).toInt() == 0) {
        PokazKomunikat(QStringLiteral("Nie możesz poprawić operacji przyjęcia środka trwałego"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING);
        return;
    }
    przekazDaneOperacji();
    poZmianieOperacji(&TFrBrowser::BUpdateClick);
}

// Refuses the deletion in three steps: locked periods, an acceptance as the current row, and an
// acceptance among the marked rows. The current row need not be marked, so the last two checks do
// not replace each other.
void TFSrodekTrwaly::FrSTOperacjaBBDelClick()
{
    TQXDBGrid* siatka = FrSTOperacjaB->DBGrid;
    ZaznaczoneWiersze blokada(siatka);
    // Nothing is returned to this method, so a locked period can stop the deletion only by an
    // exception.
    SprawdzBlokadeZaznaczonych(blokada, QStringLiteral("DATA_OPERACJI"), QStringLiteral("RV_V_ST_OPERACJA_IDSRODKA"),
                               AktualnaFirma.Id);
    siatka->SynchronizeDataSet();
    if (siatka->FieldValue(QStringLiteral("rodzaj")).toInt() == assets::OperacjaPrzyjecie) {
        PokazKomunikat(QStringLiteral("Nie możesz usunąć operacji przyjęcia środka trwałego"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING);
        return;
    }
    // One acceptance among the marked rows blocks the whole deletion; the others are not deleted
    // either.
    if (assets::CzyPrzyjecieWsrod(polaczenie(), zaznaczone(siatka))) {
        PokazKomunikat(QStringLiteral("Wśród zaznaczonych operacji jest operacja przyjęcia, która nie może być "
                                      "usunięta.\nUsuń zaznaczenie operacji przyjęcia i spróbuj ponownie."),
                       QStringLiteral("Uwaga"), MB_ICONWARNING);
        return;
    }
    poZmianieOperacji(&TFrBrowser::BDelClick);
}

// Switches between the plan alone and, with an empty filter, the full list. The filter stays in
// BrowseDataSet, and the printout copies it from there, so the print follows what the list shows.
void TFSrodekTrwaly::QXPlanClick()
{
    FrSTOperacjaB->BrowseDataSet.UstawFiltr(QXPlan->isChecked() ? assets::FiltrPlanuAmortyzacji() : QString(),
                                            QString(), {});
    FrSTOperacjaB->DBGrid->Init();
}

void TFSrodekTrwaly::FrSTOperacjaBQXButton1Click()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.ST.PA")))
        return;
    QString tytul = assets::TytulWydrukuOperacji(QXPlan->isChecked(), ERodzaj->currentIndex() != 0);
    const int wynik = PokazInformacje(QStringLiteral("Decyzja"), QStringLiteral("Wydruk: ") + tytul,
                                      QStringLiteral("Wybierz okres, który ma być drukowany"), QString(),
                                      QStringLiteral("&Anuluj"), QStringLiteral("&Tylko bieżący rok"),
                                      QStringLiteral("&Całość"), QString(), 2);
    // Result 2 leaves without printing. Result 1 limits the print to the working year, and any
    // other value prints the whole period.
    if (wynik == 2)
        return;
    PrintReport(QStringLiteral("PlanAmortyzacyjny"), 0, ParametryWydrukuOperacji(wynik == 1));
}

// Fills the report's parameters by position, so an index changed here must be changed in the
// report too. Slots with no value assigned stay empty variants. The date koniec decides the year
// and the company address: a working month of March 2024 gives 31 March 2024 and the year 2024.
QVariantList TFSrodekTrwaly::ParametryWydrukuOperacji(bool tylkoRok)
{
    QString tytul = assets::TytulWydrukuOperacji(QXPlan->isChecked(), ERodzaj->currentIndex() != 0);
    const QDate koniec = assets::KoniecMiesiaca(AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate());
    // The working year as a bound date range over the list's own parts.
    TQXADODataSet d;
    // Only the SQL parts and the bound values are copied. The year range is added to this copy, so
    // the list on the screen keeps its own filter.
    static_cast<TSqlParts&>(d) = FrSTOperacjaB->BrowseDataSet;
    d.Parameters = FrSTOperacjaB->BrowseDataSet.Parameters;
    if (tylkoRok) {
        const QString rok = QStringLiteral("data_operacji >= :rokOd and data_operacji <= :rokDo");
        // The brackets keep the existing filter whole. Without them, "a or b and year" would apply
        // the year to b only, as "and" binds tighter than "or".
        d.SqlFilter = d.SqlFilter.isEmpty() ? rok : QStringLiteral("(") + d.SqlFilter + QStringLiteral(") and ") + rok;
        d.Parameters.insert(QStringLiteral("rokOd"), QDate(koniec.year(), 1, 1));
        d.Parameters.insert(QStringLiteral("rokDo"), QDate(koniec.year(), 12, 31));
    }
    tytul += assets::OkresWydrukuOperacji(tylkoRok, koniec.year());
    const AdresFirmy adres = PobierzAdresFirmy(koniec);
    const QString ulica = adres.AdresUlica;
    // Trimming removes the stray space when the postcode or the town is empty.
    const QString miasto = (adres.KodPocztowy + u' ' + adres.Miejscowosc).trimmed();
    QVariantList p(37);
    p[0] = AktualnaFirma.Id;
    p[1] = koniec.year();
    p[2] = AktualnaFirma.Nazwa;
    p[3] = ulica;
    p[4] = miasto;
    // The SQL text holds only the names of its values, which travel in p[11]. Both have to come
    // from the same d, after the year range is added.
    p[5] = d.GetSQL();
    p[6] = PobierzIdObiektu();
    p[7] = ENazwa->text();
    p[8] = ENrInwentarzowy->text();
    p[9] = tytul;
    // The limit day counts: acceptance on 1 January 2007 gives true, on 31 December 2006 false.
    p[10] = WartosciST().DataPrzyjeciaST >= QDate(2007, 1, 1);
    // The values the SQL names.
    p[11] = d.Parameters;
    return p;
}

// Works from the marked ids, and an empty selection is reported before the user's right is
// checked. The operations are first turned into their records, and the documents settling those
// are then opened in a browser.
void TFSrodekTrwaly::btPokazRozliczajaceClick()
{
    const QList<qint64> ids = zaznaczone(FrSTOperacjaB->DBGrid);
    if (ids.isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie wybrano żadnej pozycji"), QStringLiteral("Uwaga !"), MB_ICONWARNING);
        return;
    }
    if (!SprawdzUprawnienie(QStringLiteral("Rv.Fm.Op.RejVAT.DokRozl")))
        return;
    qx::book::PokazDokumentyRozliczajaceListy(polaczenie(), assets::ZapisyOperacji(polaczenie(), ids),
                                              [](const QStringList& dokumenty) {
                                                  if (!OpenBrowser(36, 0, &dokumenty, 23))
                                                      PokazNiedostepnaFunkcje();
                                              });
}

} // namespace qx::assets_ui
