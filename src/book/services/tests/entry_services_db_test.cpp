// SPDX-License-Identifier: GPL-3.0-or-later
// Duplicate document numbers, the VAT registers an entry may go to, the
// posting numbers' call and the vehicle of an entry's VAT positions.
#include "book/services/entry_services.h"
#include "core/data/program_procedures.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "platform/db/procedures.h"
#include "support/program_database.h"
#include <QStringList>

namespace qx::book {
namespace entry_services_db_test {

using qx::db::Params;

class EntryServices : public qx::test::ProgramDatabaseTest {
protected:
    void zapis(QVariantMap kolumny)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + kolumny.keys().join(u',') + QStringLiteral(") VALUES (:")
                        + kolumny.keys().join(QStringLiteral(",:")) + u')',
                    Params(kolumny));
    }
    void rejestr(int id, int firma, const char* nazwa, int wariant, int rodzaj, int przeniesienie, int marza,
                 int struktura = 0)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU,"
                                   " PRZENIESIENIE_ZAPISU, MARZA, STRUKTURA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    Params({id, firma, QString::fromUtf8(nazwa), wariant, rodzaj, przeniesienie, marza, struktura}));
    }
    bool dubel(int tryb, int id, const char* nr, int kontrahent, const QDate& data, int kierunek)
    {
        return SprawdzDublNumeruDokumentu(edit(), tryb, id, 1, 1, QString::fromUtf8(nr), kontrahent, data,
                                          kierunek);
    }
};

TEST_P(EntryServices, DuplicateNumbersOfBookEntries)
{
    const auto d = [](int m, int day) { return QDate(2013, m, day); };
    // Purchases: one booked, one in the buffer, one of the next year.
    zapis({{"ID", 10}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "FV/1"}, {"ID_KONTRAHENTA", 5}, {"DATA_ZAPISU", d(3, 10)}, {"KIERUNEK", 2}});
    zapis({{"ID", 11}, {"ID_FIRMY", -1}, {"NR_DOKUMENTU", "FV/1"}, {"ID_KONTRAHENTA", 5}, {"DATA_ZAPISU", d(4, 1)}, {"KIERUNEK", 2}});
    zapis({{"ID", 12}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "FV/2"}, {"ID_KONTRAHENTA", 5}, {"DATA_ZAPISU", QDate(2014, 1, 1)}, {"KIERUNEK", 2}});
    // A sale, and a sales statement with its invoice.
    zapis({{"ID", 20}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "S/7"}, {"ID_KONTRAHENTA", 8}, {"DATA_ZAPISU", d(5, 1)}, {"KIERUNEK", 1}});
    zapis({{"ID", 30}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "ZS/6"}, {"DATA_ZAPISU", d(6, 30)}, {"KIERUNEK", 1}, {"ZEST_SPRZED", 1}});
    edit().exec(QStringLiteral("INSERT INTO RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU) VALUES (30, 1, 'F/99')"));
    // A sale of another firm.
    zapis({{"ID", 40}, {"ID_FIRMY", 2}, {"NR_DOKUMENTU", "S/8"}, {"DATA_ZAPISU", d(5, 1)}, {"KIERUNEK", 1}});
    struct {
        int id;
        const char* nr;
        int kontrahent;
        QDate data;
        int kierunek;
        bool dubel;
    } przypadki[] = {
        {11, "FV/1", 5, d(4, 1), 2, true},            // moved from the buffer: the booked one is there
        {11, "FV/1", 6, d(4, 1), 2, false},           // another supplier's number
        {11, "FV/1", 5, QDate(2014, 4, 1), 2, false},  // another year
        {10, "FV/1", 5, d(3, 10), 2, false},          // itself; the buffered twin does not count
        {13, "FV/2", 5, QDate(2014, 2, 1), 2, true},
        {21, "S/7", 9, d(7, 1), 1, true},             // a sale: any contractor
        {21, "FV/1", 5, d(7, 1), 1, false},           // purchases do not hold sales' numbers
        {20, "S/7", 8, d(5, 1), 1, false},
        {21, "F/99", 0, d(2, 1), 1, true},            // an invoice of a sales statement
        {21, "F/99", 0, QDate(2014, 2, 1), 1, false},
        {21, "S/8", 0, d(5, 1), 1, false},            // another firm's
        {21, "s/7", 0, d(5, 1), 0, false},            // the number compared as it is
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(dubel(0, p.id, p.nr, p.kontrahent, p.data, p.kierunek), p.dubel)
            << p.id << " " << p.nr << " " << p.data.toString().toStdString();
}

