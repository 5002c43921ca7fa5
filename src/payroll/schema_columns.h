// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
#include <initializer_list>

// Columns the payroll's steps add to a table, one ALTER TABLE each.
namespace qx::payroll {

struct KolumnaKroku {
    const char* nazwa;
    const char* typ;
};

inline QString dodajKolumny(const char* tabela, std::initializer_list<KolumnaKroku> kolumny)
{
    QStringList s;
    for (const KolumnaKroku& k : kolumny)
        s << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                 .arg(QLatin1String(tabela), QLatin1String(k.nazwa), QString::fromLatin1(k.typ));
    return s.join(u';');
}

} // namespace qx::payroll
