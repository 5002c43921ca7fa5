// SPDX-License-Identifier: GPL-3.0-or-later
// The consistency report window on both engines: "Diagnostyka zapisów"
// shows check 5's rows or says that nothing was found; a check outside 1-5
// finds nothing; check 4's confirmations are written on F10 only (nothing
// ticked: none) and the note under its list; the print-outs leave out
// ticked rows of check 1 and print every row of check 3, framed and headed.
#include "book_browse_ui/diagnostics/suspicious_records_window.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/dialogs/markup_label.h"
#include "reports/results/wyniki.h"
#include "framework/xml/tree_xml_load.h"
#include "shell/maintenance/maintenance.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "support/window_data_module.h"
#include <QDateTime>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>

namespace qx::book_browse_ui::suspicious_records_window_test {
namespace {

class SuspiciousRecordsWindow : public qx::test::WindowDataModuleTest {
protected:
    void SetUp() override
    {
        WindowDataModuleTest::SetUp();
        AktualnaFirma.Id = 1;
        AktualnaFirma.NazwaPelna = QStringLiteral("Firma Testowa");
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) VALUES (4, 1, 'Sprzedaż')"));
    }
    void zapis(int id, int typVat, const QString& numer, const QDate& data, qint64 netto)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, NR_DOKUMENTU, DATA_ZAPISU, "
                                   "KONTRAHENT_NAZWA, ID_REJESTRU_VAT, WARTOSC_NETTO, WARTOSC, POZOSTALO, "
                                   "RODZAJKWOTYROZRACH) VALUES (?, 1, 1, ?, ?, ?, 'Odbiorca', 4, ?, ?, 0, 1)"),
                    qx::db::Params(QVariantList{id, typVat, numer, data, netto, netto}));
    }
    QVariant wartosc(const QString& sql) { return edit().exec(sql).value(0); }
    // The print-out of the window's active list, read from the results window.
    QStringList wydruk(TFPodejrzaneUsuniecia& okno)
    {
        QStringList linie;
        qx::test::gdyOtwarte<TFWyniki>([&](TFWyniki* w) {
            linie = w->Memo->toPlainText().split(u'\n');
            w->reject();
        });
        okno.btDrukujClick();
        return linie;
    }
};

TEST_P(SuspiciousRecordsWindow, TheMenuCommandShowsCheckFiveOrSaysNothingWasFound)
{
    ASSERT_TRUE(bool(shell::UslugiKonserwacji.DiagnostykaZapisow));
    {
        RecordingPresenter p;
        shell::mDiagnostykaZapisowClick();
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_EQ(p.messages()[0].text, QStringLiteral("Nie wykryto podejrzanych zapisów w bazie danych"));
        EXPECT_EQ(p.messages()[0].caption, QStringLiteral("Informacja"));
        EXPECT_EQ(p.messages()[0].flags, MB_ICONINFORMATION | MB_OK);
    }
    zapis(1, 7, QStringLiteral("FS/1"), QDate(2024, 3, 5), 1234500);
    zapis(2, 1, QStringLiteral("FS/2"), QDate(2024, 3, 6), 100);
    QStringList wiersz;
    int strona = -1;
    QString tytul;
    qx::test::gdyOtwarte<TFPodejrzaneUsuniecia>([&](TFPodejrzaneUsuniecia* o) {
        tytul = o->windowTitle();
        strona = o->pcTabs->currentIndex();
        if (o->Lista(5)->topLevelItemCount() == 1)
            for (int k = 0; k < 5; ++k)
                wiersz << o->Lista(5)->topLevelItem(0)->text(k);
        qx::test::SaveScreenshot(*o, QStringLiteral("diagnostyka.png"));
        o->BAnuluj->click();
    });
    RecordingPresenter p;
    shell::mDiagnostykaZapisowClick();
    EXPECT_TRUE(p.messages().isEmpty());
    EXPECT_EQ(tytul, QStringLiteral("Lista zapisów, których wartości prawdopodobnie uległy niepożądanej zmianie"));
    EXPECT_EQ(strona, 4);
    EXPECT_EQ(wiersz, (QStringList{QStringLiteral("FS/1"), QStringLiteral("Odbiorca"), QStringLiteral("2024-03-05"),
                                   QStringLiteral("Sprzedaż"), QStringLiteral("123,45")}));
}

TEST_P(SuspiciousRecordsWindow, ACheckOutsideOneToFiveFindsNothing)
{
    zapis(1, 7, QStringLiteral("FS/1"), QDate(2024, 3, 5), 100);
    TFPodejrzaneUsuniecia okno;
    EXPECT_EQ(okno.Sprawdz(1, 0), 0);
    EXPECT_EQ(okno.Sprawdz(1, 6), 0);
    EXPECT_EQ(okno.NumerSprawdzenia, 0);
    EXPECT_EQ(okno.Sprawdz(1, 5), 1);
    EXPECT_EQ(okno.NumerSprawdzenia, 5);
}

