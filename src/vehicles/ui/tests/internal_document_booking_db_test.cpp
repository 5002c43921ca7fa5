// SPDX-License-Identifier: GPL-3.0-or-later
// An internal document saved with "Zaksieguj" through the program's own
// forms, on each engine: the book entry the booking step prepares and the
// user saves (column, status bit and link by the source), the document's
// booked mark and OstatnioDodanyRekord; a cancelled entry or an unticked
// box books nothing; a lump-sum firm's entry gets no book event or column.
#include "book_ui/entry_form/entry_window.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "shell/context/working_period.h"
#include "support/when_modal.h"
#include "vehicles_ui/internal_document_form.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace qx::test {
namespace {

using book_ui::TFZapisKPVat;
using vehicles_ui::TFDowodWewnetrzny;

class InternalDocumentBooking : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        KontekstNowegoDW.Wyczysc();
        OstatnioDodanyRekord.clear();
        exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, KOLUMNA) values (9, 5, 'Korekta', 13)"));
    }
    void TearDown() override
    {
        KontekstNowegoDW.Wyczysc();
        OstatnioDodanyRekord.clear();
        VehiclesWindowTest::TearDown();
    }
    // A program-made document of the source with one item of 100.00, the
    // event 9 and "Zaksieguj" as given; its number typed, its form saved.
    // The entry form, when it opens, gets `wpis`.
    QString dodajDokument(int zrodlo, bool zaksieguj, const std::function<void(TFZapisKPVat*)>& wpis)
    {
        KontekstNowegoDW.Wyczysc();
        KontekstNowegoDW.IdZrodla = zrodlo;
        KontekstNowegoDW.IdZdarzenia = 9;
        KontekstNowegoDW.OpisPozycji = true;
        KontekstNowegoDW.Zaksieguj = zaksieguj;
        KontekstNowegoDW.Opis1 = QStringLiteral("Dokument źródła %1").arg(zrodlo);
        KontekstNowegoDW.MyCreator.ListaOpisow = {{QStringLiteral("Pozycja"), Currency::fromWhole(100), 0}};
        gdyOtwarte<TFDowodWewnetrzny>([zrodlo, wpis](TFDowodWewnetrzny* d) {
            d->ENumer->setEnabled(true);
            d->ENumer->setText(QStringLiteral("DW %1/2024").arg(zrodlo));
            if (wpis)
                gdyOtwarte<TFZapisKPVat>([wpis](TFZapisKPVat* f) { wpis(f); });
            d->Zatwierdz();
            if (d->isVisible()) {
                ADD_FAILURE() << "the document stayed open";
                d->reject();
            }
        });
        RecordingPresenter tak({IDYES, IDYES, IDYES, IDYES});
        return AddRecordSimple(*dm, 23, nullptr, &dm->EditCommand, true, 0, true);
    }
    static void zapisz(TFZapisKPVat* f)
    {
        f->Zatwierdz();
        if (f->isVisible()) {
            ADD_FAILURE() << "the entry stayed open";
            f->reject();
        }
    }
    QVariant pole(const char* kolumna, const QString& idZapisu)
    {
        return scalar(QStringLiteral("select %1 from RV_ZAPIS where ID = ?").arg(QLatin1String(kolumna)),
                      {idZapisu.toInt()});
    }
    int zaksiegowany(const QString& dokument)
    {
        return scalar(QStringLiteral("select ZAKSIEGOWANY from RV_DOWOD_WEWNETRZNY where ID = ?"), {dokument.toInt()})
            .toInt();
    }
    int zapisow() { return scalar(QStringLiteral("select count(*) from RV_ZAPIS")).toInt(); }
};

