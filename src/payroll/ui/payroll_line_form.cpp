// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_ui/rate_windows.h"
#include "payroll_ui/zus_code_picker.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace qx::payroll_ui {

using payroll::KontekstListyPlac;

namespace {

const Currency NajmniejNaKontoPozycji = Currency::fromWhole(-100000);

QSpinBox* licznik(QWidget* rodzic)
{
    auto* s = new QSpinBox(rodzic);
    s->setRange(0, 99999);
    return s;
}

// The rate as typed in the combo: a number with at most four decimals.
std::optional<Currency> stawkaZTekstu(const QString& t)
{
    const QString s = t.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    return Currency::parse(s);
}

QString tekstStawki(Currency s)
{
    QString t = FormatujKwote(s, 4).remove(SeparatorTysiecy());
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(SeparatorDziesietny()))
        t.chop(1);
    return t;
}

} // namespace

TFObliczenieZaliczki::TFObliczenieZaliczki(const TFiguryZaliczki& f, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Obliczenie zaliczki na podatek dochodowy"));
    setFixedSize(550, 250);
    QFont gruba = font();
    gruba.setBold(true);
    auto* lewy = new QLabel(QStringLiteral("Listy poprzednie"), this);
    lewy->setFont(gruba);
    lewy->move(40, 10);
    auto* prawy = new QLabel(QStringLiteral("Lista aktualna"), this);
    prawy->setFont(gruba);
    prawy->move(330, 10);
    auto wiersz = [this](bool aktualna, int i, const QString& podpis, const QString& wartosc) {
        auto* l = new QLabel(podpis, this);
        l->move(aktualna ? 270 : 40, 34 + 15 * i);
        auto* v = new QLabel(wartosc, this);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setGeometry(aktualna ? 400 : 170, 34 + 15 * i, 70, 15);
        wiersze_.append({aktualna, podpis, v});
    };
    const auto k = [](Currency c) { return FormatujKwote(c, 2); };
    wiersz(false, 0, QStringLiteral("Płaca brutto"), k(f.Poprzednie.Brutto));
    wiersz(false, 1, QStringLiteral("Składki ubezp. społ."), k(f.Poprzednie.Skladki));
    wiersz(false, 2, QStringLiteral("Koszt uzyskania"), k(f.Poprzednie.Koszty));
    wiersz(false, 3, QStringLiteral("Podstawa opodatkowania"), k(f.Poprzednie.Podstawa));
    wiersz(false, 4, QStringLiteral("Stawka podatku"), tekstStawki(f.Poprzednie.Stawka) + QStringLiteral(" %"));
    const std::pair<const char*, Currency> prawe[] = {
        {"Płaca brutto", f.Brutto},       {"Składki ubezp. społ.", f.Skladki},   {"Koszt uzyskania", f.Koszty},
        {"Podstawa opodatkowania", f.Podstawa}, {"Podatek w/g stawki", f.PodatekWgStawki}, {"Odliczenie", f.Odliczenie},
        {"Ubezpieczenie pobrane", f.Pobrane},   {"Ubezpieczenie odliczone", f.Odliczone}, {"Obliczona zaliczka", f.Zaliczka}};
    int i = 0;
    for (const auto& [podpis, wartosc] : prawe)
        wiersz(true, i++, QString::fromUtf8(podpis), k(wartosc));
    BWstaw = new TQXButton(QStringLiteral("Wstaw wynik"), this);
    BWstaw->setGeometry(130, 210, 130, 25);
    BRezygnuj = new TQXButton(QStringLiteral("Rezygnuj"), this);
    BRezygnuj->setGeometry(290, 210, 130, 25);
    connect(BWstaw, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(BRezygnuj, &QAbstractButton::clicked, this, &QDialog::reject);
}

QLabel* TFObliczenieZaliczki::Wartosc(bool aktualna, const QString& podpis) const
{
    for (const auto& [a, p, v] : wiersze_)
        if (a == aktualna && p == podpis)
            return v;
    return nullptr;
}

TFPozycjaListy::TFPozycjaListy(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FPozycjaListy"));
    LabelName->setText(QStringLiteral("Lista płac numer"));
    auto* uklad = new QVBoxLayout(Klient);
    Strony = new QTabWidget(Klient);
    uklad->addWidget(Strony);
    TabGlowne = zbudujGlowne();
    Strony->addTab(TabGlowne, QStringLiteral(" &Główne "));
    TabSwiadczenia = zbudujSwiadczenia();
    Strony->addTab(TabSwiadczenia, QStringLiteral(" Ś&wiadczenia "));
    TabInne = zbudujInne();
    Strony->addTab(TabInne, QStringLiteral(" &Inne "));

    auto zmiana = [this] {
        if (!laduje_)
            WykonajZKomunikatem([this] { ComponentChanged(); });
    };
    for (TQXNumEdit* e : {EPlaca_Zasadnicza, EPremia_Miesieczna, EPremia_Inna_Kwota, EUrlop_Wypoczynkowy_Kwota,
                          ESkladnik_Nie_Objety_ZUS, EKoszt_Uzyskania, EOdliczenie_Od_Podatku, EEkwiwalent, EPotracenia,
                          EZasilki_Rodzinne_Kwota, EZasilki_Pielegnacyjne_Kwota, EZasilek_Wychowawczy})
        connect(e, &QLineEdit::textEdited, this, zmiana);
    for (QCheckBox* c : {CEmerytalne, CRentowe, CChorobowe, CWypadkowe, CZdrowotne})
        connect(c, &QCheckBox::clicked, this, zmiana);
    for (QCheckBox* c : {CObliczaj_Automatycznie, CBrakFP, CBrakFGSP})
        connect(c, &QCheckBox::clicked, this, [this] { WykonajZKomunikatem([this] { CObliczaj_AutomatycznieClick(); }); });
    connect(EPraca_Godzinowa_Stawka, &QLineEdit::textEdited, this, [this] { EPraca_GodzinowaChange(); });
    connect(EPraca_Godzinowa_Ilosc, &QSpinBox::valueChanged, this, [this] {
        if (!laduje_)
            EPraca_GodzinowaChange();
    });
    connect(CNa_Konto_Wszystko, &QCheckBox::clicked, this, [this] { CNa_Konto_WszystkoClick(); });
    connect(ENaleznosc, &QLineEdit::textChanged, this, [this] { ENaleznoscChange(); });
    connect(ENa_Konto_Osobiste, &QLineEdit::editingFinished, this, [this] {
        if (ENa_Konto_Osobiste->Kwota() > ENaleznosc->Kwota())
            ENa_Konto_Osobiste->UstawKwote(ENaleznosc->Kwota());
        else if (ENa_Konto_Osobiste->Kwota() < NajmniejNaKontoPozycji)
            ENa_Konto_Osobiste->UstawKwote(NajmniejNaKontoPozycji);
    });
    connect(EObnizenie_Podstawy_Zastosuj, &QCheckBox::clicked, this, [this] { EObnizenie_Podstawy_ZastosujClick(); });
    connect(CStawka_Wymuszona, &QCheckBox::clicked, this, [this] { WykonajZKomunikatem([this] { CStawka_WymuszonaClick(); }); });
    connect(EStawka_Wymuszona, &QComboBox::editTextChanged, this, [this] {
        if (!laduje_)
            WykonajZKomunikatem([this] { EStawka_WymuszonaChange(); });
    });
    connect(EStawka_Wymuszona->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { WykonajZKomunikatem([this] { EStawka_WymuszonaExit(true); }); });
    connect(BPracownik, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BPracownikClick(); }); });
    connect(BPremia_Inna_Kod, &QAbstractButton::clicked, this,
            [this] { EPremia_Inna_Kod->setText(WybierzKodZUS(11, EPremia_Inna_Kod->text())); });
    connect(BOblicz, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BObliczClick(); }); });
}

