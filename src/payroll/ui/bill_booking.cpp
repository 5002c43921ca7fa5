// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/history/history.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/dialogs/information.h"
#include "framework/export_browser.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll/contract_booking.h"
#include "payroll/contracts.h"
#include "payroll/payroll_lists.h"
#include "payroll_ui/contract_windows.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "shell/menu/menu_commands.h"
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <memory>

namespace qx::payroll_ui {

using payroll::TMiesiacRachunkow;

namespace {

void historiaRachunku(qx::db::Connection& c, const payroll::TRachunekKsiegowany& r)
{
    DodajHistorie(*DataM, payroll::TypRachunkow, 0, r.Id,
                  payroll::OpisHistoriiRachunku(payroll::NazwaZleceniobiorcy(c, r.IdPracownika), r.NumerUmowy, r.Numer),
                  AktualnaFirma.Id, 0, AktualnaFirma.Nazwa, nullptr);
}

// The grid's dataset lives with the dialog.
std::unique_ptr<TQXADODataSet> zbiorRachunkow(int rok, int miesiac)
{
    auto ds = std::make_unique<TQXADODataSet>();
    ds->Connection = &DataM->BrowseConnection;
    ds->SqlSource = QStringLiteral(
        "select p.ID, pr.NAZWISKO, pr.IMIE_1, p.BRUTTO + p.EKWIWALENT as BR, p.RACHUNEK_ZAKSIEGOWANY, "
        "p.RACHUNEK_NUMER, p.RACHUNEK_DATA, pr.ID_PRACOWNIKA, pr.IMIE_2, case coalesce(pr.RV_TYP_EWIDENCJI, 0) when 0 "
        "then pr.NIP else pr.PESEL end as NIP from RV_POZYCJA_LISTY_PLAC p");
    ds->SqlMainJoin = QStringLiteral("join RV_UMOWA u on u.ID = p.ID_NAGLOWKA join PRACOWNIK pr on "
                                     "u.ID_PRACOWNIKA = pr.ID_PRACOWNIKA");
    ds->SqlMainFilter = QStringLiteral("u.ID_FIRMY = :firma and p.RACHUNEK_DATA >= :od and p.RACHUNEK_DATA <= :do");
    ds->SqlFilter = QStringLiteral("p.TYP_NAGLOWKA = 2");
    ds->SqlOrder = QStringLiteral("p.RACHUNEK_NUMER");
    ds->SqlMainID = QStringLiteral("p.ID");
    const QDate od(rok, miesiac, 1);
    ds->Parameters = {{QStringLiteral("firma"), AktualnaFirma.Id},
                      {QStringLiteral("od"), od},
                      {QStringLiteral("do"), od.addDays(od.daysInMonth() - 1)}};
    return ds;
}

} // namespace

TFRachunkiKsiegowanie::TFRachunkiKsiegowanie(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FRachunkiKsiegowanie"));
    setWindowTitle(QStringLiteral("Księgowanie rachunków "));
    setSizeGripEnabled(true);
    resize(760, 440);
    const QDate m = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
    rok_ = m.year();
    miesiac_ = m.month();
    LabelName->setText(QStringLiteral("Miesiąc wystawienia rachunków :"));
    LName->setText(FormatujDate(QDate(rok_, miesiac_, 1), u"MMMM yyyy"));
    BOK->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    BKsieguj = new TQXButton(QStringLiteral("&Księguj"), this);
    BKsieguj->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    BKsiegujWszystkie = new TQXButton(QStringLiteral("Księguj &wszystkie"), this);
    BKsiegujWszystkie->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    for (TQXButton* b : {BKsieguj, BKsiegujWszystkie}) {
        b->setFocusPolicy(Qt::ClickFocus);
        b->setEnabled(false);
    }
    if (auto* pasek = qobject_cast<QBoxLayout*>(BOK->parentWidget() ? BOK->parentWidget()->layout() : nullptr)) {
        pasek->insertWidget(0, BKsiegujWszystkie);
        pasek->insertWidget(0, BKsieguj);
    }
    auto* uklad = new QVBoxLayout(Klient);
    DBGrid = new TQXDBGrid(Klient);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    uklad->addWidget(DBGrid, 1);
    lbPodsumowanie = new QLabel(Klient);
    lbPodsumowanie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    uklad->addWidget(lbPodsumowanie);

    zbior_ = zbiorRachunkow(rok_, miesiac_);
    DBGrid->SetDataSet(zbior_.get());
    if (BrowseModel* mod = DBGrid->Model()) {
        mod->SetKind(QStringLiteral("BR"), BrowseModel::Kind::Money);
        mod->SetKind(QStringLiteral("RACHUNEK_DATA"), BrowseModel::Kind::Date);
    }
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] {
        BKsieguj->setEnabled(true);
        BKsiegujWszystkie->setEnabled(true);
    });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] {
        BKsieguj->setEnabled(false);
        BKsiegujWszystkie->setEnabled(false);
    });
    DBGrid->Init();
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("RACHUNEK_NUMER"), QStringLiteral("Numer"), 0},
                                                {QStringLiteral("RACHUNEK_DATA"), QStringLiteral("Data"), 0},
                                                {QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 0},
                                                {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 0},
                                                {QStringLiteral("BR"), QStringLiteral("Kwota"), 0},
                                                {QStringLiteral("RACHUNEK_ZAKSIEGOWANY"), QStringLiteral("Zaksięgowany"), 0}});
    auto* menu = new QMenu(this);
    QAction* eksport = menu->addAction(QStringLiteral("Eksportuj Widok"));
    QAction* drukuj = menu->addAction(QStringLiteral("Drukuj widok"));
    DBGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(DBGrid->viewport()->mapToGlobal(p)); });
    connect(drukuj, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { PrintBrowser(DBGrid, windowTitle()); }); });
    connect(eksport, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { ExportBrowser(DBGrid, windowTitle()); }); });

    const TMiesiacRachunkow miesiac{AktualnaFirma.Id, rok_, miesiac_};
    auto& c = DataM->BrowseConnection.Physical();
    lbPodsumowanie->setText(payroll::PodsumowanieRachunkow(payroll::SumujRachunki(c, miesiac, true),
                                                           payroll::SumujRachunki(c, miesiac, false)));
    connect(BKsieguj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKsiegujClick(); }); });
    connect(BKsiegujWszystkie, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BKsiegujWszystkieClick(); }); });
}

