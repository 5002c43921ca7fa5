// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module on a fresh database with the session and look-up tables,
// an administrator logged in, the book tables the correction reads, and
// the notices' hooks recording what they would show.
#include "rights_fixture.h"
#include "shell/notices/notice_services.h"
#include <QDate>
#include <QList>

namespace qx::test {

class NoticesDbTest : public RightsDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A firm row and the current-firm record for it.
    void addFirm(int id, const QString& fullName, int kind, bool vatPayer, int auto24d = 1);
    struct Register {
        int id;
        QString name;
        int variant = 2;        // WARIANT_VAT7
        int documents = 3;      // rodzaj_dokumentu bits
        int transfer = 4;       // PRZENIESIENIE_ZAPISU bits
        int deduction = 7;      // TRYB_ODLICZENIA bits
        int margin = 0;
        int structure = 0;
    };
    void addRegister(int firm, const Register& r);
    struct Entry {
        int id;
        int firm;
        QDate date;
        QString document;
        int number;
        int column = 13;
        int direction = 2;
        int vatType = 4;
        int withoutVat = 0;
        int registerId = 0;
        int correction = 0;
        int deduction = 1;
        int margin = 0;
    };
    void addEntry(const Entry& e);
    int registerOf(int entryId);

    // What the hooks were asked to show.
    bool ribbon = false;
    QList<PasekKomunikatu> bars;
    int whatsNewShown = 0;
    QString resultsCaption;
    QList<QList<LiniaWynikow>> results;
    QList<Przypomnienie24d> popups;
    int progressSteps = 0;
};

} // namespace qx::test