TEST_P(EntryServices, DuplicateNumbersOfRegisterEntries)
{
    const QDate d(2013, 2, 1);
    // A purchase document (no parent: NULL) with its VAT position, and a
    // second document of the same number in the buffer, also without a parent.
    zapis({{"ID", 40}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "R/1"}, {"ID_KONTRAHENTA", 5}, {"DATA_WYSTAWIENIA_FAKTURY", d}, {"KIERUNEK", 2}});
    zapis({{"ID", 41}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "R/1"}, {"ID_KONTRAHENTA", 5}, {"DATA_WYSTAWIENIA_FAKTURY", d}, {"KIERUNEK", 2}, {"IDDOKUMENTUNADRZEDNEGO", 40}});
    zapis({{"ID", 43}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "R/2"}, {"ID_KONTRAHENTA", 5}, {"DATA_WYSTAWIENIA_FAKTURY", d}, {"KIERUNEK", 2}, {"IDDOKUMENTUNADRZEDNEGO", 0}});
    zapis({{"ID", 44}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "R/2"}, {"ID_KONTRAHENTA", 5}, {"DATA_WYSTAWIENIA_FAKTURY", d}, {"KIERUNEK", 2}, {"IDDOKUMENTUNADRZEDNEGO", 43}});
    // Sales: a document with its position, one of the buffer.
    zapis({{"ID", 50}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "RS/1"}, {"DATA_ZAPISU", d}, {"KIERUNEK", 1}});
    zapis({{"ID", 51}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "RS/1"}, {"DATA_ZAPISU", d}, {"KIERUNEK", 1}, {"IDDOKUMENTUNADRZEDNEGO", 50}});
    zapis({{"ID", 53}, {"ID_FIRMY", -1}, {"NR_DOKUMENTU", "RS/2"}, {"DATA_ZAPISU", d}, {"KIERUNEK", 1}});
    struct {
        int id;
        const char* nr;
        int kierunek;
        bool dubel;
    } przypadki[] = {
        {41, "R/1", 2, false},   // a position and its parent are one document
        {40, "R/1", 2, false},
        {44, "R/2", 2, false},   // a parent 0 as well as NULL
        {43, "R/2", 2, false},
        {51, "RS/1", 1, false},
        {50, "RS/1", 1, false},
        {54, "RS/2", 1, false},  // sales in the buffer do not count
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(dubel(1, p.id, p.nr, 5, d, p.kierunek), p.dubel) << p.id << " " << p.nr;

    // Another document of the same number, in the buffer and without a
    // parent, is a duplicate either way (the parentless row counts).
    zapis({{"ID", 42}, {"ID_FIRMY", -1}, {"NR_DOKUMENTU", "R/1"}, {"ID_KONTRAHENTA", 5}, {"DATA_WYSTAWIENIA_FAKTURY", d.addDays(14)}, {"KIERUNEK", 2}});
    zapis({{"ID", 52}, {"ID_FIRMY", 1}, {"NR_DOKUMENTU", "RS/1"}, {"DATA_ZAPISU", d.addDays(3)}, {"KIERUNEK", 1}});
    EXPECT_TRUE(dubel(1, 42, "R/1", 5, d, 2));
    EXPECT_TRUE(dubel(1, 40, "R/1", 5, d, 2));
    EXPECT_TRUE(dubel(1, 41, "R/1", 5, d, 2));
    EXPECT_FALSE(dubel(1, 42, "R/1", 6, d, 2));
    EXPECT_FALSE(dubel(1, 42, "R/1", 5, QDate(2012, 2, 1), 2));
    EXPECT_TRUE(dubel(1, 52, "RS/1", 0, d, 1));
    EXPECT_TRUE(dubel(1, 51, "RS/1", 0, d, 1));
}

