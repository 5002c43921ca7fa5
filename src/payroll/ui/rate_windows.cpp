// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll_ui/rate_windows.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll/rate_tables.h"
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::payroll_ui {

namespace {

const char* const KolumnyStawekZUS[] = {"EMERYTALNE", "RENTOWE_PLATNIK", "RENTOWE_UBEZP", "WYPADKOWE",
                                        "CHOROBOWE",  "FP",              "ZDROWOTNE_P",   "ZDROWOTNE_O",
                                        "FGSP",       "PLACA_MINIMALNA", "ROCZNY_LIMIT_PODSTAWY"};

void przelaczUsuwanie(TFBrowser* okno, std::function<void()> usun)
{
    QObject::disconnect(okno->BDel, &QAbstractButton::clicked, okno, nullptr);
    QObject::connect(okno->BDel, &QAbstractButton::clicked, okno, std::move(usun));
}

void kolumnyKwot(TQXDBGrid* siatka, std::initializer_list<const char*> kolumny)
{
    if (BrowseModel* m = siatka->Model())
        for (const char* k : kolumny)
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
}

} // namespace

void UsunBezZablokowanych(TFBrowser* okno, const QString& tabela)
{
    if (!okno->BDel->isEnabled())
        return;
    const bool sprawdzone = WykonajZKomunikatem([okno, &tabela] {
        QSet<qint64> id = okno->DBGrid->MarkedIds();
        if (id.isEmpty())
            if (const auto biezacy = okno->DBGrid->CurrentId())
                id.insert(*biezacy);
        payroll::SprawdzBlokadeStawek(DataM->EditConnection.Physical(), tabela, id, AktualnaFirma.Id);
    });
    if (sprawdzone)
        okno->BDelClick();
}

qx::db::Connection& PolaczenieFormy(TCommand* p)
{
    return p && p->Connection ? p->Connection->Physical() : DataM->EditConnection.Physical();
}

QDateEdit* PoleDaty(QWidget* rodzic)
{
    auto* e = new QDateEdit(rodzic);
    e->setCalendarPopup(true);
    e->setDisplayFormat(FormatPolaDaty);
    return e;
}

TQXNumEdit* PoleProcentu(QWidget* rodzic)
{
    auto* e = new TQXNumEdit(rodzic);
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        if (e->Kwota() > Currency::fromWhole(100))
            e->UstawKwote(Currency::fromWhole(100));
    });
    return e;
}

// ---- ZUS rates ----

TFStawkaZUSB::TFStawkaZUSB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FStawkaZUSB"));
    setWindowTitle(QStringLiteral("Stawki ZUS (wspólne)"));
    LBig->setText(QStringLiteral("Stawki ZUS"));
    UstawTypObiektu(53);
    BrowseDataSet.SqlSource = QStringLiteral(
        "select ID, DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, CHOROBOWE, WYPADKOWE, FP, FGSP, "
        "PLACA_MINIMALNA, ZDROWOTNE_P, ZDROWOTNE_O, ROCZNY_LIMIT_PODSTAWY from RV_STAWKA_ZUS");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlOrder = QStringLiteral("DATA_OD");
    kolumnyKwot(DBGrid, {"EMERYTALNE", "RENTOWE_PLATNIK", "RENTOWE_UBEZP", "CHOROBOWE", "WYPADKOWE", "FP", "FGSP",
                         "ZDROWOTNE_P", "ZDROWOTNE_O", "PLACA_MINIMALNA", "ROCZNY_LIMIT_PODSTAWY"});
    if (BrowseModel* m = DBGrid->Model())
        m->SetKind(QStringLiteral("DATA_OD"), BrowseModel::Kind::Date);
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("DATA_OD"), QStringLiteral("Data"), 0},
                                                {QStringLiteral("EMERYTALNE"), QStringLiteral("Emerytalne"), 0},
                                                {QStringLiteral("RENTOWE_PLATNIK"), QStringLiteral("Rentowe (P)"), 0},
                                                {QStringLiteral("RENTOWE_UBEZP"), QStringLiteral("Rentowe (U)"), 0},
                                                {QStringLiteral("CHOROBOWE"), QStringLiteral("Chorobowe"), 0},
                                                {QStringLiteral("WYPADKOWE"), QStringLiteral("Wypadkowe"), 0},
                                                {QStringLiteral("ZDROWOTNE_P"), QStringLiteral("Zdrowotne pobrane"), 0},
                                                {QStringLiteral("ZDROWOTNE_O"), QStringLiteral("Zdrowotne odliczone"), 0},
                                                {QStringLiteral("FP"), QStringLiteral("FP"), 0},
                                                {QStringLiteral("FGSP"), QStringLiteral("FGSP"), 0},
                                                {QStringLiteral("PLACA_MINIMALNA"), QStringLiteral("Płaca minimalna"), 0},
                                                {QStringLiteral("ROCZNY_LIMIT_PODSTAWY"),
                                                 QStringLiteral("Roczny limit podstawy"), 0}});
    BRokFiltruj->hide();
    przelaczUsuwanie(this, [this] { UsunClick(); });
}

