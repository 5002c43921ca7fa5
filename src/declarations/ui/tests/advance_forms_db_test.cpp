// SPDX-License-Identifier: GPL-3.0-or-later
// The owner's advance forms end to end, on each engine: March 2015, a 100 %
// share, monthly. ZPIT-5L and ZPIT-5 computed in the forms window from the
// book and the deduction registers, saved with the paper status, reopened
// with their fields and messages, printed to a PDF that holds the boxes,
// and shown with their amounts in the income-tax details list.
#include "app/registration_windows.h"
#include "core/messages/recording_presenter.h"
#include "core/ui/application_exception.h"
#include "core/common/formatter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/own_forms_engine.h"
#include "declarations_ui/declaration_open.h"
#include "declarations_ui/declaration_run.h"
#include "declarations_ui/declarations_list_window.h"
#include "declarations_ui/details_list.h"
#include "declarations/declarations_list.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "framework/parameter_list.h"
#include "declarations_ui/forms_window.h"
#include "rights_fixture.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace qx::test {
namespace advance_forms_db_test {
namespace {

using namespace qx::declarations;
using namespace qx::declarations_ui;

qint64 zl(qint64 grosze)
{
    return grosze * 100;
}

class AdvanceForms : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        qx::registerProgramWindows();
        ZwolnijSilnikFormularzy();
        ZainstalujWlasnySilnikFormularzy();
        status_ = OpcjeProgramu.StatusPapierowych;
        OpcjeProgramu.StatusPapierowych = 1;
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (3, 'Zeta')"));
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (3, 2015, 1)"));
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Anna')"));
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, "
                            "liniowy_PD, PIT_kwartalny) VALUES (5, 2015, 1, 1, 0)"));
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA, KWOTA) VALUES (1, 3, '2015-01-01', 0)"));
        exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (1, 5, 100)"));
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1) VALUES "
                            "(1, 3, '2015-02-10', 7, ?), (2, 3, '2015-03-10', 10, ?)"),
             {zl(6100000), zl(2850000)});
        int id = 0;
        for (const auto& [ewidencja, kwota] : {std::pair{2001010035, 226401}, std::pair{2001010052, 72723}})
            pozycjaEwidencji(++id, ewidencja, QDate(2015, 3, 5), QDate(2015, 3, 5), kwota);
        // The year's earlier advances: only the proper ones of 2015 count.
        zaliczka(20, 109, "2015-02-01", 1, "3 800");
        zaliczka(21, 109, "2015-01-01", 0, "9 999");
        zaliczka(22, 109, "2014-12-01", 1, "9 999");
        zaliczka(23, 101, "2015-02-01", 1, "3 800");
        enterOwner(5);
        AktualnyUdzialowiec.Nazwisko = QStringLiteral("Nowak");
        AktualnyUdzialowiec.Imie1 = QStringLiteral("Anna");
        AktualnyMiesiac = QDate(2015, 3, 1);
        AktualnyRok = 2015;
        AktualnyMiesiacNr = 3;
        AktualnyKoniecMiesiaca = QDate(2015, 3, 31);
    }
    void TearDown() override
    {
        ZwolnijSilnikFormularzy();
        OpcjeProgramu.StatusPapierowych = status_;
        AktualnyMiesiac = {};
        AktualnyRok = 0;
        AktualnyMiesiacNr = 0;
        AktualnyKoniecMiesiaca = {};
        RightsDbTest::TearDown();
    }
    // The owner's item of a deduction register, amount in grosze.
    void pozycjaEwidencji(int id, int ewidencja, const QDate& data, const QDate& odliczenie, qint64 kwota)
    {
        exec(QStringLiteral("INSERT INTO RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, "
                            "DATA_ODLICZENIA, OPIS, KWOTA, POZYCJA_W_PITO, INNEWYROZNIKI) VALUES "
                            "(?, ?, 5, ?, ?, 'x', ?, 0, 0)"),
             {id, ewidencja, data, odliczenie, zl(kwota)});
    }
    void zaliczka(int id, int wzorzec, const char* okres, int wlasciwa, const char* kwota)
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, WLASCIWA, "
                            "UDZIALOWIECFIRMA) VALUES (?, 5, ?, ?, ?, -1)"),
             {id, wzorzec, QDate::fromString(QLatin1String(okres), Qt::ISODate), wlasciwa});
        exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) "
                            "VALUES (?, 'KwotaDoZaplaty', ?, '010')"),
             {id, QString::fromUtf8(kwota)});
    }
    // Runs the form, reads the boxes from the window and answers it.
    QStringList uruchom(int typ, int idDeklaracji, int idWzorca, int odpowiedz, int& wynik,
                        const char* zdjecie = nullptr)
    {
        QStringList pola;
        gdyOtwarte<TFFormularzDeklaracji>([&](TFFormularzDeklaracji* okno) {
            for (const char* id : {"Dochod", "Podstawa", "Podatek", "PodatekPoOdliczeniu", "ZaplaconeZaliczki",
                                   "KwotaDoZaplaty"})
                pola << okno->Pole(0, QLatin1String(id))->text().replace(QChar(0xA0), u' ');
            for (int r = 0; r < okno->Komunikaty->rowCount(); ++r)
                pola << okno->Komunikaty->item(r, 0)->text() + u':' + okno->Komunikaty->item(r, 1)->text().left(20);
            if (zdjecie)
                SaveScreenshot(*okno, QLatin1String(zdjecie) + QStringLiteral(".png"));
            if (odpowiedz == 2)
                okno->reject();
            else
                okno->Zapisz(odpowiedz);
        });
        wynik = UruchomFormularzDeklaracji(typ, idDeklaracji, idWzorca, 0, false, false, {}, 0, {});
        return pola;
    }
    QString pole(int id, const char* nazwa)
    {
        return scalar(QStringLiteral("SELECT WARTOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ? AND ID_POLA = ? "
                                     "AND POLE_ODNOSNIKA = '010'"),
                      {id, QLatin1String(nazwa)})
            .toString()
            .replace(QChar(0xA0), u' ');
    }
    int status_ = 0;
};

