// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year as the program shows it, read the way a user reads it: the book
// list's yearly chart, the book's summing and the registers' summings of
// each month, compared with the hand's totals into a month table printed
// to the log.
#include "book_browse/summing/vat_summing.h"
#include "year_booking.h"
#include <QRegularExpression>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace qx::test::year {

using Kwoty = std::map<int, std::int64_t>;

// A month as the program shows it: the yearly chart's row of the book list
// and the two registers' summings.
struct MiesiacProgramu {
    Kwoty kolumny;
    std::int64_t przychod = 0, koszty = 0;
    Kwoty nettoNalezny, vatNalezny, nettoNaliczony, vatNaliczony;
};

inline std::int64_t grosze(const QString& tekst)
{
    QString t = tekst;
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    const bool minus = t.startsWith(u'-');
    t.remove(u'-');
    const QStringList c = t.split(u',');
    const std::int64_t g = c.value(0).toLongLong() * 100 + c.value(1).toLongLong();
    return minus ? -g : g;
}

// The per-rate lines of a register summing, both sections added up: the
// first amount the net, the second the VAT (of the full deduction on the
// purchases' side).
inline void stawkiRaportu(const QList<book_browse::LiniaRaportu>& linie, Kwoty& netto, Kwoty& vat)
{
    static const QRegularExpression wiersz(QStringLiteral("^\\s*(\\d+)%\\s*\\.{3,}(.*)$"));
    static const QRegularExpression kwota(QStringLiteral("-?\\d{1,3}(?:[ \\x{00A0}]\\d{3})*,\\d{2}"));
    for (const auto& l : linie) {
        const auto m = wiersz.match(l.Tekst);
        if (!m.hasMatch())
            continue;
        const int stawka = m.captured(1).toInt();
        QStringList k;
        for (auto it = kwota.globalMatch(m.captured(2)); it.hasNext();)
            k << it.next().captured(0);
        if (k.size() < 2)
            continue;
        netto[stawka] += grosze(k[0]);
        vat[stawka] += grosze(k[1]);
    }
}

inline std::string opis(const Kwoty& k)
{
    std::string s;
    for (const auto& [klucz, w] : k)
        if (w != 0)
            s += std::to_string(klucz) + ":" + std::to_string(w) + " ";
    return s;
}

inline Kwoty bezZer(const std::map<int, std::int64_t>& k)
{
    Kwoty w;
    for (const auto& [klucz, v] : k)
        if (v != 0)
            w[klucz] = v;
    return w;
}

// The firm's registers of the variant, the margin's last.
inline QList<int> rejestry(qx::db::Connection& c, int wariant)
{
    QList<int> w;
    for (auto r = c.exec(QStringLiteral("SELECT ID FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? AND WARIANT_VAT7 = ? "
                                        "ORDER BY COALESCE(MARZA, 0), ID"),
                         qx::db::Params(QVariantList{Firma, wariant}));
         !r.eof(); r.next())
        w << r.value(0).toInt();
    return w;
}

inline int rejestr(qx::db::Connection& c, int wariant)
{
    return rejestry(c, wariant).value(0);
}

// The book list's yearly chart (every month) and the registers' summings
// (the sales of both sales registers).
inline std::map<int, MiesiacProgramu> program(qx::db::Connection& c)
{
    std::map<int, MiesiacProgramu> w;
    auto r = c.exec(QStringLiteral("exec RV_XW_RozliczenieRoczne ?, ?, ?"), qx::db::Params(QVariantList{Firma, Rok, 4095}));
    for (; !r.eof(); r.next()) {
        MiesiacProgramu& m = w[r.value(QStringLiteral("MIESIAC")).toInt()];
        // The 2007 layout prints the stored 13 and 14 as 12 and 13 and has
        // no stored 12: an amount there shows as column -12.
        for (int k : {7, 8, 10, 11, 12, 13, 14, 16}) {
            const std::int64_t v = r.value(QStringLiteral("K%1").arg(k)).toLongLong() / 100;
            if (v != 0)
                m.kolumny[k == 12 ? -12 : k > 12 ? k - 1 : k] = v;
        }
        m.przychod = r.value(QStringLiteral("PRZYCHOD")).toLongLong() / 100;
        m.koszty = r.value(QStringLiteral("KOSZTY")).toLongLong() / 100;
    }
    for (int mies = 1; mies <= 12; ++mies) {
        book_browse::ZadanieSumowaniaVAT z;
        z.IdFirmy = Firma;
        z.NazwaFirmy = QStringLiteral("Pelto");
        z.Od = QDate(Rok, mies, 1);
        z.Do = z.Od.addMonths(1).addDays(-1);
        z.WariantVat7 = 1;
        z.NazwaRejestru = QStringLiteral("Sprzedaż");
        for (int id : rejestry(c, 1)) {
            z.IdRejestru = id;
            stawkiRaportu(book_browse::SumujRejestrSprzedazy(c, z), w[mies].nettoNalezny, w[mies].vatNalezny);
        }
        z.IdRejestru = rejestr(c, 2);
        z.WariantVat7 = 2;
        z.NazwaRejestru = QStringLiteral("Zakupy");
        stawkiRaportu(book_browse::SumujRejestrZakupu(c, z), w[mies].nettoNaliczony, w[mies].vatNaliczony);
    }
    return w;
}