TEST_P(SuspiciousRecordsWindow, CheckFourConfirmsTheTickedRowsOnSave)
{
    for (int id : {1, 2, 3})
        zapis(id, 4, QStringLiteral("FZ/%1").arg(id), QDate(2024, 1, id), 10000 * id);
    edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS_ZMIENIONY_IMPORTEM (ID_ZAPISU) VALUES (1), (2), (3)"));
    {
        // Nothing ticked: the batch runs with "(0)" and writes nothing.
        TFPodejrzaneUsuniecia okno;
        ASSERT_EQ(okno.Sprawdz(1, 4), 3);
        EXPECT_EQ(okno.pcTabs->currentIndex(), 3);
        EXPECT_TRUE(okno.xlInformacja->Markup().contains(QStringLiteral("Nie dotyczy")));
        EXPECT_EQ(okno.Lista(4)->topLevelItem(0)->text(3), QStringLiteral("False"));
        EXPECT_EQ(okno.Lista(4)->topLevelItem(0)->text(0), QStringLiteral("2024.01.01"));
        EXPECT_EQ(okno.Lista(4)->topLevelItem(1)->text(2), QStringLiteral("2,00"));
        okno.show();
        okno.BOK->click();
        EXPECT_EQ(okno.result(), mrOk);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_POTWIERDZ_POPRAWN")).toInt(), 0);
    }
    {
        // Ticked and closed with "Zamknij": nothing stored.
        TFPodejrzaneUsuniecia okno;
        okno.Sprawdz(1, 4);
        okno.Lista(4)->topLevelItem(1)->setCheckState(3, Qt::Checked);
        EXPECT_EQ(okno.Lista(4)->topLevelItem(1)->text(3), QStringLiteral("True"));
        okno.show();
        okno.BAnuluj->click();
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_POTWIERDZ_POPRAWN")).toInt(), 0);
    }
    TFPodejrzaneUsuniecia okno;
    okno.Sprawdz(1, 4);
    okno.Lista(4)->topLevelItem(1)->setCheckState(3, Qt::Checked);
    okno.show();
    okno.BOK->click();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT IDObiektu FROM RV_POTWIERDZ_POPRAWN WHERE IDTypuObiektu = 8 AND "
                                     "IDTypuBledu = 4 AND Flaga = 1")).toInt(),
              2);
    TFPodejrzaneUsuniecia znowu;
    EXPECT_EQ(znowu.Sprawdz(1, 4), 2);
}

TEST_P(SuspiciousRecordsWindow, PrintOutsLeaveOutTickedDeletionsAndKeepEverySettlement)
{
    int id = 0;
    const QDateTime t0(QDate(2024, 3, 1), QTime(10, 0, 0));
    for (int s = 0; s < 5; ++s) {
        ++id;
        edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, NrDokumentu, "
                                   "IDUzytkownika, TypWlasciciela, IDWlasciciela, NazwaWlasciciela, DataModyfikacji) "
                                   "VALUES (?, 8, -1, ?, ?, 1, 1, 1, ?, ?)"),
                    qx::db::Params(QVariantList{id, id, QStringLiteral("D/%1").arg(id),
                                                QStringLiteral("<color=clRed><u>Firma A</u></color>"), t0.addSecs(s)}));
    }
    TFPodejrzaneUsuniecia okno;
    ASSERT_EQ(okno.Sprawdz(1, 1), 5);
    okno.Lista(1)->topLevelItem(1)->setCheckState(4, Qt::Checked);
    okno.Lista(1)->topLevelItem(3)->setCheckState(4, Qt::Checked);
    const QStringList l = wydruk(okno);
    ASSERT_GE(l.size(), 8);
    const int w = int(l[0].size());
    EXPECT_GT(w, 20);
    EXPECT_EQ(l[0], QString(w, u'='));
    EXPECT_EQ(l[1], QStringLiteral("Zestawienie prawdopodobnie nieprawidłowych operacji usunięcia dokumentów "));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("Na dzień    :")));
    EXPECT_EQ(l[3], QString(w, u'='));
    EXPECT_TRUE(l[4].isEmpty());
    EXPECT_TRUE(l[5].startsWith(QStringLiteral("Nazwa firmy")));
    EXPECT_TRUE(l[5].contains(QStringLiteral("Data usunięcia")));
    EXPECT_EQ(l[6], QString(w, u'-'));
    QStringList numery;
    for (const QString& wiersz : l.mid(7)) {
        if (wiersz.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(wiersz.startsWith(QStringLiteral("Firma A "))) << wiersz.toStdString();
        numery << QRegularExpression(QStringLiteral("D/\\d+")).match(wiersz).captured(0);
    }
    EXPECT_EQ(numery, (QStringList{QStringLiteral("D/1"), QStringLiteral("D/3"), QStringLiteral("D/5")}));
    // The cleaned text replaced the printed rows' names.
    EXPECT_EQ(okno.Lista(1)->topLevelItem(0)->text(0), QStringLiteral("Firma A"));

    zapis(10, 5, QStringLiteral("WNT/1"), QDate(2024, 2, 1), 1000000);
    zapis(11, 5, QStringLiteral("WNT/2"), QDate(2024, 2, 2), 2000000);
    ASSERT_EQ(okno.Sprawdz(1, 3), 2);
    okno.Lista(3)->topLevelItem(0)->setCheckState(7, Qt::Checked);
    const QStringList r = wydruk(okno);
    ASSERT_GE(r.size(), 10);
    EXPECT_EQ(r[1], QStringLiteral("Zestawienie rozliczeń dokumentów w kwotach brutto zamiast netto"));
    EXPECT_EQ(r[2], QStringLiteral("Firma :Firma Testowa"));
    EXPECT_TRUE(r[8].startsWith(QStringLiteral("2024.02.01 ")));
    EXPECT_TRUE(r[8].contains(QStringLiteral("WNT/1")));
    EXPECT_TRUE(r[8].endsWith(QStringLiteral("100,00"))) << r[8].toStdString();
    EXPECT_TRUE(r[9].startsWith(QStringLiteral("2024.02.02 ")));
}

INSTANTIATE_TEST_SUITE_P(Db, SuspiciousRecordsWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse_ui::suspicious_records_window_test
