// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/registration.h"
#include "framework/object_type_registry.h"
#include "framework/browser/record_steps.h"
#include "owners_ui/advance_windows.h"
#include "owners_ui/deduction_item_form.h"
#include "owners_ui/deduction_registers_window.h"
#include "owners_ui/lump_sum_window.h"
#include "owners_ui/owner_editor.h"
#include "owners_ui/owners_list.h"
#include "owners_ui/share_form.h"
#include "owners_ui/zus_data_windows.h"
#include "owners_ui/zus_settlement_ui.h"
#include "shell/menu/menu_commands.h"

namespace qx::owners_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(7, [](QObject* owner) { return new TFUdzial(qobject_cast<QWidget*>(owner)); });
    registry.registerListWindow(1, [](QObject* o) -> QObject* { return new TFUdzialowiecB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(1, [](QObject* o) -> QObject* { return new TFUdzialowiec(qobject_cast<QWidget*>(o)); });
    registry.registerListWindow(TypZaliczkiRyczaltu,
                                [](QObject* o) -> QObject* { return new TFZaliczkaRyczaltB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(TypZaliczkiRyczaltu,
                              [](QObject* o) -> QObject* { return new TFZaliczkaRyczalt(qobject_cast<QWidget*>(o)); });
    KrokiTypu(TypZaliczkiRyczaltu).MoznaUsunac = [](TCommand&, const QList<qint64>& id) {
        SprawdzBlokadeUsuwanychZaliczek(id);
        return true;
    };
    registry.registerEditForm(TypPozycjiEwidencji,
                              [](QObject* o) -> QObject* { return new TFEwidencja(qobject_cast<QWidget*>(o)); });
    ZarejestrujFunkcjeMenu(QStringLiteral("TFEwidencjaB"), [](int idPozycji) { PokazEwidencjeOdliczen(idPozycji); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mObliczenieRyczaltu"), [](int) { mObliczenieRyczaltuClick(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mZestawienieDochodowWMiesiacach"),
                           [](int) { mZestawienieDochodowWMiesiacachClick(); });
    registry.registerListWindow(66, [](QObject* o) { return new TFPodstawaZUSUdzialowcaB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(66, [](QObject* o) { return new TFPodstawaZUSUdzialowca(qobject_cast<QWidget*>(o)); });
    registry.registerListWindow(67, [](QObject* o) { return new TFSwiadczenieUdzialowcaB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(67, [](QObject* o) { return new TFSwiadczenieUdzialowca(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(68, [](QObject* o) { return new TFPlatnikZdrowotnego(qobject_cast<QWidget*>(o)); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mRozliczenieZUSFirmy"), [](int) { mRozliczenieZUSFirmyClick(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mRozliczenieZUSUdzialowca"), [](int) { mRozliczenieZUSUdzialowcaClick(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mUbezpieczeni"), [](int) { mUbezpieczeniClick(); });
}

} // namespace qx::owners_ui
