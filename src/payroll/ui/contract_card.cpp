// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/common/formatter.h"
#include "core/history/form_image.h"
#include "core/history/history.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "framework/browser/type_set.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/numbering/numbering.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/frames/browse_frame.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "payroll/contract_reports.h"
#include "payroll/payroll_lines.h"
#include "payroll_ui/contract_windows.h"
#include "payroll_ui/rate_windows.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace qx::payroll_ui {

using payroll::BiezaceStawkiZUS;

namespace {

const QString Auto = QStringLiteral("<Auto>");

QRadioButton* radio(const char* tekst, QWidget* rodzic, QLayout* uklad)
{
    auto* r = new QRadioButton(QString::fromUtf8(tekst), rodzic);
    uklad->addWidget(r);
    return r;
}

QVariant kwotaUmowy(Currency k)
{
    return qlonglong(k.raw());
}

QVariant dataLubNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

} // namespace

TFUmowa::TFUmowa(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FUmowa"));
    LabelName->setText(QStringLiteral("Umowa"));
    auto* uklad = new QVBoxLayout(Klient);
    Strony = new QTabWidget(Klient);
    uklad->addWidget(Strony);
    TabGlowne = zbudujGlowne();
    Strony->addTab(TabGlowne, QStringLiteral("&Główne"));

    TabTresc = new QWidget(Strony);
    auto* t = new QVBoxLayout(TabTresc);
    t->addWidget(new QLabel(QStringLiteral("Zakres prac:"), TabTresc));
    ETresc = new QPlainTextEdit(TabTresc);
    t->addWidget(ETresc);
    auto* inne = new QHBoxLayout;
    inne->addWidget(new QLabel(QStringLiteral("Inne postanowienia"), TabTresc));
    auto* paragraf = new QToolButton(TabTresc);
    paragraf->setText(QStringLiteral("Wstaw znak §"));
    inne->addWidget(paragraf);
    inne->addStretch();
    t->addLayout(inne);
    EInne_Postanowienia = new QPlainTextEdit(TabTresc);
    t->addWidget(EInne_Postanowienia);
    connect(paragraf, &QToolButton::clicked, this, [this] { EInne_Postanowienia->insertPlainText(QStringLiteral("§")); });
    Strony->addTab(TabTresc, QStringLiteral("&Treść"));

    TabHarmonogram = zbudujHarmonogram();
    Strony->addTab(TabHarmonogram, QStringLiteral(" &Harmonogram zapłat "));

    TabHistoria = new QWidget(Strony);
    auto* h = new QVBoxLayout(TabHistoria);
    FrHistoria = new TFrHistoriaDokumentu(TabHistoria);
    h->addWidget(FrHistoria);
    Strony->addTab(TabHistoria, QStringLiteral("Historia &umowy"));
    connect(Strony, &QTabWidget::currentChanged, this, [this](int i) {
        if (Strony->widget(i) == TabHistoria && PobierzIdObiektu() > 0)
            WykonajZKomunikatem([this] { FrHistoria->WczytajHistorie(PobierzIdObiektu(), payroll::TypUmowy, std::nullopt); });
    });
}

