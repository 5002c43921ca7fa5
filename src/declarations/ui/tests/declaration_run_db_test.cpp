// SPDX-License-Identifier: GPL-3.0-or-later
// Declaration runs through the program's own engine, on each engine, with a
// module of the test's own name and template rows it inserts: the missing
// template or module, the save answers on a new and an opened declaration,
// the print of a list, the questions that stop a run.
#include "app/registration_windows.h"
#include "core/data/program_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "declarations/own_forms_engine.h"
#include "declarations/predicates.h"
#include "declarations_ui/date_question.h"
#include "declarations_ui/declaration_run.h"
#include "declarations_ui/forms_window.h"
#include "framework/dialogs/information.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "rights_fixture.h"
#include "shell/menu/menu_commands.h"
#include "support/when_modal.h"
#include <QLineEdit>
#include <QPushButton>

namespace qx::test {
namespace declaration_run_db_test {
namespace {

using namespace qx::declarations;
using namespace qx::declarations_ui;

// The name typed in becomes the declaration's name; K1 counts the runs.
class ModulTestowy final : public ModulFormularza {
public:
    QList<TPoleFormularza> Pola() const override
    {
        TPoleFormularza n;
        n.Id = QStringLiteral("PNazwa");
        TPoleFormularza k;
        k.Id = QStringLiteral("K1");
        k.Wyliczane = true;
        return {n, k};
    }
    void Oblicz(const TKontekstFormularza&, TWartosciFormularza& w, QList<TKomunikatFormularza>&) const override
    {
        w[QStringLiteral("K1")] = QString::number(w.value(QStringLiteral("K1")).toInt() + 1);
    }
};

// The engine's context as computed fields: the period and the declaration
// a VAT-UEK corrects.
class ModulOkresu final : public ModulFormularza {
public:
    QList<TPoleFormularza> Pola() const override
    {
        QList<TPoleFormularza> p;
        for (const char* id : {"Od", "Do", "Korygowana"}) {
            TPoleFormularza f;
            f.Id = QLatin1String(id);
            f.Wyliczane = true;
            p << f;
        }
        return p;
    }
    void Oblicz(const TKontekstFormularza& k, TWartosciFormularza& w, QList<TKomunikatFormularza>&) const override
    {
        w[QStringLiteral("Od")] = k.Data1.toString(Qt::ISODate);
        w[QStringLiteral("Do")] = k.Data2.toString(Qt::ISODate);
        w[QStringLiteral("Korygowana")] = QString::number(k.Dodatkowy);
    }
};

class DeclarationRun : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        qx::registerProgramWindows();
        ZarejestrujModulFormularza(QStringLiteral("QX_TEST_Formularz"), [] { return std::make_unique<ModulTestowy>(); });
        ZwolnijSilnikFormularzy();
        ZainstalujWlasnySilnikFormularzy();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (3, 'Zeta')"));
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU, NAZWAWZORCA, DATAOD) VALUES "
                            "(150, 4, 'ZPIT-4 (1)', 'ZPIT-4', 'QX_TEST_Formularz', '2007-01-01'), "
                            "(151, 5, 'PIT-8A (1)', 'PIT-8A', 'QX_TEST_Brak', '2007-01-01'), "
                            "(152, 39, 'UPL-1 (1)', 'UPL-1', 'QX_TEST_Formularz', '2007-01-01'), "
                            "(153, 7, 'PIT-11 (1)', 'PIT-11', 'QX_TEST_Formularz', '2007-01-01')"));
        enterFirm(3);
        AktualnyMiesiac = QDate(2015, 3, 1);
        AktualnyRok = 2015;
        AktualnyMiesiacNr = 3;
        AktualnyKoniecMiesiaca = QDate(2015, 3, 31);
        pokaz_ = UslugiSilnikaFormularzy.PokazFormularze.podmien([this](SilnikFormularzy& s) {
            ++pokazane;
            s.Oblicz();
            if (!nazwa.isEmpty())
                s.Moduly()[0].Wartosci[QStringLiteral("PNazwa")] = nazwa;
            return odpowiedz;
        });
        druk_ = UslugiSilnikaFormularzy.Drukuj.podmien([this](SilnikFormularzy& s, int rodzaj, const QString& t) {
            wydruki << QString::number(rodzaj) + u' ' + QString::number(s.Moduly().size()) + u' ' + t;
        });
    }
    void TearDown() override
    {
        UslugiSilnikaFormularzy.PokazFormularze.podmien(pokaz_);
        UslugiSilnikaFormularzy.Drukuj.podmien(druk_);
        ZwolnijSilnikFormularzy();
        AktualnyMiesiac = {};
        AktualnyRok = 0;
        AktualnyMiesiacNr = 0;
        AktualnyKoniecMiesiaca = {};
        RightsDbTest::TearDown();
    }
    int nowa(int typ) { return UruchomFormularzDeklaracji(typ, -1, -1, 0, false, false, {}, 0, {}); }
    int otworz(int typ, int id) { return UruchomFormularzDeklaracji(typ, id, 150, 0, false, false, {}, 0, {}); }
    QString kolumna(const char* k, int id)
    {
        return scalar(QStringLiteral("SELECT %1 FROM RV_DEKLARACJA WHERE ID = ?").arg(QLatin1String(k)), {id}).toString();
    }
    int pokazane = 0;
    int odpowiedz = 6;
    QString nazwa;
    QStringList wydruki;

