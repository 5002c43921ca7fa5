// SPDX-License-Identifier: GPL-3.0-or-later
#include "art24d_check_fixture.h"
#include "core/common/currency.h"
#include "platform/db/connection.h"

namespace qx::test::art24d_check {

// Fills the program's tables with plain INSERTs for the tests and reads results back. Amounts come
// in as decimal text, and grosze turns each into the raw integer of Currency before it is bound,
// so the text must be parsable. The row helpers do not check each other: an item or an entry may
// name an ID that was never inserted, and several discrepancies are built that way.
// wszystkieRodzaje combines the helpers into one data set, and lista runs the procedure and
// shortens its rows to strings.
qlonglong grosze(const char* kwota)
{
    return Currency::parse(QString::fromLatin1(kwota))->raw();
}

void Art24dCheckDbTest::SetUp()
{
    ProgramDatabaseTest::SetUp();
}

void Art24dCheckDbTest::exec(const QString& sql, const QVariantList& wartosci)
{
    edit().exec(sql, qx::db::Params(wartosci));
}

// Reads just the first column of the first row. An empty result gives 0, so a caller cannot tell a
// stored zero from a missing row.
int Art24dCheckDbTest::liczba(const QString& sql, const QVariantList& wartosci)
{
    auto r = edit().exec(sql, qx::db::Params(wartosci));
    return r.eof() ? 0 : r.value(0).toInt();
}

// The table name is joined into the text because SQL cannot bind an identifier; the ID is bound.
bool Art24dCheckDbTest::jest(const QString& tabela, int id)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE ID = ?"), {id}) == 1;
}

void Art24dCheckDbTest::firma(int id, const QString& nazwa)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (?, ?)"), {id, nazwa});
}

// Without kolumna13 the second column pair is stored as NULL while k13 counts as 0 in the sums.
// With "600.00" and "400.00" the three totals are all 1000.00.
void Art24dCheckDbTest::koszt(int id, int firma, const char* kolumna10, const char* kolumna13)
{
    const qlonglong k10 = grosze(kolumna10);
    const qlonglong k13 = kolumna13 ? grosze(kolumna13) : 0;
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_PLATNOSCI, NR_DOKUMENTU, KIERUNEK, "
                        "KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, WARTOSC_KOLUMNY2, WARTOSC, KWOTA_ZAPISU, POZOSTALO) "
                        "VALUES (?, ?, '2013-01-10', '2013-01-20', ?, 2, 10, ?, ?, ?, ?, ?, ?)"),
         {id, firma, QStringLiteral("FV/%1").arg(id), k10, kolumna13 ? QVariant(13) : QVariant(),
          kolumna13 ? QVariant(k13) : QVariant(), k10 + k13, k10 + k13, k10 + k13});
}

// The document's amount is the sum of its items, so the two agree from the start. Items are
// numbered id * 10 plus their position: the second item of document 3 is 32, the ID the tests
// expect. An eleventh item would take a number of the next document.
int Art24dCheckDbTest::dowod(int id, int firma, bool zaksiegowany, const QList<QPair<int, const char*>>& pozycje,
                             const QDate& data)
{
    qlonglong suma = 0;
    for (const auto& p : pozycje)
        suma += grosze(p.second);
    // ID_ZRODLA comes from the source row of type 10, so without such a row the SELECT is empty
    // and no document is inserted.
    exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, ID_ZRODLA, KWOTA, ZAKSIEGOWANY) "
                        "SELECT ?, ?, ?, ?, ID, ?, ? FROM RV_ZRODLO_DW WHERE Typ = 10"),
         {id, firma, QStringLiteral("KK %1/2013").arg(id), data, suma, zaksiegowany ? 1 : 0});
    int n = 0;
    for (const auto& p : pozycje)
        exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {id * 10 + ++n, id, QStringLiteral("dok: FV/%1").arg(p.first), grosze(p.second), p.first});
    return id;
}

