// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/schedule_list_window.h"
#include "schedules_ui/task_plan_services.h"
#include "core/rights/rights.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "schedules/schedule_rules.h"
#include "shell/menu/menu_commands.h"

#include <QBoxLayout>

namespace qx::schedules_ui {

// Shows the schedules from RV_ZDARZENIE_ZAPLANOWANE in a browser grid and turns their raw column
// values into display text. The constructor sets up the query, captions and cell drawing, and the
// drawing callback passes each value to the small text functions below. Editing buttons also
// signal the plan through the callbacks held in this shared object, which stay optional.
TUslugiPlanu UslugiPlanu;

// An unset callback makes this a no-op, so the browser also works where nothing has registered for
// plan refreshes.
void OznaczPlanDoOdswiezenia()
{
    if (UslugiPlanu.OznaczDoOdswiezenia)
        UslugiPlanu.OznaczDoOdswiezenia();
}

// A null end date gives an empty cell, while the year RokKazdegoRoku stands for no end and gets
// words instead of a date.
QString TekstKoncaHarmonogramu(const QVariant& koniec)
{
    if (koniec.isNull())
        return {};
    const QDate d = koniec.toDate();
    return d.year() == schedules::RokKazdegoRoku ? QStringLiteral("bez ograniczeń") : d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The mode is an index into the table, so 3 gives "miesięczny"; values outside 0 to 5 give an
// empty string instead of reading past the array.
QString TekstTrybu(int tryb)
{
    static const char* const teksty[] = {"jednorazowy", "codzienny", "tygodniowy", "miesięczny", "kwartalny", "roczny"};
    return tryb >= 0 && tryb <= 5 ? QString::fromUtf8(teksty[tryb]) : QString();
}

QString TekstStrony(bool firma)
{
    return firma ? QStringLiteral("F") : QStringLiteral("U");
}

TFHarmonogramB::TFHarmonogramB(QWidget* owner) : TFBrowser(owner)
{
    setWindowTitle(QStringLiteral("Harmonogramy"));
    LBig->setText(QStringLiteral("Harmonogramy"));
    UstawTypObiektu(80);
    BrowseDataSet.SqlSource = QStringLiteral("select ID, NAZWAAKCJI, DATAPOCZATKOWA, DATAKONCOWA, TRYBURUCHAMIANIA, "
                                             "CZYFIRMA, DLAWSZYSTKICH from RV_ZDARZENIE_ZAPLANOWANE");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlOrder = QStringLiteral("NAZWAAKCJI");
    BrowseModel* m = DBGrid->Model();
    m->SetCaption(QStringLiteral("NAZWAAKCJI"), QStringLiteral("Nazwa"));
    m->SetCaption(QStringLiteral("DATAPOCZATKOWA"), QStringLiteral("Data początkowa"));
    m->SetCaption(QStringLiteral("DATAKONCOWA"), QStringLiteral("Data końcowa"));
    m->SetCaption(QStringLiteral("TRYBURUCHAMIANIA"), QStringLiteral("Tryb"));
    m->SetCaption(QStringLiteral("CZYFIRMA"), QStringLiteral("F/U"));
    m->SetCaption(QStringLiteral("DLAWSZYSTKICH"), QStringLiteral("Wszyscy"));
    m->SetKind(QStringLiteral("DATAPOCZATKOWA"), BrowseModel::Kind::Date);
    // Columns are found by field name, so reordering the select list doesn't break the texts.
    // Columns not matched here keep the text they came with.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        BrowseModel* m = DBGrid->Model();
        if (!m)
            return;
        const QVariant v = i.data(BrowseModel::ValueRole);
        if (i.column() == m->ColumnIndex(QStringLiteral("DATAKONCOWA")))
            tekst = TekstKoncaHarmonogramu(v);
        else if (i.column() == m->ColumnIndex(QStringLiteral("TRYBURUCHAMIANIA")))
            tekst = TekstTrybu(v.toInt());
        else if (i.column() == m->ColumnIndex(QStringLiteral("CZYFIRMA")))
            tekst = TekstStrony(v.toInt() != 0);
        else if (i.column() == m->ColumnIndex(QStringLiteral("DLAWSZYSTKICH")))
            tekst = v.toInt() != 0 ? QStringLiteral("✓") : QString();
    };
    // Runs on the click itself, whether or not the edit ends up changing a record.
    for (TQXButton* b : {BInsert, BUpdate, BDel})
        connect(b, &QAbstractButton::clicked, this, [] { OznaczPlanDoOdswiezenia(); });
    auto* pasek = BInsert->parentWidget();
    TQXShortcutLabel* l = nullptr;
    Button1 = DodajPrzyciskZeSkrotem(pasek, qobject_cast<QBoxLayout*>(pasek->layout()), QStringLiteral("Sza&blony"),
                                     QStringLiteral("Ctrl+B"), int(Qt::CTRL) | Qt::Key_B, l);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QAbstractButton::clicked, this, [this] { Button1Click(); });
}

void TFHarmonogramB::Button1Click()
{
    // The check comes first and its result isn't tested here, so only an exception from it keeps
    // the menu function from running.
    SprawdzUprawnienie(QStringLiteral("RV.HarmonZadan.ListaHarmon.DodHarmonSzabl"));
    UruchomFunkcjeMenu(QStringLiteral("Szablony1"));
}

} // namespace qx::schedules_ui
