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

template <class Okno>
TFListaSamochoduNa<Okno>::TFListaSamochoduNa(QWidget* owner, int typ, const QString& naglowek,
                                             const QString& tabelaBlokady, const QString& kolumnaDaty)
    : Okno(owner), idSamochodu_(KontekstOkna), tabelaBlokady_(tabelaBlokady), kolumnaDaty_(kolumnaDaty)
{
    this->UstawTypObiektu(typ);
    this->LBig->setText(naglowek);
    if (DataM) {
        const auto s = qx::vehicles::OpiszSamochod(DataM->EditConnection.Physical(), idSamochodu_);
        this->setWindowTitle(naglowek + QStringLiteral(" < ") + s.Marka + QStringLiteral(" >, Nr rej. < ")
                             + s.NrRejestracyjny + QStringLiteral(" >"));
    }
    this->KolumnaRoku = kolumnaDaty;
    this->BRokFiltruj->show();
    this->DBGrid->SetMarking(true);
    this->BDrukuj->show();
    QObject::disconnect(this->BInsert, &QAbstractButton::clicked, this, &TFBrowser::BInsertClick);
    QObject::disconnect(this->BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    QObject::disconnect(this->BDel, &QAbstractButton::clicked, this, &TFBrowser::BDelClick);
    QObject::connect(this->BInsert, &QAbstractButton::clicked, this, [this] { BInsertClick(); });
    QObject::connect(this->BUpdate, &QAbstractButton::clicked, this, [this] { BUpdateClick(); });
    QObject::connect(this->BDel, &QAbstractButton::clicked, this, [this] { BDelClick(); });
    QObject::connect(this->BDrukuj, &QAbstractButton::clicked, this,
                     [this] { WykonajZKomunikatem([this] { Drukuj(); }); });
}

template <class Okno>
void TFListaSamochoduNa<Okno>::BInsertClick()
{
    KontekstOkna = idSamochodu_;
    Okno::BInsertClick();
}

template <class Okno>
void TFListaSamochoduNa<Okno>::BUpdateClick()
{
    KontekstOkna = idSamochodu_;
    Okno::BUpdateClick();
}

template <class Okno>
void TFListaSamochoduNa<Okno>::BDelClick()
{
    if (!this->BDel->isEnabled())
        return;
    ZaznaczoneWiersze zaznaczone(this->DBGrid);
    if (!WykonajZKomunikatem([&] {
            SprawdzBlokadeZaznaczonych(zaznaczone, kolumnaDaty_, tabelaBlokady_, AktualnaFirma.Id);
        }))
        return;
    Okno::BDelClick();
}

template class TFListaSamochoduNa<TFBrowser>;
template class TFListaSamochoduNa<TFBrowserTree>;

} // namespace qx::vehicles_ui