// The statement is put together at run time because the number of column pairs varies. A negative
// firm number puts the entry in the buffer of that firm.
void Art24dCheckDbTest::wyksiegowujacy(int id, int firmaZeZnakiem, int dowod,
                                       const QList<QPair<int, const char*>>& kolumny, const QDate& data)
{
    QStringList nazwy;
    // The values must follow the order of the column names below: five fixed ones, then a pair for
    // each column, then the sum three times.
    QVariantList wartosci{id, firmaZeZnakiem, data, QStringLiteral("KK/Z%1").arg(id), dowod};
    qlonglong suma = 0;
    for (int i = 0; i < kolumny.size(); ++i) {
        // The first column is plain KOLUMNA, without a number, while its amount is
        // WARTOSC_KOLUMNY1. The second pair is KOLUMNA2 and WARTOSC_KOLUMNY2.
        const QString n = i == 0 ? QString() : QString::number(i + 1);
        nazwy << QStringLiteral("KOLUMNA") + n << QStringLiteral("WARTOSC_KOLUMNY%1").arg(i + 1);
        wartosci << kolumny[i].first << grosze(kolumny[i].second);
        suma += grosze(kolumny[i].second);
    }
    wartosci << suma << suma << suma;
    QString sql = QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, IDDWROZLICZAJACEGO, "
                                 "KIERUNEK, STATUS, ");
    for (const QString& n : nazwy)
        sql += n + QStringLiteral(", ");
    // KIERUNEK 2 and STATUS 17 are literals and take no placeholder. 17 is 16 + 1, so bit 4 is set
    // and the entry counts as a consequence entry.
    sql += QStringLiteral("WARTOSC, KWOTA_ZAPISU, POZOSTALO) VALUES (?, ?, ?, ?, ?, 2, 17, ");
    // nazwy holds two names for each column, so one placeholder per name is right. Two columns
    // give 5 + 4 + 3 = 12 placeholders for 12 values.
    for (int i = 0; i < nazwy.size(); ++i)
        sql += QStringLiteral("?, ");
    sql += QStringLiteral("?, ?, ?)");
    exec(sql, wartosci);
}

// The expected lists in the tests name these IDs and amounts, so a change here changes them too.
void Art24dCheckDbTest::wszystkieRodzaje()
{
    firma(1, QStringLiteral("Alfa"));
    firma(2, QStringLiteral("Beta"));
    koszt(100, 1, "1000.00");
    koszt(101, 1, "600.00", "400.00");
    koszt(200, 2, "500.00");
    // Consistent: a booked document and its entry of the same amount.
    dowod(1, 1, true, {{100, "-500.00"}});
    wyksiegowujacy(11, 1, 1, {{10, "-500.00"}});
    // 1: the document does not exist.
    wyksiegowujacy(12, 1, 999, {{10, "-10.00"}});
    // 2 (and 6 for the document): not booked.
    dowod(2, 1, false, {{100, "-100.00"}});
    wyksiegowujacy(13, 1, 2, {{10, "-100.00"}});
    // 3: no document.
    wyksiegowujacy(14, 1, 0, {{10, "-20.00"}});
    // 4 (and 7 for its item 32): a booked document naming a missing entry.
    dowod(3, 1, true, {{100, "-200.00"}, {777, "-50.00"}});
    // The amount equals the document's, -200.00 and -50.00, so this entry is listed under kind 4
    // but not under kind 9.
    wyksiegowujacy(15, 1, 3, {{10, "-250.00"}});
    // 5: in the buffer.
    wyksiegowujacy(16, -1, 1, {{10, "-500.00"}});
    // 9: the amount differs, over two columns of the entry.
    dowod(4, 1, true, {{101, "-300.00"}});
    // The columns add up to -290.00 against the document's -300.00. They stand at 60 to 40 per
    // cent, which gives round shares when the amount is corrected.
    wyksiegowujacy(17, 1, 4, {{10, "-174.00"}, {13, "-116.00"}});
    // After the date: not looked at.
    wyksiegowujacy(18, 1, 0, {{10, "-1.00"}}, QDate(2013, 4, 1));
    // Firm 2: 3 and 6.
    wyksiegowujacy(21, 2, 0, {{10, "-5.00"}});
    dowod(5, 2, false, {{200, "-50.00"}});
}

// Keeps the order of the procedure's rows, since the tests compare whole lists.
QStringList Art24dCheckDbTest::lista(int firma, const QDate& dzien, int maska)
{
    QStringList l;
    auto r = edit().exec(QStringLiteral("exec RV_ListaBlednych24dPDOF ?, ?, ?"),
                         qx::db::Params(QVariantList{firma, dzien, maska}));
    for (; !r.eof(); r.next()) {
        // A row with Punkt 0 is a firm's heading and gives its name; the others give a pair such
        // as "7:32".
        const int punkt = r.value(QStringLiteral("Punkt")).toInt();
        l << (punkt == 0 ? r.value(QStringLiteral("Nazwa")).toString()
                         : QStringLiteral("%1:%2").arg(punkt).arg(r.value(QStringLiteral("ID")).toInt()));
    }
    return l;
}

} // namespace qx::test::art24d_check
