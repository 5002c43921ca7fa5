// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/vat_settings_forms.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "framework/object_type_registry.h"
#include "vat/vat_settings.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

namespace qx::vat_ui {
namespace {

// Year edits: whole numbers of four digits; ranges run to 2100.
TQXNumEdit* poleRoku(QWidget* rodzic, int od, int domyslny)
{
    auto* e = new TQXNumEdit(rodzic);
    e->Decimals = 0;
    e->setMaxLength(4);
    // The range is only a first barrier: a validator accepts the beginning of a number as
    // unfinished input, and setText isn't checked at all. That is why sprawdzRok runs on
    // confirming.
    e->setValidator(new QIntValidator(od, 2100, e));
    e->setText(QString::number(domyslny));
    return e;
}

// Empty or non-numeric text gives 0, which lies below both lower limits and is therefore refused
// by sprawdzRok.
int rok(const TQXNumEdit* e)
{
    return e->text().trimmed().toInt();
}

// A year the edit's validator let through half typed.
void sprawdzRok(const TQXNumEdit* e, int od)
{
    const int r = rok(e);
    if (r < od || r > 2100)
        throw EMessOut(QStringLiteral("Podaj rok z zakresu %1 - 2100.").arg(od));
}

// The column may arrive as a date or as text. Of text only the first ten characters count, so
// "2004-05-01 00:00:00" gives 1 May 2004; text in another form gives an invalid date.
QDate dataPola(const TDataSet* rekord, const QString& kolumna)
{
    const QVariant v = rekord->FieldByName(kolumna).Value();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// The method buttons and the quarter buttons sit in separate group boxes. Radio buttons exclude
// each other within one parent, so the two choices stay independent.
TFHistoriaMP::TFHistoriaMP(QWidget* owner) : TFFormatkaEdit(owner)
{
    LabelName->setText(QString());
    LName->setText(QStringLiteral("Wpis określający przejście firmy na inny sposób rozliczania podatku VAT"));
    auto* uklad = new QHBoxLayout(Klient);
    GVAT = new QGroupBox(QStringLiteral(" Typ rozliczenia VAT "), Klient);
    auto* v = new QVBoxLayout(GVAT);
    CMiesieczne = new QRadioButton(QStringLiteral("Miesięczne"), GVAT);
    CKasowe = new QRadioButton(QStringLiteral("Kasowe (MP)"), GVAT);
    CKwartalne = new QRadioButton(QStringLiteral("Kwartalne"), GVAT);
    for (QRadioButton* r : {CMiesieczne, CKasowe, CKwartalne})
        v->addWidget(r);
    CMiesieczne->setChecked(true);
    uklad->addWidget(GVAT);

    GroupBox1 = new QGroupBox(QStringLiteral(" Okres od "), Klient);
    auto* g = new QGridLayout(GroupBox1);
    g->addWidget(new QLabel(QStringLiteral("Roku :"), GroupBox1), 0, 0);
    ERok = poleRoku(GroupBox1, 1999, 2002);
    g->addWidget(ERok, 0, 1);
    CI = new QRadioButton(QStringLiteral("I kwartał"), GroupBox1);
    CII = new QRadioButton(QStringLiteral("II Kwartał"), GroupBox1);
    CIII = new QRadioButton(QStringLiteral("III kwartał"), GroupBox1);
    CIV = new QRadioButton(QStringLiteral("IV kwartał"), GroupBox1);
    int wiersz = 1;
    for (QRadioButton* r : {CI, CII, CIII, CIV})
        g->addWidget(r, wiersz++, 1);
    CI->setChecked(true);
    uklad->addWidget(GroupBox1);

    // The parameter names here must match those filled in by ApplyChanges. The update leaves
    // id_firmy alone, so an edit can't move a row to another firm.
    InsertCommand = QStringLiteral("insert into HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) "
                                   "values (:ID_Firmy, :RV_Data_OD, :MP, :KWARTALNY_VAT) returning id_historiamp");
    UpdateCommand = QStringLiteral("update HistoriaMP set rv_data_od = :RV_Data_OD, mp = :MP, "
                                   "kwartalny_vat = :KWARTALNY_VAT where id_historiamp = :ID");
    IdZZapytania = true;
}

// Monthly is the fallback, returned when neither of the other two buttons is checked.
int TFHistoriaMP::sposob() const
{
    if (CKasowe->isChecked())
        return qx::vat::RozliczenieKasowe;
    if (CKwartalne->isChecked())
        return qx::vat::RozliczenieKwartalne;
    return qx::vat::RozliczenieMiesieczne;
}

// The quarter's first day comes from PoczatekKwartaluVAT and not from plain month arithmetic,
// because the second quarter of 2004 starts on 1 May.
QDate TFHistoriaMP::DataOd() const
{
    const int kwartal = CIV->isChecked() ? 4 : CIII->isChecked() ? 3 : CII->isChecked() ? 2 : 1;
    return qx::vat::PoczatekKwartaluVAT(rok(ERok), kwartal);
}

// The inverse of DataOd for the display: 1 May 2004 is quarter 2, so index 1 checks CII.
void TFHistoriaMP::UstawOkres(const QDate& d)
{
    ERok->setText(QString::number(d.year()));
    QRadioButton* kwartaly[] = {CI, CII, CIII, CIV};
    kwartaly[qx::vat::KwartalVAT(d) - 1]->setChecked(true);
}

// Mode 2 with a record loads the row for an edit; otherwise the form starts as a new monthly row
// for the current quarter.
void TFHistoriaMP::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        // MP has to be tested first: a cash row carries both flags, so testing KWARTALNY_VAT first
        // would show it as quarterly.
        if (Rekord->FieldByName(QStringLiteral("MP")).AsInteger() != 0)
            CKasowe->setChecked(true);
        else if (Rekord->FieldByName(QStringLiteral("KWARTALNY_VAT")).AsInteger() != 0)
            CKwartalne->setChecked(true);
        else
            CMiesieczne->setChecked(true);
        // Kept for ApplyChanges, which needs it as the key of the update.
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID_HistoriaMP")).AsInteger());
        setWindowTitle(QStringLiteral("Aktualizacja sposobu rozliczania VAT"));
        UstawOkres(dataPola(Rekord, QStringLiteral("RV_DATA_OD")));
    } else {
        setWindowTitle(QStringLiteral("Dodawanie zmiany sposobu rozliczania VAT"));
        CMiesieczne->setChecked(true);
        UstawOkres(QDate::currentDate());
    }
}

// A refusal is thrown as EMessOut, and the form then stays open with nothing saved. The year is
// checked first because DataOd() is built from it.
void TFHistoriaMP::BOKClick()
{
    sprawdzRok(ERok, 1999);
    // An edited row skips the comparison with the firm's other rows; only a new one has to pass
    // it.
    if (trybEdycji() == 2)
        return;
    const int s = sposob();
    qx::vat::SprawdzNowyWpisHistoriiMP(Polecenie->Connection->Physical(), KontekstOkna, DataOd(), qx::vat::FlagaMP(s),
                                       qx::vat::FlagaKwartalnyVAT(s));
}

// The ID parameter exists only in the update and ID_Firmy only in the insert, so each mode fills
// in just its own. The chosen method is stored as two flags; cash, for example, sets both to 1.
void TFHistoriaMP::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_Firmy")).Value = KontekstOkna;
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("RV_Data_OD")), DataOd());
    const int s = sposob();
    p.ParamByName(QStringLiteral("MP")).Value = qx::vat::FlagaMP(s);
    p.ParamByName(QStringLiteral("KWARTALNY_VAT")).Value = qx::vat::FlagaKwartalnyVAT(s);
}

