// SPDX-License-Identifier: GPL-3.0-or-later
// The owner editor and the owners list on each engine: the co-worker's
// pages and chief, what a save writes, a cancelled new owner leaving no row,
// the checks on save and the ZUS switch as tables of cases, the tax-payment
// target, the statement's text, the list's filters and two sessions on one
// owner.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/filter_component.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "owners_ui/owner_editor.h"
#include "owners_ui/owner_statement.h"
#include "owners_ui/owners_list.h"
#include "owners_ui/share_form.h"
#include "owners/zus_settlement.h"
#include "owners_ui/zus_data_windows.h"
#include "owners_ui/zus_settlement_ui.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "shell/context/context_switch.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace qx::test {
namespace owner_editor_db_test {
namespace {

using namespace qx::owners_ui;

constexpr const char* Pesel = "44051401359";
constexpr const char* Nip = "1234563218";

class OwnerEditor : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        ZnacznikWeryfikacjiHistorii = false;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA) values (3, 'Zeta', 'Zeta Sp.'), "
                            "(4, 'Alfa', 'Alfa SA')"));
        exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, PESEL, NIP, PLEC, MIESIAC_AKTUALNY, "
                            "ROZNICA_REMANENTOW) values (5, 'Nowak', 'Jan', ?, ?, 1, ?, 0)"),
             {QLatin1String(Pesel), QLatin1String(Nip), QDate(2015, 3, 1)});
        exec(QStringLiteral("insert into RV_HISTORIA_UDZIALOWCA (ID, IDUdzialowca, Rok, Sposob_rozliczania_podatku) "
                            "values (1, 5, 2000, 1)"));
        exec(QStringLiteral("insert into RV_ADRES_UDZIALOWCA (ID, ID_UDZIALOWCA, TYP_ADRESU, DATA_OD, MIASTO, ULICA, "
                            "NR_DOMU, KOD_POCZTOWY, POCZTA, TELEFON) values (1, 5, 'M', ?, 'Gdańsk', 'Długa', '1', "
                            "'80-001', 'Gdańsk', '58 1')"),
             {QDate(2010, 1, 1)});
    }
    void udzial(int remanent, int firma, const QDate& data, int udzialowiec)
    {
        if (scalar(QStringLiteral("select count(*) from RV_REMANENT where ID = ?"), {remanent}).toInt() == 0)
            exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA) values (?, ?, ?)"), {remanent, firma, data});
        exec(QStringLiteral("insert into RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (?, ?, 50)"),
             {remanent, udzialowiec});
    }
    QStringList teksty(const RecordingPresenter& p, int ile = -1)
    {
        QStringList t;
        for (const auto& m : p.messages())
            if (ile < 0 || t.size() < ile)
                t << m.text;
        return t;
    }
    // Edits owner 5; the step runs on the open editor; true when saved.
    bool edytuj(const std::function<void(TFUdzialowiec*)>& krok, int id = 5)
    {
        gdyOtwarte<TFUdzialowiec>([krok](TFUdzialowiec* f) {
            krok(f);
            // A form a failed expectation left open must not hang the test.
            if (f->isVisible()) {
                ADD_FAILURE() << "the editor stayed open";
                f->QDialog::done(QDialog::Rejected);
            }
        });
        return EditRecord(*dm, 1, nullptr, &dm->EditCommand, true, QString::number(id), false);
    }
    int ile(const char* tabela)
    {
        return scalar(QStringLiteral("select count(*) from ") + QLatin1String(tabela)).toInt();
    }
};

