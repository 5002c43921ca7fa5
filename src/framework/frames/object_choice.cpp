// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/frames/object_choice.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/rights/main_window_services.h"
#include "core/session/object_registry.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"

namespace qx {

// Holds one chosen object id and the description shown for it. Setting the type looks up its table
// and id column, and these serve both the description and the candidate query, so the type is set
// before the id or the candidates. Picking in the list window and choosing a sole candidate both
// end in UstawId, which rereads the description only when the id differs.
const QString WyborObiektu::TekstPusty = QStringLiteral("[ Kliknij obok, aby wybrać ]");

WyborObiektu::WyborObiektu()
{
    switch (RodzajKontekstu()) {
    case KontekstUdzialowca:
        KolumnaWlasciciela = QStringLiteral("ID_UDZIALOWCA");
        IdWlasciciela = AktualnyUdzialowiec.Id;
        break;
    case KontekstFirmy:
        KolumnaWlasciciela = QStringLiteral("ID_FIRMY");
        IdWlasciciela = AktualnaFirma.Id;
        break;
    default:
        break;
    }
}

void WyborObiektu::UstawTypObiektu(int typ)
{
    // The same type returns early, so a later change of OpisSQL is not taken over until the type
    // changes.
    if (typ == typ_)
        return;
    typ_ = typ;
    // Cleared before the lookup, so type 0 or an unknown type does not keep the previous type's
    // table.
    opisSQL_.clear();
    tabela_.clear();
    kolumnaId_.clear();
    if (typ == 0)
        return;
    const bInfo* info = ZnajdzBInfo(typ, true);
    if (!info)
        return;
    tabela_ = info->Tabela;
    kolumnaId_ = info->KolumnaID;
    opisSQL_ = OpisSQL;
}

void WyborObiektu::UstawId(const QString& id)
{
    if (id == id_)
        return;
    id_ = id;
    pokazOpis();
}

void WyborObiektu::pokazOpis()
{
    bool liczba = false;
    const qint64 n = id_.trimmed().toLongLong(&liczba);
    // Empty, non-numeric and zero ids all count as no choice and show the placeholder, though id_
    // keeps the text as given.
    if (!liczba || n == 0 || typ_ == 0) {
        opis_ = TekstPusty;
        return;
    }
    // Cleared first, so that without a table or connection the previous object's description does
    // not remain.
    opis_.clear();
    if (tabela_.isEmpty() || !DataM || !DataM->EC.Connection)
        return;
    ++odczyty_;
    // The key is bound; a failed read gives an empty description.
    opis_ = SelectFieldOf(opisSQL_, typ_, n);
}

bool WyborObiektu::Wybierz()
{
    if (typ_ == 0) {
        opis_ = QStringLiteral("Nie podano typu obiektu");
        return false;
    }
    const QString wybrany = SelectFromBrowser(typ_, QStringLiteral("0"), nullptr, false, 0, nullptr);
    if (wybrany.isEmpty() || wybrany == QLatin1String("0"))
        return false;
    UstawId(wybrany);
    return true;
}

void WyborObiektu::UstawKandydatow(const QString& kolumna, const QString& sql, bool calaKwerenda)
{
    // A given column replaces the one from the working context and stays for later calls; the
    // owner id is unchanged.
    if (!kolumna.isEmpty())
        KolumnaWlasciciela = kolumna;
    QString kwerenda;
    QVariantMap parametry;
    if (calaKwerenda) {
        kwerenda = sql;
    } else {
        // Without an owner column (program level) only the caller's
        // condition applies.
        const QString warunek = KolumnaWlasciciela.isEmpty()
                                    ? QStringLiteral("1 = 1")
                                    : KolumnaWlasciciela + QStringLiteral(" = :qx_wlasciciel");
        if (!KolumnaWlasciciela.isEmpty())
            parametry.insert(QStringLiteral("qx_wlasciciel"), IdWlasciciela);
        // The caller's text follows the condition directly, so it has to continue it, for example
        // " and X = 1". That is why "1 = 1" stands in when there is no owner column.
        kwerenda = QStringLiteral("select ") + kolumnaId_ + QStringLiteral(" from ") + tabela_
                 + QStringLiteral(" where ") + warunek + sql;
    }
    if (!DataM || !DataM->EC.Connection)
        throw std::logic_error("WyborObiektu: no data module");
    // Reading stops after two rows, enough to tell one candidate from several.
    int wierszy = 0;
    qint64 jedyny = 0;
    {
        auto r = DataM->EC.Connection->Execute(kwerenda, qx::db::Params(parametry));
        for (; !r.eof() && wierszy < 2; r.next(), ++wierszy)
            jedyny = r.value(0).toLongLong();
    }
    // One row with id 7 chooses "7"; no rows or two give "0".
    UstawId(wierszy == 1 ? QString::number(jedyny) : QStringLiteral("0"));
    przyciski_ = wierszy > 1;
}

} // namespace qx
