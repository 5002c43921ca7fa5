// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/zus_data_windows.h"
#include "core/common/calendar.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "payroll_ui/rate_windows.h"
#include "payroll_ui/zus_code_picker.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::owners_ui {

using payroll_ui::PoleDaty;

namespace {

void podmienPrzycisk(TFBrowser* okno, QAbstractButton* b, std::function<void()> akcja)
{
    QObject::disconnect(b, &QAbstractButton::clicked, okno, nullptr);
    QObject::connect(b, &QAbstractButton::clicked, okno, [a = std::move(akcja)] { WykonajZKomunikatem(a); });
}

// The marked rows (or the current one) whose date columns lie in a month
// locked for the current owner; the rows are read by their keys, whatever
// owner they belong to.
void sprawdzZablokowane(TFBrowser* okno, const QString& tabela, const QStringList& kolumny)
{
    QSet<qint64> id = okno->DBGrid->MarkedIds();
    const bool zaznaczone = !id.isEmpty();
    if (!zaznaczone)
        if (const auto biezacy = okno->DBGrid->CurrentId())
            id.insert(*biezacy);
    auto& c = payroll_ui::PolaczenieFormy(nullptr);
    for (const qint64 k : id) {
        auto r = c.exec(QStringLiteral("select ") + kolumny.join(QStringLiteral(", ")) + QStringLiteral(" from ")
                            + tabela + QStringLiteral(" where ID = ?"),
                        qx::db::Params(QVariantList{k}));
        for (int i = 0; !r.eof() && i < kolumny.size(); ++i)
            if (!OkresNiezablokowany(AktualnyUdzialowiec.Id, r.value(i).toDate()))
                throw EMessOut(zaznaczone ? QStringLiteral("Wśród zaznaczonych zapisów znaleziono takie, których "
                                                           "data znajduje się w okresie zablokowanym")
                                          : QStringLiteral("Wybrany zapis (zapisy) znajduje się w okresie zablokowanym"));
    }
}

TQXNumEdit* poleKwotyZUS(QWidget* rodzic)
{
    return new TQXNumEdit(rodzic);
}

QDate pierwszyDzienMiesiaca()
{
    const QDate d = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
    return QDate(d.year(), d.month(), 1);
}

void kolumnyListy(TFBrowser* okno, std::initializer_list<const char*> daty, std::initializer_list<const char*> kwoty)
{
    if (BrowseModel* m = okno->DBGrid->Model()) {
        for (const char* k : daty)
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Date);
        for (const char* k : kwoty)
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
    }
}

} // namespace

// ---- ZUS bases ----

TFPodstawaZUSUdzialowcaB::TFPodstawaZUSUdzialowcaB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FPodstawaZUSUdzialowcaB"));
    UstawTypObiektu(66);
    Kontekst = KontekstOkna;
    const bool standardowe = Kontekst == 0;
    // The owner's own list hides the health columns: with the standard
    // list's saved layout they would show again, under their bare names.
    if (!standardowe)
        DBGrid->SetLayoutName(SekcjaSiatki() + QStringLiteral(" U"));
    setWindowTitle(standardowe ? QStringLiteral("Podstawy ZUS (standardowe)")
                               : QStringLiteral("Podstawy ZUS (tylko tego udziałowca)"));
    LBig->setText(standardowe ? QStringLiteral("Podstawy ZUS") : QStringLiteral("Podstawy Ub. Społ."));
    BrowseDataSet.SqlSource = QStringLiteral(
        "select ID, ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, CHOROBOWE_MAX from RV_PODSTAWA_ZUS_UDZIALOWCA");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_UDZIALOWCA = :kontekst");
    BrowseDataSet.Parameters = {{QStringLiteral("kontekst"), Kontekst}};
    BrowseDataSet.SqlOrder = QStringLiteral("DATA_OD desc");
    kolumnyListy(this, {"DATA_OD"}, {"SPOLECZNE", "ZDROWOTNE", "CHOROBOWE_MAX"});
    std::vector<dictionaries_ui::KolumnaListy> kolumny{{QStringLiteral("DATA_OD"), QStringLiteral("Obowiązuje od "), 0},
                                                 {QStringLiteral("SPOLECZNE"), QStringLiteral("Społeczne"), 0}};
    if (standardowe)
        kolumny.insert(kolumny.end(),
                       {{QStringLiteral("ZDROWOTNE"), QStringLiteral("Zdrowotne"), 0},
                        {QStringLiteral("CHOROBOWE_MAX"), QStringLiteral("Maksymalne Chorobowe"), 0}});
    dictionaries_ui::UstawKolumnyListy(DBGrid, kolumny);
    BRokFiltruj->hide();
    podmienPrzycisk(this, BInsert, [this] { DodajClick(); });
    podmienPrzycisk(this, BUpdate, [this] { PoprawClick(); });
    podmienPrzycisk(this, BDel, [this] { UsunClick(); });
}

