// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "framework/browser/type_set.h"
#include "dictionaries/address_card.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/dispatch/record_services.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "payroll/employees.h"
#include "payroll_ui/employee_windows.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qx::payroll_ui {

namespace {

using dictionaries_ui::PoleTekstowe;

struct PoleTekstu {
    QLineEdit* TFPracownik::*pole;
    const char* kolumna;
};
// The text columns of the card and their edits.
const PoleTekstu PolaTekstu[] = {
    {&TFPracownik::ENrEwidencyjny, "NR_EWIDENCYJNY"},     {&TFPracownik::ENazwisko, "NAZWISKO"},
    {&TFPracownik::ENazwiskoRodowe, "NAZWISKO_RODOWE"},   {&TFPracownik::EImie1, "IMIE_1"},
    {&TFPracownik::EImie2, "IMIE_2"},                     {&TFPracownik::EImieOjca, "IMIE_OJCA"},
    {&TFPracownik::EImieMatki, "IMIE_MATKI"},             {&TFPracownik::ENazwiskoRodoweMatki, "NAZWISKO_MATKI"},
    {&TFPracownik::EMiejsceUrodzenia, "MIEJSCE_URODZ"},   {&TFPracownik::EPesel, "PESEL"},
    {&TFPracownik::ENip, "NIP"},                          {&TFPracownik::EDowod, "DOWOD"},
    {&TFPracownik::EWydany, "WYDANY"},                    {&TFPracownik::EPaszport, "PASZPORT"},
    {&TFPracownik::EObywatelstwo, "RV_OBYWATELSTWO"},     {&TFPracownik::EKodObywatelstwa, "RV_KOD_OBYWATELSTWA"},
};

QString tekstPolecenia(bool pierwszyZapis)
{
    QStringList zmiany;
    for (const PoleTekstu& p : PolaTekstu)
        zmiany << QStringLiteral("%1 = :%1").arg(QLatin1String(p.kolumna));
    zmiany << QStringLiteral("RV_DATA_URODZENIA = :RV_DATA_URODZENIA") << QStringLiteral("RV_DATA_WYDANIA = :RV_DATA_WYDANIA")
           << QStringLiteral("PLEC = :PLEC") << QStringLiteral("RV_TYP_EWIDENCJI = :RV_TYP_EWIDENCJI")
           << QStringLiteral("ID_RACHUNKU = :ID_RACHUNKU");
    // The shared table's state columns are named by the first save only.
    if (pierwszyZapis)
        zmiany << QStringLiteral("SEMAFOR = 0") << QStringLiteral("FLAGA_STANU = 0")
               << QStringLiteral("ID_UZYTKOWNIKA = :ID_UZYTKOWNIKA") << QStringLiteral("DOS_KOD = NULL");
    return QStringLiteral("update PRACOWNIK set ") + zmiany.join(QStringLiteral(", "))
           + QStringLiteral(" where ID_PRACOWNIKA = :ID");
}

} // namespace

