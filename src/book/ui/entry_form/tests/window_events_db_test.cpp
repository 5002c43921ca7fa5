// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window's business events and automatic postings through the
// dispatcher on both engines, rows read back: the event button (the list of
// type 12 not here yet; a counterparty's default event applied, one of an
// inactive rate dropped with its message), a copy taking its source's
// classifications of active groups, a "Defaults" record filling the new
// entry and its counterparty, one of the wrong kind refused with nothing
// saved, an internal document of the old column 12 arriving without a
// column, and the monthly art. 24d run ending in its consequence entry
// (STATUS bit 4) after the internal document is saved with "Zaksieguj".
#include "app/registration_windows.h"
#include "book/art24d/art24d_run.h"
#include "book/entry_form/entry_form_state.h"
#include "book/entry_form/events/automatic_posting.h"
#include "book/entry_form/events/business_event.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "book_ui/entry_form/entry_window.h"
#include "book_ui/events/event_windows.h"
#include "entry_window_fixture.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "support/when_modal.h"
#include "vat_ui/vat_line_frame.h"
#include "vehicles_ui/internal_document_form.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace qx::test {
namespace window_events {
namespace {

using namespace qx::book_ui;

constexpr int Firma = 3;

qlonglong surowa(const char* t)
{
    return Currency::parse(QString::fromLatin1(t))->raw();
}

void wpiszTekst(QLineEdit* e, const QString& tekst)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, tekst);
}

// A "Defaults" record of 88 empty elements.
QVariantList pusteDomyslne()
{
    return QVariantList(88);
}

void zapiszOkno(QDialog* f, QAbstractButton* ok)
{
    ok->click();
    if (f->isVisible()) {
        ADD_FAILURE() << "the form stayed open";
        f->done(QDialog::Rejected);
    }
}

class EntryWindowEvents : public entry_window_fixture::OknoZapisuDbTest {
protected:
    void SetUp() override
    {
        OknoZapisuDbTest::SetUp();
        qx::book::ZdarzenieKontrahentaDoZastosowania = 0;
    }
    void TearDown() override
    {
        qx::book::ZdarzenieKontrahentaDoZastosowania = 0;
        KontekstNowegoDW.Wyczysc();
        OknoZapisuDbTest::TearDown();
    }
    qx::db::Connection& edit() { return db().connection(qx::db::LogicalConnection::Edit); }
    void firma(const QDate& miesiac = QDate(2024, 3, 1))
    {
        przygotujFirme(1, miesiac);
        exec(QStringLiteral("exec RV_UzupelnijStawkiVAT ?"), {Firma});
        exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES "
                            "(1, 'Aktywna', 3, 1), (2, 'Nieaktywna', 3, 0)"));
        exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) VALUES "
                            "(101, 1, 'Handel'), (102, 2, 'Stara')"));
    }
    void zdarzenie(int id, const char* opis, int kolumna, const QVariant& typVat, const char* stawka, int termin)
    {
        exec(QStringLiteral("INSERT INTO RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, KOLUMNA, TYP_VAT, STAWKA_VAT, "
                            "KOREKTA, ODLICZENIE_VAT, NETTOBRUTTO, NIE_ROZLICZAJ, TERMIN) "
                            "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?)"),
             {id, Firma, QString::fromUtf8(opis), kolumna, typVat, QString::fromLatin1(stawka), termin});
    }
    QList<int> klasyfikacje(const QString& id)
    {
        QList<int> k;
        auto r = edit().exec(QStringLiteral("SELECT ID_KLASYFIKACJI FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = ? "
                                            "ORDER BY ID_KLASYFIKACJI"),
                             qx::db::Params(QVariantList{id.toInt()}));
        for (; !r.eof(); r.next())
            k << r.value(0).toInt();
        return k;
    }
    QVariant pole(const char* kolumna, const QString& warunek)
    {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(kolumna) + QStringLiteral(" FROM RV_ZAPIS WHERE ")
                      + warunek);
    }
    QString dodaj() { return AddRecord(*dm, 8, nullptr, &dm->EditCommand, true, true); }
};

