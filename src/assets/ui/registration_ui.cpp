// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/registration.h"
#include "assets_ui/asset_card.h"
#include "assets_ui/asset_register_window.h"
#include "assets_ui/depreciation_wizard.h"
#include "assets_ui/dictionary_windows.h"
#include "assets_ui/equipment_windows.h"
#include "assets_ui/operation_form.h"
#include "assets_ui/expense_form.h"
#include "assets_ui/non_deductible_form.h"
#include "assets_ui/write_off_form.h"

namespace qx::assets_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerDictionaryTypes(registry);
    registerEquipmentTypes(registry);
    registerAssetCardType(registry);
    registerAssetRegisterType(registry);
    registerOperationFormType(registry);
    registerDepreciationQuestions();
    registerWriteOffFormType(registry);
    registerNonDeductibleFormType(registry);
    registerExpenseFormType(registry);
}

} // namespace qx::assets_ui
