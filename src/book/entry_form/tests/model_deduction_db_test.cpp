// SPDX-License-Identifier: GPL-3.0-or-later
// The per-rate summary of "Poz&ycje VAT" on both engines: the entry's VAT
// positions of two rates summed to the grosz, without the entry's own row
// or another entry's positions, and nothing unless "Wiele pozycji VAT".
#include "book/entry_form/entry_form_state.h"
#include "amount_text.h"
#include "platform/db/connection.h"
#include "support/program_database.h"

namespace qx::book::model_deduction_db_test {
namespace {

using entry_form_test::raw;
using entry_form_test::zl;
using qx::test::engineName;
using qx::test::engines;

constexpr int Zapis = 100;
constexpr int InnyZapis = 200;

class EntryRateSummary : public qx::test::ProgramDatabaseTest {
protected:
    // A row of RV_ZAPIS with a parent (0: none) and per-rate amounts.
    void wiersz(int id, int rodzic, int typVat, const QList<std::pair<const char*, const char*>>& kwoty)
    {
        QStringList kolumny{QStringLiteral("ID"), QStringLiteral("ID_FIRMY"), QStringLiteral("DATA_ZAPISU"),
                            QStringLiteral("KIERUNEK"), QStringLiteral("TYP_VAT")};
        QVariantList wartosci{id, 1, QDate(2024, 3, 15), 2, typVat};
        if (rodzic != 0) {
            kolumny << QStringLiteral("IDDOKUMENTUNADRZEDNEGO");
            wartosci << rodzic;
        }
        for (const auto& [kolumna, kwota] : kwoty) {
            kolumny << QString::fromLatin1(kolumna);
            wartosci << raw(kwota);
        }
        const QStringList znaki(kolumny.size(), QStringLiteral("?"));
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + kolumny.join(u',') + QStringLiteral(") VALUES (")
                        + znaki.join(u',') + QStringLiteral(")"),
                    qx::db::Params(wartosci));
    }
    static QString stawki(const qx::vat::PodsumowanieZapisu& p)
    {
        QStringList s;
        for (const auto& st : p.Stawki)
            s << st.Opis.trimmed() + u'=' + st.Netto.toPlainString() + u'/' + st.Vat.toPlainString() + u'/'
                     + st.Brutto.toPlainString();
        return s.join(QStringLiteral(" | "));
    }
};

TEST_P(EntryRateSummary, ThePositionsOfTwoRatesAreSummedByRateToTheGrosz)
{
    // A stray amount on the entry's own row is not one of its positions.
    wiersz(Zapis, 0, TypWielePozycji, {{"N23", "1000.00"}, {"V23", "230.00"}});
    wiersz(301, Zapis, TypZakupKrajowy, {{"N23", "100.01"}, {"V23", "23.00"}});
    wiersz(302, Zapis, TypZakupKrajowy, {{"N8", "10.05"}, {"V8", "0.80"}});
    wiersz(303, Zapis, TypZakupWNT, {{"N23", "0.99"}, {"V23", "0.23"}});
    wiersz(InnyZapis, 0, TypWielePozycji, {});
    wiersz(401, InnyZapis, TypZakupKrajowy, {{"N23", "5.00"}, {"V23", "1.15"}});

    EXPECT_EQ(IdentyfikatoryPodsumowaniaStawek(edit(), Zapis, true), QStringLiteral("301,302,303"));
    const qx::vat::PodsumowanieZapisu p = PodsumowanieStawekPozycji(edit(), Zapis, true);
    ASSERT_EQ(p.Stawki.size(), 3);
    EXPECT_EQ(stawki(p), QStringLiteral("Razem=111.0500/24.0300/135.0800 | 23 %=101.0000/23.2300/124.2300 | "
                                        "8  %=10.0500/0.8000/10.8500"));
    EXPECT_EQ(p.Stawki[1].Brutto, zl("124.23"));
    EXPECT_EQ(p.Pozycje.size(), 3);

    // Another VAT type has no positions to sum; nor has an entry without an id.
    EXPECT_EQ(IdentyfikatoryPodsumowaniaStawek(edit(), Zapis, false), QString());
    EXPECT_TRUE(PodsumowanieStawekPozycji(edit(), Zapis, false).Stawki.isEmpty());
    EXPECT_TRUE(PodsumowanieStawekPozycji(edit(), 0, true).Stawki.isEmpty());
    // An entry whose positions are gone: nothing.
    edit().exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO = ?"),
                qx::db::Params(QVariantList{Zapis}));
    EXPECT_TRUE(PodsumowanieStawekPozycji(edit(), Zapis, true).Stawki.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, EntryRateSummary, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::model_deduction_db_test