TEST_P(OwnerEditor, CoWorkerPagesAndChiefWrittenOnce)
{
    RecordingPresenter p;
    TFUdzialowiec::IdSzefaWspolpracownika = 5;
    TListaParametrow::Dodaj(QStringLiteral("Wspolpracownik"), 1);
    gdyOtwarte<TFUdzialowiec>([&](TFUdzialowiec* f) {
        EXPECT_TRUE(f->TrybWspolpracownika());
        for (QChar l : {u'r', u'a', u'b', u'S', u'i', u'Z', u't', u'l', u'c', u'W'})
            EXPECT_FALSE(f->ZakladkaWidoczna(l)) << QString(l).toStdString();
        EXPECT_TRUE(f->ZakladkaWidoczna(u'd'));
        EXPECT_TRUE(f->ZakladkaWidoczna(u'P'));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowej osoby współpracującej"));
        f->CRozliczajZUS->click();
        EXPECT_TRUE(f->ZakladkaWidoczna(u'Z'));
        EXPECT_EQ(f->ETytul_Ubezpieczenia_Kod->text(), QStringLiteral("051100"));
        f->ENazwisko->setText(QStringLiteral("Nowak"));
        f->EImie1->setText(QStringLiteral("Ewa"));
        // The empty PESEL and NIP saved as they are.
        p.answer(IDYES);
        p.answer(IDYES);
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 1, nullptr, &dm->EditCommand, true, false);
    ASSERT_FALSE(id.isEmpty()) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select ID_SZEFA from RV_UDZIALOWIEC where ID = ?"), {id.toInt()}).toInt(), 5);
    // An owner's edit of the same row never writes the chief.
    exec(QStringLiteral("update RV_UDZIALOWIEC set ID_SZEFA = 9 where ID = ?"), {id.toInt()});
    TFUdzialowiec::IdSzefaWspolpracownika = 5;
    TListaParametrow::Dodaj(QStringLiteral("Wspolpracownik"), 1);
    EXPECT_TRUE(edytuj(
        [&](TFUdzialowiec* f) {
            p.answer(IDYES);
            p.answer(IDYES);
            f->Zatwierdz();
            if (f->isVisible()) {
                ADD_FAILURE() << teksty(p).join(u'|').toStdString();
                p.answer(IDNO);
                f->done(mrCancel);
            }
        },
        id.toInt()));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SZEFA from RV_UDZIALOWIEC where ID = ?"), {id.toInt()}).toInt(), 9);
}

TEST_P(OwnerEditor, SaveWritesTheEditorsRules)
{
    exec(QStringLiteral("update RV_UDZIALOWIEC set LINIOWY_PD = 1, ROZLICZENIEWSPOLNE = 1 where ID = 5"));
    RecordingPresenter p;
    ASSERT_TRUE(edytuj([](TFUdzialowiec* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Edycja danych udziałowca"));
        EXPECT_TRUE(f->cbRozliczajZeWspolmalzonkiem->isHidden());
        f->EPesel->setText(QStringLiteral("75030712345"));
        f->EDataUrodzenia->setDate(QDate(2005, 3, 7));
        EXPECT_EQ(f->EPesel->text(), QStringLiteral("05230712345"));
        f->EDataUrodzenia->setDate(QDate(1975, 3, 7));
        EXPECT_EQ(f->EPesel->text().left(6), QStringLiteral("750307"));
        // The spouse's birth date leaves every PESEL alone.
        f->EMDataUrodzenia->setDate(QDate(1990, 1, 1));
        EXPECT_EQ(f->EPesel->text().left(6), QStringLiteral("750307"));
        QTest::keyClicks(f->EDowod, QStringLiteral("ABC"));
        EXPECT_EQ(f->EObywatelstwo->text(), QStringLiteral("polskie"));
        f->EPesel->setText(QLatin1String(Pesel));
        f->Zatwierdz();
    })) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select ROZNICA_REMANENTOW * 10 + ROZLICZENIEWSPOLNE from RV_UDZIALOWIEC where ID = 5"))
                  .toInt(),
              20);
    EXPECT_EQ(scalar(QStringLiteral("select OBYWATELSTWO from RV_UDZIALOWIEC where ID = 5")).toString(),
              QStringLiteral("polskie"));
    EXPECT_EQ(scalar(QStringLiteral("select SPOSOB_ROZLICZANIA_PODATKU from RV_UDZIALOWIEC where ID = 5")).toInt(), 1);
}

// The multiple of the health insurance is a whole number: a typed comma is
// refused, and what is saved reads back the same on both engines.
TEST_P(OwnerEditor, TheHealthMultipleIsAWholeNumber)
{
    exec(QStringLiteral("update RV_UDZIALOWIEC set ROZLICZAJ_ZUS = 1, ZDROWOTNE = 1, ID_FIRMY_POWIAZANEJ = 3 where ID = 5"));
    udzial(1, 3, QDate(2015, 1, 1), 5);
    RecordingPresenter p;
    ASSERT_TRUE(edytuj([](TFUdzialowiec* f) {
        f->EKrotnosc->clear();
        QTest::keyClicks(f->EKrotnosc, QStringLiteral("2,5"));
        EXPECT_EQ(f->EKrotnosc->text(), QStringLiteral("25"));
        f->Zatwierdz();
    })) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select KROTNOSC_ZDROWOTNEGO * 10 from RV_UDZIALOWIEC where ID = 5")).toString(),
              QStringLiteral("250"));
    EXPECT_FALSE(edytuj([](TFUdzialowiec* f) {
        EXPECT_EQ(f->EKrotnosc->text(), QStringLiteral("25"));
        f->done(mrCancel);
    }));
}

