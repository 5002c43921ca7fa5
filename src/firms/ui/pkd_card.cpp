// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms_ui/pkd_card.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/session/session_records.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace qx {

namespace {
constexpr int DlugoscKodu = 60;

QDate DataParametru(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    return v.toDate();
}
} // namespace

TFPKD::TFPKD(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FPKD"));
    LabelName->setText(QStringLiteral("PKD"));
    LabelName->adjustSize();
    LName->move(LabelName->x() + LabelName->width() + 8, LName->y());
    auto* uklad = new QFormLayout(Klient);
    dtOdDnia = new QDateEdit(Klient);
    dtOdDnia->setObjectName(QStringLiteral("dtOdDnia"));
    dtOdDnia->setCalendarPopup(true);
    dtOdDnia->setDisplayFormat(FormatPolaDaty);
    uklad->addRow(QStringLiteral("Od dnia"), dtOdDnia);
    auto* doDnia = new QHBoxLayout;
    cbDoDnia = new QCheckBox(QStringLiteral("Do dnia"), Klient);
    cbDoDnia->setObjectName(QStringLiteral("cbDoDnia"));
    dtDoDnia = new QDateEdit(Klient);
    dtDoDnia->setObjectName(QStringLiteral("dtDoDnia"));
    dtDoDnia->setCalendarPopup(true);
    dtDoDnia->setDisplayFormat(FormatPolaDaty);
    doDnia->addWidget(cbDoDnia);
    doDnia->addWidget(dtDoDnia, 1);
    uklad->addRow(doDnia);
    ENrPKD = new QLineEdit(Klient);
    ENrPKD->setObjectName(QStringLiteral("ENrPKD"));
    ENrPKD->setMaxLength(DlugoscKodu);
    uklad->addRow(QStringLiteral("Nr PKD"), ENrPKD);
    mOpisPKD = new QLineEdit(Klient);
    mOpisPKD->setObjectName(QStringLiteral("mOpisPKD"));
    uklad->addRow(QStringLiteral("Opis PKD"), mOpisPKD);
    mUwagi = new QLineEdit(Klient);
    mUwagi->setObjectName(QStringLiteral("mUwagi"));
    uklad->addRow(QStringLiteral("Uwagi"), mUwagi);
    cbPrzewazajacy = new QCheckBox(QStringLiteral("Przeważający rodzaj działalności"), Klient);
    cbPrzewazajacy->setObjectName(QStringLiteral("cbPrzewazajacy"));
    uklad->addRow(cbPrzewazajacy);

    InsertCommand = QStringLiteral(
        "insert into RV_PKD (IDAdresu, PKD, OpisPKD, Uwagi, Przewazajacy, DataOd, DataDo) values "
        "(:parIDAdresu, :parPKD, :parOpisPKD, :parUwagi, :parPrzewazajacy, :parDataOd, :parDataDo) returning ID");
    UpdateCommand = QStringLiteral(
        "update RV_PKD set IDAdresu = :parIDAdresu, PKD = :parPKD, OpisPKD = :parOpisPKD, Uwagi = :parUwagi, "
        "Przewazajacy = :parPrzewazajacy, DataOd = :parDataOd, DataDo = :parDataDo where ID = :parID");
    IdZZapytania = true;

    connect(ENrPKD, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        LName->setText(tekst);
        LName->adjustSize();
    });
    connect(cbDoDnia, &QCheckBox::clicked, this, [this] { cbDoDniaClick(); });
}

void TFPKD::cbDoDniaClick()
{
    dtDoDnia->setVisible(cbDoDnia->isChecked());
    dtDoDnia->setDate(QDate::currentDate());
}

void TFPKD::wczytaj(const TDataSet& rekord)
{
    ENrPKD->setText(rekord.FieldByName(QStringLiteral("PKD")).AsString());
    mOpisPKD->setText(rekord.FieldByName(QStringLiteral("OpisPKD")).AsString());
    mUwagi->setText(rekord.FieldByName(QStringLiteral("Uwagi")).AsString());
    cbPrzewazajacy->setChecked(rekord.FieldByName(QStringLiteral("Przewazajacy")).AsInteger() != 0);
    dtOdDnia->setDate(rekord.FieldByName(QStringLiteral("DataOd")).Value().toDate());
    const QVariant doDnia = rekord.FieldByName(QStringLiteral("DataDo")).Value();
    const bool zKoncem = !doDnia.isNull() && doDnia.toDate().isValid();
    cbDoDnia->setChecked(zKoncem);
    dtDoDnia->setVisible(zKoncem);
    if (zKoncem)
        dtDoDnia->setDate(doDnia.toDate());
}

void TFPKD::PrepareForm(bool)
{
    IdAdresu = PobierzParametr(QStringLiteral("IDAdresu")).toInt();
    if (IdAdresu == -1)
        IdAdresu = -AktualnyUzytkownik.Id;
    MinData = DataParametru(PobierzParametr(QStringLiteral("MinData")));
    MaxData = DataParametru(PobierzParametr(QStringLiteral("MaxData")));
    if (MinData.isValid())
        dtOdDnia->setMinimumDate(MinData);
    if (MaxData.isValid())
        dtDoDnia->setMaximumDate(MaxData);

    if (Tryb == TrybEdycji && Rekord && !Rekord->Eof()) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja PKD"));
        wczytaj(*Rekord);
    } else {
        setWindowTitle(QStringLiteral("Dodawanie PKD"));
        ENrPKD->clear();
        mOpisPKD->clear();
        mUwagi->clear();
        cbPrzewazajacy->setChecked(false);
        cbDoDnia->setChecked(false);
        dtDoDnia->setVisible(false);
        const QDate dzis = QDate::currentDate();
        dtOdDnia->setDate(!MinData.isValid() || dzis > MinData ? dzis : MinData);
        // Adding by copying: the template row's values, dates included.
        if (Rekord && Rekord->Active() && !Rekord->Eof())
            wczytaj(*Rekord);
    }
    LName->setText(ENrPKD->text());
    LName->adjustSize();
    ENrPKD->setFocus();
}

void TFPKD::ApplyChanges(TCommand& parametry)
{
    if (Tryb == TrybEdycji)
        parametry.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    parametry.ParamByName(QStringLiteral("parIDAdresu")).Value = IdAdresu;
    parametry.ParamByName(QStringLiteral("parPKD")).Value = ENrPKD->text();
    parametry.ParamByName(QStringLiteral("parOpisPKD")).Value = mOpisPKD->text();
    parametry.ParamByName(QStringLiteral("parUwagi")).Value = mUwagi->text();
    parametry.ParamByName(QStringLiteral("parPrzewazajacy")).Value = cbPrzewazajacy->isChecked() ? 1 : 0;
    parametry.ParamByName(QStringLiteral("parDataOd")).Value = dtOdDnia->date();
    parametry.ParamByName(QStringLiteral("parDataDo")).Value =
        cbDoDnia->isChecked() ? QVariant(dtDoDnia->date()) : QVariant(QMetaType(QMetaType::QDate));
}

} // namespace qx
