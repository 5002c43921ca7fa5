// SPDX-License-Identifier: GPL-3.0-or-later
// The firm's and the owner's ZUS settlement from the menu on each engine:
// the checks in their order, the file "Rozl_yyyymmdd" written CR LF, the
// internal document's lines in their order with the booking rules, and the
// stops that leave no file and no document behind.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/dispatch/special_forms.h"
#include "owners_ui/zus_settlement_ui.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "vehicles/internal_documents.h"
#include "vehicles_ui/internal_document_form.h"
#include "core/common/formatter.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace qx::test {
namespace zus_settlement_ui_db_test {
namespace {

using namespace qx::owners_ui;
using owners::KwotyRozliczeniaZUS;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class ZusSettlementMenu : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        enterFirm(3);
        AktualnyMiesiac = QDate(2010, 3, 1);
        AktualnyKoniecMiesiaca = QDate(2010, 3, 31);
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.KatalogDokumentow = katalog.path();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA) VALUES (3, 'Zeta', 'Zeta sp. j.')"));
        exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, TYP_KSIEGOWANIA_PLAC, ID_ZDARZENIA_ZUS) VALUES (3, 2, 17)"));
        exec(QStringLiteral("INSERT INTO RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA) VALUES (17, 'Składki ZUS', 13)"));
        // The test's rates in place of those a new database holds.
        exec(QStringLiteral("DELETE FROM RV_STAWKA_ZUS"));
        exec(QStringLiteral("INSERT INTO RV_STAWKA_ZUS (ID, DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, "
                            "CHOROBOWE, WYPADKOWE, ZDROWOTNE_P, FP, FGSP, PLACA_MINIMALNA) VALUES "
                            "(1, '2010-01-01', 195200, 45000, 15000, 24500, 18000, 90000, 24500, 1000, 13170000)"));
        exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1) VALUES (1, 3, 'Adamska', "
                            "'Ewa')"));
        exec(QStringLiteral("INSERT INTO RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                            "RACHUNEK_DATA, OEMERYTALNE, PUER, SEP, SEU) VALUES (1, 0, 2, 1, '2010-03-15', 1, 40000000, "
                            "3904000, 3904000)"));
        WyborPlikuRozliczenia = [this](QWidget*, const QString& p) {
            proponowane << p;
            return wybrany;
        };
        // The program's own internal-document form (type 23) opens on the
        // hand-over: what it shows is read, then it is saved without booking
        // or cancelled.
        QObject::connect(&straz, &QTimer::timeout, [this] {
            auto* f = dynamic_cast<vehicles_ui::TFDowodWewnetrzny*>(QApplication::activeModalWidget());
            if (!f || !f->isVisible() || f == widziany)
                return;
            widziany = f;
            ++otwarcia;
            linie.clear();
            // The grid lists the items by their text; its last column gives
            // the order in which the settlement wrote them.
            QList<std::pair<qlonglong, TPozycjeOpis>> wiersze;
            const int kolejnosc = f->DBGrid->columnCount() - 1;
            for (int r = 0; r < f->DBGrid->rowCount(); ++r)
                wiersze.append({f->DBGrid->item(r, kolejnosc)->text().toLongLong(),
                                TPozycjeOpis{f->DBGrid->item(r, 0)->text(),
                                             ParsujKwote(f->DBGrid->item(r, 1)->text()).value_or(Currency()), 0}});
            std::stable_sort(wiersze.begin(), wiersze.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& w : wiersze)
                linie.append(w.second);
            naglowek = f->EOpis1->text();
            zrodlo = f->CZrodlo->currentData().toInt();
            zdarzenie = KontekstNowegoDW.IdZdarzenia;
            opisPozycji = f->BOpisPozycji->isChecked();
            ksieguj = f->CKsieguj->isChecked();
            tytul = f->windowTitle();
            idDowodu = f->PobierzIdObiektu();
            if (zapisz) {
                f->CKsieguj->setChecked(false);
                f->Zatwierdz();
            } else {
                f->done(mrCancel);
            }
        });
        straz.start(10);
    }
    void TearDown() override
    {
        straz.stop();
        WyborPlikuRozliczenia = {};
        KontekstNowegoDW.Wyczysc();
        RightsDbTest::TearDown();
    }
    QStringList opisy() const
    {
        QStringList s;
        for (const TPozycjeOpis& p : linie)
            s << p.Opis;
        return s;
    }
    QTemporaryDir katalog;
    QString wybrany;
    QStringList proponowane;
    QTimer straz;
    QPointer<QWidget> widziany;
    bool zapisz = false;
    int otwarcia = 0;
    QList<TPozycjeOpis> linie;
    QString naglowek;
    QString tytul;
    int zrodlo = 0;
    int zdarzenie = 0;
    int idDowodu = 0;
    bool opisPozycji = false;
    bool ksieguj = false;
};

