// SPDX-License-Identifier: GPL-3.0-or-later
// The forms engine's procedures on each engine: a module computed through
// the count procedure with the engine's callback, the remembered inputs a
// new form starts from, and the art. 24 list of the owner's firms.
#include "core/data/program_procedures.h"
#include "core/session/session_records.h"
#include "declarations/declaration_procedures.h"
#include "declarations/own_forms_engine.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "rights_fixture.h"

namespace qx::test {
namespace procedures_db_test {
namespace {

using namespace qx::declarations;

// Wynik = A + the register amount the program answers; one message.
class ModulTestowy final : public ModulFormularza {
public:
    QList<TPoleFormularza> Pola() const override
    {
        TPoleFormularza a;
        a.Id = QStringLiteral("A");
        a.Zapamietywane = true;
        TPoleFormularza w;
        w.Id = QStringLiteral("Wynik");
        w.Wyliczane = true;
        return {a, w};
    }
    void Oblicz(const TKontekstFormularza& k, TWartosciFormularza& w, QList<TKomunikatFormularza>& m) const override
    {
        const int suma = w.value(QStringLiteral("A")).toInt()
                         + k.Polecenie(QStringLiteral("KwotaEwidencji"), QStringLiteral("7")).toInt();
        w[QStringLiteral("Wynik")] = QString::number(suma);
        m.append({QStringLiteral("test"), QStringLiteral("W"), QStringLiteral("N"),
                  k.Data2.toString(Qt::ISODate), {}, {}, {}, {}});
    }
};

class FormsProcedures : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        ZarejestrujModulFormularza(QStringLiteral("QX_TEST_Modul"), [] { return std::make_unique<ModulTestowy>(); });
        UstawFabrykeSilnika([] { return std::make_unique<SilnikFormularzy>(); });
        ZaladujSilnikFormularzy(0);
        s = dynamic_cast<SilnikFormularzy*>(AktywnySilnikFormularzy());
        ASSERT_NE(s, nullptr);
        s->formsSetCountProcedureName("RV_D_DeklaracjaOblicz");
        s->formsSetStoreConfigProcedureName("rv_set_parametr_deklaracji");
        s->formsSetBCBExternalProcedure([](const QString& p, const QString& a1, const QString&, QByteArray& o) {
            o = p == QStringLiteral("KwotaEwidencji") && a1 == QStringLiteral("7") ? "40" : "";
        });
        s->formsSetContext(5, 1, 0, 0, 42094, 0); // 2015-03-31
    }
    void TearDown() override
    {
        ZwolnijSilnikFormularzy();
        RightsDbTest::TearDown();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    SilnikFormularzy* s = nullptr;
};

TEST_P(FormsProcedures, AModuleComputesThroughTheProcedureWithTheCallback)
{
    s->formsInit(0, 0);
    s->formsAddModule("QX_TEST_Modul");
    s->formsAddValue("A", "2");
    s->formsAddModule("QX_TEST_Brak");
    s->Oblicz();
    EXPECT_EQ(s->Moduly()[0].Wartosci.value(QStringLiteral("Wynik")), QStringLiteral("42"));
    ASSERT_EQ(s->Komunikaty().size(), 1);
    EXPECT_EQ(s->Komunikaty()[0].Rodzaj, QStringLiteral("W"));
    EXPECT_EQ(s->Komunikaty()[0].Tekst, QStringLiteral("2015-03-31"));
    // Run by name, an unregistered module gives an empty set.
    auto r = c().exec(QStringLiteral("exec RV_D_DeklaracjaOblicz ?, ?, ?, ?, ?, ?, ?, ?"),
                      qx::db::Params(QVariantList{QStringLiteral("QX_TEST_Brak"), QStringLiteral("{}"), 5, 1, 0,
                                                  QString(), QString(), QString()}));
    EXPECT_TRUE(r.eof());
}

TEST_P(FormsProcedures, ANewFormStartsFromTheRememberedInputs)
{
    s->formsInit(0, 0);
    s->formsAddModule("QX_TEST_Modul");
    s->formsAddValue("A", "7");
    s->ZapamietajParametry();
    s->Moduly()[0].Wartosci[QStringLiteral("A")] = QStringLiteral("8");
    s->ZapamietajParametry();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_PARAMETR_DEKLARACJI")).toInt(), 1);
    s->formsInit(0, 0);
    s->formsAddModule("QX_TEST_Modul");
    EXPECT_EQ(s->Moduly()[0].Wartosci.value(QStringLiteral("A")), QStringLiteral("8"));
    // Another holder starts empty.
    s->formsSetContext(6, 1, 0, 0, 0, 0);
    s->formsInit(0, 0);
    s->formsAddModule("QX_TEST_Modul");
    EXPECT_TRUE(s->Moduly()[0].Wartosci.isEmpty());
}

TEST_P(FormsProcedures, TheOwnersFirmsWithArt24EntriesWaiting)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (3, 'Zeta'), (4, 'Alfa'), (6, 'Beta')"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Anna')"));
    exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (1, 3, '2015-01-01'), "
                        "(2, 4, '2015-01-01'), (3, 6, '2015-06-01')"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (1, 5, 100), (2, 5, 50), "
                        "(3, 5, 100)"));
    // The book's answer: firm 4 has none, firm 6 is no share firm yet.
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_Zapisy24"),
                                              [](qx::db::Connection&, const QVariantList& a) {
                                                  QVariant m;
                                                  if (a.value(0).toInt() != 4)
                                                      m = QDate(2015, 2, 28);
                                                  return qx::db::Result::fromRows({QStringLiteral("MIESIAC")}, {{m}});
                                              });
    PodstawionaProcedura zapisy(QStringLiteral("RV_CzySaZapisyDoWyksiegowania"), QStringLiteral("QX_TEST_Zapisy24"));
    auto r = c().exec(QStringLiteral("exec RV_ListaFirm24DUdzialowca 5, '20150331'"));
    QStringList wiersze;
    for (; !r.eof(); r.next())
        wiersze << r.value(QStringLiteral("Firma")).toString() + u'|' + r.value(QStringLiteral("Miesiąc")).toString();
    EXPECT_EQ(wiersze, QStringList{QStringLiteral("Zeta|luty 2015")});
}

INSTANTIATE_TEST_SUITE_P(Engines, FormsProcedures, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace procedures_db_test
} // namespace qx::test
