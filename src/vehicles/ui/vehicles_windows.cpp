// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/vehicles_windows.h"
#include "book_browse_ui/summing/summing_dialog.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/forms/widgets.h"
#include "platform/db/connection.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include "vehicles/settlement.h"
#include "vehicles/vehicles.h"

#include <QApplication>
#include <QBoxLayout>
#include <QSet>
#include <algorithm>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QPalette>
#include <QTextEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::vehicles_ui {

namespace {

constexpr int KontekstRozliczeniaJazd = 1;

void pokazLinie(TFWyniki& w, const QList<qx::vehicles::LiniaRaportu>& linie)
{
    w.Memo->clear();
    const QColor kolor = QApplication::palette().color(QPalette::WindowText);
    for (const auto& l : linie) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, kolor, styl, 0, TNumeracja::Brak, Qt::AlignLeft);
    }
}

const QString WybierzUzytkownika = QStringLiteral("[Wybierz]");

qx::db::Connection& polaczenieEdycji(TCommand* polecenie)
{
    if (polecenie && polecenie->Connection)
        return polecenie->Connection->Physical();
    return DataM->EditConnection.Physical();
}

} // namespace

TFSamochodB::TFSamochodB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FSamochodB"));
    UstawTypObiektu(19);
    rozliczenie_ = KontekstOkna == KontekstRozliczeniaJazd;
    const QString tytul = rozliczenie_ ? QStringLiteral("Rozliczenie jazd") : QStringLiteral("Samochody");
    setWindowTitle(tytul);
    LBig->setText(tytul);
    BrowseDataSet.SqlSource = QStringLiteral("select id, marka, nr_rejestracyjny, zuzycie_paliwa, id_uzytkownika, "
                                             "typ_uzytkownika, id_firmy, ProcOdlVAT from rv_samochod");
    BrowseDataSet.SqlOrder = QStringLiteral("marka");
    auto* m = DBGrid->Model();
    m->SetCaption(QStringLiteral("marka"), QStringLiteral("Marka"));
    m->SetCaption(QStringLiteral("nr_rejestracyjny"), QStringLiteral("Numer rejestracyjny"));
    m->SetCaption(QStringLiteral("ProcOdlVAT"), QStringLiteral("% odl VAT"));
    m->SetKind(QStringLiteral("ProcOdlVAT"), BrowseModel::Kind::Money);
    m->SetKind(QStringLiteral("zuzycie_paliwa"), BrowseModel::Kind::Money);

    PanelOperacji = new QWidget(this);
    PanelOperacji->setObjectName(QStringLiteral("PanelOperacji"));
    auto* panel = new QHBoxLayout(PanelOperacji);
    TQXShortcutLabel* l = nullptr;
    const auto przycisk = [&](const QString& nazwa, const QString& tekst, const QString& skrot, Qt::Key klawisz) {
        TQXButton* b = DodajPrzyciskZeSkrotem(PanelOperacji, panel, tekst, skrot, 0, l);
        b->setObjectName(nazwa);
        connect(new QShortcut(QKeySequence(Qt::CTRL | klawisz), this), &QShortcut::activated, b, [this, b] {
            if (PanelOperacji->isVisible() && b->isEnabled())
                b->click();
        });
        return b;
    };
    BJazdy = przycisk(QStringLiteral("BJazdy"), QStringLiteral("Jazdy"), QStringLiteral("Ctrl+J"), Qt::Key_J);
    BKoszty = przycisk(QStringLiteral("BKoszty"), QStringLiteral("Koszty"), QStringLiteral("Ctrl+K"),
                       Qt::Key_K);
    BRozliczenieKosztow = przycisk(QStringLiteral("BRozliczenieKosztow"), QStringLiteral("Rozlicz koszty"),
                                   QStringLiteral("Ctrl+R"), Qt::Key_R);
    BObliczeniePrzebiegow = przycisk(QStringLiteral("BObliczeniePrzebiegow"), QStringLiteral("Oblicz &przebiegi"),
                                     QStringLiteral("Ctrl+P"), Qt::Key_P);
    BStawki = przycisk(QStringLiteral("BStawki"), QStringLiteral("Stawki za km"), QStringLiteral("Ctrl+S"),
                       Qt::Key_S);
    BKsieguj = przycisk(QStringLiteral("BKsieguj"), QStringLiteral("Księguj"), QStringLiteral("Ctrl+Z"),
                        Qt::Key_Z);
    BOperacje = przycisk(QStringLiteral("BOperacje"), QStringLiteral("&Operacje"), QStringLiteral("Ctrl+O"),
                         Qt::Key_O);
    panel->addStretch();
    OperacjeMenu = new QMenu(this);
    QAction* procent = OperacjeMenu->addAction(QStringLiteral("Ustaw % odliczenia VAT dla zaznaczonych samochodów"));
    if (auto* uklad = qobject_cast<QBoxLayout*>(layout()))
        uklad->insertWidget(uklad->count() - 1, PanelOperacji);
    PanelOperacji->setVisible(rozliczenie_);
    // Only a firm keeping the book in its working year books the costs.
    BKsieguj->setEnabled(AktualnaFirma.IdRodzaju == 1);

    connect(BJazdy, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BJazdyClick(); }); });
    connect(BKoszty, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKosztyClick(); }); });
    connect(BStawki, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BStawkiClick(); }); });
    connect(BRozliczenieKosztow, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BRozliczenieKosztowClick(); }); });
    connect(BObliczeniePrzebiegow, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BObliczeniePrzebiegowClick(); }); });
    connect(BKsieguj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKsiegujClick(); }); });
    connect(procent, &QAction::triggered, this,
            [this] { WykonajZKomunikatem([this] { miUstawOdliczenieVATClick(); }); });
    connect(BOperacje, &QAbstractButton::clicked, this,
            [this] { OperacjeMenu->popup(BOperacje->mapToGlobal(QPoint(0, 0))); });
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { poWierszach(true); });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { poWierszach(false); });
    poWierszach(false);
}

