// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ui/url_opener.h"
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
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

int OtworzPlik(const QString& sciezka)
{
    const QFileInfo plik(sciezka);
    if (sciezka.trimmed().isEmpty() || !plik.exists())
        return plik.absoluteDir().exists() ? 2 : 3;
    if (!plik.isReadable())
        return 5;
    return OtworzAdresZewnetrzny(QUrl::fromLocalFile(plik.absoluteFilePath())) ? PlikOtwarty : 31;
}

} // namespace qx