void TFStawkaZUSB::UsunClick()
{
    UsunBezZablokowanych(this, QStringLiteral("RV_STAWKA_ZUS"));
}

TFStawkaZUS::TFStawkaZUS(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FStawkaZUS"));
    LabelName->setText(QStringLiteral("Data rozpoczęcia obowiązywania stawek:"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* f = new QFormLayout;
    uklad->addLayout(f);
    EData = PoleDaty(Klient);
    f->addRow(QStringLiteral("Data"), EData);
    const char* const podpisy[] = {"Emerytalne", "Rentowe (Płatnik)", "Rentowe (Ubezpieczony)",
                                   "Wypadkowe (do 9 ubezpieczonych)", "Chorobowe", "FP", "Zdrowotne pobrane",
                                   "Zdrowotne odliczone", "FGŚP"};
    TQXNumEdit** pole[] = {&EEmerytalne, &ERentoweP, &ERentoweU, &EWypadkowe, &EChorobowe,
                           &EFP,         &EZdrowotneP, &EZdrowotneO, &EFGSP};
    for (int i = 0; i < 9; ++i) {
        *pole[i] = PoleProcentu(Klient);
        f->addRow(QString::fromUtf8(podpisy[i]), *pole[i]);
    }
    // Amounts, not percentages: FP is due from a month's base of at least
    // the minimum wage; the cap bounds one person's pension and disability
    // base in a calendar year.
    EPlacaMinimalna = new TQXNumEdit(Klient);
    f->addRow(QStringLiteral("Płaca minimalna"), EPlacaMinimalna);
    ERocznyLimitPodstawy = new TQXNumEdit(Klient);
    f->addRow(QStringLiteral("Roczny limit podstawy emerytalnej i rentowej"), ERocznyLimitPodstawy);
    auto* uwaga = new QGroupBox(QStringLiteral("Uwaga !!"), Klient);
    auto* u = new QVBoxLayout(uwaga);
    auto* tekst = new QLabel(
        QStringLiteral("W pole 'Wypadkowe' należy wpisać aktualną stawkę ubezpieczenia wypadkowego dla płatników, "
                       "którzy zgłosili do 9 ubezpieczonych lub niepodlegających wpisowi do rejestru REGON. Dla innych "
                       "płatników ubezpieczenie wypadkowe jest określane w osobnej kartotece."),
        uwaga);
    tekst->setWordWrap(true);
    u->addWidget(tekst);
    uklad->addWidget(uwaga);
    connect(EData, &QDateEdit::dateChanged, LName, [this](const QDate& d) { LName->setText(FormatujDate(d)); });
    QStringList kolumny, wartosci, zmiany;
    for (const char* k : KolumnyStawekZUS) {
        const QString n = QString::fromLatin1(k);
        kolumny << n;
        wartosci << u':' + n;
        zmiany << n + QStringLiteral(" = :") + n;
    }
    InsertCommand = QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, ") + kolumny.join(QStringLiteral(", "))
                    + QStringLiteral(") values (:DATA_OD, ") + wartosci.join(QStringLiteral(", "))
                    + QStringLiteral(") returning ID");
    UpdateCommand = QStringLiteral("update RV_STAWKA_ZUS set DATA_OD = :DATA_OD, ") + zmiany.join(QStringLiteral(", "))
                    + QStringLiteral(" where ID = :ID");
    IdZZapytania = true;
}

std::array<TQXNumEdit*, 11> TFStawkaZUS::pola() const
{
    return {EEmerytalne, ERentoweP,   ERentoweU, EWypadkowe,      EChorobowe,          EFP,
            EZdrowotneP, EZdrowotneO, EFGSP,     EPlacaMinimalna, ERocznyLimitPodstawy};
}

void TFStawkaZUS::PrepareForm(bool)
{
    const bool edycja = trybEdycji() == TrybEdycji;
    setWindowTitle(edycja ? QStringLiteral("Edycja stawek ZUS") : QStringLiteral("Dodawanie nowych stawek ZUS"));
    // A new row may start as a copy of the list's current one.
    const bool zRekordu = Rekord && Rekord->Active() && !Rekord->Eof();
    const auto p = pola();
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i]->UstawKwote(zRekordu ? Currency::fromStored(Rekord->FieldByName(QString::fromLatin1(KolumnyStawekZUS[i])).Value())
                                  : Currency());
    if (edycja && zRekordu) {
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        dataPoczatkowa_ = Rekord->FieldByName(QStringLiteral("DATA_OD")).AsDate();
    } else {
        dataPoczatkowa_ = payroll::PoczatekMiesiaca(payroll::DzisiajPlac());
    }
    EData->setDate(dataPoczatkowa_);
    LName->setText(FormatujDate(dataPoczatkowa_));
    EData->setFocus();
}

void TFStawkaZUS::BOKClick()
{
    SprawdzBlokadeDat(AktualnaFirma.Id, EData->date(), dataPoczatkowa_);
}

void TFStawkaZUS::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("DATA_OD")).Value = EData->date();
    const auto pole = pola();
    for (std::size_t i = 0; i < pole.size(); ++i)
        p.ParamByName(QString::fromLatin1(KolumnyStawekZUS[i])).Value = qlonglong(pole[i]->Kwota().raw());
    if (trybEdycji() == TrybEdycji)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
}

