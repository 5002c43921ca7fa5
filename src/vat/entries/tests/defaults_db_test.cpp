// SPDX-License-Identifier: GPL-3.0-or-later
// The smaller behaviours of the register entry against a database on each
// engine: the remarks' acronyms over RV_UWAGI, and the classifications a
// "Defaults" record gives a new entry, written in the save's transaction
// and gone with its rollback.
#include "core/session/session_records.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/entries/defaults.h"
#include "vat/rates.h"

namespace qx::vat {
namespace defaults_db_test {

using qx::db::Params;

class RegisterEntryDefaultsDb : public qx::test::ProgramDatabaseTest {
protected:
    // Reads through the same connection that writes, so it also sees rows not yet committed.
    // Sorting by classification lets the result be compared with a plain list such as {9, 101,
    // 102}.
    QList<int> klasyfikacje(int idZapisu)
    {
        QList<int> l;
        for (auto r = edit().exec(QStringLiteral("SELECT ID_KLASYFIKACJI FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = ?"
                                                 " ORDER BY ID_KLASYFIKACJI"),
                                  Params(QVariantList{idZapisu}));
             !r.eof(); r.next())
            l << r.value(0).toInt();
        return l;
    }
};

// A text is replaced only if it is wrapped in asterisks, acronyms are switched on and the acronym
// exists. In the other cases it comes back unchanged, and only an unknown acronym adds a message.
TEST_P(RegisterEntryDefaultsDb, RemarksByAcronym)
{
    edit().exec(QStringLiteral("INSERT INTO RV_UWAGI (ID, AKRONIM, TEKST) VALUES (1, 'ZG', ?), (2, ?, 'Z apostrofem')"),
                Params(QVariantList{QStringLiteral("Zapłacono gotówką"), QStringLiteral("O'K")}));
    struct {
        const char* tekst;
        // When false, *ZG* stays as typed although the acronym exists, and no message is given.
        bool akronimy;
        const char *wynik, *komunikat;
    } przypadki[] = {
        {"*ABC*", true, "*ABC*", "Brak w kartotece uwagi o akronimie 'ABC'"},
        {"*ZG*", true, "Zapłacono gotówką", ""},
        {"*O'K*", true, "Z apostrofem", ""},
        {"*ZG*", false, "*ZG*", ""},
        {"**", true, "**", ""},
        {"*", true, "*", ""},
        {"*ZG", true, "*ZG", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const WynikAkronimu w = RozwinAkronimUwagi(edit(), QString::fromUtf8(p.tekst), p.akronimy);
        EXPECT_EQ(w.Tekst, QString::fromUtf8(p.wynik));
        EXPECT_EQ(w.Komunikat, QString::fromUtf8(p.komunikat));
    }
    EXPECT_EQ(TekstUwagi(edit(), 2).value_or(QStringLiteral("?")), QStringLiteral("Z apostrofem"));
    EXPECT_FALSE(TekstUwagi(edit(), 42).has_value());
}

TEST_P(RegisterEntryDefaultsDb, TheRecordsClassificationsGoWithTheSave)
{
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZDARZENIA (ID, ID_KLASYFIKACJI) VALUES (5, 101), (5, 102),"
                               " (6, 103)"));
    // StawkiVAT is shared by all forms in the process, so bindings left by an earlier form are
    // dropped before this test prepares its own.
    StawkiVAT.OdwiazKontrolki();
    StawkiVAT.LiniePrzypisane = false;
    struct {
        const char* opis;
        // Record keeping of kind 3 is the lump-sum firm: it drops the classifications of event 5
        // but keeps the record's own, 9.
        int ewidencja, zdarzenie, klasyfikacja;
        QList<int> wynik;
    } przypadki[] = {
        {"the event's and one more", 1, 5, 9, {9, 101, 102}},
        {"a lump-sum firm: only the one more", 3, 5, 9, {9}},
        {"the event's alone", 1, 5, 0, {101, 102}},
        {"none", 1, 0, 0, {}},
    };
    // Each case gets its own id, from 901 up, so rows committed by one case cannot show up in the
    // next.
    int id = 900;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FormularzZapisuRejestru f;
        f.StatusNaDzien = [](const QDate&) { return StatusMP{}; };
        f.Przygotuj(TRejestrBiezacy{7, 7, 2, 3, false}, QStringLiteral("Zakupy"), 1);
        WartosciDomyslneZapisu d;
        d.IdZdarzenia = p.zdarzenie;
        d.IdKlasyfikacji = p.klasyfikacja;
        WczytajWartosciDomyslne(f, d, p.ewidencja);
        ++id;
        {
            // The rows are checked before the rollback as well; otherwise an empty result
            // afterwards could simply mean that nothing had been written.
            qx::db::Transaction t(edit());
            ZapiszKlasyfikacjeDomyslne(edit(), id, f);
            EXPECT_EQ(klasyfikacje(id), p.wynik);
            // The save fails later: nothing of it stays.
            t.rollback();
        }
        EXPECT_TRUE(klasyfikacje(id).isEmpty());
        {
            qx::db::Transaction t(edit());
            // Saves the same form again after the rollback. The first write must not use up the
            // form's defaults, or a repeated save would lose the classifications.
            ZapiszKlasyfikacjeDomyslne(edit(), id, f);
            t.commit();
        }
        EXPECT_EQ(klasyfikacje(id), p.wynik);
        // Closes the form before the next case prepares another one over the same shared rates.
        f.Zamknij();
    }
}

INSTANTIATE_TEST_SUITE_P(Db, RegisterEntryDefaultsDb, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace defaults_db_test
} // namespace qx::vat
