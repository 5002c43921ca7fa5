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

QString NazwaProcedury(const QString& nazwa)
{
    Podstawienia& p = podstawienia();
    QMutexLocker lock(&p.mutex);
    return p.nazwy.value(nazwa.toLower(), nazwa);
}

QString ProceduraProgramu(const QString& nazwa)
{
    const QString wynik = NazwaProcedury(nazwa);
    return qx::db::ProcedureRegistry::instance().find(wynik) ? wynik : QString();
}

QString FunkcjaProgramu(const QString& nazwa)
{
    const QString wynik = NazwaProcedury(nazwa);
    return qx::db::FunctionRegistry::instance().find(wynik) ? wynik : QString();
}

PodstawionaProcedura::PodstawionaProcedura(const QString& nazwa, const QString& zastepca)
    : nazwa_(nazwa.toLower())
{
    Podstawienia& p = podstawienia();
    QMutexLocker lock(&p.mutex);
    if (const auto it = p.nazwy.constFind(nazwa_); it != p.nazwy.constEnd())
        poprzedni_ = *it;
    p.nazwy.insert(nazwa_, zastepca);
}

PodstawionaProcedura::~PodstawionaProcedura()
{
    Podstawienia& p = podstawienia();
    QMutexLocker lock(&p.mutex);
    if (poprzedni_)
        p.nazwy.insert(nazwa_, *poprzedni_);
    else
        p.nazwy.remove(nazwa_);
}

} // namespace qx
