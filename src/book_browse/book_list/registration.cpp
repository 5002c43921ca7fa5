// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book/services/dependencies.h"
#include "book/services/entry_delete.h"
#include "book/settlement/settlement.h"
#include "book_browse/book_list/book_list.h"
#include "book_browse/book_list/moves.h"
#include "book_browse/book_list/operations.h"
#include "framework/browser/record_steps.h"
#include "vat/list/operations.h"

namespace qx::book_browse {

namespace {

// The VAT register lists check dependencies and move entries with the
// book's services.
void ustawUslugiRejestru()
{
    vat::TUslugiKsiegiRejestru& u = vat::UslugiKsiegiRejestru();
    u.SprawdzZaleznoscZapisu = [](qx::db::Connection& c, int rodzaj, int id) {
        return book::SprawdzZaleznoscZapisu(c, rodzaj, id);
    };
    u.SprawdzZaleznosciZapisow = [](qx::db::Connection& c, int rodzaj, const QList<int>& ids) {
        return book::SprawdzZaleznosciZapisow(c, rodzaj, ids);
    };
    u.DolaczDokumentyNadrzedne = [](const QList<int>& ids) {
        return book::DolaczDokumentyNadrzedne(book::ListaSQL(ids));
    };
    u.PrzeniesDoRejestru = [](TDataM& dm, int idFirmy, int rodzajEwidencji, const QList<int>& ids) {
        const TWynikPrzeniesienia w = PrzeniesDoKsiegi(dm, idFirmy, rodzajEwidencji, ids, ListaPrzeniesienia::Rejestr);
        return vat::TWynikPrzeniesieniaRejestru{w.Przeniesione, w.OdrzuconeNumery,
                                                KomunikatOdrzuconychNumerow(w.OdrzuconeNumery, ListaPrzeniesienia::Rejestr)};
    };
    u.PrzeniesDoBufora = [](TDataM& dm, int idFirmy, const QList<int>& ids) {
        return book_browse::PrzeniesDoBufora(dm, idFirmy, ids, ListaPrzeniesienia::Rejestr);
    };
    u.PrzeniesPowiazaniaZapisu = [](qx::db::Connection& c, int rodzaj, int z, int na) {
        book::PrzeniesPowiazaniaZapisu(c, rodzaj, z, na);
    };
}

} // namespace

void registerBookList()
{
    // window
    registerBookListSchemaSteps();
    ustawUslugiRejestru();
    book::UslugiUsuwaniaZapisow().UsunZapisy.wypelnij(QStringLiteral("book_browse"),
                                                      [](qx::db::Connection& c, int idFirmy, const QList<int>& ids) {
                                                          UsunZapisyKsiegi(c, idFirmy, ids);
                                                      });
    // With its year filter off the book list keeps to the firm's years of
    // activity.
    KrokiTypu(TypListyKsiegi).RokListyWLatachDzialalnosci = true;
}

} // namespace qx::book_browse
