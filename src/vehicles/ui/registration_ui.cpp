// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/registration.h"
#include "book_ui/entry_form/car_costs.h"
#include "framework/object_type_registry.h"
#include "vat/entries/positions.h"
#include "vehicles/internal_document_runner.h"
#include "vehicles_ui/advanced_postings_dialog.h"
#include "vehicles_ui/internal_document_form.h"
#include "vehicles_ui/internal_document_item_form.h"
#include "vehicles_ui/internal_documents_list.h"
#include "vehicles_ui/costs_window.h"
#include "vehicles_ui/sources_windows.h"
#include "vehicles_ui/trips_windows.h"
#include "vehicles_ui/vehicle_reports.h"
#include "vehicles_ui/vehicles_windows.h"
#include "vehicles_ui/numbering_templates_windows.h"
#include <QApplication>

namespace qx::vehicles_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerSourceTypes(registry);
    registerTemplateTypes(registry);
    registerVehicleTypes(registry);
    registerTripTypes(registry);
    registerCostTypes(registry);
    registerInternalDocumentTypes(registry);
    qx::vehicles::registerInternalDocumentRunner(registry);
    registerVehicleReports();
    registry.registerEditForm(23, [](QObject* owner) -> QObject* {
        return new TFDowodWewnetrzny(qobject_cast<QWidget*>(owner));
    });
    registry.registerEditForm(24, [](QObject* owner) -> QObject* {
        return new TFPozycjaDowoduWewnetrznego(qobject_cast<QWidget*>(owner));
    });
    // "Zaawansowane" of the register entry form: the car purchase.
    qx::vat::OknoOperacjiZaawansowanych() = [](qx::db::Connection& c, const qx::vat::TZakupSamochodu& z)
        -> std::optional<qx::vat::TOdpowiedzZakupuSamochodu> {
        TFKsiegowaniaRozszerzone okno(c, QApplication::activeWindow());
        okno.UstawZakupSamochodu(z.IdFirmy, z.IdRejestru, z.MiesiacOdliczenia, z.Marza, z.RodzajDokumentu);
        if (okno.exec() != QDialog::Accepted)
            return std::nullopt;
        const qx::vehicles::OdpowiedzKosztowSamochodu o = okno.Odpowiedz();
        return qx::vat::TOdpowiedzZakupuSamochodu{o.IdSamochodu, o.Procent};
    };
    // "Zaawansowane" of the book's entry window: the car costs.
    book_ui::UslugiZaawansowanych.KosztySamochodu.wypelnij(
        QStringLiteral("vehicles_ui"), [](qx::db::Connection& c, const book::UstawieniaKosztowSamochodu& u,
                                          QWidget* wlasciciel) -> std::optional<book::OdpowiedzZaawansowanych> {
            TFKsiegowaniaRozszerzone okno(c, wlasciciel);
            okno.UstawKosztySamochodu(u);
            if (okno.exec() != QDialog::Accepted)
                return std::nullopt;
            const qx::vehicles::OdpowiedzKosztowSamochodu a = okno.Odpowiedz();
            return book::OdpowiedzZaawansowanych{a.IdSamochodu, a.IdRejestruVAT, a.MiesiacOdliczenia, a.PodlegaArt23,
                                                 a.Procent, a.Limit};
        });
}

} // namespace qx::vehicles_ui
