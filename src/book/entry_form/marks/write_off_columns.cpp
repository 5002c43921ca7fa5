// SPDX-License-Identifier: GPL-3.0-or-later
// RV_KolumnyWyksiegowujacego (internal document id): the document's amount
// over the book columns 7, 8, 10, 11, 12, 13 and 14 of a write-off. Each
// item goes to the columns of its entry in proportion to the entry's column
// amounts; a revenue document (source type 11) goes whole into column 8,
// an item without a column among the seven into column 14. Each column is
// rounded once to the grosz and the leftover grosz goes into the largest,
// so the seven amounts sum to the document's amount.
#include "marks_parts.h"
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <QList>
#include <array>

namespace qx::book {
namespace {

using qx::db::Connection;
using qx::db::DbError;
using qx::db::ErrorKind;
using qx::db::Result;

constexpr std::array<int, 7> kKolumny = {7, 8, 10, 11, 12, 13, 14};
constexpr int kPrzychody = 1;   // index of column 8
constexpr int kPozostaleKoszty = 6;   // index of column 14

int indeksKolumny(const QVariant& kolumna)
{
    if (kolumna.isNull())
        return -1;
    const int n = kolumna.toInt();
    for (std::size_t i = 0; i < kKolumny.size(); ++i)
        if (kKolumny[i] == n)
            return int(i);
    return -1;
}

// The entry's amounts by the seven columns.
std::array<Currency, 7> kolumnyZapisu(Connection& c, qlonglong idZapisu)
{
    std::array<Currency, 7> k{};
    Result r = c.exec(QStringLiteral("SELECT KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, WARTOSC_KOLUMNY2, KOLUMNA3, "
                                     "WARTOSC_KOLUMNY3, KOLUMNA4, WARTOSC_KOLUMNY4, KOLUMNA5, WARTOSC_KOLUMNY5, "
                                     "KOLUMNA6, WARTOSC_KOLUMNY6, KWOTA_ZAPISU FROM RV_ZAPIS WHERE ID = ?"),
                      qx::db::Params(QVariantList{idZapisu}));
    if (r.eof())
        return k;
    bool jest = false;
    for (int i = 0; i < 6; ++i) {
        const int j = indeksKolumny(r.value(2 * i));
        const Currency a = Currency::fromStored(r.value(2 * i + 1));
        if (j >= 0 && a != Currency()) {
            k[std::size_t(j)] += a;
            jest = true;
        }
    }
    // A row written before the column amounts: its one column and amount.
    if (!jest) {
        const int j = indeksKolumny(r.value(0));
        if (j >= 0)
            k[std::size_t(j)] = Currency::fromStored(r.value(12));
    }
    return k;
}

Result kolumnyWyksiegowujacego(Connection& c, const QVariantList& a)
{
    if (a.size() != 1)
        throw DbError(ErrorKind::Syntax, QStringLiteral("Procedura RV_KolumnyWyksiegowujacego oczekuje 1 argumentu."));
    const qlonglong idDowodu = a[0].toLongLong();
    Result d = c.exec(QStringLiteral("SELECT dw.KWOTA, COALESCE(zr.TYP, 0) FROM RV_DOWOD_WEWNETRZNY dw "
                                     "LEFT JOIN RV_ZRODLO_DW zr ON zr.ID = dw.ID_ZRODLA WHERE dw.ID = ?"),
                      qx::db::Params(QVariantList{idDowodu}));
    if (d.eof())
        return {};
    const Currency kwotaDowodu = Currency::fromStored(d.value(0));
    const bool przychodowy = d.value(1).toInt() == 11;

    // Shares kept to 1/10000 until each column is rounded once.
    std::array<Currency, 7> dokladne{};
    if (przychodowy) {
        dokladne[kPrzychody] = kwotaDowodu;
    } else {
        struct Pozycja {
            Currency kwota;
            qlonglong zapis;
        };
        QList<Pozycja> pozycje;
        for (Result r = c.exec(QStringLiteral("SELECT KWOTA, ID_ZAPISU FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                                              "WHERE ID_DOWODU_WEWNETRZNEGO = ? ORDER BY ID"),
                               qx::db::Params(QVariantList{idDowodu}));
             !r.eof(); r.next())
            pozycje.append({Currency::fromStored(r.value(0)), r.value(1).toLongLong()});
        for (const Pozycja& p : pozycje) {
            const std::array<Currency, 7> k = p.zapis != 0 ? kolumnyZapisu(c, p.zapis) : std::array<Currency, 7>{};
            Currency razem;
            for (Currency x : k)
                razem += x;
            if (razem == Currency()) {
                dokladne[kPozostaleKoszty] += p.kwota;
                continue;
            }
            for (std::size_t i = 0; i < k.size(); ++i)
                if (k[i] != Currency())
                    dokladne[i] += Currency::mulDiv(p.kwota, k[i], razem);
        }
    }

    const Currency grosz = Currency::fromGrosze(1);
    std::array<Currency, 7> wynik{};
    Currency suma;
    std::size_t najwieksza = przychodowy ? std::size_t(kPrzychody) : std::size_t(kPozostaleKoszty);
    bool jestNiezerowa = false;
    for (std::size_t i = 0; i < wynik.size(); ++i) {
        wynik[i] = Zaokraglij(dokladne[i], grosz);
        suma += wynik[i];
        if (wynik[i] != Currency() && (!jestNiezerowa || wynik[i].abs() > wynik[najwieksza].abs())) {
            najwieksza = i;
            jestNiezerowa = true;
        }
    }
    wynik[najwieksza] += kwotaDowodu - suma;

    QVariantList wiersz;
    for (Currency x : wynik)
        wiersz << qlonglong(x.raw());
    return Result::fromRows({QStringLiteral("K07"), QStringLiteral("K08"), QStringLiteral("K10"), QStringLiteral("K11"),
                             QStringLiteral("K12"), QStringLiteral("K13"), QStringLiteral("K14")},
                            {wiersz});
}

} // namespace

void registerWriteOffColumns()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_KolumnyWyksiegowujacego"), kolumnyWyksiegowujacego);
}

} // namespace qx::book
