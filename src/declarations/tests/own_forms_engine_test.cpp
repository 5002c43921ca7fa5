// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own forms engine: a run's modules and values go in and come
// back out in the order the save stores them, its messages likewise, and a
// module computes through the program's callback.
#include "app/registration.h"
#include "declarations/engine_results.h"
#include "declarations/own_forms_engine.h"
#include <gtest/gtest.h>

namespace qx::test {
namespace own_forms_engine_test {
namespace {

using namespace qx::declarations;

// Doubles the input "K1" into "K2" with the amount the callback gives for
// "KwotaEwidencji" added, and warns when "K1" is empty.
class ModulTestowy final : public ModulFormularza {
public:
    QList<TPoleFormularza> Pola() const override
    {
        return {{QStringLiteral("K1"), QStringLiteral("Przychód"), QStringLiteral("A"), QStringLiteral("1"),
                 RodzajPola::Kwota, false, {}, {}},
                {QStringLiteral("K2"), QStringLiteral("Wynik"), QStringLiteral("A"), QStringLiteral("2"),
                 RodzajPola::Kwota, true, {}, {}}};
    }
    void Oblicz(const TKontekstFormularza& k, TWartosciFormularza& w, QList<TKomunikatFormularza>& m) const override
    {
        if (w.value(QStringLiteral("K1")).isEmpty())
            m.append({QStringLiteral("Oblicz"), QStringLiteral("W"), QStringLiteral("K1"),
                      QStringLiteral("Brak 'przychodu'"), QStringLiteral("o'pis"), QStringLiteral("K1"), {}, {}});
        const int wynik = 2 * w.value(QStringLiteral("K1")).toInt() +
                          k.Polecenie(QStringLiteral("KwotaEwidencji"), QStringLiteral("7")).toInt();
        w.insert(QStringLiteral("K2"), QString::number(wynik));
    }
};

class OwnFormsEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        qx::registerProgramServices();
        ZarejestrujModulFormularza(QStringLiteral("TEST-ModulA"), [] { return std::make_unique<ModulTestowy>(); });
        poprzedni = UslugiSilnikaFormularzy.PokazFormularze.podmien([this](SilnikFormularzy& s) {
            s.Oblicz();
            return wybor;
        });
        s.formsInit(0, 0);
        s.formsSetBCBExternalProcedure([this](const QString& p, const QString& a1, const QString&, QByteArray& o) {
            polecenia << p + u':' + a1;
            o = QByteArrayLiteral("5");
        });
    }
    void TearDown() override { UslugiSilnikaFormularzy.PokazFormularze.podmien(poprzedni); }

    SilnikFormularzy s;
    int wybor = 6;
    QStringList polecenia;
    std::function<int(SilnikFormularzy&)> poprzedni;
};

TEST_F(OwnFormsEngine, ModulesComeBackWithTheirReferencesAndComputedValues)
{
    s.formsAddModule("TEST-ModulA");
    s.formsAddValue("K1", "20");
    s.formsAddValue("Uwagi", "x");
    s.formsAddModule("TEST-Nieznany");
    s.formsAddValue("B1", "b");
    s.formsAddValue("B2", "c");
    EXPECT_EQ(s.formsRunForms(), 6);
    QList<TPoleDeklaracji> pola;
    EXPECT_EQ(PobierzPolaDeklaracji(s, pola), 7);
    const QStringList oczekiwane{"Formularz=TEST-ModulA@000", "K1=20@010", "K2=45@010", "Uwagi=x@010",
                                 "Formularz=TEST-Nieznany@019", "B1=b@020", "B2=c@020"};
    QStringList odczytane;
    for (const auto& p : pola)
        odczytane << p.IdPola + u'=' + p.Wartosc + u'@' + p.Odnosnik;
    EXPECT_EQ(odczytane, oczekiwane);
    EXPECT_EQ(polecenia, QStringList{QStringLiteral("KwotaEwidencji:7")});
}

TEST_F(OwnFormsEngine, MessagesAreCountedByTheFirstLetterOfTheirKind)
{
    const char* rodzaje[] = {"E", "E", "W", "X", "Vb"};
    for (const char* r : rodzaje) {
        const QByteArray t[8] = {"zr", r, "n", "it's", "d'e", "p", "b", "pr"};
        s.formsAddMessage(t);
    }
    QList<TPoleBledu> k;
    EXPECT_EQ(PobierzKomunikatyDeklaracji(s, k), (TLiczbyKomunikatow{0, 1, 2, 1}));
    ASSERT_EQ(k.size(), 5);
    EXPECT_EQ(k[3].Rodzaj, QStringLiteral("X"));
    EXPECT_EQ(k[0].Tekst, QStringLiteral("it s"));
    EXPECT_EQ(k[0].Opis, QStringLiteral("d e"));
    EXPECT_EQ(k[0].Procedura, QStringLiteral("pr"));
}

TEST_F(OwnFormsEngine, ComputingReplacesTheStoredMessages)
{
    const QByteArray t[8] = {"zr", "E", "n", "stary", "", "", "", ""};
    s.formsAddMessage(t);
    s.formsAddModule("TEST-ModulA");
    s.formsRunForms();
    QList<TPoleBledu> k;
    EXPECT_EQ(PobierzKomunikatyDeklaracji(s, k), (TLiczbyKomunikatow{0, 1, 0, 0}));
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0].Tekst, QStringLiteral("Brak  przychodu "));
}

TEST_F(OwnFormsEngine, InitStartsAFreshDeclarationAndKeepsTheSetUp)
{
    s.formsSetCountProcedureName("RV_D_DeklaracjaOblicz");
    s.formsSetContext(5, 2, 9, 42004, 0, 1);
    s.formsAddModule("TEST-ModulA");
    s.formsAddValue("K1", "1");
    s.formsInit(0, 0);
    QByteArray n, w;
    EXPECT_EQ(s.formsGetValue(n, w), 4);
    EXPECT_EQ(s.ProceduraObliczenia(), QStringLiteral("RV_D_DeklaracjaOblicz"));
    EXPECT_EQ(s.Kontekst().IdPodatnika, 5);
    EXPECT_EQ(s.Kontekst().Data1, QDate(2014, 12, 31));
    EXPECT_FALSE(s.Kontekst().Data2.isValid());
    EXPECT_EQ(s.Kontekst().Data3, QDate(1899, 12, 31));
    // A value before any module belongs to none and is dropped.
    s.formsAddValue("K1", "1");
    EXPECT_EQ(s.formsGetValue(n, w), 4);
}

TEST_F(OwnFormsEngine, TheProgramInstallsItsOwnEngine)
{
    ZwolnijSilnikFormularzy();
    ZainstalujWlasnySilnikFormularzy();
    ZaladujSilnikFormularzy(0);
    EXPECT_NE(dynamic_cast<SilnikFormularzy*>(AktywnySilnikFormularzy()), nullptr);
    ZwolnijSilnikFormularzy();
}

} // namespace
} // namespace own_forms_engine_test
} // namespace qx::test