TEST_P(EntryServices, CandidateRegisters)
{
    rejestr(1, 1, "Sprzedaż", 1, 3, 1, 0);
    rejestr(2, 1, "Zakupy", 2, 1, 6, 0);
    rejestr(3, 1, "Zakupy ŚT", 3, 3, 4, 0);
    rejestr(4, 1, "Struktura", 2, 3, 4, 0, 1);
    rejestr(5, 1, "Marża", 1, 3, 1, 1);
    rejestr(6, 1, "Sprzedaż bez przeniesienia", 1, 3, 0, 0);
    rejestr(7, 2, "Zakupy innej firmy", 2, 1, 4, 0);
    struct {
        int rodzaj;
        const char* warianty;
        int dokument, kolumna, marza;
        QList<int> rejestry;
    } przypadki[] = {
        {1, "1", 1, 7, 0, {1}},        // sales ask the transfer bit
        {1, "1", 1, 7, 1, {5}},
        {1, "1", 1, 9, 0, {1, 6}},     // no transfer value: no condition
        {1, "2,3", 1, 13, 0, {2, 3}},  // costs: every register, never the structure one
        {1, "2, 3", 2, 13, 0, {3}},    // correcting documents
        {1, "2", 1, 10, 0, {2}},       // goods
        {2, "1", 1, 1, 0, {1}},
        {2, "2", 1, 3, 0, {2}},
        {3, "1", 1, 5, 0, {1}},
        {1, "4,5", 1, 13, 0, {}},
        {1, "", 1, 13, 0, {}},
    };
    for (const auto& p : przypadki) {
        QList<int> ids;
        for (const RejestrVAT& r : RejestryVATDlaZapisu(edit(), 1, p.rodzaj, QString::fromLatin1(p.warianty),
                                                        p.dokument, p.kolumna, p.marza))
            ids << r.Id;
        EXPECT_EQ(ids, p.rejestry) << p.rodzaj << " '" << p.warianty << "' " << p.kolumna;
    }
    EXPECT_EQ(RejestryVATDlaZapisu(edit(), 1, 1, QStringLiteral("3"), 1, 13, 0).value(0).Nazwa,
              QStringLiteral("Zakupy ŚT"));
}

TEST_P(EntryServices, ChoosingTheRegister)
{
    rejestr(1, 1, "Sprzedaż", 1, 3, 1, 0);
    rejestr(2, 1, "Zakupy", 2, 1, 6, 0);
    rejestr(3, 1, "Zakupy ŚT", 3, 1, 4, 0);
    QList<QStringList> pytania;
    int odpowiedz = 0;
    const WyborRejestruVAT wybierz = [&](const QList<RejestrVAT>& r) {
        QStringList nazwy;
        for (const RejestrVAT& x : r)
            nazwy << QString::number(x.Id) + u' ' + x.Nazwa;
        pytania << nazwy;
        return odpowiedz;
    };
    const auto wybor = [&](const char* warianty, bool pytaj) {
        return WybierzRejestrVAT(edit(), 1, 1, QString::fromLatin1(warianty), 1, 13, 0, pytaj, wybierz);
    };
    EXPECT_EQ(wybor("2", true), 2);    // the only one, without a question
    EXPECT_EQ(wybor("4", true), 0);    // none
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(wybor("2,3", false), 0);   // two, not to be asked
    EXPECT_TRUE(pytania.isEmpty());
    odpowiedz = 3;
    EXPECT_EQ(wybor("2,3", true), 3);
    odpowiedz = 0;
    EXPECT_EQ(wybor("2,3", true), 0);    // cancelled
    ASSERT_EQ(pytania.size(), 2);
    EXPECT_EQ(pytania[0], (QStringList{QStringLiteral("2 Zakupy"), QStringLiteral("3 Zakupy ŚT")}));
}