QWidget* TFPozycjaListy::zbudujGlowne()
{
    auto* w = new QWidget(Strony);
    auto* uklad = new QHBoxLayout(w);
    auto* f = new QFormLayout;
    uklad->addLayout(f);
    auto* pracownik = new QHBoxLayout;
    EPracownik = new QLabel(QStringLiteral("[Wybierz]"), w);
    BPracownik = new TQXButton(QStringLiteral("..."), w);
    BPracownik->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    pracownik->addWidget(EPracownik, 1);
    pracownik->addWidget(BPracownik);
    f->addRow(QStringLiteral("Pracownik"), pracownik);
    auto kwota = [w, f](const char* podpis) {
        auto* e = new TQXNumEdit(w);
        f->addRow(QString::fromUtf8(podpis), e);
        return e;
    };
    EPlaca_Zasadnicza = kwota("Płaca zasadnicza");
    EPremia_Miesieczna = kwota("Premia miesięczna");
    EPremia_Inna_Kwota = kwota("Premia Inna (Inny składnik)");
    auto* inna = new QHBoxLayout;
    EPremia_Inna_Kod = new QLineEdit(w);
    EPremia_Inna_Kod->setMaxLength(2);
    BPremia_Inna_Kod = new TQXButton(QStringLiteral("..."), w);
    EPremia_Inna_Od = PoleDaty(w);
    EPremia_Inna_Do = PoleDaty(w);
    inna->addWidget(EPremia_Inna_Kod);
    inna->addWidget(BPremia_Inna_Kod);
    inna->addWidget(new QLabel(QStringLiteral("Od"), w));
    inna->addWidget(EPremia_Inna_Od);
    inna->addWidget(new QLabel(QStringLiteral("Do"), w));
    inna->addWidget(EPremia_Inna_Do);
    f->addRow(QStringLiteral("Kod"), inna);
    auto* godziny = new QHBoxLayout;
    EPraca_Godzinowa_Stawka = new TQXNumEdit(w);
    EPraca_Godzinowa_Ilosc = licznik(w);
    EPraca_Godzinowa_Kwota = new TQXNumEdit(w);
    EPraca_Godzinowa_Kwota->setEnabled(false);
    godziny->addWidget(EPraca_Godzinowa_Stawka);
    godziny->addWidget(new QLabel(QStringLiteral("zł/h  x"), w));
    godziny->addWidget(EPraca_Godzinowa_Ilosc);
    godziny->addWidget(new QLabel(QStringLiteral("="), w));
    godziny->addWidget(EPraca_Godzinowa_Kwota);
    f->addRow(QStringLiteral("Praca godzinowa"), godziny);
    auto* urlop = new QHBoxLayout;
    EUrlop_Wypoczynkowy_Kwota = new TQXNumEdit(w);
    EUrlop_Wypoczynkowy_Ilosc = licznik(w);
    urlop->addWidget(EUrlop_Wypoczynkowy_Kwota);
    urlop->addWidget(new QLabel(QStringLiteral("dni"), w));
    urlop->addWidget(EUrlop_Wypoczynkowy_Ilosc);
    f->addRow(QStringLiteral("Urlop wypoczynkowy"), urlop);
    auto* dni = new QHBoxLayout;
    EDni_Obowiazkowe = licznik(w);
    EDni_Przepracowane = licznik(w);
    dni->addWidget(EDni_Obowiazkowe);
    dni->addWidget(new QLabel(QStringLiteral("przepracowane"), w));
    dni->addWidget(EDni_Przepracowane);
    f->addRow(QStringLiteral("Dni obowiązkowe"), dni);
    ESkladnik_Nie_Objety_ZUS = kwota("Składnik nie objęty ZUS");
    EKoszt_Uzyskania = kwota("Koszt uzyskania");
    EOdliczenie_Od_Podatku = kwota("Odliczenie od podatku");
    auto* stawka = new QHBoxLayout;
    CStawka_Wymuszona = new QCheckBox(QStringLiteral("Stosuj stawkę podatkową"), w);
    EStawka_Wymuszona = new QComboBox(w);
    EStawka_Wymuszona->setEditable(true);
    EStawka_Wymuszona->setEnabled(false);
    stawka->addWidget(CStawka_Wymuszona);
    stawka->addWidget(EStawka_Wymuszona);
    f->addRow(QString(), stawka);
    EZaliczka_Na_Podatek = kwota("Zaliczka na podatek");
    EUbezpieczenie_Zdrowotne_Pobrane = kwota("Ubezpieczenie zdrowotne pobrane");
    EUbezpieczenie_Zdrowotne_Odliczone = kwota("Ubezpieczenie zdrowotne odliczone");
    EEkwiwalent = kwota("Ekwiwalent");
    EPotracenia = kwota("Potrącenia");
    ENaleznosc = kwota("Należność");
    auto* konto = new QHBoxLayout;
    ENa_Konto_Osobiste = new TQXNumEdit(w);
    CNa_Konto_Wszystko = new QCheckBox(QStringLiteral("Wszystko"), w);
    konto->addWidget(ENa_Konto_Osobiste, 1);
    konto->addWidget(CNa_Konto_Wszystko);
    f->addRow(QStringLiteral("Na konto osobiste"), konto);

    auto* prawa = new QVBoxLayout;
    uklad->addLayout(prawa);
    auto* zus = new QGroupBox(QStringLiteral(" Licz składki ZUS "), w);
    auto* z = new QVBoxLayout(zus);
    QCheckBox** pola[] = {&CEmerytalne, &CRentowe, &CChorobowe, &CWypadkowe, &CZdrowotne};
    const char* const nazwy[] = {"Emerytalne", "Rentowe", "Chorobowe", "Wypadkowe", "Zdrowotne"};
    for (int i = 0; i < 5; ++i) {
        *pola[i] = new QCheckBox(QString::fromUtf8(nazwy[i]), zus);
        z->addWidget(*pola[i]);
    }
    prawa->addWidget(zus);
    auto* fp = new QGroupBox(QStringLiteral(" Nie naliczaj składki "), w);
    auto* p = new QVBoxLayout(fp);
    CBrakFP = new QCheckBox(QStringLiteral("FP"), fp);
    CBrakFGSP = new QCheckBox(QStringLiteral("FGŚP"), fp);
    p->addWidget(CBrakFP);
    p->addWidget(CBrakFGSP);
    prawa->addWidget(fp);
    CObliczaj_Automatycznie = new QCheckBox(QStringLiteral("&Automatycznie obliczaj zaliczkę"), w);
    prawa->addWidget(CObliczaj_Automatycznie);
    BOblicz = new TQXButton(QStringLiteral("Oblicz zaliczkę"), w);
    BOblicz->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    prawa->addWidget(BOblicz);
    prawa->addStretch();
    return w;
}

