// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A book firm with cost entries, their payments by financial documents and
// booked art. 24d correction documents, as the program's tables hold them.
#include "book/art24d/art24d_rules.h"
#include "rights_fixture.h"
#include <QDate>
#include <QList>
#include <QPair>

namespace qx::test::art24d {

Currency zl(const char* tekst);

struct Koszt {
    int id;
    QDate data;
    QDate platnosc;
    const char* wartosc;
    const char* kolumna10;
};

class Art24dDbTest : public RightsDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Firm 1 keeps the book from 2000 on; the control start month as stored
    // (empty: no row).
    void firma(int id, int auto24d = 0, const QString& start = {});
    void koszt(const Koszt& k, int firma = 1);
    // A financial document of the day paying the entry (MP90 as given).
    void zaplata(int idZapisu, const QDate& data, const char* kwota, int mp90 = 0);
    // A correction document of source type 10 or 11 with its items.
    int korekta(int typZrodla, const QDate& data, const QList<QPair<int, const char*>>& pozycje,
                bool zaksiegowany = true, int firma = 1);
    // The mode-2 rows at the day as (entry, amount).
    QList<QPair<int, Currency>> doWyksiegowania(const QDate& dzien, int firma = 1);
    int nowyId() { return ++licznik_; }

private:
    int licznik_ = 5000;
};

} // namespace qx::test::art24d
