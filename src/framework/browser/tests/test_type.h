// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small edit form and list over the test table of type 10 (its registry
// row names RV_klasyfikacja with the key "id"), for driving the record
// operations without a screen.
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "framework/browser/record_list.h"
#include "framework/forms/record_edit.h"
#include "platform/db/connection.h"
#include <QObject>
#include <deque>
#include <functional>
#include <vector>

namespace qx::test {

inline constexpr int TypTestowy = 10;

class TestForm;

// What the next forms do when shown, one step per form; an empty script
// cancels.
struct Scenariusz {
    std::deque<std::function<int(TestForm&)>> kroki;
    std::vector<int> edytowane;     // the id each edit form read
    std::vector<int> konteksty;     // KontekstOkna each form saw when prepared
    int utworzone = 0;
    int nastepneId = 100;
    QString kolumnaId = QStringLiteral("id");   // the key the edit forms read
};
Scenariusz& scenariusz();

class TestForm final : public QObject, public RecordEdit {
public:
    TestForm();
    QString nazwa;
    bool przywolaj = false;
    int numer;

protected:
    void PrepareForm(bool) override;
    void ApplyChanges(TCommand& p) override;
    int PokazModalnie() override;
    int numerFormatki() const override { return numer; }
    void ustawNumerFormatki(int n) override { numer = n; }
    bool PrzywolajPoDodaniu() const override { return przywolaj; }
    void Zwolnij() override { deleteLater(); }
};

// The rows of the test table in id order, read again on every refresh.
class TestList final : public ListaRekordow {
public:
    explicit TestList(qx::db::Connection& c) : c_(c) { wczytaj(); }
    int Tag() const override { return tag; }
    std::optional<qint64> BiezacyId() override;
    QList<qint64> Zaznaczone() const override { return zaznaczone; }
    void OdznaczWszystko() override { zaznaczone.clear(); }
    void OdswiezNaId(qint64 id) override;
    void Odswiez() override;
    void WierszNizej() override;
    void WierszWyzej() override;

    void idzDo(qint64 id);

    int tag = 1;
    QList<qint64> zaznaczone;
    std::vector<qint64> wiersze;
    int biezacy = 0;
    int odswiezenia = 0;
    qint64 ostatnieNaId = 0;

private:
    void wczytaj();
    qx::db::Connection& c_;
};

} // namespace qx::test
