// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

// The program's modules, one row each, in the order they register: the
// subsystem's number, its name, its services' registration (run by
// registerProgramServices) and its windows' registration (run by
// registerProgramWindows, on the object-type registry). A new subsystem
// plugs in by one row. Each side expands only its own column, so the
// service library never names a window library's function.
//
// Subsystem order, but for the VAT registers (7) before the book (6): the
// book's services read the VAT rates and kinds the VAT registers register,
// and the book's windows open the VAT forms.
#define QX_MODULY_PROGRAMU(M)                                                                  \
    M(1, "Usługi sesji", registerSessionServices, bezOkien)                                     \
    M(2, "Szkielet okien", registerFrameworkServices, registerFrameworkWindows)                 \
    M(3, "Powłoka", registerShellServices, registerShellWindows)                                \
    M(4, "Firmy, użytkownicy, uprawnienia", firms::registerServices, firms_ui::registerObjectTypes) \
    M(5, "Kartoteki", dictionaries::registerServices, dictionaries_ui::registerObjectTypes)    \
    M(7, "Rejestry VAT", vat::registerServices, registerVatWindows)                             \
    M(6, "Księga", book::registerServices, book_ui::registerObjectTypes)                        \
    M(8, "Lista zapisów księgi", book_browse::registerServices, book_browse_ui::registerObjectTypes) \
    M(9, "Udziałowcy", owners::registerServices, owners_ui::registerObjectTypes)               \
    M(10, "Deklaracje", declarations::registerServices, declarations_ui::registerObjectTypes)  \
    M(11, "Środki trwałe", assets::registerServices, assets_ui::registerObjectTypes)           \
    M(12, "Płace", payroll::registerServices, payroll_ui::registerObjectTypes)                  \
    M(13, "Samochody i dowody wewnętrzne", vehicles::registerServices, vehicles_ui::registerObjectTypes) \
    M(14, "Dokumenty finansowe", finance::registerServices, finance_ui::registerObjectTypes)   \
    M(15, "Analiza OLAP", reports_olap::registerServices, registerOlapWindows)   \
    M(16, "Wyszukiwanie dokumentów", search::registerServices, search_ui::registerObjectTypes)   \
    M(17, "Harmonogramy i zadania", schedules::registerServices, schedules_ui::registerObjectTypes)   \
    M(18, "Wymiana z programami QX", exchange::registerServices, exchange_ui::registerObjectTypes)   \
    M(19, "Archiwizacja", archive::registerServices, archive_ui::registerObjectTypes)

namespace qx {

struct ModulProgramu {
    int Podsystem;
    const char* Nazwa;
};

#define QX_MODUL_PROGRAMU(numer, nazwa, uslugi, okna) ModulProgramu{numer, nazwa},
inline constexpr ModulProgramu ModulyProgramu[] = {QX_MODULY_PROGRAMU(QX_MODUL_PROGRAMU)};
#undef QX_MODUL_PROGRAMU

// Each subsystem once, ascending, but 7 directly before 6.
constexpr bool ModulyWKolejnosciProgramu()
{
    constexpr std::size_t n = sizeof(ModulyProgramu) / sizeof(ModulyProgramu[0]);
    int poprzedni = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int p = ModulyProgramu[i].Podsystem;
        if (p == 7) {
            if (i + 1 >= n || ModulyProgramu[i + 1].Podsystem != 6 || poprzedni >= 6)
                return false;
            continue;
        }
        if (p <= poprzedni)
            return false;
        poprzedni = p;
    }
    return true;
}
static_assert(ModulyWKolejnosciProgramu(), "the modules register in subsystem order, VAT before the book");

} // namespace qx
