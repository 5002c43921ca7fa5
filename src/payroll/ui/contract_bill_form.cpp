// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/history/form_image.h"
#include "core/history/history.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/forms/widgets.h"
#include "payroll/contracts.h"
#include "payroll_ui/contract_windows.h"
#include "payroll_ui/rate_windows.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace qx::payroll_ui {

using payroll::BiezaceStawkiZUS;
using payroll::KontekstRachunkuUmowy;

namespace {

const Currency NajmniejNaKonto = Currency::fromWhole(-100000);

} // namespace

TFRachunekUmowy::TFRachunekUmowy(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FRachunekUmowy"));
    LabelName->setText(QStringLiteral("Rachunek do umowy zlecenia / o dzieło"));
    LiczKosztyUzyskania = PobierzParametr(QStringLiteral("LiczKosztyUzyskania")).toBool();
    auto* uklad = new QHBoxLayout(Klient);
    auto* f = new QFormLayout;
    uklad->addLayout(f);
    ERachunek_Data = PoleDaty(Klient);
    f->addRow(QStringLiteral("Data"), ERachunek_Data);
    ERachunek_Numer = new QLineEdit(Klient);
    ERachunek_Numer->setMaxLength(30);
    f->addRow(QStringLiteral("Numer"), ERachunek_Numer);
    TQXNumEdit** kwoty[] = {&EPlaca_Zasadnicza, &EKwotaUzyskania, &EEkwiwalent, &EPotracenia};
    const char* const podpisy[] = {"Kwota", "Koszty uzyskania", "Ekwiwalent (Wolny)", "Potrącenia"};
    for (int i = 0; i < 4; ++i) {
        *kwoty[i] = new TQXNumEdit(Klient);
        f->addRow(QString::fromUtf8(podpisy[i]), *kwoty[i]);
    }
    CRachunek_Zaksiegowany = new QCheckBox(QStringLiteral("Zaksięgowany"), Klient);
    f->addRow(QString(), CRachunek_Zaksiegowany);
    ENaleznosc = new TQXNumEdit(Klient);
    ENaleznosc->setEnabled(false);
    f->addRow(QStringLiteral("Należność"), ENaleznosc);
    ENa_Konto_Osobiste = new TQXNumEdit(Klient);
    CNa_Konto_Wszystko = new QCheckBox(QStringLiteral("Wszystko "), Klient);
    auto* konto = new QHBoxLayout;
    konto->addWidget(ENa_Konto_Osobiste, 1);
    konto->addWidget(CNa_Konto_Wszystko);
    f->addRow(QStringLiteral("Na konto"), konto);

    auto* zus = new QGroupBox(QStringLiteral(" ZUS "), Klient);
    auto* z = new QVBoxLayout(zus);
    QCheckBox** pola[] = {&CEmerytalne, &CRentowe, &CChorobowe, &CWypadkowe, &CZdrowotne, &CBrakFP, &CBrakFGSP};
    const char* const nazwy[] = {"Ubezp. Emerytalne", "Ubezp. Rentowe", "Ubezp. Chorobowe", "Ubezp. Wypadkowe",
                                 "Ubezp. Zdrowotne",  "Brak FP",        "Brak FGSP"};
    for (int i = 0; i < 7; ++i) {
        *pola[i] = new QCheckBox(QString::fromUtf8(nazwy[i]), zus);
        z->addWidget(*pola[i]);
    }
    uklad->addWidget(zus);
    connect(ENa_Konto_Osobiste, &QLineEdit::editingFinished, this, [this] {
        const Currency k = ENa_Konto_Osobiste->Kwota();
        if (k > ENaleznosc->Kwota())
            ENa_Konto_Osobiste->UstawKwote(ENaleznosc->Kwota());
        else if (k < NajmniejNaKonto)
            ENa_Konto_Osobiste->UstawKwote(NajmniejNaKonto);
    });
    connect(CNa_Konto_Wszystko, &QCheckBox::toggled, this, [this] { CNa_Konto_WszystkoClick(); });
    connect(ERachunek_Numer, &QLineEdit::textChanged, LName, &QLabel::setText);
}

qx::db::Connection& TFRachunekUmowy::polaczenie() const
{
    return PolaczenieFormy(Polecenie);
}

void TFRachunekUmowy::PodlaczZdarzenia(bool wlacz)
{
    for (const auto& p : zdarzenia_)
        disconnect(p);
    zdarzenia_.clear();
    if (!wlacz)
        return;
    for (TQXNumEdit* e : {EPlaca_Zasadnicza, EEkwiwalent, EPotracenia})
        zdarzenia_ << connect(e, &QLineEdit::textEdited, this, [this] { ObliczRachunek(); });
    for (QCheckBox* c : {CEmerytalne, CRentowe, CChorobowe, CWypadkowe, CZdrowotne})
        zdarzenia_ << connect(c, &QCheckBox::clicked, this, [this] { ObliczRachunek(); });
    zdarzenia_ << connect(EKwotaUzyskania, &QLineEdit::textEdited, this, [this] {
        Rachunek.Koszty = EKwotaUzyskania->Kwota();
        ObliczRachunek();
    });
    zdarzenia_ << connect(ERachunek_Data, &QDateEdit::dateChanged, this,
                          [this] { WykonajZKomunikatem([this] { ERachunek_DataChange(); }); });
}