private:
    TUslugiSilnikaFormularzy::Pokaz pokaz_;
    TUslugiSilnikaFormularzy::Wydruk druk_;
};

TEST_P(DeclarationRun, AMissingTemplateOrModuleStopsBeforeTheForms)
{
    RecordingPresenter r;
    EXPECT_EQ(nowa(37), 0);
    EXPECT_EQ(nowa(5), 0);
    // The menu's declarations come the same way.
    EXPECT_TRUE(UruchomFunkcjeMenu(QStringLiteral("OtworzDeklaracje"), 37));
    ASSERT_EQ(r.messages().size(), 3);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Brak wzorca deklaracji obowiązującego w tym okresie."));
    EXPECT_EQ(r.messages()[1].text, QStringLiteral("Ta funkcja nie jest jeszcze dostępna."));
    EXPECT_EQ(r.messages()[2].text, r.messages()[0].text);
    EXPECT_EQ(pokazane, 0);
}

TEST_P(DeclarationRun, SavedNewThenOpenedAndSavedAsNewWithPrint)
{
    nazwa = QStringLiteral("Marzec");
    const int id = nowa(4);
    ASSERT_GT(id, 0);
    EXPECT_EQ(kolumna("NAZWA", id), QStringLiteral("Marzec"));
    EXPECT_EQ(kolumna("ID_WZORCA", id).toInt(), 150);
    EXPECT_EQ(scalar(QStringLiteral("SELECT WARTOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ? AND ID_POLA = 'K1'"),
                     {id})
                  .toString(),
              QStringLiteral("1"));

    // The opened declaration reaches the forms with its values; answer 9
    // makes a new one and prints it, the opened one stays as it was.
    nazwa = QStringLiteral("Kopia");
    odpowiedz = 9;
    const int kopia = otworz(4, id);
    ASSERT_GT(kopia, id);
    EXPECT_EQ(kolumna("NAZWA", id), QStringLiteral("Marzec"));
    EXPECT_EQ(kolumna("NAZWA", kopia), QStringLiteral("Kopia"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT WARTOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ? AND ID_POLA = 'K1'"),
                     {kopia})
                  .toString(),
              QStringLiteral("2"));
    ASSERT_EQ(wydruki.size(), 1);
    EXPECT_TRUE(wydruki[0].startsWith(QStringLiteral("0 1 ")));

    // Saved over the opened one: 0; closed without saving: -1.
    odpowiedz = 6;
    EXPECT_EQ(otworz(4, kopia), 0);
    odpowiedz = 2;
    EXPECT_EQ(otworz(4, kopia), -1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA")).toInt(), 2);

    // Two marked ones print together once, without the forms.
    wydruki.clear();
    const int przed = pokazane;
    EXPECT_EQ(UruchomFormularzDeklaracji(4, id, 150, 0, true, false, QStringLiteral("%1,%2").arg(id).arg(kopia), 7,
                                         QStringLiteral("/tmp/x.pdf")),
              -1);
    EXPECT_EQ(pokazane, przed);
    EXPECT_EQ(wydruki, QStringList{QStringLiteral("7 2 /tmp/x.pdf")});
}

TEST_P(DeclarationRun, QuestionsThatStopARun)
{
    // A stored PIT-11 of the period is never offered: the date question
    // comes first, and cancelled it stops the run.
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, DATA) "
                        "VALUES (1, 3, 153, '2015-03-01', '2015-03-02')"));
    bool pytanie = false;
    gdyOtwarte<TFDateQuestion>([&](TFDateQuestion* d) {
        pytanie = true;
        d->reject();
    });
    EXPECT_EQ(UruchomFormularzDeklaracji(7, -1, -1, 8, false, false, {}, 0, {}), 0);
    EXPECT_TRUE(pytanie);

    // UPL-1 of a natural person's firm cancelled at the group question.
    AktualnaFirma.OsobaFizyczna = 1;
    struct Okno final : TOknoInformacji {
        int Pokaz(const TPytanieInformacji&) override { return 2; }
    } okno;
    TOknoInformacji* poprzednie = UstawOknoInformacji(&okno);
    EXPECT_EQ(nowa(39), -1);
    UstawOknoInformacji(poprzednie);

    // An owner's advance with art. 24 entries waiting in a firm: "&Nie".
    enterOwner(5);
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_Firmy24"), [](qx::db::Connection&, const QVariantList&) {
        return qx::db::Result::fromRows({QStringLiteral("Firma"), QStringLiteral("Miesiąc")},
                                        {{QStringLiteral("Zeta"), QStringLiteral("luty 2015")}});
    });
    PodstawionaProcedura firmy(QStringLiteral("RV_ListaFirm24DUdzialowca"), QStringLiteral("QX_TEST_Firmy24"));
    RecordingPresenter r({IDNO});
    EXPECT_EQ(nowa(9), 0);
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages()[0].text.contains(QStringLiteral("Nie wykonano niezbędnych operacji w firmach!")));
    EXPECT_TRUE(r.messages()[0].text.contains(QStringLiteral("Zeta")));
    EXPECT_EQ(pokazane, 0);
}

