// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entries with the columns corrections and advances read, and a snapshot of
// those columns to show that a cancelled form left everything as it was.
#include "book/entry_form/corrections/original_document.h"
#include "platform/db/connection.h"
#include <QList>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qx::book::corrections_test {

struct Wpis {
    int Id = 0;
    int IdFirmy = 1;             // negative: in the buffer
    QString Numer;
    int Kierunek = 1;
    QDate Data = QDate(2024, 3, 15);
    int IdKontrahenta = 7;
    qint64 Zaliczka = 0;         // in 1/10000
    int Status = 0;              // STATUS_ZALICZKI
    int IdKoncowej = 0;
    qint64 Kwota = 0;            // KWOTA_ZAPISU in 1/10000
};

inline void dodajWpis(qx::db::Connection& c, const Wpis& w)
{
    c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, KIERUNEK, DATA_ZAPISU, ID_KONTRAHENTA,"
                          " ZALICZKA, STATUS_ZALICZKI, IDFRYKONCOWEJ, KWOTA_ZAPISU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           qx::db::Params(QVariantList{w.Id, w.IdFirmy, w.Numer, w.Kierunek, w.Data, w.IdKontrahenta, w.Zaliczka,
                                       w.Status, w.IdKoncowej, w.Kwota}));
}

inline void dodajRozrachunek(qx::db::Connection& c, int id, int idZapisu, qint64 kwota)
{
    c.exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA) VALUES (?, 1, ?, ?)"),
           qx::db::Params(QVariantList{id, idZapisu, kwota}));
}

// Every entry's advance and settlement columns and every settlement, one
// line each, in id order.
inline QStringList migawka(qx::db::Connection& c)
{
    QStringList w;
    for (auto r = c.exec(QStringLiteral("SELECT ID, STATUS_ZALICZKI, IDFRYKONCOWEJ, NIE_ROZLICZAJ FROM RV_ZAPIS"
                                        " ORDER BY ID"));
         !r.eof(); r.next())
        w << QStringLiteral("Z %1 %2 %3 %4").arg(r.value(0).toInt()).arg(r.value(1).toInt()).arg(r.value(2).toInt())
                 .arg(r.value(3).toInt());
    for (auto r = c.exec(QStringLiteral("SELECT ID, ID_ZAPISU FROM RV_ROZRACHUNEK ORDER BY ID")); !r.eof(); r.next())
        w << QStringLiteral("R %1 %2").arg(r.value(0).toInt()).arg(r.value(1).toInt());
    return w;
}

inline QString stanZaliczki(qx::db::Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("SELECT STATUS_ZALICZKI, IDFRYKONCOWEJ FROM RV_ZAPIS WHERE ID = ?"),
                    qx::db::Params(QVariantList{id}));
    return r.eof() ? QStringLiteral("<brak>")
                   : QStringLiteral("%1/%2").arg(r.value(0).toInt()).arg(r.value(1).toInt());
}

// The ids the book list's condition lets through, in id order.
inline QList<int> idsWarunku(qx::db::Connection& c, const WarunekWyboruZapisu& w)
{
    QList<int> wynik;
    for (auto r = c.exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE 1 = 1") + w.Sql + QStringLiteral(" ORDER BY ID"),
                         qx::db::Params(w.Parametry));
         !r.eof(); r.next())
        wynik << r.value(0).toInt();
    return wynik;
}

} // namespace qx::book::corrections_test