QWidget* TFUmowa::zbudujGlowne()
{
    auto* w = new QWidget(Strony);
    auto* uklad = new QHBoxLayout(w);
    auto* f = new QFormLayout;
    uklad->addLayout(f);
    auto* zleceniobiorca = new QGroupBox(QStringLiteral(" Zleceniobiorca "), w);
    auto* z = new QHBoxLayout(zleceniobiorca);
    EPracownik = new QLabel(QStringLiteral("[Wybierz]"), zleceniobiorca);
    BPracownik = new TQXButton(QStringLiteral("..."), zleceniobiorca);
    BPracownik->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    z->addWidget(EPracownik, 1);
    z->addWidget(BPracownik);
    f->addRow(zleceniobiorca);
    ENumer = new QLineEdit(w);
    ENumer->setMaxLength(20);
    f->addRow(QStringLiteral("Numer"), ENumer);
    EData_Umowy = PoleDaty(w);
    f->addRow(QStringLiteral("Data Umowy"), EData_Umowy);
    EZakres_Od = PoleDaty(w);
    CZakres_Do = new QCheckBox(QStringLiteral("Do"), w);
    EZakres_Do = PoleDaty(w);
    auto* termin = new QHBoxLayout;
    termin->addWidget(new QLabel(QStringLiteral("Od"), w));
    termin->addWidget(EZakres_Od);
    termin->addWidget(CZakres_Do);
    termin->addWidget(EZakres_Do);
    f->addRow(QStringLiteral("Termin"), termin);
    auto* rodzaj = new QGroupBox(QStringLiteral("Rodzaj umowy"), w);
    auto* r = new QHBoxLayout(rodzaj);
    CZlecenie = radio("Zlecenie", rodzaj, r);
    CDzielo = radio("O dzieło", rodzaj, r);
    f->addRow(rodzaj);
    auto* koszty = new QGroupBox(QStringLiteral("Koszty uzyskania przychodu"), w);
    auto* k = new QFormLayout(koszty);
    rgKosztyProcent = new QRadioButton(QStringLiteral("Określone procentowo (%)"), koszty);
    rgKosztyKwota = new QRadioButton(QStringLiteral("Określone kwotowo (zł)"), koszty);
    EKoszty = new TQXNumEdit(koszty);
    EKoszty->Decimals = 4;
    EKoszty_Kwota = new TQXNumEdit(koszty);
    k->addRow(rgKosztyProcent, EKoszty);
    k->addRow(rgKosztyKwota, EKoszty_Kwota);
    f->addRow(koszty);
    EStawka_Podatkowa = new TQXNumEdit(w);
    EStawka_Podatkowa->Decimals = 4;
    f->addRow(QStringLiteral("Stawka podatku"), EStawka_Podatkowa);
    CPodatek_Zryczaltowany = new QCheckBox(QStringLiteral("Podatek zryczałtowany"), w);
    f->addRow(QString(), CPodatek_Zryczaltowany);
    EReprezentant = new QLineEdit(w);
    EReprezentant->setMaxLength(100);
    f->addRow(QStringLiteral("Osoba reprezentująca firmę "), EReprezentant);

    auto* prawa = new QVBoxLayout;
    uklad->addLayout(prawa);
    auto* dochod = new QGroupBox(QStringLiteral(" Rodzaj dochodu  "), w);
    auto* d = new QVBoxLayout(dochod);
    CUmowa_Zlecenie = radio("Umowa zlecenie / o dzieło", dochod, d);
    CDzialalnosc_Artystyczna = radio("Działalność artystyczna", dochod, d);
    CPrzekazanie_Praw = radio("Przekazanie praw autorskich", dochod, d);
    prawa->addWidget(dochod);
    auto* zus = new QGroupBox(QStringLiteral(" ZUS "), w);
    auto* u = new QFormLayout(zus);
    EKod_Ubezpieczenia = new QLineEdit(zus);
    EKod_Ubezpieczenia->setMaxLength(6);
    u->addRow(QStringLiteral("Kod tytułu ubezpieczenia"), EKod_Ubezpieczenia);
    QCheckBox** pola[] = {&CEmerytalne, &CRentowe, &CChorobowe, &CWypadkowe, &CZdrowotne};
    const char* const nazwy[] = {"Ubezp. Emerytalne", "Ubezp. Rentowe", "Ubezp. Chorobowe", "Ubezp. Wypadkowe",
                                 "Ubezp. Zdrowotne"};
    for (int i = 0; i < 5; ++i) {
        *pola[i] = new QCheckBox(QString::fromUtf8(nazwy[i]), zus);
        u->addRow(*pola[i]);
    }
    prawa->addWidget(zus);
    prawa->addStretch();

    connect(BPracownik, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BPracownikClick(); }); });
    connect(ENumer, &QLineEdit::textChanged, LName, &QLabel::setText);
    connect(EData_Umowy, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d > EData_Startowa->date())
            EData_Startowa->setDate(d);
    });
    connect(EZakres_Od, &QDateEdit::dateChanged, this, [this](const QDate& d) { EData_Startowa->setDate(d); });
    connect(CZakres_Do, &QCheckBox::toggled, this, [this](bool on) {
        EZakres_Do->setEnabled(on);
        if (on && CZakres_Do->hasFocus())
            EZakres_Do->setFocus();
    });
    for (QRadioButton* b : {rgKosztyProcent, rgKosztyKwota})
        connect(b, &QRadioButton::toggled, this, [this] { rgKosztyUzyskaniaClick(); });
    connect(CUmowa_Zlecenie, &QRadioButton::clicked, this, [this] {
        if (EKoszty->isEnabled())
            EKoszty->UstawKwote(Currency::fromWhole(20));
    });
    for (QRadioButton* b : {CDzialalnosc_Artystyczna, CPrzekazanie_Praw})
        connect(b, &QRadioButton::clicked, this, [this] { CDzialalnosc_ArtystycznaClick(); });
    connect(CPodatek_Zryczaltowany, &QCheckBox::toggled, this, [this] { CPodatek_ZryczaltowanyClick(); });
    return w;
}

