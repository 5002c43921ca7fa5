// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/share_form.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "owners/owner_record.h"
#include "owners/shares.h"
#include "platform/db/connection.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qx::owners_ui {

namespace {

owners::Udzial udzialZPol(const QComboBox* udzialowiec, const QLineEdit* procent)
{
    owners::Udzial u;
    u.IdUdzialowca = udzialowiec->currentData().toInt();
    const auto p = ParsujKwote(procent->text());
    u.Procent = p ? Zaokraglij(*p, Currency::fromRaw(1)) : Currency();
    return u;
}

} // namespace

TFUdzial::TFUdzial(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FUdzial"));
    auto* f = new QFormLayout(Klient);
    CUdzialowiec = new QComboBox(Klient);
    // The owners list picks the owner once it is there.
    BUdzialowiec = new QToolButton(Klient);
    BUdzialowiec->setObjectName(QStringLiteral("BUdzialowiec"));
    BUdzialowiec->setText(QStringLiteral("..."));
    BUdzialowiec->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    BUdzialowiec->setVisible(ObjectTypeRegistry::instance().listWindow(1) != nullptr);
    connect(BUdzialowiec, &QToolButton::clicked, this, [this] { BUdzialowiecClick(); });
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(CUdzialowiec, 1);
    wiersz->addWidget(BUdzialowiec);
    EProcent = new QLineEdit(Klient);
    EProcent->setMaxLength(9);
    f->addRow(QStringLiteral("Udziałowiec"), wiersz);
    f->addRow(QStringLiteral("Udział [%]"), EProcent);
    LabelName->setText(QStringLiteral("Udział firmy"));
    InsertCommand = owners::TekstDodaniaUdzialu();
    UpdateCommand = owners::TekstZmianyUdzialu();
    IdZZapytania = true;
}

void TFUdzial::wczytajUdzialowcow()
{
    CUdzialowiec->clear();
    CUdzialowiec->addItem(QString(), 0);
    if (!Polecenie || !Polecenie->Connection)
        return;
    auto r = Polecenie->Connection->Physical().exec(
        QStringLiteral("select ID, TRIM(COALESCE(NAZWISKO, '') || ' ' || COALESCE(IMIE_1, '')) from RV_UDZIALOWIEC where ")
        + QLatin1String(owners::WarunekUdzialowcow) + QStringLiteral(" order by NAZWISKO, IMIE_1, ID"));
    for (; !r.eof(); r.next())
        CUdzialowiec->addItem(r.value(1).toString(), r.value(0).toInt());
}

void TFUdzial::BUdzialowiecClick()
{
    const int id = SelectFromBrowser(1, QString::number(CUdzialowiec->currentData().toInt()), Polecenie, false, 0,
                                     nullptr)
                       .toInt();
    if (id == 0)
        return;
    if (CUdzialowiec->findData(id) < 0 && Polecenie && Polecenie->Connection) {
        auto r = Polecenie->Connection->Physical().exec(
            QStringLiteral("select NAZWISKO || ' ' || IMIE_1 from RV_UDZIALOWIEC where ID = ?"),
            qx::db::Params(QVariantList{id}));
        if (!r.eof())
            CUdzialowiec->addItem(r.value(0).toString(), id);
    }
    CUdzialowiec->setCurrentIndex(std::max(0, CUdzialowiec->findData(id)));
    EProcent->setFocus();
}

void TFUdzial::PrepareForm(bool)
{
    wczytajUdzialowcow();
    if (trybEdycji() == TrybEdycji && Rekord) {
        setWindowTitle(QStringLiteral("Edycja udziału"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        idRemanentu_ = Rekord->FieldByName(QStringLiteral("ID_REMANENTU")).AsInteger();
        CUdzialowiec->setCurrentIndex(
            std::max(0, CUdzialowiec->findData(Rekord->FieldByName(QStringLiteral("ID_UDZIALOWCA")).AsInteger())));
        const auto p = Currency::parse(Rekord->FieldByName(QStringLiteral("PROCENT")).AsString());
        EProcent->setText(TekstProcentu(p ? *p : Currency()));
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowego udziału"));
        idRemanentu_ = PobierzParametr(QStringLiteral("IdRemanentu")).toInt();
        CUdzialowiec->setCurrentIndex(0);
        EProcent->setText(
            TekstProcentu(owners::ProponowanyUdzial(PobierzParametr(QStringLiteral("SumaUdzialow")).toString())));
    }
    LName->setText(AktualnaFirma.NazwaPelna);
    CUdzialowiec->setFocus();
}

void TFUdzial::BOKClick()
{
    owners::SprawdzUdzial(udzialZPol(CUdzialowiec, EProcent));
}

void TFUdzial::ApplyChanges(TCommand& p)
{
    owners::Udzial u = udzialZPol(CUdzialowiec, EProcent);
    u.Id = PobierzIdObiektu();
    u.IdRemanentu = idRemanentu_;
    const QVariantMap v = owners::ParametryUdzialu(u, trybEdycji() == TrybDodawania);
    for (auto i = v.cbegin(); i != v.cend(); ++i)
        p.ParamByName(i.key()).Value = i.value();
}

} // namespace qx::owners_ui
