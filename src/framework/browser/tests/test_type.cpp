// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_type.h"
#include "core/session/session_records.h"
#include "framework/forms/modal_result.h"

namespace qx::test {

// Stands in for a real edit form and list by working from a script instead of a screen. Each
// TestForm takes a serial number from the shared Scenariusz, records there what it was prepared
// with, and when shown runs the next scripted step, whose return value becomes its modal result.
// TestList holds the ids of RV_klasyfikacja in memory and moves a row index over them. The
// scenario lives as long as the process, so counters, ids and unused steps carry over until a test
// resets them.
Scenariusz& scenariusz()
{
    static Scenariusz s;
    return s;
}

TestForm::TestForm() : numer(++scenariusz().utworzone)
{
    InsertCommand = QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (:id, 1, :nazwa)");
    UpdateCommand = QStringLiteral("update RV_klasyfikacja set nazwa = :nazwa where id = :id");
    DodajPole(QStringLiteral("nazwa"), &nazwa);
}

void TestForm::PrepareForm(bool)
{
    scenariusz().konteksty.push_back(KontekstOkna);
    if (trybEdycji() == TrybEdycji) {
        WczytajPola(Rekord);
        UstawIdObiektu(Rekord->FieldByName(scenariusz().kolumnaId).AsInteger());
        scenariusz().edytowane.push_back(PobierzIdObiektu());
    } else {
        UstawIdObiektu(scenariusz().nastepneId++);
    }
}

void TestForm::ApplyChanges(TCommand& p)
{
    // A text variable binding is read-only: the name is set here.
    p.ParamByName(QStringLiteral("nazwa")).Value = nazwa;
    p.ParamByName(QStringLiteral("id")).Value = PobierzIdObiektu();
}

int TestForm::PokazModalnie()
{
    auto& s = scenariusz();
    if (s.kroki.empty())
        return mrCancel;
    // The step leaves the queue before it runs, so a step that opens another form hands that form
    // the next step and not itself.
    auto krok = std::move(s.kroki.front());
    s.kroki.pop_front();
    return krok(*this);
}

std::optional<qint64> TestList::BiezacyId()
{
    if (wiersze.empty())
        return std::nullopt;
    return wiersze[static_cast<std::size_t>(biezacy)];
}

void TestList::wczytaj()
{
    wiersze.clear();
    auto r = c_.exec(QStringLiteral("select id from RV_klasyfikacja order by id"));
    for (; !r.eof(); r.next())
        wiersze.push_back(r.value(0).toLongLong());
    // Rows may have gone since the last read: index 4 with 3 rows left becomes 2.
    if (biezacy >= static_cast<int>(wiersze.size()))
        biezacy = wiersze.empty() ? 0 : static_cast<int>(wiersze.size()) - 1;
}

void TestList::idzDo(qint64 id)
{
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        if (wiersze[i] == id)
            biezacy = static_cast<int>(i);
}

void TestList::OdswiezNaId(qint64 id)
{
    ostatnieNaId = id;
    wczytaj();
    idzDo(id);
}

void TestList::Odswiez()
{
    ++odswiezenia;
    // Taken before the reload, because the same index may then point at another row. If the id is
    // gone, the clamped index stays.
    const auto id = BiezacyId();
    wczytaj();
    if (id)
        idzDo(*id);
}

void TestList::WierszNizej()
{
    if (biezacy + 1 < static_cast<int>(wiersze.size()))
        ++biezacy;
}

void TestList::WierszWyzej()
{
    if (biezacy > 0)
        --biezacy;
}

} // namespace qx::test