QWidget* TFUmowa::zbudujHarmonogram()
{
    auto* w = new QWidget(Strony);
    auto* uklad = new QVBoxLayout(w);
    auto* gora = new QHBoxLayout;
    uklad->addLayout(gora);
    auto* ustawienia = new QGroupBox(QStringLiteral(" Ustawienia do harmonogramu "), w);
    ustawienia->setToolTip(QStringLiteral("Aby ustawienia harmonogramu odniosły skutek należy je ustawić przed "
                                          "wygenerowaniem harmonogramu"));
    auto* s = new QFormLayout(ustawienia);
    EIlosc_Rat = new QSpinBox(ustawienia);
    EIlosc_Rat->setRange(1, 1000);
    s->addRow(QStringLiteral("Ilość rat"), EIlosc_Rat);
    EData_Startowa = PoleDaty(ustawienia);
    s->addRow(QStringLiteral("Data startowa"), EData_Startowa);
    CNa_Konto = new QCheckBox(QStringLiteral("Na konto"), ustawienia);
    EBrak_FP = new QCheckBox(QStringLiteral("Brak FP"), ustawienia);
    EBrak_FGSP = new QCheckBox(QStringLiteral("Brak FGSP"), ustawienia);
    for (QCheckBox* c : {CNa_Konto, EBrak_FP, EBrak_FGSP})
        s->addRow(c);
    gora->addWidget(ustawienia);
    auto* kwoty = new QGroupBox(QStringLiteral("Kwota"), w);
    auto* k = new QFormLayout(kwoty);
    EKwota = new TQXNumEdit(kwoty);
    EKwota->setMinimumWidth(110);
    k->addRow(QStringLiteral("Kwota"), EKwota);
    auto* doKogo = new QHBoxLayout;
    BDoUmowy = radio("całej umowy", kwoty, doKogo);
    BDoRaty = radio("jednej raty", kwoty, doKogo);
    k->addRow(doKogo);
    BBrutto = new TQXButton(QStringLiteral("< Oblicz od kwoty netto"), kwoty);
    ENetto = new TQXNumEdit(kwoty);
    ENetto->setMinimumWidth(110);
    k->addRow(BBrutto, ENetto);
    gora->addWidget(kwoty);
    auto* sposob = new QGroupBox(QStringLiteral(" Sposób płatności "), w);
    auto* p = new QVBoxLayout(sposob);
    CKwota_Rowne_Raty = radio("X równych rat miesięcznych", sposob, p);
    CDowolny = radio("Dowolny", sposob, p);
    gora->addWidget(sposob);

    FrRachunki = new TFrBrowser(w);
    FrRachunki->TypObiektu = payroll::TypRachunku;
    uklad->addWidget(FrRachunki, 1);
    auto* przyciski = new QHBoxLayout;
    BGeneruj = new TQXButton(QStringLiteral("Wygeneruj harmonogram"), w);
    BGeneruj->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    BDrukujRachunek = new TQXButton(QStringLiteral("&Drukuj rachunek"), w);
    BDrukujRachunek->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    przyciski->addWidget(BGeneruj);
    przyciski->addWidget(BDrukujRachunek);
    przyciski->addStretch();
    uklad->addLayout(przyciski);

    ZastapPrzyciskiRamki(this, FrRachunki, [this] { BInsertClick(); }, [this] { BUpdateClick(); },
                         [this] { BDelClick(); });
    connect(BGeneruj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BGenerujClick(); }); });
    connect(BDrukujRachunek, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    connect(BBrutto, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BBruttoClick(); }); });
    for (QRadioButton* b : {CKwota_Rowne_Raty, CDowolny})
        connect(b, &QRadioButton::toggled, this, [this] { CDowolnyClick(); });
    return w;
}

qx::db::Connection& TFUmowa::polaczenie() const
{
    return PolaczenieFormy(Polecenie);
}

bool TFUmowa::maRachunki() const
{
    return FrRachunki->DBGrid->CurrentId().has_value();
}

void TFUmowa::PokazZleceniobiorce()
{
    const QString nazwa = payroll::NazwaZleceniobiorcy(polaczenie(), Id_Pracownika);
    if (Id_Pracownika == 0 || nazwa.isEmpty()) {
        EPracownik->setText(QStringLiteral("[Wybierz]"));
        Id_Pracownika = 0;
    } else {
        EPracownik->setText(nazwa);
    }
}

void TFUmowa::WczytajUbezpieczeniaZleceniobiorcy()
{
    const auto t = payroll::TytulyUbezpieczen(polaczenie(), Id_Pracownika, EData_Umowy->date());
    const payroll::TUbezpieczenia u = t ? t->Ubezpieczenia : payroll::TUbezpieczenia{};
    CEmerytalne->setChecked(u.Emerytalne);
    CChorobowe->setChecked(u.Chorobowe);
    CRentowe->setChecked(u.Rentowe);
    CWypadkowe->setChecked(u.Wypadkowe);
    CZdrowotne->setChecked(u.Zdrowotne);
    if (t)
        EKod_Ubezpieczenia->setText(t->KodTytulu);
}

QString TFUmowa::WczytajReprezentantaFirmy()
{
    auto r = polaczenie().exec(QStringLiteral("select RV_REPREZENTANT_UZ from FIRMA where ID_FIRMY = ?"),
                               qx::db::Params(QVariantList{QVariant(AktualnaFirma.Id)}));
    return r.eof() ? QString() : r.value(0).toString();
}

payroll::TUmowaHarmonogramu TFUmowa::Harmonogram() const
{
    payroll::TUmowaHarmonogramu u;
    u.IdUmowy = PobierzIdObiektu();
    u.IdPracownika = Id_Pracownika;
    u.Numer = ENumer->text();
    u.Ubezpieczenia = {CEmerytalne->isChecked(), CRentowe->isChecked(), CChorobowe->isChecked(),
                       CWypadkowe->isChecked(), CZdrowotne->isChecked()};
    u.KosztyProcentowe = rgKosztyProcent->isChecked();
    u.ProcentKosztow = EKoszty->Kwota();
    u.KosztyKwota = EKoszty_Kwota->Kwota();
    u.PodatekZryczaltowany = CPodatek_Zryczaltowany->isChecked();
    u.Kwota = EKwota->Kwota();
    u.CalejUmowy = BDoUmowy->isChecked();
    u.IloscRat = EIlosc_Rat->value();
    u.DataStartowa = EData_Startowa->date();
    u.NaKonto = CNa_Konto->isChecked();
    u.BrakFP = EBrak_FP->isChecked();
    u.BrakFGSP = EBrak_FGSP->isChecked();
    u.StawkaPodatku = EStawka_Podatkowa->Kwota();
    return u;
}