TEST_P(ZusSettlementMenu, FirmWithoutOwnersWritesTheFileAndBooks)
{
    wybrany = QDir(katalog.path()).filePath(QStringLiteral("Rozl_20100301.KDU"));
    zapisz = true;
    RecordingPresenter komunikaty;
    mRozliczenieZUSFirmyClick();
    // The one message says where the file went.
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, OpisPlikuRozliczenia(QDir::toNativeSeparators(wybrany)));
    EXPECT_TRUE(komunikaty.messages()[0].text.contains(QDir::toNativeSeparators(wybrany)));
    EXPECT_EQ(proponowane, QStringList{QDir(katalog.path()).filePath(QStringLiteral("Rozl_20100301"))});
    QFile plik(wybrany);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray tresc = plik.readAll();
    EXPECT_TRUE(tresc.contains("<ZUSDRA"));
    EXPECT_EQ(tresc.count("\r\n"), tresc.count("\n"));
    EXPECT_EQ(otwarcia, 1);
    EXPECT_EQ(naglowek, QStringLiteral("Składki ZUS za miesiąc: marzec 2010"));
    // The built-in source of the ZUS settlement.
    EXPECT_EQ(zrodlo, 4);
    EXPECT_EQ(opisy(), (QStringList{QStringLiteral("Emerytalne pracowników (ubezpieczony)"),
                                    QStringLiteral("Emerytalne pracowników (płatnik)"), QStringLiteral("FP pracowników"),
                                    QStringLiteral("FGŚP")}));
    EXPECT_EQ(zdarzenie, 17);
    EXPECT_EQ(tytul, QStringLiteral("Dodawanie Dowodu Wewnętrznego"));
    // Saved: the internal document of the firm with the contributions'
    // items in their order.
    ASSERT_GT(idDowodu, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_FIRMY FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {idDowodu}).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_ZRODLA FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {idDowodu}).toInt(), 4);
    QStringList zapisane;
    for (auto r = dm->EditConnection.Physical().exec(
             QStringLiteral("SELECT TEKST FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ? ORDER BY ID"),
             qx::db::Params(QVariantList{idDowodu}));
         !r.eof(); r.next())
        zapisane << r.value(0).toString();
    EXPECT_EQ(zapisane, opisy());
}

// An owner settled with the firm: the closing message says that his
// deduction registers are his own to fill and in which window.
TEST_P(ZusSettlementMenu, FirmSettlingAnOwnerSaysWhereHisDeductionsGo)
{
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ROZLICZAJ_ZUS, SPOSOB_ROZLICZANIA_ZUS, "
                        "ID_FIRMY_POWIAZANEJ, EMERYTALNE) VALUES (10, 'Nowak', 'Jan', 1, 2, 3, 1)"));
    exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                        "CHOROBOWE_MAX) VALUES (0, '2010-01-01', 20000000, 20000000, 50000000)"));
    RecordingPresenter komunikaty;
    mRozliczenieZUSFirmyClick();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Składki właścicieli rozliczanych z firmą nie trafiają do ich ewidencji odliczeń. "
                             "Właściciel, który odlicza je od dochodu, wpisuje je w swoim kontekście w oknie „Osoba → "
                             "Składniki formularza zaliczki na podatek dochodowy”; tych składek nie księguje się wtedy "
                             "w koszty."));
    EXPECT_TRUE(opisy().contains(QStringLiteral("Emerytalne właścicieli")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_EWIDENCJI")).toInt(), 0);
}

TEST_P(ZusSettlementMenu, CancelledDialogStillBooksAndLumpSumFirmOnlyGetsTheFile)
{
    mRozliczenieZUSFirmyClick();
    EXPECT_EQ(otwarcia, 1);
    EXPECT_TRUE(QDir(katalog.path()).entryList(QDir::Files).isEmpty());

    AktualnaFirma.IdRodzaju = 2;
    exec(QStringLiteral("DELETE FROM RV_DANE_FIRMY"));
    wybrany = QDir(katalog.path()).filePath(QStringLiteral("Rozl_20100301.KDU"));
    zapisz = true;
    RecordingPresenter komunikaty;
    mRozliczenieZUSFirmyClick();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, OpisPlikuRozliczenia(QDir::toNativeSeparators(wybrany)));
    EXPECT_EQ(otwarcia, 1);
    EXPECT_TRUE(QFile::exists(wybrany));
}

