// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_ui/list_properties.h"
#include "core/data/data_module.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/grid/db_grid.h"
#include <QItemSelectionModel>
#include <QSplitter>
#include <QToolButton>
#include <cstdlib>

namespace qx::search_ui {

TRamkaWlasciwosciListy::TRamkaWlasciwosciListy(TFBrowserTree& okno, int typObiektu) : okno_(okno), typ_(typObiektu)
{
    Ramka = new TFrWlasciwosciObiektu(&okno);
    Ramka->Polaczenie = [&okno]() -> qx::db::Connection& {
        return (okno.BrowseDataSet.Connection ? *okno.BrowseDataSet.Connection : DataM->EditConnection).Physical();
    };
    Ramka->hide();
    if (auto* s = qobject_cast<QSplitter*>(okno.DBGrid->parentWidget()))
        s->addWidget(Ramka);
    okno.BWlasciwosciObiektu->show();
    okno.BWlasciwosciObiektu->setText(QStringLiteral("i"));
    okno.BWlasciwosciObiektu->setCheckable(true);
    QObject::connect(okno.BWlasciwosciObiektu, &QToolButton::toggled, Ramka, [this] {
        WykonajZKomunikatem([this] {
            Ramka->setVisible(okno_.BWlasciwosciObiektu->isChecked());
            PokazBiezacy();
        });
    });
    if (okno.DBGrid->selectionModel())
        QObject::connect(okno.DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, Ramka,
                         [this] { WykonajZKomunikatem([this] { PokazBiezacy(); }); });
}

void TRamkaWlasciwosciListy::PokazBiezacy()
{
    if (okno_.BWlasciwosciObiektu->isChecked())
        Ramka->PokazObiekt(typ_, std::abs(okno_.DBGrid->CurrentId().value_or(0)), false);
}

void TRamkaWlasciwosciListy::Wczytaj()
{
    const QString s = okno_.SekcjaPozycjiOkna();
    Ramka->UstawStanKategorii(UserIni.ReadString(s, QStringLiteral("ExpandedState"), QStringLiteral("0")));
    if (UserIni.ReadString(s, QStringLiteral("BWlasciwosciObiektu"), QStringLiteral("0")).trimmed() == u"1")
        okno_.BWlasciwosciObiektu->setChecked(true);
}

void TRamkaWlasciwosciListy::Zapisz()
{
    const QString s = okno_.SekcjaPozycjiOkna();
    UserIni.WriteString(s, QStringLiteral("BWlasciwosciObiektu"),
                        okno_.BWlasciwosciObiektu->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    UserIni.WriteString(s, QStringLiteral("ExpandedState"), Ramka->PobierzStanKategorii());
}

} // namespace qx::search_ui
