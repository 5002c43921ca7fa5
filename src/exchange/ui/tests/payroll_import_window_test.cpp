// SPDX-License-Identifier: GPL-3.0-or-later
// The payroll import tree: the firm's branches with amounts summed up, and
// the operations on the items checked to be booked.
#include "core/messages/recording_presenter.h"
#include "exchange_ui/payroll_import_window.h"

#include <QDate>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qx::exchange_ui {
namespace {

TEST(PayrollImportWindow, BranchesSumWhatIsUnderThem)
{
    exchange::TDrzewoImportuRulena d;
    d[0] = {{1, QStringLiteral("Lista 03"), *Currency::parse(u"4500.00"), true},
            {2, QStringLiteral("Lista 03a"), *Currency::parse(u"1234.56"), false}};
    d[2] = {{3, QStringLiteral("Rachunek"), *Currency::parse(u"300.00"), true}};
    d[3] = {{4, QStringLiteral("DRA"), *Currency::parse(u"1600.27"), true}};
    TFrImportRulen f;
    f.Wypelnij(QStringLiteral("Alfa"), d);
    QStringList wiersze;
    for (QTreeWidgetItemIterator it(f.Drzewo); *it; ++it) {
        int poziom = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++poziom;
        wiersze << QString(poziom * 2, u' ') + (*it)->text(0) + u'|' + (*it)->text(1);
    }
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("Alfa|7 634,83 zł"), QStringLiteral("  Wynagrodzenia|6 034,56 zł"),
                                    QStringLiteral("    Listy płac|5 734,56 zł"), QStringLiteral("      Lista 03|4 500,00 zł"),
                                    QStringLiteral("      Lista 03a|1 234,56 zł"), QStringLiteral("    Lista umów|0,00 zł"),
                                    QStringLiteral("    Rachunki umów-zleceń|300,00 zł"),
                                    QStringLiteral("      Rachunek|300,00 zł"), QStringLiteral("  Rozliczenie ZUS|1 600,27 zł"),
                                    QStringLiteral("    DRA|1 600,27 zł")}));
}

// The items of the tree by their descriptions: the check, the operation and
// the document number.
QMap<QString, QStringList> pozycje(const TFrImportRulen& f)
{
    QMap<QString, QStringList> w;
    for (QTreeWidgetItemIterator it(f.Drzewo); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).isValid())
            w.insert((*it)->text(0), {(*it)->checkState(2) == Qt::Checked ? QStringLiteral("x") : QString(),
                                      (*it)->text(3), (*it)->text(5)});
    return w;
}

class PayrollImportOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        exchange::TDrzewoImportuRulena d;
        d[0] = {{1, QStringLiteral("Lista 03"), *Currency::parse(u"4500.00"), true},
                {2, QStringLiteral("Lista 03a"), *Currency::parse(u"1234.56"), false}};
        d[2] = {{3, QStringLiteral("Rachunek"), *Currency::parse(u"300.00"), true}};
        d[3] = {{4, QStringLiteral("DRA"), *Currency::parse(u"1600.27"), false}};
        okno.FrImportRulen->Wypelnij(QStringLiteral("Alfa"), d);
    }
    // "DW " or "DK " and this month's and day's "mmdd_sszzz".
    static bool numer(const QString& n, const char* przedrostek)
    {
        return QRegularExpression(QStringLiteral("^") + QString::fromLatin1(przedrostek)
                                  + QDate::currentDate().toString(QStringLiteral("MMdd")) + QStringLiteral("_\\d{5}$"))
            .match(n)
            .hasMatch();
    }
    TFImportDokumentowZRulena okno;
    RecordingPresenter komunikaty;
};

TEST_F(PayrollImportOperations, AnInternalDocumentTakesTheCheckedItemsUnderOneNumber)
{
    okno.BZaksiegujDW->click();
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    const auto p = pozycje(*okno.FrImportRulen);
    EXPECT_EQ(p[QStringLiteral("Lista 03")].mid(0, 2), (QStringList{QStringLiteral("x"), QStringLiteral("Zaksięguj DW")}));
    EXPECT_TRUE(numer(p[QStringLiteral("Lista 03")][2], "DW ")) << p[QStringLiteral("Lista 03")][2].toStdString();
    EXPECT_EQ(p[QStringLiteral("Rachunek")], p[QStringLiteral("Lista 03")]);
    // The unchecked stay as they were.
    EXPECT_EQ(p[QStringLiteral("Lista 03a")], (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(p[QStringLiteral("DRA")], (QStringList{QString(), QString(), QString()}));
    // Everything checked is booked: nothing more to book by one.
    okno.BZaksiegujDW->click();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Brak zapisów do zaksięgowania przez dowód wewnętrznych"));
    EXPECT_EQ(pozycje(*okno.FrImportRulen), p);
}

TEST_F(PayrollImportOperations, EachItemAloneOrIntoTheBufferHasANumberOfItsOwnAndUnbookingClearsThem)
{
    okno.BZaksiegujIndywidualnie->click();
    auto p = pozycje(*okno.FrImportRulen);
    EXPECT_EQ(p[QStringLiteral("Lista 03")][1], QStringLiteral("Zaks. indyw."));
    EXPECT_EQ(p[QStringLiteral("Rachunek")][1], QStringLiteral("Zaks. indyw."));
    EXPECT_TRUE(numer(p[QStringLiteral("Lista 03")][2], "DK ")) << p[QStringLiteral("Lista 03")][2].toStdString();
    EXPECT_TRUE(numer(p[QStringLiteral("Rachunek")][2], "DK "));
    EXPECT_NE(p[QStringLiteral("Lista 03")][2], p[QStringLiteral("Rachunek")][2]);
    // A booked item stays as it is; a newly checked one goes to the buffer.
    for (QTreeWidgetItemIterator it(okno.FrImportRulen->Drzewo); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("DRA"))
            (*it)->setCheckState(2, Qt::Checked);
    okno.BDoBufora->click();
    const auto po = pozycje(*okno.FrImportRulen);
    EXPECT_EQ(po[QStringLiteral("Lista 03")], p[QStringLiteral("Lista 03")]);
    EXPECT_EQ(po[QStringLiteral("DRA")][1], QStringLiteral("Do bufora księgi"));
    EXPECT_TRUE(numer(po[QStringLiteral("DRA")][2], "DK "));
    EXPECT_TRUE(komunikaty.messages().isEmpty());

    // Unbooking the checked items lists them and clears what the tree showed.
    okno.BWyksieguj->click();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Lista do wyksięgowania : \n\r") + QStringLiteral("Lista 03 - ") + po[QStringLiteral("Lista 03")][2]
                  + QStringLiteral("\nRachunek - ") + po[QStringLiteral("Rachunek")][2] + QStringLiteral("\nDRA - ")
                  + po[QStringLiteral("DRA")][2]);
    for (const QString& n : {QStringLiteral("Lista 03"), QStringLiteral("Rachunek"), QStringLiteral("DRA")})
        EXPECT_EQ(pozycje(*okno.FrImportRulen)[n], (QStringList{QStringLiteral("x"), QString(), QString()})) << n.toStdString();
    // Nothing booked: nothing to unbook, nothing said.
    okno.BWyksieguj->click();
    EXPECT_EQ(komunikaty.messages().size(), 1);
}

} // namespace
} // namespace qx::exchange_ui
