// SPDX-License-Identifier: GPL-3.0-or-later
// The internal document's items and event in its form, on each engine: the
// items listed by their text, added (copying the current one by the user's
// option and Shift), deleted with the item type's right and question, the
// item form's header following its text, the properties of an item's book
// entry, and the business event picked in the events list, its group hidden
// for a lump-sum firm.
#include "book_ui/events/event_windows.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "search_ui/properties_frame.h"
#include "support/when_modal.h"
#include "vehicles_ui/internal_document_form.h"
#include "vehicles_ui/internal_document_item_form.h"
#include "window_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace qx::test {
namespace {

using vehicles_ui::TFDowodWewnetrzny;
using vehicles_ui::TFPozycjaDowoduWewnetrznego;

Currency kwotaPozycji(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class InternalDocumentItems : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        firmaKsiegowa();
        kopiuje_ = OpcjeIni.DodanieKopiuje;
        KontekstNowegoDW.Wyczysc();
        // Document 30 of quantity x price, its items entered "b" before "a".
        exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, RODZAJ) "
                            "values (30, 5, 1, '2024-02-10', 'DW 30', 1)"));
        exec(QStringLiteral("insert into RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, NR_POZYCJI, TEKST, "
                            "JEDNOSTKA_MIARY, ILOSC, KWOTA) values (301, 30, 1, 'b', 'szt', 20000, 30000), "
                            "(302, 30, 2, 'a', 'kg', 10000, 100000)"));
        exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, KOLUMNA) values (9, 5, 'Korekta', 13)"));
    }
    void TearDown() override
    {
        OpcjeIni.DodanieKopiuje = kopiuje_;
        KontekstNowegoDW.Wyczysc();
        VehiclesWindowTest::TearDown();
    }
    // Document 30 in its form; the step runs there, then the form is cancelled.
    void wDokumencie(const std::function<void(TFDowodWewnetrzny&)>& krok)
    {
        nastepnaFormatka<TFDowodWewnetrzny>([krok](TFDowodWewnetrzny& f) {
            krok(f);
            if (f.isVisible()) {
                // "Czy chcesz zapisać zmiany ?" answered No.
                RecordingPresenter nie({IDNO});
                f.reject();
            }
        });
        EditRecordSimple(*dm, 23, nullptr, &dm->EditCommand, QStringLiteral("30"), true);
    }
    static QStringList kolumna(const QTableWidget* g, int k)
    {
        QStringList w;
        for (int r = 0; r < g->rowCount(); ++r)
            w << (g->item(r, k) ? g->item(r, k)->text() : QString());
        return w;
    }
    static void naWiersz(TFDowodWewnetrzny& f, const QString& tekst)
    {
        for (int r = 0; r < f.DBGrid->rowCount(); ++r)
            if (f.DBGrid->item(r, 0)->text() == tekst)
                f.DBGrid->setCurrentCell(r, 0);
    }
    int ile(const QString& sql) { return scalar(sql).toInt(); }
    bool kopiuje_ = true;
};