TEST_P(EntryServices, PostingNumbersComeFromTheNumbering)
{
    QVariantList wywolanie;
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_NumerKsiegowania"), [&](qx::db::Connection&, const QVariantList& a) {
            wywolanie = a;
            return a.value(0).toInt() == 9 ? qx::db::Result::fromRows({QStringLiteral("K"), QStringLiteral("R")}, {})
                                           : qx::db::Result::fromRows({QStringLiteral("K"), QStringLiteral("R")},
                                                                      {{17, 4}});
        });
    int ksiega = -1, rejestr = -1;
    {
        PodstawionaProcedura p(QStringLiteral("RV_NrKsiegowaniaPobierz"), QStringLiteral("QX_TEST_NumerKsiegowania"));
        PobierzNumerKsiegowania(edit(), 1, 2, 3, QDate(2013, 3, 5), QDate(2013, 3, 4), QDate(), QDate(2013, 4, 1),
                                ksiega, rejestr);
        EXPECT_EQ(ksiega, 17);
        EXPECT_EQ(rejestr, 4);
        ASSERT_EQ(wywolanie.size(), 7);
        EXPECT_EQ(wywolanie[0].toInt(), 1);
        EXPECT_EQ(wywolanie[1].toInt(), 2);
        EXPECT_EQ(wywolanie[2].toInt(), 3);
        EXPECT_EQ(wywolanie[3].toDate(), QDate(2013, 3, 5));
        EXPECT_EQ(wywolanie[4].toDate(), QDate(2013, 3, 4));
        EXPECT_TRUE(wywolanie[5].isNull());
        EXPECT_EQ(wywolanie[6].toDate(), QDate(2013, 4, 1));
        // No row: the numbers stay.
        PobierzNumerKsiegowania(edit(), 9, 0, 0, QDate(2013, 3, 5), {}, {}, {}, ksiega, rejestr);
        EXPECT_EQ(ksiega, 17);
        EXPECT_EQ(rejestr, 4);
    }
    PodstawionaProcedura brak(QStringLiteral("RV_NrKsiegowaniaPobierz"), QStringLiteral("QX_TEST_BrakNumeracji"));
    try {
        PobierzNumerKsiegowania(edit(), 1, 0, 0, QDate(2013, 3, 5), {}, {}, {}, ksiega, rejestr);
        ADD_FAILURE() << "no error";
    } catch (const qx::EMessOut& e) {
        EXPECT_EQ(e.message(), qx::NiedostepnaFunkcja);
    }
    EXPECT_EQ(ksiega, 17);
}

TEST_P(EntryServices, PostingNumbersOfTheProgramsDraw)
{
    edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_TRYB_NUMERACJI, RV_NUMER_STARTOWY, RV_ID_RODZAJU)"
                               " VALUES (1, 'Firma', 1, 1, 1)"));
    edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (1, 1, 2013, 1)"));
    rejestr(5, 1, "Zakupy", 2, 1, 4, 0);
    zapis({{"ID", 1}, {"ID_FIRMY", 1}, {"DATA_ZAPISU", QDate(2013, 3, 2)}, {"DATA_UZYSKANIA_PRZYCHODU", QDate(2013, 3, 2)},
           {"KOLUMNA", 13}, {"NR_ZAPISU_KSIEGI", 7}, {"ID_REJESTRU_VAT", 5},
           {"MIESIAC_ODLICZENIA_VAT", QDate(2013, 3, 1)}, {"NR_ZAPISU_REJESTRU", 3}});
    int ksiega = 0, rejestrNr = 0;
    PobierzNumerKsiegowania(edit(), 1, 5, 0, QDate(2013, 3, 20), QDate(2013, 3, 18), QDate(2013, 3, 20),
                            QDate(2013, 3, 1), ksiega, rejestrNr);
    EXPECT_EQ(ksiega, 8);
    EXPECT_EQ(rejestrNr, 4);
    PobierzNumerKsiegowania(edit(), 1, 0, 0, QDate(2013, 4, 2), {}, QDate(2013, 4, 2), {}, ksiega, rejestrNr);
    EXPECT_EQ(ksiega, 1);
    EXPECT_EQ(rejestrNr, 0);
}

TEST_P(EntryServices, VehicleOfTheVatPositions)
{
    zapis({{"ID", 1}, {"ID_FIRMY", 1}, {"ID_SAMOCHODU", 9}});
    zapis({{"ID", 2}, {"ID_FIRMY", 1}, {"IDDOKUMENTUNADRZEDNEGO", 1}, {"ID_SAMOCHODU", 4}});
    zapis({{"ID", 3}, {"ID_FIRMY", 1}, {"IDDOKUMENTUNADRZEDNEGO", 1}, {"ID_SAMOCHODU", 5}});
    zapis({{"ID", 4}, {"ID_FIRMY", 1}, {"IDDOKUMENTUNADRZEDNEGO", 3}});
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET ID_SAMOCHODU = NULL WHERE ID = 4"));
    EXPECT_EQ(PobierzSamochodPodzapisu(edit(), 1), 4);
    EXPECT_EQ(PobierzSamochodPodzapisu(edit(), 3), 0);   // an empty value
    EXPECT_EQ(PobierzSamochodPodzapisu(edit(), 2), 0);   // no positions
}

INSTANTIATE_TEST_SUITE_P(Db, EntryServices, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace entry_services_db_test
} // namespace qx::book