void TFSamochodB::poWierszach(bool sa)
{
    for (TQXButton* b : {BJazdy, BKoszty, BRozliczenieKosztow, BObliczeniePrzebiegow})
        b->setEnabled(sa);
}

void TFSamochodB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    BrowseDataSet.SqlMainFilter = QStringLiteral("abs(ID_FIRMY) = :firmaSamochodow");
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaSamochodow"), AktualnaFirma.Id);
}

void TFSamochodB::BJazdyClick()
{
    if (const auto id = DBGrid->CurrentId())
        OpenBrowser(21, static_cast<int>(*id), nullptr, IndeksObrazka);
}

void TFSamochodB::BKosztyClick()
{
    if (const auto id = DBGrid->CurrentId())
        OpenBrowser(103, static_cast<int>(*id), nullptr, IndeksObrazka);
}

QString TFSamochodB::PobierzUzytkownikaSamochodu() const
{
    if (!DataM)
        return {};
    return qx::vehicles::NazwaUzytkownika(DataM->EditConnection.Physical(),
                                          DBGrid->FieldValue(QStringLiteral("typ_uzytkownika")).toString().trimmed(),
                                          DBGrid->FieldValue(QStringLiteral("id_uzytkownika")).toInt())
        .value_or(QString());
}

qx::vehicles::NaglowekRaportu TFSamochodB::naglowek() const
{
    return {AktualnaFirma.NazwaPelna,
            DBGrid->FieldValue(QStringLiteral("marka")).toString().trimmed() + u' '
                + DBGrid->FieldValue(QStringLiteral("nr_rejestracyjny")).toString().trimmed(),
            PobierzUzytkownikaSamochodu(), Currency::fromStored(DBGrid->FieldValue(QStringLiteral("zuzycie_paliwa")))};
}

void TFSamochodB::BRozliczenieKosztowClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Jazd.RozlKoszt"));
    const auto id = DBGrid->CurrentId();
    if (!id || !DataM)
        return;
    const auto miesiace =
        qx::vehicles::RozliczenieKosztow(DataM->EditConnection.Physical(), static_cast<int>(*id), AktualnyMiesiac);
    TFWyniki& w = Wyniki();
    w.setWindowTitle(QStringLiteral("Rozliczenie kosztów używania samochodu"));
    pokazLinie(w, qx::vehicles::RaportRozliczeniaKosztow(naglowek(), AktualnyMiesiac, miesiace));
    const QString wyslij = QStringLiteral("RV.Fm.Op.Jazd.RozlKoszt.WysylEx");
    w.UstawUprawnieniaIPokaz(wyslij, wyslij, QStringLiteral("RV.Fm.Op.Jazd.RozlKoszt.Druk"));
}