TFPracownik::TFPracownik(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FPracownik"));
    LabelName->setText(QStringLiteral("Nazwisko i imię"));
    auto* uklad = new QVBoxLayout(Klient);
    Strony = new QTabWidget(Klient);
    uklad->addWidget(Strony);
    TabDaneOsobowe = zbudujDaneOsobowe();
    Strony->addTab(TabDaneOsobowe, QStringLiteral("Dane o&sobowe"));

    TabKontaIUdzialy = new QWidget(Strony);
    auto* k = new QVBoxLayout(TabKontaIUdzialy);
    FrKonta1 = new dictionaries_ui::TFrKonta(TabKontaIUdzialy);
    k->addWidget(FrKonta1);
    // The default account only with its right; the frame then marks it.
    QObject::disconnect(FrKonta1->BDomyslne, &QAbstractButton::clicked, FrKonta1, nullptr);
    connect(FrKonta1->BDomyslne, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { FrKonta1BDomyslneClick(); }); });
    Strony->addTab(TabKontaIUdzialy, QStringLiteral("K&onta"));

    TabAdresyZ = new QWidget(Strony);
    auto* a = new QVBoxLayout(TabAdresyZ);
    frAdresy = new TFrBrowser(TabAdresyZ);
    frAdresy->TypObiektu = 50;
    a->addWidget(frAdresy);
    Strony->addTab(TabAdresyZ, QStringLiteral("A&dresy"));

    tbEDeklaracje = zbudujEDeklaracje();
    Strony->addTab(tbEDeklaracje, QStringLiteral("E - deklaracje"));

    tbNotatki = new QWidget(Strony);
    auto* n = new QVBoxLayout(tbNotatki);
    frNotatki = new TFrBrowser(tbNotatki);
    frNotatki->TypObiektu = 133;
    n->addWidget(frNotatki);
    Strony->addTab(tbNotatki, QStringLiteral("No&tatki"));

    BDaneRejestracyjne = new TQXButton(QStringLiteral("Dane rejestracyjne"), this);
    BDaneRejestracyjne->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    if (auto* pasek = qobject_cast<QBoxLayout*>(BOK->parentWidget() ? BOK->parentWidget()->layout() : nullptr))
        pasek->insertWidget(0, BDaneRejestracyjne);
    connect(BDaneRejestracyjne, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BDaneRejestracyjneClick(); }); });

    // The addresses and notes of the employee, on the card's command.
    auto ustawAdres = [this] {
        TypFormatkiAdresu = WariantAdresuPracownika;
        IdWlascicielaAdresu = PobierzIdObiektu();
        NazwaWlascicielaAdresu = NazwaPracownika();
        RodzajAdresuPracownika = QStringLiteral("Z");
    };
    ZastapPrzyciskiRamki(
        this, frAdresy, [this, ustawAdres] { ustawAdres(); frAdresy->BInsertClick(); },
        [this, ustawAdres] { ustawAdres(); frAdresy->BUpdateClick(); }, [this] { frAdresy->BDelClick(); });
    auto ustawNotatke = [this] { TListaParametrow::Dodaj(QStringLiteral("IDPracownika"), PobierzIdObiektu()); };
    ZastapPrzyciskiRamki(
        this, frNotatki, [this, ustawNotatke] { ustawNotatke(); frNotatki->BInsertClick(); },
        [this, ustawNotatke] { ustawNotatke(); frNotatki->BUpdateClick(); },
        [this, ustawNotatke] { ustawNotatke(); frNotatki->BDelClick(); });

    InsertCommand = tekstPolecenia(true);
    UpdateCommand = tekstPolecenia(false);
}