QWidget* TFPozycjaListy::zbudujSwiadczenia()
{
    auto* w = new QWidget(Strony);
    auto* uklad = new QVBoxLayout(w);
    auto* f = new QFormLayout;
    uklad->addLayout(f);
    auto kwota = [w, f](const char* podpis, QSpinBox** ile) {
        auto* e = new TQXNumEdit(w);
        if (!ile) {
            f->addRow(QString::fromUtf8(podpis), e);
            return e;
        }
        *ile = licznik(w);
        auto* h = new QHBoxLayout;
        h->addWidget(e, 1);
        h->addWidget(new QLabel(QStringLiteral("ilość"), w));
        h->addWidget(*ile);
        f->addRow(QString::fromUtf8(podpis), h);
        return e;
    };
    EZasilki_Rodzinne_Kwota = kwota("Zasiłki rodzinne", &EZasilki_Rodzinne_Ilosc);
    EZasilki_Pielegnacyjne_Kwota = kwota("Zasiłki pielęgnacyjne", &EZasilki_Pielegnacyjne_Ilosc);
    EZasilek_Wychowawczy = kwota("Zasiłek wychowawczy", nullptr);
    auto* obnizenie = new QGroupBox(w);
    auto* o = new QFormLayout(obnizenie);
    EObnizenie_Podstawy_Zastosuj =
        new QCheckBox(QStringLiteral("Zastosuj obniżenie podstawy ubezpieczenia emerytalnego i rentowego"), obnizenie);
    o->addRow(EObnizenie_Podstawy_Zastosuj);
    EObnizenie_Podstawy_Przekazal = new QComboBox(obnizenie);
    EObnizenie_Podstawy_Przekazal->addItems(
        {QStringLiteral("Ubezpieczony"), QStringLiteral("Płatnik"), QStringLiteral("ZUS")});
    LPrzekazal = new QLabel(QStringLiteral("Przekazał informację"), obnizenie);
    o->addRow(LPrzekazal, EObnizenie_Podstawy_Przekazal);
    EObnizenie_Podstawy_Kwota = new TQXNumEdit(obnizenie);
    LObnizonaKwota = new QLabel(QStringLiteral("Obniżona podstawa"), obnizenie);
    o->addRow(LObnizonaKwota, EObnizenie_Podstawy_Kwota);
    uklad->addWidget(obnizenie);
    GSwiadczenia = new QGroupBox(QStringLiteral(" Świadczenia i przerwy "), w);
    auto* g = new QVBoxLayout(GSwiadczenia);
    FrSwiadczenia = new TFrBrowser(GSwiadczenia);
    FrSwiadczenia->TypObiektu = payroll::TypSwiadczenia;
    g->addWidget(FrSwiadczenia);
    uklad->addWidget(GSwiadczenia, 1);
    ZastapPrzyciskiRamki(
        this, FrSwiadczenia,
        [this] {
            payroll::KontekstSwiadczenia = {PobierzIdObiektu(), KontekstListyPlac.OkresOd};
            FrSwiadczenia->BInsertClick();
            SumujSwiadczenia();
            if (CObliczaj_Automatycznie->isChecked())
                ObliczPozycje(TrybObliczenia::Kontrolki);
        },
        [this] {
            payroll::KontekstSwiadczenia.IdPozycji = PobierzIdObiektu();
            FrSwiadczenia->BUpdateClick();
            SumujSwiadczenia();
            if (CObliczaj_Automatycznie->isChecked())
                ObliczPozycje(TrybObliczenia::Kontrolki);
        },
        [this] {
            FrSwiadczenia->BDelClick();
            SumujSwiadczenia();
            if (CObliczaj_Automatycznie->isChecked())
                ObliczPozycje(TrybObliczenia::Kontrolki);
        });
    return w;
}