TEST_P(AdvanceForms, LinearAdvanceComputedSavedReopenedAndPrinted)
{
    int id = 0;
    const QStringList pola = uruchom(9, -1, -1, 6, id, "zpit5l_window");
    ASSERT_GE(pola.size(), 7);
    EXPECT_EQ(pola.mid(0, 6), (QStringList{QStringLiteral("32 500,00"), QStringLiteral("30 236"),
                                           QStringLiteral("5 744,84"), QStringLiteral("5 017,61"),
                                           QStringLiteral("3 800,00"), QStringLiteral("1 218")}));
    EXPECT_TRUE(pola[6].startsWith(QStringLiteral("I:Dochód obliczono")));
    ASSERT_GT(id, 0);
    EXPECT_EQ(pole(id, "KwotaDoZaplaty"), QStringLiteral("1 218"));
    EXPECT_EQ(pole(id, "SkladkiSpoleczne"), QStringLiteral("2 264,01"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_KOD FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toInt(), 800);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAZWA FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toString(),
              QStringLiteral("ZPIT-5L marzec 2015"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIESIAC_ROK FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toDate(),
              QDate(2015, 3, 1));

    // Reopened: the stored boxes and messages, the read-back one among them.
    int zamkniete = 0;
    const QStringList ponownie = uruchom(9, id, 109, 2, zamkniete);
    EXPECT_EQ(zamkniete, -1);
    EXPECT_EQ(ponownie.mid(0, 6), pola.mid(0, 6));
    EXPECT_TRUE(ponownie.contains(QStringLiteral("I:Odczytaną deklarację")));

    // The file print carries the receipt as a module of its own.
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET UID = 'REF-77', NAZWAPODMIOTU = 'Ministerstwo' WHERE ID = ?"), {id});
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("zpit5l.pdf"));
    DrukujDeklaracjeDoPliku(id, pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0xA0), u' ');
    for (const char* s : {"ZPIT-5L", "Zaliczka do zapłaty", "1 218", "Podstawa obliczenia podatku", "30 236",
                          "5 744,84", "Nowak Anna", "Urzędowe Poświadczenie Odbioru", "REF-77"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s;
    if (const QString obraz = ScreenshotPath(QStringLiteral("zpit5l_pdf")); !obraz.isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                       QStringLiteral("-singlefile"), pdf, obraz});
}