TFSkladanieVATUE::TFSkladanieVATUE(QWidget* owner) : TFFormatkaEdit(owner)
{
    LabelName->setText(QString());
    LName->setText(QStringLiteral("Wpis określający przejście firmy na inny sposób rozliczania podatku VAT"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* okres = new QGroupBox(QStringLiteral("począwszy od "), Klient);
    auto* h = new QHBoxLayout(okres);
    h->addWidget(new QLabel(QStringLiteral("roku :"), okres));
    ERok = poleRoku(okres, 2010, 2010);
    h->addWidget(ERok);
    cbMiesiac = new QComboBox(okres);
    // Months are added in calendar order, so the list index is always the month less one; DataOd()
    // and PrepareForm rely on that.
    for (int m = 1; m <= 12; ++m)
        cbMiesiac->addItem(qx::vat::MiesiacWDopelniaczu(m));
    h->addWidget(cbMiesiac);
    uklad->addWidget(okres);
    rgRytm = new QGroupBox(QStringLiteral("Rytm składania informacji podsumowujących VAT-UE"), Klient);
    auto* r = new QHBoxLayout(rgRytm);
    rbKwartalny = new QRadioButton(QStringLiteral("kwartalny"), rgRytm);
    rbMiesieczny = new QRadioButton(QStringLiteral("miesięczny"), rgRytm);
    r->addWidget(rbKwartalny);
    r->addWidget(rbMiesieczny);
    rbKwartalny->setChecked(true);
    uklad->addWidget(rgRytm);

    // As in TFHistoriaMP, the names must match ApplyChanges, and the update doesn't touch the
    // firm.
    InsertCommand = QStringLiteral("insert into RV_D_VATUE (idfirmy, dataod, kwartalMiesiac) "
                                   "values (:IDFirmy, :DataOD, :KwartalMiesiac) returning ID");
    UpdateCommand = QStringLiteral("update RV_D_VATUE set dataod = :DataOD, kwartalMiesiac = :KwartalMiesiac "
                                   "where id = :ID");
    IdZZapytania = true;
}

// The rhythm always changes on the first day of a month: year 2015 with index 2 gives 1 March
// 2015.
QDate TFSkladanieVATUE::DataOd() const
{
    return QDate(rok(ERok), cbMiesiac->currentIndex() + 1, 1);
}

// Both modes end in the same lines that show the date d: the row's own date for an edit, today's
// for a new row.
void TFSkladanieVATUE::PrepareForm(bool)
{
    QDate d = QDate::currentDate();
    if (trybEdycji() == 2 && Rekord) {
        (Rekord->FieldByName(QStringLiteral("KwartalMiesiac")).AsInteger() != 0 ? rbMiesieczny : rbKwartalny)
            ->setChecked(true);
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        setWindowTitle(QStringLiteral("Aktualizacja rytmu składania informacji podsumowujących"));
        d = dataPola(Rekord, QStringLiteral("DATAOD"));
    } else {
        setWindowTitle(QStringLiteral("Dodawanie zmiany rytmu składania informacji podsumowujących"));
        rbKwartalny->setChecked(true);
    }
    ERok->setText(QString::number(d.year()));
    cbMiesiac->setCurrentIndex(d.month() - 1);
    ERok->setFocus();
}

// The lower limit is 2010 here, against 1999 for the settlement method. Only a new row is checked
// against the existing ones.
void TFSkladanieVATUE::BOKClick()
{
    sprawdzRok(ERok, 2010);
    if (trybEdycji() != 2)
        qx::vat::SprawdzNowyWpisRytmuVATUE(Polecenie->Connection->Physical(), KontekstOkna, DataOd());
}

void TFSkladanieVATUE::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("IDFirmy")).Value = KontekstOkna;
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("DataOD")), DataOd());
    // The column holds 1 for monthly and 0 for quarterly, the same reading that PrepareForm uses.
    p.ParamByName(QStringLiteral("KwartalMiesiac")).Value = rbMiesieczny->isChecked() ? 1 : 0;
}

void registerVatSettingsTypes(ObjectTypeRegistry& registry)
{
    // The number is the object type that AddRecord and EditRecord are called with. An owner that
    // isn't a widget becomes null, and the form then has no parent.
    registry.registerEditForm(64, [](QObject* owner) { return new TFHistoriaMP(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(114, [](QObject* owner) { return new TFSkladanieVATUE(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::vat_ui
