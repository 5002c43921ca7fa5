// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QList>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The users' column widths of the flexible reports (RV_DRUK_OSZCZEDNY): one
// row per user, printer, report and column; 0 fits the column to its text.
namespace qx {

struct SzerokoscKolumny {
    qint64 Id = 0;
    QString NazwaKolumny;
    QString AkronimKolumny;
    int Szerokosc = 0;
    friend bool operator==(const SzerokoscKolumny&, const SzerokoscKolumny&) = default;
};

// exec RV_WYBIERZ_KOLUMNY_RAPORTU user, report, printer: first makes the
// rows missing for the columns the report registers (report_registry.h),
// then returns the rows (ID, NazwaKolumny, AkronimKolumny, Szerokosc) in the
// report's column order.
qx::db::Result RV_WYBIERZ_KOLUMNY_RAPORTU(qx::db::Connection& c, const QVariantList& args);

QList<SzerokoscKolumny> WczytajSzerokosciKolumn(qx::db::Connection& c, int uzytkownik, const QString& raport,
                                               const QString& drukarka);
// Writes the widths (0 to 5000) of the rows by their ID in one transaction.
void ZapiszSzerokosciKolumn(qx::db::Connection& c, const QList<SzerokoscKolumny>& kolumny);
// The widths by column name, for a report laying its columns out.
QMap<QString, int> SzerokosciRaportu(qx::db::Connection& c, int uzytkownik, const QString& raport,
                                     const QString& drukarka);

// Schema step 1500 and the procedure.
void registerReportServices();

} // namespace qx