QWidget* TFPracownik::zbudujDaneOsobowe()
{
    auto* w = new QWidget(Strony);
    auto* g = new QGridLayout(w);
    ENrEwidencyjny = PoleTekstowe(w, 30);
    ENazwisko = PoleTekstowe(w, 40);
    ENazwiskoRodowe = PoleTekstowe(w, 40);
    EImie1 = PoleTekstowe(w, 30);
    EImie2 = PoleTekstowe(w, 30);
    EImieOjca = PoleTekstowe(w, 30);
    EImieMatki = PoleTekstowe(w, 30);
    ENazwiskoRodoweMatki = PoleTekstowe(w, 40);
    EMiejsceUrodzenia = PoleTekstowe(w, 20);
    EDataUrodzenia = new TQXDateEdit(w);
    EPesel = PoleTekstowe(w, 11);
    EPesel->installEventFilter(this);
    ENip = PoleTekstowe(w, 13);
    EDowod = PoleTekstowe(w, 20);
    EWydany = PoleTekstowe(w, 50);
    EDataWydania = new TQXDateEdit(w);
    EPaszport = PoleTekstowe(w, 20);
    auto* lewa = new QFormLayout;
    lewa->addRow(QStringLiteral("Nr Ewidencyjny"), ENrEwidencyjny);
    lewa->addRow(QStringLiteral("Nazwisko"), ENazwisko);
    lewa->addRow(QStringLiteral("Nazwisko rodowe"), ENazwiskoRodowe);
    lewa->addRow(QStringLiteral("Imię"), EImie1);
    lewa->addRow(QStringLiteral("Drugie imię"), EImie2);
    lewa->addRow(QStringLiteral("Imię ojca"), EImieOjca);
    lewa->addRow(QStringLiteral("Imię matki"), EImieMatki);
    lewa->addRow(QStringLiteral("Nazwisko rodowe matki"), ENazwiskoRodoweMatki);
    lewa->addRow(QStringLiteral("Miejsce urodzenia"), EMiejsceUrodzenia);
    lewa->addRow(QStringLiteral("Data urodzenia"), EDataUrodzenia);
    auto* prawa = new QFormLayout;
    auto* plec = new QGroupBox(QStringLiteral("Płeć"), w);
    auto* p = new QHBoxLayout(plec);
    BMezczyzna = new QRadioButton(QStringLiteral("Mężczyzna"), plec);
    BKobieta = new QRadioButton(QStringLiteral("Kobieta"), plec);
    p->addWidget(BMezczyzna);
    p->addWidget(BKobieta);
    BMezczyzna->setChecked(true);
    prawa->addRow(plec);
    prawa->addRow(QStringLiteral("PESEL"), EPesel);
    prawa->addRow(QStringLiteral("NIP"), ENip);
    prawa->addRow(QStringLiteral("Dowód"), EDowod);
    prawa->addRow(QStringLiteral("Wydany"), EWydany);
    prawa->addRow(QStringLiteral("Data wydania"), EDataWydania);
    prawa->addRow(QStringLiteral("Paszport"), EPaszport);
    auto* obywatelstwo = new QGroupBox(QStringLiteral("Posiadane obywatelstwa"), w);
    auto* o = new QGridLayout(obywatelstwo);
    EObywatelstwo = PoleTekstowe(obywatelstwo, 199);
    EKodObywatelstwa = PoleTekstowe(obywatelstwo, 199);
    btnObywatelstwo = new QPushButton(QStringLiteral("..."), obywatelstwo);
    btnObywatelstwo->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    QXFolderBtn4 = new QPushButton(QStringLiteral("X"), obywatelstwo);
    o->addWidget(EObywatelstwo, 0, 0);
    o->addWidget(btnObywatelstwo, 0, 1);
    o->addWidget(QXFolderBtn4, 0, 2);
    o->addWidget(EKodObywatelstwa, 1, 0);
    prawa->addRow(obywatelstwo);
    auto* typ = new QGroupBox(QStringLiteral("Numer identyfikacyjny dla celów podatkowych"), w);
    auto* t = new QHBoxLayout(typ);
    rgNIP = new QRadioButton(QStringLiteral("NIP"), typ);
    rgPESEL = new QRadioButton(QStringLiteral("PESEL"), typ);
    t->addWidget(rgNIP);
    t->addWidget(rgPESEL);
    rgNIP->setChecked(true);
    prawa->addRow(typ);
    g->addLayout(lewa, 0, 0);
    g->addLayout(prawa, 0, 1);

    for (QLineEdit* e : {ENazwisko, EImie1, ENazwiskoRodowe, ENazwiskoRodoweMatki})
        connect(e, &QLineEdit::textChanged, this, [this] { LName->setText(NazwaPracownika()); });
    EDataUrodzenia->Wpisano = [this](const QDate&) { datyZmienione(); };
    EDataWydania->Wpisano = [this](const QDate&) { datyZmienione(); };
    connect(EDowod, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty() && EObywatelstwo->text().isEmpty())
            EObywatelstwo->setText(QStringLiteral("polskie"));
    });
    connect(btnObywatelstwo, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { btnObywatelstwoClick(); }); });
    connect(QXFolderBtn4, &QPushButton::clicked, this, [this] {
        EObywatelstwo->clear();
        EKodObywatelstwa->clear();
    });
    return w;
}