QWidget* TFPozycjaListy::zbudujInne()
{
    auto* w = new QWidget(Strony);
    auto* uklad = new QVBoxLayout(w);
    GPIT4 = new QGroupBox(QStringLiteral(" Inne dane do PIT-4 "), w);
    auto* f = new QFormLayout(GPIT4);
    const char* const podpisy[] = {
        "Kwota zaliczek, których pobór został ograniczony na podstawie art.32 ust. 2 ustawy",
        "Kwota przypadająca do pobrania w związku z ograniczeniem poboru zaliczek w poprzednich miesiącach, dokonanym "
        "na podstawie art.32 ust. 2 ustawy",
        "Kwota dodatkowo pobranego podatku wynikającego z rozliczenia za rok ubiegły",
        "Zaliczenie nadpłaty wynikającej z rozliczenia za rok ubiegły",
        "Zwrot nadpłaty w gotówce, wynikającej z rozliczenia za rok ubiegły"};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(QString::fromUtf8(podpisy[i]), GPIT4);
        l->setWordWrap(true);
        EPIT4_Kwota[i] = new TQXNumEdit(GPIT4);
        f->addRow(l, EPIT4_Kwota[i]);
    }
    uklad->addWidget(GPIT4);
    uklad->addStretch();
    return w;
}

qx::db::Connection& TFPozycjaListy::polaczenie() const
{
    return PolaczenieFormy(Polecenie);
}

// ---- reading and computing ----

void TFPozycjaListy::WczytajPracownika()
{
    auto r = polaczenie().exec(QStringLiteral("select COALESCE(NAZWISKO, '') || ' ' || COALESCE(IMIE_1, '') from "
                                              "PRACOWNIK where ID_PRACOWNIKA = ?"),
                               qx::db::Params(QVariantList{Id_Pracownika}));
    if (Id_Pracownika == 0 || r.eof()) {
        EPracownik->setText(QStringLiteral("[Wybierz]"));
        Id_Pracownika = 0;
        return;
    }
    EPracownik->setText(r.value(0).toString());
    UstalStawkePodatku();
}

void TFPozycjaListy::WczytajTytulyUbezpieczen()
{
    const auto t = payroll::TytulyUbezpieczen(polaczenie(), Id_Pracownika, KontekstListyPlac.OkresDo);
    const payroll::TUbezpieczenia u = t ? t->Ubezpieczenia : payroll::TUbezpieczenia{};
    CEmerytalne->setChecked(u.Emerytalne);
    CRentowe->setChecked(u.Rentowe);
    CChorobowe->setChecked(u.Chorobowe);
    CWypadkowe->setChecked(u.Wypadkowe);
    CZdrowotne->setChecked(u.Zdrowotne);
}

