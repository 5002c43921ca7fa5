// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/record_list.h"

namespace qx {

namespace {

QList<OknoListy*>& okna()
{
    // Built on first use, so callers need not rely on static initialisation order.
    static QList<OknoListy*> lista;
    return lista;
}

} // namespace

void AddToWindowList(OknoListy* okno)
{
    // Null and repeats are skipped, so a window is listed at most once.
    if (okno && !okna().contains(okno))
        okna().append(okno);
}

void RemoveFromWindowList(OknoListy* okno)
{
    okna().removeAll(okno);
}

const QList<OknoListy*>& ListaOkien()
{
    return okna();
}

} // namespace qx
