// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT register summings: the procedures' calls, their fourth set laid
// out by the rows' layout codes, and the VAT due of variants 4 and 5.
#include "book_browse/summing/vat_summing.h"
#include "core/common/exact_sum.h"
#include "platform/db/connection.h"
#include "vat/summing/register_report.h"

namespace qx::book_browse {

namespace {

using qx::db::Params;

QString DataRaportu(const QDate& d, const QString& format = QStringLiteral("dd.MM.yyyy"))
{
    return d.toString(format);
}

int ZeZnakiem(int id, bool bufor)
{
    return bufor ? -id : id;
}

// The heading lines both register summings start with.
QList<LiniaRaportu> Naglowek(const ZadanieSumowaniaVAT& z, int rowne)
{
    return {LiniaRaportu::Gruba(QStringLiteral(" ") + z.NazwaFirmy),
            LiniaRaportu::Gruba(QStringLiteral(" zakres dat od ") + DataRaportu(z.Od) + QStringLiteral(" do ")
                                + DataRaportu(z.Do)),
            LiniaRaportu::Gruba(QStringLiteral(" Rejestr VAT: ") + z.NazwaRejestru),
            LiniaRaportu::Gruba(QStringLiteral(" ") + QString(rowne, u'=') + QStringLiteral(" "))};
}

void Uwaga(QList<LiniaRaportu>& l)
{
    l << LiniaRaportu::Zwykla(QString())
      << LiniaRaportu::Gruba(QStringLiteral("Uwaga:\traport nie zawiera stawek podatku VAT,"))
      << LiniaRaportu::Gruba(QStringLiteral("\tdla których kwota netto i podatku jest równa zero"));
}

// The rows of the fourth set by their layout codes.
void Wiersze(QList<LiniaRaportu>& l, const QList<qx::vat::WierszRaportu>& wiersze, bool zakup)
{
    for (const qx::vat::WierszRaportu& w : wiersze) {
        const Currency k0 = w.Kwoty.value(0), k1 = w.Kwoty.value(1);
        const std::array<Currency, 3> netto = zakup ? std::array<Currency, 3>{k0, w.Kwoty.value(2), w.Kwoty.value(4)}
                                                    : std::array<Currency, 3>{k0, {}, {}};
        const std::array<Currency, 3> vat = zakup ? std::array<Currency, 3>{k1, w.Kwoty.value(3), w.Kwoty.value(5)}
                                                  : std::array<Currency, 3>{k1, {}, {}};
        l << LinieWiersza(w.Tekst, netto, vat, w.MaVAT, w.JakDrukowac);
    }
}

const QDate Od2014(2014, 1, 1);

} // namespace

WywolanieSumowania WywolanieRejestruZakupu(const ZadanieSumowaniaVAT& z)
{
    if (z.Od < Od2014)
        return {QStringLiteral("exec RV_RP_RejestrZakupu ?, ?, ?, ?"),
                {ZeZnakiem(z.IdFirmy, z.Bufor), z.Od, z.Do, z.IdRejestru}};
    // No mode: the register's own (input VAT for this call); the fourth set
    // alone, the one laid out here.
    return {QStringLiteral("exec RV_VAT_RejestrRaport ?, NULL, ?, ?, 2, 0, 4"),
            {ZeZnakiem(z.IdRejestru, z.Bufor), z.Od, z.Do}};
}

WywolanieSumowania WywolanieRejestruSprzedazy(const ZadanieSumowaniaVAT& z)
{
    return {QStringLiteral("exec RV_RP_RejestrSprzedazy ?, ?, ?, ?, ?"),
            {ZeZnakiem(z.IdFirmy, z.Bufor), z.Od, z.Do, z.IdRejestru, z.MetodaKasowa ? 1 : 0}};
}

QList<LiniaRaportu> SumujRejestrZakupu(qx::db::Connection& c, const ZadanieSumowaniaVAT& z)
{
    QList<LiniaRaportu> l = Naglowek(z, 98);
    l << LiniaRaportu::Gruba(QStringLiteral("    ZAKUPY W STAWKACH Z ODLICZENIEM").leftJustified(36)
                             + QStringLiteral("CAŁKOWITYM").rightJustified(20)
                             + QStringLiteral("PROPORCJONALNYM").rightJustified(20)
                             + QStringLiteral("BEZ ODLICZENIA").rightJustified(20));
    QString kwoty(36, u' ');
    for (int i = 0; i < 3; ++i)
        kwoty += QStringLiteral("NETTO").rightJustified(10) + QStringLiteral("VAT").rightJustified(10);
    l << LiniaRaportu::Gruba(kwoty) << LiniaRaportu::Gruba(QStringLiteral(" ") + QString(99, u'=') + QStringLiteral(" "));

    const WywolanieSumowania w = WywolanieRejestruZakupu(z);
    auto r = c.exec(w.Sql, Params(w.Argumenty));
    const QStringList kolumny{QStringLiteral("NettoC"), QStringLiteral("VATC"), QStringLiteral("NettoP"),
                              QStringLiteral("VATP"),   QStringLiteral("NettoB"), QStringLiteral("VATB")};
    const qx::vat::ZbiorRaportu zbior = qx::vat::ZbiorZWyniku(r, 4, kolumny);
    // Before 2014 the procedure gives the print order itself; the register
    // report's set is its tree, laid out the same way here.
    Wiersze(l, z.Od < Od2014 ? zbior.Wiersze : qx::vat::WierszeDruku(zbior), true);
    Uwaga(l);
    return l;
}

QList<LiniaRaportu> SumujRejestrSprzedazy(qx::db::Connection& c, const ZadanieSumowaniaVAT& z)
{
    QList<LiniaRaportu> l = Naglowek(z, 61);
    l << LiniaRaportu::Zwykla(QString())
      << LiniaRaportu::Gruba(QStringLiteral(" SPRZEDAŻ W STAWKACH                    WARTOŚĆ SPRZED.  PODATEK NALEŻNY"))
      << LiniaRaportu::Gruba(QStringLiteral(" ") + QString(71, u'-') + QStringLiteral(" "));
    const WywolanieSumowania w = WywolanieRejestruSprzedazy(z);
    auto r = c.exec(w.Sql, Params(w.Argumenty));
    Wiersze(l, qx::vat::ZbiorZWyniku(r, 4, {QStringLiteral("Netto"), QStringLiteral("VAT")}).Wiersze, false);
    Uwaga(l);
    return l;
}

namespace {

QList<LiniaRaportu> sumujVATNalezny(qx::db::Connection& c, const ZadanieSumowaniaVAT& z)
{
    QList<LiniaRaportu> l{LiniaRaportu::Gruba(QStringLiteral(" ") + z.NazwaFirmy),
                          LiniaRaportu::Gruba(QStringLiteral(" Zakres od :  ") + DataRaportu(z.Od, QStringLiteral("dd.MM"))
                                              + QStringLiteral(" do ") + DataRaportu(z.Do, QStringLiteral("dd.MM")))};
    // Kinds 5, 6, 7, 9: net and VAT each, in 1/10000.
    const int rodzaje[] = {5, 6, 7, 9};
    QStringList sumy;
    for (int k : rodzaje)
        for (const char* kolumna : {"WARTOSC_NETTO", "WARTOSC_VAT"})
            sumy << SumaSQL(QStringLiteral("CASE WHEN TYP_VAT = %1 THEN %2 ELSE 0 END").arg(k).arg(QLatin1String(kolumna)),
                            c.engine() == qx::db::Engine::SQLite);
    l << LiniaRaportu::Gruba(QStringLiteral(" Rejestr VAT: ") + z.NazwaRejestru + QStringLiteral(" VAT należny"))
      << LiniaRaportu::Gruba(QStringLiteral(" ") + QString(56, u'=')) << LiniaRaportu::Zwykla(QString());
    auto r = c.exec(QStringLiteral("SELECT ") + sumy.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM RV_ZAPIS WHERE ID_FIRMY = ? AND ID_REJESTRU_VAT = ?"
                                         " AND DATA_NALICZENIA_VAT >= ? AND DATA_NALICZENIA_VAT <= ?"),
                    Params(QVariantList{ZeZnakiem(z.IdFirmy, z.Bufor), z.IdRejestru, z.Od, z.Do}));
    Currency s[8];
    for (int i = 0; i < 8 && !r.eof(); ++i)
        s[i] = SumaZCzesci(r.value(KolumnySumy * i), r.value(KolumnySumy * i + 1));
    auto sekcja = [&l](const QString& tytul, Currency netto, Currency vat) {
        l << LiniaRaportu::Gruba(tytul)
          << LiniaRaportu::Zwykla(QStringLiteral("   Wartość netto   ") + KwotaPola(netto, 13))
          << LiniaRaportu::Zwykla(QStringLiteral("   Wartość VAT     ") + KwotaPola(vat, 13))
          << LiniaRaportu::Zwykla(QStringLiteral("   Wartość brutto  ") + KwotaPola(netto + vat, 13))
          << LiniaRaportu::Zwykla(QString());
    };
    // s: 5 at 0/1, 6 at 2/3, 7 at 4/5, 9 at 6/7.
    sekcja(QStringLiteral(" Wewnątrzwspólnotowe nabycie towarów "), s[0], s[1]);
    if (z.WariantVat7 == 5) {
        sekcja(QStringLiteral(" Import usług "), s[2], s[3]);
        if (z.Do >= QDate(2008, 12, 1))
            sekcja(QStringLiteral(" Import towarów podlegający rozliczeniu wg art.33a "), s[6], s[7]);
        sekcja(QStringLiteral(" Dostawa towarów dla której płatnikiem jest nabywca "), s[4], s[5]);
        l << LiniaRaportu::Zwykla(QString());
        sekcja(QStringLiteral(" RAZEM "), s[0] + s[2] + s[4] + s[6], s[1] + s[3] + s[5] + s[7]);
        l.removeLast();
    }
    l << LiniaRaportu::Gruba(QStringLiteral(" ") + QString(56, u'='));
    return l;
}

} // namespace

QList<LiniaRaportu> SumujVATNalezny(qx::db::Connection& c, const ZadanieSumowaniaVAT& z)
{
    return ZSumamiWZakresie([&] { return sumujVATNalezny(c, z); });
}

} // namespace qx::book_browse