void TFSamochodB::BObliczeniePrzebiegowClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Jazd.ObliczPrzeb"));
    const auto id = DBGrid->CurrentId();
    if (!id || !DataM)
        return;
    const QString tytul = QStringLiteral("Obliczenie przebiegów samochodu");
    QDate od = AktualnyMiesiac;
    QDate doDnia = AktualnyKoniecMiesiaca;
    if (qx::book_browse_ui::WybierzZakresDat(this, tytul, od, doDnia) != mrOk)
        return;
    const auto przebiegi =
        qx::vehicles::ObliczeniePrzebiegow(DataM->EditConnection.Physical(), static_cast<int>(*id), od, doDnia);
    TFWyniki& w = Wyniki();
    w.setWindowTitle(tytul);
    pokazLinie(w, qx::vehicles::RaportPrzebiegow(naglowek(), od, doDnia, przebiegi));
    w.Pokaz();
}

void TFSamochodB::BKsiegujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Jazd.Ksieg"));
    const auto id = DBGrid->CurrentId();
    if (!id || !DataM)
        return;
    auto& c = DataM->EditConnection.Physical();
    const Currency kwota =
        qx::vehicles::DoZaksiegowania(qx::vehicles::RozliczenieKosztow(c, static_cast<int>(*id), AktualnyMiesiac));
    const auto zdarzenie = qx::vehicles::ZdarzenieKosztowSamochodu(c, AktualnaFirma.Id);
    if (!zdarzenie) {
        PokazKomunikat(QStringLiteral("Zdefiniuj zdarzenie dla księgowania kosztów samochodu !"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    TKsiegowanieAutomatyczne k;
    k.IdZdarzenia = zdarzenie->Id;
    k.Zdarzenie = zdarzenie->Opis;
    k.Kolumna = zdarzenie->Kolumna;
    k.BezVAT = true;
    k.Kwota = kwota;
    k.Data = AktualnyKoniecMiesiaca;
    k.Kontrahent.Id = DBGrid->FieldValue(QStringLiteral("id_uzytkownika")).toInt();
    k.Kontrahent.Rodzaj =
        DBGrid->FieldValue(QStringLiteral("typ_uzytkownika")).toString().trimmed() == QStringLiteral("P")
            ? QStringLiteral("P")
            : QStringLiteral("W");
    DodajZapisKsiegowany(*DataM, k, Polecenie, true);
}

void TFSamochodB::miUstawOdliczenieVATClick()
{
    const QSet<qint64> zaznaczone = DBGrid->MarkedIds();
    if (zaznaczone.isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie zaznaczono żadnego samochodu "), QStringLiteral("Uwaga"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    TFSamochodOdliczenieVAT pytanie(this);
    if (pytanie.exec() != mrOk || !DataM)
        return;
    const Currency procent = pytanie.Procent();
    QList<qint64> id(zaznaczone.begin(), zaznaczone.end());
    std::sort(id.begin(), id.end());
    qx::vehicles::UstawProcentOdliczeniaVAT(DataM->EditConnection.Physical(), id, procent);
    TZbiorTypow listy;
    listy.Dodaj(19);
    RefreshBrowsers(listy, true);
}

TFSamochodOdliczenieVAT::TFSamochodOdliczenieVAT(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FSamochodOdliczenieVAT"));
    setWindowTitle(QStringLiteral("% odliczenia VAT dla samochodów"));
    auto* f = new QFormLayout(Klient);
    EStopienOdliczeniaVAT = new TQXNumEdit(Klient);
    EStopienOdliczeniaVAT->setObjectName(QStringLiteral("EStopienOdliczeniaVAT"));
    f->addRow(QStringLiteral("Stopień odliczenia VAT dla kosztów samochodu"), EStopienOdliczeniaVAT);
}

Currency TFSamochodOdliczenieVAT::Procent() const
{
    return EStopienOdliczeniaVAT->Kwota();
}

void TFSamochodOdliczenieVAT::BOKClick()
{
    if (Procent() > Currency::fromWhole(100) || Procent() < Currency())
        throw EMessOut(EStopienOdliczeniaVAT, nullptr,
                       QStringLiteral("Procent VAT do odliczenia musi mieścić się w przedziale od 0 do 100."), QString(), 0);
}

void TFSamochodB::BStawkiClick()
{
    OpenBrowser(20, 0, nullptr, IndeksObrazka);
}

TFSamochod::TFSamochod(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FSamochod"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* f = new QFormLayout;
    EMarka = new QLineEdit(Klient);
    EMarka->setObjectName(QStringLiteral("EMarka"));
    EMarka->setMaxLength(30);
    ENrRejestracyjny = new QLineEdit(Klient);
    ENrRejestracyjny->setObjectName(QStringLiteral("ENrRejestracyjny"));
    ENrRejestracyjny->setMaxLength(20);
    EPojemnoscSilnika = new QLineEdit(Klient);
    EPojemnoscSilnika->setObjectName(QStringLiteral("EPojemnoscSilnika"));
    EPojemnoscSilnika->setValidator(new QIntValidator(0, 99999, EPojemnoscSilnika));
    EZuzyciePaliwa = new TQXNumEdit(Klient);
    EZuzyciePaliwa->setObjectName(QStringLiteral("EZuzyciePaliwa"));
    EProcOdlVAT = new TQXNumEdit(Klient);
    EProcOdlVAT->setObjectName(QStringLiteral("EProcOdlVAT"));
    f->addRow(QStringLiteral("Marka"), EMarka);
    f->addRow(QStringLiteral("Nr rejestracyjny"), ENrRejestracyjny);
    f->addRow(QStringLiteral("Poj. silnika [ cm3 ]"), EPojemnoscSilnika);
    f->addRow(QStringLiteral("Zużycie paliwa [ l/100 km ]"), EZuzyciePaliwa);
    f->addRow(QStringLiteral("% odliczenia VAT"), EProcOdlVAT);
    f->addRow(QString(), new QLabel(QStringLiteral("(obowiązujący od 1.04.2014)"), Klient));
    uklad->addLayout(f);

    auto* grupa = new QGroupBox(QStringLiteral(" Użytkownik "), Klient);
    auto* g = new QVBoxLayout(grupa);
    auto* wybor = new QHBoxLayout;
    EUzytkownik = new QLabel(WybierzUzytkownika, grupa);
    EUzytkownik->setObjectName(QStringLiteral("EUzytkownik"));
    BUzytkownik = new QToolButton(grupa);
    BUzytkownik->setObjectName(QStringLiteral("BUzytkownik"));
    BUzytkownik->setText(QStringLiteral("..."));
    BUzytkownik->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    wybor->addWidget(EUzytkownik, 1);
    wybor->addWidget(BUzytkownik);
    g->addLayout(wybor);
    auto* typ = new QGroupBox(QStringLiteral("Typ"), grupa);
    auto* t = new QHBoxLayout(typ);
    BUdzialowiec = new QRadioButton(QStringLiteral("Właściciel"), typ);
    BUdzialowiec->setObjectName(QStringLiteral("BUdzialowiec"));
    BPracownik = new QRadioButton(QStringLiteral("Pracownik"), typ);
    BPracownik->setObjectName(QStringLiteral("BPracownik"));
    BUdzialowiec->setChecked(true);
    t->addWidget(BUdzialowiec);
    t->addWidget(BPracownik);
    g->addWidget(typ);
    uklad->addWidget(grupa);

    LabelName->setText(QString());
    connect(EMarka, &QLineEdit::textChanged, LName, &QLabel::setText);
    connect(BUdzialowiec, &QRadioButton::clicked, this, [this] { TypClick(); });
    connect(BPracownik, &QRadioButton::clicked, this, [this] { TypClick(); });
    connect(BUzytkownik, &QToolButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BUzytkownikClick(); }); });

    InsertCommand = QStringLiteral(
        "insert into rv_samochod (ID_Firmy, Marka, Pojemnosc_silnika, Nr_rejestracyjny, Zuzycie_Paliwa, "
        "Typ_Uzytkownika, ID_Uzytkownika, ProcOdlVAT) values (:ID_Firmy, :Marka, :Pojemnosc_silnika, "
        ":Nr_rejestracyjny, :Zuzycie_Paliwa, :Typ_Uzytkownika, :ID_Uzytkownika, :ProcOdlVAT) returning ID");
    UpdateCommand = QStringLiteral(
        "update rv_samochod set Marka = :Marka, Pojemnosc_silnika = :Pojemnosc_silnika, "
        "Nr_rejestracyjny = :Nr_rejestracyjny, Zuzycie_Paliwa = :Zuzycie_Paliwa, Typ_Uzytkownika = :Typ_Uzytkownika, "
        "ID_Uzytkownika = :ID_Uzytkownika, ProcOdlVAT = :ProcOdlVAT where ID = :ID");
    IdZZapytania = true;
}

