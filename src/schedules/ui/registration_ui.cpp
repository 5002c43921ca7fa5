// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/registration.h"
#include "schedules_ui/days_off_windows.h"
#include "schedules_ui/schedule_form.h"
#include "schedules_ui/schedule_list_window.h"
#include "schedules_ui/task_panel.h"
#include "schedules_ui/task_row_form.h"
#include "schedules_ui/sms_window.h"
#include "core/errors/sql_error_translation.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "framework/object_type_registry.h"
#include "shell/maintenance/maintenance.h"

namespace qx::schedules_ui {

// Tells the object type registry how to make the schedules' windows, then fills the hooks through
// which the task panel and the SMS window are reached. Types 79 and 80 get a list window and an
// edit form, type 81 an edit form alone. An owner that is not a widget becomes nullptr in
// qobject_cast, so the window is then made without a parent.
void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(79, [](QObject* o) { return new TFDniWolneB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(79, [](QObject* o) { return new TFDniWolne(qobject_cast<QWidget*>(o)); });
    registry.registerListWindow(80, [](QObject* o) { return new TFHarmonogramB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(80, [](QObject* o) { return new TFHarmonogramUstalanie(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(81, [](QObject* o) { return new TFPozycjaHarmonogramu(qobject_cast<QWidget*>(o)); });
    ZainstalujPlanZadan();
    // Any failure to open the window is told in its own Polish words.
    shell::UslugiKonserwacji.WysylanieSMS.wypelnij(QStringLiteral("schedules_ui"), [] {
        // The window is built inside the try, so an exception from its constructor is reported
        // like one from exec() and does not reach the caller.
        try {
            TFPowiadomienia okno;
            okno.exec();
        } catch (const std::exception& e) {
            PokazKomunikat(PrzetlumaczBladSQL(e), QStringLiteral("Informacja"), MB_ICONINFORMATION);
        }
    });
}

} // namespace qx::schedules_ui
