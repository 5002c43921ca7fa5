// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invoices of the bad-debt relief tests: both sides, the rows left out
// and the corrections naming an invoice in IDVAT150.
#include "platform/db/connection.h"
#include <QDate>
#include <QString>
#include <QVariantList>

namespace qx::vat::art89a_test {

struct ZapisArt89a {
    int id;
    int rejestr;
    QDate platnosc;
    qint64 netto, vat, wartosc, pozostalo;   // grosze
    int firma = 1;
    int korekta = 0;
    int nieDotyczy = 0;
    int idVat150 = 0;
};

template <class Baza>
class Art89aDbT : public Baza {
protected:
    void SetUp() override
    {
        Baza::SetUp();
        faktury();
    }
    // Firm 1: sales 10, purchases 20, fixed assets 25, intra-Community 30;
    // firm 2: sales 11. Every entry of NIP 123, booked 1 June 2012.
    void faktury()
    {
        rejestr(10, 1, QStringLiteral("Sprzedaż"), 1);
        rejestr(20, 1, QStringLiteral("Zakupy"), 2);
        rejestr(25, 1, QStringLiteral("Środki trwałe"), 3);
        rejestr(30, 1, QStringLiteral("WNT"), 4);
        rejestr(11, 2, QStringLiteral("Obca"), 1);
        const QDate d(2013, 1, 31);   // + 150 days: 30 June 2013
        // Sales. Partly paid, with an earlier correction.
        zapis({1, 10, QDate(2013, 1, 15), 100000, 23000, 123000, 73000});
        zapis({90, 10, QDate(2012, 12, 1), -30000, -6900, -36900, 100, 1, 0, 0, 1});
        // Half paid to the grosz, in an earlier month.
        zapis({2, 10, QDate(2012, 12, 20), 10000, 800, 10800, 5401});
        // Not paid at all, its day the period's last.
        zapis({3, 10, d, 20000, 4600, 24600, 24600});
        zapis({4, 10, d.addDays(1), 20000, 4600, 24600, 24600});         // a day short
        zapis({5, 10, QDate(2012, 6, 1), 20000, 4600, 24600, 0});         // paid
        zapis({6, 10, QDate(2012, 6, 1), 20000, 4600, 24600, 24600, 1, 0, 1});   // not subject
        zapis({7, 10, QDate(2012, 6, 1), 20000, 4600, 24600, 24600, 1, 1});      // a correction
        zapis({8, 10, QDate(2012, 6, 1), 20000, 4600, 24600, 24600, -1});        // buffered
        zapis({9, 11, QDate(2012, 6, 1), 20000, 4600, 24600, 24600, 2});         // another firm
        zapis({12, 10, QDate(), 20000, 4600, 24600, 24600});                     // no payment date
        // Purchases: wholly corrected already.
        zapis({21, 20, QDate(2013, 1, 10), 50000, 11500, 61500, 61500});
        zapis({91, 20, QDate(2013, 1, 10), -50000, -11500, -61500, 0, 1, 0, 0, 21});
        // Gross not net + VAT: each share of its own.
        zapis({23, 25, QDate(2012, 11, 30), 10000, 2300, 13000, 6500});
        // Mostly paid after a correction of the whole: to be put back.
        zapis({24, 20, QDate(2012, 10, 1), 100000, 23000, 123000, 12300});
        zapis({92, 20, QDate(2012, 10, 1), -100000, -23000, -123000, 0, 1, 0, 0, 24});
        zapis({22, 30, QDate(2012, 6, 1), 20000, 4600, 24600, 24600});   // intra-Community
    }
    void rejestr(int id, int firma, const QString& nazwa, int wariant)
    {
        this->edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, firma, nazwa, wariant}));
    }
    void zapis(const ZapisArt89a& z)
    {
        this->edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, NR_DOKUMENTU, KONTRAHENT_NAZWA,"
                                   " KONTRAHENT_NIP, DATA_ZAPISU, DATA_PLATNOSCI, NR_ZAPISU_REJESTRU, WARTOSC_NETTO,"
                                   " WARTOSC_VAT, WARTOSC, POZOSTALO, KOREKTA, NIEDOTYCZYVAT150, IDVAT150)"
                                   " VALUES (?, ?, ?, ?, ?, '123', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{z.id, z.firma, z.rejestr, QStringLiteral("FV/%1").arg(z.id),
                                        QStringLiteral("K%1").arg(z.id), QDate(2012, 6, 1),
                                        z.platnosc.isValid() ? QVariant(z.platnosc) : QVariant(), z.id,
                                        z.netto * 100, z.vat * 100, z.wartosc * 100, z.pozostalo * 100, z.korekta,
                                        z.nieDotyczy, z.idVat150}));
    }
};

} // namespace qx::vat::art89a_test