// ---- handlers ----

void TFUmowa::BPracownikClick()
{
    const int id = SelectFromBrowser(45, QString::number(Id_Pracownika), nullptr, false, 0, nullptr).toInt();
    if (id == 0)
        return;
    Id_Pracownika = id;
    PokazZleceniobiorce();
    WczytajUbezpieczeniaZleceniobiorcy();
}

void TFUmowa::rgKosztyUzyskaniaClick()
{
    const bool procent = rgKosztyProcent->isChecked();
    EKoszty->setEnabled(procent && !CPodatek_Zryczaltowany->isChecked());
    EKoszty_Kwota->setEnabled(!procent && !CPodatek_Zryczaltowany->isChecked());
}

void TFUmowa::CDzialalnosc_ArtystycznaClick()
{
    if (EKoszty->isEnabled() && EKoszty->Kwota() == Currency())
        EKoszty->UstawKwote(Currency::fromWhole(50));
}

void TFUmowa::CPodatek_ZryczaltowanyClick()
{
    const bool ryczalt = CPodatek_Zryczaltowany->isChecked();
    if (ryczalt) {
        EKoszty->UstawKwote(Currency());
        EKoszty_Kwota->UstawKwote(Currency());
    }
    rgKosztyProcent->setEnabled(!ryczalt);
    rgKosztyKwota->setEnabled(!ryczalt);
    rgKosztyUzyskaniaClick();
    if (BrowseModel* m = FrRachunki->DBGrid->Model())
        m->SetCaption(QStringLiteral("ZALICZKA_NA_PODATEK"), ryczalt ? QStringLiteral("PIT-8A") : QStringLiteral("PIT-4"));
    payroll::KontekstRachunkuUmowy.PodatekZryczaltowany = ryczalt;
}

void TFUmowa::CDowolnyClick()
{
    const bool raty = !CDowolny->isChecked();
    BGeneruj->setEnabled(raty);
    EIlosc_Rat->setEnabled(raty);
    EData_Startowa->setEnabled(raty);
}

void TFUmowa::ustawKontekstRachunku(bool dodawanie)
{
    auto& k = payroll::KontekstRachunkuUmowy;
    k.IdUmowy = PobierzIdObiektu();
    k.NumerUmowy = ENumer->text();
    k.IdPracownika = Id_Pracownika;
    k.StawkaPodatku = EStawka_Podatkowa->Kwota();
    k.ProcentKosztow = EKoszty->Kwota();
    if (dodawanie) {
        k.Ubezpieczenia = {CEmerytalne->isChecked(), CRentowe->isChecked(), CChorobowe->isChecked(),
                           CWypadkowe->isChecked(), CZdrowotne->isChecked()};
        k.BrakFP = EBrak_FP->isChecked();
        k.BrakFGSP = EBrak_FGSP->isChecked();
        k.DataStartowa = EData_Startowa->date();
    }
    TListaParametrow::Dodaj(QStringLiteral("LiczKosztyUzyskania"), rgKosztyProcent->isChecked());
}

void TFUmowa::BInsertClick()
{
    ustawKontekstRachunku(true);
    FrRachunki->BInsertClick();
}

void TFUmowa::BUpdateClick()
{
    ustawKontekstRachunku(false);
    FrRachunki->BUpdateClick();
}

