// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info/ui/url_opener.h"
#include <QDesktopServices>

namespace qx {

namespace {

OtwieraczAdresow& otwieracz()
{
    static OtwieraczAdresow opener;
    return opener;
}

} // namespace

OtwieraczAdresow UstawOtwieraczAdresow(OtwieraczAdresow opener)
{
    OtwieraczAdresow previous = std::move(otwieracz());
    otwieracz() = std::move(opener);
    return previous;
}

bool OtworzAdresZewnetrzny(const QUrl& url)
{
    if (otwieracz())
        return otwieracz()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace qx
