// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of firms, registers and entries for the numbering tests.
#include "platform/db/connection.h"
#include <QDate>
#include <QString>
#include <QVariant>

namespace qx::book::numbering_test {

// Writes the rows that the numbering tests draw from and renumber: firms with their numbering
// mode, VAT registers, quarterly VAT history and book entries. A test fills a Zapis, whose
// defaults already describe an entry of firm 1 in column 7 without a register, and hands it to
// dodajZapis. The helpers keep no state and open no transaction, so their rows belong to whatever
// the caller has running on the connection.
struct Zapis {
    int Id = 0;
    int IdFirmy = 1;          // negative: in the buffer
    QDate DataZapisu;
    int Kolumna = 7;
    int NrKsiegi = 0;
    QString NrDokumentu;
    int Kierunek = 1;
    int IdRejestru = 0;
    QDate DataNaliczeniaVAT;
    QDate MiesiacOdliczenia;
    int NrRejestru = 0;
    QDate DataPrzychodu;
};

inline void dodajFirme(qx::db::Connection& c, int id, int trybNumeracji = 1, int numerStartowy = 1, int rodzaj = 1,
                       int rok = 2013)
{
    c.exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_TRYB_NUMERACJI, RV_NUMER_STARTOWY, RV_ID_RODZAJU) "
                          "VALUES (?, ?, ?, ?, ?)"),
           qx::db::Params(QVariantList{id, QStringLiteral("Firma %1").arg(id), trybNumeracji, numerStartowy, rodzaj}));
    // The history covers the one year rok, so with the default a firm has no history row for 2012
    // or 2014.
    c.exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, ?, ?)"),
           qx::db::Params(QVariantList{id, id, rok, rodzaj}));
}

inline void dodajRejestr(qx::db::Connection& c, int id, int firma, int wariant, int tryb = 1, int start = 1,
                         const QString& nazwa = {})
{
    c.exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, TRYB_NUMERACJI, NR_STARTOWY) "
                          "VALUES (?, ?, ?, ?, ?, ?)"),
           qx::db::Params(QVariantList{id, firma, nazwa.isEmpty() ? QStringLiteral("Rejestr %1").arg(id) : nazwa,
                                       wariant, tryb, start}));
}

// Without this row the tests expect a firm's monthly registers to be counted by month; with it
// they are counted by quarter.
inline void ustawKwartalnyVAT(qx::db::Connection& c, int firma, const QDate& od)
{
    c.exec(QStringLiteral("INSERT INTO HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) VALUES (?, ?, 0, 1)"),
           qx::db::Params(QVariantList{firma, od}));
}

// A null QVariant is bound as SQL NULL, which is how an entry without a tax point or deduction
// month is stored.
inline QVariant dataLubNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The revenue date falls back to the entry date: an entry of 2 March 2013 without DataPrzychodu is
// stored with 2 March in both columns.
inline void dodajZapis(qx::db::Connection& c, const Zapis& z)
{
    c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, NR_ZAPISU_KSIEGI, NR_DOKUMENTU, "
                          "KIERUNEK, ID_REJESTRU_VAT, DATA_NALICZENIA_VAT, MIESIAC_ODLICZENIA_VAT, NR_ZAPISU_REJESTRU, "
                          "DATA_UZYSKANIA_PRZYCHODU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           qx::db::Params(QVariantList{z.Id, z.IdFirmy, z.DataZapisu, z.Kolumna, z.NrKsiegi, z.NrDokumentu, z.Kierunek,
                                       z.IdRejestru, dataLubNull(z.DataNaliczeniaVAT), dataLubNull(z.MiesiacOdliczenia),
                                       z.NrRejestru, dataLubNull(z.DataPrzychodu.isValid() ? z.DataPrzychodu : z.DataZapisu)}));
}

} // namespace qx::book::numbering_test