TEST_P(EntryWindowEvents, TheEventButtonOpensTheEventsListOrAppliesTheCounterpartysEvent)
{
    firma();
    zdarzenie(5, "Zakup towaru", 10, 4, "23", 14);
    exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZDARZENIA (ID, ID_KLASYFIKACJI) VALUES (5, -7), (5, 101), (5, 102)"));
    QString opisPrzed, opis, kolumna, typ, stawka;
    int termin = -1;
    QList<RecordedMessage> komunikaty;
    RecordingPresenter p({IDYES, IDYES, IDYES});
    bool lista = false;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        // Without a counterparty's event the button picks from the events
        // list; leaving it changes nothing.
        gdyOtwarte<qx::book_ui::TFZdarzenieB>([&](qx::book_ui::TFZdarzenieB* b) {
            lista = true;
            b->reject();
        });
        f->BZdarzenie->click();
        opisPrzed = f->EOpis->text();
        komunikaty = p.messages();
        qx::book::ZdarzenieKontrahentaDoZastosowania = 5;
        f->BZdarzenie->click();
        opis = f->EOpis->text();
        kolumna = f->CKolumna->currentText();
        typ = f->CTypVAT->currentText();
        stawka = f->CStawkaVAT->currentText();
        termin = f->ETermin->value();
        wpiszTekst(f->ENumerDowodu, QStringLiteral("FZ/5"));
        wpiszTekst(f->FrMainLiniaVAT->ENetto, QStringLiteral("100"));
        zapiszOkno(f, f->BOK);
    });
    const QString id = dodaj();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(lista);
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_TRUE(opisPrzed.isEmpty());
    EXPECT_EQ(qx::book::ZdarzenieKontrahentaDoZastosowania, 0);
    EXPECT_EQ(opis, QStringLiteral("Zakup towaru"));
    EXPECT_EQ(kolumna, QStringLiteral("10 - zakup towarów"));
    EXPECT_EQ(typ, QStringLiteral("Zakup krajowy"));
    EXPECT_EQ(stawka, QStringLiteral("23 %"));
    EXPECT_EQ(termin, 14);
    const QString w = QStringLiteral("ID = ") + id;
    EXPECT_EQ(pole("OPIS_ZDARZENIA", w).toString(), QStringLiteral("Zakup towaru"));
    EXPECT_EQ(pole("KOLUMNA", w).toInt(), 10);
    EXPECT_EQ(pole("TYP_VAT", w).toInt(), 4);
    EXPECT_EQ(pole("N23", w).toLongLong(), surowa("100.00"));
    // The classifications of the inactive group stay behind.
    EXPECT_EQ(klasyfikacje(id), (QList<int>{-7, 101}));
}

TEST_P(EntryWindowEvents, ACounterpartysDefaultEventOfAnInactiveRateIsDropped)
{
    firma();
    zdarzenie(6, "Zakup rolny", 10, 4, "12", 0);
    zdarzenie(7, "Zakup usług", 14, 4, "8", 21);
    QString opisPo, opisDrugi;
    int pozostale = -1;
    QList<RecordedMessage> komunikaty;
    RecordingPresenter p;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        f->FrKontrahent->IdDomyslnegoZdarzenia = 6;
        f->ZastosujZdarzenieKontrahenta();
        opisPo = f->EOpis->text();
        pozostale = f->FrKontrahent->IdDomyslnegoZdarzenia;
        komunikaty = p.messages();
        f->FrKontrahent->IdDomyslnegoZdarzenia = 7;
        f->ZastosujZdarzenieKontrahenta();
        opisDrugi = f->EOpis->text();
        f->QDialog::done(QDialog::Rejected);
    });
    dodaj();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].text, qx::book::TekstStawkiZdarzeniaKontrahentaNieaktywnej());
    EXPECT_EQ(komunikaty[0].caption, QStringLiteral("Błąd!"));
    EXPECT_TRUE(opisPo.isEmpty());
    EXPECT_EQ(pozostale, 0);
    EXPECT_EQ(opisDrugi, QStringLiteral("Zakup usług"));
}

