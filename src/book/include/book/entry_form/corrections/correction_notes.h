// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The correction notes of one entry, as the notes list shows them, and what
// the entry form hands that list.
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

namespace qx::book {

struct NotaKorygujaca {
    int Id = 0;
    QString Numer;
    QDate DataWystawienia;
};

// The notes of the entry by issue date and id.
QList<NotaKorygujaca> NotyKorygujaceZapisu(qx::db::Connection& c, int idZapisu);

// What the entry form hands the notes list ("IDDokumentu",
// "AdresKontrahenta", "NIPKontrahenta", "Kontrahent", "NumerFaktury",
// "DataFaktury").
struct ParametryNotKorygujacych {
    int IdDokumentu = 0;
    QString AdresKontrahenta;
    QString NIPKontrahenta;
    QString Kontrahent;
    QString NumerFaktury;
    QDate DataFaktury;
};

} // namespace qx::book
