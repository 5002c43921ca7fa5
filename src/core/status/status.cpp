// SPDX-License-Identifier: GPL-3.0-or-later
// Attaching and removing messages, and the dictionary script.
#include "core/status/status.h"
#include "core/data/program_procedures.h"
#include "core/data/query.h"
#include "core/data/scoped.h"
#include "core/errors/exception.h"
#include "platform/db/sqltext.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace qx {

namespace {

void wykonaj(const char* procedura, int typObiektu, int idKomunikatu, int idObiektu)
{
    TWaitCursor klepsydra;
    // The quiet query object: a failure is an empty result.
    Tex q(QStringLiteral(" exec ") + NazwaProcedury(QLatin1String(procedura)) + QStringLiteral(" :typ, :obiekt, :komunikat"),
          QVariantMap{{QStringLiteral("typ"), typObiektu},
                      {QStringLiteral("obiekt"), idObiektu},
                      {QStringLiteral("komunikat"), idKomunikatu}});
}

struct Komunikat {
    int typ;
    int id;
    const char* rodzaj;
    const char* tekst;
};

// In the order the script writes them. There are no book-entry messages 4 and 6.
const Komunikat kKomunikaty[] = {
    {31, 1, "W", "Konieczne sporządzenie planu amortyzacji"},
    {31, 2, "I", "Brak powiązania operacji przyjęcia środka trwałego z dokumentem z rejestru lub spoza rejestru VAT"},
    {31, 3, "I", "Brak powiązania operacji środka trwałego z dokumentem z rejestru lub spoza rejestru VAT"},
    {31, 4, "I", "Nie zweryfikowano przypisania dokumentu do operacji środka trwałego"},
    {31, 5, "I", "Środek trwały wyłączony przez użytkownika z operacji 24d PDOF"},
    {8, 1, "I", "Dokument zaimportowany z VERTA DOS"},
    {8, 2, "I", "Dokument zaimportowany z VERTA WIN"},
    {8, 3, "I", "Dokument zaimportowany z pliku tekstowego"},
    {8, 5, "I", "Księga z przeniesienia"},
    {8, 7, "I", "Dokument powiązany ze środkiem trwałym"},
};

} // namespace

void UstawStatusObiektu(int typObiektu, int idKomunikatu, int idObiektu)
{
    wykonaj("RV_UstawStatusObiektu", typObiektu, idKomunikatu, idObiektu);
}

void UsunStatusObiektu(int typObiektu, int idKomunikatu, int idObiektu)
{
    wykonaj("RV_UsunStatusObiektu", typObiektu, idKomunikatu, idObiektu);
}

QString UtworzInsertKomunikatu(int typObiektu, int idKomunikatu, const QString& rodzaj, const QString& tekst,
                               const QString& opis)
{
    return QStringLiteral(" insert into RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) "
                          "values ( ")
           + QString::number(typObiektu) + u',' + QString::number(idKomunikatu) + u','
           + qx::db::sql::textLiteral(rodzaj) + u',' + qx::db::sql::textLiteral(tekst) + u','
           + qx::db::sql::textLiteral(opis) + u')';
}

QStringList SkryptKomunikatow()
{
    QStringList linie{QStringLiteral("delete from RV_SRC_KOMUNIKATOW ")};
    for (const Komunikat& k : kKomunikaty)
        linie << UtworzInsertKomunikatu(k.typ, k.id, QString::fromUtf8(k.rodzaj), QString::fromUtf8(k.tekst), {});
    return linie;
}

QString KatalogProgramisty()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/programista/");
}

bool KatalogProgramistyIstnieje()
{
    return QDir(KatalogProgramisty()).exists();
}

QString GenerujSkryptKomunikatow(const QString& katalog)
{
    const QString sciezka = QDir(katalog).filePath(QStringLiteral("RV_SRC_KOMUNIKATY.sql"));
    QSaveFile plik(sciezka);
    QByteArray tresc;
    for (const QString& linia : SkryptKomunikatow())
        tresc += linia.toUtf8() + '\n';
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size() || !plik.commit())
        throw Exception(QStringLiteral("Nie można zapisać pliku ") + QDir::toNativeSeparators(sciezka)
                        + QStringLiteral(" : ") + plik.errorString());
    return sciezka;
}

} // namespace qx
