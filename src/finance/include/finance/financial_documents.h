// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// Financial documents (transfers, payments, compensations) and their
// settlement of book and register entries.
namespace qx::finance {

inline constexpr int TypDokumentuFinansowego = 36;
// Document types: outgoing and incoming transfers, compensation, and the
// automatic payments of a purchase or a sale.
inline constexpr int PrzelewWychodzacy = 1;
inline constexpr int PrzelewPrzychodzacy = 101;
inline constexpr int Kompensata = 5;

// 1 incoming, 2 outgoing, 0 for a compensation.
int KierunekTypu(int idTypu);
QString NazwaTypu(int idTypu);

struct TDokumentFinansowy {
    int Id = 0;
    int IdFirmy = 0;
    QString Numer;
    QDate Data;
    int IdTypu = 0;
    Currency Kwota;
    Currency Pozostalo;
    QString TypKontrahenta;
    int IdKontrahenta = 0;
    QString Tytulem;
};
// The document's row; throws DbError when there is none.
TDokumentFinansowy WczytajDokument(qx::db::Connection& c, int id);
// Writes the document's fields (the row exists: its add procedure made it).
void ZapiszDokument(qx::db::Connection& c, const TDokumentFinansowy& d);

struct TZapisDoRozliczenia {
    int Id = 0;
    QString NrDokumentu;
    int Kierunek = 0;
    Currency Pozostalo;
};
// The entries to settle, each under a row lock (list order; a row another
// session holds longer than the timeout fails with DbError(LockTimeout));
// at register level the list is first widened by the parents of VAT
// positions. Entries with nothing remaining are left out.
QList<TZapisDoRozliczenia> ZablokujZapisy(qx::db::Connection& c, const QList<int>& zapisy, bool zPoziomuRejestru,
                                          int limitSekund);
// Settles the entries into the document in their order, each up to its
// remaining amount, as rows with MP90 0, until the amount is spent; a
// compensation spends it on each direction. The amount applied.
Currency RozliczZapisy(qx::db::Connection& c, const TDokumentFinansowy& d, const QList<TZapisDoRozliczenia>& zapisy);

// The procedures and schema steps of the financial documents.
void registerFinancialDocumentSteps();

} // namespace qx::finance
