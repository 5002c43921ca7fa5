// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers, entries, categories and payments of a firm for the summing tests.
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include "support/program_database.h"
#include <QDate>
#include <QStringList>

namespace qx::vat::summing_test {

// Fills the test database with the rows the summing reads, inserting them by plain SQL so that a
// test controls every stored value. An entry is described by this struct, whose defaults give an
// ordinary document of firm 1 in register 1, and zapis() turns it into one row. Categories,
// cash-method history and payments refer to entries or firms by the ids the test chose itself.
// Callers give money in grosze, and the helpers scale it for storage.
struct Zapis {
    int id = 0;
    int rejestr = 1;
    QDate naliczenie{};
    QDate odliczenie{};
    int korekta = 0;
    int typ = 1;
    int odliczenieVat = 0;
    // column -> amount in grosze
    QList<QPair<QString, qint64>> kwoty{};
    int firma = 1;
    QDate wystawienie{};
    int taxFree = 0;
    int art28 = 0;
    int nr = 0;
};

// The base class is a parameter, so the same helpers can sit on any test base that offers edit()
// returning the connection.
template <class Baza>
class SummingDbT : public Baza {
protected:
    qx::db::Connection& c() { return this->edit(); }
    void rejestr(int id, int wariant, const QString& nazwa, int firma = 1)
    {
        // The variant sets the default mode of a report: in the tests 1 gives sales, while 2 and 4
        // give input VAT.
        c().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (?, ?, ?, ?)"),
                 qx::db::Params({id, firma, nazwa, wariant}));
    }
    void zapis(const Zapis& z)
    {
        // Names and values are matched by position, so a column added here needs its value at the
        // same place in wartosci.
        QStringList kolumny{QStringLiteral("ID"), QStringLiteral("ID_FIRMY"), QStringLiteral("ID_REJESTRU_VAT"),
                            QStringLiteral("DATA_NALICZENIA_VAT"), QStringLiteral("MIESIAC_ODLICZENIA_VAT"),
                            QStringLiteral("KOREKTA"), QStringLiteral("TYP_VAT"), QStringLiteral("ODLICZENIE_VAT"),
                            QStringLiteral("DATA_WYSTAWIENIA_FAKTURY"), QStringLiteral("TAX_FREE"),
                            QStringLiteral("ART28ART100"), QStringLiteral("NR_ZAPISU_REJESTRU"),
                            QStringLiteral("NR_DOKUMENTU"), QStringLiteral("KONTRAHENT_NAZWA"),
                            QStringLiteral("WARTOSC_NETTO"), QStringLiteral("WARTOSC_VAT")};
        // An unset date is stored as null, which is how a test makes an entry without a tax point.
        auto data = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
        qint64 netto = 0, vat = 0;
        // Columns starting with V count as VAT and all others as net, so the two totals always
        // agree with the rate columns.
        for (const auto& k : z.kwoty)
            (k.first.startsWith(QLatin1Char('V')) ? vat : netto) += k.second;
        QVariantList wartosci{z.id, z.firma, z.rejestr, data(z.naliczenie), data(z.odliczenie), z.korekta, z.typ,
                              z.odliczenieVat, data(z.wystawienie), z.taxFree, z.art28, z.nr,
                              QStringLiteral("FV/%1").arg(z.id), QStringLiteral("Kontrahent %1").arg(z.id),
                              netto * 100, vat * 100};
        for (const auto& k : z.kwoty) {
            kolumny << k.first;
            // Storage keeps four decimals: 23000 grosze, or 230.00, becomes 2300000.
            wartosci << k.second * 100;
        }
        QStringList znaki;
        for (int i = 0; i < kolumny.size(); ++i)
            znaki << QStringLiteral("?");
        c().exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + kolumny.join(QStringLiteral(", "))
                     + QStringLiteral(") VALUES (") + znaki.join(QStringLiteral(", ")) + QStringLiteral(")"),
                 qx::db::Params(wartosci));
    }
    void kategoria(int id, const QString& nazwa, int firma = 1)
    {
        c().exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES (?, ?, ?, 1)"),
                 qx::db::Params({id, nazwa, firma}));
    }
    void klasyfikacja(int id, int korzen, int grupa, const QString& nazwa, int poziom)
    {
        c().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM)"
                                " VALUES (?, ?, ?, ?, ?)"),
                 qx::db::Params({id, korzen, grupa, nazwa, poziom}));
    }
    void powiaz(int zapis, int klasyfikacja)
    {
        // A negative id links the entry to a category, -1 meaning category 1.
        c().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, ?)"),
                 qx::db::Params({zapis, klasyfikacja}));
    }
    void metodaKasowa(const QDate& od, int mp, int firma = 1)
    {
        // The row applies from its date until a later one for the same firm; mp 0 ends the cash
        // method.
        c().exec(QStringLiteral("INSERT INTO HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) VALUES (?, ?, ?, 1)"),
                 qx::db::Params({firma, od, mp}));
    }
    // A payment of grosze by a financial document of the day.
    void zaplata(int id, int zapis, const QDate& dzien, qint64 grosze, int mp90 = 0)
    {
        // The payment date lives only on this document, and the settlement below reaches it
        // through the shared id. Both rows belong to firm 1.
        c().exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, DATA, KWOTA)"
                                " VALUES (?, 1, ?, ?)"),
                 qx::db::Params({id, dzien, grosze * 100}));
        c().exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90)"
                                " VALUES (?, 1, ?, ?, ?, ?)"),
                 qx::db::Params({id, id, zapis, grosze * 100, mp90}));
    }
};

using SummingDb = SummingDbT<qx::test::ProgramDatabaseTest>;

} // namespace qx::vat::summing_test
