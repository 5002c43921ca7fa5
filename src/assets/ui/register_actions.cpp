// SPDX-License-Identifier: GPL-3.0-or-later
// The register's "Dzi&ałania": the month's depreciation and its reversal,
// the renumbering, the modernisation, the write-off and the diagnostics.
#include "assets/asset_procedures.h"
#include "assets/depreciation_run.h"
#include "assets/records.h"
#include "assets_ui/asset_register_window.h"
#include "assets_ui/depreciation_wizard.h"
#include "assets_ui/modernisation_wizard.h"
#include "book_ui/art24d_check/unverified_assets_window.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "shell/context/context_services.h"

namespace qx::assets_ui {

bool TFSrodekTrwalyB::CzyMoznaCofnacAmortyzacje() const
{
    return assets::CzyMoznaCofnacAmortyzacjeST(DataM->EditConnection.Physical(), AktualnaFirma.Id, AktualnyMiesiac);
}

void TFSrodekTrwalyB::PoOperacji()
{
    DBGrid->RefreshIt();
    DBGrid->SynchronizeDataSet();
    PokazWyksiegowania(true);
    if (UslugiKontekstu.CzySaZapisyDoWyksiegowania.wywolajLub(false, AktualnaFirma.Id, AktualnyKoniecMiesiaca))
        UslugiKontekstu.PokazPrzypomnienie24dPDOF.wywolajLubPomin();
}

void TFSrodekTrwalyB::mAmortyzacjaClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.EwST.DzialST.Am"));
    WykonajAmortyzacje(this);
    PoOperacji();
}

void TFSrodekTrwalyB::mCofniecieAmortyzacjiClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.EwST.DzialST.CofAm"));
    CofnijAmortyzacjeZRejestru();
    PoOperacji();
}

void TFSrodekTrwalyB::mRenumeracjaLPClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.EwST.DzialST.RenLP"));
    RenumerujLiczbePorzadkowa();
}

void TFSrodekTrwalyB::RenumerujLiczbePorzadkowa()
{
    auto& c = DataM->EditConnection.Physical();
    {
        qx::db::Transaction t(c);
        assets::RenumerujLiczbePorzadkowa(c, AktualnaFirma.Id);
        t.commit();
    }
    PokazKomunikat(QStringLiteral("Renumeracja liczby porządkowej środków trwałych zakończona pomyślnie"),
                   QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    DBGrid->RefreshIt();
}

void TFSrodekTrwalyB::mModernizacjaClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.EwST.DzialST.ModST"));
    UruchomModernizacje();
    PoOperacji();
}

void TFSrodekTrwalyB::UruchomModernizacje()
{
    DBGrid->SynchronizeDataSet();
    const int id = int(DBGrid->CurrentId().value_or(0));
    if (id <= 0)
        return;
    const int status = DBGrid->FieldValue(QStringLiteral("status")).toInt();
    if (status == assets::StatusWykreslony || status == 4) {
        PokazKomunikat(status == assets::StatusWykreslony
                           ? QStringLiteral("Środek został wykreślony. \nNie możesz wykonać na nim żadnych nowych"
                                            " operacji.")
                           : QStringLiteral("Środek został sprzedany. \nNie możesz wykonać na nim żadnych nowych"
                                            " operacji."),
                       QStringLiteral("Uwaga"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    auto* kreator = new TFWizSTModernizacja(this);
    kreator->UruchomDlaSrodka(id);
}

void TFSrodekTrwalyB::mWykreslenieClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.EwST.DzialST.DelST"));
    UruchomWykreslenie();
    PoOperacji();
}

void TFSrodekTrwalyB::UruchomWykreslenie()
{
    DBGrid->SynchronizeDataSet();
    const int id = int(DBGrid->CurrentId().value_or(0));
    if (id <= 0)
        return;
    TListaParametrow::Dodaj(QStringLiteral("Rodzaj"), DBGrid->FieldValue(QStringLiteral("rodzaj")).toInt());
    TListaParametrow::Dodaj(QStringLiteral("ID_ST"), id);
    TListaParametrow::Dodaj(QStringLiteral("Nazwa"), DBGrid->FieldValue(QStringLiteral("nazwa")).toString());
    EditRecord(*DataM, 72, nullptr, Polecenie, true, QString::number(id), false);
}

void TFSrodekTrwalyB::mDiagnostykaClick()
{
    book_ui::PokazSrodkiTrwaleNieprzypisane(this, AktualnaFirma.Id);
}

} // namespace qx::assets_ui