// A new owner given up after an address, a payer and a co-worker were added
// leaves no row; "Anuluj" at the close question keeps the form and its rows.
TEST_P(OwnerEditor, CancelledNewOwnerLeavesNothing)
{
    const int osob = ile("RV_UDZIALOWIEC");
    RecordingPresenter p;
    bool zostala = false;
    int wierszeWTrakcie = 0;
    gdyOtwarte<TFUdzialowiec>([&](TFUdzialowiec* f) {
        f->Polecenie->Connection->Physical().exec(
            QStringLiteral("insert into RV_ADRES_UDZIALOWCA (ID, ID_UDZIALOWCA, TYP_ADRESU, DATA_OD) values (50, ?, 'M', ?)"),
            qx::db::Params(QVariantList{f->PobierzIdObiektu(), QDate(2015, 1, 1)}));
        gdyOtwarte<TFPlatnikZdrowotnego>([](TFPlatnikZdrowotnego* g) { g->Zatwierdz(); });
        f->frPlatnicy->BInsert->click();
        EXPECT_TRUE(f->COWiecejPlatnikowUbezpieczenia->isChecked());
        EXPECT_TRUE(f->ZakladkaWidoczna(u't'));
        // Unticking is refused while the payer stands.
        f->COWiecejPlatnikowUbezpieczenia->click();
        EXPECT_TRUE(f->COWiecejPlatnikowUbezpieczenia->isChecked());
        p.answer(IDYES);
        p.answer(IDYES);
        gdyOtwarte<TFUdzialowiec>(
            [](TFUdzialowiec* g) {
                g->ENazwisko->setText(QStringLiteral("Nowak"));
                g->EImie1->setText(QStringLiteral("Ewa"));
                g->Zatwierdz();
            },
            [](TFUdzialowiec* g) { return g->TrybWspolpracownika(); });
        f->frOsoby->BInsert->click();
        QTest::keyClicks(f->ENazwisko, QStringLiteral("Kos"));
        p.answer(IDCANCEL);
        f->done(mrCancel);
        zostala = f->isVisible();
        auto r = f->Polecenie->Connection->Physical().exec(
            QStringLiteral("select (select count(*) from RV_UDZIALOWIEC where ID_SZEFA = ?) * 10 + (select count(*) from "
                           "RV_PLATNIK_ZDROWOTNEGO where ID_UDZIALOWCA = ?)"),
            qx::db::Params(QVariantList{f->PobierzIdObiektu(), f->PobierzIdObiektu()}));
        wierszeWTrakcie = r.eof() ? 0 : r.value(0).toInt();
        p.answer(IDNO);
        f->done(mrCancel);
    });
    EXPECT_TRUE(AddRecord(*dm, 1, nullptr, &dm->EditCommand, true, false).isEmpty());
    EXPECT_TRUE(zostala);
    EXPECT_EQ(wierszeWTrakcie, 11);
    EXPECT_EQ(ile("RV_UDZIALOWIEC"), osob);
    EXPECT_EQ(ile("RV_PLATNIK_ZDROWOTNEGO"), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ADRES_UDZIALOWCA where ID = 50")).toInt(), 0);
}

TEST_P(OwnerEditor, ChecksOnSaveInTheirOrder)
{
    struct Przypadek {
        const char* nazwa;
        QStringList sql;
        std::function<void(TFUdzialowiec*)> zmiana;
        QList<int> odpowiedzi;
        QStringList komunikaty;
        bool zapisany;
    };
    const QString zus = QStringLiteral("update RV_UDZIALOWIEC set ROZLICZAJ_ZUS = 1, ZDROWOTNE = 1, "
                                       "ID_FIRMY_POWIAZANEJ = 3, KROTNOSC_ZDROWOTNEGO = 1 where ID = 5");
    const std::vector<Przypadek> przypadki{
        {"no taxation", {QStringLiteral("delete from RV_HISTORIA_UDZIALOWCA")}, {}, {},
         {QStringLiteral("Nie określono sposobu opodatkowania dla roku 2015 !")}, false},
        {"PESEL refused", {}, [](TFUdzialowiec* f) { f->EPesel->setText(QStringLiteral("123")); }, {IDNO},
         {QStringLiteral("Za krótki numer PESEL.\nCzy zapisać?")}, false},
        {"no surname", {}, [](TFUdzialowiec* f) { f->ENazwisko->clear(); }, {}, {QStringLiteral("Proszę wpisać nazwisko")},
         false},
        {"no first name", {}, [](TFUdzialowiec* f) { f->EImie1->clear(); }, {}, {QStringLiteral("Proszę wpisać imię")},
         false},
        {"no address", {QStringLiteral("delete from RV_ADRES_UDZIALOWCA")}, {}, {},
         {QStringLiteral("Musisz zdefiniować adres udziałowca")}, false},
        {"no multiple with health", {zus}, [](TFUdzialowiec* f) { f->EKrotnosc->SetValue(0); }, {},
         {QStringLiteral("Krotność ubezpieczenia zdrowotnego musi wynosić przynajmniej 1")}, false},
        {"no multiple without health", {zus},
         [](TFUdzialowiec* f) {
             f->EKrotnosc->SetValue(0);
             f->COZdrowotne->setChecked(false);
         },
         {}, {}, true},
        {"own settlement", {QStringLiteral("insert into RV_PLATNIK_ZDROWOTNEGO (ID_UDZIALOWCA, ID_FIRMY) values (5, 0)")}, {},
         {},
         {QStringLiteral("Usuń możliwość samodzielnego rozliczania ubezpieczenia zdrowotnego z listy płatników tego "
                         "ubezpieczenia  \nalbo zmień opcję \"Sposób rozliczania ZUS w programie\"")},
         false},
        {"linked firm a payer",
         {zus, QStringLiteral("insert into RV_PLATNIK_ZDROWOTNEGO (ID_UDZIALOWCA, ID_FIRMY) values (5, 3)")}, {}, {},
         {QStringLiteral("Firma powiązana nie może znajdować się na liście płatników ubezpieczenia zdrowotnego")}, false},
        {"linked firm no longer a share firm",
         {zus, QStringLiteral("update RV_UDZIALOWIEC set ID_FIRMY_POWIAZANEJ = 4 where ID = 5")},
         [](TFUdzialowiec* f) { EXPECT_EQ(f->pFirmaPowiazana->text(), QStringLiteral("Alfa")); }, {},
         {QStringLiteral("Dla aktualnego miesiąca nie można powiązać udziałowca z firmą Alfa. Firma zostanie zmieniona na "
                         "firmę: Zeta")},
         false},
        {"no NIP", {}, [](TFUdzialowiec* f) { f->ENip->clear(); }, {IDNO}, {QStringLiteral("Brak numeru NIP. Czy zapisać?")},
         false},
        {"wrong NIP accepted", {}, [](TFUdzialowiec* f) { f->ENip->setText(QStringLiteral("123")); }, {IDYES},
         {QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?")}, true},
        {"spouse without NIP", {}, [](TFUdzialowiec* f) { f->cbRozliczajZeWspolmalzonkiem->setChecked(true); }, {IDNO},
         {QStringLiteral("Brak numeru NIP współmałżonka. Czy zapisać?")}, false},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        exec(QStringLiteral("delete from RV_UDZIALY"));
        exec(QStringLiteral("delete from RV_REMANENT"));
        udzial(1, 3, QDate(2015, 1, 1), 5);
        for (const QString& s : c.sql)
            exec(s);
        RecordingPresenter p(c.odpowiedzi);
        QStringList komunikaty;
        bool otwarta = false;
        QString firma;
        const bool zapisany = edytuj([&](TFUdzialowiec* f) {
            if (c.zmiana)
                c.zmiana(f);
            f->Zatwierdz();
            for (const auto& m : p.messages())
                komunikaty << m.text;
            otwarta = f->isVisible();
            firma = f->pFirmaPowiazana->text();
            if (otwarta) {
                p.answer(IDNO);
                f->done(mrCancel);
            }
        });
        EXPECT_EQ(komunikaty, c.komunikaty);
        EXPECT_EQ(zapisany, c.zapisany);
        EXPECT_EQ(otwarta, !c.zapisany);
        if (QLatin1String(c.nazwa) == QLatin1String("linked firm no longer a share firm"))
            EXPECT_EQ(firma, QStringLiteral("Zeta"));
        // The next case starts from the same owner.
        exec(QStringLiteral("update RV_UDZIALOWIEC set NAZWISKO = 'Nowak', IMIE_1 = 'Jan', PESEL = ?, NIP = ?, "
                            "ROZLICZAJ_ZUS = 0, ZDROWOTNE = 0, ID_FIRMY_POWIAZANEJ = 0 where ID = 5"),
             {QLatin1String(Pesel), QLatin1String(Nip)});
        exec(QStringLiteral("delete from RV_PLATNIK_ZDROWOTNEGO"));
        if (scalar(QStringLiteral("select count(*) from RV_HISTORIA_UDZIALOWCA")).toInt() == 0)
            exec(QStringLiteral("insert into RV_HISTORIA_UDZIALOWCA (ID, IDUdzialowca, Rok, Sposob_rozliczania_podatku) "
                                "values (1, 5, 2000, 1)"));
        if (scalar(QStringLiteral("select count(*) from RV_ADRES_UDZIALOWCA")).toInt() == 0)
            exec(QStringLiteral("insert into RV_ADRES_UDZIALOWCA (ID, ID_UDZIALOWCA, TYP_ADRESU, DATA_OD) values (1, 5, 'M', ?)"),
                 {QDate(2010, 1, 1)});
    }
}

const QString BrakFirmPowiazanych = QStringLiteral(
    "Brak firm powiązanych z tym udziałowcem! Składka ZUS nie będzie naliczana!\n\nUdziałowca wiąże z firmą jego "
    "udział w remanencie firmy: w karcie firmy strona „Udziały”, przycisk „Dodaj”, który otwiera okno „Dodawanie "
    "nowego remanentu”; tam dodaj udział tej osoby z datą nie późniejszą niż 01.03.2015.\n\nOtworzyć teraz okno "
    "„Dodawanie nowego remanentu”?");

TEST_P(OwnerEditor, ZusSwitchLinksTheShareFirm)
{
    struct Przypadek {
        const char* nazwa;
        bool udzialy;
        int pokazana;
        QStringList komunikaty;
        bool wlaczony;
        int firma;
    };
    for (const Przypadek& c :
         {Przypadek{"no share firm", false, 0, {BrakFirmPowiazanych}, false, 0},
          Przypadek{"one share firm", true, 0, {}, true, 3},
          Przypadek{"another firm shown", true, 4,
                    {QStringLiteral("Firma Alfa nie może zostać powiązana dla aktualnego miesiąca z tym udziałowcem i "
                                    "zostanie zastąpiona firmą Zeta")},
                    true, 3}}) {
        SCOPED_TRACE(c.nazwa);
        exec(QStringLiteral("delete from RV_UDZIALY"));
        exec(QStringLiteral("delete from RV_REMANENT"));
        if (c.udzialy)
            udzial(1, 3, QDate(2015, 1, 1), 5);
        exec(QStringLiteral("update RV_UDZIALOWIEC set ID_FIRMY_POWIAZANEJ = ? where ID = 5"), {c.pokazana});
        RecordingPresenter p;
        edytuj([&](TFUdzialowiec* f) {
            f->CRozliczajZUS->click();
            EXPECT_EQ(teksty(p), c.komunikaty);
            EXPECT_EQ(f->CRozliczajZUS->isChecked(), c.wlaczony);
            EXPECT_EQ(f->IdFirmyPowiazanej(), c.firma);
            if (c.wlaczony) {
                EXPECT_TRUE(f->COEmerytalne->isChecked() && f->COZdrowotne->isChecked());
                EXPECT_EQ(f->ETytul_Ubezpieczenia_Kod->text(), QStringLiteral("051000"));
                EXPECT_TRUE(f->ZakladkaWidoczna(u'Z'));
            }
            p.answer(IDNO);
            f->done(mrCancel);
        });
    }
}

// "Rozliczaj ZUS" with no share firm: the message says where the link is
// made and its "Tak" opens "Dodawanie nowego remanentu" of the current firm
// dated in the editor's month, whose new share proposes this owner; the
// share saved there links the firm and the switch stays on. All of it runs
// inside the editor's transaction: cancelling the editor leaves nothing.
TEST_P(OwnerEditor, ZusSwitchWithoutShareFirmOpensTheInventory)
{
    enterFirm(3);
    RecordingPresenter p({IDYES});
    QString tytul, proponowany;
    int idProponowany = 0;
    QDate dataRemanentu;
    edytuj([&](TFUdzialowiec* f) {
        gdyOtwarte<TFFormatkaEdit>(
            [&](TFFormatkaEdit* r) {
                tytul = r->windowTitle();
                if (auto* d = r->findChild<QDateEdit*>())
                    dataRemanentu = d->date();
                auto* udzialy = r->findChild<TFrBrowser*>(QStringLiteral("frUdzialy"));
                if (!udzialy) {
                    ADD_FAILURE() << "no shares list";
                    r->done(mrCancel);
                    return;
                }
                gdyOtwarte<TFUdzial>([&](TFUdzial* u) {
                    proponowany = u->EUdzialowiec->text();
                    idProponowany = u->IdUdzialowca;
                    u->EProcent->setText(QStringLiteral("100"));
                    u->Zatwierdz();
                });
                udzialy->BInsert->click();
                r->Zatwierdz();
            },
            [](TFFormatkaEdit* r) { return r->objectName() == QStringLiteral("FRemanent"); });
        f->CRozliczajZUS->click();
        EXPECT_EQ(teksty(p, 1), QStringList{BrakFirmPowiazanych});
        EXPECT_EQ(p.messages().value(0).flags & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(tytul, QStringLiteral("Dodawanie nowego remanentu"));
        EXPECT_EQ(dataRemanentu, QDate(2015, 3, 1));
        EXPECT_EQ(proponowany, QStringLiteral("Nowak Jan"));
        EXPECT_EQ(idProponowany, 5);
        EXPECT_TRUE(f->CRozliczajZUS->isChecked());
        EXPECT_EQ(f->IdFirmyPowiazanej(), 3);
        p.answer(IDNO);
        f->done(mrCancel);
    });
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_UDZIALY")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_REMANENT")).toInt(), 0);
    EXPECT_EQ(TFUdzial::Proponowany.Id, 0);
}

// Clearing "Rozliczaj ZUS w programie" hides the pages the switch shows,
// disables its groups, asks nothing and keeps the linked firm; once saved,
// the person leaves the firm's list of insured (an owner's co-worker stays
// by his own switch) and the owner's settlement is refused.
TEST_P(OwnerEditor, ClearingTheZusSwitch)
{
    udzial(1, 3, QDate(2015, 1, 1), 5);
    exec(QStringLiteral("update RV_UDZIALOWIEC set ROZLICZAJ_ZUS = 1, SPOSOB_ROZLICZANIA_ZUS = 2, "
                        "ID_FIRMY_POWIAZANEJ = 3, EMERYTALNE = 1, ZDROWOTNE = 1, KROTNOSC_ZDROWOTNEGO = 1, "
                        "TYTUL_UBEZPIECZENIA_KOD = '051000' where ID = 5"));
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_SZEFA, ROZLICZAJ_ZUS, EMERYTALNE, "
                        "TYTUL_UBEZPIECZENIA_KOD) values (6, 'Nowakowa', 'Ewa', 5, 1, 1, '051100')"));
    exec(QStringLiteral("insert into RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                        "CHOROBOWE_MAX) values (0, '2015-01-01', 23754000, 31279000, 100000000)"));
    enterOwner(5);
    AktualnyMiesiac = QDate(2015, 3, 1);
    AktualnyKoniecMiesiaca = QDate(2015, 3, 31);
    const auto ubezpieczeni = [this] {
        const QStringList w = owners::WykazUbezpieczonych(dm->EditConnection.Physical(), 3, QDate(2015, 3, 1),
                                                          QDate(2015, 3, 31));
        return w.filter(QRegularExpression(QStringLiteral("^   "))).replaceInStrings(QStringLiteral("   "), QString());
    };
    const auto rozliczenieUdzialowca = [] {
        RecordingPresenter komunikaty;
        mRozliczenieZUSUdzialowcaClick();
        return komunikaty.messages().isEmpty() ? QString() : komunikaty.messages().constLast().text;
    };
    ASSERT_EQ(ubezpieczeni(), (QStringList{QStringLiteral("Nowak Jan"), QStringLiteral("Nowakowa Ewa")}));
    ASSERT_TRUE(rozliczenieUdzialowca().startsWith(QStringLiteral("Ten udziałowiec rozlicza ZUS razem z firmą")));

    struct Przypadek {
        const char* nazwa;
        int id;
        bool wspolpracownik;
        QList<QChar> strony;
        QStringList pozostali;
    };
    for (const Przypadek& c : {Przypadek{"owner", 5, false, {u'Z'}, {QStringLiteral("Nowakowa Ewa")}},
                               Przypadek{"co-worker", 6, true, {u'Z', u'd', u'P'}, {}}}) {
        SCOPED_TRACE(c.nazwa);
        if (c.wspolpracownik) {
            TFUdzialowiec::IdSzefaWspolpracownika = 5;
            TListaParametrow::Dodaj(QStringLiteral("Wspolpracownik"), 1);
        }
        RecordingPresenter p;
        EXPECT_TRUE(edytuj(
            [&](TFUdzialowiec* f) {
                ASSERT_TRUE(f->CRozliczajZUS->isChecked());
                for (QChar l : c.strony)
                    EXPECT_TRUE(f->ZakladkaWidoczna(l)) << QString(l).toStdString();
                EXPECT_TRUE(f->COEmerytalne->isEnabled());
                f->CRozliczajZUS->click();
                EXPECT_FALSE(f->CRozliczajZUS->isChecked());
                EXPECT_TRUE(p.messages().isEmpty());
                for (QChar l : c.strony)
                    EXPECT_FALSE(f->ZakladkaWidoczna(l)) << QString(l).toStdString();
                EXPECT_FALSE(f->COEmerytalne->isEnabled());
                EXPECT_FALSE(f->ETytul_Ubezpieczenia_Kod->isEnabled());
                // The kinds stay ticked for a later switch back.
                EXPECT_TRUE(f->COEmerytalne->isChecked());
                if (!c.wspolpracownik) {
                    EXPECT_FALSE(f->pFirmaPowiazana->isEnabled());
                    EXPECT_FALSE(f->BFirmaPowiazana->isEnabled());
                    EXPECT_FALSE(f->EKrotnosc->isEnabled());
                    EXPECT_EQ(f->IdFirmyPowiazanej(), 3);
                }
                // The co-worker's empty PESEL and NIP saved as they are.
                p.answer(IDYES);
                p.answer(IDYES);
                f->Zatwierdz();
            },
            c.id)) << teksty(p).join(u'|').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("select ROZLICZAJ_ZUS from RV_UDZIALOWIEC where ID = ?"), {c.id}).toInt(), 0);
        EXPECT_EQ(scalar(QStringLiteral("select EMERYTALNE from RV_UDZIALOWIEC where ID = ?"), {c.id}).toInt(), 1);
        EXPECT_EQ(ubezpieczeni(), c.pozostali);
    }
    EXPECT_EQ(scalar(QStringLiteral("select ID_FIRMY_POWIAZANEJ from RV_UDZIALOWIEC where ID = 5")).toInt(), 3);
    EXPECT_EQ(rozliczenieUdzialowca(), QStringLiteral("Ten udziałowiec nie ma uaktywnionej opcji rozliczania ZUS"));
}