TEST_P(DeclarationRun, TheChecksBeforeTheRun)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (4, 'Matka')"));
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU, NAZWAWZORCA, DATAOD, UPRDRUKUJ) "
                        "VALUES (37, 4, 'PIT-4 (5)', 'PIT-4', NULL, '2005-01-01', NULL), "
                        "(154, 3, 'VAT-7 (1)', 'VAT-7', 'QX_TEST_Formularz', '2007-01-01', 'QX.Test.DrukVAT7')"));
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, DATA) VALUES "
                        "(1, 3, 37, '2008-02-01', '2008-03-01'), (2, 3, 154, '2015-02-01', '2015-03-01')"));
    exec(QStringLiteral("INSERT INTO RV_FIRMY_JEDNOOSOBOWE (ID_FIRMY, ID_FIRMA_MASTER) VALUES (3, 4)"));
    RecordingPresenter r;
    // A library PIT-4 of 2008 stops every new one.
    EXPECT_EQ(nowa(4), 0);
    // The firm's VAT goes on another firm's declaration: a new VAT-7 is
    // refused, an opened one warned about and run.
    EXPECT_EQ(nowa(3), 0);
    odpowiedz = 2;
    EXPECT_EQ(UruchomFormularzDeklaracji(3, 2, 154, 0, false, false, {}, 0, {}), -1);
    ASSERT_EQ(r.messages().size(), 3);
    EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Znaleziono w bazie danych deklaracje PIT")));
    EXPECT_EQ(r.messages()[1].caption, QStringLiteral("Błąd"));
    EXPECT_TRUE(r.messages()[1].text.contains(QStringLiteral("z działalności \"Matka\".\nAby rozliczyć")));
    EXPECT_EQ(r.messages()[2].caption, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(pokazane, 1);
    // Printing checks the print right of the type first.
    addUser(2000, {5});
    login(2000);
    EXPECT_ANY_THROW(UruchomFormularzDeklaracji(3, 2, 154, 0, true, false, {}, 0, {}));
    EXPECT_TRUE(wydruki.isEmpty());
}

