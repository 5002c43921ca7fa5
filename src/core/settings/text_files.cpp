// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_files.h"
#include "core/messages/messages.h"
#include <QFile>
#include <QSaveFile>

namespace qx::detail {

namespace {
void openFailed(const QString& path)
{
    PokazKomunikat(QStringLiteral("Błąd otwarcia pliku ") + path, QStringLiteral("Błąd"), 16);
}
} // namespace

void ZapiszTekstDoPliku(const QString& path, const QString& text)
{
    // Written aside and renamed, so a failure leaves the old file whole.
    QSaveFile f(path);
    const QByteArray bytes = text.toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        openFailed(path);
}

std::optional<QString> WczytajTekstZPliku(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        openFailed(path);
        return std::nullopt;
    }
    return QString::fromUtf8(f.readAll());
}

} // namespace qx::detail
