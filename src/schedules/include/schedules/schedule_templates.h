// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

// The templates wizard without its window: the standard schedules of the
// frames, which firms and owners a task kind applies to, the duplicate
// check and the creation of one schedule with its links and task rows.
namespace qx::db {
class Connection;
}

namespace qx::schedules {

enum class StartSzablonu { Dzis, KoniecRoku, PoczatekNastepnegoRoku, PolowaMarca };

struct TSzablonHarmonogramu {
    QString Ramka;       // the frame's name
    QString Podpis;      // the group box caption
    QString Opis;        // the fixed description
    QString Nazwa;       // the default schedule name
    bool Firma = true;
    int Rodzaj = 0;
    int Tryb = 3;
    int DzienOkresu = 0;
    int MiesiaceWstecz = 1;
    int Wyprzedzenie = 5;
    StartSzablonu Start = StartSzablonu::Dzis;
};

// The 17 firm frames, then the 3 owner frames, in their order on the pages.
const QList<TSzablonHarmonogramu>& SzablonyHarmonogramow();
QDate DataStartuSzablonu(StartSzablonu start, const QDate& dzis);

struct TWezelZadania {
    QString Tekst;
    int Rodzaj;
};
// The kind rows of the firms' or owners' tree, "Wszystkie" first.
const QList<TWezelZadania>& WezlyZadan(bool firmy);

// Whether the kind applies to the row of RV_DostepUzytkownikaDoFirmUdzialowcow.
bool CzyZadanieDotyczy(int rodzaj, bool firma, const QVariantMap& wiersz);

// A schedule of the kind and side already covers the firm or owner.
bool JestDuplikat(qx::db::Connection& c, qint64 idFirmy, int rodzaj, bool firma);
bool SaHarmonogramy(qx::db::Connection& c);

struct TNowyHarmonogram {
    QString Nazwa;
    QDate Od;
    QDate Do;             // ignored without an end
    bool BezOgraniczen = true;
    int Tryb = 3;
    int DzienOkresu = 0;
    int Omijaj = 7;
    int Wyprzedzenie = 5;
    bool Firma = true;
    int Rodzaj = 0;
    bool DlaWszystkich = true;
    int MiesiaceWstecz = 1;
};

// The schedule row, its links and its task rows in one transaction; the
// new schedule's id.
qlonglong WprowadzHarmonogram(qx::db::Connection& c, const TNowyHarmonogram& h, const QList<qint64>& firmy);

} // namespace qx::schedules