void TFSamochod::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Zmiana danych samochodu"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        EMarka->setText(Rekord->FieldByName(QStringLiteral("MARKA")).AsString().trimmed());
        ENrRejestracyjny->setText(Rekord->FieldByName(QStringLiteral("NR_REJESTRACYJNY")).AsString().trimmed());
        EPojemnoscSilnika->setText(QString::number(Rekord->FieldByName(QStringLiteral("POJEMNOSC_SILNIKA")).AsInteger()));
        EZuzyciePaliwa->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("ZUZYCIE_PALIWA")).Value()));
        EProcOdlVAT->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("PROCODLVAT")).Value()));
        typ_ = Rekord->FieldByName(QStringLiteral("TYP_UZYTKOWNIKA")).AsString().trimmed();
        idUzytkownika_ = Rekord->FieldByName(QStringLiteral("ID_UZYTKOWNIKA")).AsInteger();
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowego samochodu"));
        EPojemnoscSilnika->setText(QStringLiteral("0"));
        EZuzyciePaliwa->UstawKwote(Currency());
        EProcOdlVAT->UstawKwote(Currency());
        typ_ = QStringLiteral("W");
        idUzytkownika_ = 0;
    }
    LName->setText(EMarka->text());
    (typ_ == QStringLiteral("P") ? BPracownik : BUdzialowiec)->setChecked(true);
    EUzytkownik->setText(WybierzUzytkownika);
    if (idUzytkownika_ > 0)
        pokazUzytkownika();
    EMarka->setFocus();
}

