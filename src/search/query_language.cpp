// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/query_language.h"
#include "search/search_base.h"
#include <QLocale>

namespace qx::search {
namespace {

struct Budowa {
    qx::db::Engine engine;
    QChar separator;
    TWarunekWyszukiwania w;

    QString wartosc(const QString& v)
    {
        const QString nazwa = QStringLiteral("w%1").arg(w.Wartosci.size() + 1);
        w.Wartosci.insert(nazwa, v);
        return QLatin1Char(':') + nazwa;
    }

    // On PostgreSQL a backslash escapes in LIKE unless the escape is named:
    // it is named and every backslash doubled, so a backslash is itself on
    // both engines (SQLite has no escape unless named, and its trigram
    // index serves no LIKE that names one); % and _ stay wildcards.
    QString podobne(const QString& kolumna, const QString& wzorzec)
    {
        if (engine != qx::db::Engine::PostgreSQL)
            return kolumna + QStringLiteral(" LIKE ") + wartosc(wzorzec);
        return kolumna + QStringLiteral(" LIKE ") + wartosc(QString(wzorzec).replace(u'\\', QStringLiteral("\\\\")))
               + QStringLiteral(" ESCAPE ") + wartosc(QStringLiteral("\\"));
    }

    // The digest: on SQLite through its trigram table when the pattern has
    // three characters to look up; shorter ones scan the folded copy.
    QString metryka(const QString& tekst)
    {
        const QString z = ZlozTekst(tekst);
        if (engine == qx::db::Engine::SQLite && z.size() >= 3)
            return QStringLiteral("ID IN (SELECT rowid FROM RV_HISTORIA_2_FTS WHERE Metryka_SZ LIKE ")
                   + wartosc(QLatin1Char('%') + z + QLatin1Char('%')) + QLatin1Char(')');
        return podobne(QStringLiteral("Metryka_SZ"), QLatin1Char('%') + z + QLatin1Char('%'));
    }

    QString kwota(const QString& token)
    {
        static const char* const kolumny[] = {"KwotaN_Txt", "KwotaV_Txt", "KwotaZ_Txt"};
        const int i = QStringLiteral("NVZ").indexOf(token.at(0));
        QString reszta = token.mid(1);
        reszta.replace(QLatin1Char(','), separator);
        bool ok = false;
        QLocale locale = separator == QLatin1Char('.') ? QLocale::c() : QLocale(QLocale::Polish);
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        locale.toDouble(reszta, &ok);
        if (!ok)
            return metryka(token);
        reszta.replace(separator, QLatin1Char('.'));
        return podobne(QString::fromLatin1(kolumny[i]), reszta + QLatin1Char('%'));
    }

