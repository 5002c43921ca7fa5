// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll_ui/tax_scale_windows.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll/rate_tables.h"
#include "payroll_ui/rate_windows.h"
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::payroll_ui {

TFStawkaPDB::TFStawkaPDB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FStawkaPDB"));
    setWindowTitle(QStringLiteral("Stawki podatku dochodowego"));
    LBig->setText(QStringLiteral("Stawki PD"));
    UstawTypObiektu(105);
    // The year's first bracket from 0 stands for it.
    BrowseDataSet.SqlSource = QStringLiteral("select ROK from RV_STAWKA_PD");
    BrowseDataSet.SqlMainID = QStringLiteral("ROK");
    BrowseDataSet.SqlMainFilter = QStringLiteral(
        "WARTOSC_OD = 0 and not exists (select 1 from RV_STAWKA_PD w where w.ROK = RV_STAWKA_PD.ROK and "
        "w.WARTOSC_OD = 0 and w.ID < RV_STAWKA_PD.ID)");
    BrowseDataSet.SqlOrder = QStringLiteral("ROK");
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("ROK"), QStringLiteral("Rok"), 0}});
    BRokFiltruj->hide();
}

TFStawkiPD::TFStawkiPD(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FStawkiPD"));
    LabelName->setText(QStringLiteral("Rok obowiązywania stawek"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* gora = new QFormLayout;
    uklad->addLayout(gora);
    ERok = new QSpinBox(Klient);
    // The step below the range stands for "no year yet".
    ERok->setRange(payroll::NajmniejszyRokSkali - 1, payroll::NajwiekszyRokSkali);
    ERok->setSpecialValueText(QStringLiteral(" "));
    gora->addRow(QStringLiteral("Rok obowiązywania stawek"), ERok);
    Strony = new QTabWidget(Klient);
    uklad->addWidget(Strony);

    frProgi = new TFrBrowser(Strony);
    frProgi->TypObiektu = 54;
    Strony->addTab(frProgi, QStringLiteral(" &Zasady ogólne "));

    auto* ryczalt = new QWidget(Strony);
    auto* r = new QFormLayout(ryczalt);
    // The six columns of the lump-sum register hold any six rates of the
    // year; the book entry and the tax report show each by its rate.
    for (std::size_t i = 0; i < EStawkaRyczaltu.size(); ++i) {
        EStawkaRyczaltu[i] = PoleProcentu(ryczalt);
        r->addRow(QStringLiteral("Stawka %1 (%)").arg(i + 1), EStawkaRyczaltu[i]);
    }
    Strony->addTab(ryczalt, QStringLiteral(" &Ryczałt "));
    connect(ERok, &QSpinBox::valueChanged, this, [this] { zmianaRoku(); });
    ZastapPrzyciskiRamki(this, frProgi, [this] { DodajProgClick(); }, [this] { frProgi->BUpdateClick(); },
                         [this] { frProgi->BDelClick(); });
}

int TFStawkiPD::Rok() const
{
    return ERok->value() < payroll::NajmniejszyRokSkali ? 0 : ERok->value();
}

void TFStawkiPD::odswiezProgi()
{
    UstawListeRamki(frProgi, Polecenie,
                    QStringLiteral("select ID, DATA_OD, WARTOSC_OD, STAWKA, WARTOSC_PLUS, KWOTA_ZMNIEJSZAJACA "
                                   "from RV_STAWKA_PD"),
                    QStringLiteral("ROK = :rok"), QStringLiteral("ID"), QStringLiteral("DATA_OD, WARTOSC_OD"),
                    {{QStringLiteral("rok"), Rok()}});
    if (BrowseModel* m = frProgi->DBGrid->Model()) {
        for (const char* k : {"WARTOSC_OD", "STAWKA", "WARTOSC_PLUS", "KWOTA_ZMNIEJSZAJACA"})
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
        m->SetKind(QStringLiteral("DATA_OD"), BrowseModel::Kind::Date);
    }
    try {
        frProgi->DBGrid->Init();
    } catch (const std::exception&) {
        // A list that cannot be read shows empty.
    }
    dictionaries_ui::UstawKolumnyListy(frProgi->DBGrid,
                                       {{QStringLiteral("DATA_OD"), QStringLiteral("Od dnia"), 0},
                                        {QStringLiteral("WARTOSC_OD"), QStringLiteral("OD"), 0},
                                        {QStringLiteral("STAWKA"), QStringLiteral("Stawka"), 0},
                                        {QStringLiteral("WARTOSC_PLUS"), QStringLiteral("Plus"), 0},
                                        {QStringLiteral("KWOTA_ZMNIEJSZAJACA"), QStringLiteral("Kwota zmniejszająca"), 0}});
}

void TFStawkiPD::zmianaRoku()
{
    LName->setText(Rok() ? QString::number(Rok()) : QString());
    odswiezProgi();
    // A year without lump-sum rates keeps what the boxes hold.
    if (const auto s = payroll::StawkiRyczaltuDlaRoku(PolaczenieFormy(Polecenie), Rok()))
        for (std::size_t i = 0; i < s->size(); ++i)
            EStawkaRyczaltu[i]->UstawKwote((*s)[i]);
}

void TFStawkiPD::DodajProgClick()
{
    payroll::SprawdzRokNowegoProgu(Rok());
    odswiezProgi();
    payroll::RokSkali = Rok();
    frProgi->BInsertClick();
    if (frProgi->Zmieniono)
        ERok->setEnabled(false);
}

void TFStawkiPD::PrepareForm(bool)
{
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    setWindowTitle(edycja ? QStringLiteral("Edycja zestawu stawek podatku dochodowego")
                          : QStringLiteral("Dodawanie nowego zestawu stawek podatku dochodowego"));
    for (TQXNumEdit* e : EStawkaRyczaltu)
        e->UstawKwote(Currency());
    const int rok = edycja ? Rekord->FieldByName(QStringLiteral("ROK")).AsInteger() : 0;
    {
        const QSignalBlocker b(ERok);
        ERok->setValue(rok ? rok : ERok->minimum());
    }
    ERok->setEnabled(!edycja);
    zmianaRoku();
    if (edycja)
        UstawIdObiektu(rok);
    Strony->setCurrentIndex(0);
    ERok->setFocus();
}

void TFStawkiPD::BOKClick()
{
    payroll::SprawdzSkalePD(PolaczenieFormy(Polecenie), Rok());
}

void TFStawkiPD::ApplyChanges(TCommand&)
{
    // The brackets are written by their own form; the save writes the
    // lump-sum rates.
    WykonajPolecenie = false;
    UstawIdObiektu(Rok());
    std::array<Currency, 6> s{};
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = EStawkaRyczaltu[i]->Kwota();
    payroll::ZapiszStawkiRyczaltu(PolaczenieFormy(Polecenie), Rok(), s);
}

TFStawkaPD::TFStawkaPD(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FStawkaPD"));
    LabelName->setText(QStringLiteral("Rok"));
    auto* f = new QFormLayout(Klient);
    EDataOd = PoleDaty(Klient);
    EWartoscOd = new TQXNumEdit(Klient);
    // Rates such as 17.75 % or 8.5 %.
    EStawka = PoleProcentu(Klient);
    EPlus = new TQXNumEdit(Klient);
    EKwotaZmniejszajaca = new TQXNumEdit(Klient);
    f->addRow(QStringLiteral("Obowiązuje od"), EDataOd);
    f->addRow(QStringLiteral("Wartość Od"), EWartoscOd);
    f->addRow(QStringLiteral("Stawka (%)"), EStawka);
    f->addRow(QStringLiteral("Plus"), EPlus);
    f->addRow(QStringLiteral("Kwota zmniejszająca (miesięcznie)"), EKwotaZmniejszajaca);
    connect(EWartoscOd, &QLineEdit::textChanged, this, [this] { zmianaWartosciOd(); });
    InsertCommand = QStringLiteral("insert into RV_STAWKA_PD (ROK, DATA_OD, WARTOSC_OD, STAWKA, WARTOSC_PLUS, "
                                   "KWOTA_ZMNIEJSZAJACA) values (:ROK, :DATA_OD, :WARTOSC_OD, :STAWKA, :WARTOSC_PLUS, "
                                   ":KWOTA_ZMNIEJSZAJACA) returning ID");
    UpdateCommand = QStringLiteral("update RV_STAWKA_PD set DATA_OD = :DATA_OD, WARTOSC_OD = :WARTOSC_OD, "
                                   "STAWKA = :STAWKA, WARTOSC_PLUS = :WARTOSC_PLUS, "
                                   "KWOTA_ZMNIEJSZAJACA = :KWOTA_ZMNIEJSZAJACA where ID = :ID");
    IdZZapytania = true;
}

// Only the bracket from 0 holds its scale's reducing amount.
void TFStawkaPD::zmianaWartosciOd()
{
    const bool odZera = EWartoscOd->Kwota() == Currency();
    EKwotaZmniejszajaca->setEnabled(odZera);
    if (!odZera)
        EKwotaZmniejszajaca->UstawKwote(Currency());
}

void TFStawkaPD::PrepareForm(bool)
{
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    setWindowTitle(edycja ? QStringLiteral("Edycja stawki podatku") : QStringLiteral("Dodawanie nowej stawki"));
    auto kwota = [&](const char* k) {
        return edycja ? Currency::fromStored(Rekord->FieldByName(QString::fromLatin1(k)).Value()) : Currency();
    };
    rok_ = edycja ? Rekord->FieldByName(QStringLiteral("ROK")).AsInteger() : payroll::RokSkali;
    const QDate od = edycja ? Rekord->FieldByName(QStringLiteral("DATA_OD")).AsDate() : QDate();
    EDataOd->setDate(od.isValid() ? od : QDate(rok_, 1, 1));
    EWartoscOd->UstawKwote(kwota("WARTOSC_OD"));
    EStawka->UstawKwote(kwota("STAWKA"));
    EPlus->UstawKwote(kwota("WARTOSC_PLUS"));
    EKwotaZmniejszajaca->UstawKwote(kwota("KWOTA_ZMNIEJSZAJACA"));
    zmianaWartosciOd();
    if (edycja)
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
    LName->setText(QString::number(rok_));
    EWartoscOd->setFocus();
}

void TFStawkaPD::BOKClick()
{
    payroll::SprawdzDateProgu(EDataOd->date(), rok_);
}

void TFStawkaPD::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("DATA_OD")).Value = EDataOd->date();
    p.ParamByName(QStringLiteral("WARTOSC_OD")).Value = qlonglong(EWartoscOd->Kwota().raw());
    p.ParamByName(QStringLiteral("STAWKA")).Value = qlonglong(EStawka->Kwota().raw());
    p.ParamByName(QStringLiteral("WARTOSC_PLUS")).Value = qlonglong(EPlus->Kwota().raw());
    const Currency kwota = EWartoscOd->Kwota() == Currency() ? EKwotaZmniejszajaca->Kwota() : Currency();
    p.ParamByName(QStringLiteral("KWOTA_ZMNIEJSZAJACA")).Value = qlonglong(kwota.raw());
    if (trybEdycji() == TrybEdycji)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ROK")).Value = rok_;
}

} // namespace qx::payroll_ui