void TFPozycjaListy::UstalStawkePodatku()
{
    // The earlier lists count for the year's cap of the pension base even
    // under a forced rate.
    Poprzednie = payroll::UstalStawkePodatku(polaczenie(), Id_Pracownika, KontekstListyPlac.IdListy,
                                             KontekstListyPlac.DataListy);
    if (EStawka_Wymuszona->isEnabled() && !EStawka_Wymuszona->currentText().trimmed().isEmpty()) {
        if (auto s = stawkaZTekstu(EStawka_Wymuszona->currentText()))
            Pozycja.StawkaPodatku = *s;
        return;
    }
    Pozycja.StawkaPodatku = Poprzednie.Stawka;
    if (Poprzednie.BrakSkali)
        PokazKomunikat(QStringLiteral("Proszę zdefiniować stawki podatku dochodowego dla tego roku."),
                       QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
}

void TFPozycjaListy::SumujSwiadczenia()
{
    Sumy = payroll::SumujSwiadczenia(polaczenie(), PobierzIdObiektu(), AktualnaFirma.RCA != 0);
}

void TFPozycjaListy::zbierz()
{
    payroll::TPozycjaListy& p = Pozycja;
    p.Id = PobierzIdObiektu();
    p.IdPracownika = Id_Pracownika;
    p.PlacaZasadnicza = EPlaca_Zasadnicza->Kwota();
    p.PremiaMiesieczna = EPremia_Miesieczna->Kwota();
    p.PremiaInnaKwota = EPremia_Inna_Kwota->Kwota();
    p.PremiaInnaKod = EPremia_Inna_Kod->text().trimmed();
    p.PremiaInnaOd = EPremia_Inna_Od->date();
    p.PremiaInnaDo = EPremia_Inna_Do->date();
    p.PracaGodzinowaStawka = EPraca_Godzinowa_Stawka->Kwota();
    p.PracaGodzinowaIlosc = EPraca_Godzinowa_Ilosc->value();
    p.PracaGodzinowaKwota = EPraca_Godzinowa_Kwota->Kwota();
    p.UrlopKwota = EUrlop_Wypoczynkowy_Kwota->Kwota();
    p.UrlopIlosc = EUrlop_Wypoczynkowy_Ilosc->value();
    p.DniObowiazkowe = EDni_Obowiazkowe->value();
    p.DniPrzepracowane = EDni_Przepracowane->value();
    p.SkladnikNieObjetyZUS = ESkladnik_Nie_Objety_ZUS->Kwota();
    p.ZasilkiRodzinneKwota = EZasilki_Rodzinne_Kwota->Kwota();
    p.ZasilkiRodzinneIlosc = EZasilki_Rodzinne_Ilosc->value();
    p.ZasilkiPielegnacyjneKwota = EZasilki_Pielegnacyjne_Kwota->Kwota();
    p.ZasilkiPielegnacyjneIlosc = EZasilki_Pielegnacyjne_Ilosc->value();
    p.ZasilekWychowawczy = EZasilek_Wychowawczy->Kwota();
    p.ObnizeniePodstawy = EObnizenie_Podstawy_Zastosuj->isChecked();
    p.ObnizeniePrzekazal = EObnizenie_Podstawy_Przekazal->currentIndex() + 1;
    p.ObnizenieKwota = EObnizenie_Podstawy_Kwota->Kwota();
    p.KosztUzyskania = EKoszt_Uzyskania->Kwota();
    p.OdliczenieOdPodatku = EOdliczenie_Od_Podatku->Kwota();
    p.ZaliczkaNaPodatek = EZaliczka_Na_Podatek->Kwota();
    p.ZdrowotnePobrane = EUbezpieczenie_Zdrowotne_Pobrane->Kwota();
    p.ZdrowotneOdliczone = EUbezpieczenie_Zdrowotne_Odliczone->Kwota();
    p.Ekwiwalent = EEkwiwalent->Kwota();
    p.Potracenia = EPotracenia->Kwota();
    p.NaKontoOsobiste = ENa_Konto_Osobiste->Kwota();
    p.NaKontoWszystko = CNa_Konto_Wszystko->isChecked();
    for (int i = 0; i < 5; ++i)
        p.PIT4[i] = EPIT4_Kwota[i]->Kwota();
    p.Naleznosc = ENaleznosc->Kwota();
    p.ObliczajAutomatycznie = CObliczaj_Automatycznie->isChecked();
    p.BrakFP = CBrakFP->isChecked();
    p.BrakFGSP = CBrakFGSP->isChecked();
    p.OEmerytalne = CEmerytalne->isChecked();
    p.ORentowe = CRentowe->isChecked();
    p.OChorobowe = CChorobowe->isChecked();
    p.OWypadkowe = CWypadkowe->isChecked();
    p.OZdrowotne = CZdrowotne->isChecked();
    p.StawkaWymuszona = CStawka_Wymuszona->isChecked();
}

void TFPozycjaListy::pokaz(const payroll::TPozycjaListy& p)
{
    const bool ladowal = laduje_;
    laduje_ = true;
    Id_Pracownika = p.IdPracownika;
    EPlaca_Zasadnicza->UstawKwote(p.PlacaZasadnicza);
    EPremia_Miesieczna->UstawKwote(p.PremiaMiesieczna);
    EPremia_Inna_Kwota->UstawKwote(p.PremiaInnaKwota);
    EPremia_Inna_Kod->setText(p.PremiaInnaKod);
    EPremia_Inna_Od->setDate(p.PremiaInnaOd.isValid() ? p.PremiaInnaOd : KontekstListyPlac.OkresOd);
    EPremia_Inna_Do->setDate(p.PremiaInnaDo.isValid() ? p.PremiaInnaDo : KontekstListyPlac.OkresDo);
    EPraca_Godzinowa_Stawka->UstawKwote(p.PracaGodzinowaStawka);
    EPraca_Godzinowa_Ilosc->setValue(p.PracaGodzinowaIlosc);
    EPraca_Godzinowa_Kwota->UstawKwote(p.PracaGodzinowaKwota);
    EUrlop_Wypoczynkowy_Kwota->UstawKwote(p.UrlopKwota);
    EUrlop_Wypoczynkowy_Ilosc->setValue(p.UrlopIlosc);
    EDni_Obowiazkowe->setValue(p.DniObowiazkowe);
    EDni_Przepracowane->setValue(p.DniPrzepracowane);
    ESkladnik_Nie_Objety_ZUS->UstawKwote(p.SkladnikNieObjetyZUS);
    EZasilki_Rodzinne_Kwota->UstawKwote(p.ZasilkiRodzinneKwota);
    EZasilki_Rodzinne_Ilosc->setValue(p.ZasilkiRodzinneIlosc);
    EZasilki_Pielegnacyjne_Kwota->UstawKwote(p.ZasilkiPielegnacyjneKwota);
    EZasilki_Pielegnacyjne_Ilosc->setValue(p.ZasilkiPielegnacyjneIlosc);
    EZasilek_Wychowawczy->UstawKwote(p.ZasilekWychowawczy);
    EObnizenie_Podstawy_Zastosuj->setChecked(p.ObnizeniePodstawy);
    EObnizenie_Podstawy_Przekazal->setCurrentIndex(p.ObnizeniePrzekazal - 1);
    EObnizenie_Podstawy_Kwota->UstawKwote(p.ObnizenieKwota);
    EKoszt_Uzyskania->UstawKwote(p.KosztUzyskania);
    EOdliczenie_Od_Podatku->UstawKwote(p.OdliczenieOdPodatku);
    EZaliczka_Na_Podatek->UstawKwote(p.ZaliczkaNaPodatek);
    EUbezpieczenie_Zdrowotne_Pobrane->UstawKwote(p.ZdrowotnePobrane);
    EUbezpieczenie_Zdrowotne_Odliczone->UstawKwote(p.ZdrowotneOdliczone);
    EEkwiwalent->UstawKwote(p.Ekwiwalent);
    EPotracenia->UstawKwote(p.Potracenia);
    ENaleznosc->UstawKwote(p.Naleznosc);
    ENa_Konto_Osobiste->UstawKwote(p.NaKontoOsobiste);
    CNa_Konto_Wszystko->setChecked(p.NaKontoWszystko);
    for (int i = 0; i < 5; ++i)
        EPIT4_Kwota[i]->UstawKwote(p.PIT4[i]);
    CObliczaj_Automatycznie->setChecked(p.ObliczajAutomatycznie);
    CBrakFP->setChecked(p.BrakFP);
    CBrakFGSP->setChecked(p.BrakFGSP);
    CEmerytalne->setChecked(p.OEmerytalne);
    CRentowe->setChecked(p.ORentowe);
    CChorobowe->setChecked(p.OChorobowe);
    CWypadkowe->setChecked(p.OWypadkowe);
    CZdrowotne->setChecked(p.OZdrowotne);
    CStawka_Wymuszona->setChecked(p.StawkaWymuszona);
    EStawka_Wymuszona->setEnabled(p.StawkaWymuszona);
    EStawka_Wymuszona->setEditText(p.StawkaWymuszona ? tekstStawki(p.StawkaPodatku) : QString());
    laduje_ = ladowal;
}

TFiguryZaliczki TFPozycjaListy::ObliczPozycje(TrybObliczenia tryb)
{
    zbierz();
    const payroll::TSkladnikiZUS s =
        payroll::ObliczPozycje(Pozycja, Sumy, payroll::BiezaceStawkiZUS, KontekstListyPlac.DataListy, Poprzednie);
    TFiguryZaliczki f{Poprzednie, Pozycja.Brutto, s.ZUSU(), EKoszt_Uzyskania->Kwota(), s.POOP,
                      s.Odliczenie_Od_Podatku + s.PodatekPrzedOdliczeniem, s.Odliczenie_Od_Podatku,
                      s.Ubezpieczenie_Zdrowotne_Pobrane, s.Ubezpieczenie_Zdrowotne_Odliczone, s.Zaliczka_Na_Podatek};
    f.Poprzednie.Stawka = Pozycja.StawkaPodatku;
    if (tryb == TrybObliczenia::Kontrolki) {
        const bool ladowal = laduje_;
        laduje_ = true;
        EUbezpieczenie_Zdrowotne_Pobrane->UstawKwote(s.Ubezpieczenie_Zdrowotne_Pobrane);
        EUbezpieczenie_Zdrowotne_Odliczone->UstawKwote(s.Ubezpieczenie_Zdrowotne_Odliczone);
        EZaliczka_Na_Podatek->UstawKwote(s.Zaliczka_Na_Podatek);
        ENaleznosc->UstawKwote(s.Naleznosc);
        if (CNa_Konto_Wszystko->isChecked())
            ENa_Konto_Osobiste->UstawKwote(s.Naleznosc);
        laduje_ = ladowal;
    }
    return f;
}

// ---- handlers ----

void TFPozycjaListy::BPracownikClick()
{
    const int id = SelectFromBrowser(45, QString::number(Id_Pracownika), nullptr, false, 0, nullptr).toInt();
    if (id == 0)
        return;
    Id_Pracownika = id;
    WczytajPracownika();
    WczytajTytulyUbezpieczen();
    EPlaca_Zasadnicza->setFocus();
}

void TFPozycjaListy::ComponentChanged()
{
    const bool inna = EPremia_Inna_Kwota->Kwota() != Currency();
    EPremia_Inna_Od->setEnabled(inna);
    EPremia_Inna_Do->setEnabled(inna);
    if (CObliczaj_Automatycznie->isChecked())
        ObliczPozycje(TrybObliczenia::Kontrolki);
}

void TFPozycjaListy::EPraca_GodzinowaChange()
{
    EPraca_Godzinowa_Kwota->UstawKwote(
        Currency::multiply(EPraca_Godzinowa_Stawka->Kwota(), Currency::fromWhole(EPraca_Godzinowa_Ilosc->value())));
    if (!laduje_)
        WykonajZKomunikatem([this] { ComponentChanged(); });
}

void TFPozycjaListy::CObliczaj_AutomatycznieClick()
{
    const bool automat = CObliczaj_Automatycznie->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(EZaliczka_Na_Podatek), static_cast<QWidget*>(EUbezpieczenie_Zdrowotne_Pobrane),
                       static_cast<QWidget*>(EUbezpieczenie_Zdrowotne_Odliczone), static_cast<QWidget*>(ENaleznosc),
                       static_cast<QWidget*>(BOblicz)})
        w->setEnabled(!automat);
    if (automat)
        ComponentChanged();
}