TEST_P(AdvanceForms, ScaleAdvance)
{
    int id = 0;
    const QStringList pola = uruchom(1, -1, -1, 6, id);
    ASSERT_GE(pola.size(), 6);
    EXPECT_EQ(pola.mid(0, 6), (QStringList{QStringLiteral("32 500,00"), QStringLiteral("30 236"),
                                           QStringLiteral("4 886,46"), QStringLiteral("4 159,23"),
                                           QStringLiteral("3 800,00"), QStringLiteral("359")}));
    ASSERT_GT(id, 0);
    EXPECT_EQ(pole(id, "KwotaDoZaplaty"), QStringLiteral("359"));
}

// The share comes from the inventory that closed 2014: both forms of March
// 2015 take the whole book, as they do with an inventory of the year.
TEST_P(AdvanceForms, AShareOfLastYearsClosingInventoryCarriesIntoBothForms)
{
    exec(QStringLiteral("UPDATE RV_REMANENT SET DATA = '2014-12-31' WHERE ID = 1"));
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (3, 2014, 1)"));
    const struct {
        int typ;
        const char *podatek, *poOdliczeniu, *doZaplaty;
    } formy[] = {{9, "5 744,84", "5 017,61", "1 218"}, {1, "4 886,46", "4 159,23", "359"}};
    for (const auto& f : formy) {
        SCOPED_TRACE(f.typ);
        int id = 0;
        const QStringList pola = uruchom(f.typ, -1, -1, 6, id);
        ASSERT_GE(pola.size(), 6);
        EXPECT_EQ(pola.mid(0, 6), (QStringList{QStringLiteral("32 500,00"), QStringLiteral("30 236"),
                                               QString::fromUtf8(f.podatek), QString::fromUtf8(f.poOdliczeniu),
                                               QStringLiteral("3 800,00"), QString::fromUtf8(f.doZaplaty)}));
        ASSERT_GT(id, 0);
    }
}

// Two users on one declaration (PostgreSQL, two sessions): while the
// program's form is open the row is held, so another session is refused
// after a moment; while another session holds it, the program opens no
// form and says the record is locked, and the stored declaration stays.
TEST_P(AdvanceForms, ASecondEditorOfADeclarationIsRefusedWithTheLockMessage)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer, one program per file";
    int id = 0;
    uruchom(9, -1, -1, 6, id);
    ASSERT_GT(id, 0);
    auto druga = testDatabase().openSession();
    auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);

    bool odmowa = false;
    gdyOtwarte<TFFormularzDeklaracji>([&](TFFormularzDeklaracji* okno) {
        QElapsedTimer czas;
        czas.start();
        qx::db::Transaction t(c2);
        try {
            c2.lockRow(QStringLiteral("RV_DEKLARACJA"), QStringLiteral("ID"), id, 1);
        } catch (const qx::db::DbError& e) {
            odmowa = e.kind() == qx::db::ErrorKind::LockTimeout;
        }
        EXPECT_LT(czas.elapsed(), 5000);
        t.rollback();
        okno->reject();
    });
    int wynik = UruchomFormularzDeklaracji(9, id, 109, 0, false, false, {}, 0, {});
    EXPECT_EQ(wynik, -1);
    EXPECT_TRUE(odmowa) << "the open form holds the declaration";

    qx::db::Transaction t2(c2);
    ASSERT_FALSE(c2.lockRow(QStringLiteral("RV_DEKLARACJA"), QStringLiteral("ID"), id, 1).eof());
    bool otwarte = false;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&] {
        if (auto* okno = dynamic_cast<TFFormularzDeklaracji*>(QApplication::activeModalWidget())) {
            otwarte = true;
            okno->reject();
        }
    });
    straz.start(20);
    RecordingPresenter komunikaty;
    QElapsedTimer czas;
    czas.start();
    EXPECT_FALSE(WykonajZKomunikatem([&] { wynik = UruchomFormularzDeklaracji(9, id, 109, 0, false, false, {}, 0, {}); }));
    EXPECT_LT(czas.elapsed(), 5000);
    straz.stop();
    EXPECT_FALSE(otwarte);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Rekord jest aktualnie zablokowany")))
        << komunikaty.messages()[0].text.toStdString();
    t2.rollback();
    EXPECT_EQ(pole(id, "KwotaDoZaplaty"), QStringLiteral("1 218"));
}

