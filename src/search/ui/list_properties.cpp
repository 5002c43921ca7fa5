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

TFrWlasciwosciObiektu* UtworzRamkeWlasciwosci(TFBrowserTree& okno)
{
    auto* ramka = new TFrWlasciwosciObiektu(&okno);
    ramka->Polaczenie = [&okno]() -> qx::db::Connection& {
        return (okno.BrowseDataSet.Connection ? *okno.BrowseDataSet.Connection : DataM->EditConnection).Physical();
    };
    ramka->hide();
    if (auto* s = qobject_cast<QSplitter*>(okno.DBGrid->parentWidget()))
        s->addWidget(ramka);
    okno.BWlasciwosciObiektu->show();
    okno.BWlasciwosciObiektu->setText(QStringLiteral("i"));
    okno.BWlasciwosciObiektu->setCheckable(true);
    return ramka;
}

void WczytajStanRamki(const QString& sekcja, TFrWlasciwosciObiektu* ramka, QToolButton* przelacznik)
{
    ramka->UstawStanKategorii(UserIni.ReadString(sekcja, QStringLiteral("ExpandedState"), QStringLiteral("0")));
    if (UserIni.ReadString(sekcja, QStringLiteral("BWlasciwosciObiektu"), QStringLiteral("0")).trimmed() == u"1")
        przelacznik->setChecked(true);
}

void ZapiszStanRamki(const QString& sekcja, const TFrWlasciwosciObiektu* ramka, const QToolButton* przelacznik)
{
    UserIni.WriteString(sekcja, QStringLiteral("BWlasciwosciObiektu"),
                        przelacznik->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    UserIni.WriteString(sekcja, QStringLiteral("ExpandedState"), ramka->PobierzStanKategorii());
}

TRamkaWlasciwosciListy::TRamkaWlasciwosciListy(TFBrowserTree& okno, int typObiektu)
    : Ramka(UtworzRamkeWlasciwosci(okno)), okno_(okno), typ_(typObiektu)
{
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
    WczytajStanRamki(okno_.SekcjaPozycjiOkna(), Ramka, okno_.BWlasciwosciObiektu);
}

void TRamkaWlasciwosciListy::Zapisz()
{
    ZapiszStanRamki(okno_.SekcjaPozycjiOkna(), Ramka, okno_.BWlasciwosciObiektu);
}

} // namespace qx::search_ui
