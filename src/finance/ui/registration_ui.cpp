// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance_ui/registration.h"
#include "finance_ui/financial_document_form.h"
#include "finance_ui/financial_documents_list.h"
#include "finance_ui/transfer_print_ui.h"
#include "framework/object_type_registry.h"

namespace qx::finance_ui {

// Registers the module's reports, then the edit form and the list window under one document type,
// through factories that pass a null parent when the owner is not a widget.
void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerFinancialDocumentReports();
    registry.registerEditForm(finance::TypDokumentuFinansowego,
                              [](QObject* o) { return new TFDokumentFinansowy(qobject_cast<QWidget*>(o)); });
    registerFinancialDocumentsList(registry);
}

} // namespace qx::finance_ui