void TFPodstawaZUSUdzialowcaB::parametryFormy(bool dodawanie)
{
    KontekstOkna = Kontekst;
    if (Kontekst != 0) {
        TListaParametrow::Dodaj(QStringLiteral("NaglowekFormatki"),
                                dodawanie ? QStringLiteral("Udziałowiec") : QStringLiteral("Udziałowiec: "));
        TListaParametrow::Dodaj(QStringLiteral("Udzialowiec"),
                                AktualnyUdzialowiec.Nazwisko + u' ' + AktualnyUdzialowiec.Imie1);
    } else {
        TListaParametrow::Dodaj(QStringLiteral("NaglowekFormatki"), QString());
        TListaParametrow::Dodaj(QStringLiteral("Udzialowiec"), QStringLiteral("Podstawy ZUS dla wszystkich udziałowców"));
    }
}

void TFPodstawaZUSUdzialowcaB::DodajClick()
{
    parametryFormy(true);
    TFBrowser::BInsertClick();
}

void TFPodstawaZUSUdzialowcaB::PoprawClick()
{
    parametryFormy(false);
    TFBrowser::BUpdateClick();
}

void TFPodstawaZUSUdzialowcaB::UsunClick()
{
    if (!BDel->isEnabled())
        return;
    sprawdzZablokowane(this, QStringLiteral("RV_PODSTAWA_ZUS_UDZIALOWCA"), {QStringLiteral("DATA_OD")});
    BDelClick();
}

TFPodstawaZUSUdzialowca::TFPodstawaZUSUdzialowca(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FPodstawaZUSUdzialowca"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* f = new QFormLayout;
    uklad->addLayout(f);
    EDataOd = PoleDaty(Klient);
    ESpoleczne = poleKwotyZUS(Klient);
    f->addRow(QStringLiteral("Obowiązuje od dnia:"), EDataOd);
    f->addRow(QStringLiteral("Podstawa ubezpieczenia społecznego"), ESpoleczne);
    PWspolne = new QWidget(Klient);
    PWspolne->setObjectName(QStringLiteral("PWspolne"));
    auto* w = new QFormLayout(PWspolne);
    w->setContentsMargins(0, 0, 0, 0);
    EZdrowotne = poleKwotyZUS(PWspolne);
    EChoroboweMax = poleKwotyZUS(PWspolne);
    w->addRow(QStringLiteral("Podstawa ubezpieczenia zdrowotnego"), EZdrowotne);
    w->addRow(QStringLiteral("Maksymalna podstawa ubezpieczenia chorobowego"), EChoroboweMax);
    w->addRow(QString(), new QLabel(QStringLiteral("250 % przeciętnego miesięcznego wynagrodzenia w poprzednim kwartale"),
                                    PWspolne));
    uklad->addWidget(PWspolne);
    InsertCommand = QStringLiteral("insert into RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, "
                                   "ZDROWOTNE, CHOROBOWE_MAX) values (:ID_UDZIALOWCA, :DATA_OD, :SPOLECZNE, "
                                   ":ZDROWOTNE, :CHOROBOWE_MAX) returning ID");
    UpdateCommand = QStringLiteral("update RV_PODSTAWA_ZUS_UDZIALOWCA set DATA_OD = :DATA_OD, SPOLECZNE = :SPOLECZNE, "
                                   "ZDROWOTNE = :ZDROWOTNE, CHOROBOWE_MAX = :CHOROBOWE_MAX where ID = :ID");
    IdZZapytania = true;
}

