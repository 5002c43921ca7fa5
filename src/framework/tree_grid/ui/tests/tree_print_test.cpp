// SPDX-License-Identifier: GPL-3.0-or-later
// A result tree printed the way result windows print it: its visible rows
// as fixed-width lines in the text results window, which prints them.
#include "framework/tree_grid/tree_grid_helpers.h"

#include "core/settings/user_files.h"
#include "reports/results/printer_choice.h"
#include "reports/results/wyniki.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(TreePrint, VisibleRowsReachThePrinterAsFixedWidthLines)
{
    QTemporaryDir folder;
    UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
    const QString pdf = folder.filePath(QStringLiteral("wydruk.pdf"));
    const PrinterChooser poprzedni = SetPrinterChooser([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    {
        TFlyTreeView tree;
        UtworzKolumnyDrzewa(&tree, {{QStringLiteral("Stawka"), KolumnaTekst}, {QStringLiteral("Netto"), KolumnaKwota}});
        TFlyTreeNode* a = tree.AddChild(nullptr, QStringLiteral("23%"));
        a->setText(1, QStringLiteral("1 000,00"));
        TFlyTreeNode* b = tree.AddChild(nullptr, QStringLiteral("8%"));
        b->setText(1, QStringLiteral("0,00"));
        b->setHidden(true);
        TFWyniki okno;
        okno.setWindowTitle(QStringLiteral("Zestawienie VAT"));
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (!(*it)->isHidden())
                DopiszDrzewoDoRichEdit(okno.Memo, {std::nullopt, {{(*it)->text(0), -10}, {(*it)->text(1), 12}}});
        okno.BDrukuj->click();
    }
    SetPrinterChooser(poprzedni);
    UserIni.SetFileName(QString());

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0x00A0), u' ');
    EXPECT_TRUE(tekst.contains(QStringLiteral("23%"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("1 000,00"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("8%")));
}

} // namespace
} // namespace qx
