// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "framework/forms/widgets.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_ui/rate_windows.h"
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>

namespace qx::payroll_ui {

int IDPracownikaInnegoDochodu = 0;
int IDPracownikaZasilku = 0;

namespace {

struct PoleKwoty {
    const char* kolumna;
    const char* etykieta;
};

// The amounts of each form, in their order.
const std::vector<PoleKwoty>& polaKwot(bool inny)
{
    static const std::vector<PoleKwoty> dochod{{"PRZYCHOD", "Przychód podlegający opodatkowaniu"},
                                               {"ZALICZKA", "Zaliczka na podatek dochodowy"},
                                               {"SKLADKA_POBRANA", "Składki ub. zdrowotne pobrana"},
                                               {"SKLADKA_ODLICZONA", "Składki ub. zdrowotne odliczona"},
                                               {"ZUS", "Składka na ubezpieczenie społeczne"}};
    static const std::vector<PoleKwoty> zasilek{{"PRZYCHOD", "Przychód podlegający opodatkowaniu"},
                                                {"SKLADKI_KWOTA", "Kwota składek na ub. społ. potrąconych"},
                                                {"DOCHOD", "Dochód stanowiący"},
                                                {"ZALICZKA", "Zaliczka na podatek dochodowy"},
                                                {"SKLADKI_POBRANE", "Składki ub. zdrowotne pobrane"},
                                                {"SKLADKI_ODLICZONE", "Składki ub. zdrowotne odliczone"}};
    return inny ? dochod : zasilek;
}

QString tabela(bool inny)
{
    return inny ? QStringLiteral("RV_INNY_DOCHOD") : QStringLiteral("RV_ZASILEK_CHOROBOWY");
}

} // namespace

TFDochodPracownika::TFDochodPracownika(bool inny, QWidget* owner) : TFFormatkaEdit(owner), inny_(inny)
{
    setObjectName(inny ? QStringLiteral("FInnyDochod") : QStringLiteral("FZasilekChorobowy"));
    LName->setText(inny ? QStringLiteral("Dochód z innego źródła") : QStringLiteral("Zasiłek wypłacony przez organ rentowy"));
    auto* f = new QFormLayout(Klient);
    EData = PoleDaty(Klient);
    EData->setObjectName(QStringLiteral("EData"));
    f->addRow(QStringLiteral("Data"), EData);
    QStringList kolumny, parametry, zmiany;
    for (const PoleKwoty& p : polaKwot(inny)) {
        auto* e = new TQXNumEdit(Klient);
        e->setObjectName(QStringLiteral("E") + QString::fromLatin1(p.kolumna));
        f->addRow(QString::fromUtf8(p.etykieta), e);
        const QString k = QString::fromLatin1(p.kolumna);
        kolumny << k;
        parametry << u':' + k;
        zmiany << k + QStringLiteral(" = :") + k;
    }
    InsertCommand = QStringLiteral("insert into ") + tabela(inny) + QStringLiteral(" (ID_PRACOWNIKA, DATA, ")
                    + kolumny.join(QStringLiteral(", ")) + QStringLiteral(") values (:ID_PRACOWNIKA, :DATA, ")
                    + parametry.join(QStringLiteral(", ")) + QStringLiteral(") returning ID");
    UpdateCommand = QStringLiteral("update ") + tabela(inny) + QStringLiteral(" set DATA = :DATA, ")
                    + zmiany.join(QStringLiteral(", ")) + QStringLiteral(" where ID = :ID");
    IdZZapytania = true;
}

void TFDochodPracownika::PrepareForm(bool)
{
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    if (edycja) {
        setWindowTitle(inny_ ? QStringLiteral("Edycja Innego dochodu") : QStringLiteral("Edycja zasiłku"));
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        PoprzedniaData = Rekord->FieldByName(QStringLiteral("DATA")).AsDate();
        EData->setDate(PoprzedniaData);
    } else {
        setWindowTitle(inny_ ? QStringLiteral("Dodawanie innego dochodu") : QStringLiteral("Dodawanie zasiłku z ZUS"));
        PoprzedniaData = QDate();
        EData->setDate(AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate());
    }
    for (const PoleKwoty& p : polaKwot(inny_)) {
        auto* e = findChild<TQXNumEdit*>(QStringLiteral("E") + QString::fromLatin1(p.kolumna));
        e->UstawKwote(edycja ? Currency::fromStored(Rekord->FieldByName(QString::fromLatin1(p.kolumna)).Value())
                             : Currency());
    }
    EData->setFocus();
}

void TFDochodPracownika::BOKClick()
{
    // A record moved out of a locked month is refused by its former date.
    SprawdzBlokadeDat(AktualnaFirma.Id, EData->date(), PoprzedniaData.isValid() ? PoprzedniaData : EData->date());
}

void TFDochodPracownika::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == TrybEdycji)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_PRACOWNIKA")).Value = inny_ ? IDPracownikaInnegoDochodu : IDPracownikaZasilku;
    p.ParamByName(QStringLiteral("DATA")).Value = EData->date();
    for (const PoleKwoty& k : polaKwot(inny_)) {
        const auto* e = findChild<TQXNumEdit*>(QStringLiteral("E") + QString::fromLatin1(k.kolumna));
        p.ParamByName(QString::fromLatin1(k.kolumna)).Value = qlonglong(e->Kwota().raw());
    }
}

} // namespace qx::payroll_ui