// The details list of the owner's income tax shows a saved advance's
// amounts, each box in its column, the form's text as the list's amount.
TEST_P(AdvanceForms, TheDetailsListShowsASavedAdvancesAmounts)
{
    struct Przypadek {
        int typ;
        const char* forma;
    } przypadki[] = {{9, "ZPIT-5L"}, {1, "ZPIT-5"}};
    QList<int> zapisane;
    for (const Przypadek& p : przypadki) {
        int id = 0;
        uruchom(p.typ, -1, -1, 6, id);
        ASSERT_GT(id, 0) << p.forma;
        zapisane << id;
    }
    TListaParametrow::Dodaj(QStringLiteral("TypDeklaracji"), 1);
    TFDetaleDeklaracjiB okno;
    okno.resize(1100, 600);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ASSERT_TRUE(QTest::qWaitFor([&okno] { return okno.DBGrid->Active(); }, 5000));
    BrowseModel* m = okno.DBGrid->Model();
    ASSERT_NE(m, nullptr);
    const auto kwotaListy = [m](int id, const char* kolumna) -> QVariant {
        const int k = m->ColumnIndex(QLatin1String(kolumna));
        for (int w = 0; w < m->rowCount(); ++w)
            if (m->index(w, 0).data(BrowseModel::ValueRole).toInt() == id)
                return m->index(w, k).data(BrowseModel::ValueRole);
        return {};
    };
    const std::pair<const char*, const char*> pola[] = {
        {"Przychod", "Przychod"}, {"Koszty", "Koszty"}, {"Dochod", "Dochod"}, {"SkladkiSpoleczne", "ZusSpoleczne"},
        {"Podstawa", "PodstawaOpodatkowania"}, {"Podatek", "PodatekNalezny"},
        {"PodatekPoOdliczeniu", "SumaZaliczekNaleznych"}, {"ZaplaconeZaliczki", "SumaZaliczekWplaconych"},
        {"KwotaDoZaplaty", "DoZaplaty"}};
    for (int i = 0; i < zapisane.size(); ++i) {
        SCOPED_TRACE(przypadki[i].forma);
        for (const auto& [pole_, kolumna] : pola) {
            const auto zapisana = ParsujKwote(pole(zapisane[i], pole_));
            ASSERT_TRUE(zapisana.has_value()) << pole_;
            EXPECT_EQ(kwotaListy(zapisane[i], kolumna).toLongLong(), zapisana->raw()) << kolumna;
        }
    }
    // The linear advance of March 2015 as the form shows it.
    EXPECT_EQ(kwotaListy(zapisane[0], "Dochod").toLongLong(), Currency::fromWhole(32500).raw());
    EXPECT_EQ(kwotaListy(zapisane[0], "DoZaplaty").toLongLong(), Currency::fromWhole(1218).raw());
    okno.close();
}

// The registers count up to the period's end: April's social contributions
// and health contribution, typed in before March is computed, leave March's
// advance as it was.
TEST_P(AdvanceForms, ALaterMonthsRegisterItemsLeaveTheAdvanceAsItWas)
{
    int id = 50;
    for (int ewidencja : {2001010035, 2001010052})
        pozycjaEwidencji(++id, ewidencja, QDate(2015, 4, 15), QDate(2015, 4, 1), 100000);
    int zapisana = 0;
    const QStringList pola = uruchom(9, -1, -1, 6, zapisana);
    ASSERT_GE(pola.size(), 6);
    EXPECT_EQ(pola.mid(0, 6), (QStringList{QStringLiteral("32 500,00"), QStringLiteral("30 236"),
                                           QStringLiteral("5 744,84"), QStringLiteral("5 017,61"),
                                           QStringLiteral("3 800,00"), QStringLiteral("1 218")}));
}

