// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QVariantMap>

namespace qx::db {
class Connection;
}

// How many entries of a firm wait in the buffer (ID_FIRMY the negated firm)
// in a period, and the list filter that narrows a list to them.
namespace qx::book {

// The fragment the buffer button adds to a list's main filter.
inline const QString FiltrBufora = QStringLiteral(" and ID_FIRMY < 0");

// The book's buffered entries with a book column (idRejestru 0), or the
// register's buffered entries, whose date expression lies in [od, doDnia].
// kolumnaDaty is the owner list's own SQL expression of the date, never a
// typed text; wartosciKolumny are the values it names.
int IleWBuforze(qx::db::Connection& c, int idFirmy, const QString& kolumnaDaty, int idRejestru, const QDate& od,
                const QDate& doDnia, const QVariantMap& wartosciKolumny = {});

// "3 od 01.03.2013 do 31.03.2013".
QString PodpisBufora(int ile, const QDate& od, const QDate& doDnia);

// The filter narrowed to the buffer; a filter left empty takes the bare
// condition, so the list's statement stays whole.
QString FiltrZBuforem(const QString& filtr);
// The filter with every occurrence of the fragment taken out.
QString FiltrBezBufora(const QString& filtr);

} // namespace qx::book
