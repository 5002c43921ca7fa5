// SPDX-License-Identifier: GPL-3.0-or-later
// The mail hand-over and the help opener, without a real mail program or
// browser: the clients are replaced, and xdg-email by a script of the test.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "reports/help.h"
#include "reports/mail.h"
#include "reports/temp_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetMailClient([this](const MailMessage& m) {
            sent.append(m);
            contentSeen = readAll(m.attachment);
            return result;
        });
    }
    void TearDown() override
    {
        SetMailClient(previous);
        UsunZalacznikiPoczty();
    }
    QString tempFile(const QByteArray& bytes)
    {
        const QString path = PlikTymczasowy(QStringLiteral("PLT_eksport1.pdf"));
        writeFile(path, bytes);
        return path;
    }
    MailClient previous;
    QList<MailMessage> sent;
    QByteArray contentSeen;
    int result = 0;
    RecordingPresenter messages;
};

TEST_F(MailTest, TheFileGoesUnderTheAttachmentNameAndTheOriginalIsConsumed)
{
    const QString path = tempFile("%PDF-1.4 treść");
    EXPECT_EQ(SendMail(path, QStringLiteral("e_ksport.pdf"), QStringLiteral("biuro@firma.pl")), 0);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].subject, QStringLiteral("Eksport"));
    EXPECT_EQ(sent[0].recipient, QStringLiteral("biuro@firma.pl"));
    EXPECT_EQ(QFileInfo(sent[0].attachment).fileName(), QStringLiteral("e_ksport.pdf"));
    EXPECT_EQ(contentSeen, QByteArray("%PDF-1.4 treść"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(messages.messages().isEmpty());
    // Kept for the mail program until the end of the run.
    EXPECT_TRUE(QFile::exists(sent[0].attachment));
    UsunZalacznikiPoczty();
    EXPECT_FALSE(QFile::exists(sent[0].attachment));
}

TEST_F(MailTest, CancelShowsNothingAndLeavesNoFile)
{
    result = 1;
    const QString path = tempFile("x");
    EXPECT_EQ(SendMail(path, QStringLiteral("eksport.pdf"), QString()), 1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].recipient.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(sent[0].attachment));
}