void TFSamochod::pokazUzytkownika()
{
    if (const auto nazwa = qx::vehicles::NazwaUzytkownika(polaczenieEdycji(Polecenie), typ_, idUzytkownika_))
        EUzytkownik->setText(*nazwa);
}

void TFSamochod::TypClick()
{
    const QString typ = BPracownik->isChecked() ? QStringLiteral("P") : QStringLiteral("W");
    if (typ == typ_)
        return;
    typ_ = typ;
    idUzytkownika_ = 0;
    EUzytkownik->setText(WybierzUzytkownika);
}

void TFSamochod::BUzytkownikClick()
{
    const int typ = BPracownik->isChecked() ? 45 : 1;
    const int id = SelectFromBrowser(typ, QString::number(idUzytkownika_), Polecenie, false, 0, nullptr).toInt();
    if (id <= 0)
        return;
    idUzytkownika_ = id;
    pokazUzytkownika();
}

void TFSamochod::BOKClick()
{
    if (EProcOdlVAT->Kwota() > Currency::fromWhole(100) || EProcOdlVAT->Kwota() < Currency())
        throw EMessOut(EProcOdlVAT, nullptr, QStringLiteral("Procent VAT do odliczenia musi mieścić się w przedziale od 0 do 100."),
                       QString(), 0);
}

void TFSamochod::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_Firmy")).Value = AktualnaFirma.Id;
    p.ParamByName(QStringLiteral("Marka")).Value = EMarka->text();
    p.ParamByName(QStringLiteral("Nr_rejestracyjny")).Value = ENrRejestracyjny->text();
    p.ParamByName(QStringLiteral("Pojemnosc_silnika")).Value = EPojemnoscSilnika->text().toInt();
    p.ParamByName(QStringLiteral("Zuzycie_Paliwa")).Value =
        qlonglong(qx::vehicles::ZuzycieDoZapisu(EZuzyciePaliwa->Kwota()).raw());
    p.ParamByName(QStringLiteral("Typ_Uzytkownika")).Value = typ_;
    p.ParamByName(QStringLiteral("ID_Uzytkownika")).Value = idUzytkownika_;
    p.ParamByName(QStringLiteral("ProcOdlVAT")).Value = qlonglong(EProcOdlVAT->Kwota().raw());
    TZbiorTypow powiazane;
    powiazane.Dodaj(83);
    RefreshBrowsers(powiazane, false);
}

void registerVehicleTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(19, [](QObject* owner) { return new TFSamochodB(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(19, [](QObject* owner) { return new TFSamochod(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::vehicles_ui