void TFPozycjaListy::CNa_Konto_WszystkoClick()
{
    const bool wszystko = CNa_Konto_Wszystko->isChecked();
    if (wszystko)
        ENa_Konto_Osobiste->UstawKwote(ENaleznosc->Kwota());
    ENa_Konto_Osobiste->setEnabled(!wszystko);
}

void TFPozycjaListy::ENaleznoscChange()
{
    if (ENa_Konto_Osobiste->Kwota() > ENaleznosc->Kwota())
        ENa_Konto_Osobiste->UstawKwote(ENaleznosc->Kwota());
}

void TFPozycjaListy::EObnizenie_Podstawy_ZastosujClick()
{
    const bool on = EObnizenie_Podstawy_Zastosuj->isChecked();
    if (!on)
        EObnizenie_Podstawy_Przekazal->setCurrentIndex(-1);
    for (QWidget* w : {static_cast<QWidget*>(EObnizenie_Podstawy_Przekazal), static_cast<QWidget*>(EObnizenie_Podstawy_Kwota),
                       static_cast<QWidget*>(LPrzekazal), static_cast<QWidget*>(LObnizonaKwota)})
        w->setEnabled(on);
}

void TFPozycjaListy::CStawka_WymuszonaClick()
{
    const bool on = CStawka_Wymuszona->isChecked();
    EStawka_Wymuszona->setEnabled(on);
    if (on) {
        EStawka_Wymuszona->setFocus();
    } else {
        laduje_ = true;
        EStawka_Wymuszona->setEditText(QString());
        laduje_ = false;
        UstalStawkePodatku();
    }
    if (CObliczaj_Automatycznie->isChecked())
        ObliczPozycje(TrybObliczenia::Kontrolki);
}

