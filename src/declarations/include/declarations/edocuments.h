// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// The e-documents of the program's records: files (scans, printouts, XML)
// kept in RV_EDOKUMENT beside the record they belong to, on the session's
// own connection, so no credential ever leaves the program.
namespace qx::declarations {

// The record's place in the object registry: its table (the alias
// dropped), key column and e-documents kind (-1 when the type has none).
struct TKontekstEDokumentow {
    QString Tabela;
    QString KolumnaID;
    int Rodzaj = -1;
};

// The registry's row of the type; the kind the caller passes unless it is
// 255 or -1 (the registry's kind). None when the type is not registered:
// with pytaj set the registry has told the user ("Brak browsera ID = ").
std::optional<TKontekstEDokumentow> PobierzKontekstEDokumentow(int typ, int rodzaj, bool pytaj);

struct TEDokument {
    int Id = 0;
    QString NazwaPliku;
    QString Opis;
    QString Dodano;        // "yyyy-MM-dd hh:mm:ss"
    QString Uzytkownik;    // the login of the one who added it
    qint64 Rozmiar = 0;
};

// The largest file stored, in bytes: the user's setting
// "EDokumenty/MaksymalnyRozmiarMB" (default 50 MB).
qint64 MaksymalnyRozmiarEDokumentu();

QList<TEDokument> EDokumentyObiektu(qx::db::Connection& c, const TKontekstEDokumentow& k, int idObiektu);

// Stores the file under its name without folders; returns the new id.
// A file that cannot be read or is above the size limit throws a Polish
// message and stores nothing.
int DodajEDokument(qx::db::Connection& c, const TKontekstEDokumentow& k, int idObiektu, const QString& sciezka,
                   const QString& opis);

// The content; throws when the document does not exist.
QByteArray TrescEDokumentu(qx::db::Connection& c, int id);
void UsunEDokument(qx::db::Connection& c, int id);
// Every e-document of the records of a table (ids bound one by one).
void UsunEDokumentyObiektow(qx::db::Connection& c, const QString& tabela, const QList<int>& id);
// Every e-document of the records of an object type (its registry table).
void UsunEDokumentyTypu(qx::db::Connection& c, int typ, const QList<qint64>& id);
// The e-documents go with their records: a before-delete step of every
// type that has e-documents, and the firm's rows among the firm's data.
void registerEDocumentDeletes();

// Stores a file as an e-document of one record, on the data module's
// editing connection, described "Import z " + the path; the kind -1 takes
// the registry's. Returns the new id, 0 when the type is not registered.
int ImportujPlikDoEDokumentow(int typ, int idObiektu, const QString& sciezka, int rodzaj);

} // namespace qx::declarations
