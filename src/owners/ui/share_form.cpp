// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/share_form.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "owners/shares.h"
#include "platform/db/connection.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qx::owners_ui {

namespace {

const QString Wybierz = QStringLiteral("[Wybierz]");

owners::Udzial udzialZPol(int idUdzialowca, const QLineEdit* procent)
{
    owners::Udzial u;
    u.IdUdzialowca = idUdzialowca;
    const auto p = ParsujKwote(procent->text());
    u.Procent = p ? Zaokraglij(*p, Currency::fromRaw(1)) : Currency();
    return u;
}

} // namespace

TFUdzial::TProponowanyUdzialowiec TFUdzial::Proponowany;

TFUdzial::TFUdzial(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FUdzial"));
    auto* f = new QFormLayout(Klient);
    EUdzialowiec = new QLabel(Wybierz, Klient);
    EUdzialowiec->setObjectName(QStringLiteral("EUdzialowiec"));
    EUdzialowiec->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    EUdzialowiec->setMinimumWidth(240);
    BUdzialowiec = new QToolButton(Klient);
    BUdzialowiec->setObjectName(QStringLiteral("BUdzialowiec"));
    BUdzialowiec->setText(QStringLiteral("..."));
    BUdzialowiec->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    connect(BUdzialowiec, &QToolButton::clicked, this, [this] { BUdzialowiecClick(); });
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(EUdzialowiec, 1);
    wiersz->addWidget(BUdzialowiec);
    EProcent = new QLineEdit(Klient);
    EProcent->setObjectName(QStringLiteral("EProcent"));
    EProcent->setMaxLength(9);
    f->addRow(QStringLiteral("Udziałowiec"), wiersz);
    f->addRow(QStringLiteral("Procent"), EProcent);
    LabelName->setText(QStringLiteral("Udział firmy"));
    InsertCommand = owners::TekstDodaniaUdzialu();
    UpdateCommand = owners::TekstZmianyUdzialu();
    IdZZapytania = true;
}

// The owner's surname and first name; unchanged when no row comes back.
void TFUdzial::pokazUdzialowca(int id)
{
    if (!Polecenie || !Polecenie->Connection)
        return;
    auto r = Polecenie->Connection->Physical().exec(
        QStringLiteral("select COALESCE(NAZWISKO, '') || ' ' || COALESCE(IMIE_1, '') from RV_UDZIALOWIEC where ID = ?"),
        qx::db::Params(QVariantList{id}));
    if (!r.eof())
        EUdzialowiec->setText(r.value(0).toString());
}

void TFUdzial::BUdzialowiecClick()
{
    const int id = SelectFromBrowser(1, QString::number(IdUdzialowca), Polecenie, false, 0, nullptr).toInt();
    if (id == 0)
        return;
    IdUdzialowca = id;
    pokazUdzialowca(id);
    EProcent->setFocus();
}

void TFUdzial::PrepareForm(bool)
{
    EUdzialowiec->setText(Wybierz);
    EProcent->setText(QStringLiteral("0"));
    if (trybEdycji() == TrybEdycji && Rekord) {
        setWindowTitle(QStringLiteral("Zmiana danych udziału"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        idRemanentu_ = Rekord->FieldByName(QStringLiteral("ID_REMANENTU")).AsInteger();
        const auto p = Currency::parse(Rekord->FieldByName(QStringLiteral("PROCENT")).AsString());
        EProcent->setText(TekstProcentu(p ? *p : Currency()));
        IdUdzialowca = Rekord->FieldByName(QStringLiteral("ID_UDZIALOWCA")).AsInteger();
        pokazUdzialowca(IdUdzialowca);
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowego udziału"));
        IdUdzialowca = Proponowany.Id;
        if (Proponowany.Id != 0)
            EUdzialowiec->setText(Proponowany.Nazwa);
        idRemanentu_ = PobierzParametr(QStringLiteral("IdRemanentu")).toInt();
        EProcent->setText(
            TekstProcentu(owners::ProponowanyUdzial(PobierzParametr(QStringLiteral("SumaUdzialow")).toString())));
    }
    LName->setText(AktualnaFirma.NazwaPelna);
    BUdzialowiec->setFocus();
}

void TFUdzial::BOKClick()
{
    owners::SprawdzUdzial(udzialZPol(IdUdzialowca, EProcent));
}

void TFUdzial::ApplyChanges(TCommand& p)
{
    owners::Udzial u = udzialZPol(IdUdzialowca, EProcent);
    u.Id = PobierzIdObiektu();
    u.IdRemanentu = idRemanentu_;
    const QVariantMap v = owners::ParametryUdzialu(u, trybEdycji() == TrybDodawania);
    for (auto i = v.cbegin(); i != v.cend(); ++i)
        p.ParamByName(i.key()).Value = i.value();
}

} // namespace qx::owners_ui