void TFPodstawaZUSUdzialowca::PrepareForm(bool)
{
    const QString naglowek = PobierzParametr(QStringLiteral("NaglowekFormatki")).toString();
    LabelName->setText(naglowek);
    LName->setText(PobierzParametr(QStringLiteral("Udzialowiec")).toString());
    LabelName->setVisible(!naglowek.isEmpty());
    PWspolne->setVisible(naglowek.isEmpty());
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    if (edycja) {
        setWindowTitle(QStringLiteral("Aktualizacja podstaw ZUS"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        PoprzedniaDataOd = Rekord->FieldByName(QStringLiteral("DATA_OD")).AsDate();
        EDataOd->setDate(PoprzedniaDataOd);
        ESpoleczne->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("SPOLECZNE")).Value()));
        EZdrowotne->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("ZDROWOTNE")).Value()));
        EChoroboweMax->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("CHOROBOWE_MAX")).Value()));
    } else {
        setWindowTitle(QStringLiteral("Dodawanie podstaw ZUS"));
        PoprzedniaDataOd = DataZerowa;
        EDataOd->setDate(pierwszyDzienMiesiaca());
        for (TQXNumEdit* e : {ESpoleczne, EZdrowotne, EChoroboweMax})
            e->UstawKwote(Currency());
    }
    EDataOd->setFocus();
}

void TFPodstawaZUSUdzialowca::BOKClick()
{
    SprawdzBlokadeDat(AktualnyUdzialowiec.Id, EDataOd->date(), PoprzedniaDataOd);
    if (PWspolne->isVisibleTo(this)) {
        if (EZdrowotne->Kwota() <= Currency())
            throw EMessOut(QStringLiteral("Wpisana wartość podstawy ubezpieczenia zdrowotnego musi być większa od zera"));
        if (EChoroboweMax->Kwota() <= Currency())
            throw EMessOut(QStringLiteral(
                "Wpisana wartość maksymalnej podstawy ubezpieczenia chorobowego musi być większa od zera"));
    }
}

void TFPodstawaZUSUdzialowca::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == TrybEdycji)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_UDZIALOWCA")).Value = KontekstOkna;
    const bool wspolne = PWspolne->isVisibleTo(this);
    p.ParamByName(QStringLiteral("DATA_OD")).Value = EDataOd->date();
    p.ParamByName(QStringLiteral("SPOLECZNE")).Value = qlonglong(ESpoleczne->Kwota().raw());
    p.ParamByName(QStringLiteral("ZDROWOTNE")).Value = wspolne ? qlonglong(EZdrowotne->Kwota().raw()) : 0LL;
    p.ParamByName(QStringLiteral("CHOROBOWE_MAX")).Value = wspolne ? qlonglong(EChoroboweMax->Kwota().raw()) : 0LL;
}

// ---- benefits and breaks ----

TFSwiadczenieUdzialowcaB::TFSwiadczenieUdzialowcaB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FSwiadczenieUdzialowcaB"));
    setWindowTitle(QStringLiteral("Świadczenia udziałowca"));
    LBig->setText(QStringLiteral("Świadczenia udziałowca"));
    UstawTypObiektu(67);
    Kontekst = KontekstOkna;
    BrowseDataSet.SqlSource = QStringLiteral("select ID, ID_UDZIALOWCA, KOD_SWIADCZENIA, OKRES_OD, OKRES_DO, ILOSC_DNI, "
                                             "KOD_CHOROBY, KWOTA from RV_SWIADCZENIE_UDZIALOWCA");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_UDZIALOWCA = :kontekst");
    BrowseDataSet.Parameters = {{QStringLiteral("kontekst"), Kontekst}};
    BrowseDataSet.SqlOrder = QStringLiteral("OKRES_OD");
    kolumnyListy(this, {"OKRES_OD", "OKRES_DO"}, {"KWOTA"});
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("KOD_SWIADCZENIA"), QStringLiteral("Kod świadczenia"), 0},
                                                {QStringLiteral("OKRES_OD"), QStringLiteral("Od dnia"), 0},
                                                {QStringLiteral("OKRES_DO"), QStringLiteral("Do dnia"), 0},
                                                {QStringLiteral("ILOSC_DNI"), QStringLiteral("Ilość dni"), 0},
                                                {QStringLiteral("KOD_CHOROBY"), QStringLiteral("Kod choroby"), 0},
                                                {QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 0}});
    BRokFiltruj->hide();
    podmienPrzycisk(this, BInsert, [this] { DodajClick(); });
    podmienPrzycisk(this, BUpdate, [this] { PoprawClick(); });
    podmienPrzycisk(this, BDel, [this] { UsunClick(); });
}