TEST_P(InternalDocumentItems, ItemsAreListedByTheirTextWithTheOrderOfEntry)
{
    QStringList teksty, kolejnosc, naglowki;
    wDokumencie([&](TFDowodWewnetrzny& f) {
        teksty = kolumna(f.DBGrid, 0);
        kolejnosc = kolumna(f.DBGrid, 5);
        for (int k = 0; k < f.DBGrid->columnCount(); ++k)
            naglowki << f.DBGrid->horizontalHeaderItem(k)->text();
    });
    EXPECT_EQ(teksty, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(kolejnosc, (QStringList{QStringLiteral("302"), QStringLiteral("301")}));
    EXPECT_EQ(naglowki, (QStringList{QStringLiteral("Nazwa"), QStringLiteral("JM"), QStringLiteral("Ilość"),
                                     QStringLiteral("Cena"), QStringLiteral("Wartość"),
                                     QStringLiteral("Kolejność wprowadzania")}));
}

// "Dodaj" copies the current item when the user's option asks for it, and
// Shift turns that over; the item form's header bar follows its text.
TEST_P(InternalDocumentItems, AddingCopiesTheCurrentItemByTheOptionAndShift)
{
    struct Przypadek {
        bool kopiuje;
        bool shift;
        bool kopia;
    };
    int numer = 0;
    for (const Przypadek& p : {Przypadek{true, false, true}, Przypadek{true, true, false}, Przypadek{false, false, false},
                               Przypadek{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "kopiuje " << p.kopiuje << ", shift " << p.shift);
        OpcjeIni.DodanieKopiuje = p.kopiuje;
        const QString nowy = QStringLiteral("c%1").arg(++numer);
        QString tekst, jm, naglowek, poWpisaniu;
        Currency ilosc, cena;
        QStringList teksty;
        Currency kwota;
        wDokumencie([&](TFDowodWewnetrzny& f) {
            naWiersz(f, QStringLiteral("a"));
            gdyOtwarte<TFPozycjaDowoduWewnetrznego>([&](TFPozycjaDowoduWewnetrznego* i) {
                tekst = i->EArtykul->text();
                jm = i->EJednostkaMiary->text();
                ilosc = i->EIlosc->Kwota();
                cena = i->ECena->Kwota();
                naglowek = i->LName->text();
                i->EArtykul->setText(nowy);
                poWpisaniu = i->LName->text();
                i->EIlosc->UstawKwote(kwotaPozycji("1"));
                i->ECena->UstawKwote(kwotaPozycji("2.5"));
                i->Zatwierdz();
            });
            QTest::mouseClick(f.BInsert, Qt::LeftButton, p.shift ? Qt::ShiftModifier : Qt::NoModifier);
            teksty = kolumna(f.DBGrid, 0);
            kwota = f.Kwota();
        });
        EXPECT_EQ(tekst, p.kopia ? QStringLiteral("a") : QString());
        EXPECT_EQ(jm, p.kopia ? QStringLiteral("kg") : QString());
        EXPECT_EQ(ilosc, p.kopia ? kwotaPozycji("1") : Currency());
        EXPECT_EQ(cena, p.kopia ? kwotaPozycji("10") : Currency());
        EXPECT_EQ(naglowek, tekst);
        EXPECT_EQ(poWpisaniu, nowy);
        EXPECT_EQ(teksty.last(), nowy);
        // 1 x 10.00 + 2 x 3.00 + 1 x 2.50.
        EXPECT_EQ(kwota, kwotaPozycji("18.5"));
    }
    // The document was cancelled each time: its new items went with it.
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_DOWODU_WEWNETRZNEGO where ID_DOWODU_WEWNETRZNEGO = 30")),
              2);
}

// Deleting an item needs the delete right of the item type and asks the
// record operations' question; the document's amount follows.
TEST_P(InternalDocumentItems, DeletingAnItemNeedsItsRightAndItsQuestion)
{
    QStringList odmowa, kody, pytanie, zostaly, poUsunieciu;
    Currency kwota;
    wDokumencie([&](TFDowodWewnetrzny& f) {
        naWiersz(f, QStringLiteral("a"));
        {
            // The rights procedure refuses.
            ProcedureSpy spy;
            spy.fail = true;
            RecordingPresenter komunikaty({IDYES});
            f.BDel->click();
            odmowa = teksty(komunikaty);
            kody = spy.codes;
        }
        zostaly = kolumna(f.DBGrid, 0);
        {
            RecordingPresenter komunikaty({IDYES});
            f.BDel->click();
            pytanie = teksty(komunikaty);
        }
        poUsunieciu = kolumna(f.DBGrid, 0);
        kwota = f.Kwota();
    });
    const QString prawo = KodFormatki(24) + QStringLiteral(".Usu");
    EXPECT_EQ(kody, QStringList{prawo});
    EXPECT_EQ(odmowa, QStringList{KomunikatOdmowy(prawo)});
    EXPECT_EQ(zostaly, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(pytanie, QStringList{QStringLiteral("Czy potwierdzasz usunięcie wybranej pozycji dowodu wewnętrznego ?")});
    EXPECT_EQ(poUsunieciu, QStringList{QStringLiteral("b")});
    EXPECT_EQ(kwota, kwotaPozycji("6"));
    // The document was cancelled: the item it deleted is back with it.
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_DOWODU_WEWNETRZNEGO where ID = 302")), 1);
}

// "Pokaz wlasciwosci zapisu" shows the book entry of a text item that has
// one, and is offered for no other item.
TEST_P(InternalDocumentItems, PropertiesOfTheItemsBookEntry)
{
    exec(QStringLiteral("update RV_DOWOD_WEWNETRZNY set RODZAJ = 2 where ID = 30"));
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KWOTA_ZAPISU) "
                        "values (77, 5, '2024-02-10', 'FV 77', 1000000)"));
    exec(QStringLiteral("update RV_POZYCJA_DOWODU_WEWNETRZNEGO set ID_ZAPISU = 77 where ID = 301"));
    QList<bool> dostepne;
    int typ = 0;
    qint64 id = 0;
    wDokumencie([&](TFDowodWewnetrzny& f) {
        const auto dostepna = [&f] {
            emit f.DBGrid->customContextMenuRequested(QPoint(1, 1));
            const bool d = f.miPokazWlasciwosciDokumentu->isEnabled();
            f.pmWlasciwosciObiektu->close();
            return d;
        };
        naWiersz(f, QStringLiteral("b"));
        dostepne << dostepna();
        naWiersz(f, QStringLiteral("a"));
        dostepne << dostepna();
        f.BIloscCena->click();
        naWiersz(f, QStringLiteral("b"));
        dostepne << dostepna();
        f.BOpisPozycji->click();
        naWiersz(f, QStringLiteral("b"));
        dostepne << dostepna();
        gdyOtwarte<search_ui::TFWlasciwosciObiektuOkno>([&](search_ui::TFWlasciwosciObiektuOkno* o) {
            typ = o->FrWlasciwosciObiektu->TypObiektu();
            id = o->FrWlasciwosciObiektu->IdObiektu();
            o->reject();
        });
        f.miPokazWlasciwosciDokumentu->trigger();
    });
    EXPECT_EQ(dostepne, (QList<bool>{true, false, false, true}));
    EXPECT_EQ(typ, 8);
    EXPECT_EQ(id, 77);
}