QWidget* TFPracownik::zbudujEDeklaracje()
{
    auto* w = new QWidget(Strony);
    auto* u = new QVBoxLayout(w);
    auto* rodzaje = new QGroupBox(QStringLiteral("Używaj następujących e-deklaracji (jeśli dotyczy)"), w);
    auto* r = new QVBoxLayout(rodzaje);
    cbNIP3 = new QCheckBox(QStringLiteral("NIP-3"), rodzaje);
    cbPIT11 = new QCheckBox(QStringLiteral("PIT-11"), rodzaje);
    cbPIT40 = new QCheckBox(QStringLiteral("PIT-40"), rodzaje);
    for (QCheckBox* c : {cbNIP3, cbPIT11, cbPIT40})
        r->addWidget(c);
    u->addWidget(rodzaje);
    cbDrukujUID = new QCheckBox(QStringLiteral("Na wydruku deklaracji w polu uwag drukuj nr referencyjny UID"), w);
    cbZapisaneJakoGotowe = new QCheckBox(QStringLiteral("Zapisywane deklaracje od razu traktuj jako gotowe do podpisania"), w);
    cbDrukujNaglowekUPO = new QCheckBox(QStringLiteral("W nagłówku UPO drukuj nazwisko pracownika, typ deklaracji i okres"), w);
    cbDrukujUPO = new QCheckBox(QStringLiteral("Drukuj UPO razem z deklaracją"), w);
    for (QCheckBox* c : {cbDrukujUID, cbZapisaneJakoGotowe, cbDrukujNaglowekUPO, cbDrukujUPO})
        u->addWidget(c);
    auto* dokad = new QGroupBox(QStringLiteral("Nowoutworzone deklaracje :"), w);
    auto* d = new QVBoxLayout(dokad);
    rbSerwerTestowy = new QRadioButton(QStringLiteral("wysyłaj na serwer testowy"), dokad);
    rbSerwerProdukcyjny = new QRadioButton(QStringLiteral("wysyłaj na serwer Ministerstwa Finansów \"produkcyjny\""), dokad);
    d->addWidget(rbSerwerTestowy);
    d->addWidget(rbSerwerProdukcyjny);
    u->addWidget(dokad);
    u->addStretch();
    return w;
}

QString TFPracownik::NazwaPracownika() const
{
    return ENazwisko->text() + u' ' + EImie1->text();
}

qx::db::Connection& TFPracownik::polaczenie() const
{
    return Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : DataM->EditConnection.Physical();
}

void TFPracownik::datyZmienione()
{
    EPesel->setText(payroll::PeselZDaty(EPesel->text(), EDataUrodzenia->Data()));
}

void TFPracownik::btnObywatelstwoClick()
{
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Obywatelstwo"));
    QStringList zaznaczone;
    const QString wybrany = SelectFromBrowser(39, QString(), Polecenie, false, 0, &zaznaczone);
    if (wybrany.isEmpty() || wybrany == QLatin1String("0"))
        return;
    const QStringList symbole = zaznaczone.size() > 1 ? zaznaczone : QStringList{wybrany};
    QStringList nazwy;
    for (const QString& s : symbole) {
        auto r = polaczenie().exec(QStringLiteral("select NAZWA from KRAJE where SYM_KRAJU = ?"),
                                   qx::db::Params(QVariantList{s}));
        if (!r.eof())
            nazwy << r.value(0).toString();
    }
    EKodObywatelstwa->setText(symbole.join(u','));
    EObywatelstwo->setText(nazwy.join(u','));
}

void TFPracownik::FrKonta1BDomyslneClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.Prac.Edy.RachBank.UstDom"), true, 0);
    FrKonta1->BDomyslneClick();
}