TEST_P(DeclarationRun, TheFormsWindowTakesTheInputsAndComputesAgain)
{
    SilnikFormularzy s;
    s.formsAddModule("QX_TEST_Formularz");
    TFFormularzDeklaracji okno(s);
    QLineEdit* nazwaPola = okno.Pole(0, QStringLiteral("PNazwa"));
    QLineEdit* licznik = okno.Pole(0, QStringLiteral("K1"));
    ASSERT_TRUE(nazwaPola && licznik);
    EXPECT_FALSE(nazwaPola->isReadOnly());
    EXPECT_TRUE(licznik->isReadOnly());
    // A new form computes as it opens.
    EXPECT_EQ(licznik->text(), QStringLiteral("1"));
    nazwaPola->setText(QStringLiteral("Kwiecień"));
    okno.BOblicz->click();
    EXPECT_EQ(licznik->text(), QStringLiteral("2"));
    EXPECT_EQ(s.Moduly()[0].Wartosci.value(QStringLiteral("PNazwa")), QStringLiteral("Kwiecień"));
    nazwaPola->setText(QStringLiteral("Maj"));
    okno.Zapisz(7);
    EXPECT_EQ(okno.result(), 7);
    EXPECT_EQ(s.Moduly()[0].Wartosci.value(QStringLiteral("PNazwa")), QStringLiteral("Maj"));
    okno.reject();
    EXPECT_EQ(okno.result(), 2);
}

// The EU summary and its correction through the run: the period follows
// the firm's monthly or quarterly summary, a correction without a proper
// summary of its period stops with the message, and with one the engine
// gets the summary it corrects.
TEST_P(DeclarationRun, TheEUSummaryAndItsCorrectionGetTheirPeriodAndTheCorrectedDeclaration)
{
    ZarejestrujModulFormularza(QStringLiteral("QX_TEST_Okres"), [] { return std::make_unique<ModulOkresu>(); });
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU, NAZWAWZORCA, DATAOD) VALUES "
                        "(154, 10, 'VAT-UE (1)', 'VAT-UE', 'QX_TEST_Okres', '2007-01-01'), "
                        "(155, 13, 'VAT-UEK (1)', 'VAT-UEK', 'QX_TEST_Okres', '2007-01-01')"));
    const auto pole = [this](int id, const char* nazwa) {
        return scalar(QStringLiteral("SELECT WARTOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ? AND ID_POLA = ?"),
                      {id, QLatin1String(nazwa)})
            .toString();
    };
    struct Przypadek {
        int kwartalMiesiac;
        const char* od;
        const char* doDnia;
    };
    int miesieczna = 0;
    for (const Przypadek& p : {Przypadek{1, "2015-03-01", ""}, Przypadek{0, "2015-01-01", "2015-03-31"}}) {
        SCOPED_TRACE(p.kwartalMiesiac);
        exec(QStringLiteral("DELETE FROM RV_D_VATUE"));
        exec(QStringLiteral("INSERT INTO RV_D_VATUE (IDFirmy, DataOd, KwartalMiesiac) VALUES (3, '2015-01-01', ?)"),
             {p.kwartalMiesiac});
        RecordingPresenter r;
        const int id = nowa(10);
        ASSERT_GT(id, 0);
        EXPECT_EQ(pole(id, "Od"), QLatin1String(p.od));
        EXPECT_EQ(pole(id, "Do"), QLatin1String(p.doDnia));
        EXPECT_EQ(scalar(QStringLiteral("SELECT MIESIAC_ROK FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toDate(),
                  QDate::fromString(QLatin1String(p.od), Qt::ISODate));
        if (p.kwartalMiesiac == 1)
            miesieczna = id;
    }

    // The monthly summary of March is not proper yet: the correction stops.
    pokazane = 0;
    {
        RecordingPresenter r;
        EXPECT_EQ(nowa(13), 0);
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text, QString::fromUtf8(TekstVATUENiezlozona));
    }
    EXPECT_EQ(pokazane, 0);
    exec(QStringLiteral("UPDATE RV_D_VATUE SET KwartalMiesiac = 1"));
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET WLASCIWA = 1 WHERE ID = ?"), {miesieczna});
    RecordingPresenter r;
    const int korekta = nowa(13);
    ASSERT_GT(korekta, 0);
    EXPECT_EQ(pole(korekta, "Korygowana"), QString::number(miesieczna));
    EXPECT_EQ(pole(korekta, "Od"), QStringLiteral("2015-03-01"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DeclarationRun, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace declaration_run_db_test
} // namespace qx::test
