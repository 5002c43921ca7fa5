// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/registers/default_registers.h"
#include "platform/db/connection.h"
#include "vat/registers/register_definition.h"

namespace qx::vat {

using qx::db::Params;

namespace {

struct Wzor {
    int wariant;
    const char* nazwa;
};

// At most 30 characters with the corrections' suffix.
constexpr Wzor kWzory[] = {
    {WariantSprzedaz, "Sprzedaż"},
    {WariantNabyciePozostale, "Zakupy"},
    {WariantNabycieSTKrajowe, "Środki trwałe"},
    {WariantNabycieSTWNT, "Środki trwałe WNT"},
    {WariantOdwrotneObciazenie, "Odwrotne obciążenie"},
};

// The book columns a purchase goes to in the kind of records.
void przeniesienieZakupow(TDefinicjaRejestruVAT& d, int rodzajEwidencji)
{
    d.Towary = rodzajEwidencji == 1;
    d.Koszty = rodzajEwidencji != 3;
}

} // namespace

QList<TDefinicjaRejestruVAT> DomyslneRejestry(int idFirmy, int rodzajEwidencji, bool oddzielne)
{
    QList<TDefinicjaRejestruVAT> wynik;
    for (const Wzor& w : kWzory) {
        TDefinicjaRejestruVAT d;
        d.IdFirmy = idFirmy;
        d.Nazwa = QString::fromUtf8(w.nazwa);
        d.Wariant = w.wariant;
        d.Sprzedaz = w.wariant == WariantSprzedaz;
        if (w.wariant == WariantNabyciePozostale || w.wariant == WariantOdwrotneObciazenie)
            przeniesienieZakupow(d, rodzajEwidencji);
        // As the definition form ticks it for a register carried to the book.
        d.WydrukNumeruZapisu = PrzeniesienieZapisu(d) != 0;
        if (!oddzielne) {
            wynik << d;
            continue;
        }
        d.Korygujace = false;
        wynik << d;
        d.Pierwotne = false;
        d.Korygujace = true;
        d.Nazwa += QStringLiteral(" - korekty");
        wynik << d;
    }
    return wynik;
}

qx::db::Result RV_DodajRejestry(qx::db::Connection& c, const QVariantList& args)
{
    const int idFirmy = args.value(0).toInt();
    const bool oddzielne = args.size() < 2 || args.value(1).toInt() != 0;
    int dodane = 0;
    auto firma = c.exec(QStringLiteral("SELECT PLATNIK_VAT, RV_ID_RODZAJU, (SELECT COUNT(*) FROM RV_REJESTR_VAT "
                                       "WHERE ID_FIRMY = ?) FROM FIRMA WHERE ID_FIRMY = ?"),
                        Params(QVariantList{idFirmy, idFirmy}));
    if (!firma.eof() && firma.value(0).toInt() != 0 && firma.value(2).toInt() == 0) {
        const int rodzaj = firma.value(1).toInt();
        for (const TDefinicjaRejestruVAT& d : DomyslneRejestry(idFirmy, rodzaj >= 1 && rodzaj <= 3 ? rodzaj : 1, oddzielne)) {
            QVariantMap wartosci;
            for (const auto& [kolumna, wartosc] : KolumnyDefinicji(d))
                wartosci.insert(kolumna, wartosc);
            c.exec(InsertDefinicji(), Params(wartosci));
            ++dodane;
        }
    }
    return qx::db::Result::fromRows({QStringLiteral("Dodane")}, {{dodane}});
}

} // namespace qx::vat
