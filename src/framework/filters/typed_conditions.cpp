// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/typed_conditions.h"
#include "core/common/formatter.h"
#include "core/messages/emess_out.h"
#include "framework/filters/own_filter.h"

namespace qx {

// The comparison the operator text stands for; an operator the program does
// not know compares for equality rather than writing broken SQL.
QString Porownanie(const QString& operatorSQL)
{
    // The result is pasted into the SQL text itself, so only one of these six strings can come
    // out: " >= " gives ">=", while "like" gives "=".
    static const QStringList known = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral(">"),
                                      QStringLiteral("<"),  QStringLiteral(">="), QStringLiteral("<=")};
    const QString op = operatorSQL.trimmed();
    return known.contains(op) ? op : QStringLiteral("=");
}

// Puts ZnakEscapeLike before %, before _ and before itself, so typed text is matched literally.
// "5%_" grows from three characters to five.
QString EscapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (QChar c : text) {
        if (c == ZnakEscapeLike || c == u'%' || c == u'_')
            out += ZnakEscapeLike;
        out += c;
    }
    return out;
}

QString WarunekLike(const QString& kolumna, const QString& wartosc, bool startsWith, SQLInfo& info)
{
    // The text is escaped before the wildcards are joined on, otherwise they would be escaped too.
    // "ab" becomes "%ab%", or "ab%" when startsWith is set; empty text leaves wildcards alone.
    const QString pattern = (startsWith ? QString() : QStringLiteral("%")) + EscapeLike(wartosc)
                            + QStringLiteral("%");
    // The escape clause has to name the same character that EscapeLike inserts.
    return kolumna + QStringLiteral(" like ") + info.Wartosc(pattern) + QStringLiteral(" escape ")
           + info.Wartosc(QString(ZnakEscapeLike));
}

namespace {

// What every typed condition sets: it offers no value nodes.
void ustawWpisywany(TFilterComponent& c, const QString& nazwa, int idKomponentu, int rodzaj)
{
    c.Nazwa = nazwa;
    c.IdKomponentu = idKomponentu;
    c.Rodzaj = rodzaj;
    c.MaWartosci = false;
}

} // namespace

TFCText::TFCText(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa,
                 int idKomponentu)
    : TFilterComponent(wlasciciel), Kolumna(kolumna)
{
    ustawWpisywany(*this, nazwa, idKomponentu, WarunekTekst);
}

void TFCText::WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL, SQLInfo& wynik)
{
    // The comparisons below are case sensitive after the trim. "Like" in mixed case therefore ends
    // in the last branch, where Porownanie turns it into "=".
    const QString op = operatorSQL.trimmed();
    // The case of the word tells contains from starts with.
    if (op == QStringLiteral("like"))
        wynik.Where = WarunekLike(Kolumna, wartosc, false, wynik);
    else if (op == QStringLiteral("LIKE"))
        wynik.Where = WarunekLike(Kolumna, wartosc, true, wynik);
    else
        wynik.Where = Kolumna + u' ' + Porownanie(op) + u' ' + wynik.Wartosc(wartosc);
}

TFCData::TFCData(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa,
                 int idKomponentu)
    : TFilterComponent(wlasciciel), Kolumna(kolumna)
{
    ustawWpisywany(*this, nazwa, idKomponentu, WarunekData);
}

// Dates have no pattern form: "like" in either spelling passes through Porownanie and compares for
// equality.
void TFCData::WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL, SQLInfo& wynik)
{
    wynik.Where = Kolumna + u' ' + Porownanie(operatorSQL) + u' '
                  + wynik.Wartosc(KonwertujTekstNaDate(wartosc));
}

TFCKwota::TFCKwota(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa,
                   int idKomponentu)
    : TFilterComponent(wlasciciel), Kolumna(kolumna)
{
    ustawWpisywany(*this, nazwa, idKomponentu, WarunekKwota);
}

void TFCKwota::WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL, SQLInfo& wynik)
{
    const QString typed = wartosc.trimmed();
    // Blank text counts as a default Currency and still gives a condition. Text that ParsujKwote
    // cannot read gives no value and throws below, before wynik.Where is touched.
    const std::optional<Currency> amount =
        typed.isEmpty() ? std::optional<Currency>(Currency()) : ParsujKwote(typed);
    if (!amount)
        throw EMessOut(QStringLiteral("Niepoprawna kwota w filtrze: ") + wartosc);
    // The comparison uses the raw integer of the amount, so the column has to hold amounts in the
    // same scale.
    wynik.Where = Kolumna + u' ' + Porownanie(operatorSQL) + u' ' + wynik.Wartosc(qlonglong(amount->raw()));
}

TFCZapisOpis::TFCZapisOpis(TFilterHost* wlasciciel)
    : TFCText(wlasciciel, QStringLiteral("opis_zdarzenia"), QStringLiteral("Opis zdarzenia"), 110)
{
    // Has to follow the base constructor, which has just set WarunekTekst. The SQL stays that of
    // TFCText; the new kind makes the dialog show the pick button next to the text box.
    Rodzaj = WarunekTekstWybor;
}

} // namespace qx
