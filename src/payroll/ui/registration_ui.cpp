// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll_ui/registration.h"
#include "framework/object_type_registry.h"
#include "payroll_ui/contract_windows.h"
#include "payroll_ui/employee_windows.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_ui/payroll_reports.h"
#include "payroll_ui/rate_windows.h"
#include "payroll_ui/registrations_window.h"
#include "payroll_ui/tax_scale_windows.h"
#include "payroll_ui/zus_data_form.h"

namespace qx::payroll_ui {

namespace {

template <class T>
QObject* utworz(QObject* owner)
{
    return new T(qobject_cast<QWidget*>(owner));
}

} // namespace

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(53, utworz<TFStawkaZUSB>);
    registry.registerEditForm(53, utworz<TFStawkaZUS>);
    registry.registerListWindow(65, utworz<TFStawkaWypadkowegoB>);
    registry.registerEditForm(65, utworz<TFStawkaWypadkowego>);
    registry.registerListWindow(105, utworz<TFStawkaPDB>);
    registry.registerEditForm(105, utworz<TFStawkiPD>);
    registry.registerEditForm(54, utworz<TFStawkaPD>);
    registry.registerListWindow(45, utworz<TFPracownikB>);
    registry.registerEditForm(45, utworz<TFPracownik>);
    registry.registerEditForm(133, utworz<TFNotatkiPracownika>);
    registry.registerEditForm(51, utworz<TFDanePracownika>);
    registry.registerListWindow(110, utworz<TFPracownikZgloszenieB>);
    registry.registerListWindow(49, utworz<TFUmowaB>);
    registry.registerEditForm(49, utworz<TFUmowa>);
    registry.registerEditForm(106, utworz<TFRachunekUmowy>);
    registry.registerListWindow(121, utworz<TFRachunekUZB>);
    registry.registerEditForm(121, utworz<TFRachunekUmowy>);
    registry.registerListWindow(47, utworz<TFListaPlacB>);
    registry.registerEditForm(56, utworz<TFZasilekChorobowy>);
    registry.registerEditForm(57, utworz<TFInnyDochod>);
    registry.registerEditForm(47, utworz<TFListaPlac>);
    registry.registerEditForm(48, utworz<TFPozycjaListy>);
    registry.registerEditForm(52, utworz<TFSwiadczenie>);
    registerPayrollReports();
}

} // namespace qx::payroll_ui