void TFUmowa::BDelClick()
{
    if (FrRachunki->DBGrid->FieldValue(QStringLiteral("RACHUNEK_ZAKSIEGOWANY")).toInt() == 1) {
        PokazKomunikat(QStringLiteral("Ten rachunek został zaksięgowany i nie można go usunąć"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    FrRachunki->BDelClick();
}

void TFUmowa::BGenerujClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.UmZlec.Harmon.GenerHarm")))
        return;
    const payroll::TUmowaHarmonogramu u = Harmonogram();
    if (payroll::KosztyWiekszeOdKwoty(u)) {
        Strony->setCurrentWidget(TabGlowne);
        EKoszty_Kwota->setFocus();
        PokazKomunikat(QStringLiteral("Koszty uzyskania dochodu określone kwotowo nie mogą być większe od kwoty umowy. "),
                       QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
        return;
    }
    payroll::PobierzStawkiZUS(polaczenie(), AktualnaFirma.Id, EZakres_Od->date());
    const bool historia = OpcjeProgramu.Monitorowany(payroll::TypRachunkow);
    const QString zleceniobiorca = payroll::NazwaZleceniobiorcy(polaczenie(), Id_Pracownika);
    RachunkiWygenerowane.clear();
    const auto wynik = payroll::GenerujHarmonogram(
        polaczenie(), AktualnaFirma.Id, u, AktualnyMiesiac, [] { return DataM->NewId(48) + 1; },
        [&](const payroll::TRachunekUmowy& r) {
            if (!historia)
                return;
            RachunkiWygenerowane << QString::number(r.Id);
            DodajHistorie(*DataM, payroll::TypRachunkow, trybEdycji(), r.Id,
                          payroll::OpisHistoriiRachunku(zleceniobiorca, u.Numer, r.Numer), AktualnaFirma.Id, 0,
                          AktualnaFirma.Nazwa, nullptr);
        });
    if (wynik == payroll::TWynikHarmonogramu::Utworzony)
        FrRachunki->DBGrid->RefreshIt();
}

void TFUmowa::BBruttoClick()
{
    payroll::PobierzStawkiZUS(polaczenie(), AktualnaFirma.Id, EZakres_Od->date());
    const payroll::TUmowaHarmonogramu u = Harmonogram();
    const QDate d = EData_Umowy->date();
    const auto w = payroll::BruttoZNetto(ENetto->Kwota(), [&u, &d](Currency b) {
        return payroll::NettoUmowy(u, b, d, BiezaceStawkiZUS);
    });
    if (!w) {
        PokazUwage(QStringLiteral("Nie udało się obliczyć kwoty brutto z podanej kwoty netto."));
        return;
    }
    EKwota->UstawKwote(w->Brutto);
    ENetto->UstawKwote(w->Netto);
}

void TFUmowa::BDrukujClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.Plac.RachUmZl")))
        return;
    if (trybEdycji() == TrybDodawania) {
        PokazKomunikat(QStringLiteral("Proszę najpierw zapisać umowę !"), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return;
    }
    const auto id = FrRachunki->DBGrid->CurrentId();
    if (!id)
        return;
    PrintReport(QStringLiteral("Rachunek"), 0,
                payroll::ParametryRachunku(int(*id), FrRachunki->DBGrid->FieldValue(QStringLiteral("RACHUNEK_DATA")).toDate()),
                true);
}

// ---- preparing and saving ----

void TFUmowa::przygotujRachunki()
{
    UstawListeRamki(FrRachunki, Polecenie,
                    QStringLiteral("select ID, RACHUNEK_NUMER, RACHUNEK_DATA, PLACA_ZASADNICZA, ZUSU, ZUSP, NALEZNOSC, "
                                   "ZALICZKA_NA_PODATEK, UBEZPIECZENIE_ZDROWOTNE_POBRANE, RACHUNEK_ZAKSIEGOWANY, "
                                   "EKWIWALENT, BRAK_FP, POTRACENIA from RV_POZYCJA_LISTY_PLAC"),
                    QStringLiteral("TYP_NAGLOWKA = 2 and ID_NAGLOWKA = :umowa"), QStringLiteral("ID"),
                    QStringLiteral("RACHUNEK_DATA"), {{QStringLiteral("umowa"), PobierzIdObiektu()}});
    if (BrowseModel* m = FrRachunki->DBGrid->Model()) {
        m->SetKind(QStringLiteral("RACHUNEK_DATA"), BrowseModel::Kind::Date);
        for (const char* k : {"PLACA_ZASADNICZA", "ZUSU", "ZUSP", "NALEZNOSC", "ZALICZKA_NA_PODATEK",
                              "UBEZPIECZENIE_ZDROWOTNE_POBRANE", "EKWIWALENT", "POTRACENIA"})
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
    }
    try {
        FrRachunki->DBGrid->Init();
    } catch (const std::exception&) {
        // A list that cannot be read shows empty.
    }
    dictionaries_ui::UstawKolumnyListy(FrRachunki->DBGrid,
                                       {{QStringLiteral("RACHUNEK_NUMER"), QStringLiteral("Numer"), 0},
                                        {QStringLiteral("RACHUNEK_DATA"), QStringLiteral("Data"), 0},
                                        {QStringLiteral("PLACA_ZASADNICZA"), QStringLiteral("Brutto"), 0},
                                        {QStringLiteral("ZUSU"), QStringLiteral("Społeczne(U)"), 0},
                                        {QStringLiteral("NALEZNOSC"), QStringLiteral("Należność"), 0},
                                        {QStringLiteral("ZALICZKA_NA_PODATEK"), QStringLiteral("PIT-4"), 0},
                                        {QStringLiteral("UBEZPIECZENIE_ZDROWOTNE_POBRANE"), QStringLiteral("Zdrowotne"), 0},
                                        {QStringLiteral("ZUSP"), QStringLiteral("Społeczne(P)"), 0},
                                        {QStringLiteral("EKWIWALENT"), QStringLiteral("Ekwiwalent"), 0},
                                        {QStringLiteral("POTRACENIA"), QStringLiteral("Potrącenia"), 0}});
}

void TFUmowa::wczytaj()
{
    const TDataSet& r = *Rekord;
    auto pole = [&r](const char* n) { return r.FieldByName(QString::fromLatin1(n)); };
    Id_Pracownika = pole("ID_PRACOWNIKA").AsInteger();
    ENumer->setText(pole("NUMER").AsString());
    EData_Umowy->setDate(pole("DATA_UMOWY").AsDate());
    EZakres_Od->setDate(pole("OKRES_OD").AsDate());
    const QDate doDnia = pole("OKRES_DO").AsDate();
    CZakres_Do->setChecked(doDnia.isValid());
    if (doDnia.isValid())
        EZakres_Do->setDate(doDnia);
    (pole("RODZAJ_UMOWY").AsInteger() == 2 ? CDzielo : CZlecenie)->setChecked(true);
    const int dochod = pole("RODZAJ_DOCHODU").AsInteger();
    (dochod == 2 ? CDzialalnosc_Artystyczna : dochod == 3 ? CPrzekazanie_Praw : CUmowa_Zlecenie)->setChecked(true);
    (pole("SPOSOB_PLATNOSCI").AsInteger() == 2 ? CDowolny : CKwota_Rowne_Raty)->setChecked(true);
    EKoszty->UstawKwote(Currency::fromStored(pole("KOSZTY_UZYSKANIA").Value()));
    EKoszty_Kwota->UstawKwote(Currency::fromStored(pole("KOSZTY_UZYSKANIA_KWOTA").Value()));
    (EKoszty_Kwota->Kwota() > Currency() ? rgKosztyKwota : rgKosztyProcent)->setChecked(true);
    EStawka_Podatkowa->UstawKwote(Currency::fromStored(pole("STAWKA_PODATKOWA").Value()));
    ETresc->setPlainText(pole("TRESC").AsString().trimmed());
    EInne_Postanowienia->setPlainText(pole("INNE_POSTANOWIENIA").AsString().trimmed());
    EKod_Ubezpieczenia->setText(pole("KOD_TYTULU_UBEZPIECZENIA").AsString());
    CEmerytalne->setChecked(pole("EMERYTALNE").AsInteger() != 0);
    CChorobowe->setChecked(pole("CHOROBOWE").AsInteger() != 0);
    CRentowe->setChecked(pole("RENTOWE").AsInteger() != 0);
    CWypadkowe->setChecked(pole("WYPADKOWE").AsInteger() != 0);
    CZdrowotne->setChecked(pole("ZDROWOTNE").AsInteger() != 0);
    EKwota->UstawKwote(Currency::fromStored(pole("KWOTA").Value()));
    (pole("DO_UMOWY").AsInteger() != 0 ? BDoUmowy : BDoRaty)->setChecked(true);
    CPodatek_Zryczaltowany->setChecked(pole("PODATEK_ZRYCZALTOWANY").AsInteger() != 0);
    EIlosc_Rat->setValue(std::max(1, pole("ILOSC_RAT").AsInteger()));
    EData_Startowa->setDate(pole("DATA_STARTOWA").AsDate());
    CNa_Konto->setChecked(pole("NA_KONTO").AsInteger() != 0);
    EBrak_FP->setChecked(pole("BRAK_FP").AsInteger() != 0);
    EBrak_FGSP->setChecked(pole("BRAK_FGSP").AsInteger() != 0);
    EReprezentant->setText(pole("REPREZENTANT").AsString());
}

void TFUmowa::PrepareForm(bool)
{
    const bool zRekordu = Rekord && Rekord->Active() && !Rekord->Eof();
    const bool edycja = trybEdycji() == TrybEdycji && zRekordu;
    const QDate poczatek = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
    const QDate koniec = poczatek.addDays(poczatek.daysInMonth() - poczatek.day());
    RachunkiWygenerowane.clear();
    if (edycja) {
        setWindowTitle(QStringLiteral("Edycja umowy"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        wczytaj();
        PoprzedniaDataUmowy = EData_Umowy->date();
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowej umowy"));
        UstawIdObiektu(DataM->NewId(47) + 1);
        CZlecenie->setChecked(true);
        CUmowa_Zlecenie->setChecked(true);
        BDoUmowy->setChecked(true);
        CKwota_Rowne_Raty->setChecked(true);
        rgKosztyProcent->setChecked(true);
        EKoszty->UstawKwote(Currency::fromWhole(20));
        EStawka_Podatkowa->UstawKwote(payroll::DomyslnaStawkaPodatkuUmowy(polaczenie(), poczatek.year()));
        EIlosc_Rat->setValue(1);
        if (zRekordu) {
            // A copy of the list's contract: its fields, no number, no bills.
            wczytaj();
            ENumer->clear();
        } else {
            EReprezentant->setText(WczytajReprezentantaFirmy());
        }
        // A copy keeps its template's dates only when the user asks for it;
        // a new contract has no end until "Do" is ticked.
        if (!zRekordu || !OpcjeIni.DodanieKopiujeDaty) {
            EData_Umowy->setDate(poczatek);
            EZakres_Od->setDate(poczatek);
            EData_Startowa->setDate(poczatek);
            EZakres_Do->setDate(koniec);
        }
        if (!zRekordu)
            CZakres_Do->setChecked(false);
        PoprzedniaDataUmowy = {};
        if (PobierzSzablonNumeracji(*DataM, -2, SzablonNumeracji, 0)) {
            ENumer->setText(Auto);
            ENumer->setEnabled(false);
        }
    }
    EZakres_Do->setEnabled(CZakres_Do->isChecked());
    PokazZleceniobiorce();
    przygotujRachunki();
    EData_Startowa->setDate(EZakres_Od->date());
    LName->setText(ENumer->text());
    CPodatek_ZryczaltowanyClick();
    CDowolnyClick();
    Strony->setCurrentWidget(TabGlowne);
    if (payroll::UmowaTylkoDoOdczytu) {
        UstawZapiszDozwolony(false);
        for (QWidget* w : {static_cast<QWidget*>(FrRachunki->PanelDn), static_cast<QWidget*>(BGeneruj),
                           static_cast<QWidget*>(BDrukujRachunek)})
            w->setEnabled(false);
    }
    payroll::UmowaTylkoDoOdczytu = false;
    setSizeGripEnabled(true);
}

void TFUmowa::BOKClick()
{
    NumerNadanyAutomatycznie = false;
    auto& c = polaczenie();
    const qx::db::Params umowa(QVariantList{PobierzIdObiektu()});
    SprawdzBlokadeDat(AktualnaFirma.Id, EData_Umowy->date(), PoprzedniaDataUmowy);
    if (Id_Pracownika == 0) {
        Strony->setCurrentWidget(TabGlowne);
        PokazKomunikat(QStringLiteral("Proszę wybrać zleceniobiorcę"), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        BPracownikClick();
        throw EMessOut(QString());
    }
    if (CDzielo->isChecked() && !CZakres_Do->isChecked()) {
        Strony->setCurrentWidget(TabGlowne);
        PokazKomunikat(QStringLiteral("Umowy o dzieło muszą mieć określony termin wykonania natomiast termin "
                                      "rozpoczęcia nie jest wymagany"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        CZakres_Do->setChecked(true);
        throw EMessOut(QString());
    }
    if (ENumer->text().trimmed().isEmpty())
        throw EMessOut(ENumer, TabGlowne, QStringLiteral("Proszę wpisać numer umowy"), QString(), 0);
    const bool rachunki = maRachunki();
    if (!rachunki
        && PokazKomunikat(QStringLiteral("Nie utworzono żadnego rachunku dla umowy.\n Czy chcesz zapisać ?"),
                          QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO)
               != IDYES) {
        Strony->setCurrentWidget(TabHarmonogram);
        throw EMessOut(QString());
    }
    const Currency grosz = Currency::fromGrosze(1);
    auto porownaj = [&](const char* kolumna, Currency oczekiwana, const char* tekst) {
        auto s = c.exec(QStringLiteral("select cast(sum(%1) as bigint) from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 2 "
                                       "and ID_NAGLOWKA = ?")
                            .arg(QLatin1String(kolumna)),
                        umowa);
        const Currency suma = Currency::fromStored(s.value(0));
        if (Zaokraglij(suma, grosz) == Zaokraglij(oczekiwana, grosz))
            return;
        const QString pytanie = QString::fromUtf8(tekst) + QStringLiteral("\r\nKwota umowy : ") + FormatujKwote(oczekiwana)
                                + QStringLiteral("\r\nSuma z rachunków : ") + FormatujKwote(suma)
                                + QStringLiteral("\r\nCzy chcesz mimo to zapisać umowę ? ");
        if (PokazKomunikat(pytanie, QStringLiteral("Uwaga !"), MB_ICONQUESTION | MB_YESNO) != IDYES) {
            Strony->setCurrentWidget(TabHarmonogram);
            throw EMessOut(QString());
        }
    };
    if (BDoUmowy->isChecked()) {
        porownaj("BRUTTO", EKwota->Kwota(), "Kwota umowy różni się od sumy wartości brutto na rachunkach");
        if (rgKosztyKwota->isChecked())
            porownaj("KOSZT_UZYSKANIA", EKoszty_Kwota->Kwota(),
                     "Kwota kosztów różni się od sumy wartości kosztów na rachunkach");
    }
    if (rachunki) {
        auto d = c.exec(QStringLiteral("select min(RACHUNEK_DATA) from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 2 and "
                                       "ID_NAGLOWKA = ?"),
                        umowa);
        const QDate pierwszy = d.value(0).toDate();
        if (pierwszy.isValid() && pierwszy < EZakres_Od->date())
            throw EMessOut(nullptr, TabHarmonogram,
                           QStringLiteral("Data pierwszego rachunku jest wcześniejsza od terminu rozpoczęcia umowy"),
                           QString(), 0);
    }
    if (ENumer->isEnabled()) {
        if (NumerIstnieje(*DataM, PobierzIdObiektu(), -2, ENumer->text(), EData_Umowy->date())
            && PokazKomunikat(QStringLiteral("W systemie już istnieje umowa o tym numerze. Czy chczesz zapisać mimo to ?"),
                              QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO)
                   != IDYES)
            throw EMessOut(ENumer, TabGlowne, QString(), QString(), 0);
    } else {
        QString numer;
        if (!RozstrzygnijDuplikatNumeru(*DataM, PobierzIdObiektu(), -2, SzablonNumeracji, EData_Umowy->date(), numer)) {
            Strony->setCurrentWidget(TabGlowne);
            throw EMessOut(QString());
        }
        ENumer->setText(numer);
        ENumer->setEnabled(true);
        NumerNadanyAutomatycznie = true;
    }
}

void TFUmowa::ApplyChanges(TCommand&)
{
    // The form writes its rows itself.
    WykonajPolecenie = false;
    auto& c = polaczenie();
    const int id = PobierzIdObiektu();
    c.exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set ID_PRACOWNIKA = ? where TYP_NAGLOWKA = 2 and ID_NAGLOWKA = ?"),
           qx::db::Params(QVariantList{Id_Pracownika, id}));
    const bool procent = rgKosztyProcent->isChecked();
    const QList<std::pair<const char*, QVariant>> kolumny = {
        {"ID_PRACOWNIKA", Id_Pracownika},
        {"NUMER", ENumer->text()},
        {"DATA_UMOWY", dataLubNull(EData_Umowy->date())},
        {"OKRES_OD", dataLubNull(EZakres_Od->date())},
        {"OKRES_DO", CZakres_Do->isChecked() ? dataLubNull(EZakres_Do->date()) : dataLubNull({})},
        {"RODZAJ_UMOWY", CDzielo->isChecked() ? 2 : 1},
        {"KOSZTY_UZYSKANIA", kwotaUmowy(procent ? EKoszty->Kwota() : Currency())},
        {"KOSZTY_UZYSKANIA_KWOTA", kwotaUmowy(procent ? Currency() : EKoszty_Kwota->Kwota())},
        {"STAWKA_PODATKOWA", kwotaUmowy(EStawka_Podatkowa->Kwota())},
        {"RODZAJ_DOCHODU", CDzialalnosc_Artystyczna->isChecked() ? 2 : CPrzekazanie_Praw->isChecked() ? 3 : 1},
        {"TRESC", ETresc->toPlainText().left(2000)},
        {"INNE_POSTANOWIENIA", EInne_Postanowienia->toPlainText().left(4000)},
        {"KOD_TYTULU_UBEZPIECZENIA", EKod_Ubezpieczenia->text()},
        {"EMERYTALNE", int(CEmerytalne->isChecked())},
        {"CHOROBOWE", int(CChorobowe->isChecked())},
        {"RENTOWE", int(CRentowe->isChecked())},
        {"WYPADKOWE", int(CWypadkowe->isChecked())},
        {"ZDROWOTNE", int(CZdrowotne->isChecked())},
        {"SPOSOB_PLATNOSCI", CDowolny->isChecked() ? 2 : 1},
        {"KWOTA", kwotaUmowy(EKwota->Kwota())},
        {"DO_UMOWY", int(BDoUmowy->isChecked())},
        {"PODATEK_ZRYCZALTOWANY", int(CPodatek_Zryczaltowany->isChecked())},
        {"ILOSC_RAT", EIlosc_Rat->value()},
        {"DATA_STARTOWA", dataLubNull(EData_Startowa->date())},
        {"NA_KONTO", int(CNa_Konto->isChecked())},
        {"BRAK_FP", int(EBrak_FP->isChecked())},
        {"BRAK_FGSP", int(EBrak_FGSP->isChecked())},
        {"REPREZENTANT", EReprezentant->text()}};
    QStringList nazwy, miejsca, zmiany;
    QVariantList wartosci;
    for (const auto& [n, w] : kolumny) {
        nazwy << QLatin1String(n);
        miejsca << QStringLiteral("?");
        zmiany << QLatin1String(n) + QStringLiteral(" = ?");
        wartosci << w;
    }
    if (trybEdycji() == TrybEdycji) {
        wartosci << id;
        c.exec(QStringLiteral("update RV_UMOWA set ") + zmiany.join(QStringLiteral(", ")) + QStringLiteral(" where ID = ?"),
               qx::db::Params(wartosci));
    } else {
        wartosci.prepend(AktualnaFirma.Id);
        wartosci.prepend(id);
        c.exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, ") + nazwy.join(QStringLiteral(", "))
                   + QStringLiteral(") values (?, ?, ") + miejsca.join(QStringLiteral(", ")) + u')',
               qx::db::Params(wartosci));
    }
    if (NumerNadanyAutomatycznie) {
        // The bills generated under "<Auto>" take the drawn number.
        c.exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set RACHUNEK_NUMER = CAST(? AS VARCHAR(30)) || "
                              "substr(RACHUNEK_NUMER, 7) where TYP_NAGLOWKA = 2 and ID_NAGLOWKA = ? and "
                              "upper(substr(RACHUNEK_NUMER, 1, 6)) = '<AUTO>'"),
               qx::db::Params(QVariantList{ENumer->text(), id}));
        if (OpcjeProgramu.Monitorowany(payroll::TypRachunkow) && !RachunkiWygenerowane.isEmpty()) {
            QVariantList w{ENumer->text()};
            QStringList m;
            for (const QString& r : RachunkiWygenerowane) {
                w << r.toInt();
                m << QStringLiteral("?");
            }
            c.exec(QStringLiteral("update RV_HISTORIA set NrDokumentu = REPLACE(NrDokumentu, '<Auto>', ?) where IDTypu = "
                                  "121 and IDOryginalu in (")
                       + m.join(u',') + u')',
                   qx::db::Params(w));
        }
    }
    RachunkiWygenerowane.clear();
    TZbiorTypow typy;
    typy.Dodaj(83);
    RefreshBrowsers(typy, false);
}

void TFUmowa::PoZapisie()
{
    if (OpcjeProgramu.Monitorowany(payroll::TypUmowy))
        DodajHistorie(*DataM, payroll::TypUmowy, trybEdycji(), PobierzIdObiektu(),
                      QStringLiteral("P:") + EPracownik->text() + QStringLiteral(" U:") + ENumer->text(),
                      AktualnaFirma.Id, 0, AktualnaFirma.Nazwa, nullptr);
}

} // namespace qx::payroll_ui
