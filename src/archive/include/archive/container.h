// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The archive files of our own archiver: a zip whose entries are the
// payload as a standard tool restores it, "<name>.qxdb" (the SQLite file)
// or "<name>.dump" (pg_dump's custom format), and beside it the header as
// UTF-8 JSON, "<name>.json"; AES-256 with a password, the archive comment
// the header's uuid. Levels 1-9 deflate the entries, level 0 stores them.
// The earlier archiver's files are still read: an ".ape" container (the
// magic "QXPAPE01", the header's length in 4 bytes big-endian, the header
// and the payload), bare or as the one entry "<name>.ape" of a zip.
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
    QString Wpis;            // the payload's entry; empty in an .ape container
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

// The payload's entry of the archive name: "<name>.qxdb" or "<name>.dump"
// by the engine ("sqlite", "postgresql").
QString NazwaWpisuDanych(const QString& nazwa, const QString& silnik);

// Writes the archive of the payload file at the level (0-9), read once: the
// header's Sha256 and Wpis are taken from the payload as it is packed.
void ZapiszArchiwum(const QString& cel, TNaglowekArchiwum naglowek, const QString& dane, const QString& nazwa,
                    int poziom, const QString& haslo, TBledyArchiwizatora& bledy);

// The earlier archiver's files, for the tests that read them: the .ape
// container, and the zip whose one entry is that container.
void ZapiszApe(const QString& cel, TNaglowekArchiwum naglowek, const QString& dane, TBledyArchiwizatora& bledy);
void ZapiszZipApe(const QString& cel, const TNaglowekArchiwum& naglowek, const QString& dane, const QString& nazwaWpisu,
                  int poziom, const QString& haslo, TBledyArchiwizatora& bledy);

// Reads an archive of any of the formats (the password opens a zip's
// entries), checks its payload's SHA-256 against the header and, when
// daneDo is given, writes the payload there. Throws BladArchiwizatora.
TNaglowekArchiwum CzytajArchiwum(const QString& sciezka, const QString& haslo, const QString& daneDo,
                                 TBledyArchiwizatora& bledy);
// The header alone, the payload not read. Throws BladArchiwizatora.
TNaglowekArchiwum CzytajNaglowekArchiwum(const QString& sciezka, const QString& haslo, TBledyArchiwizatora& bledy);

// The engine an archive holds, told without its password: by the payload
// entry's name, or by an .ape container's header. Empty when it cannot be
// told (a zip of the earlier archiver, a file of another kind).
QString SilnikArchiwum(const QString& sciezka);

// The zip's comment, empty on any failure.
QString PobierzKomentarzArchiwum(const QString& zip);
// The uuid an archive file carries: a zip's comment, an .ape's header; empty
// when the file has neither.
QString UuidArchiwum(const QString& sciezka);

} // namespace qx::archive