    QString token(const QString& t)
    {
        static const QList<std::pair<QString, int>> kody{
            {QStringLiteral("(DW)"), 23}, {QStringLiteral("(PE)"), 28}, {QStringLiteral("(ST)"), 31},
            {QStringLiteral("(DE)"), 30}, {QStringLiteral("(DF)"), 36}, {QStringLiteral("(UM)"), 49},
            {QStringLiteral("(RU)"), 121}};
        const QString przyciety = t.trimmed();
        for (const auto& [kod, typ] : kody)
            if (przyciety == kod)
                return QStringLiteral("IDTypu = %1").arg(typ);
        if (przyciety == QLatin1String("(XR)"))
            return QStringLiteral("IDTypu IN (6, 8)");
        const QString reszta = t.mid(1);
        const QChar p = t.at(0);
        if ((p == u'N' || p == u'V' || p == u'Z') && t.size() > 1)
            return kwota(t);
        if (p == u'<' && !t.endsWith(QLatin1Char('>')))
            return podobne(QStringLiteral("DataOd_Txt"), reszta + QLatin1Char('%'));
        if (p == u'<') {
            const QString srodek = t.mid(1, t.size() - 2);
            return t.size() == 10 ? podobne(QStringLiteral("DataOd_Txt"), srodek)
                                  : podobne(QStringLiteral("DataOd_Txt"), srodek + QLatin1Char('%'));
        }
        if (t.size() > 1 && t.indexOf(QLatin1Char('>')) == t.size() - 1)
            return podobne(QStringLiteral("DataOd_Txt"), QLatin1Char('%') + t.left(t.size() - 1));
        if (p == u'#' && t.size() > 1)
            return podobne(QStringLiteral("Numer_SZ"), ZlozTekst(reszta) + QLatin1Char('%'));
        if (t.size() > 1 && t.indexOf(QLatin1Char('#')) == t.size() - 1)
            return podobne(QStringLiteral("Numer_SZ"), QLatin1Char('%') + ZlozTekst(t.left(t.size() - 1)));
        if (p == u'*' && t.size() > 1)
            return podobne(QStringLiteral("Uzytkownik_SZ"), QLatin1Char('%') + ZlozTekst(reszta) + QLatin1Char('%'));
        if (p == u'!')
            return QStringLiteral("NOT (") + metryka(reszta) + QLatin1Char(')');
        return metryka(t);
    }
};

} // namespace

QStringList TokenyLinii(const QString& linia)
{
    QStringList tokeny;
    QString biezacy;
    bool wCudzyslowie = false;
    for (qsizetype i = 0; i < linia.size(); ++i) {
        const QChar z = linia.at(i);
        if (wCudzyslowie) {
            if (z == u'"' && i + 1 < linia.size() && linia.at(i + 1) == u'"') {
                biezacy += z;
                ++i;
            } else if (z == u'"') {
                wCudzyslowie = false;
            } else {
                biezacy += z;
            }
        } else if (z == u'"') {
            wCudzyslowie = true;
        } else if (z == u' ') {
            if (!biezacy.isEmpty())
                tokeny << biezacy;
            biezacy.clear();
        } else {
            biezacy += z;
        }
    }
    if (!biezacy.isEmpty())
        tokeny << biezacy;
    return tokeny;
}

const QList<TRodzajAsystenta>& RodzajeAsystenta()
{
    static const QList<TRodzajAsystenta> r{
        {QStringLiteral("Deklaracja podatkowa"), QStringLiteral("(DE)"), false, false, false, true, true},
        {QStringLiteral("Dokument finansowy"), QStringLiteral("(DF)"), false, true, false, true, true},
        {QStringLiteral("Dowód wewnętrzny"), QStringLiteral("(DW)"), false, true, false, true, true},
        {QStringLiteral("Pozycja ewidencji PIT"), QStringLiteral("(PE)"), false, true, false, true, true},
        {QStringLiteral("Rachunek umowy-zlecenia"), QStringLiteral("(RU)"), false, true, false, true, true},
        {QStringLiteral("Środek trwały"), QStringLiteral("(ST)"), false, true, false, true, false},
        {QStringLiteral("Umowa zlecenie"), QStringLiteral("(UM)"), false, true, false, true, true},
        {QStringLiteral("Zapis księgowy"), QStringLiteral("(XR)"), true, true, true, true, true},
    };
    return r;
}

QString LiniaAsystenta(const TPolaAsystenta& p, QChar separatorDziesietny)
{
    const TRodzajAsystenta& r = RodzajeAsystenta().at(qBound(0, p.Rodzaj, int(RodzajeAsystenta().size()) - 1));
    const QLocale locale = separatorDziesietny == QLatin1Char('.') ? QLocale::c() : QLocale(QLocale::Polish);
    const auto kwota = [&](bool wlaczone, const char* znak, const QString& tekst) {
        bool ok = false;
        const double v = locale.toDouble(tekst.trimmed(), &ok);
        return (p.WszystkieWlaczone || wlaczone) && ok && v != 0 ? QLatin1Char(' ') + QString::fromLatin1(znak) + tekst.trimmed()
                                                               : QString();
    };
    const auto tekst = [&](bool wlaczone, const char* znak, const QString& t) {
        return (p.WszystkieWlaczone || wlaczone) && !t.trimmed().isEmpty()
                   ? QLatin1Char(' ') + QString::fromLatin1(znak) + t.trimmed()
                   : QString();
    };
    QString linia = r.Kod + kwota(r.Netto, "N", p.Netto) + kwota(r.Wartosc, "Z", p.Wartosc) + kwota(r.VAT, "V", p.VAT)
                    + tekst(r.Data, "<", p.Data) + tekst(r.Numer, "#", p.Numer) + tekst(true, "*", p.Uzytkownik);
    QStringList cechy;
    for (const QString& c : p.InneCechy) {
        if (c.isEmpty())
            continue;
        if (c.contains(u' ') || c.contains(u'"'))
            cechy << QLatin1Char('"') + QString(c).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
        else
            cechy << c;
    }
    return linia + QLatin1Char(' ') + cechy.join(u' ');
}

TWarunekWyszukiwania WarunekWyszukiwania(const QString& pamietnik, qx::db::Engine engine, QChar separatorDziesietny)
{
    Budowa b{engine, separatorDziesietny, {}};
    QStringList linie;
    for (QString linia : pamietnik.split(QLatin1Char('\n'))) {
        linia.remove(QLatin1Char('\r'));
        QStringList warunki;
        for (const QString& t : TokenyLinii(linia))
            warunki << QLatin1Char('(') + b.token(t) + QLatin1Char(')');
        if (!warunki.isEmpty())
            linie << QLatin1Char('(') + warunki.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    b.w.Sql = linie.isEmpty() ? QStringLiteral("1 = 0") : linie.join(QStringLiteral(" OR "));
    return b.w;
}

} // namespace qx::search