void TFRachunekUmowy::ERachunek_DataChange()
{
    payroll::PobierzStawkiZUS(polaczenie(), AktualnaFirma.Id, ERachunek_Data->date());
    Rachunek.Stawki = BiezaceStawkiZUS;
}

void TFRachunekUmowy::ObliczRachunek()
{
    payroll::TDaneRachunku d;
    d.Ubezpieczenia = {CEmerytalne->isChecked(), CRentowe->isChecked(), CChorobowe->isChecked(),
                       CWypadkowe->isChecked(), CZdrowotne->isChecked()};
    d.KosztyProcentowe = LiczKosztyUzyskania;
    d.ProcentKosztow = KontekstRachunkuUmowy.ProcentKosztow;
    d.Koszty = Rachunek.Koszty;
    d.PodatekZryczaltowany = KontekstRachunkuUmowy.PodatekZryczaltowany;
    d.Kwota = EPlaca_Zasadnicza->Kwota();
    d.StawkaPodatku = KontekstRachunkuUmowy.StawkaPodatku;
    d.Data = ERachunek_Data->date();
    d.Ekwiwalent = EEkwiwalent->Kwota();
    d.Potracenia = EPotracenia->Kwota();
    d.NaKontoWszystko = CNa_Konto_Wszystko->isChecked();
    const payroll::TSkladnikiZUS s = payroll::ObliczRachunekUmowy(d, Rachunek.Stawki);
    Rachunek.Kwota = d.Kwota;
    Rachunek.PrzyjmijWynik(s);
    ENaleznosc->UstawKwote(s.Naleznosc);
    if (LiczKosztyUzyskania)
        UstawKwoteBezZmiany(EKwotaUzyskania, s.Koszt_Uzyskania);
    ENaleznoscChange();
    if (CNa_Konto_Wszystko->isChecked())
        ENa_Konto_Osobiste->UstawKwote(s.Naleznosc);
}

void TFRachunekUmowy::ENaleznoscChange()
{
    const Currency k = ENa_Konto_Osobiste->Kwota();
    if (k > ENaleznosc->Kwota())
        ENa_Konto_Osobiste->UstawKwote(ENaleznosc->Kwota());
}

void TFRachunekUmowy::CNa_Konto_WszystkoClick()
{
    const bool wszystko = CNa_Konto_Wszystko->isChecked();
    if (wszystko)
        ENa_Konto_Osobiste->UstawKwote(ENaleznosc->Kwota());
    ENa_Konto_Osobiste->setEnabled(!wszystko);
}

void TFRachunekUmowy::PokazOpisRachunku()
{
    auto r = polaczenie().exec(QStringLiteral("select NUMER, PRACOWNIK, RACHUNEK_NUMER from RV_V_RACHUNKI_UMOWY_Z "
                                              "where ID = ?"),
                               qx::db::Params(QVariantList{PobierzIdObiektu()}));
    LName->setText(r.eof() ? QString()
                           : QStringLiteral(" Rach. ") + r.value(2).toString() + QStringLiteral(" umowy ")
                                 + r.value(0).toString() + QStringLiteral("; zleceniob. ") + r.value(1).toString());
}

