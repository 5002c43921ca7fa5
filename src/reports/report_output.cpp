// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_output.h"
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace qx {

QFont CzcionkaTekstuRaportu()
{
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

std::unique_ptr<QTextDocument> DokumentTekstu(const QString& text)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(CzcionkaTekstuRaportu());
    document->setPlainText(text);
    return document;
}

bool ZapiszDokumentPdf(const QTextDocument& document, const QString& path, const QString& title)
{
    {
        QPdfWriter writer(path);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QX-Pelto"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        document.print(&writer);
    }
    return QFileInfo(path).size() > 0;
}

bool ZapiszTekst(const QString& text, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace qx
