// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/positions/position_operations.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "framework/browser/record_operations.h"

namespace qx::book {
namespace {

// The register form's type.
constexpr int TypPozycjiVAT = 102;

} // namespace

PoOperacjiPozycji WykonajOperacjePozycji(OperacjaPozycji op, qx::TDataM& dm, qx::ListaRekordow* lista,
                                         qx::TCommand* polecenie, const KolumnaZapisuDlaPozycji& kolumna,
                                         int kierunekZapisu, const ParametryPozycjiVAT& parametry,
                                         bool wielePozycji, int idPozycji)
{
    PoOperacjiPozycji w;
    switch (op) {
    case OperacjaPozycji::Dodaj:
        w.Odmowa = SprawdzDodaniePozycji(kolumna);
        if (w.Odmowa)
            return w;
        UstawKierunekPozycjiVAT(kierunekZapisu);
        PrzekazParametryPozycji(parametry);
        w.Zmieniono = !qx::AddRecord(dm, TypPozycjiVAT, lista, polecenie, true, false).isEmpty();
        break;
    case OperacjaPozycji::Popraw:
        UstawKierunekPozycjiVAT(kierunekZapisu);
        PrzekazParametryPozycji(parametry);
        w.Zmieniono = qx::EditRecord(dm, TypPozycjiVAT, lista, polecenie, true,
                                     idPozycji != 0 ? QString::number(idPozycji) : QString(), false);
        break;
    case OperacjaPozycji::Usun:
        w.Zmieniono = qx::DeleteRecord(dm, TypPozycjiVAT, lista, polecenie);
        break;
    }
    qx::db::Connection& c = polecenie && polecenie->Connection ? polecenie->Connection->Physical()
                                                               : dm.EditConnection.Physical();
    w.KwotaZalezna = PrzeliczKwoteZalezna(c, parametry.IdZapisu, wielePozycji);
    w.KwotaRozrachunkow = PrzeliczKwoteRozrachunkow(c, parametry.IdZapisu, wielePozycji);
    w.RodzajKwotyRozrachunku = RodzajKwotyRozrachunkuPozycji(c, parametry.IdZapisu);
    return w;
}

} // namespace qx::book
