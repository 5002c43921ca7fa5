// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/mail.h"
#include "core/messages/messages.h"
#include "reports/temp_files.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <utility>

namespace qx {

namespace {

MailClient& installedClient()
{
    static MailClient client;
    return client;
}

int nextMailFolder = 0;

// The attachment's name as a file name: no folder parts, never empty.
QString nazwaPliku(const QString& name)
{
    QString n = name;
    n.replace(u'/', u'_').replace(u'\\', u'_').remove(QChar(0));
    if (n.isEmpty() || n == u"." || n == u"..")
        n = QStringLiteral("zalacznik");
    return n;
}

} // namespace

MailClient SetMailClient(MailClient client)
{
    return std::exchange(installedClient(), std::move(client));
}

QStringList ArgumentyXdgEmail(const MailMessage& message)
{
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject};
    if (!message.attachment.isEmpty())
        args << QStringLiteral("--attach") << message.attachment;
    // An address given alone could start with "-" and pass for an option.
    if (!message.recipient.isEmpty()) {
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(message.recipient);
        args << url.toString(QUrl::FullyEncoded);
    }
    return args;
}

int WyslijPrzezXdgEmail(const MailMessage& message)
{
    // The process may outlive this call when the mail program keeps
    // xdg-email waiting: it then deletes itself when it ends.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start(QStringLiteral("xdg-email"), ArgumentyXdgEmail(message));
    if (!process->waitForStarted(10000))
        return 3;
    if (!process->waitForFinished(30000))
        return 0;   // the mail program has the message open
    if (process->exitStatus() != QProcess::NormalExit)
        return 2;
    switch (process->exitCode()) {
    case 0:
        return 0;
    case 2:
        return 11;   // a file does not exist
    case 3:
        return 3;    // no mail program found
    default:
        return 2;
    }
}

std::pair<QString, QString> KomunikatPoczty(int result)
{
    switch (result) {
    case 0:
    case 1:
        return {};
    case 2:
        return {QStringLiteral("MAPI_E_FAILURE"), QStringLiteral("5")};
    case 3:
        return {QStringLiteral("Błąd logowania do MAPI.\nSprawdź czy masz poprawnie skonfigurowanego "
                               "klienta poczty."),
                QStringLiteral("Błąd !")};
    case 5:
        return {QStringLiteral("MAPI_E_INSUFFICIENT_MEMORY"), QStringLiteral("6")};
    case 9:
        return {QStringLiteral("MAPI_E_TOO_MANY_FILES"), QStringLiteral("9")};
    case 10:
        return {QStringLiteral("MAPI_E_TOO_MANY_RECIPIENTS"), QStringLiteral("10")};
    case 11:
        return {QStringLiteral("MAPI_E_ATTACHMENT_NOT_FOUND"), QStringLiteral("2")};
    case 12:
        return {QStringLiteral("MAPI_E_ATTACHMENT_OPEN_FAILURE"), QStringLiteral("3")};
    case 14:
        return {QStringLiteral("MAPI_E_UNKNOWN_RECIPIENT"), QStringLiteral("11")};
    case 15:
        return {QStringLiteral("MAPI_E_BAD_RECIPTYPE"), QStringLiteral("4")};
    case 18:
        return {QStringLiteral("MAPI_E_TEXT_TOO_LARGE"), QStringLiteral("8")};
    case 21:
        return {QStringLiteral("MAPI_E_AMBIGUOUS_RECIPIENT"), QStringLiteral("1")};
    default:
        return {QString::number(result), QStringLiteral("Błąd !")};
    }
}

QString FolderZalacznikowPoczty()
{
    return PlikTymczasowy(QStringLiteral("poczta"));
}

void UsunZalacznikiPoczty()
{
    QDir(FolderZalacznikowPoczty()).removeRecursively();
}

int SendMail(const QString& path, const QString& attachmentName, const QString& recipient)
{
    int result = 11;
    QString attached;
    if (QFileInfo(path).isFile()) {
        const QString folder = FolderZalacznikowPoczty() + u'/' + QString::number(++nextMailFolder);
        QDir().mkpath(folder);
        attached = folder + u'/' + nazwaPliku(attachmentName);
        QFile::remove(attached);
        if (!QFile::rename(path, attached)) {
            if (QFile::copy(path, attached))
                QFile::remove(path);
            else
                attached.clear();
        }
        if (attached.isEmpty()) {
            result = 12;
        } else {
            MailMessage message{QStringLiteral("Eksport"), recipient, attached, attachmentName};
            const MailClient& client = installedClient();
            result = client ? client(message) : WyslijPrzezXdgEmail(message);
        }
    }
    QFile::remove(path);
    if (result != 0 && !attached.isEmpty())
        QDir(QFileInfo(attached).path()).removeRecursively();
    const auto [text, caption] = KomunikatPoczty(result);
    if (!text.isEmpty())
        PokazKomunikat(text, caption, 0);
    return result;
}

} // namespace qx
