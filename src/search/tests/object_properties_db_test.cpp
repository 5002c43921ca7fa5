// SPDX-License-Identifier: GPL-3.0-or-later
// An entry's properties on each engine: every field of its RV_ZAPIS row in
// its category, money from 1/10000 to the grosz, dates, NULL as empty; other
// objects and a missing row give the categories empty; a financial
// document's own rows and its payee's.
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "search/object_properties.h"
#include "support/program_database.h"
#include "support/qt_printers.h"

namespace qx::search {
namespace {

class ObjectProperties : public qx::test::ProgramDatabaseTest {
protected:
    static QString wartosc(const QList<TKategoriaWlasciwosci>& k, const QString& kategoria, const QString& pole)
    {
        for (const TKategoriaWlasciwosci& c : k)
            if (c.Nazwa == kategoria)
                for (const TWlasciwosc& w : c.Wlasciwosci)
                    if (w.Nazwa == pole)
                        return w.Wartosc;
        return QStringLiteral("<brak>");
    }
};

TEST_P(ObjectProperties, AnEntryShowsItsFieldsByCategory)
{
    edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, KONTRAHENT_NIP, DATA_ZAPISU, "
                               "WARTOSC_NETTO, V23, N5N, UWAGI) VALUES (5, 3, 'FV 7', '526''01', ?, 12345678, -5, NULL, 'u')"),
                qx::db::Params(QVariantList{QDate(2024, 3, 9)}));
    for (int typ : {6, 8}) {
        const auto k = WlasciwosciObiektu(edit(), typ, 5);
        QStringList kategorie;
        for (const auto& c : k)
            kategorie << c.Nazwa;
        EXPECT_EQ(kategorie, KategorieWlasciwosci());
        const struct {
            const char* kategoria;
            const char* pole;
            QString wartosc;
        } oczekiwane[] = {
            {"Dokument", "ID", QStringLiteral("5")},
            {"Dokument", "NR_DOKUMENTU", QStringLiteral("FV 7")},
            {"Dokument", "UWAGI", QStringLiteral("u")},
            {"Kontrahent", "KONTRAHENT_NIP", QStringLiteral("526'01")},
            {"Daty", "DATA_ZAPISU", QStringLiteral("2024-03-09")},
            {"Kwoty", "WARTOSC_NETTO", FormatujKwote(Currency::fromRaw(12345678))},
            {"Kwoty", "V23", FormatujKwote(Currency::fromRaw(-5))},
            {"Kwoty", "N5N", QString()},
            {"Pozostałe", "ID_FIRMY", QStringLiteral("3")},
        };
        for (const auto& o : oczekiwane)
            EXPECT_EQ(wartosc(k, QString::fromUtf8(o.kategoria), QString::fromLatin1(o.pole)), o.wartosc)
                << o.pole << " type " << typ;
        // 1234,5678 shows rounded to the grosz.
        EXPECT_EQ(wartosc(k, QStringLiteral("Kwoty"), QStringLiteral("WARTOSC_NETTO")).right(3), QStringLiteral(",57"));
        // Every field of the row is shown once.
        int ile = 0;
        for (const auto& c : k)
            ile += int(c.Wlasciwosci.size());
        auto r = edit().exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = 5"));
        EXPECT_EQ(ile, r.columnCount());
    }
}

TEST_P(ObjectProperties, OtherObjectsAndMissingRowsGiveEmptyCategories)
{
    edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY) VALUES (5, 3)"));
    for (const auto& [typ, id] : {std::pair{4, qint64(5)}, std::pair{6, qint64(6)}}) {
        const auto k = WlasciwosciObiektu(edit(), typ, id);
        EXPECT_EQ(k.size(), KategorieWlasciwosci().size());
        for (const auto& c : k)
            EXPECT_TRUE(c.Wlasciwosci.isEmpty()) << typ << " " << id;
    }
}

TEST_P(ObjectProperties, AFinancialDocumentShowsItsDataAndItsPayee)
{
    edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA) VALUES (3, 'Firma 3', 'Firma Trzecia')"));
    edit().exec(QStringLiteral("INSERT INTO RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU) VALUES (4, 3, "
                               "'99990000-1111')"));
    edit().exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, TYP_PLATNIKA, "
                               "NUMER, DATA, KWOTA, ID_TYPU, ID_RACHUNKU, NR_RACHUNKU_PLATNIKA, TYTULEM, OPIS, "
                               "NAZWA_PLATNIKA, ADRES_PLATNIKA, UKRYTY) VALUES (7, 3, 'U', 'P/1', ?, 12345600, 101, 4, "
                               "'11-22', 'Za luty', 'o', 'Urząd', 'Kraków', 0)"),
                qx::db::Params(QVariantList{QDate(2024, 2, 9)}));
    const auto k = WlasciwosciObiektu(edit(), 36, 7);
    const struct {
        const char* kategoria;
        const char* pole;
        QString wartosc;
    } oczekiwane[] = {
        {"Dokument", "Nazwa firmy", QStringLiteral("Firma 3")},
        {"Dokument", "Typ płatnika", QStringLiteral("Urząd")},
        {"Dokument", "Nr dokumentu", QStringLiteral("P/1")},
        {"Dokument", "Data dokumentu", QStringLiteral("2024-02-09")},
        {"Dokument", "Kwota", FormatujKwote(Currency::fromGrosze(123456))},
        {"Dokument", "Typ płatności", QStringLiteral("przelew przychodzący")},
        {"Dokument", "Nr rachunku firmy", QStringLiteral("99990000-1111")},
        {"Kontrahent", "Nr rachunku płatnika", QStringLiteral("11-22")},
        {"Kontrahent", "Tytułem", QStringLiteral("Za luty")},
        {"Kontrahent", "Opis", QStringLiteral("o")},
        {"Kontrahent", "Nazwa płatnika", QStringLiteral("Urząd")},
        {"Kontrahent", "Adres płatnika", QStringLiteral("Kraków")},
    };
    for (const auto& o : oczekiwane)
        EXPECT_EQ(wartosc(k, QString::fromUtf8(o.kategoria), QString::fromUtf8(o.pole)), o.wartosc) << o.pole;
    // A kind without a name, another payee letter, a document of the
    // buffer's negated firm.
    edit().exec(QStringLiteral("UPDATE RV_DOKUMENT_FINANSOWY SET ID_TYPU = 5, TYP_PLATNIKA = 'W', ID_FIRMY = -3"));
    const auto b = WlasciwosciObiektu(edit(), 36, 7);
    EXPECT_EQ(wartosc(b, QStringLiteral("Dokument"), QStringLiteral("Typ płatności")), QString());
    EXPECT_EQ(wartosc(b, QStringLiteral("Dokument"), QStringLiteral("Typ płatnika")), QStringLiteral("Właściciel"));
    EXPECT_EQ(wartosc(b, QStringLiteral("Dokument"), QStringLiteral("Nazwa firmy")), QStringLiteral("Firma 3"));
    // A document that is gone shows nothing.
    for (const auto& c : WlasciwosciObiektu(edit(), 36, 8))
        EXPECT_TRUE(c.Wlasciwosci.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, ObjectProperties, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::search
