// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/text_files.h"
#include "core/messages/messages.h"
#include <QFile>
#include <QSaveFile>

namespace qx {

namespace {
// Writes and reads whole files as raw bytes: upToZero cuts the content at the first zero byte both
// ways, and a failed open or write ends in the one message of openFailed.
void openFailed(const QString& path)
{
    PokazKomunikat(QStringLiteral("Błąd otwarcia pliku ") + path, QStringLiteral("Błąd"), 16);
}

QByteArray upToZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}
} // namespace

void ZapiszTekstDoPliku(const QString& path, const QByteArray& text)
{
    // Written aside and renamed, so a failure leaves the old file whole.
    QSaveFile f(path);
    const QByteArray bytes = upToZero(text);
    // The checks stop at the first failure, so after a short write commit() is not called and
    // QSaveFile discards the temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        openFailed(path);
}

bool WczytajTekstZPliku(const QString& path, bool usun, QByteArray& text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        openFailed(path);
        text.clear();
        return false;
    }
    text = upToZero(f.readAll());
    // Closed before the removal, because Windows refuses to delete a file that is open this way.
    f.close();
    if (usun)
        QFile::remove(path);
    return true;
}

QByteArray WczytajTekstZPliku(const QString& path, bool usun)
{
    QByteArray text;
    WczytajTekstZPliku(path, usun, text);
    return text;
}

} // namespace qx
