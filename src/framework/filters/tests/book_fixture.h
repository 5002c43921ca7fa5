// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small book of one firm (11) on each engine: entries of RV_ZAPIS with the
// columns the book conditions read, their art. 24d operations,
// classifications, contractors, business-event templates and employees. The
// working month is February 2024 and today is fixed per test.
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_schema.h"
#include "support/program_database.h"
#include <memory>
#include <ostream>

#include "support/qt_printers.h"

namespace qx::test {

// Fills a database with a fixed set of rows, puts the global session state into a known shape and
// gives tests short ways to run a condition. A condition goes through warunek(), which asks it for
// SQL, and then ids(), which binds the parameters and returns the sorted keys. Wezly() and
// Wartosci turn tree nodes and dialog choices into plain "caption=code" texts, so both can be
// compared as lists. Firm, working month, date source and rate source are globals, which is why
// SetUp() sets what it needs and TearDown() puts back the firm and clears the others.
class BookFixture : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // The firm is kept before any of its fields change, so that TearDown() can put back the
        // whole record, including an IdRodzaju changed by a test.
        savedFirm = AktualnaFirma;
        dm = std::make_unique<TDataM>();
        dm->CredentialUserA = dm->CredentialUserB = testDatabase().profile().user;
        // The database belongs to the test base class. The empty deleter lets the data module hold
        // a shared_ptr to it without destroying it.
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        AktualnyUzytkownik.Id = 7;
        AktualnaFirma.Id = 11;
        AktualnaFirma.IdRodzaju = 1;
        UstawMiesiac(QDate(2024, 2, 1));
        Dzisiaj(QDate(2024, 3, 10));   // a Sunday