void TFSwiadczenieUdzialowcaB::DodajClick()
{
    KontekstOkna = Kontekst;
    TFBrowser::BInsertClick();
}

void TFSwiadczenieUdzialowcaB::PoprawClick()
{
    KontekstOkna = Kontekst;
    TFBrowser::BUpdateClick();
}

void TFSwiadczenieUdzialowcaB::UsunClick()
{
    if (!BDel->isEnabled())
        return;
    sprawdzZablokowane(this, QStringLiteral("RV_SWIADCZENIE_UDZIALOWCA"),
                       {QStringLiteral("OKRES_OD"), QStringLiteral("OKRES_DO")});
    BDelClick();
}

TFSwiadczenieUdzialowca::TFSwiadczenieUdzialowca(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FSwiadczenieUdzialowca"));
    LabelName->hide();
    LName->hide();
    auto* f = new QFormLayout(Klient);
    EKod_Swiadczenia = new QLineEdit(Klient);
    EKod_Swiadczenia->setMaxLength(3);
    BSwiadczenieKod = new QToolButton(Klient);
    BSwiadczenieKod->setText(QStringLiteral("..."));
    BSwiadczenieKod->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    auto* kod = new QHBoxLayout;
    kod->addWidget(EKod_Swiadczenia, 1);
    kod->addWidget(BSwiadczenieKod);
    f->addRow(QStringLiteral("Kod świadczenia / przerwy"), kod);
    EOkres_Od = PoleDaty(Klient);
    EOkres_Do = PoleDaty(Klient);
    EIlosc_Dni = new QSpinBox(Klient);
    EIlosc_Dni->setRange(-99999, 99999);
    EKod_Choroby = new QLineEdit(Klient);
    EKod_Choroby->setMaxLength(3);
    // No list of disease codes to pick from: the picker stays disabled.
    BKod_Choroby = new QToolButton(Klient);
    BKod_Choroby->setObjectName(QStringLiteral("BKod_Choroby"));
    BKod_Choroby->setText(QStringLiteral("..."));
    BKod_Choroby->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    BKod_Choroby->setEnabled(false);
    EKwota = poleKwotyZUS(Klient);
    auto* okres = new QHBoxLayout;
    okres->addWidget(new QLabel(QStringLiteral("Od"), Klient));
    okres->addWidget(EOkres_Od, 1);
    okres->addWidget(new QLabel(QStringLiteral("Do"), Klient));
    okres->addWidget(EOkres_Do, 1);
    f->addRow(QStringLiteral("Za okres"), okres);
    f->addRow(QStringLiteral("Ilość dni"), EIlosc_Dni);
    auto* choroba = new QHBoxLayout;
    choroba->addWidget(EKod_Choroby, 1);
    choroba->addWidget(BKod_Choroby);
    f->addRow(QStringLiteral("Kod choroby"), choroba);
    f->addRow(QStringLiteral("Kwota"), EKwota);
    const auto wybierzKod = [this] {
        EKod_Swiadczenia->setText(payroll_ui::WybierzKodZUS(6, EKod_Swiadczenia->text()));
    };
    connect(BSwiadczenieKod, &QToolButton::clicked, this, wybierzKod);
    connect(BKod_Choroby, &QToolButton::clicked, this, wybierzKod);
    connect(EOkres_Od, &QDateEdit::dateChanged, this, [this] { EOkres_OdChange(); });
    connect(EOkres_Do, &QDateEdit::dateChanged, this, [this] { EOkres_DoChange(); });
    connect(EIlosc_Dni, &QSpinBox::valueChanged, this, [this] { EIlosc_DniChange(); });
    InsertCommand = QStringLiteral("insert into RV_SWIADCZENIE_UDZIALOWCA (ID_UDZIALOWCA, KOD_SWIADCZENIA, OKRES_OD, "
                                   "OKRES_DO, ILOSC_DNI, KOD_CHOROBY, KWOTA) values (:ID_UDZIALOWCA, :KOD_SWIADCZENIA, "
                                   ":OKRES_OD, :OKRES_DO, :ILOSC_DNI, :KOD_CHOROBY, :KWOTA) returning ID");
    UpdateCommand = QStringLiteral("update RV_SWIADCZENIE_UDZIALOWCA set KOD_SWIADCZENIA = :KOD_SWIADCZENIA, "
                                   "OKRES_OD = :OKRES_OD, OKRES_DO = :OKRES_DO, ILOSC_DNI = :ILOSC_DNI, "
                                   "KOD_CHOROBY = :KOD_CHOROBY, KWOTA = :KWOTA where ID = :ID");
    IdZZapytania = true;
}