void TFRachunekUmowy::PrepareForm(bool)
{
    PodlaczZdarzenia(false);
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    const bool podglad = payroll::TrybPodgladuRachunku;
    if (!edycja) {
        setWindowTitle(QStringLiteral("Dodawanie rachunku"));
        Rachunek = {};
        UstawIdObiektu(DataM->NewId(48) + 1);
        Rachunek.IdUmowy = KontekstRachunkuUmowy.IdUmowy;
        Rachunek.IdPracownika = KontekstRachunkuUmowy.IdPracownika;
        CRachunek_Zaksiegowany->setEnabled(false);
        ERachunek_Data->setMinimumDate(KontekstRachunkuUmowy.DataStartowa);
        ERachunek_Data->setDate(KontekstRachunkuUmowy.DataStartowa);
        ERachunek_DataChange();
        const payroll::TUbezpieczenia& u = KontekstRachunkuUmowy.Ubezpieczenia;
        CEmerytalne->setChecked(u.Emerytalne);
        CRentowe->setChecked(u.Rentowe);
        CChorobowe->setChecked(u.Chorobowe);
        CWypadkowe->setChecked(u.Wypadkowe);
        CZdrowotne->setChecked(u.Zdrowotne);
        CBrakFP->setChecked(KontekstRachunkuUmowy.BrakFP);
        CBrakFGSP->setChecked(KontekstRachunkuUmowy.BrakFGSP);
    } else {
        setWindowTitle(podglad ? QStringLiteral("Podgląd rachunku") : QStringLiteral("Edycja rachunku"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        Rachunek = payroll::WczytajRachunek(polaczenie(), PobierzIdObiektu());
        ERachunek_Data->setDate(Rachunek.Data);
        ERachunek_Numer->setText(Rachunek.Numer);
        EPlaca_Zasadnicza->UstawKwote(Rachunek.Kwota);
        EKwotaUzyskania->UstawKwote(Rachunek.Koszty);
        EEkwiwalent->UstawKwote(Rachunek.Ekwiwalent);
        EPotracenia->UstawKwote(Rachunek.Potracenia);
        CRachunek_Zaksiegowany->setChecked(Rachunek.Zaksiegowany);
        ENaleznosc->UstawKwote(Rachunek.Naleznosc);
        ENa_Konto_Osobiste->UstawKwote(Rachunek.NaKontoOsobiste);
        {
            const QSignalBlocker b(CNa_Konto_Wszystko);
            CNa_Konto_Wszystko->setChecked(Rachunek.NaKontoWszystko);
        }
        ENa_Konto_Osobiste->setEnabled(!Rachunek.NaKontoWszystko);
        const payroll::TUbezpieczenia& u = Rachunek.Ubezpieczenia;
        CEmerytalne->setChecked(u.Emerytalne);
        CRentowe->setChecked(u.Rentowe);
        CChorobowe->setChecked(u.Chorobowe);
        CWypadkowe->setChecked(u.Wypadkowe);
        CZdrowotne->setChecked(u.Zdrowotne);
        CBrakFP->setChecked(Rachunek.BrakFP);
        CBrakFGSP->setChecked(Rachunek.BrakFGSP);
        payroll::PobierzStawkiZUS(polaczenie(), AktualnaFirma.Id, Rachunek.Data);
        if (!podglad && payroll::InneStawki(Rachunek, BiezaceStawkiZUS)
            && PokazKomunikat(QStringLiteral("Podany rachunek został utworzony dla innych stawek ubezpieczeń, czy "
                                             "chcesz załadować nowe ?"),
                              QStringLiteral("Uwaga !!"), MB_ICONQUESTION | MB_YESNO)
                   == IDYES) {
            Rachunek.Stawki = BiezaceStawkiZUS;
            ObliczRachunek();
        }
    }
    if (podglad) {
        UstawZapiszDozwolony(false);
        BOK->hide();
        PokazOpisRachunku();
    } else {
        LName->setText(ERachunek_Numer->text());
    }
    PodlaczZdarzenia(true);
}

void TFRachunekUmowy::ApplyChanges(TCommand&)
{
    // The form writes its rows itself.
    WykonajPolecenie = false;
    auto& c = polaczenie();
    Rachunek.Id = PobierzIdObiektu();
    Rachunek.Stawki = BiezaceStawkiZUS;
    Rachunek.Data = ERachunek_Data->date();
    Rachunek.Numer = ERachunek_Numer->text();
    Rachunek.Kwota = EPlaca_Zasadnicza->Kwota();
    Rachunek.Ekwiwalent = EEkwiwalent->Kwota();
    Rachunek.Potracenia = EPotracenia->Kwota();
    Rachunek.Zaksiegowany = CRachunek_Zaksiegowany->isChecked();
    Rachunek.Naleznosc = ENaleznosc->Kwota();
    Rachunek.NaKontoOsobiste = ENa_Konto_Osobiste->Kwota();
    Rachunek.NaKontoWszystko = CNa_Konto_Wszystko->isChecked();
    Rachunek.Ubezpieczenia = {CEmerytalne->isChecked(), CRentowe->isChecked(), CChorobowe->isChecked(),
                              CWypadkowe->isChecked(), CZdrowotne->isChecked()};
    Rachunek.BrakFP = CBrakFP->isChecked();
    Rachunek.BrakFGSP = CBrakFGSP->isChecked();
    if (trybEdycji() == TrybEdycji)
        payroll::ZapiszRachunek(c, Rachunek);
    else
        payroll::WstawRachunek(c, Rachunek);
    if (OpcjeProgramu.Monitorowany(payroll::TypRachunkow)) {
        auto u = c.exec(QStringLiteral("select ID_PRACOWNIKA from RV_UMOWA where ID = ?"),
                        qx::db::Params(QVariantList{KontekstRachunkuUmowy.IdUmowy}));
        const QString nazwa = u.eof() ? QString() : payroll::NazwaZleceniobiorcy(c, u.value(0).toInt());
        const TObrazFormatki obraz(*this);
        DodajHistorie(*DataM, payroll::TypRachunkow, trybEdycji(), Rachunek.Id,
                      payroll::OpisHistoriiRachunku(nazwa, KontekstRachunkuUmowy.NumerUmowy, Rachunek.Numer),
                      AktualnaFirma.Id, 0, AktualnaFirma.Nazwa, &obraz);
    }
}

} // namespace qx::payroll_ui