TEST_P(OwnerEditor, TaxTargetFirmForCashPayments)
{
    RecordingPresenter p;
    edytuj([&](TFUdzialowiec* f) {
        f->BRachunekClick();
        EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Ten udziałowiec nie posiada udziałów w żadnej firmie !!")});
        f->done(mrCancel);
    });
    udzial(1, 3, QDate(2015, 1, 1), 5);
    ASSERT_TRUE(edytuj([&](TFUdzialowiec* f) {
        p.clear();
        p.answer(IDYES);
        gdyOtwarte<dictionaries_ui::TFRachunekB>([](dictionaries_ui::TFRachunekB* l) { l->reject(); });
        f->BRachunekClick();
        EXPECT_EQ(f->IdKontaPit(), -3);
        EXPECT_EQ(f->ERachunek->text(), QStringLiteral("Zeta"));
        EXPECT_EQ(f->Label10->text(), QStringLiteral(" Firma do zapłaty podatku dochodowego"));
        f->Zatwierdz();
    }));
    EXPECT_EQ(teksty(p, 1), QStringList{QStringLiteral("Nie wskazano żadnego rachunku do przelewów. Czy dla wpłat gotówkowych "
                                                       "przyjąć firmę, w której udziałowiec posiada udziały?")});
    EXPECT_EQ(scalar(QStringLiteral("select ID_KONTA_FIRMY_DLA_PIT5 from RV_UDZIALOWIEC where ID = 5")).toInt(), -3);
}