// A value set by a rule starts no other rule.
void TFSwiadczenieUdzialowca::EOkres_OdChange()
{
    if (ustawiam_)
        return;
    ustawiam_ = true;
    if (EOkres_Do->date() < EOkres_Od->date())
        EOkres_Do->setDate(EOkres_Od->date());
    EIlosc_Dni->setValue(int(EOkres_Od->date().daysTo(EOkres_Do->date())) + 1);
    ustawiam_ = false;
}

void TFSwiadczenieUdzialowca::EOkres_DoChange()
{
    if (ustawiam_)
        return;
    ustawiam_ = true;
    EIlosc_Dni->setValue(int(EOkres_Od->date().daysTo(EOkres_Do->date())) + 1);
    ustawiam_ = false;
}

void TFSwiadczenieUdzialowca::EIlosc_DniChange()
{
    if (ustawiam_ || EIlosc_Dni->value() == 0)
        return;
    ustawiam_ = true;
    EOkres_Do->setDate(EOkres_Od->date().addDays(EIlosc_Dni->value() - 1));
    ustawiam_ = false;
}

void TFSwiadczenieUdzialowca::PrepareForm(bool)
{
    ustawiam_ = true;
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    if (edycja) {
        setWindowTitle(QStringLiteral("Edycja świadczenia / przerwy"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        EKod_Swiadczenia->setText(Rekord->FieldByName(QStringLiteral("KOD_SWIADCZENIA")).AsString());
        PoprzedniOkresOd = Rekord->FieldByName(QStringLiteral("OKRES_OD")).AsDate();
        PoprzedniOkresDo = Rekord->FieldByName(QStringLiteral("OKRES_DO")).AsDate();
        EOkres_Od->setDate(PoprzedniOkresOd);
        EOkres_Do->setDate(PoprzedniOkresDo);
        EIlosc_Dni->setValue(Rekord->FieldByName(QStringLiteral("ILOSC_DNI")).AsInteger());
        EKod_Choroby->setText(Rekord->FieldByName(QStringLiteral("KOD_CHOROBY")).AsString());
        EKwota->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("KWOTA")).Value()));
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowego świadczenia / przerwy"));
        PoprzedniOkresOd = DataZerowa;
        PoprzedniOkresDo = DataZerowa;
        EKod_Swiadczenia->clear();
        EOkres_Od->setDate(pierwszyDzienMiesiaca());
        EOkres_Do->setDate(pierwszyDzienMiesiaca());
        EIlosc_Dni->setValue(1);
        EKod_Choroby->clear();
        EKwota->UstawKwote(Currency());
    }
    ustawiam_ = false;
    EKod_Swiadczenia->setFocus();
}