void TFPozycjaListy::EStawka_WymuszonaChange()
{
    if (!stawkaZTekstu(EStawka_Wymuszona->currentText()))
        return;
    UstalStawkePodatku();
    if (CObliczaj_Automatycznie->isChecked())
        ObliczPozycje(TrybObliczenia::Kontrolki);
}

bool TFPozycjaListy::EStawka_WymuszonaExit(bool pokaz)
{
    if (!EStawka_Wymuszona->isEnabled() || EStawka_Wymuszona->currentText().trimmed().isEmpty())
        return true;
    if (stawkaZTekstu(EStawka_Wymuszona->currentText())) {
        UstalStawkePodatku();
        if (CObliczaj_Automatycznie->isChecked())
            ObliczPozycje(TrybObliczenia::Kontrolki);
        return true;
    }
    if (pokaz)
        PokazKomunikat(QStringLiteral("Stawka podatkowa musi być liczbą !"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING | MB_OK);
    EStawka_Wymuszona->setFocus();
    return false;
}

void TFPozycjaListy::BObliczClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.ListPlac.PozListy.ObliczZalicz")))
        return;
    const TFiguryZaliczki f = ObliczPozycje(TrybObliczenia::Dialog);
    const bool wstaw = PokazDialogZaliczki ? PokazDialogZaliczki(f) : [&] {
        TFObliczenieZaliczki d(f, this);
        return d.exec() == QDialog::Accepted;
    }();
    if (wstaw)
        ObliczPozycje(TrybObliczenia::Kontrolki);
}