        // id, kierunek, typ_vat, bez_vat, art28, odliczenie, bez_odl_typ,
        // kolumna..., data_zapisu, data_platnosci, pozostalo, nie_rozliczaj
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, KOLUMNA, WARTOSC_KOLUMNY1, DATA_ZAPISU, "
             "DATA_PLATNOSCI, POZOSTALO, DATA_NALICZENIA_VAT, ID_KONTRAHENTA, TYP_KONTRAHENTA, KWOTA_ZAPISU, "
             "OPIS_ZDARZENIA, TROJSTRONNA) values (1, 11, 1, 1, 7, 1000000, '2024-03-04', '2024-03-20', 1000000, "
             "'2024-03-04', 501, 'K', 1000000, 'Sprzedaż O''Brien', 1)");
        // Entry 2 has no VAT type, a payment date before today and an amount left to pay, so it
        // serves as the untyped sale and as the one overdue entry. Its "50%" is paired with "500"
        // in entry 3 to test the percent sign.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, KOLUMNA, DATA_ZAPISU, DATA_PLATNOSCI, POZOSTALO, "
             "ID_KONTRAHENTA, TYP_KONTRAHENTA, KWOTA_ZAPISU, OPIS_ZDARZENIA) values (2, 11, 1, null, 8, "
             "'2024-03-10', '2024-03-01', 123500, 502, 'k', 123500, 'Sprzedaż 50% taniej')");
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, ART28ART100, KOLUMNA, DATA_ZAPISU, "
             "ID_KONTRAHENTA, TYP_KONTRAHENTA, KWOTA_ZAPISU, OPIS_ZDARZENIA) values (3, 11, 1, 8, 1, 7, "
             "'2024-03-11', 501, 'P', 500000, 'Sprzedaż 500 sztuk')");
        // Dated March 2023, this entry tells a month of any year from a month of one year.
        // NIE_ROZLICZAJ makes it the only one not subject to settlement.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, ART28ART100, KOLUMNA, DATA_ZAPISU, "
             "NIE_ROZLICZAJ) values (4, 11, 1, 8, 0, 7, '2023-03-15', 1)");
        // Sunday 17 March is the last day of the week that begins on Monday the 11th, so this row
        // tests the closing edge of the week.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, ODLICZENIE_VAT, KOLUMNA, DATA_ZAPISU, "
             "DATA_PLATNOSCI, POZOSTALO) values (5, 11, 2, 4, 1, 10, '2024-03-17', '2024-04-30', 200000)");
        // A purchase without a VAT type, the counterpart of entry 2. Column 14 sits in the second
        // place, so a search of the first column alone would miss it.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, ODLICZENIE_VAT, BEZ_ODLICZENIA_TYP, KOLUMNA, "
             "KOLUMNA2, DATA_ZAPISU, NIEPODLEGA24D, MIESIAC_ODLICZENIA_VAT) values (6, 11, 2, null, 4, 1, 13, 14, "
             "'2024-03-18', 1, '2024-01-01')");
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, ART28ART100, ODLICZENIE_VAT, BEZ_ODLICZENIA_TYP, "
             "KOLUMNA, DATA_ZAPISU, MIESIAC_ODLICZENIA_VAT) values (7, 11, 2, 6, 1, 4, 2, 12, '2024-02-29', "
             "'2024-03-01')");
        // Here BEZ_ODLICZENIA_TYP is 0, and in entry 11 it is null; both must count as the
        // "Pozostałe" kind. The month of deduction lies in 2023, a year before that of entry 7.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, ART28ART100, ODLICZENIE_VAT, BEZ_ODLICZENIA_TYP, "
             "KOLUMNA, KOLUMNA2, KOLUMNA5, DATA_ZAPISU, MIESIAC_ODLICZENIA_VAT) values (8, 11, 2, 6, null, 4, 0, 14, "
             "16, 11, '2024-12-31', '2023-03-01')");
        // The negative firm id puts the entry in the buffer. Its date is the first day of 2025,
        // just outside the working year.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, BEZ_VAT, KOLUMNA, DATA_ZAPISU, RENUMERUJ) "
             "values (9, -11, 1, 0, 1, 7, '2025-01-01', 0)");
        // RENUMERUJ is written as null on purpose. The carry-over test expects this entry beside
        // the 0 of entry 9, but puts the entries that leave the column out on the other side, so
        // omitting it here would not do the same.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, ODLICZENIE_VAT, KOLUMNA, DATA_ZAPISU, RENUMERUJ) "
             "values (10, 11, 2, 10, 2, 16, '2024-01-01', null)");
        // The only entry without a book date: it shows which period codes still build a condition,
        // since a comparison with null never selects a row.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, ODLICZENIE_VAT, BEZ_ODLICZENIA_TYP, KOLUMNA, "
             "DATA_ZAPISU) values (11, 11, 2, 5, 4, null, 0, null)");
        // Lump-sum entries: rates 1 and 3, and 3 alone.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, "
             "WARTOSC_KOLUMNY2, DATA_ZAPISU) values (12, 11, 1, 1, 1, 10000, 3, 5000, '2024-03-05')");
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, KOLUMNA, WARTOSC_KOLUMNY1, DATA_ZAPISU) "
             "values (13, 11, 1, 1, 3, 7000, '2024-03-06')");

        // Art. 24d operations: entry 5 needs work in March (the month of
        // today's book view is February: the tests set the month they need).
        exec("insert into RV_24D (ID, ID_FIRMY, ID_ZAPISU, TYP, DATA, KOREKTABIEZACA) values "
             "(1, 11, 5, 1001, '2024-03-31', 5000)");
        // Same month as entry 5's operation but an amount of 0, which separates the operations
        // that call for action from those that do not.
        exec("insert into RV_24D (ID, ID_FIRMY, ID_ZAPISU, TYP, DATA, KOREKTABIEZACA) values "
             "(2, 11, 10, 1001, '2024-03-15', 0)");
        exec("insert into RV_24D (ID, ID_FIRMY, ID_ZAPISU, TYP, DATA, KOREKTABIEZACA) values "
             "(3, 11, 8, 1001, '2024-02-29', 100)");
        // This operation belongs to no entry. A null among the ids of a NOT IN subquery would make
        // it select no row, so the row guards the negated art. 24d condition.
        exec("insert into RV_24D (ID, ID_FIRMY, ID_ZAPISU, ID_ST, TYP, DATA, KOREKTABIEZACA) values "
             "(4, 11, null, 77, 1, '2024-03-31', 300)");

        exec("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA_PELNA) values (501, 11, 'Zenon O''Hara')");
        exec("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA_PELNA) values (502, 11, 'Adam Nowak')");
        // This contractor belongs to another firm, so a list limited to firm 11 must not show it.
        exec("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA_PELNA) values (503, 12, 'Obcy')");

        exec("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA) values (7, 'Zakup paliwa', 10)");
        exec("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA) values (8, 'Sprzedaż', 7)");

        // Categories of firm 11 (2 inactive) and of another firm; in
        // category 1 the classification 5 names its parent 13, read after it.
        exec("insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) values (1, 'Koszty', 11, 1)");
        exec("insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) values (2, 'Stara', 11, 0)");
        exec("insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) values (3, 'Obca', 12, 1)");
        exec("insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) values (4, 'Działy', 11, 1)");
        exec("insert into RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA) values (5, 13, 1, 'Sierota')");
        // Classifications 10, 11 and 12 form a chain three levels deep, each naming the one above
        // in ID_KORZENIA; 0 marks the top level.
        exec("insert into RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA) values (10, 0, 1, 'Biuro')");
        exec("insert into RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA) values (11, 10, 1, 'Papier')");
        exec("insert into RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA) values (12, 11, 1, 'A4')");
        exec("insert into RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA) values (13, 0, 1, 'Transport')");
        exec("insert into RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA) values (20, 0, 4, 'Sklep')");
        // A positive id links an entry to a classification, a negative one to the category with
        // that number. Entry 2 has classification 20 of category 4, hence -4. Entry 1 has two
        // classifications of category 1 but a single -1.
        for (const char* link : {"(1, 10)", "(1, 11)", "(1, -1)", "(5, 13)", "(5, -1)", "(6, 10)", "(6, -1)",
                                 "(7, 5)", "(7, -1)", "(2, 20)", "(2, -4)"})
            exec((std::string("insert into RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) values ") + link).c_str());

        // Employees: hired long ago and staying; in and out in March 2024;
        // left at the end of February 2024; hired in April 2024; no hire
        // date; in 2023 only.
        exec("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, ZATRUDNIENIE_DATA, ZWOLNIENIE_DATA) values "
             "(1, '2019-11-01', null), "
             "(2, '2024-03-15', '2024-03-20'), "
             "(3, '2020-01-01', '2024-02-29'), "
             "(4, '2024-04-01', null), "
             "(5, null, null), "
             "(6, '2023-01-01', '2023-12-31')");
    }
    void TearDown() override
    {
        // An empty source takes away the fixed day, so it does not reach tests that run later in
        // the same process. The rates below are cleared for the same reason.
        UstawZrodloDaty({});
        UstawZrodloStawekRyczaltu({});
        AktualnaFirma = savedFirm;
        UstawMiesiac(QDate());
        // The data module holds the database without owning it, so it has to go before the base
        // class takes the database down.
        dm.reset();
        DatabaseTest::TearDown();
    }

    static void Dzisiaj(const QDate& d)
    {
        UstawZrodloDaty([d] { return d; });
    }
    // Sets the four month globals together so that they agree. For 1 February 2024 they become
    // that date, 2, 2024 and 29 February; an invalid date gives 0 for the numbers and a null end.
    // The day is kept as passed, and callers pass the first.
    static void UstawMiesiac(const QDate& m)
    {
        AktualnyMiesiac = m;
        AktualnyMiesiacNr = m.isValid() ? m.month() : 0;
        AktualnyRok = m.isValid() ? m.year() : 0;
        AktualnyKoniecMiesiaca = m.isValid() ? QDate(m.year(), m.month(), m.daysInMonth()) : QDate();
    }
    void exec(const char* sql) { edit().exec(QString::fromUtf8(sql)); }

    // The ids of the rows of the table (or view) that the condition selects.
    QList<int> ids(const SQLInfo& where, const QString& from = QStringLiteral("RV_ZAPIS"),
                   const QString& key = QStringLiteral("ID"))
    {
        // Table and key are joined into the text as they are, since names cannot be bound as
        // parameters; values come in through Parametry. An empty Where leaves the clause out, so
        // the whole table is returned.
        QString sql = QStringLiteral("select ") + key + QStringLiteral(" from ") + from;
        if (!where.Where.isEmpty())
            sql += QStringLiteral(" where ") + where.Where;
        sql += QStringLiteral(" order by ") + key;
        QList<int> out;
        for (auto r = edit().exec(sql, where.Parametry); !r.eof(); r.next())
            out << r.value(0).toInt();
        return out;
    }
    // For conditions written by hand, without parameters. An empty text lists all the keys of a
    // table or view, which gives the expected value where a code must not filter.
    QList<int> ids(const QString& where, const QString& from = QStringLiteral("RV_ZAPIS"),
                   const QString& key = QStringLiteral("ID"))
    {
        SQLInfo info;
        info.Where = where;
        return ids(info, from, key);
    }
    // The condition of one code without a node (as for a stored value).
    static SQLInfo warunek(TFilterComponent& c, int code)
    {
        SQLInfo info;
        EXPECT_EQ(c.WarunekSQL(nullptr, code, info), nullptr);
        // ids() uses only Where and Parametry, so a join asked for here would be lost without
        // notice. This check makes such a condition fail instead.
        EXPECT_TRUE(info.Join.isEmpty());
        return info;
    }
    QList<int> wybrane(TFilterComponent& c, int code) { return ids(warunek(c, code)); }
    QList<int> wszystkie() { return ids(SQLInfo()); }
    // The complement is taken from the rows actually in RV_ZAPIS, in the same ascending order, so
    // a new entry joins it by itself but has to be added by hand to lists written out in full.
    QList<int> poza(const QList<int>& bez)
    {
        QList<int> out;
        for (int id : wszystkie())
            if (!bez.contains(id))
                out << id;
        return out;
    }

    std::unique_ptr<TDataM> dm;
    TAktualnaFirma savedFirm;
};

// Every node under the group as "caption=code", indented two blanks a level.
inline QStringList Wezly(const TFilterNode* group, int level = 0)
{
    QStringList out;
    for (const auto& c : group->Children()) {
        // A node without data is printed with code 0, so "=0" in an expected list can mean either
        // a real code 0 or a node that only carries a caption.
        out << QString(level * 2, u' ') + c->Text + u'=' + QString::number(c->Data() ? c->Data()->Wartosc : 0);
        // Children follow directly after their parent, one level deeper: "Dowolny miesiąc=0" is
        // followed by "  Styczeń=101". The group passed in first is not listed itself.
        out << Wezly(c.get(), level + 1);
    }
    return out;
}

// The choices a condition offers to a line of the filter dialog.
class Wartosci : public TFilterValueSink {
public:
    // Keeps the choices in the order they are offered, without removing duplicates; the first
    // argument plays no part in the text.
    void DodajWartosc(int, const QString& caption, int code) override
    {
        Lista << caption + u'=' + QString::number(code);
    }
    QStringList Lista;
};
inline QStringList WartosciFiltru(TFilterComponent& c)
{
    Wartosci w;
    c.WypelnijWartosciFiltru(0, w);
    return w.Lista;
}

} // namespace qx::test