// ---- the firm's accident rates ----

TFStawkaWypadkowegoB::TFStawkaWypadkowegoB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FStawkaWypadkowegoB"));
    setWindowTitle(QStringLiteral("Stawki ubezpieczenia wypadkowego (dla aktualnej firmy)"));
    LBig->setText(QStringLiteral("Stawki ub. wypadkowego"));
    UstawTypObiektu(65);
    BrowseDataSet.SqlSource = QStringLiteral("select ID, DATA_OD, WARTOSC from RV_STAWKA_WYPADKOWA");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    BrowseDataSet.Parameters = {{QStringLiteral("firma"), AktualnaFirma.Id}};
    BrowseDataSet.SqlOrder = QStringLiteral("DATA_OD");
    kolumnyKwot(DBGrid, {"WARTOSC"});
    if (BrowseModel* m = DBGrid->Model())
        m->SetKind(QStringLiteral("DATA_OD"), BrowseModel::Kind::Date);
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("DATA_OD"), QStringLiteral("Data OD"), 0},
                                                {QStringLiteral("WARTOSC"), QStringLiteral("Wartość [%]"), 0}});
    BRokFiltruj->hide();
    przelaczUsuwanie(this, [this] { UsunClick(); });
}

void TFStawkaWypadkowegoB::UsunClick()
{
    UsunBezZablokowanych(this, QStringLiteral("RV_STAWKA_WYPADKOWA"));
}

TFStawkaWypadkowego::TFStawkaWypadkowego(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FStawkaWypadkowego"));
    LabelName->setText(QStringLiteral("Data rozpoczęcia obowiązywania stawki:"));
    auto* f = new QFormLayout(Klient);
    EData = PoleDaty(Klient);
    BPoczatekRoku = new QPushButton(QStringLiteral("< Początek roku"), Klient);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(EData);
    wiersz->addWidget(BPoczatekRoku);
    f->addRow(QStringLiteral("Data"), wiersz);
    EWartosc = PoleProcentu(Klient);
    f->addRow(QStringLiteral("Wartość"), EWartosc);
    connect(EData, &QDateEdit::dateChanged, LName, [this](const QDate& d) { LName->setText(FormatujDate(d)); });
    connect(BPoczatekRoku, &QPushButton::clicked, this, [this] { EData->setDate(QDate(EData->date().year(), 1, 1)); });
    InsertCommand = QStringLiteral("insert into RV_STAWKA_WYPADKOWA (ID_FIRMY, DATA_OD, WARTOSC) "
                                   "values (:ID_FIRMY, :DATA_OD, :WARTOSC) returning ID");
    UpdateCommand = QStringLiteral("update RV_STAWKA_WYPADKOWA set DATA_OD = :DATA_OD, WARTOSC = :WARTOSC where ID = :ID");
    IdZZapytania = true;
}

void TFStawkaWypadkowego::PrepareForm(bool)
{
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    setWindowTitle(edycja ? QStringLiteral("Edycja stawki ubezp. wypadkowego")
                          : QStringLiteral("Dodawanie nowej stawki ubezp. wypadkowego"));
    if (edycja) {
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        dataPoczatkowa_ = Rekord->FieldByName(QStringLiteral("DATA_OD")).AsDate();
        EWartosc->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("WARTOSC")).Value()));
    } else {
        dataPoczatkowa_ = AktualnyMiesiac.isValid() ? AktualnyMiesiac : payroll::DzisiajPlac();
        EWartosc->UstawKwote(Currency());
    }
    EData->setDate(dataPoczatkowa_);
    LName->setText(FormatujDate(dataPoczatkowa_));
    EData->setFocus();
}

void TFStawkaWypadkowego::BOKClick()
{
    SprawdzBlokadeDat(AktualnaFirma.Id, EData->date(), trybEdycji() == TrybEdycji ? dataPoczatkowa_ : EData->date());
    payroll::SprawdzDateStawkiWypadkowej(EData->date());
}

void TFStawkaWypadkowego::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("DATA_OD")).Value = EData->date();
    p.ParamByName(QStringLiteral("WARTOSC")).Value = qlonglong(EWartosc->Kwota().raw());
    if (trybEdycji() == TrybEdycji)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_FIRMY")).Value = AktualnaFirma.Id;
}

} // namespace qx::payroll_ui
