// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/tree_grid/tree_grid_rules.h"

#include "core/common/formatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace qx {
namespace {

struct Wzorzec {
    int miejsca = 0;
    bool grupowanie = false;
};

Wzorzec czytajWzorzec(const QString& wzorzec)
{
    Wzorzec w;
    const qsizetype kropka = wzorzec.indexOf(u'.');
    const QString calkowita = kropka < 0 ? wzorzec : wzorzec.left(kropka);
    w.grupowanie = calkowita.contains(u' ') || calkowita.contains(u',');
    if (kropka >= 0)
        for (qsizetype i = kropka + 1; i < wzorzec.size(); ++i)
            if (wzorzec[i] == u'0' || wzorzec[i] == u'#')
                ++w.miejsca;
    return w;
}

QString bezGrupowania(QString tekst, bool grupowanie)
{
    if (!grupowanie)
        tekst.remove(SeparatorTysiecy());
    return tekst;
}

} // namespace

const FormatKolumny& FormatyKolumn(int kod)
{
    static const std::array<FormatKolumny, 6> formaty{{
        {WyrownanieKolumny::Lewo, 0, true},
        {WyrownanieKolumny::Prawo, 80, true},
        {WyrownanieKolumny::Lewo, 60, true},
        {WyrownanieKolumny::Lewo, 0, true},
        {WyrownanieKolumny::Srodek, 30, true},
        {WyrownanieKolumny::Prawo, 30, true},
    }};
    return formaty[kod >= 0 && kod < int(formaty.size()) ? size_t(kod) : 0];
}

QString FormatujWgWzorca(Currency wartosc, const QString& wzorzec)
{
    const Wzorzec w = czytajWzorzec(wzorzec);
    return bezGrupowania(FormatujKwote(wartosc, std::min(w.miejsca, 4)), w.grupowanie);
}

QString FormatujWgWzorca(double wartosc, const QString& wzorzec)
{
    const Wzorzec w = czytajWzorzec(wzorzec);
    return bezGrupowania(FormatujLiczbe(wartosc, std::min(w.miejsca, 10)), w.grupowanie);
}

Currency KwotaZWartosci(const QVariant& wartosc)
{
    if (wartosc.isNull())
        return {};
    bool ok = false;
    const qlonglong calkowita = wartosc.toLongLong(&ok);
    if (ok)
        return Currency::fromRaw(calkowita);
    const double d = wartosc.toDouble(&ok);
    if (ok && std::isfinite(d) && std::fabs(d) < 9.2e18)
        return Currency::fromRaw(std::llround(d));
    return {};
}

QString TekstZera(const QString& wzorzec)
{
    return FormatujWgWzorca(Currency(), wzorzec).trimmed();
}

bool KomorkaPustaLubZerowa(const QString& komorka, const QString& wzorzec)
{
    const QString t = komorka.trimmed();
    return t.isEmpty() || t == TekstZera(wzorzec);
}

QString LiniaStalejSzerokosci(const QList<KomorkaLinii>& komorki)
{
    QString linia;
    for (const KomorkaLinii& k : komorki) {
        if (k.Szerokosc == 0)
            continue;
        const int w = std::abs(k.Szerokosc);
        linia += k.Szerokosc > 0 ? k.Tekst.rightJustified(w, u' ') : k.Tekst.leftJustified(w, u' ');
    }
    return linia;
}

StanZaznaczenia StanKomorki(const QString& tekst)
{
    if (tekst == u"1" || tekst == u"True")
        return StanZaznaczenia::Zaznaczony;
    if (tekst == u"0" || tekst == u"False" || tekst.isEmpty())
        return StanZaznaczenia::Niezaznaczony;
    if (tekst == u"2")
        return StanZaznaczenia::Mieszany;
    return StanZaznaczenia::Inny;
}

} // namespace qx
