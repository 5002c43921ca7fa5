// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include <QString>
#include <QVariantMap>

// The SQL of the two settlement lists: the picker of open entries of a
// payer (type 111) and the settlements list of the firm (type 112).
namespace qx::book {

// Set by the financial-document form just before it opens the picker.
struct TWyborRozrachunkow {
    Currency KwotaDoRozliczenia;
    int KierunekRozliczenia = 0;         // 1 incoming (revenues, sales), else costs and purchases
    QString TypKontrahentaRozliczenia;   // the payer kind letter
};
extern TWyborRozrachunkow WyborRozrachunkow;

inline constexpr int TypWyboruRozrachunkow = 111;
inline constexpr int TypListyRozliczen = 112;
inline constexpr int TypTerminuPlatnosci = 140;

QString ZrodloWyboruRozrachunkow();
// The picker's main filter with :kontrahent and :typ_kontrahenta (put into
// the parameters), then the column test of the direction and the firm's kind
// of records (1 book, 2 rental, 3 lump sum; any other: none).
QString FiltrWyboruRozrachunkow(int kierunek, int rodzajEwidencji);
void ParametryWyboruRozrachunkow(QVariantMap& p, int kontrahent, const QString& typKontrahenta);
// The picker's "Pozostało": the amount less the remaining amounts of the
// marked entries.
Currency PozostaloWyboru(qx::db::Connection& c, Currency kwota, const QList<int>& zaznaczone);

QString ZrodloListyRozliczen();
// With :firma.
QString FiltrGlownyListyRozliczen();
// The sum of the values of a list's own statement (its source, joins and
// filters, without order) with its parameters.
Currency SumaWartosciListy(qx::db::Connection& c, const QString& sql, const qx::db::Params& p);

// The list's statement for the printout: its contractor test names the
// entry's own column.
QString SQLDoWydruku(const QString& sql);
// " and Z.ID_KONTRAHENTA in (...)" of the chosen contractors; empty for none.
QString WarunekKontrahentowWydruku(const QList<int>& kontrahenci);

} // namespace qx::book