// The scale's tax is reduced by the health contribution only before 2022
// (art. 27b of the PIT act): the same March, book and registers in 2021 and
// in 2024, no earlier advances in either year.
TEST_P(AdvanceForms, ScaleAdvanceDeductsTheHealthContributionOnlyBefore2022)
{
    const struct {
        int rok;
        const char *podatek, *zdrowotna, *poOdliczeniu, *doZaplaty;
    } lata[] = {
        {2021, "4 615,00", "727,23", "3 887,77", "3 888"},
        {2024, "28,32", "0,00", "28,32", "28"},
    };
    int id = 100;
    for (const auto& r : lata) {
        SCOPED_TRACE(r.rok);
        const QDate styczen(r.rok, 1, 1);
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA, KWOTA) VALUES (?, 3, ?, 0)"), {++id, styczen});
        exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (?, 5, 100)"), {id});
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1) VALUES "
                            "(?, 3, ?, 7, ?), (?, 3, ?, 10, ?)"),
             {id, QDate(r.rok, 2, 10), zl(6100000), id + 1, QDate(r.rok, 3, 10), zl(2850000)});
        for (const auto& [ewidencja, kwota] : {std::pair{2001010035, 226401}, std::pair{2001010052, 72723}})
            pozycjaEwidencji(++id, ewidencja, QDate(r.rok, 3, 5), QDate(r.rok, 3, 1), kwota);
        AktualnyMiesiac = QDate(r.rok, 3, 1);
        AktualnyRok = r.rok;
        AktualnyKoniecMiesiaca = QDate(r.rok, 3, 31);
        int zapisana = 0;
        const QStringList pola = uruchom(1, -1, -1, 6, zapisana);
        ASSERT_GE(pola.size(), 6);
        EXPECT_EQ(pola.mid(0, 6), (QStringList{QStringLiteral("32 500,00"), QStringLiteral("30 236"),
                                               QString::fromLatin1(r.podatek), QString::fromLatin1(r.poOdliczeniu),
                                               QStringLiteral("0,00"), QString::fromLatin1(r.doZaplaty)}));
        ASSERT_GT(zapisana, 0);
        EXPECT_EQ(pole(zapisana, "SkladkaZdrowotna"), QString::fromLatin1(r.zdrowotna));
        EXPECT_EQ(pole(zapisana, "KwotaDoZaplaty"), QString::fromLatin1(r.doZaplaty));
    }
}

// A year of an owner's book and registers: an inventory of 1 January with
// his whole share, each month's revenue on the 10th and each month's social
// and health contributions (grosze, 0 for none) deducted on the 5th.
struct RokWlasciciela {
    int udzialowiec, firma, rok, miesiace;
    qint64 przychod, spoleczne, zdrowotne;
};