TEST_P(EntryWindowEvents, ACopyTakesTheSourcesClassificationsOfActiveGroups)
{
    firma();
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, KOLUMNA, KWOTA_ZAPISU, "
                        "OPIS_ZDARZENIA, RENUMERUJ) VALUES (700, 3, ?, 'FZ/700', 2, 10, ?, 'Zakup towaru', 1)"),
         {QDate(2024, 3, 4), surowa("50.00")});
    exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (700, -7), (700, 101), "
                        "(700, 102)"));
    const auto* fabryka = ObjectTypeRegistry::instance().editForm(8);
    ASSERT_TRUE(fabryka);
    auto* f = dynamic_cast<TFZapisKPVat*>((*fabryka)(nullptr));
    ASSERT_TRUE(f);
    QString tytul, opis;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* okno) {
        tytul = okno->windowTitle();
        opis = okno->EOpis->text();
        wpiszTekst(okno->ENumerDowodu, QStringLiteral("FZ/701"));
        const int stawka = okno->CStawkaVAT->findText(QStringLiteral("23 %"));
        okno->CStawkaVAT->setCurrentIndex(stawka);
        emit okno->CStawkaVAT->activated(stawka);
        wpiszTekst(okno->FrMainLiniaVAT->ENetto, QStringLiteral("60"));
        zapiszOkno(okno, okno->BOK);
    });
    RecordingPresenter p({IDYES, IDYES, IDYES});
    auto& c = edit();
    c.begin();
    TDataSet zrodlo;
    zrodlo.Attach(c.exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 700")));
    int kontekst = -1, nawigacja = 0;
    const QString id = f->Execute(1, &zrodlo, &dm->EditCommand, true, kontekst, nawigacja);
    c.commit();
    for (const RecordedMessage& m : p.messages())
        EXPECT_EQ(m.text, QStringLiteral("Nie wybrano kontrahenta z kartoteki kontrahentów !"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_NE(id, QStringLiteral("700"));
    EXPECT_EQ(tytul, QStringLiteral("Dodawanie nowego zapisu"));
    EXPECT_EQ(opis, QStringLiteral("Zakup towaru"));
    EXPECT_EQ(klasyfikacje(id), (QList<int>{-7, 101}));
    EXPECT_EQ(klasyfikacje(QStringLiteral("700")), (QList<int>{-7, 101, 102}));
}

TEST_P(EntryWindowEvents, DefaultsOfTheWrongKindAreRefusedAndNothingIsSaved)
{
    firma();
    QVariantList d = pusteDomyslne();
    d[13] = QStringLiteral("Import");
    d[17] = QStringLiteral("nie data");
    TListaParametrow::Dodaj(QStringLiteral("Defaults"), d);
    // Should the form open after all, it is noted and closed.
    bool otwarte = false;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&otwarte] {
        if (auto* f = dynamic_cast<TFZapisKPVat*>(QApplication::activeModalWidget())) {
            otwarte = true;
            f->QDialog::done(QDialog::Rejected);
        }
    });
    straz.start(20);
    RecordingPresenter p;
    QString id;
    try {
        id = dodaj();
    } catch (const qx::EMessOut& e) {
        // The opener shows the refusal.
        PokazKomunikat(e.message(), e.Caption, e.Flags);
    }
    straz.stop();
    EXPECT_TRUE(id.isEmpty());
    EXPECT_FALSE(otwarte);
    bool pokazany = false;
    for (const RecordedMessage& m : p.messages())
        pokazany = pokazany || m.text == qx::book::TekstBlednegoElementuDomyslnych(17, QStringLiteral("data"));
    EXPECT_TRUE(pokazany);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")).toInt(), 0);
}

TEST_P(EntryWindowEvents, DefaultsFillTheNewEntryAndItsCounterparty)
{
    firma();
    exec(QStringLiteral("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, NAZWA, KONTRAHENTUE) VALUES (61, 'Hurtownia', 0)"));
    QVariantList d = pusteDomyslne();
    d[8] = 61;
    d[9] = QStringLiteral("K");
    d[11] = QStringLiteral("Hurtownia");
    d[13] = QStringLiteral("Zakup z importu");
    d[16] = QStringLiteral("z");
    d[17] = QDate(2024, 3, 8);
    d[23] = QStringLiteral("FZ/61");
    d[24] = 4;
    d[41] = 10;
    d[73] = 200.0;
    d[74] = 16.0;
    TListaParametrow::Dodaj(QStringLiteral("Defaults"), d);
    QString opis, numer, kolumna, nazwa;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        opis = f->EOpis->text();
        numer = f->ENumerDowodu->text();
        kolumna = f->CKolumna->currentText();
        nazwa = f->FrKontrahent->ENazwa->text();
        zapiszOkno(f, f->BOK);
    });
    RecordingPresenter p({IDYES, IDYES, IDYES});
    const QString id = dodaj();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(opis, QStringLiteral("Zakup z importu"));
    EXPECT_EQ(numer, QStringLiteral("FZ/61"));
    EXPECT_EQ(kolumna, QStringLiteral("10 - zakup towarów"));
    EXPECT_EQ(nazwa, QStringLiteral("Hurtownia"));
    const QString w = QStringLiteral("ID = ") + id;
    EXPECT_EQ(pole("ID_KONTRAHENTA", w).toInt(), 61);
    EXPECT_EQ(pole("DATA_ZAPISU", w).toDate(), QDate(2024, 3, 8));
    EXPECT_EQ(pole("N8", w).toLongLong(), surowa("200.00"));
    EXPECT_EQ(pole("V8", w).toLongLong(), surowa("16.00"));
    EXPECT_EQ(pole("TYP_VAT", w).toInt(), 4);
}