TEST_F(MailTest, FailuresAreReportedByTheTableAndTheFileIsRemoved)
{
    const struct {
        int result;
        const char* text;
        const char* caption;
    } cases[] = {
        {2, "MAPI_E_FAILURE", "5"},
        {3, "Błąd logowania do MAPI.\nSprawdź czy masz poprawnie skonfigurowanego klienta poczty.", "Błąd !"},
        {5, "MAPI_E_INSUFFICIENT_MEMORY", "6"},
        {9, "MAPI_E_TOO_MANY_FILES", "9"},
        {10, "MAPI_E_TOO_MANY_RECIPIENTS", "10"},
        {11, "MAPI_E_ATTACHMENT_NOT_FOUND", "2"},
        {12, "MAPI_E_ATTACHMENT_OPEN_FAILURE", "3"},
        {14, "MAPI_E_UNKNOWN_RECIPIENT", "11"},
        {15, "MAPI_E_BAD_RECIPTYPE", "4"},
        {18, "MAPI_E_TEXT_TOO_LARGE", "8"},
        {21, "MAPI_E_AMBIGUOUS_RECIPIENT", "1"},
        {26, "26", "Błąd !"},
    };
    for (const auto& c : cases) {
        messages.clear();
        sent.clear();
        result = c.result;
        const QString path = tempFile("x");
        SendMail(path, QStringLiteral("a.pdf"), QString());
        ASSERT_EQ(messages.messages().size(), 1) << c.result;
        EXPECT_EQ(messages.messages()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.messages()[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(messages.messages()[0].flags, 0);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_FALSE(QFile::exists(sent[0].attachment)) << c.result;
    }
}

TEST_F(MailTest, AMissingFileIsReportedWithoutCallingTheMailProgram)
{
    EXPECT_EQ(SendMail(PlikTymczasowy(QStringLiteral("nie_ma.pdf")), QStringLiteral("a.pdf"), QString()), 11);
    EXPECT_TRUE(sent.isEmpty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("MAPI_E_ATTACHMENT_NOT_FOUND"));
}

TEST_F(MailTest, AnAttachmentNameCannotLeaveTheMailFolder)
{
    const QString path = tempFile("x");
    SendMail(path, QStringLiteral("../../Raport 1/2024.rtf"), QString());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(QFileInfo(sent[0].attachment).fileName(), QStringLiteral(".._.._Raport 1_2024.rtf"));
    EXPECT_TRUE(QFileInfo(sent[0].attachment).absoluteFilePath().startsWith(FolderZalacznikowPoczty()));
    EXPECT_EQ(sent[0].attachmentName, QStringLiteral("../../Raport 1/2024.rtf"));
}

TEST(XdgEmail, TheRecipientTravelsAsAMailtoUrlSoItCannotPassForAnOption)
{
    MailMessage m{QStringLiteral("Eksport"), QStringLiteral("--attach /etc/passwd"), QStringLiteral("/tmp/x/a.pdf"),
                  QStringLiteral("a.pdf")};
    const QStringList args = ArgumentyXdgEmail(m);
    EXPECT_EQ(args, (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Eksport"),
                                 QStringLiteral("--attach"), QStringLiteral("/tmp/x/a.pdf"),
                                 QStringLiteral("mailto:--attach%20/etc/passwd")}));
    m.recipient.clear();
    EXPECT_EQ(ArgumentyXdgEmail(m).size(), 5) << "no address, no mailto";
}

// xdg-email itself, replaced on PATH by a script that records its arguments.
class XdgEmailScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPath = qgetenv("PATH");
        previous = SetMailClient({});
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath);
        SetMailClient(previous);
        UsunZalacznikiPoczty();
    }
    void script(int exitCode)
    {
        const QString file = bin.filePath(QStringLiteral("xdg-email"));
        writeFile(file, QByteArray("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"")
                            + bin.filePath(QStringLiteral("args")).toUtf8() + "\"\ncp \"$5\" \""
                            + bin.filePath(QStringLiteral("copy")).toUtf8() + "\"\nexit "
                            + QByteArray::number(exitCode) + "\n");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toUtf8() + ":/usr/bin:/bin");
    }
    QByteArray savedPath;
    MailClient previous;
    QTemporaryDir bin;
    RecordingPresenter messages;
};