TFRachunkiKsiegowanie::~TFRachunkiKsiegowanie()
{
    // The grid reads the dataset to its end.
    delete DBGrid;
}

void TFRachunkiKsiegowanie::odswiez()
{
    DBGrid->RefreshIt();
}

void TFRachunkiKsiegowanie::BKsiegujClick()
{
    payroll::PobierzStawkiZUS(QDate(rok_, miesiac_, 1));
    DBGrid->SynchronizeDataSet();
    if (const auto id = DBGrid->CurrentId())
        ZaksiegujRachunki(int(*id));
}

void TFRachunkiKsiegowanie::BKsiegujWszystkieClick()
{
    payroll::PobierzStawkiZUS(QDate(rok_, miesiac_, 1));
    DBGrid->SynchronizeDataSet();
    ZaksiegujRachunki(0);
}

bool TFRachunkiKsiegowanie::ZaksiegujRachunki(int id)
{
    auto& c = DataM->EditConnection.Physical();
    const payroll::TZdarzenieKsiegowania z =
        payroll::ZdarzenieKsiegowania(c, AktualnaFirma.Id, payroll::TDokumentyPlac::Rachunki);
    if (z.Id == 0) {
        // The event is the firm's own: set in the booking parameters, the
        // booking starts again.
        return UstawZdarzenieKsiegowania(
                   QStringLiteral("Zdefiniuj zdarzenie dla księgowania rachunków w konfiguracji !"),
                   [&c] {
                       return payroll::ZdarzenieKsiegowania(c, AktualnaFirma.Id, payroll::TDokumentyPlac::Rachunki).Id;
                   })
               && ZaksiegujRachunki(id);
    }
    const int typ = PayrollBookingType(*DataM, false);
    const TMiesiacRachunkow miesiac{AktualnaFirma.Id, rok_, miesiac_};
    const bool historia = OpcjeProgramu.Monitorowany(payroll::TypRachunkow);
    if (id != 0) {
        const QStringList inne = payroll::RachunkiZInnymiStawkami(c, miesiac, payroll::BiezaceStawkiZUS, id);
        if (!inne.isEmpty()) {
            PokazKomunikat(payroll::KomunikatRachunkuZInnymiStawkami(inne.first()), QStringLiteral("Uwaga !"),
                           MB_ICONWARNING | MB_OK);
            return false;
        }
        // The bill's row stays locked until the booking ends, whichever way.
        qx::db::Transaction t(c);
        const auto r = payroll::ZablokujRachunek(c, id, typ);
        if (!r) {
            t.rollback();
            return false;
        }
        if (r->Zaksiegowany
            && PokazKomunikat(QStringLiteral("Ten rachunek został już zaksięgowany.\r\n Czy chcesz go zaksięgować "
                                             "ponownie ?"),
                              QStringLiteral("Uwaga !"), MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2)
                   != IDYES) {
            t.rollback();
            return false;
        }
        TKsiegowanieAutomatyczne k;
        k.IdZdarzenia = z.Id;
        k.Zdarzenie = z.Opis;
        k.Data = r->Data;
        k.Numer = r->Numer;
        k.Kwota = r->Kwota;
        k.BezVAT = true;
        k.Kolumna = z.Kolumna;
        k.Kontrahent.Id = r->IdPracownika;
        k.Kontrahent.Rodzaj = QStringLiteral("P");
        const QString wpis = DodajZapisKsiegowany(*DataM, k, &DataM->EditCommand, false);
        if (!wpis.isEmpty() && wpis != u"0") {
            payroll::OznaczZaksiegowane(c, {id});
            if (historia)
                historiaRachunku(c, *r);
        }
        t.commit();
        odswiez();
        return true;
    }

    const QStringList inne = payroll::RachunkiZInnymiStawkami(c, miesiac, payroll::BiezaceStawkiZUS);
    if (!inne.isEmpty()) {
        PokazKomunikat(payroll::KomunikatRachunkowZInnymiStawkami(inne), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return false;
    }
    const int zaksiegowane = payroll::PoliczRachunki(c, miesiac, true);
    const int niezaksiegowane = payroll::PoliczRachunki(c, miesiac, false);
    payroll::TZbiorRachunkow zbior = payroll::TZbiorRachunkow::Niezaksiegowane;
    if (zaksiegowane > 0) {
        const int odpowiedz = PokazInformacje(
            QStringLiteral("Decyzja"), QString(),
            QStringLiteral("Ilość rachunków zaksięgowanych w bieżącym miesiącu : ") + QString::number(zaksiegowane)
                + QStringLiteral(".\r\nIlość rachunków niezaksięgowanych w bieżącym miesiącu : ")
                + QString::number(niezaksiegowane) + QStringLiteral(".\r\nW tej sytuacji zaksięguj : "),
            QString(), QStringLiteral("&Anuluj"), QStringLiteral("&Wszystkie"),
            niezaksiegowane > 0 ? QStringLiteral("Nie&zaksięgowane") : QString(), QStringLiteral("Już za&księgowane"), 0);
        if (odpowiedz == IDOK)
            zbior = payroll::TZbiorRachunkow::Wszystkie;
        else if (odpowiedz == IDNO)
            zbior = payroll::TZbiorRachunkow::Zaksiegowane;
        else if (odpowiedz != IDYES)
            return false;
    }
    const QList<payroll::TRachunekKsiegowany> rachunki = payroll::RachunkiDoKsiegowania(c, miesiac, zbior, typ);
    KontekstNowegoDW.Wyczysc();
    KontekstNowegoDW.IdZrodla = IdZrodlaDW(2);
    KontekstNowegoDW.IdZdarzenia = z.Id;
    KontekstNowegoDW.OpisPozycji = true;
    KontekstNowegoDW.Zaksieguj = true;
    KontekstNowegoDW.Opis1 = payroll::OpisDowoduRachunkow(rok_, miesiac_);
    QList<int> id_;
    for (const auto& r : rachunki) {
        KontekstNowegoDW.MyCreator.ListaOpisow << TPozycjeOpis{r.Numer, r.Kwota, 0};
        id_ << r.Id;
    }
    OstatnioDodanyRekord.clear();
    {
        // The document, its book entry, the bills' marks and their history
        // commit together: a failure on the way leaves no booked document
        // beside bills still open, so nothing is booked twice.
        qx::db::Transaction t(c);
        const QString dowod = AddRecordSimple(*DataM, 23, nullptr, &DataM->EditCommand, true, 0, true);
        if (!dowod.isEmpty() && !OstatnioDodanyRekord.isEmpty()) {
            payroll::OznaczZaksiegowane(c, id_);
            if (historia)
                for (const auto& r : rachunki)
                    historiaRachunku(c, r);
        }
        t.commit();
    }
    odswiez();
    return true;
}

} // namespace qx::payroll_ui
