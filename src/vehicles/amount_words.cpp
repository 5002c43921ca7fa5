// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/amount_words.h"
#include <QStringList>
#include <array>

namespace qx::vehicles {

namespace {

const std::array<const char*, 10> Jednosci{"", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem",
                                           "dziewięć"};
const std::array<const char*, 10> Nastki{"dziesięć",    "jedenaście",   "dwanaście",    "trzynaście",
                                         "czternaście", "piętnaście",   "szesnaście",   "siedemnaście",
                                         "osiemnaście", "dziewiętnaście"};
const std::array<const char*, 10> Dziesiatki{"", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt",
                                             "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
const std::array<const char*, 10> Setki{"", "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset",
                                        "siedemset", "osiemset", "dziewięćset"};

// One, a few (2-4 but 12-14) or many: the index of the noun's form.
int forma(qint64 n)
{
    if (n == 1)
        return 0;
    const qint64 j = n % 10;
    const qint64 d = n % 100 / 10;
    return j >= 2 && j <= 4 && d != 1 ? 1 : 2;
}

void trojka(int n, QStringList& slowa)
{
    if (n / 100)
        slowa << QString::fromUtf8(Setki[n / 100]);
    const int reszta = n % 100;
    if (reszta >= 10 && reszta < 20) {
        slowa << QString::fromUtf8(Nastki[reszta - 10]);
        return;
    }
    if (reszta / 10)
        slowa << QString::fromUtf8(Dziesiatki[reszta / 10]);
    if (reszta % 10)
        slowa << QString::fromUtf8(Jednosci[reszta % 10]);
}

} // namespace

QString KwotaSlownie(Currency kwota)
{
    const Currency grosz = Currency::fromGrosze(1);
    const qint64 grosze = Currency::divide(kwota.abs(), grosz, Currency::fromWhole(1)).raw() / Currency::Scale;
    const qint64 zlote = grosze / 100;
    static const std::array<std::array<const char*, 3>, 4> Rzedy{{{"", "", ""},
                                                                 {"tysiąc", "tysiące", "tysięcy"},
                                                                 {"milion", "miliony", "milionów"},
                                                                 {"miliard", "miliardy", "miliardów"}}};
    QStringList slowa;
    if (kwota < Currency() && grosze != 0)
        slowa << QStringLiteral("minus");
    if (zlote == 0)
        slowa << QStringLiteral("zero");
    QList<int> trojki;
    for (qint64 z = zlote; z > 0; z /= 1000)
        trojki.prepend(int(z % 1000));
    for (int i = 0; i < trojki.size(); ++i) {
        const int n = trojki[i];
        const int rzad = int(trojki.size()) - 1 - i;
        if (n == 0)
            continue;
        trojka(n, slowa);
        if (rzad > 0)
            slowa << QString::fromUtf8(Rzedy[std::min(rzad, 3)][forma(n)]);
    }
    static const std::array<const char*, 3> Zlote{"złoty", "złote", "złotych"};
    slowa << QString::fromUtf8(Zlote[forma(zlote)]);
    slowa << QStringLiteral("%1/100").arg(grosze % 100, 2, 10, QLatin1Char('0'));
    return slowa.join(u' ');
}

} // namespace qx::vehicles
