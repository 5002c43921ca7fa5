// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/asset_register.h"
#include "core/common/formatter.h"

namespace qx::assets {

namespace {

QString doPrawej(const QString& t, int szerokosc)
{
    return t.rightJustified(szerokosc, u' ');
}

// The amount columns end at characters 34 and 53, under the header's words.
QString liniaMiesiaca(const QDate& m, Currency kwota, Currency narastajaco)
{
    return doPrawej(FormatujDate(m, u"yyyy.MM"), 10) + QStringLiteral("       ") + doPrawej(FormatujKwote(kwota), 17)
           + QStringLiteral("    ") + doPrawej(FormatujKwote(narastajaco), 15);
}

QString liniaSumy(const QString& opis, Currency kwota)
{
    return doPrawej(opis, 20) + u' ' + doPrawej(FormatujKwote(kwota), 13);
}

} // namespace

QList<LiniaRaportu> RaportSumAmortyzacji(const QString& firma, const QDate& od, const QDate& do_,
                                         const QList<SumaUmorzenMiesiaca>& miesiace)
{
    QList<LiniaRaportu> l;
    l << LiniaRaportu{QStringLiteral("Suma odpisów amortyzacyjnych środków trwałych firmy"), true}
      << LiniaRaportu{firma + QStringLiteral(" za okres ") + FormatujDate(od) + QStringLiteral(" do ") + FormatujDate(do_),
                      true}
      << LiniaRaportu{}
      << LiniaRaportu{QStringLiteral("   Miesiąc         Kwota umorzenia        Narastająco")}
      << LiniaRaportu{QString(59, u'=')};
    Currency razem, rocznie;
    int rok = miesiace.isEmpty() ? 0 : miesiace.first().Miesiac.year();
    const auto sumaRoku = [&] {
        return LiniaRaportu{liniaSumy(QStringLiteral("Razem za rok ") + QString::number(rok), rocznie), true};
    };
    for (const SumaUmorzenMiesiaca& m : miesiace) {
        if (m.Miesiac.year() != rok) {
            l << sumaRoku() << LiniaRaportu{};
            rok = m.Miesiac.year();
            rocznie = {};
        }
        razem = razem + m.Kwota;
        rocznie = rocznie + m.Kwota;
        l << LiniaRaportu{liniaMiesiaca(m.Miesiac, m.Kwota, razem)};
    }
    l << sumaRoku() << LiniaRaportu{QString(59, u'-')}
      << LiniaRaportu{liniaSumy(QStringLiteral("Ogółem "), razem), true} << LiniaRaportu{QString(59, u'=')}
      << LiniaRaportu{} << LiniaRaportu{}
      << LiniaRaportu{QStringLiteral("Uwaga : wyszczególniono wyłącznie miesiące,\nw których występowały odpisy"
                                     " amortyzacyjne.")}
      << LiniaRaportu{QStringLiteral("W kwocie uwzględniono raty amortyzacyjne,\nodpisy z przeniesienia i odpisy"
                                     " preferencyjne.")};
    return l;
}

} // namespace qx::assets