// ---- preparing and saving ----

void TFPozycjaListy::przygotujSwiadczenia()
{
    UstawListeRamki(FrSwiadczenia, Polecenie,
                    QStringLiteral("select ID, KOD_SWIADCZENIA, OKRES_OD, OKRES_DO, KOD_CHOROBY, KWOTA from RV_SWIADCZENIE"),
                    QStringLiteral("ID_POZYCJI_LISTY_PLAC = :pozycja"), QStringLiteral("ID"), QStringLiteral("OKRES_OD"),
                    {{QStringLiteral("pozycja"), PobierzIdObiektu()}});
    if (BrowseModel* m = FrSwiadczenia->DBGrid->Model()) {
        m->SetKind(QStringLiteral("OKRES_OD"), BrowseModel::Kind::Date);
        m->SetKind(QStringLiteral("OKRES_DO"), BrowseModel::Kind::Date);
        m->SetKind(QStringLiteral("KWOTA"), BrowseModel::Kind::Money);
    }
    FrSwiadczenia->DBGrid->Init();
    dictionaries_ui::UstawKolumnyListy(FrSwiadczenia->DBGrid,
                                       {{QStringLiteral("KOD_SWIADCZENIA"), QStringLiteral("Kod świadczenia"), 0},
                                        {QStringLiteral("OKRES_OD"), QStringLiteral("Od"), 0},
                                        {QStringLiteral("OKRES_DO"), QStringLiteral("Do"), 0},
                                        {QStringLiteral("KOD_CHOROBY"), QStringLiteral("Kod choroby"), 0},
                                        {QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 0}});
}

void TFPozycjaListy::PrepareForm(bool)
{
    laduje_ = true;
    Strony->setCurrentWidget(TabGlowne);
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    if (edycja) {
        setWindowTitle(QStringLiteral("Edycja pozycji listy"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        Pozycja = payroll::WczytajPozycje(polaczenie(), PobierzIdObiektu());
        pokaz(Pozycja);
        EPlaca_Zasadnicza->setFocus();
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowej pozycji"));
        Pozycja = {};
        UstawIdObiektu(DataM->NewId(payroll::TypPozycjiListy) + 1);
        pokaz(Pozycja);
        WczytajTytulyUbezpieczen();
        BPracownik->setFocus();
    }
    WczytajPracownika();
    przygotujSwiadczenia();
    SumujSwiadczenia();
    laduje_ = false;
    CObliczaj_AutomatycznieClick();
    CNa_Konto_WszystkoClick();
    EObnizenie_Podstawy_ZastosujClick();
    const bool inna = EPremia_Inna_Kwota->Kwota() != Currency();
    EPremia_Inna_Od->setEnabled(inna);
    EPremia_Inna_Do->setEnabled(inna);
    LName->setText(KontekstListyPlac.NumerListy);
    if (payroll::TylkoPodglad) {
        UstawZapiszDozwolony(false);
        BOK->setEnabled(false);
        GSwiadczenia->setEnabled(false);
    }
    payroll::TylkoPodglad = false;
    laduje_ = true;
    const QString stawka = EStawka_Wymuszona->currentText();
    EStawka_Wymuszona->clear();
    // The rates of the scale in force on the list's date.
    QList<Currency> stawki;
    for (const payroll::TProgPodatku& p : payroll::SkalaPodatku(polaczenie(), KontekstListyPlac.DataListy).Progi)
        if (!stawki.contains(p.Stawka))
            stawki << p.Stawka;
    std::sort(stawki.begin(), stawki.end());
    for (Currency s : std::as_const(stawki))
        EStawka_Wymuszona->addItem(tekstStawki(s));
    EStawka_Wymuszona->setEditText(stawka);
    laduje_ = false;
    if (KontekstListyPlac.OkresDo >= QDate(2007, 1, 1))
        GPIT4->setTitle(QStringLiteral("Formularz obliczeniowy podatku od dokonanych wypłat"));
}

void TFPozycjaListy::BOKClick()
{
    if (!EStawka_WymuszonaExit(false))
        throw EMessOut(QString());
    if (Id_Pracownika == 0)
        throw EMessOut(BPracownik, TabGlowne, QStringLiteral("Proszę wybrać pracownika !"), QString(), 0);
}

void TFPozycjaListy::ApplyChanges(TCommand&)
{
    // The form writes its row itself.
    WykonajPolecenie = false;
    if (EStawka_Wymuszona->currentText().trimmed().isEmpty() && CStawka_Wymuszona->isChecked()) {
        CStawka_Wymuszona->setChecked(false);
        CStawka_WymuszonaClick();
    }
    ObliczPozycje(TrybObliczenia::Cicho);
    auto& c = polaczenie();
    if (trybEdycji() == TrybEdycji) {
        payroll::ZapiszPozycje(c, Pozycja);
    } else {
        Pozycja.IdNaglowka = KontekstListyPlac.IdListy;
        payroll::WstawPozycje(c, Pozycja);
    }
}

} // namespace qx::payroll_ui
