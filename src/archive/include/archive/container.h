// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The archive files of our own archiver. An ".ape" file is the magic
// "QXPAPE01", the header's length (4 bytes, big-endian), the header as UTF-8
// JSON and the payload (the SQLite file or pg_dump's custom dump). A ".zip"
// holds one entry "<name>.ape", deflated, AES-256 with a password, and the
// archive comment is the header's uuid.
namespace qx::archive {

struct TNaglowekArchiwum {
    QString Uuid;
    QString Silnik;          // "sqlite" or "postgresql"
    QString Baza;
    QString Serwer;
    QDateTime Koniec;        // by the database's clock
    int WersjaSchematu = 0;
    QString Uzytkownik;
    QByteArray Sha256;       // of the payload, hex
};

// The archiver's own error list: "Błąd nr %6d: " lines, each once.
class TBledyArchiwizatora {
public:
    void Dodaj(int kod, const QString& powod);
    void DodajErrno(int errnoKod);
    QString Tekst() const { return linie_.join(QStringLiteral("\r\n")); }
    bool Puste() const { return linie_.isEmpty(); }
    // The other list's lines after these, each once.
    void Dolacz(const TBledyArchiwizatora& inne)
    {
        for (const QString& l : inne.linie_)
            if (!linie_.contains(l))
                linie_.append(l);
    }

private:
    QStringList linie_;
};

// A failure of the archiver: its message; the details went to the list.
class BladArchiwizatora : public std::runtime_error {
public:
    explicit BladArchiwizatora(const QString& komunikat)
        : std::runtime_error(komunikat.toStdString()), Komunikat(komunikat) {}
    QString Komunikat;
};

// Hex SHA-256 of a file. Throws BladArchiwizatora.
QByteArray Sha256Pliku(const QString& sciezka, TBledyArchiwizatora& bledy);

// Writes the .ape container; the header's Sha256 is taken from the payload.
void ZapiszApe(const QString& cel, TNaglowekArchiwum naglowek, const QString& dane, TBledyArchiwizatora& bledy);
// The zip whose one entry is the .ape container of the payload, made at
// once with no .ape file between; the zip's comment is the header's uuid.
void ZapiszZipApe(const QString& cel, const TNaglowekArchiwum& naglowek, const QString& dane, const QString& nazwaWpisu,
                  int poziom, const QString& haslo, TBledyArchiwizatora& bledy);

// Reads an archive (.zip with the password, or .ape), checks its payload's
// SHA-256 against the header and, when daneDo is given, writes the payload
// there. Throws BladArchiwizatora.
TNaglowekArchiwum CzytajArchiwum(const QString& sciezka, const QString& haslo, const QString& daneDo,
                                 TBledyArchiwizatora& bledy);

// The zip's comment, empty on any failure.
QString PobierzKomentarzArchiwum(const QString& zip);
// The uuid an archive file carries: a zip's comment, an .ape's header; empty
// when the file has neither.
QString UuidArchiwum(const QString& sciezka);

} // namespace qx::archive
