// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/book_list/moves_ui.h"
#include "book_browse/book_list/moves.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "shell/notices/art24d.h"
#include <stdexcept>

namespace qx::book_browse_ui {

namespace {

TDataM& modulDanych()
{
    if (!DataM)
        throw std::logic_error("buffer move without a data module");
    return *DataM;
}

// What every move ends with: the lists of book and register entries show
// the new state at once, the renumbering reminder, the window's own step and
// the art. 24d reminder.
void poPrzeniesieniuZapisow(const std::function<void()>& poPrzeniesieniu)
{
    TZbiorTypow typy;
    typy.Dodaj(8);
    typy.Dodaj(102);
    RefreshBrowsers(typy, true);
    PokazKomunikat(QStringLiteral("Przed wydrukiem księgi i rejestrów VAT konieczna może być renumeracja zapisów"),
                   QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    if (poPrzeniesieniu)
        poPrzeniesieniu();
    SprawdzPrzypomnienie24dPDOF(AktualnaFirma.Id, AktualnyKoniecMiesiaca);
}

} // namespace

int PrzeniesZaznaczoneDoKsiegi(const QString& zaznaczenie, const std::function<void()>& poPrzeniesieniu)
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR.Edy"));
    book_browse::TWynikPrzeniesienia wynik;
    {
        TWaitCursor czekaj;
        wynik = book_browse::PrzeniesDoKsiegi(modulDanych(), AktualnaFirma.Id, AktualnaFirma.IdRodzaju,
                                              book_browse::IdentyfikatoryZaznaczenia(zaznaczenie));
    }
    if (!wynik.OdrzuconeNumery.isEmpty())
        PokazKomunikat(book_browse::KomunikatOdrzuconychNumerow(wynik.OdrzuconeNumery), QStringLiteral("Uwaga"),
                       MB_ICONWARNING | MB_OK);
    poPrzeniesieniuZapisow(poPrzeniesieniu);
    return int(wynik.Przeniesione.size());
}

int PrzeniesZaznaczoneDoBufora(const QString& zaznaczenie, const std::function<void()>& poPrzeniesieniu)
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR.Edy"));
    QList<int> przeniesione;
    {
        TWaitCursor czekaj;
        przeniesione = book_browse::PrzeniesDoBufora(modulDanych(), AktualnaFirma.Id,
                                                     book_browse::IdentyfikatoryZaznaczenia(zaznaczenie));
    }
    poPrzeniesieniuZapisow(poPrzeniesieniu);
    return int(przeniesione.size());
}

} // namespace qx::book_browse_ui