TEST_P(ZusSettlementMenu, StopsLeaveNothingBehind)
{
    struct Przypadek {
        const char* opis;
        const char* sql;
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"an owner settled through the firm needs standard bases",
         "INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ROZLICZAJ_ZUS, SPOSOB_ROZLICZANIA_ZUS, "
         "ID_FIRMY_POWIAZANEJ) VALUES (10, 'Nowak', 'Jan', 1, 2, 3)",
         QStringLiteral("Wypełnij podstawy ZUS (standardowe) dla obowiązującego okresu !\nOperacja ta jest "
                        "dokonywana w kontekście udziałowca.")},
        {"bases dated after the first day do not count",
         "INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, CHOROBOWE_MAX) "
         "VALUES (0, '2010-03-02', 1, 1, 1)",
         QStringLiteral("Wypełnij podstawy ZUS (standardowe) dla obowiązującego okresu !\nOperacja ta jest "
                        "dokonywana w kontekście udziałowca.")},
        {"no business event", "DELETE FROM RV_UDZIALOWIEC", QString()},
        {"nothing settled", "DELETE FROM RV_POZYCJA_LISTY_PLAC", QStringLiteral("Brak danych rozliczeniowych")},
    };
    wybrany = QDir(katalog.path()).filePath(QStringLiteral("Rozl_20100301.KDU"));
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        exec(QString::fromUtf8(p.sql));
        if (p.komunikat.isEmpty()) {
            exec(QStringLiteral("UPDATE RV_DANE_FIRMY SET ID_ZDARZENIA_ZUS = 0"));
            RecordingPresenter komunikaty;
            mRozliczenieZUSFirmyClick();
            ASSERT_EQ(komunikaty.messages().size(), 1);
            EXPECT_EQ(komunikaty.messages()[0].text,
                      QStringLiteral("Zdefiniuj zdarzenie dla księgowania ZUS w konfiguracji !"));
            exec(QStringLiteral("UPDATE RV_DANE_FIRMY SET ID_ZDARZENIA_ZUS = 17"));
            continue;
        }
        RecordingPresenter komunikaty;
        mRozliczenieZUSFirmyClick();
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].text, p.komunikat);
        EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga !"));
    }
    EXPECT_EQ(otwarcia, 0);
    EXPECT_TRUE(proponowane.isEmpty());
    EXPECT_FALSE(QFile::exists(wybrany));
}

TEST_P(ZusSettlementMenu, BookingRulesOfTheElements)
{
    KwotyRozliczeniaZUS k{};
    for (int e = 3; e <= 18; ++e)
        k[e] = zl("1.00");
    k[8] = zl("-0.01");
    k[9] = Currency::fromRaw(1);
    k[14] = zl("50.00");
    KsiegujSkladkiZUS(k, 1, QDate(2010, 3, 1), 17);
    EXPECT_EQ(opisy(), (QStringList{QStringLiteral("Emerytalne pracowników (płatnik)"),
                                    QStringLiteral("Rentowe pracowników (płatnik)"),
                                    QStringLiteral("Wypadkowe pracowników (płatnik)"),
                                    QStringLiteral("Chorobowe pracowników (płatnik)"), QStringLiteral("FP pracowników"),
                                    QStringLiteral("FGŚP"), QStringLiteral("Rentowe właścicieli"),
                                    QStringLiteral("Chorobowe właścicieli"), QStringLiteral("Wypadkowe właścicieli"),
                                    QStringLiteral("FP właścicieli")}));
    EXPECT_EQ(linie[3].Kwota, zl("-0.01"));
    KsiegujSkladkiZUS(k, 2, QDate(2010, 3, 1), 17);
    ASSERT_EQ(linie.size(), 14);
    EXPECT_EQ(linie[0].Opis, QStringLiteral("Emerytalne pracowników (ubezpieczony)"));
    EXPECT_EQ(linie[3].Opis, QStringLiteral("Wypadkowe pracowników (ubezpieczony)"));
    EXPECT_TRUE(opisPozycji);
    EXPECT_TRUE(ksieguj);
}

