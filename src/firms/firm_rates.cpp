// SPDX-License-Identifier: GPL-3.0-or-later
// The firm card's VAT rates page over the program's rate list.
#include "firms/firm_rates.h"
#include "core/session/session_records.h"
#include "platform/db/error.h"
#include "vat/rates.h"

namespace qx::firms {

std::vector<StawkaKarty> StawkiKarty(qx::db::Connection& c, int idFirmy, bool nowaFirma)
{
    std::vector<StawkaKarty> stawki;
    const auto& lista = qx::vat::StawkiVAT;
    if (nowaFirma) {
        for (const auto& s : lista.Stawki())
            if (s->MaKwoteVAT)
                stawki.push_back({s->Id, s->Opis, s->DomyslnieAktywna, s->DomyslnieAktywna});
        return stawki;
    }
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select IDStawki, Pierwotne, Korygujace from RV_STAWKI_VAT_AKTYWNOSC where IDFirmy = ? "
                                       "order by IDStawki"),
                        qx::db::Params(QVariantList{idFirmy}));
        for (; !r.eof(); r.next()) {
            const qx::vat::TStawkaVAT* s = lista.ZnajdzPoId(r.value(0).toInt());
            // Rows of rates without a percentage are not the page's.
            if (s && s->MaKwoteVAT)
                stawki.push_back({s->Id, s->Opis, r.value(1).toInt() != 0, r.value(2).toInt() != 0});
        }
    } catch (const qx::db::DbError&) {
        // A page that cannot be read shows no rate, as the card's reads do.
        stawki.clear();
    }
    return stawki;
}

bool SprawdzStawkiKarty(bool platnikVAT, const std::vector<StawkaKarty>& stawki)
{
    if (!platnikVAT)
        return true;
    bool pierwotne = false, korygujace = false;
    for (const StawkaKarty& s : stawki) {
        pierwotne = pierwotne || s.Pierwotne;
        korygujace = korygujace || s.Korygujace;
    }
    return pierwotne && korygujace;
}

void ZapiszStawkiKarty(qx::db::Connection& c, int idFirmy, const std::vector<StawkaKarty>& stawki)
{
    c.exec(QStringLiteral("delete from RV_STAWKI_VAT_AKTYWNOSC where IDFirmy = ?"), qx::db::Params(QVariantList{idFirmy}));
    for (const StawkaKarty& s : stawki)
        c.exec(QStringLiteral("insert into RV_STAWKI_VAT_AKTYWNOSC (IDFirmy, IDStawki, Pierwotne, Korygujace) values (?, ?, ?, ?)"),
               qx::db::Params(QVariantList{idFirmy, s.Id, s.Pierwotne ? 1 : 0, s.Korygujace ? 1 : 0}));
    if (idFirmy != AktualnaFirma.Id)
        return;
    for (const StawkaKarty& s : stawki)
        if (qx::vat::TStawkaVAT* st = qx::vat::StawkiVAT.ZnajdzPoId(s.Id)) {
            st->AktywnaPierwotne = s.Pierwotne;
            st->AktywnaKorygujace = s.Korygujace;
        }
}

} // namespace qx::firms