void TFSwiadczenieUdzialowca::BOKClick()
{
    SprawdzBlokadeDat(AktualnyUdzialowiec.Id, EOkres_Od->date(), PoprzedniOkresOd);
    SprawdzBlokadeDat(AktualnyUdzialowiec.Id, EOkres_Do->date(), PoprzedniOkresDo);
    if (EKod_Swiadczenia->text().trimmed().isEmpty()) {
        EKod_Swiadczenia->setFocus();
        throw EMessOut(QStringLiteral("Wpisz kod świadczenia"));
    }
}

void TFSwiadczenieUdzialowca::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == TrybEdycji)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_UDZIALOWCA")).Value = KontekstOkna;
    p.ParamByName(QStringLiteral("KOD_SWIADCZENIA")).Value = EKod_Swiadczenia->text();
    p.ParamByName(QStringLiteral("OKRES_OD")).Value = EOkres_Od->date();
    p.ParamByName(QStringLiteral("OKRES_DO")).Value = EOkres_Do->date();
    p.ParamByName(QStringLiteral("ILOSC_DNI")).Value = EIlosc_Dni->value();
    p.ParamByName(QStringLiteral("KOD_CHOROBY")).Value = EKod_Choroby->text();
    p.ParamByName(QStringLiteral("KWOTA")).Value = qlonglong(EKwota->Kwota().raw());
}

// ---- health-insurance payers ----

TFPlatnikZdrowotnego::TFPlatnikZdrowotnego(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FPlatnikZdrowotnego"));
    setWindowTitle(QStringLiteral("Płatnik ubezpieczenia zdrowotnego"));
    LabelName->setText(QStringLiteral("Udziałowiec"));
    auto* f = new QFormLayout(Klient);
    EFirma = new QLineEdit(Klient);
    EFirma->setReadOnly(true);
    BFirma = new QToolButton(Klient);
    BFirma->setText(QStringLiteral("..."));
    BFirma->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    auto* firma = new QHBoxLayout;
    firma->addWidget(EFirma, 1);
    firma->addWidget(BFirma);
    f->addRow(QStringLiteral("Nazwa płatnika"), firma);
    wfcbSamodzielneRozliczanie =
        new QCheckBox(QStringLiteral("Samodzielne rozliczanie ubezpieczenia zdrowotnego"), Klient);
    f->addRow(QString(), wfcbSamodzielneRozliczanie);
    EKrotnosc = new QSpinBox(Klient);
    EKrotnosc->setRange(0, 1000);
    f->addRow(QStringLiteral("Krotność"), EKrotnosc);
    EKodTytuluUbezp = new QLineEdit(Klient);
    EKodTytuluUbezp->setMaxLength(6);
    f->addRow(QStringLiteral("Kod tytułu ubezpieczenia"), EKodTytuluUbezp);
    connect(BFirma, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BFirmaClick(); }); });
    connect(wfcbSamodzielneRozliczanie, &QCheckBox::clicked, this,
            [this] { WykonajZKomunikatem([this] { wfcbSamodzielneRozliczanieClick(); }); });
    InsertCommand = QStringLiteral("insert into RV_PLATNIK_ZDROWOTNEGO (ID_FIRMY, ID_UDZIALOWCA, KROTNOSC_ZDROWOTNEGO, "
                                   "TYTUL_UBEZPIECZENIA_KOD) values (:ID_FIRMY, :ID_UDZIALOWCA, :KROTNOSC_ZDROWOTNEGO, "
                                   ":TYTUL_UBEZPIECZENIA_KOD) returning ID");
    UpdateCommand = QStringLiteral("update RV_PLATNIK_ZDROWOTNEGO set ID_FIRMY = :ID_FIRMY, "
                                   "KROTNOSC_ZDROWOTNEGO = :KROTNOSC_ZDROWOTNEGO, ID_UDZIALOWCA = :ID_UDZIALOWCA, "
                                   "TYTUL_UBEZPIECZENIA_KOD = :TYTUL_UBEZPIECZENIA_KOD where ID = :ID");
    IdZZapytania = true;
}

