// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Signing declaration files: a XAdES-BES enveloping signature (the
// declaration inside ds:Object), RSA-SHA256, C14N 1.0, with SigningTime and
// SigningCertificate, made with the key and certificate of a PKCS#12 file.
namespace qx::edeklaracje {

enum class BladCertyfikatu { Brak, Plik, Haslo, Niewazny };

struct PodpisanyPlik {
    QString nazwa;
    bool podpisany = false;
    QString powod; // why it was not signed
};

struct WynikPodpisywania {
    BladCertyfikatu blad = BladCertyfikatu::Brak;
    QString komunikat; // the certificate's failure; nothing was signed
    QList<PodpisanyPlik> pliki;
};

// Signs each named file of the folder into name + ".signed". The password
// is wiped before the call returns, whatever the outcome; neither it nor the
// key is kept or logged.
WynikPodpisywania PodpiszPliki(const QString& folder, const QStringList& nazwy, const QString& plikCertyfikatu,
                               QByteArray& haslo);

} // namespace qx::edeklaracje
