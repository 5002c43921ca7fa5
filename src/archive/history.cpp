// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/history.h"

#include "archive/container.h"
#include "archive/names.h"
#include "core/data/data_module.h"
#include "core/settings/program_options.h"
#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace qx::archive {

namespace {

const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

struct Rekord {
    QString uuid;
    QString sciezka;   // ends in ".ape"
    QDateTime koniec;
    QString uzytkownik;
};

// Every record of the database finished by now, in the order asked for.
QList<Rekord> rekordy(TDataM& dm, bool najnowszePierwsze)
{
    QList<Rekord> w;
    auto r = dm.SessionDatabase()->route(qx::db::LogicalConnection::Browse)
                 .exec(QStringLiteral("SELECT UUID, SCIEZKA, DATA_ZAKONCZENIA, UZYTKOWNIK FROM RV_HISTORIA_ARCHIWOW "
                                      "WHERE BAZA = ? AND DATA_ZAKONCZENIA <= ? ORDER BY DATA_ZAKONCZENIA ")
                           + (najnowszePierwsze ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                       qx::db::Params(QVariantList{NazwaBazyArchiwum(dm), PobierzCzasSerwera(dm).toString(kFormat)}));
    for (; !r.eof(); r.next())
        w.append({r.value(0).toString(), r.value(1).toString(),
                  QDateTime::fromString(r.value(2).toString(), kFormat), r.value(3).toString()});
    return w;
}

QString bezApe(const QString& s)
{
    return s.endsWith(QStringLiteral(".ape"), Qt::CaseInsensitive) ? s.chopped(4) : s;
}

} // namespace

bool SprawdzDostepnoscDysku(const QString& sciezka)
{
    const QFileInfo katalog(QFileInfo(sciezka).path());
    return katalog.isDir() && katalog.isReadable();
}

bool ToArchiwumKopii(const QString& plik, const QString& uuid, const QDateTime& koniec)
{
    if (!QFileInfo::exists(plik))
        return false;
    const QString nosi = UuidArchiwum(plik);
    if (!nosi.isEmpty())
        return nosi == uuid;
    const QDateTime data = QFileInfo(plik).lastModified();
    return std::llabs(data.secsTo(koniec)) < 2;
}

QList<TArchiwumHistorii> WczytajHistorie(TDataM& dm, bool zNiedostepnymi)
{
    QList<TArchiwumHistorii> w;
    for (const Rekord& r : rekordy(dm, true)) {
        TArchiwumHistorii a{r.uuid, r.koniec, r.uzytkownik, QString(), false, false};
        if (SprawdzDostepnoscDysku(r.sciezka)) {
            for (const QString& rozszerzenie : {QStringLiteral(".zip"), QStringLiteral(".ape")}) {
                const QString plik = bezApe(r.sciezka) + rozszerzenie;
                if (QFileInfo::exists(plik)) {
                    a.Sciezka = plik;
                    break;
                }
            }
            a.Dostepne = !a.Sciezka.isEmpty() && ToArchiwumKopii(a.Sciezka, r.uuid, r.koniec);
        }
        if (a.Sciezka.isEmpty())
            a.Sciezka = bezApe(r.sciezka);
        if (a.Dostepne || zNiedostepnymi)
            w.append(a);
    }
    return w;
}

TArchiwaDoUsuniecia WczytajArchiwaDoUsuniecia(TDataM& dm, int dni, int zostaw)
{
    TArchiwaDoUsuniecia w;
    const QDate dzis = PobierzCzasSerwera(dm).date();
    for (const Rekord& r : rekordy(dm, false)) {
        const QString baza = bezApe(r.sciezka);
        if (!SprawdzDostepnoscDysku(baza))
            continue;
        QString plik = baza + QStringLiteral(".zip");
        if (!QFileInfo::exists(plik))
            plik = baza + QStringLiteral(".ape");
        if (!ToArchiwumKopii(plik, r.uuid, r.koniec))
            continue;
        const bool stare = r.koniec.date().daysTo(dzis) > dni;
        w.Wiersze.append({r.uuid, r.koniec, r.uzytkownik, plik, true, stare});
        if (stare)
            ++w.IloscDoUsuniecia;
    }
    for (qsizetype i = w.Wiersze.size() - 1, n = 0; i >= 0 && n < zostaw; --i, ++n) {
        if (w.Wiersze[i].Zaznaczone)
            --w.IloscDoUsuniecia;
        w.Wiersze[i].Zaznaczone = false;
    }
    return w;
}

TArchiwaDoUsuniecia PokazArchiwaDoUsuniecia(TDataM& dm)
{
    return WczytajArchiwaDoUsuniecia(dm, std::abs(OpcjeProgramu.UsuwajArchiwaN), std::abs(OpcjeProgramu.ZostawKopie));
}

bool UsunArchiwum(const TArchiwumHistorii& wiersz)
{
    if (!wiersz.Dostepne || !SprawdzDostepnoscDysku(wiersz.Sciezka)
        || !ToArchiwumKopii(wiersz.Sciezka, wiersz.Uuid, wiersz.Koniec))
        return false;
    return QFile::remove(wiersz.Sciezka);
}

int UsunZaznaczoneArchiwa(const QList<TArchiwumHistorii>& wiersze)
{
    int usuniete = 0;
    for (const auto& w : wiersze)
        if (w.Zaznaczone && UsunArchiwum(w))
            ++usuniete;
    return usuniete;
}

bool SprawdzArchiwaDoUsuniecia(TDataM& dm)
{
    if (OpcjeProgramu.UsuwajArchiwa == 0)
        return false;
    const QDate dzis = PobierzCzasSerwera(dm).date();
    for (const Rekord& r : rekordy(dm, false))
        if (r.koniec.date().daysTo(dzis) > std::abs(OpcjeProgramu.UsuwajArchiwaN))
            return true;
    return false;
}

} // namespace qx::archive