class AdvanceRules : public AdvanceForms {
protected:
    void rokWlasciciela(const RokWlasciciela& r)
    {
        if (r.udzialowiec != 5) {
            exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (?, 'Lis', 'Jan')"),
                 {r.udzialowiec});
            exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (?, ?)"),
                 {r.firma, QStringLiteral("Lis %1").arg(r.firma)});
        }
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, 1)"),
             {r.firma, r.rok});
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA, KWOTA) VALUES (?, ?, ?, 0)"),
             {++klucz_, r.firma, QDate(r.rok, 1, 1)});
        exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (?, ?, 100)"),
             {klucz_, r.udzialowiec});
        for (int m = 1; m <= r.miesiace; ++m) {
            exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1) VALUES "
                                "(?, ?, ?, 7, ?)"),
                 {++klucz_, r.firma, QDate(r.rok, m, 10), zl(r.przychod)});
            for (const auto& [ewidencja, kwota] :
                 {std::pair{2001010035, r.spoleczne}, std::pair{2001010052, r.zdrowotne}})
                if (kwota != 0)
                    exec(QStringLiteral("INSERT INTO RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, "
                                        "DATA_ODLICZENIA, OPIS, KWOTA, POZYCJA_W_PITO, INNEWYROZNIKI) VALUES "
                                        "(?, ?, ?, ?, ?, 'x', ?, 0, 0)"),
                         {++klucz_, ewidencja, r.udzialowiec, QDate(r.rok, m, 5), QDate(r.rok, m, 5), zl(kwota)});
        }
        enterOwner(r.udzialowiec);
    }
    // The advances month by month as the user runs the form, each saved so
    // the next one counts it.
    QStringList miesiacami(int typ, int miesiace, int rok)
    {
        QStringList zaliczki;
        for (int m = 1; m <= miesiace; ++m) {
            AktualnyMiesiac = QDate(rok, m, 1);
            AktualnyRok = rok;
            AktualnyMiesiacNr = m;
            AktualnyKoniecMiesiaca = AktualnyMiesiac.addMonths(1).addDays(-1);
            int id = 0;
            const QStringList p = uruchom(typ, -1, -1, 6, id);
            zaliczki << (p.size() >= 6 ? p[5] : QString());
            EXPECT_GT(id, 0) << m;
        }
        return zaliczki;
    }
    // The named boxes of a run closed without saving.
    QStringList pola(int typ, const QList<const char*>& nazwy)
    {
        QStringList w;
        gdyOtwarte<TFFormularzDeklaracji>([&](TFFormularzDeklaracji* okno) {
            for (const char* id : nazwy)
                if (QLineEdit* e = okno->Pole(0, QLatin1String(id)))
                    w << e->text().replace(QChar(0xA0), u' ');
            okno->reject();
        });
        UruchomFormularzDeklaracji(typ, -1, -1, 0, false, false, {}, 0, {});
        return w;
    }
    int klucz_ = 1000;
};

// 2021: the advances take the fixed reducing amount of 525,12 zł a year
// (art. 44 ust. 3a), not the degressive one of the yearly return. An owner
// with 15 000,00 a month, 1 000,00 of social and 328,78 of health
// contributions, and one with 3 000,00 a month and nothing else.
TEST_P(AdvanceRules, ScaleAdvancesOfTwentyTwentyOneTakeTheFixedReducingAmount)
{
    const struct {
        RokWlasciciela dane;
        QStringList zaliczki;
    } wlasciciele[] = {
        {{5, 3, 2021, 10, 1500000, 100000, 32878},
         {"1 526", "2 051", "2 052", "2 051", "2 051", "2 051", "3 922", "4 151", "4 152", "4 151"}},
        {{6, 4, 2021, 5, 300000, 0, 0}, {"0", "495", "510", "510", "510"}},
    };
    for (const auto& w : wlasciciele) {
        SCOPED_TRACE(w.dane.udzialowiec);
        rokWlasciciela(w.dane);
        EXPECT_EQ(miesiacami(1, w.dane.miesiace, w.dane.rok), w.zaliczki);
    }
}

// 2022: until May 17 % and 32 % above 120 000, less 5 100 a year; from the
// advance for June (the act of 9 June 2022) 12 %, less 3 600, on the income
// from January; the health contribution no longer comes off the tax.
TEST_P(AdvanceRules, ScaleAdvancesOfTwentyTwentyTwoAcrossTheChangeOfScale)
{
    rokWlasciciela({5, 3, 2022, 12, 1500000, 100000, 32878});
    EXPECT_EQ(miesiacami(1, 12, 2022), (QStringList{"0", "0", "2 040", "2 380", "2 380", "0", "1 360", "1 680",
                                                    "2 880", "4 480", "4 480", "4 480"}));
}