// The saved entry carries the document's date, number, amount and event;
// the sources of depreciation and of the art. 24d corrections link it to
// the document with their status bit.
TEST_P(InternalDocumentBooking, TheSavedEntryIsARowOfTheBookMarkedBySource)
{
    firmaKsiegowa();
    struct Przypadek {
        int zrodlo;
        int bit;       // of RV_ZAPIS.STATUS, 0 none
        bool link;
    };
    for (const Przypadek& p : {Przypadek{1, 0, false}, Przypadek{3, 6, true}, Przypadek{10, 4, true}}) {
        SCOPED_TRACE(p.zrodlo);
        QString kolumna;
        const QString dokument = dodajDokument(p.zrodlo, true, [&kolumna](TFZapisKPVat* f) {
            kolumna = f->CKolumna->currentText();
            zapisz(f);
        });
        ASSERT_FALSE(dokument.isEmpty());
        const QString wpis = OstatnioDodanyRekord;
        ASSERT_FALSE(wpis.isEmpty());
        // The event's stored column 13 is shown as 12 in the layout of 2007.
        EXPECT_EQ(kolumna, QStringLiteral("12 - wynagrodzenia"));
        EXPECT_EQ(pole("KOLUMNA", wpis).toInt(), 13);
        EXPECT_EQ(pole("NR_DOKUMENTU", wpis).toString(), QStringLiteral("DW %1/2024").arg(p.zrodlo));
        EXPECT_EQ(pole("OPIS_ZDARZENIA", wpis).toString(), QStringLiteral("Korekta"));
        EXPECT_EQ(pole("DATA_ZAPISU", wpis).toDate(),
                  p.zrodlo == 3 ? QDate(2024, 2, 29) : QDate(2024, 2, 1));
        EXPECT_EQ(pole("COALESCE(IDDWROZLICZAJACEGO, 0)", wpis).toInt(), p.link ? dokument.toInt() : 0);
        const int status = pole("COALESCE(STATUS, 0)", wpis).toInt();
        EXPECT_EQ(status & ((1 << 6) | (1 << 4)), p.bit ? 1 << p.bit : 0);
        if (p.zrodlo != 10)
            EXPECT_EQ(pole("KWOTA_ZAPISU", wpis).toLongLong(), Currency::fromWhole(100).raw());
        EXPECT_EQ(zaksiegowany(dokument), 1);
    }
    EXPECT_EQ(zapisow(), 3);
}

TEST_P(InternalDocumentBooking, ACancelledEntryOrAnUntickedBoxBooksNothing)
{
    firmaKsiegowa();
    bool wpis = false;
    const QString anulowany = dodajDokument(1, true, [&wpis](TFZapisKPVat* f) {
        wpis = true;
        f->reject();
    });
    ASSERT_FALSE(anulowany.isEmpty());
    EXPECT_TRUE(wpis);
    EXPECT_TRUE(OstatnioDodanyRekord.isEmpty());
    EXPECT_EQ(zaksiegowany(anulowany), 0);

    const QString bezKsiegowania = dodajDokument(1, false, {});
    ASSERT_FALSE(bezKsiegowania.isEmpty());
    EXPECT_TRUE(OstatnioDodanyRekord.isEmpty());
    EXPECT_EQ(zaksiegowany(bezKsiegowania), 0);
    EXPECT_EQ(zapisow(), 0);
}

// A lump-sum firm books into its revenue register: the document's event is
// not offered, and the entry opens without the event's book column, for
// the user to choose the rate.
TEST_P(InternalDocumentBooking, ALumpSumFirmsEntryHasNoBookEventOrColumn)
{
    firmaKsiegowa(3);
    StawkiRyczaltu = {8.5, 5.5, 3, 17, 15, 10};
    bool grupa = true;
    int kolumna = 0;
    QString opis = QStringLiteral("?");
    QString stawka;
    KontekstNowegoDW.Wyczysc();
    const QString dokument = [&] {
        KontekstNowegoDW.IdZrodla = 1;
        KontekstNowegoDW.IdZdarzenia = 9;
        KontekstNowegoDW.OpisPozycji = true;
        KontekstNowegoDW.Zaksieguj = true;
        KontekstNowegoDW.MyCreator.ListaOpisow = {{QStringLiteral("Sprzedaż"), Currency::fromWhole(100), 0}};
        gdyOtwarte<TFDowodWewnetrzny>([&](TFDowodWewnetrzny* d) {
            grupa = d->GZdarzenie->isVisibleTo(d);
            d->ENumer->setEnabled(true);
            d->ENumer->setText(QStringLiteral("DW 1/2024"));
            gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
                kolumna = f->CKolumna->currentIndex();
                opis = f->EOpis->text();
                f->CKolumna->setCurrentIndex(0);
                emit f->CKolumna->activated(0);
                stawka = f->CKolumna->currentText();
                zapisz(f);
            });
            d->Zatwierdz();
            if (d->isVisible()) {
                ADD_FAILURE() << "the document stayed open";
                d->reject();
            }
        });
        RecordingPresenter tak({IDYES, IDYES, IDYES, IDYES});
        return AddRecordSimple(*dm, 23, nullptr, &dm->EditCommand, true, 0, true);
    }();
    ASSERT_FALSE(dokument.isEmpty());
    EXPECT_FALSE(grupa);
    EXPECT_EQ(kolumna, -1);
    EXPECT_TRUE(opis.isEmpty()) << opis.toStdString();
    EXPECT_FALSE(stawka.isEmpty());
    const QString wpis = OstatnioDodanyRekord;
    ASSERT_FALSE(wpis.isEmpty());
    EXPECT_EQ(pole("KOLUMNA", wpis).toInt(), 1);
    EXPECT_EQ(pole("KWOTA_ZAPISU", wpis).toLongLong(), Currency::fromWhole(100).raw());
    EXPECT_EQ(zaksiegowany(dokument), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, InternalDocumentBooking, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
