// SPDX-License-Identifier: GPL-3.0-or-later
// The record viewer's texts by kind, its empty result, and Esc in both viewers.
#include "core/data/dataset.h"
#include "framework/forms/viewers.h"

#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qx {
namespace {

QStringList wiersze(const TRecordViewer& v)
{
    QStringList w;
    for (int i = 0; i < v.VLE->topLevelItemCount(); ++i)
        w << v.VLE->topLevelItem(i)->text(0) + u'=' + v.VLE->topLevelItem(i)->text(1).replace(QChar(0x00A0), u' ');
    return w;
}

TEST(RecordViewer, ShowsEachColumnByItsKind)
{
    TDataSet rekord;
    // The type of each value decides its text: true gives TAK, and DATA_ZAPLATY is a null that
    // still carries the date type.
    rekord.Attach(qx::db::Result::fromRows(
        {QStringLiteral("ID"), QStringLiteral("AKTYWNY"), QStringLiteral("KWOTA"), QStringLiteral("DATA"),
         QStringLiteral("DATA_ZAPLATY"), QStringLiteral("NAZWA")},
        {{qlonglong(7), true, 1234567.5, QDate(2024, 5, 31), QVariant(QMetaType(QMetaType::QDate)),
          QStringLiteral("Firma")}}));
    TRecordViewer v;
    EXPECT_EQ(v.VLE->headerItem()->text(0), QStringLiteral("Kolumna"));
    EXPECT_EQ(v.VLE->headerItem()->text(1), QStringLiteral("Wartość"));
    v.PokazRekord(rekord);
    EXPECT_EQ(wiersze(v), (QStringList{QStringLiteral("ID=7"), QStringLiteral("AKTYWNY=TAK"),
                                      QStringLiteral("KWOTA=1 234 567,50"), QStringLiteral("DATA=2024-05-31"),
                                      QStringLiteral("DATA_ZAPLATY=<NULL>"), QStringLiteral("NAZWA=Firma")}));
}

TEST(RecordViewer, NoRowLeavesTheGridEmpty)
{
    TRecordViewer v;
    TDataSet pelny;
    pelny.Attach(qx::db::Result::fromRows({QStringLiteral("ID")}, {{1}}));
    // A row is shown first, so the empty result has to clear the grid and not merely add nothing.
    v.PokazRekord(pelny);
    ASSERT_EQ(v.VLE->topLevelItemCount(), 1);
    TDataSet pusty;
    pusty.Attach(qx::db::Result::fromRows({QStringLiteral("ID")}, {}));
    v.PokazRekord(pusty);
    EXPECT_EQ(v.VLE->topLevelItemCount(), 0);
}

TEST(RecordViewer, EscClosesAndFreesTheWindow)
{
    QWidget wlasciciel;
    QPointer<TFmRecordViewer> okno = new TFmRecordViewer(&wlasciciel);
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget())
            QTest::keyClick(w, Qt::Key_Escape);
    });
    okno->exec();
    // Runs the queued deletion now. The owner is still alive here, so a null pointer proves that
    // the window freed itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
}

TEST(XmlViewer, EscAndZamknijClose)
{
    // Lives on the stack and is run twice, so closing must not delete this viewer.
    TFXMLViewer okno;
    QTimer::singleShot(0, [&] { QTest::keyClick(&okno, Qt::Key_Escape); });
    EXPECT_EQ(okno.exec(), int(QDialog::Rejected));
    QTimer::singleShot(0, [&] {
        if (auto* b = okno.findChild<QPushButton*>(QStringLiteral("QXBitBtn1")))
            b->click();
    });
    EXPECT_EQ(okno.exec(), int(QDialog::Rejected));
    EXPECT_FALSE(okno.isVisible());
}

} // namespace
} // namespace qx