// Leftovers of an interrupted hand-over never reach the document; the
// editor's store keeps apostrophes and negative amounts as they are.
TEST_P(ZusSettlementMenu, HandOverStartsEmptyAndStoresTextsAsTheyAre)
{
    KontekstNowegoDW.MyCreator.ListaOpisow = {TPozycjeOpis{QStringLiteral("stare"), zl("9.99"), 3}};
    KwotyRozliczeniaZUS k{};
    k[3] = zl("-0.01");
    KsiegujSkladkiZUS(k, 2, QDate(2010, 3, 1), 17);
    ASSERT_EQ(opisy(), QStringList{QStringLiteral("Emerytalne pracowników (płatnik)")});

    exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY) VALUES (7, 3)"));
    KontekstNowegoDW.MyCreator.ListaOpisow = {TPozycjeOpis{QStringLiteral("Składki 'ZUS'; --"), zl("-0.01"), 0}};
    EXPECT_EQ(vehicles::ZapiszPozycjeZKontekstu(dm->EditConnection.Physical(), 7, KontekstNowegoDW), zl("-0.01"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TEKST FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = 7")).toString(),
              QStringLiteral("Składki 'ZUS'; --"));
    EXPECT_TRUE(KontekstNowegoDW.MyCreator.ListaOpisow.isEmpty());
}

TEST_P(ZusSettlementMenu, OwnerSettlementChecks)
{
    // The test's own standard bases in place of the new database's.
    exec(QStringLiteral("DELETE FROM RV_PODSTAWA_ZUS_UDZIALOWCA"));
    enterOwner(10);
    AktualnyUdzialowiec.KatalogDokumentow = katalog.path();
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA) VALUES (4, 'Alfa', 'Alfa SA')"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ROZLICZAJ_ZUS, SPOSOB_ROZLICZANIA_ZUS, "
                        "ID_FIRMY_POWIAZANEJ, EMERYTALNE) VALUES (10, 'Nowak', 'Jan', 1, 2, 4, 1)"));
    auto komunikat = [] {
        RecordingPresenter komunikaty;
        mRozliczenieZUSUdzialowcaClick();
        return komunikaty.messages().isEmpty() ? QString() : komunikaty.messages().constLast().text;
    };
    EXPECT_EQ(komunikat(),
              QStringLiteral("Wypełnij wartości podstaw ubezpieczeń społecznych i zdrowotnych dla udziałowców."));
    exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                        "CHOROBOWE_MAX) VALUES (0, '2010-04-01', 1, 1, 1)"));
    EXPECT_EQ(komunikat(), QStringLiteral("Wypełnij podstawy ZUS (standardowe) dla obowiązującego okresu !"));
    exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                        "CHOROBOWE_MAX) VALUES (0, '2010-01-01', 20000000, 20000000, 50000000)"));
    EXPECT_EQ(komunikat(), QStringLiteral("Ten udziałowiec rozlicza ZUS razem z firmą o nazwie :\n'Alfa SA'.\nAby ją "
                                          "rozliczyć należy wejść do jej kontekstu."));
    wybrany = QDir(katalog.path()).filePath(QStringLiteral("Rozl_20100301.KDU"));
    exec(QStringLiteral("UPDATE RV_UDZIALOWIEC SET SPOSOB_ROZLICZANIA_ZUS = 1"));
    EXPECT_TRUE(komunikat().startsWith(OpisPlikuRozliczenia(QDir::toNativeSeparators(wybrany))));
    EXPECT_TRUE(QFile::exists(wybrany));
    QFile::remove(wybrany);
    // Only Z rows with a linked firm: nothing left to refuse.
    exec(QStringLiteral("UPDATE RV_UDZIALOWIEC SET ROZLICZAJ_ZUS = 0, SPOSOB_ROZLICZANIA_ZUS = 2"));
    exec(QStringLiteral("INSERT INTO RV_PLATNIK_ZDROWOTNEGO (ID_UDZIALOWCA, ID_FIRMY, KROTNOSC_ZDROWOTNEGO) VALUES "
                        "(10, 4, 1)"));
    EXPECT_TRUE(komunikat().startsWith(OpisPlikuRozliczenia(QDir::toNativeSeparators(wybrany))));
    EXPECT_TRUE(QFile::exists(wybrany));
    EXPECT_EQ(otwarcia, 0);
    exec(QStringLiteral("DELETE FROM RV_PLATNIK_ZDROWOTNEGO"));
    EXPECT_EQ(komunikat(), QStringLiteral("Ten udziałowiec nie ma uaktywnionej opcji rozliczania ZUS"));
}

