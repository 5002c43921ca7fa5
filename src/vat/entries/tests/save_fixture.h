// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database of the load and save tests: firm 1 with the registers of
// save_form.h, the program's rate list as at start, settlements of every
// kind on by default, and one form at a time.
#include "../../../book/numbering/tests/book_rows.h"
#include "core/session/session_records.h"
#include "save_form.h"
#include "support/program_database.h"
#include "vat/rates.h"
#include <memory>

namespace qx::vat::save_fixture {

inline Currency zl(qint64 grosze)
{
    return Currency::fromGrosze(grosze);
}

class RegisterEntryDb : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        StawkiVAT.OdwiazKontrolki();
        StawkiVAT.LiniePrzypisane = false;
        StawkiVAT.PrzywrocAktywnoscPoczatkowa();
        UstawEtykietyStawekVAT(0);
        zapisanaFirma = AktualnaFirma;
        AktualnaFirma.Rozliczanie = 63;
        AktualnaFirma.Nazwa = QStringLiteral("Firma 1");
        AktualnyUzytkownik.OperacjeBezposrednie = true;
        book::numbering_test::dodajFirme(edit(), save_form::Firma, 1, 1, 1, 2024);
        book::numbering_test::dodajRejestr(edit(), save_form::Sprzedaz, save_form::Firma, 1);
        book::numbering_test::dodajRejestr(edit(), save_form::Zakupy, save_form::Firma, 2);
        book::numbering_test::dodajRejestr(edit(), save_form::Odwrotne, save_form::Firma, 5);
    }
    void TearDown() override
    {
        zamknij();
        AktualnaFirma = zapisanaFirma;
        AktualnyUzytkownik.OperacjeBezposrednie = true;
        ProgramDatabaseTest::TearDown();
    }
    // A fresh form; the previous one lets the rate list go.
    FormularzZapisuRejestru& formularz()
    {
        zamknij();
        m = std::make_unique<FormularzZapisuRejestru>();
        p = PolaZapisuRejestru{};
        return *m;
    }
    void zamknij()
    {
        if (m)
            m->Zamknij();
        m.reset();
    }
    qlonglong liczba(const QString& sql, const QVariantList& a = {})
    {
        auto r = edit().exec(sql, qx::db::Params(a));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }

    std::unique_ptr<FormularzZapisuRejestru> m;
    PolaZapisuRejestru p;
    TAktualnaFirma zapisanaFirma;
};

} // namespace qx::vat::save_fixture