// The statement of a sole owner, then with two co-owners; a lump-sum firm
// sums the six rate columns.
TEST_P(OwnerEditor, StatementText)
{
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, NIP) values (6, 'Kowal', 'Piotr', '111'), "
                        "(7, 'Lis', 'Ola', '222')"));
    exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (1, 3, 2000, 1), "
                        "(2, 4, 2000, 3)"));
    int n = 0;
    for (auto [firma, kolumna, kwota, data] :
         {std::tuple{3, 7, 1000000, QDate(2014, 2, 1)}, std::tuple{3, 8, 505000, QDate(2014, 12, 31)},
          std::tuple{3, 10, 99990000, QDate(2014, 3, 1)}, std::tuple{3, 7, 99990000, QDate(2015, 1, 1)},
          std::tuple{4, 1, 10000, QDate(2014, 5, 1)}, std::tuple{4, 6, 20000, QDate(2014, 5, 1)}})
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, KWOTA_ZAPISU) values (?, ?, ?, ?, ?)"),
             {++n, firma, data, kolumna, kwota});
    udzial(1, 3, QDate(2014, 1, 1), 5);
    DaneOswiadczenia d;
    d.IdUdzialowca = 5;
    d.Imie = QStringLiteral("Jan");
    d.Nazwisko = QStringLiteral("Nowacki");
    d.Pesel = QLatin1String(Pesel);
    d.Nip = QLatin1String(Nip);
    d.ImieOjca = QStringLiteral("Adam");
    d.ImieMatki = QStringLiteral("Ewa");
    d.DataUrodzenia = QDate(1944, 5, 14);
    d.MiejsceUrodzenia = QStringLiteral("Gdynia");
    d.Rok = 2014;
    d.IdFirmy = 3;
    d.NazwaFirmy = QStringLiteral("Zeta Sp.");
    d.NipFirmy = QStringLiteral("999");
    d.RegonFirmy = QStringLiteral("888");
    d.OsobaFizyczna = true;
    const QDate dzis(2015, 1, 20);
    const auto tekst = [&] {
        owners_ui::ZbierzDaneOswiadczenia(dm->EditConnection.Physical(), d, dzis);
        QStringList t;
        for (const auto& l : LinieOswiadczenia(d, dzis))
            t << l.Tekst;
        return t.join(u'\n');
    };
    const QString poczatek = QStringLiteral(
        "                               OŚWIADCZENIE\n\n"
        "          o wyborze formy opodatkowania i rodzaju prowadzonych ksiąg na 2015 r.\n\n\n"
        " Wybieram formę opodatkowania       : ................................ \n\n"
        " Wybieram rodzaj prowadzonych ksiąg : ................................ \n\n"
        "I. Dane identyfikacyjne podatnika\n\n"
        " Imię i nazwisko      : Jan Nowacki\n"
        " Nr PESEL             : 44051401359  NIP : 1234563218\n"
        " Imiona rodziców      : Adam, Ewa\n"
        " Data urodzenia       : 1944-05-14\n"
        " Miejsce urodzenia    : Gdynia\n"
        " Miejsce zamieszkania : Długa 1, 80-001 Gdańsk\n"
        " Nr telefonu          : 58 1\n\n"
        "II. Dane identyfikacyjne firmy\n\n"
        " Nazwa firmy         : Zeta Sp.\n"
        " NIP                 : 999  REGON : 888\n"
        " Forma prawna        : Osoba Fizyczna\n"
        " Rodzaj działalności : \n\n\n"
        " Adres siedziby      : \n"
        " Telefon             : \n"
        " Wspólnicy           : \n");
    const QString koniec = QStringLiteral(
        "\n Miejsce przechowywania dokumentów podatkowych : \n\n\n\n"
        " Przychód w 2014 roku            : 150,50\n"
        " Stan zatrudnienia na 31.12.2014 : \n"
        " Nr konta bankowego firmy        : \n\n\n"
        " Data : 2015.01.20\n\n"
        " Podpis podatnika : .........................................");
    EXPECT_EQ(tekst(), poczatek + QStringLiteral("\n") + koniec);
    udzial(1, 3, QDate(2014, 1, 1), 6);
    udzial(1, 3, QDate(2014, 1, 1), 7);
    EXPECT_EQ(tekst(), poczatek + QStringLiteral("  Piotr Kowal zam.  NIP : 111\n  Ola Lis zam.  NIP : 222\n\n") + koniec);
    d.IdFirmy = 4;
    owners_ui::ZbierzDaneOswiadczenia(dm->EditConnection.Physical(), d, dzis);
    EXPECT_EQ(d.Przychod, QStringLiteral("3,00"));
}

