// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/non_deductible_form.h"
#include "assets/improvement_expenses.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/object_type_registry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qx::assets_ui {

TFDotacjeST::TFDotacjeST(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FDotacjeST"));
    setWindowTitle(QStringLiteral("Kwoty nie podlegająca zaliczeniu w koszty"));
    auto* s = new QGridLayout(Klient);
    EData = new TQXDateEdit(Klient);
    EData->setObjectName(QStringLiteral("EData"));
    EKwota = new TQXNumEdit(Klient);
    EKwota->setObjectName(QStringLiteral("EKwota"));
    EKwota->Decimals = 2;
    EOpis = new QLineEdit(Klient);
    EOpis->setObjectName(QStringLiteral("EOpis"));
    EOpis->setMaxLength(100);
    s->addWidget(new QLabel(QStringLiteral("Data "), Klient), 0, 0);
    s->addWidget(EData, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Kwota"), Klient), 1, 0);
    s->addWidget(EKwota, 1, 1);
    s->addWidget(new QLabel(QStringLiteral("Opis"), Klient), 2, 0);
    s->addWidget(EOpis, 2, 1);
    DodajPole(QStringLiteral("DataDotacji"), u'd', EData);
    DodajPole(QStringLiteral("OPIS"), u'a', EOpis);
    InsertCommand = QStringLiteral("insert into RV_ST_DOTACJE (ID_SRODKA, DataDotacji, KWOTA, OPIS) values (:ID_SRODKA,"
                                   " :DataDotacji, :KWOTA, :OPIS) returning ID");
    UpdateCommand = QStringLiteral("update RV_ST_DOTACJE set DataDotacji = :DataDotacji, KWOTA = :KWOTA, OPIS = :OPIS"
                                   " where ID = :ID");
    IdZZapytania = true;
}

void TFDotacjeST::PrepareForm(bool)
{
    idSrodka_ = PobierzParametr(QStringLiteral("ID_SRODKA")).toInt();
    LabelName->setText(QStringLiteral("Nazwa ŚT: ") + PobierzParametr(QStringLiteral("NazwaSrodka")).toString());
    przyjecie_ = PobierzParametr(QStringLiteral("DataPrzyjecia")).toDate();
    skreslenie_ = PobierzParametr(QStringLiteral("DataSkreslenia")).toDate();
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja kwoty"));
        WczytajPola(Rekord);
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        EKwota->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("KWOTA")).Value()));
        dataWczytana_ = EData->Data();
        EKwota->setFocus();
    } else {
        setWindowTitle(QStringLiteral("Wprowadzanie kwoty"));
        EData->UstawDate(QDate::currentDate());
    }
}

void TFDotacjeST::BOKClick()
{
    const QDate data = EData->Data();
    SprawdzBlokadeDat(AktualnaFirma.Id, data, dataWczytana_);
    if (assets::CzySaRatyOdDaty(Polecenie->Connection->Physical(), idSrodka_, data)) {
        EData->setFocus();
        if (PokazKomunikat(QStringLiteral("Data kwoty musi być późniejsza niż data ostatniej zaksięgowanej raty amortyzacji"
                                          " w przeciwnym razie kwoty zaliczane w koszty mogą być nieprawidłowe. Czy na"
                                          " pewno zapisać?"),
                           QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_YESNO)
            != IDYES)
            throw EMessOut(QString());
    }
    const assets::BladKwoty b = assets::SprawdzKwoteNiepodlegajaca(EKwota->Kwota(), data, przyjecie_, skreslenie_);
    if (b.Pole == assets::PoleKwoty::Brak)
        return;
    QWidget* pole = b.Pole == assets::PoleKwoty::Kwota ? static_cast<QWidget*>(EKwota) : EData;
    if (pole->isEnabled())
        pole->setFocus();
    throw EMessOut(b.Komunikat);
}

void TFDotacjeST::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_SRODKA")).Value = idSrodka_;
    ZapiszPola(p);
    TParameter& k = p.ParamByName(QStringLiteral("KWOTA"));
    k.DataType = QMetaType::LongLong;
    k.Value = qlonglong(EKwota->Kwota().raw());
}

void registerNonDeductibleFormType(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(94, [](QObject* owner) -> QWidget* { return new TFDotacjeST(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::assets_ui