bool TFPracownik::eventFilter(QObject* o, QEvent* e)
{
    // The first entry of a new employee's PESEL: typing goes on after the
    // date digits instead of replacing them.
    if (o == EPesel && e->type() == QEvent::FocusIn && kursorPesel_) {
        kursorPesel_ = false;
        QTimer::singleShot(0, EPesel, [e = EPesel] {
            if (e->selectedText().size() >= 2) {
                e->deselect();
                e->setCursorPosition(int(e->text().size()));
            }
        });
    }
    return TFFormatkaEdit::eventFilter(o, e);
}

void TFPracownik::BDaneRejestracyjneClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.Prac.DanRejPrac"), true, 0);
    TListaParametrow::Dodaj(QStringLiteral("IDPracownika"), PobierzIdObiektu());
    TListaParametrow::Dodaj(QStringLiteral("NazwaPracownika"), NazwaPracownika());
    const bool jest = !polaczenie()
                           .exec(QStringLiteral("select ID_PRACOWNIKA from RV_DANE_PRACOWNIKA where ID_PRACOWNIKA = ?"),
                                 qx::db::Params(QVariantList{PobierzIdObiektu()}))
                           .eof();
    if (jest)
        EditRecord(*DataM, 51, nullptr, Polecenie, false, QString::number(PobierzIdObiektu()), false);
    else
        AddRecord(*DataM, 51, nullptr, Polecenie, false, false);
}

void TFPracownik::przygotujListy()
{
    const int id = PobierzIdObiektu();
    FrKonta1->Ustaw(dictionaries::TypRachunkuPracownika, id, Polecenie);
    if (BrowseModel* m = FrKonta1->DBGrid->Model())
        m->SetHint(QStringLiteral("ZWROT"), QStringLiteral("Rachunek osobisty-konto do zwrotu podatku dochodowego"));
    UstawListeRamki(frAdresy, Polecenie,
                    QStringLiteral("select ID_ADRESY_PRAC, MIEJSCOWOSC, KOD_POCZTOWY, ULICA, NR_DOMU, NR_LOKALU, RV_DATA_OD, "
                                   "RV_DATA_DO, TYP_ADRESU from ADRESY_PRACOWNIKA"),
                    QStringLiteral("ID_PRACOWNIKA = :pracownik"), QStringLiteral("ID_ADRESY_PRAC"),
                    QStringLiteral("RV_DATA_OD"), {{QStringLiteral("pracownik"), id}});
    UstawListeRamki(frNotatki, Polecenie,
                    QStringLiteral("select ID, DATAOD, DATADO, TYP, OPIS from RV_PRACOWNIK_NOTATKI"),
                    QStringLiteral("IDPRACOWNIKA = :pracownik"), QStringLiteral("ID"), QStringLiteral("DATAOD"),
                    {{QStringLiteral("pracownik"), id}});
    for (TFrBrowser* f : {frAdresy, frNotatki}) {
        try {
            f->DBGrid->Init();
        } catch (const std::exception&) {
            // A list that cannot be read shows empty.
        }
    }
    dictionaries_ui::UstawKolumnyListy(frAdresy->DBGrid,
                                       {{QStringLiteral("RV_DATA_OD"), QStringLiteral("Od dnia"), 0},
                                        {QStringLiteral("RV_DATA_DO"), QStringLiteral("Do dnia"), 0},
                                        {QStringLiteral("MIEJSCOWOSC"), QStringLiteral("Miasto"), 200},
                                        {QStringLiteral("KOD_POCZTOWY"), QStringLiteral("Kod Pocztowy"), 0},
                                        {QStringLiteral("ULICA"), QStringLiteral("Ulica"), 0},
                                        {QStringLiteral("NR_DOMU"), QStringLiteral("Nr domu"), 0},
                                        {QStringLiteral("NR_LOKALU"), QStringLiteral("Nr mieszkania"), 0},
                                        {QStringLiteral("TYP_ADRESU"), QStringLiteral("Typ"), 15}});
    dictionaries_ui::UstawKolumnyListy(frNotatki->DBGrid, {{QStringLiteral("DATAOD"), QStringLiteral("Od "), 0},
                                                           {QStringLiteral("DATADO"), QStringLiteral("Do "), 0},
                                                           {QStringLiteral("TYP"), QStringLiteral("Typ"), 0},
                                                           {QStringLiteral("OPIS"), QStringLiteral("Treść notatki"), 0}});
}

