// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the sources that reads as words (a literal with a space,
// not SQL, not a list of names) is searched for Polish words written
// without their letters; a hit names its file and line.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Literal {
    int line;
    QString text;
};

// The string literals of a C++ source, comments and character literals
// skipped; a raw string is taken whole.
QList<Literal> literals(const QString& src)
{
    QList<Literal> out;
    int line = 1;
    const qsizetype n = src.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = src[i];
        if (c == u'\n') {
            ++line;
            ++i;
        } else if (c == u'/' && i + 1 < n && src[i + 1] == u'/') {
            while (i < n && src[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && src[i + 1] == u'*') {
            const qsizetype e = src.indexOf(u"*/", i + 2);
            const qsizetype end = e < 0 ? n : e + 2;
            line += int(QStringView(src).mid(i, end - i).count(u'\n'));
            i = end;
        } else if (c == u'\'' && i > 0 && src[i - 1].isDigit()) {
            ++i;   // a digit separator
        } else if (c == u'\'') {
            for (++i; i < n && src[i] != u'\''; i += src[i] == u'\\' ? 2 : 1) {
            }
            ++i;
        } else if (c == u'R' && i + 1 < n && src[i + 1] == u'"'
                   && (i == 0 || !(src[i - 1].isLetterOrNumber() || src[i - 1] == u'_') || src[i - 1] == u'8'
                       || src[i - 1] == u'u' || src[i - 1] == u'U' || src[i - 1] == u'L')) {
            const qsizetype open = src.indexOf(u'(', i + 2);
            const QString end = u')' + src.mid(i + 2, open - i - 2) + u'"';
            const qsizetype close = src.indexOf(end, open);
            out.append({line, src.mid(open + 1, close - open - 1)});
            line += int(QStringView(src).mid(i, close - i).count(u'\n'));
            i = close + end.size();
        } else if (c == u'"') {
            QString t;
            for (++i; i < n && src[i] != u'"'; ++i) {
                if (src[i] == u'\\' && i + 1 < n)
                    t += src[i++];
                t += src[i];
            }
            out.append({line, t});
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// Words that Polish never writes so: each has a letter of its own lost.
const QSet<QString>& bezLiter()
{
    static const QSet<QString> s = [] {
        QSet<QString> w;
        for (const QString& x : QStringLiteral(
                 "wartosc wartosci miesiac miesiaca miesiace miesiecy ksiega ksiegi ksiedze ksiegowanie zaksiegowany "
                 "zaksiegowania wyksiegowania wlasciciel wlasciciela wlasciwosci wlasciwa zrodlo zrodla platnik platnika "
                 "platnosci skladka skladki skladania uzytkownik uzytkownika uzytkownicy dzialalnosc dzialalnosci "
                 "udzialowiec udzialowca udzialowcy udzialowcow pozostalo pozostale ilosc przychod przychodow dochod "
                 "dochodow rozchod rozchodow srodek srodka srodki srodkow trwaly trwalych sprzedaz sprzedazy usun podglad "
                 "zadan biezacy biezacego biezacym bledy blad sie juz moze niz wybrac nastepny nastepnej nastepnie "
                 "poczatku poczatkowa konca dzien tresc haslo polaczenie sciezka wyposazenie wyroznik wojewodztwo "
                 "miejscowosc naleznosc naleznosci zobowiazanie zaplaty zaplacono nadplata wplata wyplata wspolczynnik "
                 "wspolczynniki przegladarki przegladarka aktualnosci znajdz odswiez zapamietaj zmien wyglad uklad uwage "
                 "wewnetrzny wewnetrzne wewnetrznych dowod dowodow mozna nalezy prosze zostal zostala zostaly ktory ktora "
                 "ktore wiecej okreslony wlacz wylacz zalacznik tytul tytulem kwote sume rowniez pozniej takze "
                 "pzenoszenie kotrahent")
                 .split(u' '))
            w.insert(x);
        return w;
    }();
    return s;
}

// Texts read by their letters elsewhere, kept as they are: the SMS texts
// (the gateway's 7-bit alphabet, their length counted in it) and the
// connection profile's section name.
const QSet<QString>& dozwolone()
{
    static const QSet<QString> s{
        QStringLiteral("schedules/sms_messages.cpp:zaplaty"), QStringLiteral("schedules/sms_messages.cpp:nadplata"),
        QStringLiteral("schedules/sms_messages.cpp:kwote"),   QStringLiteral("schedules/sms_messages.cpp:bylo"),
        QStringLiteral("platform/db/profile.cpp:polaczenie"),
    };
    return s;
}

bool czytaneJakSlowa(const QString& t)
{
    static const QRegularExpression sql(
        QStringLiteral("\\b(select|insert|update|delete|create|alter|from|where|join|and|or|order|values|case|then|when|"
                       "exec|varchar|as)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Names: snake_case, parameters, CamelCase, alias.column.
    static const QRegularExpression nazwy(
        QStringLiteral("\\w_\\w|:\\w|https?:|[=<>]|\\(\\w+\\)|[a-z][A-Z]|\\b[a-z]{1,3}\\.[a-z_]{3,}\\b"));
    return t.trimmed().contains(u' ') && !sql.match(t).hasMatch() && !nazwy.match(t).hasMatch();
}

QStringList slowaBezLiter(const QString& plik, const Literal& l)
{
    QStringList out;
    QString slowo;
    const auto koniec = [&] {
        const bool skrot = slowo.size() > 1 && slowo == slowo.toUpper();
        const QString w = slowo.toLower();
        if (!skrot && bezLiter().contains(w) && !dozwolone().contains(plik + u':' + w))
            out << QStringLiteral("%1:%2: \"%3\" in \"%4\"").arg(plik).arg(l.line).arg(slowo, l.text);
        slowo.clear();
    };
    for (qsizetype i = 0; i <= l.text.size(); ++i) {
        const QChar c = i < l.text.size() ? l.text[i] : QChar(u' ');
        if (c.isLetter()) {
            slowo += c;
        } else if (c.isDigit() || c == u'_') {
            // A part of a name: the whole token is skipped.
            while (i < l.text.size() && (l.text[i].isLetterOrNumber() || l.text[i] == u'_'))
                ++i;
            slowo.clear();
        } else if (!slowo.isEmpty()) {
            koniec();
        }
    }
    return out;
}

TEST(PolishLetters, NoTextOfTheProgramLostItsLetters)
{
    const QString root = QStringLiteral(QX_SOURCE_ROOT);
    QStringList bledy;
    int plikow = 0;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        const QString plik = sciezka.mid(root.size() + 1);
        if (plik.contains(QStringLiteral("/tests/")))
            continue;
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << sciezka.toStdString();
        ++plikow;
        for (const Literal& l : literals(QString::fromUtf8(f.readAll())))
            if (czytaneJakSlowa(l.text))
                bledy << slowaBezLiter(plik, l);
    }
    EXPECT_GT(plikow, 1000) << "the sources were not found under " << root.toStdString();
    EXPECT_TRUE(bledy.isEmpty()) << bledy.join(u'\n').toStdString();
}

// The scan itself: what it reads as words and what it leaves.
TEST(PolishLetters, TheScanTellsTextsFromNamesAndSql)
{
    const auto bledy = [](const char* zrodlo) {
        QStringList out;
        for (const Literal& l : literals(QString::fromUtf8(zrodlo)))
            if (czytaneJakSlowa(l.text))
                out << slowaBezLiter(QStringLiteral("x.cpp"), l);
        return out.size();
    };
    struct Case {
        const char* zrodlo;
        int bledow;
    };
    const Case cases[] = {
        {"f(QStringLiteral(\"Wartosc operacji\"));", 1},
        {"f(\"Wartość operacji\");", 0},
        {"f(\"Wartosc\");", 0},                                   // a field name
        {"f(\"select WARTOSC from RV_ZAPIS where x = 1\");", 0},  // SQL
        {"f(\"nr_zapisu, wartosc, pozostalo\");", 0},             // a column list
        {"f(\"Wartosc, IDFirmyUdzialowca, Typ\");", 0},
        {"f(\" * p.ilosc * p.cena\");", 0},
        {"// \"Wartosc operacji\"\nf(\"ok tak\");", 0},           // a comment
        {"f(R\"(Zapoznalem sie z trescia)\");", 1},               // a raw string
        {"f(\"PODATEK NALEZNY ZUS\");", 0},                        // capitals
        {"f(\"Czy chcesz\\n zalogowac sie ponownie\");", 1},
        {"f('\"'); f(\"Kotrahent UE\");", 1},
        {"int k = 2'000'000; f(\"Pzenoszenie zbiorcze\");", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bledy(c.zrodlo), c.bledow) << c.zrodlo;
}

} // namespace
