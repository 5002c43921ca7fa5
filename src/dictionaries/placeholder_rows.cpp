// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/placeholder_rows.h"
#include "core/session/session_records.h"
#include "framework/browser/record_steps.h"
#include "platform/db/connection.h"

namespace qx::dictionaries {

namespace {

// Stores, for four record types, the table, the key column and a function that inserts a minimal
// row under a key the caller supplies. registerPlaceholderRows hands each set to dodaj, which puts
// it among the steps of that type; no SQL runs until the stored function is called with a
// connection and a number. That number is the key and also part of the name, so rows with
// different keys get different names.
void dodaj(int typ, const char* tabela, const char* klucz,
           std::function<void(qx::db::Connection&, qlonglong)> wstaw)
{
    // The entry is assigned whole, so registering a type again replaces its table, key and insert
    // together.
    KrokiTypu(typ).WierszZastepczy = {QLatin1String(tabela), QLatin1String(klucz), std::move(wstaw)};
}

} // namespace

void registerPlaceholderRows()
{
    dodaj(2, "BANKI", "ID_BANKU", [](qx::db::Connection& c, qlonglong n) {
        // Key 1 gives the name "Nowy Bank (1)" and the number 100. Different keys give different
        // numbers, which the unique bank number needs.
        c.exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (:n, :nazwa, :numer)"),
               QVariantMap{{QStringLiteral("n"), n},
                           {QStringLiteral("nazwa"), QStringLiteral("Nowy Bank (") + QString::number(n) + u')'},
                           {QStringLiteral("numer"), QString::number(n + 99)}});
    });
    // The registry row of a contractor is a view; the card's own table is this.
    dodaj(4, "KONTRAHENT", "ID_KONTRAHENTA", [](qx::db::Connection& c, qlonglong n) {
        // AktualnaFirma is read when the row is inserted, not at registration, so the row belongs
        // to the firm current at that moment.
        c.exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA) values (:n, :firma, :nazwa)"),
               QVariantMap{{QStringLiteral("n"), n}, {QStringLiteral("firma"), AktualnaFirma.Id},
                           {QStringLiteral("nazwa"), QStringLiteral("nowy (") + QString::number(n) + u')'}});
    });
    dodaj(5, "URZEDY", "ID_URZEDU", [](qx::db::Connection& c, qlonglong n) {
        // The key in the name keeps placeholders apart, as office names must be unique.
        c.exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (:n, :nazwa, 'US')"),
               QVariantMap{{QStringLiteral("n"), n},
                           {QStringLiteral("nazwa"), QStringLiteral("Nowy Urząd (") + QString::number(n) + u')'}});
    });
    // Employees have no subsystem of their own yet; their card is shared
    // like the others here.
    dodaj(45, "PRACOWNIK", "ID_PRACOWNIKA", [](qx::db::Connection& c, qlonglong n) {
        // Used in two columns: key 7 gives the surname "nowy (7)" and the record number "nowy(7)",
        // without the space.
        const QString numer = QString::number(n);
        c.exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, NR_EWIDENCYJNY)"
                              " values (:n, :firma, :nazwisko, :nr)"),
               QVariantMap{{QStringLiteral("n"), n}, {QStringLiteral("firma"), AktualnaFirma.Id},
                           {QStringLiteral("nazwisko"), QStringLiteral("nowy (") + numer + u')'},
                           {QStringLiteral("nr"), QStringLiteral("nowy(") + numer + u')'}});
    });
}

} // namespace qx::dictionaries
