// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/session/session_records.h"
#include "support/amount_text.h"
#include "vat/entries/model.h"
#include "vat/rates.h"
#include "vat/vat_types.h"
#include <gtest/gtest.h>
#include <memory>

// A register entry form prepared in a register, with the small-taxpayer
// status of the firm given by a table of dates.
namespace qx::vat::model_fixture {

using qx::test::zl;
// Shown in whole grosze as the form shows them.
inline std::string kw(Currency c)
{
    return qx::test::grosze(c);
}

inline TRejestrBiezacy rejestr(int wariant, int rodzaj = 3, bool marza = false)
{
    TRejestrBiezacy r;
    r.Id = 7;
    r.WariantVat7 = wariant;
    r.TrybOdliczenia = wariant == 1 ? 0 : 7;
    r.RodzajDokumentu = rodzaj;
    r.Marza = marza;
    return r;
}

// The program's rate list free and as at start, the firm settling every
// kind, the user with the direct right: where every form test starts.
inline void przygotujStawkiIFirme()
{
    StawkiVAT.OdwiazKontrolki();
    StawkiVAT.LiniePrzypisane = false;
    StawkiVAT.PrzywrocAktywnoscPoczatkowa();
    UstawEtykietyStawekVAT(0);
    AktualnaFirma.Rozliczanie = 63;
    AktualnyUzytkownik.OperacjeBezposrednie = true;
}

class RegisterEntryModel : public ::testing::Test {
protected:
    void SetUp() override { przygotujStawkiIFirme(); }
    void TearDown() override
    {
        if (m)
            m->Zamknij();
        m.reset();
        UstawEtykietyStawekVAT(0);
    }

    // A new entry dated d in a register of the variant, ready as after
    // loading; malyOd: the firm uses the cash method from that date on.
    FormularzZapisuRejestru& nowy(const TRejestrBiezacy& r, const QDate& d = QDate(2024, 3, 1),
                                  const QDate& malyOd = QDate())
    {
        m = std::make_unique<FormularzZapisuRejestru>();
        m->StatusNaDzien = [malyOd](const QDate& x) {
            StatusMP s;
            s.MalyPodatnik = malyOd.isValid() && x >= malyOd;
            return s;
        };
        m->DataWystawienia = m->DataWystawienia2 = m->DataOtrzymania = m->DataZapisu = m->DataNaliczenia = d;
        m->DataPlatnosci = d;
        m->Przygotuj(r, QStringLiteral("Sprzedaż"), 1);
        m->CTypVATChange();
        m->PoPrzygotowaniu = true;
        return *m;
    }

    std::unique_ptr<FormularzZapisuRejestru> m;
};

} // namespace qx::vat::model_fixture