void TFPracownik::wczytaj()
{
    for (const PoleTekstu& p : PolaTekstu)
        (this->*p.pole)->setText(Rekord->FieldByName(QString::fromLatin1(p.kolumna)).AsString());
    EDataUrodzenia->UstawDate(Rekord->FieldByName(QStringLiteral("RV_DATA_URODZENIA")).AsDate());
    EDataWydania->UstawDate(Rekord->FieldByName(QStringLiteral("RV_DATA_WYDANIA")).AsDate());
    BMezczyzna->setChecked(Rekord->FieldByName(QStringLiteral("PLEC")).AsString() == QStringLiteral("Mężczyzna"));
    (Rekord->FieldByName(QStringLiteral("RV_TYP_EWIDENCJI")).AsInteger() == 1 ? rgPESEL : rgNIP)->setChecked(true);
    FrKonta1->IdDomyslnegoRachunku = Rekord->FieldByName(QStringLiteral("ID_RACHUNKU")).AsInteger();
}

void TFPracownik::PrepareForm(bool)
{
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    EDataUrodzenia->Resetuj();
    EDataWydania->Resetuj();
    if (edycja) {
        setWindowTitle(QStringLiteral("Edycja danych pracownika"));
        kursorPesel_ = false;
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        wczytaj();
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowego pracownika"));
        kursorPesel_ = true;
        // The placeholder row belongs to the add's transaction.
        UstawIdObiektu(WstawRekordZastepczy(*Polecenie, 45));
        for (const PoleTekstu& p : PolaTekstu)
            (this->*p.pole)->clear();
        EDataUrodzenia->UstawDate(QDate(AktualnyRok ? AktualnyRok : QDate::currentDate().year(), 1, 1));
        EDataWydania->UstawDate(QDate(AktualnyRok ? AktualnyRok : QDate::currentDate().year(), 1, 1));
        BMezczyzna->setChecked(true);
        rgNIP->setChecked(true);
        ENrEwidencyjny->setText(payroll::ProponowanyNumerEwidencyjny(polaczenie(), AktualnaFirma.Id, PobierzIdObiektu()));
    }
    if (!BMezczyzna->isChecked())
        BKobieta->setChecked(true);
    LName->setText(NazwaPracownika());
    przygotujListy();
    Strony->setTabVisible(Strony->indexOf(tbEDeklaracje), OpcjeProgramu.UzywajEDeklaracji == 1);
    const payroll::TKonfiguracjaEDeklaracji k = payroll::WczytajKonfiguracjeEDeklaracji(*DataM, PobierzIdObiektu());
    cbNIP3->setChecked(k.NIP3);
    cbPIT11->setChecked(k.PIT11);
    cbPIT40->setChecked(k.PIT40);
    cbDrukujUID->setChecked(k.DrukujUID);
    cbZapisaneJakoGotowe->setChecked(k.ZapisaneJakoGotowe);
    cbDrukujNaglowekUPO->setChecked(k.DrukujNaglowekUPO);
    cbDrukujUPO->setChecked(k.DrukujUPO);
    (k.DokadEDeklaracje == 1 ? rbSerwerProdukcyjny : rbSerwerTestowy)->setChecked(true);
    Strony->setCurrentIndex(0);
    ENrEwidencyjny->setFocus();
}