TEST_P(OwnerEditor, ListFiltersVerifiedHistoryAndCurrentFirm)
{
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, HISTORIA, ID_SZEFA) values "
                        "(6, 'Kowal', 'Piotr', 0, null), (7, 'Lis', 'Ola', 1, 5)"));
    exec(QStringLiteral("update RV_UDZIALOWIEC set HISTORIA = 1 where ID = 5"));
    TFUdzialowiecB okno;
    const auto nazwiska = [&okno] {
        okno.DBGrid->Init();
        QStringList t;
        BrowseModel* m = okno.DBGrid->Model();
        for (int i = 0; m && i < m->rowCount(); ++i)
            t << m->data(m->index(i, m->ColumnIndex(QStringLiteral("NAZWISKO"))), BrowseModel::ValueRole).toString();
        return t;
    };
    EXPECT_EQ(nazwiska(), (QStringList{QStringLiteral("Kowal"), QStringLiteral("Nowak")}));
    auto& drzewo = okno.Filtry.DrzewoFiltrow;
    TFilterComponent* k = okno.ZnajdzKomponent(702);
    ASSERT_NE(k, nullptr);
    TFilterNode* grupa = k->DodajWezelGrupy(drzewo.Wszystkie(), k->Nazwa, 0, 0);
    k->DodajWezlyWartosci(okno.Filtry, grupa, 0);
    drzewo.SelectOnly(grupa->Children().front().get());
    okno.PokazDrzewo();
    okno.ProTreeChange();
    EXPECT_EQ(nazwiska(), QStringList{QStringLiteral("Nowak")});
    drzewo.SelectOnly(drzewo.Wszystkie());
    okno.ProTreeChange();

    exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (1, 3, 2000, 1)"));
    enterFirm(3);
    AktualnyMiesiac = QDate(2015, 3, 1);
    okno.CAktualni->setChecked(true);
    okno.CAktualniClick();
    EXPECT_EQ(nazwiska(), QStringList{});
    udzial(1, 3, QDate(2015, 1, 1), 7);
    okno.CAktualniClick();
    EXPECT_EQ(nazwiska(), QStringList{QStringLiteral("Lis")});
    okno.CAktualni->setChecked(false);
    okno.CAktualniClick();
    EXPECT_EQ(nazwiska(), (QStringList{QStringLiteral("Kowal"), QStringLiteral("Nowak")}));
}

