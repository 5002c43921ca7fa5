// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/vehicle_list.h"
#include "core/data/data_module.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/grid/db_grid.h"
#include "vehicles/vehicles.h"

#include <QLabel>

namespace qx::vehicles_ui {

TFListaSamochodu::TFListaSamochodu(QWidget* owner, int typ, const QString& naglowek, const QString& tabelaBlokady,
                                   const QString& kolumnaDaty)
    : TFBrowser(owner), idSamochodu_(KontekstOkna), tabelaBlokady_(tabelaBlokady), kolumnaDaty_(kolumnaDaty)
{
    UstawTypObiektu(typ);
    LBig->setText(naglowek);
    if (DataM) {
        const auto s = qx::vehicles::OpiszSamochod(DataM->EditConnection.Physical(), idSamochodu_);
        setWindowTitle(naglowek + QStringLiteral(" < ") + s.Marka + QStringLiteral(" >, Nr rej. < ")
                       + s.NrRejestracyjny + QStringLiteral(" >"));
    }
    KolumnaRoku = kolumnaDaty;
    BRokFiltruj->show();
    DBGrid->SetMarking(true);
    BDrukuj->show();
    disconnect(BInsert, &QAbstractButton::clicked, this, &TFBrowser::BInsertClick);
    disconnect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    disconnect(BDel, &QAbstractButton::clicked, this, &TFBrowser::BDelClick);
    connect(BInsert, &QAbstractButton::clicked, this, [this] { BInsertClick(); });
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { BUpdateClick(); });
    connect(BDel, &QAbstractButton::clicked, this, [this] { BDelClick(); });
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { Drukuj(); }); });
}

void TFListaSamochodu::BInsertClick()
{
    KontekstOkna = idSamochodu_;
    TFBrowser::BInsertClick();
}

void TFListaSamochodu::BUpdateClick()
{
    KontekstOkna = idSamochodu_;
    TFBrowser::BUpdateClick();
}

void TFListaSamochodu::BDelClick()
{
    if (!BDel->isEnabled())
        return;
    ZaznaczoneWiersze zaznaczone(DBGrid);
    if (!WykonajZKomunikatem([&] {
            SprawdzBlokadeZaznaczonych(zaznaczone, kolumnaDaty_, tabelaBlokady_, AktualnaFirma.Id);
        }))
        return;
    TFBrowser::BDelClick();
}

} // namespace qx::vehicles_ui