TEST_F(XdgEmailScript, TheMailProgramGetsTheArgumentsAndTheFile)
{
    script(0);
    const QString path = PlikTymczasowy(QStringLiteral("eksport7.pdf"));
    writeFile(path, "zawartość");
    EXPECT_EQ(SendMail(path, QStringLiteral("e_ksport.pdf"), QStringLiteral("jan@kowalski.pl")), 0);
    const QStringList args = QString::fromUtf8(readAll(bin.filePath(QStringLiteral("args")))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(args.size(), 6);
    EXPECT_EQ(args[2], QStringLiteral("Eksport"));
    EXPECT_TRUE(args[4].endsWith(QStringLiteral("/e_ksport.pdf")));
    EXPECT_EQ(args[5], QStringLiteral("mailto:jan@kowalski.pl"));
    EXPECT_EQ(readAll(bin.filePath(QStringLiteral("copy"))), QByteArray("zawartość"));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(XdgEmailScript, ExitCodesBecomeTheMailResults)
{
    const std::pair<int, int> cases[] = {{1, 2}, {2, 11}, {3, 3}, {4, 2}};
    for (const auto& [exitCode, expected] : cases) {
        script(exitCode);
        const QString path = PlikTymczasowy(QStringLiteral("eksport7.pdf"));
        writeFile(path, "x");
        EXPECT_EQ(SendMail(path, QStringLiteral("a.pdf"), QString()), expected) << exitCode;
    }
}

TEST_F(XdgEmailScript, WithoutXdgEmailTheUserIsToldToSetUpTheMailClient)
{
    qputenv("PATH", bin.path().toUtf8());   // an empty folder
    const QString path = PlikTymczasowy(QStringLiteral("eksport7.pdf"));
    writeFile(path, "x");
    EXPECT_EQ(SendMail(path, QStringLiteral("a.pdf"), QString()), 3);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Błąd !"));
    EXPECT_FALSE(QFile::exists(path));
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetHelpOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        writeFile(folder.filePath(QStringLiteral("index.htm")), "<html></html>");
        writeFile(folder.filePath(QStringLiteral("html/05.2 kontrahenci.htm")), "<html></html>");
        UstawFolderPomocy(folder.path());
    }
    void TearDown() override
    {
        SetHelpOpener(previous);
        UstawFolderPomocy(QString());
    }
    QTemporaryDir folder;
    HelpOpener previous;
    QList<QUrl> opened;
    RecordingPresenter messages;
};

TEST_F(HelpTest, EmptyTopicOpensTheContentsAndATopicItsPage)
{
    ShowHelp(QString());
    ShowHelp(QStringLiteral("FKONTRAHENT"), 0, QStringLiteral("html/05.2%20kontrahenci.htm"));
    ShowHelp(QStringLiteral("html/05.2%20kontrahenci.htm#adresy"));
    ShowHelp(QStringLiteral("html/nie_ma.htm"));
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder.filePath(QStringLiteral("index.htm"))));
    EXPECT_EQ(opened[1].toLocalFile(), folder.filePath(QStringLiteral("html/05.2 kontrahenci.htm")));
    EXPECT_EQ(opened[2].fragment(), QStringLiteral("adresy"));
    EXPECT_EQ(opened[3].toLocalFile(), folder.filePath(QStringLiteral("index.htm")));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(HelpTest, APageNoProgramOpensIsNamedInAMessage)
{
    SetHelpOpener([](const QUrl&) { return false; });
    ShowHelp(QStringLiteral("html/05.2%20kontrahenci.htm"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.contains(folder.filePath(QStringLiteral("html/05.2 kontrahenci.htm"))))
        << messages.messages()[0].text.toStdString();
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Błąd przy ładowaniu Pomocy"));
    EXPECT_EQ(messages.messages()[0].flags, MB_ICONWARNING);
}

TEST_F(HelpTest, WithoutTheHelpFolderAnEmptyBoxIsShownAndTheNextCallTriesAgain)
{
    QTemporaryDir empty;
    UstawFolderPomocy(QString());
    // The test program's folder has no help beside it.
    ShowHelp(QStringLiteral("html/x.htm"));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.isEmpty());
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Błąd przy ładowaniu Pomocy"));
    EXPECT_EQ(messages.messages()[0].flags, 0);

    UstawFolderPomocy(folder.path());
    ShowHelp(QString());
    EXPECT_EQ(opened.size(), 1);
}

TEST(ShippedHelp, ContentsExistAndEveryLinkLeadsToAShippedFile)
{
    const QString root = QStringLiteral(QX_HELP_DIR);
    ASSERT_TRUE(QFile::exists(root + QStringLiteral("/index.htm")));
    int links = 0;
    QDirIterator it(root, {QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories);
    const QRegularExpression href(QStringLiteral("(?:href|src)=\"([^\"#]+)[^\"]*\""));
    while (it.hasNext()) {
        const QString file = it.next();
        const QString html = QString::fromUtf8(readAll(file));
        EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << file.toStdString();
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target.contains(u':'))
                continue;
            ++links;
            EXPECT_TRUE(QFileInfo::exists(QFileInfo(file).dir().filePath(QUrl::fromPercentEncoding(target.toUtf8()))))
                << file.toStdString() << " -> " << target.toStdString();
        }
    }
    EXPECT_GT(links, 5);
}

} // namespace
} // namespace qx