TEST_P(EntryWindowEvents, TheMonthlyArt24dRunEndsInItsConsequenceEntry)
{
    firma(QDate(2013, 3, 1));
    AktualnaFirma.IdRodzaju = 1;
    // The write-off event of the firm's booking parameters: column 14,
    // "13 - pozostałe koszty" of the 2007 layout.
    zdarzenie(70, "Wyksięgowanie art. 24d", 14, 0, "?", 0);
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DANE_FIRMY WHERE ID = 3")).toInt() == 0)
        exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID) VALUES (3)"));
    exec(QStringLiteral("UPDATE RV_DANE_FIRMY SET ID_ZDARZENIA_WKOSZTY = 70 WHERE ID = 3"));
    // A cost of January due on 1 February and unpaid; March's own costs,
    // paid at once, cover its write-off.
    const auto koszt = [this](int id, const QDate& data, const QDate& platnosc) {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_PLATNOSCI, NR_DOKUMENTU, KIERUNEK, "
                            "KOLUMNA, WARTOSC, WARTOSC_KOLUMNY1, KWOTA_ZAPISU, POZOSTALO, RENUMERUJ) "
                            "VALUES (?, 3, ?, ?, ?, 2, 10, ?, ?, ?, ?, 1)"),
             {id, data, platnosc, QStringLiteral("FV/%1").arg(id), surowa("1000.00"), surowa("1000.00"),
              surowa("1000.00"), surowa("1000.00")});
    };
    koszt(2, QDate(2013, 1, 15), QDate(2013, 2, 1));
    koszt(3, QDate(2013, 3, 5), QDate(2013, 3, 5));
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, ID_TYPU, "
                        "KWOTA) VALUES (900, 3, 'WB/900', ?, 1, ?)"),
         {QDate(2013, 3, 5), surowa("1000.00")});
    exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                        "VALUES (901, 3, 900, 3, ?, 0)"),
         {surowa("1000.00")});
    const auto doKorekty = [this] {
        auto r = edit().exec(QStringLiteral("exec RV_CzySaZapisyDoWyksiegowania ?, ?, 2"),
                             qx::db::Params(QVariantList{Firma, QDate(2013, 3, 31)}));
        QList<QPair<int, qlonglong>> w;
        for (; !r.eof(); r.next())
            w << qMakePair(r.value(QStringLiteral("ID_ZAPISU")).toInt(),
                           r.value(QStringLiteral("KorektaBiezaca")).toLongLong());
        return w;
    };
    ASSERT_EQ(doKorekty(), (QList<QPair<int, qlonglong>>{{2, -surowa("1000.00")}}));

    bool zaksieguj = false;
    QString kolumna, typ, uwagi, numer;
    gdyOtwarte<qx::vehicles_ui::TFDowodWewnetrzny>([&](qx::vehicles_ui::TFDowodWewnetrzny* d) {
        zaksieguj = d->CKsieguj->isChecked();
        d->ENumer->setText(QStringLiteral("DW/1/2013"));
        // The book-entry form opens once the document is saved.
        gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
            kolumna = f->CKolumna->currentText();
            typ = f->CTypVAT->currentText();
            uwagi = f->EUwagi->text();
            numer = f->ENumerDowodu->text();
            zapiszOkno(f, f->BOK);
        });
        zapiszOkno(d, d->BOK);
    });
    RecordingPresenter p({IDYES, IDYES, IDYES, IDYES});
    qx::book::WykonajWyksiegowania24d(&dm->EditCommand, QDate(2013, 3, 31));
    // The entry's checks ask only for the missing counterparty.
    for (const RecordedMessage& m : p.messages())
        EXPECT_EQ(m.text, QStringLiteral("Nie wybrano kontrahenta z kartoteki kontrahentów !"));
    EXPECT_TRUE(zaksieguj);
    EXPECT_EQ(kolumna, QStringLiteral("13 - pozostałe koszty"));
    EXPECT_EQ(typ, QStringLiteral("Brak"));
    EXPECT_EQ(numer, QStringLiteral("DW/1/2013"));
    const QString dzis = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"));
    EXPECT_EQ(uwagi, QStringLiteral("Zapis wprowadzono dn. ") + dzis);

    const int dowod = scalar(QStringLiteral("SELECT ID FROM RV_DOWOD_WEWNETRZNY WHERE NUMER = 'DW/1/2013'")).toInt();
    ASSERT_GT(dowod, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZAKSIEGOWANY FROM RV_DOWOD_WEWNETRZNY WHERE ID = %1").arg(dowod)).toInt(), 1);
    const QString w = QStringLiteral("IDDWROZLICZAJACEGO = %1").arg(dowod);
    ASSERT_EQ(pole("COUNT(*)", w).toInt(), 1);
    EXPECT_EQ(pole("STATUS", w).toInt() & 16, 16);
    EXPECT_EQ(pole("KOLUMNA", w).toInt(), 14);
    EXPECT_EQ(pole("KWOTA_ZAPISU", w).toLongLong(), -surowa("1000.00"));
    EXPECT_EQ(pole("TYP_VAT", w).toInt(), 0);
    EXPECT_EQ(pole("NIEDRUKUJUWAG", w).toInt(), 1);
    EXPECT_EQ(pole("DATA_ZAPISU", w).toDate(), QDate(2013, 3, 31));
    // The month is settled: no entry's current correction is left.
    EXPECT_TRUE(doKorekty().isEmpty());
}

