// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/forms_engine.h"

namespace qx::declarations {

namespace {

FabrykaSilnika& fabryka()
{
    static FabrykaSilnika f;
    return f;
}

std::unique_ptr<ISilnikFormularzy>& silnik()
{
    static std::unique_ptr<ISilnikFormularzy> s;
    return s;
}

} // namespace

void UstawFabrykeSilnika(FabrykaSilnika f)
{
    fabryka() = std::move(f);
}

void ZaladujSilnikFormularzy(quintptr oknoGlowne, quintptr oknoAplikacji)
{
    if (!silnik() && fabryka())
        silnik() = fabryka()();
    if (silnik())
        silnik()->formsInit(oknoGlowne, oknoAplikacji);
}

ISilnikFormularzy* AktywnySilnikFormularzy()
{
    return silnik().get();
}

void ZwolnijSilnikFormularzy()
{
    if (!silnik())
        return;
    silnik()->formsFinish();
    silnik().reset();
}

} // namespace qx::declarations