// The event is picked in the events list ("Wybierz", also F3); a lump-sum
// firm sees no event group.
TEST_P(InternalDocumentItems, TheEventIsPickedInTheEventsListAndHiddenForALumpSumFirm)
{
    bool widoczna = false;
    QString opis, kolumnaZdarzenia;
    int zdarzenie = 0;
    bool f3 = false;
    wDokumencie([&](TFDowodWewnetrzny& f) {
        widoczna = f.GZdarzenie->isVisibleTo(&f);
        gdyOtwarte<book_ui::TFZdarzenieB>(
            [](book_ui::TFZdarzenieB* b) {
                EXPECT_TRUE(b->DBGrid->LocateId(9));
                b->BSelect->click();
            },
            [](book_ui::TFZdarzenieB* b) { return b->DBGrid->Active(); });
        f.BZdarzenie->click();
        opis = f.EZdarzenie->text();
        kolumnaZdarzenia = f.EKolumna->text();
        zdarzenie = KontekstNowegoDW.IdZdarzenia;
        gdyOtwarte<book_ui::TFZdarzenieB>([&f3](book_ui::TFZdarzenieB* b) {
            f3 = true;
            b->reject();
        });
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_F3);
    });
    EXPECT_TRUE(widoczna);
    EXPECT_EQ(opis, QStringLiteral("Korekta"));
    EXPECT_EQ(kolumnaZdarzenia, QStringLiteral("12"));
    EXPECT_EQ(zdarzenie, 9);
    EXPECT_TRUE(f3);

    AktualnaFirma.IdRodzaju = 3;
    wDokumencie([&](TFDowodWewnetrzny& f) { widoczna = f.GZdarzenie->isVisibleTo(&f); });
    EXPECT_FALSE(widoczna);
}

INSTANTIATE_TEST_SUITE_P(Db, InternalDocumentItems, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
