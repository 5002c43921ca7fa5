// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a ZUS settlement: its KEDU document for the ZUS payer program
// and the list of insured of a firm.
#include "core/common/formatter.h"
#include "core/session/session_records.h"
#include "owners/zus_settlement.h"
#include "platform/db/connection.h"
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace qx::owners {

namespace {

// "-1234.56": the amount in złoty with two decimals, written backwards from
// the end of the buffer; the text starts at the returned position.
qsizetype tekstKwoty(Currency k, char16_t (&b)[32])
{
    std::uint64_t grosze = std::uint64_t(k.raw() < 0 ? -k.raw() : k.raw()) / 100;
    qsizetype i = 32;
    b[--i] = char16_t(u'0' + grosze % 10);
    grosze /= 10;
    b[--i] = char16_t(u'0' + grosze % 10);
    grosze /= 10;
    b[--i] = u'.';
    do {
        b[--i] = char16_t(u'0' + grosze % 10);
        grosze /= 10;
    } while (grosze > 0);
    if (k.raw() < 0)
        b[--i] = u'-';
    return i;
}

// The document written straight into its text, laid out as an indenting XML
// writer lays it out. A settlement of thousands of insured is mostly this
// text, so each tag with its indent goes in with one append.
class TekstXml {
public:
    explicit TekstXml(QString& t) : t_(t) {}
    void otworz(QStringView nazwa)
    {
        domknij();
        dopiszRazem({wciecie(), u"<", nazwa});
        stos_.push_back(nazwa);
        otwarty_ = true;
    }
    void atrybut(QStringView nazwa, const QString& wartosc)
    {
        dopiszRazem({u" ", nazwa, u"=\""});
        dopisz(wartosc, true);
        t_ += u'"';
    }
    void pole(QStringView nazwa, QStringView wartosc)
    {
        domknij();
        if (zwykly(wartosc, false)) {
            dopiszRazem({wciecie(), u"<", nazwa, u">", wartosc, u"</", nazwa, u">"});
            return;
        }
        dopiszRazem({wciecie(), u"<", nazwa, u">"});
        dopisz(wartosc, false);
        dopiszRazem({u"</", nazwa, u">"});
    }
    void poleKwoty(QStringView nazwa, Currency wartosc)
    {
        char16_t b[32];
        const qsizetype od = tekstKwoty(wartosc, b);
        domknij();
        dopiszRazem({wciecie(), u"<", nazwa, u">", QStringView(b + od, 32 - od), u"</", nazwa, u">"});
    }
    // An empty value writes no field.
    void poleNiepuste(QStringView nazwa, const QString& wartosc)
    {
        if (!wartosc.isEmpty())
            pole(nazwa, wartosc);
    }
    void zamknij()
    {
        const QStringView nazwa = stos_.back();
        if (otwarty_) {
            stos_.pop_back();
            t_ += u"/>";
            otwarty_ = false;
            return;
        }
        stos_.pop_back();
        dopiszRazem({wciecie(), u"</", nazwa, u">"});
    }
    // Where the text stands, the open element's tag closed: the start of a
    // fragment to be repeated.
    qsizetype pozycja()
    {
        domknij();
        return t_.size();
    }
    // A fragment written before at the same depth, written again.
    void powtorz(QStringView fragment)
    {
        domknij();
        t_.append(fragment);
    }
    void koniec()
    {
        while (!stos_.empty())
            zamknij();
        t_ += u'\n';
    }

private:
    void dopiszRazem(std::initializer_list<QStringView> czesci)
    {
        qsizetype n = 0;
        for (QStringView c : czesci)
            n += c.size();
        const qsizetype od = t_.size();
        t_.resize(od + n);
        QChar* w = t_.data() + od;
        for (QStringView c : czesci)
            w = std::copy(c.begin(), c.end(), w);
    }
    void domknij()
    {
        if (otwarty_) {
            t_ += u'>';
            otwarty_ = false;
        }
    }
    // A new line indented by the depth.
    QStringView wciecie() const
    {
        static constexpr char16_t spacje[] = u"\n                                                                ";
        const qsizetype ile = std::min<qsizetype>(qsizetype(stos_.size()) * 4, 64);
        return QStringView(spacje, ile + 1);
    }
    static bool zwykly(QStringView w, bool atrybut)
    {
        return std::all_of(w.begin(), w.end(), [atrybut](QChar c) {
            const char16_t u = c.unicode();
            return u != '<' && u != '>' && u != '&' && u != '"' && !(atrybut && (u == '\n' || u == '\r' || u == '\t'));
        });
    }
    void dopisz(QStringView w, bool atrybut)
    {
        if (zwykly(w, atrybut)) {
            t_.append(w);
            return;
        }
        for (QChar c : w) {
            switch (c.unicode()) {
            case '<': t_ += QStringView(u"&lt;"); break;
            case '>': t_ += QStringView(u"&gt;"); break;
            case '&': t_ += QStringView(u"&amp;"); break;
            case '"': t_ += QStringView(u"&quot;"); break;
            case '\n': t_ += atrybut ? QStringView(u"&#10;") : QStringView(u"\n"); break;
            case '\r': t_ += atrybut ? QStringView(u"&#13;") : QStringView(u"\r"); break;
            case '\t': t_ += atrybut ? QStringView(u"&#9;") : QStringView(u"\t"); break;
            default: t_ += c;
            }
        }
    }
    QString& t_;
    std::vector<QStringView> stos_;
    bool otwarty_ = false;
};

constexpr QStringView operator""_x(const char16_t* s, size_t n)
{
    return QStringView(s, qsizetype(n));
}

// Block I of both forms: the declaration's number and its month.
void identyfikator(TekstXml& x, const QString& miesiac)
{
    x.otworz(u"I"_x);
    x.otworz(u"p1"_x);
    x.pole(u"p1"_x, u"01");
    x.pole(u"p2"_x, miesiac);
    x.zamknij();
    x.zamknij();
}

void daneplatnika(TekstXml& x, const TRozliczenieZUS& r)
{
    x.otworz(u"II"_x);
    x.poleNiepuste(u"p1"_x, r.Nip);
    x.poleNiepuste(u"p2"_x, r.Regon);
    x.poleNiepuste(u"p6"_x, r.Nazwa);
    x.poleNiepuste(u"p7"_x, r.Nazwisko);
    x.poleNiepuste(u"p8"_x, r.Imie);
    x.zamknij();
}

} // namespace

QString TekstKEDURozliczenia(const TRozliczenieZUS& r, const QString& przestrzen)
{
    Currency e, rent, chor, wyp, fp, zdr;
    for (const TUbezpieczonyZUS& u : r.Ubezpieczeni) {
        e += u.Emerytalne;
        rent += u.Rentowe;
        chor += u.Chorobowe;
        wyp += u.Wypadkowe;
        fp += u.FP;
        zdr += u.Zdrowotne;
    }
    QString tekst = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
    tekst.reserve(2048 + r.Ubezpieczeni.size() * 1400);
    TekstXml x(tekst);
    const QString miesiac = r.Miesiac.toString(QStringLiteral("MMyyyy"));
    x.otworz(u"KEDU"_x);
    if (!przestrzen.isEmpty())
        x.atrybut(u"xmlns"_x, przestrzen);
    x.atrybut(u"wersja_schematu"_x, QStringLiteral("1"));
    x.otworz(u"naglowek.KEDU"_x);
    x.otworz(u"program"_x);
    x.pole(u"producent"_x, NazwaProgramu);
    x.pole(u"symbol"_x, KodProgramu);
    x.pole(u"wersja"_x, ProgramVersion);
    x.zamknij();
    x.zamknij();

    int numer = 0;
    x.otworz(u"ZUSDRA"_x);
    x.atrybut(u"id_dokumentu"_x, QString::number(++numer));
    identyfikator(x, miesiac);
    daneplatnika(x, r);
    x.otworz(u"III"_x);
    x.pole(u"p1"_x, QString::number(r.Ubezpieczeni.size()));
    x.poleKwoty(u"p3"_x, r.StopaWypadkowa);
    x.zamknij();
    // Social insurance by kind and in total.
    x.otworz(u"IV"_x);
    x.poleKwoty(u"p1"_x, e);
    x.poleKwoty(u"p2"_x, rent);
    x.poleKwoty(u"p3"_x, chor);
    x.poleKwoty(u"p4"_x, wyp);
    x.poleKwoty(u"p5"_x, e + rent + chor + wyp);
    x.zamknij();
    x.otworz(u"VII"_x);
    x.poleKwoty(u"p1"_x, zdr);
    x.zamknij();
    x.otworz(u"VIII"_x);
    x.poleKwoty(u"p1"_x, fp);
    x.zamknij();
    x.otworz(u"IX"_x);
    x.poleKwoty(u"p1"_x, e + rent + chor + wyp + zdr + fp);
    x.zamknij();
    x.zamknij();

    // Blocks I and II are the same in every ZUSRCA: written once.
    QString poczatekRCA;
    for (const TUbezpieczonyZUS& u : r.Ubezpieczeni) {
        x.otworz(u"ZUSRCA"_x);
        x.atrybut(u"id_dokumentu"_x, QString::number(++numer));
        if (poczatekRCA.isEmpty()) {
            const qsizetype od = x.pozycja();
            identyfikator(x, miesiac);
            daneplatnika(x, r);
            poczatekRCA = tekst.mid(od);
        } else {
            x.powtorz(poczatekRCA);
        }
        x.otworz(u"III"_x);
        x.otworz(u"A"_x);
        x.poleNiepuste(u"p1"_x, u.Nazwisko);
        x.poleNiepuste(u"p2"_x, u.Imie);
        x.poleNiepuste(u"p4"_x, u.Pesel);
        x.zamknij();
        x.otworz(u"B"_x);
        x.poleNiepuste(u"p1"_x, u.Tytul);
        x.poleKwoty(u"p4"_x, u.Podstawa);
        x.poleKwoty(u"p5"_x, u.Emerytalne);
        x.poleKwoty(u"p6"_x, u.Rentowe);
        x.poleKwoty(u"p7"_x, u.Chorobowe);
        x.poleKwoty(u"p8"_x, u.Wypadkowe);
        x.poleKwoty(u"p9"_x, u.Emerytalne + u.Rentowe + u.Chorobowe + u.Wypadkowe);
        x.zamknij();
        x.otworz(u"C"_x);
        x.poleKwoty(u"p1"_x, u.PodstawaZdrowotna);
        x.poleKwoty(u"p2"_x, u.Zdrowotne);
        x.zamknij();
        x.zamknij();
        x.zamknij();
    }
    x.koniec();
    return tekst;
}

QStringList WykazUbezpieczonych(qx::db::Connection& c, int idFirmy, const QDate& od, const QDate& doDnia)
{
    const QString tytul =
        QStringLiteral(" Wykaz ubezpieczonych występujących w rozliczeniu ZUS za ") + MiesiacRok(od);
    const QString kreska(tytul.size(), u'-');
    QStringList linie{tytul, kreska};
    int liczba = 0;
    QChar grupa;
    auto r = c.exec(QStringLiteral("select v.ZRODLO, u.NAZWISKO, u.IMIE_1 from RV_V_ROZLICZENIE_ZUS v "
                                   "join RV_UDZIALOWIEC u on u.ID = v.ID_UDZIALOWCA "
                                   "where v.ID_FIRMY_POWIAZANEJ = ? and v.ROZLICZAJ_ZUS = 1 "
                                   "and (v.SPOSOB_ROZLICZANIA_ZUS = 2 or v.ZRODLO = 'Z') "
                                   "order by v.ZRODLO, u.NAZWISKO, u.IMIE_1, u.ID"),
                    qx::db::Params(QVariantList{idFirmy}));
    for (; !r.eof(); r.next()) {
        const QString zrodlo = r.value(0).toString();
        const QChar litera = zrodlo.isEmpty() ? QChar() : zrodlo.at(0).toUpper();
        if (litera != grupa || liczba == 0) {
            grupa = litera;
            if (litera == u'U')
                linie << QStringLiteral("Udziałowcy :");
            else if (litera == u'W')
                linie << QStringLiteral("Współpracownicy :");
            else if (litera == u'Z')
                linie << QStringLiteral("Udziałowcy - firma jako datkowy płatnik ubezp. zdrowotnego :");
        }
        linie << QStringLiteral("   ") + r.value(1).toString() + u' ' + r.value(2).toString();
        ++liczba;
    }
    auto p = c.exec(
        QStringLiteral("select p.NAZWISKO, p.IMIE_1, p.IMIE_2 from PRACOWNIK p where p.ID_FIRMY = ? and exists ("
                       "select 1 from RV_POZYCJA_LISTY_PLAC i left join RV_LISTA_PLAC l on i.TYP_NAGLOWKA = 1 "
                       "and l.ID = i.ID_NAGLOWKA where i.ID_PRACOWNIKA = p.ID_PRACOWNIKA "
                       "and ((i.TYP_NAGLOWKA = 1 and l.DATA_LISTY between ? and ?) "
                       "or (i.TYP_NAGLOWKA = 2 and i.RACHUNEK_DATA between ? and ?)) "
                       "and (i.OEMERYTALNE = 1 or i.ORENTOWE = 1 or i.OZDROWOTNE = 1 or i.OWYPADKOWE = 1 "
                       "or i.OCHOROBOWE = 1)) order by p.NAZWISKO, p.IMIE_1, p.ID_PRACOWNIKA"),
        qx::db::Params(QVariantList{idFirmy, od, doDnia, od, doDnia}));
    bool naglowek = false;
    for (; !p.eof(); p.next()) {
        if (!naglowek)
            linie << QStringLiteral("Pracownicy :");
        naglowek = true;
        QStringList imiona{p.value(0).toString(), p.value(1).toString(), p.value(2).toString()};
        imiona.removeAll(QString());
        linie << QStringLiteral("   ") + imiona.join(u' ');
        ++liczba;
    }
    linie << QString() << kreska << QStringLiteral("Liczba ubezpieczonych na raporcie : ") + QString::number(liczba);
    return linie;
}

} // namespace qx::owners
