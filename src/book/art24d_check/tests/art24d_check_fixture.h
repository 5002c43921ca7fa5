// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two firms whose art. 24d consequence entries and correction documents
// hold every discrepancy kind, as the program's tables keep them.
#include "support/program_database.h"
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace qx::test::art24d_check {

qlonglong grosze(const char* kwota);

class Art24dCheckDbTest : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override;

    void exec(const QString& sql, const QVariantList& wartosci = {});
    int liczba(const QString& sql, const QVariantList& wartosci = {});
    bool jest(const QString& tabela, int id);

    void firma(int id, const QString& nazwa);
    // A cost entry of column 10 (and of 13 when given).
    void koszt(int id, int firma, const char* kolumna10, const char* kolumna13 = nullptr);
    // A correction document (source type 10) with its items (entry, amount).
    int dowod(int id, int firma, bool zaksiegowany, const QList<QPair<int, const char*>>& pozycje,
              const QDate& data = QDate(2013, 3, 31));
    // A consequence entry (STATUS bit 4) booked from the document: its
    // columns as (column, amount), the amount their sum.
    void wyksiegowujacy(int id, int firmaZeZnakiem, int dowod, const QList<QPair<int, const char*>>& kolumny,
                        const QDate& data = QDate(2013, 3, 31));

    // Every kind: firm 1 "Alfa" and firm 2 "Beta".
    void wszystkieRodzaje();
    // The rows of RV_ListaBlednych24dPDOF as "Punkt:ID".
    QStringList lista(int firma, const QDate& dzien, int maska = 1023);
};

} // namespace qx::test::art24d_check
