// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/days_off_windows.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "schedules/schedule_rules.h"
#include "shell/context/working_period.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>

namespace qx::schedules_ui {

using schedules::RokKazdegoRoku;

QString TekstDniaWolnego(const QDate& data)
{
    if (data.isValid() && data.year() == RokKazdegoRoku)
        return QStringLiteral("[wszystkie lata] ") + data.toString(QStringLiteral("MM-dd"));
    return data.toString(QStringLiteral("dd.MM.yyyy"));
}

TFDniWolneB::TFDniWolneB(QWidget* owner) : TFBrowser(owner)
{
    setWindowTitle(QStringLiteral("Dni wolne"));
    LBig->setText(QStringLiteral("Dni wolne"));
    UstawTypObiektu(79);
    BrowseDataSet.SqlSource = QStringLiteral("select ID, DATAWOLNA from RV_DNI_WOLNE");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlOrder = QStringLiteral("DATAWOLNA");
    DBGrid->Model()->SetCaption(QStringLiteral("DATAWOLNA"), QStringLiteral("Data"));
    DBGrid->Model()->SetKind(QStringLiteral("DATAWOLNA"), BrowseModel::Kind::Date);
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        BrowseModel* m = DBGrid->Model();
        if (m && i.column() == m->ColumnIndex(QStringLiteral("DATAWOLNA")))
            if (const QDate d = i.data(BrowseModel::ValueRole).toDate(); d.isValid() && d.year() == RokKazdegoRoku)
                tekst = TekstDniaWolnego(d);
    };
}

TFDniWolne::TFDniWolne(QWidget* owner) : TFFormatkaEdit(owner)
{
    auto* f = new QFormLayout(Klient);
    EDataWolna = new QDateEdit(Klient);
    EDataWolna->setObjectName(QStringLiteral("EDataWolna"));
    EDataWolna->setCalendarPopup(true);
    EDataWolna->setDisplayFormat(FormatPolaDaty);
    EDataWolna->setMinimumDate(QDate(RokKazdegoRoku, 1, 2));
    f->addRow(QStringLiteral("Data dnia wolnego"), EDataWolna);
    cbCoRoku = new QCheckBox(QStringLiteral("Dzień wolny co roku"), Klient);
    cbCoRoku->setObjectName(QStringLiteral("cbCoRoku"));
    f->addRow(cbCoRoku);
    LabelName->setText(QString());
    InsertCommand = QStringLiteral("insert into RV_DNI_WOLNE (DATAWOLNA) values (:parDataWolna) returning ID");
    UpdateCommand = QStringLiteral("update RV_DNI_WOLNE set DATAWOLNA = :parDataWolna where ID = :parID");
    IdZZapytania = true;
}

QDate TFDniWolne::UstawRok(const QDate& data, bool coRoku, int rokRoboczy)
{
    const int rok = coRoku ? RokKazdegoRoku : rokRoboczy;
    return schedules::DzienMiesiaca(rok, data.month(), data.day());
}

void TFDniWolne::PrepareForm(bool)
{
    wczytana_ = {};
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja daty"));
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        wczytana_ = Rekord->Field(1).AsDate();
        const bool coRoku = wczytana_.year() == RokKazdegoRoku;
        const int rok = OkresRoboczy.Rok > 0 ? OkresRoboczy.Rok : QDate::currentDate().year();
        EDataWolna->setDate(coRoku ? UstawRok(wczytana_, false, rok) : wczytana_);
        cbCoRoku->setChecked(coRoku);
    } else {
        setWindowTitle(QStringLiteral("Dodanie daty"));
        EDataWolna->setDate(QDate::currentDate());
        cbCoRoku->setChecked(false);
    }
    EDataWolna->setFocus();
}

void TFDniWolne::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    QDate d = EDataWolna->date();
    if (cbCoRoku->isChecked()) {
        // An every-year 29 February shown as 28 February in a common year
        // keeps its day when the date was left as shown.
        const bool bezZmian = wczytana_.isValid() && wczytana_.year() == RokKazdegoRoku
                              && UstawRok(wczytana_, false, d.year()) == d;
        d = bezZmian ? wczytana_ : UstawRok(d, true, 0);
    }
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("parDataWolna")), d);
}

} // namespace qx::schedules_ui
