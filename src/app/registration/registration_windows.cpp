// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/registration_windows.h"
#include "app/program_modules.h"
#include "app/registration.h"
#include "core/data/scoped.h"
#include "assets_ui/registration.h"
#include "book_ui/registration.h"
#include "book_browse_ui/registration.h"
#include "core/data/data_module.h"
#include "core/history/sql_recording.h"
#include "core/lookups/firm_lookups.h"
#include "core/numbering/ui/number_question_dialog.h"
#include "core/rights/main_window_services.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "declarations_ui/registration.h"
#include "dictionaries_ui/registration.h"
#include "finance_ui/registration.h"
#include "archive_ui/registration.h"
#include "exchange_ui/registration.h"
#include "firms_ui/registration.h"
#include "owners/owner_rights.h"
#include "owners_ui/registration.h"
#include "payroll_ui/registration.h"
#include "framework/dialogs/screen_dialogs.h"
#include "framework/dispatch/special_forms.h"
#include "framework/filters_ui/filter_tree_update.h"
#include "framework/forms/form_services.h"
#include "framework/forms/formatka.h"
#include "framework/object_type_registry.h"
#include "framework/sql_window/frager.h"
#include "reports/help.h"
#include "reports/print_report.h"
#include "schedules_ui/registration.h"
#include "shell/main_window.h"
#include "shell/menu/menu_commands.h"
#include "shell/menu/shell_menu_install.h"
#include "shell/notices/ui/reminder_popup.h"
#include "shell/wiring/shell_wiring.h"
#include "search_ui/search_window.h"
#include "search_ui/properties_frame.h"
#include "book_ui/art24d_ops/operations_frame.h"
#include "reports_olap_ui/olap_windows.h"
#include "vat/vat_period.h"
#include "vat_ui/registration.h"
#include "vehicles_ui/registration.h"
#include <QPointer>
#include <mutex>
#include <QThread>

namespace qx {

namespace {

void bezOkien(ObjectTypeRegistry&) {}

void registerFrameworkWindows(ObjectTypeRegistry& types)
{
    registerDispatchRunners(types);
    filters_ui::registerObjectTypes(types);
    registerReportWindows();
}

// The main window's menu pages and wiring.
void registerShellWindows(ObjectTypeRegistry&)
{
    ZainstalujStroneMenuOknaGlownego();
    ZainstalujPowiazaniaOknaGlownego();
}

// The VAT forms and the VAT status of the context.
void registerVatWindows(ObjectTypeRegistry& types)
{
    vat_ui::registerObjectTypes(types);
    vat::ZainstalujUslugiKontekstuVAT();
}

// The OLAP windows sit below the shell's menu, so their command is
// registered here.
void registerOlapWindows(ObjectTypeRegistry&)
{
    ZarejestrujFunkcjeMenu(QStringLiteral("AnalizaOLAP1"), [](int) { reports_olap_ui::PokazOpcjeOLAP(); });
}

struct OknaModulu {
    int Podsystem;
    void (*Rejestruj)(ObjectTypeRegistry&);
};

#define QX_OKNA_MODULU(numer, nazwa, uslugi, okna) OknaModulu{numer, [](ObjectTypeRegistry& t) { okna(t); }},
const OknaModulu kOknaModulow[] = {QX_MODULY_PROGRAMU(QX_OKNA_MODULU)};
#undef QX_OKNA_MODULU

} // namespace

void registerProgramWindows()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerProgramServices();
        auto& types = ObjectTypeRegistry::instance();
        for (const OknaModulu& m : kOknaModulow)
            m.Rejestruj(types);
        book_ui::UslugiWlasciwosciObiektu.PokazWlasciwosciObiektu = [](QWidget* w, int typ, int id) {
            search_ui::PokazWlasciwosciObiektu(w, typ, id);
        };
        // The services' hourglass: the window's thread only (a background
        // read may hold one too, and the cursor belongs to the screen).
        const auto wOknie = [] {
            return qobject_cast<QApplication*>(QCoreApplication::instance())
                   && QThread::currentThread() == QCoreApplication::instance()->thread();
        };
        TWaitCursor::SetHooks({[wOknie] {
                                   if (wOknie())
                                       QApplication::setOverrideCursor(Qt::WaitCursor);
                               },
                               [wOknie] {
                                   if (wOknie())
                                       QApplication::restoreOverrideCursor();
                               }});
    });
}

void registerModuleWindows(int podsystem)
{
    for (const OknaModulu& m : kOknaModulow)
        if (m.Podsystem == podsystem)
            m.Rejestruj(ObjectTypeRegistry::instance());
}

void installProgramWindows(TFMain& mainWindow, TDataM& dataModule)
{
    ZainstalujPytanieNumeru();
    ZainstalujOknaDialogow(&mainWindow);
    ZainstalujOknaPowiadomien(&mainWindow);
    UslugiFormatek.InterpreterSQL.wypelnij(QStringLiteral("sql_window"), OtworzFrager);
    PomocFormatek.Pokaz = [](const QString& temat) { ShowHelp(temat); };
    UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca.wypelnij(
        QStringLiteral("program"), [](int id, const QString& s) { owners::SprawdzUprawnienieDokFinUdzialowca(id, s); });
    mainWindow.UstawModulDanych(&dataModule);
    search_ui::TFSzukanieZaginionychB::UstawMiesiacPracy = [okno = QPointer<TFMain>(&mainWindow)](int rok, int miesiac) {
        if (okno)
            okno->UstawMiesiacAktualny(rok, miesiac);
    };
    PrepareUserFiles(dataModule);
    PodlaczUstawieniaProgramu(dataModule);
    PodlaczNagrywanieSQL(dataModule);
}

} // namespace qx
