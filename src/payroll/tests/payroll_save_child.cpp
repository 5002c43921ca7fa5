// SPDX-License-Identifier: GPL-3.0-or-later
// Does in one open transaction what a payroll window does before its
// commit, prints "w trakcie" and waits to be killed:
// - "umowa": the contract card's save, contract 8 of firm 1 with a schedule
//   of three bills;
// - "przelewy": the bills' transfer run of March 2024 of firm 1, the first
//   bill's document and mark committed, the second bill's document written.
#include "app/registration.h"
#include "payroll/contracts.h"
#include "payroll_ui/payroll_transfers.h"
#include "support/child_program.h"

namespace {

QString umowa(qx::db::Connection& c)
{
    c.begin();
    c.exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA, RODZAJ_UMOWY, KWOTA) "
                          "values (8, 1, '8/2024', '2024-01-02', 5, 1, 30000000)"));
    qx::payroll::TUmowaHarmonogramu u;
    u.IdUmowy = 8;
    u.IdPracownika = 5;
    u.Numer = QStringLiteral("8/2024");
    u.Ubezpieczenia = {true, true, true, true, true};
    u.ProcentKosztow = qx::Currency::fromWhole(20);
    u.StawkaPodatku = qx::Currency::fromWhole(12);
    u.Kwota = qx::Currency::fromWhole(3000);
    u.IloscRat = 3;
    u.DataStartowa = {2024, 1, 31};
    int id = 800;
    qx::payroll::GenerujHarmonogram(c, 1, u, {2024, 1, 1}, [&id] { return ++id; }, [](const auto&) {});
    return QStringLiteral("w trakcie");
}

QString przelewy(qx::db::Connection& c)
{
    const auto rachunki = qx::payroll_ui::RachunkiDoPrzelewu(c, 1, {2024, 3, 1}, std::nullopt);
    for (int i = 0; i < rachunki.size(); ++i) {
        const auto& r = rachunki[i];
        c.begin();
        qx::payroll_ui::TDanePrzelewu d;
        d.IdOsoby = r.IdPracownika;
        d.Tytul = qx::payroll_ui::TytulPrzelewuRachunku(r.Numer, r.Ekwiwalent);
        d.Kwota = r.NaKonto;
        d.Data = {2024, 3, 31};
        qx::payroll_ui::WstawPrzelew(c, 1, 0, d);
        if (i > 0)
            return QStringLiteral("w trakcie");
        qx::payroll_ui::OznaczPrzelew(c, r.Id);
        c.commit();
    }
    return QStringLiteral("za malo rachunkow");
}

} // namespace

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        auto& c = db->connection(qx::db::LogicalConnection::Edit);
        return arg == "umowa" ? umowa(c) : przelewy(c);
    });
}
