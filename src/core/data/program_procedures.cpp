// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/program_procedures.h"
#include "platform/db/procedures.h"
#include <QHash>
#include <QMutex>

namespace qx {

namespace {

struct Podstawienia {
    QMutex mutex;
    QHash<QString, QString> nazwy;   // by lower-case name
};

Podstawienia& podstawienia()
{
    static Podstawienia p;
    return p;
}

} // namespace

QString ProceduraProgramu(const QString& nazwa)
{
    QString wynik = nazwa;
    {
        Podstawienia& p = podstawienia();
        QMutexLocker lock(&p.mutex);
        const auto it = p.nazwy.constFind(nazwa.toLower());
        if (it != p.nazwy.constEnd())
            wynik = *it;
    }
    return qx::db::ProcedureRegistry::instance().find(wynik) ? wynik : QString();
}

PodstawionaProcedura::PodstawionaProcedura(const QString& nazwa, const QString& zastepca)
    : nazwa_(nazwa.toLower())
{
    Podstawienia& p = podstawienia();
    QMutexLocker lock(&p.mutex);
    p.nazwy.insert(nazwa_, zastepca);
}

PodstawionaProcedura::~PodstawionaProcedura()
{
    Podstawienia& p = podstawienia();
    QMutexLocker lock(&p.mutex);
    p.nazwy.remove(nazwa_);
}

} // namespace qx