void TFPlatnikZdrowotnego::PrepareForm(bool)
{
    LName->setText(PobierzParametr(QStringLiteral("NazwaPlatnika")).toString());
    EFirma->setText(QStringLiteral("[Wybierz]"));
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    if (edycja) {
        setWindowTitle(QStringLiteral("Zmiana istniejącego płatnika"));
        EKrotnosc->setValue(Rekord->FieldByName(QStringLiteral("KROTNOSC_ZDROWOTNEGO")).AsInteger());
        EKodTytuluUbezp->setText(Rekord->FieldByName(QStringLiteral("TYTUL_UBEZPIECZENIA_KOD")).AsString());
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        IdFirmyPlatnika = Rekord->FieldByName(QStringLiteral("ID_FIRMY")).AsInteger();
        wfcbSamodzielneRozliczanie->setChecked(IdFirmyPlatnika == 0);
        BFirma->setEnabled(IdFirmyPlatnika != 0);
        if (IdFirmyPlatnika == 0) {
            EFirma->setText(LName->text());
        } else {
            auto r = payroll_ui::PolaczenieFormy(Polecenie).exec(
                QStringLiteral("select NAZWA from FIRMA where ID_FIRMY = ?"),
                qx::db::Params(QVariantList{IdFirmyPlatnika}));
            if (!r.eof())
                EFirma->setText(r.value(0).toString());
        }
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowego płatnika"));
        EKrotnosc->setValue(1);
        EKodTytuluUbezp->setText(QStringLiteral("051000"));
        IdFirmyPlatnika = 0;
        wfcbSamodzielneRozliczanie->setChecked(false);
        BFirma->setEnabled(true);
    }
    BFirma->setFocus();
}

void TFPlatnikZdrowotnego::BFirmaClick()
{
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("TylkoPelto"));
    const int id =
        SelectFromBrowser(3, QString::number(IdFirmyPlatnika), Polecenie, false, 0, nullptr).toInt();
    if (id != 0) {
        IdFirmyPlatnika = id;
        auto r = payroll_ui::PolaczenieFormy(Polecenie).exec(QStringLiteral("select NAZWA from FIRMA where ID_FIRMY = ?"),
                                                             qx::db::Params(QVariantList{id}));
        EFirma->setText(r.eof() ? QString() : r.value(0).toString());
        EKrotnosc->setFocus();
    } else if (IdFirmyPlatnika == 0) {
        wfcbSamodzielneRozliczanie->setChecked(true);
        wfcbSamodzielneRozliczanieClick();
    }
}

void TFPlatnikZdrowotnego::wfcbSamodzielneRozliczanieClick()
{
    if (wfcbSamodzielneRozliczanie->isChecked()) {
        IdFirmyPlatnika = 0;
        EFirma->setText(LName->text());
        BFirma->setEnabled(false);
    } else {
        BFirma->setEnabled(true);
        BFirmaClick();
    }
}

void TFPlatnikZdrowotnego::BOKClick()
{
    if (EKrotnosc->value() <= 0)
        throw EMessOut(QStringLiteral("Krotność ubezpieczenia zdrowotnego musi wynosić przynajmniej 1"));
    if (EKodTytuluUbezp->text().trimmed().isEmpty())
        throw EMessOut(QStringLiteral("Podaj kod tytułu ubezpieczenia"));
}

void TFPlatnikZdrowotnego::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("ID_FIRMY")).Value = IdFirmyPlatnika;
    p.ParamByName(QStringLiteral("KROTNOSC_ZDROWOTNEGO")).Value = EKrotnosc->value();
    p.ParamByName(QStringLiteral("ID_UDZIALOWCA")).Value = PobierzParametr(QStringLiteral("IDUdzialowca"));
    p.ParamByName(QStringLiteral("TYTUL_UBEZPIECZENIA_KOD")).Value = EKodTytuluUbezp->text();
    if (trybEdycji() == TrybEdycji)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
}

} // namespace qx::owners_ui
