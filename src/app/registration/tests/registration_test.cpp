// SPDX-License-Identifier: GPL-3.0-or-later
// The program's module table and what its rows register.
#include "app/program_modules.h"
#include "app/registration.h"
#include "app/registration_windows.h"
#include "framework/browser/record_steps.h"
#include "framework/filters/tree_filter.h"
#include "framework/object_type_registry.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include "shell/context/context_services.h"
#include "shell/main_window.h"
#include <gtest/gtest.h>

namespace {

using namespace qx;

// What the registrations leave behind, as far as it can be compared.
struct Rejestry {
    std::vector<std::pair<int, QString>> kroki;
    QStringList procedury;
    QList<int> formatki, listy, uruchamiacze;
    QStringList kontroleFirmy, budowaMenu, poZmianieKontekstu;
    bool operator==(const Rejestry&) const = default;
};

Rejestry stanRejestrow()
{
    Rejestry r;
    for (const schema::Step& s : schema::StepRegistry::instance().steps())
        r.kroki.emplace_back(s.number, s.description);
    r.procedury = db::ProcedureRegistry::instance().names();
    r.procedury.sort();
    const ObjectTypeRegistry& t = ObjectTypeRegistry::instance();
    r.formatki = t.editFormTypes();
    r.listy = t.listWindowTypes();
    r.uruchamiacze = t.editRunnerTypes();
    std::sort(r.formatki.begin(), r.formatki.end());
    std::sort(r.listy.begin(), r.listy.end());
    std::sort(r.uruchamiacze.begin(), r.uruchamiacze.end());
    r.kontroleFirmy = UslugiKontekstu.KontroleFirmy.nazwy();
    r.budowaMenu = TFMain::DomyslneHaki().ZbudujMenu.nazwy();
    r.poZmianieKontekstu = TFMain::DomyslneHaki().PoZmianieKontekstu.nazwy();
    return r;
}

TEST(ProgramModules, EachModuleRegisteredTwiceLeavesTheRegistriesAsTheyWere)
{
    registerProgramWindows();
    const Rejestry przed = stanRejestrow();
    ASSERT_FALSE(przed.kroki.empty());
    ASSERT_FALSE(przed.listy.isEmpty());
    for (const ModulProgramu& m : ModulyProgramu) {
        SCOPED_TRACE(m.Nazwa);
        EXPECT_NO_THROW(registerModuleServices(m.Podsystem));
        EXPECT_NO_THROW(registerModuleWindows(m.Podsystem));
        EXPECT_TRUE(stanRejestrow() == przed);
    }
}

TEST(ProgramModules, OrderTheProgramReliesOn)
{
    // The check the header asserts at compile time, and the rows it keeps.
    static_assert(ModulyWKolejnosciProgramu());
    QList<int> numery;
    for (const ModulProgramu& m : ModulyProgramu)
        numery << m.Podsystem;
    EXPECT_EQ(numery.indexOf(7) + 1, numery.indexOf(6));
    for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(numery.count(p), 1) << p;
}

TEST(ProgramModules, OwnersRegisterTheYearRulesOfTheirLists)
{
    registerProgramServices();
    using R = TRokListyTypu;
    const struct {
        int typ;
        R::Rok rok;
        const char* kolumna;
        const char* koniec;
    } przypadki[] = {
        {93, R::Biezacy, "DataModyfikacji", ""},           // operation history
        {98, R::EDeklaracji, "", ""},                      // e-declarations
        {45, R::Roboczy, "zatrudnienie_data", "zwolnienie_data"},   // employees
        {59, R::Roboczy, "data_nabycia", "data_likwidacji"},        // equipment
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.typ);
        const R* r = ZnajdzRokListyTypu(p.typ);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Ktory, p.rok);
        EXPECT_EQ(r->Kolumna, QString::fromUtf8(p.kolumna));
        EXPECT_EQ(r->KolumnaKonca, QString::fromUtf8(p.koniec));
    }
    EXPECT_EQ(ZnajdzRokListyTypu(8), nullptr);   // the book: its date column in the working year
    const KrokiRekordu* rulen = ZnajdzKrokiTypu(136);
    ASSERT_NE(rulen, nullptr);
    EXPECT_TRUE(rulen->PolaczenieProgramuSiostrzanego);
    const KrokiRekordu* ksiega = ZnajdzKrokiTypu(8);
    EXPECT_TRUE(!ksiega || !ksiega->PolaczenieProgramuSiostrzanego);
}

} // namespace