// The linear rate from 2022: the health contributions paid come off the
// income up to the year's limit (11 600 zł in 2024), none off the tax; in
// 2022 only from the advance for June on. March 2024 after 100 000,00 of
// revenue in January to March.
TEST_P(AdvanceRules, LinearAdvanceTakesTheHealthContributionOffTheIncomeWithinTheLimit)
{
    const struct {
        int rok, miesiac;
        qint64 zdrowotne;   // each month's, grosze
        const char *odDochodu, *podstawa, *podatek, *zdrowotnaOdPodatku, *doZaplaty;
    } przypadki[] = {
        {2024, 3, 400000, "11 600,00", "88 400", "16 796,00", "0,00", "16 796"},   // 12 000 paid
        {2023, 3, 200000, "6 000,00", "94 000", "17 860,00", "0,00", "17 860"},    // within 10 200
        {2022, 5, 200000, "0,00", "166 667", "31 666,73", "0,00", "31 667"},       // before June
        {2022, 6, 200000, "8 700,00", "191 300", "36 347,00", "0,00", "36 347"},   // 12 000 paid
    };
    int udzialowiec = 10;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(p.rok).arg(p.miesiac).toStdString());
        ++udzialowiec;
        rokWlasciciela({udzialowiec, udzialowiec, p.rok, p.miesiac, 3333333, 0, p.zdrowotne});
        AktualnyMiesiac = QDate(p.rok, p.miesiac, 1);
        AktualnyRok = p.rok;
        AktualnyMiesiacNr = p.miesiac;
        AktualnyKoniecMiesiaca = AktualnyMiesiac.addMonths(1).addDays(-1);
        EXPECT_EQ(pola(9, {"ZdrowotnaOdDochodu", "Podstawa", "Podatek", "SkladkaZdrowotna", "KwotaDoZaplaty"}),
                  (QStringList{p.odDochodu, p.podstawa, p.podatek, p.zdrowotnaOdPodatku, p.doZaplaty}));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, AdvanceRules, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

// Opened from the owner's declarations list: a form closed without saving
// leaves the grid on the declaration it stood on; saved as a new
// declaration, the grid stands on the new one.
TEST_P(AdvanceForms, TheListIsLeftAloneWhenTheOpenedDeclarationIsNotSaved)
{
    addUser(1000001, {1});
    login(1000001);
    auto* okno = dynamic_cast<TFDeklaracjaB*>(OpenBrowser(TypListyDeklaracji, 0, nullptr, 0));
    ASSERT_TRUE(okno);
    ASSERT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Active(); }, 5000));
    const auto wiersze = [okno] {
        QList<qint64> id;
        BrowseModel* m = okno->DBGrid->Model();
        for (int r = 0; r < m->rowCount(); ++r)
            id << m->index(r, m->KeyColumn()).data(BrowseModel::ValueRole).toLongLong();
        return id;
    };
    const QList<qint64> przed = wiersze();
    ASSERT_TRUE(przed.contains(20));
    ASSERT_FALSE(przed.contains(30));
    struct Przypadek {
        int odpowiedz;
        bool nowa;
    };
    // The run reads the open lists again either way (a declaration stored
    // meanwhile shows); only a saved one moves the grid to it.
    zaliczka(30, 109, "2015-01-01", 0, "1");
    const int deklaracji = scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA")).toInt();
    for (const Przypadek& p : {Przypadek{2, false}, Przypadek{7, true}}) {
        okno->DBGrid->LocateId(20);
        gdyOtwarte<TFFormularzDeklaracji>([&p](TFFormularzDeklaracji* f) {
            if (p.odpowiedz == 2)
                f->reject();
            else
                f->Zapisz(p.odpowiedz);
        });
        RecordingPresenter r;
        okno->BUpdateClick();
        for (const auto& m : r.messages())
            ADD_FAILURE() << m.caption.toStdString() << ": " << m.text.toStdString();
        okno->DBGrid->SynchronizeDataSet();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA")).toInt(), deklaracji + (p.nowa ? 1 : 0));
        QList<qint64> nowe = wiersze();
        for (qint64 id : przed)
            nowe.removeAll(id);
        nowe.removeAll(30);
        if (p.nowa) {
            ASSERT_EQ(nowe.size(), 1);
            EXPECT_EQ(okno->DBGrid->CurrentId(), std::optional<qint64>(nowe[0]));
        } else {
            EXPECT_TRUE(nowe.isEmpty());
            EXPECT_EQ(okno->DBGrid->CurrentId(), std::optional<qint64>(20));
        }
    }
    okno->close();
    delete okno;
}

INSTANTIATE_TEST_SUITE_P(Engines, AdvanceForms, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace advance_forms_db_test
} // namespace qx::test
