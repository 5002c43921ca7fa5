// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info/ui/url_opener.h"
#include <QDesktopServices>
#include <utility>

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
    return std::exchange(otwieracz(), std::move(opener));
}

bool OtworzAdresZewnetrzny(const QUrl& url)
{
    if (otwieracz())
        return otwieracz()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace qx
