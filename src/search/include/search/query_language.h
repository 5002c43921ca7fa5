// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/profile.h"
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The document search's query language: each memo line a conjunction of
// its tokens' conditions, the lines a disjunction. Every text of a token
// reaches SQL as a bound value; "%" and "_" in it stay wildcards. Texts are
// compared through their folded copies, so the search ignores case.
namespace qx::search {

struct TWarunekWyszukiwania {
    QString Sql;            // over RV_HISTORIA_2; "1 = 0" when no line gives a condition
    QVariantMap Wartosci;   // the values of its :w1, :w2 ... parameters
};

// A line's tokens: split at spaces, a double-quoted part one token (a
// doubled quote inside it one quote), empty tokens skipped.
QStringList TokenyLinii(const QString& linia);

// decimalSeparator: the one N12,5 is read with (the user's locale).
TWarunekWyszukiwania WarunekWyszukiwania(const QString& pamietnik, qx::db::Engine engine,
                                         QChar separatorDziesietny = QLatin1Char(','));

// The search assistant's kinds, in its list's order, with the fields each
// enables ("Użytkownik" and "Inne cechy" always are).
struct TRodzajAsystenta {
    QString Nazwa;
    QString Kod;   // "(XR)"
    bool Netto, Wartosc, VAT, Data, Numer;
};
const QList<TRodzajAsystenta>& RodzajeAsystenta();

struct TPolaAsystenta {
    int Rodzaj = 7;   // index into RodzajeAsystenta; the book entry
    bool WszystkieWlaczone = true;   // no kind chosen yet: every field counts
    QString Netto, VAT, Wartosc, Data, Numer, Uzytkownik;
    QStringList InneCechy;
};
// The condition line the assistant builds.
QString LiniaAsystenta(const TPolaAsystenta& p, QChar separatorDziesietny = QLatin1Char(','));

} // namespace qx::search