TEST_P(EntryWindowEvents, AnInternalDocumentOfAColumnTheNewLayoutLacksArrivesWithoutOne)
{
    firma(QDate(2013, 3, 1));
    // Stored 12: "koszty reprezentacji i reklamy" of the layout before 2007.
    zdarzenie(71, "Reklama", 12, 0, "?", 0);
    int indeks = 0;
    QString opis;
    gdyOtwarte<qx::vehicles_ui::TFDowodWewnetrzny>([&](qx::vehicles_ui::TFDowodWewnetrzny* d) {
        d->ENumer->setText(QStringLiteral("DW/7/2013"));
        // "Wybierz" picks the event in the events list.
        gdyOtwarte<qx::book_ui::TFZdarzenieB>(
            [](qx::book_ui::TFZdarzenieB* b) {
                EXPECT_TRUE(b->DBGrid->LocateId(71));
                b->BSelect->click();
            },
            [](qx::book_ui::TFZdarzenieB* b) { return b->DBGrid->Active(); });
        d->BZdarzenie->click();
        d->CKsieguj->setChecked(true);
        gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
            indeks = f->CKolumna->currentIndex();
            opis = f->EOpis->text();
            f->QDialog::done(QDialog::Rejected);
        });
        zapiszOkno(d, d->BOK);
    });
    // A prepared document names its source.
    KontekstNowegoDW.IdZrodla = 1;
    RecordingPresenter p;
    const QString dowod = AddRecordSimple(*dm, 23, nullptr, &dm->EditCommand, true, 0, true);
    ASSERT_FALSE(dowod.isEmpty());
    // The form warns when the event is picked, the booking when it starts.
    ASSERT_GE(p.messages().size(), 2);
    EXPECT_EQ(p.messages()[0].text, QStringLiteral("Wybrane zdarzenie gospodarcze przypisane jest do kolumny, która "
                                                   "już nie istnieje w nowym wzorze KPiR!"));
    EXPECT_EQ(p.messages()[1].text, QStringLiteral("To zdarzenie gospodarcze jest przypisane do kolumny, która nie "
                                                   "istnieje w nowym wzorze KPiR. Wybierz inną kolumnę."));
    EXPECT_EQ(indeks, -1);
    EXPECT_EQ(opis, QStringLiteral("Reklama"));
    // The entry was cancelled: the document stays unbooked.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZAKSIEGOWANY FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {dowod.toInt()})
                  .toInt(),
              0);
}

INSTANTIATE_TEST_SUITE_P(Engines, EntryWindowEvents, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace window_events
} // namespace qx::test