void TFPracownik::BOKClick()
{
    payroll::TDaneDoSprawdzenia d;
    d.Nazwisko = ENazwisko->text();
    d.NrEwidencyjny = ENrEwidencyjny->text();
    d.Imie = EImie1->text();
    d.Pesel = EPesel->text();
    d.Paszport = EPaszport->text();
    d.Nip = ENip->text();
    d.Mezczyzna = BMezczyzna->isChecked();
    d.DataUrodzenia = EDataUrodzenia->Data();
    QString komunikat;
    const payroll::PolePracownika wynik = payroll::SprawdzPracownika(d, komunikat);
    QWidget* pole = wynik == payroll::PolePracownika::Nazwisko        ? static_cast<QWidget*>(ENazwisko)
                    : wynik == payroll::PolePracownika::NrEwidencyjny ? ENrEwidencyjny
                    : wynik == payroll::PolePracownika::Imie          ? EImie1
                    : wynik == payroll::PolePracownika::Pesel         ? EPesel
                    : wynik == payroll::PolePracownika::Nip           ? ENip
                                                                      : nullptr;
    if (pole) {
        Strony->setCurrentWidget(TabDaneOsobowe);
        // A question answered No has said enough: only the field is shown.
        throw EMessOut(pole, TabDaneOsobowe, komunikat, QStringLiteral("Uwaga !"), 0);
    }
}

void TFPracownik::ApplyChanges(TCommand& p)
{
    const int id = PobierzIdObiektu();
    p.ParamByName(QStringLiteral("ID")).Value = id;
    for (const PoleTekstu& f : PolaTekstu)
        p.ParamByName(QString::fromLatin1(f.kolumna)).Value = (this->*f.pole)->text();
    auto data = [](const TQXDateEdit* e) { return e->Data().isValid() ? QVariant(e->Data()) : QVariant(); };
    p.ParamByName(QStringLiteral("RV_DATA_URODZENIA")).Value = data(EDataUrodzenia);
    p.ParamByName(QStringLiteral("RV_DATA_WYDANIA")).Value = data(EDataWydania);
    p.ParamByName(QStringLiteral("PLEC")).Value =
        BMezczyzna->isChecked() ? QStringLiteral("Mężczyzna") : QStringLiteral("Kobieta");
    p.ParamByName(QStringLiteral("RV_TYP_EWIDENCJI")).Value = rgPESEL->isChecked() ? 1 : 0;
    p.ParamByName(QStringLiteral("ID_RACHUNKU")).Value = FrKonta1->IdDomyslnegoRachunku;
    if (trybEdycji() == TrybDodawania)
        p.ParamByName(QStringLiteral("ID_UZYTKOWNIKA")).Value = AktualnyUzytkownik.Id;
    payroll::TKonfiguracjaEDeklaracji k;
    k.NIP3 = cbNIP3->isChecked();
    k.PIT11 = cbPIT11->isChecked();
    k.PIT40 = cbPIT40->isChecked();
    k.DrukujUID = cbDrukujUID->isChecked();
    k.ZapisaneJakoGotowe = cbZapisaneJakoGotowe->isChecked();
    k.DrukujNaglowekUPO = cbDrukujNaglowekUPO->isChecked();
    k.DrukujUPO = cbDrukujUPO->isChecked();
    k.DokadEDeklaracje = rbSerwerProdukcyjny->isChecked() ? 1 : 0;
    payroll::ZapiszKonfiguracjeEDeklaracji(*DataM, id, k);
    // A new employee is insured as an employee until his ZUS data say
    // otherwise; what the user entered under "Dane rejestracyjne" stays.
    if (trybEdycji() == TrybDodawania)
        payroll::DodajDomyslneDaneZUS(polaczenie(), id, AktualnyRok ? AktualnyRok : QDate::currentDate().year());
    TZbiorTypow powiazane;
    powiazane.Dodaj(83);
    RefreshBrowsers(powiazane, false);
}

} // namespace qx::payroll_ui
