// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/session/session_records.h"
#include "framework/forms/widgets.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_ui/rate_windows.h"
#include "payroll_ui/zus_code_picker.h"
#include "platform/db/connection.h"
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace qx::payroll_ui {

TFSwiadczenie::TFSwiadczenie(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FSwiadczenie"));
    LabelName->setText(QStringLiteral("Świadczenie / przerwa"));
    auto* f = new QFormLayout(Klient);
    auto* kod = new QHBoxLayout;
    EKod_Swiadczenia = new QLineEdit(Klient);
    EKod_Swiadczenia->setMaxLength(3);
    BKod = new TQXButton(QStringLiteral("..."), Klient);
    kod->addWidget(EKod_Swiadczenia);
    kod->addWidget(BKod);
    f->addRow(QStringLiteral("Kod świadczenia / przerwy"), kod);
    auto* okres = new QHBoxLayout;
    EOkres_Od = PoleDaty(Klient);
    EOkres_Do = PoleDaty(Klient);
    okres->addWidget(new QLabel(QStringLiteral("Od"), Klient));
    okres->addWidget(EOkres_Od);
    okres->addWidget(new QLabel(QStringLiteral("Do"), Klient));
    okres->addWidget(EOkres_Do);
    f->addRow(QStringLiteral("Za okres"), okres);
    EIlosc_Dni = new QSpinBox(Klient);
    EIlosc_Dni->setRange(-99999, 99999);
    f->addRow(QStringLiteral("Ilość dni"), EIlosc_Dni);
    EKwota = new TQXNumEdit(Klient);
    f->addRow(QStringLiteral("Kwota"), EKwota);
    auto* choroba = new QHBoxLayout;
    EKod_Choroby = new QLineEdit(Klient);
    EKod_Choroby->setMaxLength(3);
    BKodChoroby = new TQXButton(QStringLiteral("..."), Klient);
    BKodChoroby->setEnabled(false);
    choroba->addWidget(EKod_Choroby);
    choroba->addWidget(BKodChoroby);
    f->addRow(QStringLiteral("Kod choroby"), choroba);
    connect(EOkres_Od, &QDateEdit::dateChanged, this, [this] { DatyChange(true); });
    connect(EOkres_Do, &QDateEdit::dateChanged, this, [this] { DatyChange(false); });
    connect(EIlosc_Dni, &QSpinBox::valueChanged, this, [this] { EIlosc_DniChange(); });
    connect(BKod, &QAbstractButton::clicked, this,
            [this] { EKod_Swiadczenia->setText(WybierzKodZUS(6, EKod_Swiadczenia->text())); });
}

void TFSwiadczenie::DatyChange(bool odZmieniona)
{
    if (laduje_)
        return;
    laduje_ = true;
    if (odZmieniona && EOkres_Od->date() > EOkres_Do->date())
        EOkres_Do->setDate(EOkres_Od->date());
    EIlosc_Dni->setValue(payroll::DniSwiadczenia(EOkres_Od->date(), EOkres_Do->date()));
    laduje_ = false;
}

void TFSwiadczenie::EIlosc_DniChange()
{
    if (laduje_ || EIlosc_Dni->value() == 0)
        return;
    laduje_ = true;
    EOkres_Do->setDate(payroll::KoniecSwiadczenia(EOkres_Od->date(), EIlosc_Dni->value()));
    laduje_ = false;
}

void TFSwiadczenie::PrepareForm(bool)
{
    laduje_ = true;
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    if (edycja) {
        setWindowTitle(QStringLiteral("Edycja świadczenia / przerwy"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        const payroll::TSwiadczenie s = payroll::WczytajSwiadczenie(PolaczenieFormy(Polecenie), PobierzIdObiektu());
        EKod_Swiadczenia->setText(s.Kod);
        EOkres_Od->setDate(s.Od);
        EOkres_Do->setDate(s.Do);
        EIlosc_Dni->setValue(s.IloscDni);
        EKod_Choroby->setText(s.KodChoroby);
        EKwota->UstawKwote(s.Kwota);
        laduje_ = false;
        return;
    }
    setWindowTitle(QStringLiteral("Dodawanie nowego świadczenia / przerwy"));
    const QDate rok(AktualnyMiesiac.isValid() ? AktualnyMiesiac.year() : QDate::currentDate().year(), 1, 1);
    EKod_Swiadczenia->clear();
    EKod_Choroby->clear();
    EKwota->UstawKwote(Currency());
    EOkres_Od->setDate(rok);
    EOkres_Do->setDate(rok);
    laduje_ = false;
    const QDate od = payroll::KontekstSwiadczenia.DomyslnyOkresOd.isValid() ? payroll::KontekstSwiadczenia.DomyslnyOkresOd
                                                                              : rok;
    EOkres_Od->setDate(od);
    DatyChange(true);
}

void TFSwiadczenie::ApplyChanges(TCommand&)
{
    // The form writes its row itself.
    WykonajPolecenie = false;
    payroll::TSwiadczenie s{PobierzIdObiektu(),    payroll::KontekstSwiadczenia.IdPozycji,
                            EKod_Swiadczenia->text().trimmed(), EOkres_Od->date(),
                            EOkres_Do->date(),     EIlosc_Dni->value(),
                            EKod_Choroby->text().trimmed(), EKwota->Kwota()};
    auto& c = PolaczenieFormy(Polecenie);
    if (trybEdycji() == TrybEdycji) {
        payroll::ZapiszSwiadczenie(c, s);
    } else {
        s.Id = payroll::WstawSwiadczenie(c, s);
        UstawIdObiektu(s.Id);
    }
}

} // namespace qx::payroll_ui
