// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/hooks.h"

#include "core/messages/messages.h"

#include <QSet>

#include <mutex>
#include <stdexcept>

namespace qx {

const QString NiedostepnaFunkcja = QStringLiteral("Ta funkcja nie jest jeszcze dostępna.");

namespace {

std::mutex& zamekNiewypelnionych()
{
    static std::mutex m;
    return m;
}

QSet<QString>& niewypelnione()
{
    static QSet<QString> s;
    return s;
}

} // namespace

QStringList NiewypelnioneHaki()
{
    const std::lock_guard lock(zamekNiewypelnionych());
    QStringList n(niewypelnione().begin(), niewypelnione().end());
    n.sort();
    return n;
}

void WyczyscNiewypelnioneHaki()
{
    const std::lock_guard lock(zamekNiewypelnionych());
    niewypelnione().clear();
}

void PokazNiedostepnaFunkcje()
{
    PokazKomunikat(NiedostepnaFunkcja, QStringLiteral("Informacja"), MB_ICONINFORMATION);
}

namespace detail {

void ZapiszNiewypelnionyHak(const QString& nazwa)
{
    const std::lock_guard lock(zamekNiewypelnionych());
    niewypelnione().insert(nazwa);
}

void OdrzucDrugiegoWlasciciela(const QString& hak, const QString& wlasciciel, const QString& drugi)
{
    throw std::logic_error((hak + QStringLiteral(": filled by ") + wlasciciel + QStringLiteral(", then by ") + drugi)
                               .toStdString());
}

} // namespace detail

} // namespace qx
