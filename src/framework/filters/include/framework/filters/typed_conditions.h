// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"

// The typed conditions shared by many list windows: text, date, amount, and
// the book list's "Opis zdarzenia". They offer no value nodes; the filter
// dialog passes them the typed value and the operator text.
//
// Typed values never change the SQL: they are bound parameters of the
// condition (SQLInfo::Wartosc), and for " like " (contains) and " LIKE " (starts with) the
// LIKE wildcards typed inside the value are escaped, so "50%" finds the text
// "50%" and not "500". Column expressions come from the program.
namespace qx {

// Escape character of the LIKE patterns the conditions write (the same
// ESCAPE clause on both engines).
inline constexpr QChar ZnakEscapeLike = u'\\';

// The text with %, _ and the escape character escaped, for a LIKE pattern.
QString EscapeLike(const QString& text);

// The comparison the operator text stands for ("=", "<>", "<", ">", "<=",
// ">="); an operator the program does not know compares for equality.
QString Porownanie(const QString& operatorSQL);

// "column like :pattern escape :escape" with the pattern '%value%'
// (contains: startsWith=false) or 'value%' (startsWith), value with %, _ and
// the escape character escaped; both bound in info.
QString WarunekLike(const QString& kolumna, const QString& wartosc, bool startsWith, SQLInfo& info);

// Text: "=", "<>", "<", ">", "<=", ">=" compare with the bound value,
// " like " contains, " LIKE " starts with.
class TFCText : public TFilterComponent {
public:
    TFCText(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa, int idKomponentu);
    void WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL, SQLInfo& wynik) override;
    QString Kolumna;
};

// Date: the column, the operator and the bound date of
// KonwertujTekstNaDate(value).
class TFCData : public TFilterComponent {
public:
    TFCData(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa, int idKomponentu);
    void WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL, SQLInfo& wynik) override;
    QString Kolumna;
};

// Amount typed with two decimals, compared with a money column stored in
// units of 1/10000. A text that is no number throws EMessOut.
class TFCKwota : public TFilterComponent {
public:
    TFCKwota(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa, int idKomponentu);
    void WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL, SQLInfo& wynik) override;
    QString Kolumna;
};

// "Opis zdarzenia" (id 110, kind 5) of the book list, on opis_zdarzenia.
// Its "..." picks a business-event template (list 12) and gives the
// template's description as the line's text; nothing picked keeps the
// current value.
class TFCZapisOpis : public TFCText {
public:
    explicit TFCZapisOpis(TFilterHost* wlasciciel);
    int WybierzWartosc(int biezacy, QString& opis) override;
};

} // namespace qx
