// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// Handing one file to the user's mail program (TDataM::SendMail): a new
// message with the subject "Eksport", the file attached and, when given, one
// recipient; the user sends or cancels it in the mail program's window.
//
// The mail client is replaceable (tests, other desktops). The default runs
// xdg-email with an argument list (never through a shell); the recipient
// travels as a mailto: URL so that no address can pass for an option.
//
// Results are numbered as the mail programs of the Windows design report
// them: 0 handed over, 1 cancelled by the user, 2 failure, 3 no mail program
// (log-on failure), 11 attachment not found, ... (KomunikatPoczty).
namespace qx {

struct MailMessage {
    QString subject;
    QString recipient;        // may be empty
    QString attachment;       // the file the mail program reads
    QString attachmentName;   // the name the mail shows
};

using MailClient = std::function<int(const MailMessage&)>;

// Installs a client (an empty one restores xdg-email); returns the one it
// replaces.
MailClient SetMailClient(MailClient client);

// The default client: xdg-email with ArgumentyXdgEmail; 3 when it cannot be
// started, otherwise its exit code translated.
int WyslijPrzezXdgEmail(const MailMessage& message);
QStringList ArgumentyXdgEmail(const MailMessage& message);

// The box text and caption of a result; an empty text for 0 and 1.
std::pair<QString, QString> KomunikatPoczty(int result);

// Sends the file as attachmentName to the recipient and reports a failure
// in a box (OK, no icon). Consumes the file whatever the result: it is moved
// into a folder of its own under the attachment name, so the mail shows that
// name, and the original is gone when this returns. A copy handed over to
// the mail program is kept until the program ends (the mail program may
// read it after xdg-email has returned); a cancelled or failed one is
// removed at once. Returns the result.
int SendMail(const QString& path, const QString& attachmentName, const QString& recipient);

// Removes the attachments kept for the mail program (at the end of the run;
// the private temporary folder goes then anyway).
void UsunZalacznikiPoczty();
// The folder SendMail keeps them in (inside the private temporary folder).
QString FolderZalacznikowPoczty();

} // namespace qx