inline QList<int> miesiace(int od, int doMiesiaca)
{
    QList<int> l;
    for (int m = od; m <= doMiesiaca; ++m)
        l << m;
    return l;
}

// The hand's months: the documents of the months booked, with their
// depreciation and car costs or without.
inline std::map<int, Miesiac> Reczne(const QList<int>& zaksiegowane, bool amortyzacja, bool samochod = false)
{
    std::map<int, Miesiac> w;
    for (int m : zaksiegowane)
        w[m] = Policz(DokumentyMiesiaca(m), amortyzacja ? m : 0, samochod ? m : 0);
    return w;
}

// Program against the hand's totals; prints the month table into the log.
// Months the hand has not booked must be empty.
inline void porownaj(qx::db::Connection& c, const std::map<int, Miesiac>& reczne, const char* tytul)
{
    const auto p = program(c);
    std::printf("\n%s\n", tytul);
    std::printf("| mies. | przychód progr. | ręcznie | koszty progr. | ręcznie | kol. 13 progr. | ręcznie "
                "| VAT należny progr. | ręcznie | VAT naliczony progr. | ręcznie | zgodne |\n");
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE("miesiąc " + std::to_string(m));
        const auto jest = reczne.find(m);
        const Miesiac r = jest == reczne.end() ? Miesiac{} : jest->second;
        const auto it = p.find(m);
        const MiesiacProgramu pm = it == p.end() ? MiesiacProgramu{} : it->second;
        EXPECT_EQ(opis(pm.kolumny), opis(bezZer(r.kolumny)));
        EXPECT_EQ(pm.przychod, r.przychod());
        EXPECT_EQ(pm.koszty, r.koszty());
        EXPECT_EQ(opis(pm.nettoNalezny), opis(bezZer(r.nettoNalezny)));
        EXPECT_EQ(opis(pm.vatNalezny), opis(bezZer(r.vatNalezny)));
        EXPECT_EQ(opis(pm.nettoNaliczony), opis(bezZer(r.nettoNaliczony)));
        EXPECT_EQ(opis(pm.vatNaliczony), opis(bezZer(r.vatNaliczony)));
        std::int64_t nal = 0, nalr = 0, odl = 0, odlr = 0;
        for (const auto& [s, v] : pm.vatNalezny)
            nal += v;
        for (const auto& [s, v] : r.vatNalezny)
            nalr += v;
        for (const auto& [s, v] : pm.vatNaliczony)
            odl += v;
        for (const auto& [s, v] : r.vatNaliczony)
            odlr += v;
        const bool zgodne = opis(pm.kolumny) == opis(bezZer(r.kolumny)) && nal == nalr && odl == odlr
                            && opis(pm.vatNalezny) == opis(bezZer(r.vatNalezny))
                            && opis(pm.vatNaliczony) == opis(bezZer(r.vatNaliczony));
        const auto k13 = pm.kolumny.find(13);
        std::printf("| %5d | %15.2f | %10.2f | %13.2f | %10.2f | %14.2f | %8.2f | %18.2f | %9.2f | %20.2f | %9.2f "
                    "| %s |\n",
                    m, pm.przychod / 100.0, r.przychod() / 100.0, pm.koszty / 100.0, r.koszty() / 100.0,
                    (k13 == pm.kolumny.end() ? 0 : k13->second) / 100.0, r.wart(13) / 100.0, nal / 100.0,
                    nalr / 100.0, odl / 100.0, odlr / 100.0, zgodne ? "tak" : "NIE");
    }
    std::fflush(stdout);
}

// The year to date of the book's summing at the month's end.
inline std::int64_t narastajaco(qx::db::Connection& c, int m, int kolumna)
{
    auto r = c.exec(QStringLiteral("exec RV_KsiegaSumowanie ?, ?, ?"),
                    qx::db::Params(QVariantList{Firma, QDate(Rok, m, 1), QDate(Rok, m, 1).addMonths(1)}));
    for (; !r.eof(); r.next())
        if (r.value(QStringLiteral("KOLUMNA")).toInt() == kolumna)
            return r.value(QStringLiteral("NARASTAJACO")).toLongLong() / 100;
    return -1;
}

} // namespace qx::test::year