// The owner's settlement from the menu with the program's own save box: it
// starts in the documents folder (never the working folder) with the
// month's name, the file goes where the user says, the month's own
// contributions reach his registers once however often it runs, and the
// closing message names the file, the registers' window and what is the
// user's own.
TEST_P(ZusSettlementMenu, OwnerSettlementAsksWhereToSaveAndFeedsTheRegisters)
{
    QTemporaryDir dom;
    ASSERT_TRUE(dom.isValid());
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dom.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dom.path() + QStringLiteral("/config")).toLocal8Bit());
    struct Przywroc {
        QByteArray home, config;
        ~Przywroc()
        {
            qputenv("HOME", home);
            config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
        }
    } przywroc{home, config};
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(dokumenty.startsWith(dom.path()));
    ASSERT_TRUE(QDir().mkpath(dokumenty));
    const QString roboczy = QDir::currentPath();
    // The windows earlier tests closed go first: the save box's parent is
    // the active window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    enterOwner(10);
    AktualnyUdzialowiec.KatalogDokumentow.clear();
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ROZLICZAJ_ZUS, SPOSOB_ROZLICZANIA_ZUS, "
                        "ID_FIRMY_POWIAZANEJ, EMERYTALNE) VALUES (10, 'Nowak', 'Jan', 1, 1, 0, 1)"));
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, "
                        "liniowy_PD) VALUES (10, 2010, 1, 0)"));
    exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                        "CHOROBOWE_MAX) VALUES (0, '2010-01-01', 20000000, 20000000, 50000000)"));
    WyborPlikuRozliczenia = {};
    const QString cel = QDir(dokumenty).filePath(QStringLiteral("Rozl_20100301.KDU"));
    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        SCOPED_TRACE(przebieg);
        QString katalogOkna, nazwaOkna;
        gdyOtwarte<QFileDialog>([&](QFileDialog* d) {
            katalogOkna = d->directory().absolutePath();
            nazwaOkna = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                            ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text()
                            : QString();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Zapisz plik eksportu"));
            EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
            // The second run meets the file: the dialog asks before it
            // overwrites, and the user agrees.
            if (QFile::exists(cel))
                gdyOtwarte<QMessageBox>([](QMessageBox* b) {
                    if (QAbstractButton* tak = b->button(QMessageBox::Yes))
                        tak->click();
                    else
                        b->accept();
                });
            d->selectFile(cel);
            QMetaObject::invokeMethod(d, "accept");
        });
        RecordingPresenter komunikaty;
        mRozliczenieZUSUdzialowcaClick();
        EXPECT_EQ(QDir(katalogOkna), QDir(dokumenty));
        EXPECT_EQ(nazwaOkna, QStringLiteral("Rozl_20100301"));
        ASSERT_EQ(komunikaty.messages().size(), 1);
        const QString t = komunikaty.messages()[0].text;
        EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Informacja"));
        EXPECT_TRUE(t.startsWith(QStringLiteral("Plik rozliczenia zapisano jako:\n") + QDir::toNativeSeparators(cel)
                                 + QStringLiteral("\nWczytaj go w programie Płatnik")))
            << t.toStdString();
        // 19,52 % of the standard base of 2 000,00.
        EXPECT_TRUE(t.contains(QStringLiteral("Składki społeczne z rozliczenia ZUS za 03.2010: 390,40 zł"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("„Osoba → Składniki formularza zaliczki na podatek dochodowy”")));
        EXPECT_TRUE(t.contains(QStringLiteral("w miesiącu ich zapłaty")));
    }
    QFile plik(cel);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_TRUE(plik.readAll().contains("<ZUSDRA"));
    EXPECT_TRUE(QDir(roboczy).entryList({QStringLiteral("Rozl_*")}, QDir::Files).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_EWIDENCJI WHERE ID_UDZIALOWCA = 10")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTA FROM RV_POZYCJA_EWIDENCJI WHERE ID_UDZIALOWCA = 10 AND "
                                    "ID_EWIDENCJI = 2001010035 AND DATA_ODLICZENIA = '2010-03-01'"))
                  .toLongLong(),
              zl("390.40").raw());
    EXPECT_EQ(otwarcia, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ZusSettlementMenu, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace zus_settlement_ui_db_test
} // namespace qx::test