TEST_P(OwnerEditor, TheOwnersOfTheFirmCardAreBoundAsASet)
{
    TListaParametrow::Dodaj(QStringLiteral("TrybWyboruBiezacegoUdzialowca"), QVariantList{5, 99});
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (6, 'Kowal', 'Piotr')"));
    TFUdzialowiecB okno;
    okno.DBGrid->Init();
    ASSERT_NE(okno.DBGrid->Model(), nullptr);
    EXPECT_EQ(okno.DBGrid->Model()->rowCount(), 1);
    EXPECT_FALSE(okno.BrowseDataSet.SqlMainFilter.contains(QStringLiteral("99")));
}

TEST_P(OwnerEditor, SecondSessionIsRefusedTheOwner)
{
    if (GetParam() == qx::db::Engine::SQLite)
        GTEST_SKIP() << "one program holds an embedded database";
    auto druga = testDatabase().openSession();
    auto& b = druga->connection(qx::db::LogicalConnection::Edit);
    b.begin();
    ASSERT_FALSE(b.lockRow(QStringLiteral("RV_udzialowiec"), QStringLiteral("id"), 5, 2).eof());
    RecordingPresenter p;
    QElapsedTimer zegar;
    zegar.start();
    EXPECT_FALSE(EditRecord(*dm, 1, nullptr, &dm->EditCommand, true, QStringLiteral("5"), false));
    EXPECT_LT(zegar.elapsed(), 2000) << "refused at once, not after the lock's wait";
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_EQ(p.messages()[0].text, QStringLiteral("Rekord jest w trakcie edycji !"));
    EXPECT_FALSE(dm->EditConnection.Physical().inTransaction());
    b.rollback();
}

// The editor and the list for the docs, when a folder is given.
TEST_P(OwnerEditor, Screenshots)
{
    if (ScreenshotFolder().isEmpty() || GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    exec(QStringLiteral("update RV_UDZIALOWIEC set ROZLICZAJ_ZUS = 1 where ID = 5"));
    RecordingPresenter p;
    edytuj([&](TFUdzialowiec* f) {
        for (auto [litera, plik] : {std::pair{u'o', "owner-editor-general.png"}, std::pair{u'Z', "owner-editor-zus.png"},
                                    std::pair{u'S', "owner-editor-taxation.png"}}) {
            f->PokazStrone(litera);
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
            EXPECT_TRUE(SaveScreenshot(*f, QLatin1String(plik)));
        }
        f->done(mrCancel);
    });
    TFUdzialowiecB okno;
    okno.resize(1000, 500);
    okno.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(okno, QStringLiteral("owners-list.png")));
}

INSTANTIATE_TEST_SUITE_P(Db, OwnerEditor, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace owner_editor_db_test
} // namespace qx::test
