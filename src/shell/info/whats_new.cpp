// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info/whats_new.h"
#include "core/settings/system_options.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

namespace qx {

namespace {

void dopiszPotomkow(const WezelNotatki& node, int level, QStringList& lines)
{
    for (const WezelNotatki& child : node.dzieci) {
        lines << QString(level, u'\t') + child.napis;
        dopiszPotomkow(child, level + 1, lines);
    }
}

} // namespace

WezelNotatki& DodajWezel(WezelNotatki& parent, const QString& caption)
{
    parent.dzieci.append(WezelNotatki{caption, {}});
    return parent.dzieci.last();
}

void DodajLiczbePozycji(WezelNotatki& section)
{
    section.napis = QStringLiteral("<b>") + section.napis + QStringLiteral("</b>  ( ")
                    + QString::number(section.dzieci.size()) + QStringLiteral(" )");
}

QList<WezelNotatki> DrzewoNotatek()
{
    return {DodajNowosciBiezacejWersji(), DodajPoprzednieWersje()};
}

QStringList LinieEksportu(const QList<WezelNotatki>& roots)
{
    QStringList lines;
    if (roots.isEmpty())
        return lines;
    // The first root, then everything after it in tree order: its subtree
    // and the following roots with theirs.
    for (qsizetype i = 0; i < roots.size(); ++i) {
        lines << roots[i].napis;
        dopiszPotomkow(roots[i], 1, lines);
    }
    return lines;
}

bool ZapiszLinieEksportu(const QString& fileName, const QStringList& lines)
{
    const QFileInfo info(fileName);
    // A read-only file stays as it is (deleting it would succeed in a
    // writable folder, and for the administrator anyway).
    if (info.exists()
        && (!info.isFile() || !info.isWritable() || !info.permission(QFile::WriteOwner)))
        return false;
    QStringEncoder encoder("windows-1250");
    if (!encoder.isValid())
        return false;
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += QByteArray(encoder.encode(line));
        bytes += "\r\n";
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString KomunikatBleduEksportu(const QString& fileName)
{
    return QStringLiteral("Nie mogę utworzyć pliku : ") + fileName;
}

bool CzyPokazacCoNowego(TDataM& dm)
{
    return !OpcjaUzytkownikaIstnieje(dm, OpcjaPrzeczytaneCoNowego);
}

void ZapiszPrzeczytaneCoNowego(TDataM& dm)
{
    InsertSystemOption(dm, OpcjaPrzeczytaneCoNowego, QStringLiteral("1"),
                       static_cast<int>(TypWartosci::Calkowita),
                       static_cast<int>(ZakresOpcji::Program), 0);
}

} // namespace qx
