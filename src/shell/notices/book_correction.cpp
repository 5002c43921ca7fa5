// SPDX-License-Identifier: GPL-3.0-or-later
// The 2007 book-layout notice and the book correction report.
#include "shell/notices/book_correction.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "platform/db/error.h"

namespace qx {

namespace {

LiniaWynikow linia(const QString& tekst, bool pogrubiona = true)
{
    LiniaWynikow l;
    l.Tekst = tekst;
    l.Pogrubiona = pogrubiona;
    return l;
}

// Lines 1 to 6 of both blocks.
void naglowekBloku(QList<LiniaWynikow>& linie, const QString& nazwaFirmy)
{
    linie << linia({}) << linia(QStringLiteral("Dotyczy firmy ") + nazwaFirmy) << linia({});
    LiniaWynikow uwaga = linia(QStringLiteral("UWAGA !"));
    uwaga.Czerwona = true;
    uwaga.Podkreslona = true;
    linie << uwaga;
    LiniaWynikow prosze =
        linia(QStringLiteral("PROSZE WYDRUKOWAĆ I ZAPOZNAĆ SIĘ Z PONIŻSZYM TEKSTEM PRZED ZAMKNIĘCIEM OKNA!"));
    prosze.Czerwona = true;
    linie << prosze << linia({});
}

} // namespace

QString KomunikatWzoruKsiegi2007()
{
    return QStringLiteral(
        "W związku z wejściem w życie rozporządzenia Ministra Finansów w sprawie sposobu prowadzenia "
        "księgi przychodów i rozchodów, które przewiduje wybór sposobu prowadzenia księgi założonej przed "
        "15 marca 2007, użytkownik powinien określić, czy będzie w roku 2007 stosował stary czy nowy wzór "
        "księgi.\n\nCelem podjęcia decyzji wejdź do edycji danych firmy i na zakładce 'Ustawienia' zdecyduj "
        "o wartości parametru: 'Stosuj nowy wzór KPiR w roku 2007'");
}

void SprawdzWzorKsiegi2007(int rokRoboczy)
{
    if (rokRoboczy != 2007)
        return;
    if (RodzajEwidencji(AktualnaFirma.Id, 2007, QStringLiteral("D")) != 1)
        return;
    if (WariantKPiR(2007) == 3)
        PokazKomunikat(KomunikatWzoruKsiegi2007(), QStringLiteral("Uwaga !"), MB_ICONINFORMATION);
    if (AktualnaFirma.PlatnikVAT)
        PokazKorekteKsiegi();
}

QString LiniaZapisuKorekty(const QString& data, const QString& nrDokumentu, const QString& nrZapisu)
{
    return QStringLiteral("  -  ") + data.rightJustified(15, QLatin1Char(' ')) +
           nrDokumentu.rightJustified(20, QLatin1Char(' ')) + nrZapisu.rightJustified(25, QLatin1Char(' '));
}

QList<LiniaWynikow> LinieKorektyKsiegi(const QString& nazwaFirmy, const QList<RejestrSkorygowany>& rejestry,
                                       const QList<ZapisNieprzypisany>& zapisy)
{
    QList<LiniaWynikow> linie;
    if (!rejestry.isEmpty()) {
        naglowekBloku(linie, nazwaFirmy);
        linie << linia(QStringLiteral("Program wykrył brak przypisania niektórych zapisów z kolumny 13"))
              << linia(QStringLiteral("do właściwego rejestru VAT."))
              << linia(QStringLiteral(
                     "Wpisy te zostały skorygowane poprzez przyporządkowanie do właściwych rejestrów VAT."))
              << linia(QStringLiteral("Po rozpoczęciu pracy w bieżącej firmie należy dokonać renumeracji"))
              << linia(QStringLiteral(
                     "(menu Administracja/Renumeracja) zapisów w niżej wymienionych rejestrach VAT :"))
              << linia({});
        for (const auto& r : rejestry)
            linie << linia(QStringLiteral("  -  ") + r.Nazwa, false);
        linie << linia({}, false) << linia({}, false) << linia({});
    }
    if (!zapisy.isEmpty()) {
        naglowekBloku(linie, nazwaFirmy);
        linie << linia(QStringLiteral(
                     "Program wykrył brak przypisania niektórych zapisów z kolumny 13 do właściwego rejestru VAT."))
              << linia(QStringLiteral(
                           "Wpisów tych nie można było automatycznie przypisać do właściwych rejestrów VAT."),
                       false)
              << linia({})
              << linia(QStringLiteral(
                           "Po rozpoczęciu pracy w bieżącej firmie należy dokonać edycji i powtórnego zapisu niżej"),
                       false)
              << linia(QStringLiteral(
                           "wymienionych zapisów celem przypisania ich do właściwego rejestru VAT, a następnie "),
                       false)
              << linia(QStringLiteral("dokonać renumeracji zapisów w rejestrach (menu Administracja/Renumeracja), "
                                      "do których "),
                       false)
              << linia(QStringLiteral("zapisy przypisano."), false) << linia(QStringLiteral("     "))
              << linia(LiniaZapisuKorekty(QStringLiteral("DATA ZAPISU"), QStringLiteral("NR DOKUMENTU"),
                                          QStringLiteral("NR ZAPISU KSIEGI")),
                       false);
        for (const auto& z : zapisy)
            linie << linia(LiniaZapisuKorekty(FormatujDate(z.DataZapisu, u"yyyy.MM.dd"), z.NrDokumentu,
                                              z.NrZapisuKsiegi),
                           false);
    }
    return linie;
}

QList<LiniaWynikow> PokazKorekteKsiegi()
{
    QList<RejestrSkorygowany> rejestry;
    QList<ZapisNieprzypisany> zapisy;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = DataM->EditConnection.Execute(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_KorektaKsiegi"))
                                                   + QStringLiteral(" ?"),
                                               qx::db::Params(QVariantList{AktualnaFirma.Id}));
        const int zbior = r.indexOf(QStringLiteral("Zbior"));
        for (; !r.eof(); r.next()) {
            if (r.value(zbior).toInt() == 1)
                rejestry << RejestrSkorygowany{r.value(QStringLiteral("Nazwa")).toString()};
            else
                zapisy << ZapisNieprzypisany{r.value(QStringLiteral("NR_ZAPISU_KSIEGI")).toString(),
                                             r.value(QStringLiteral("NR_DOKUMENTU")).toString(),
                                             r.value(QStringLiteral("DATA_ZAPISU")).toDate()};
        }
    } catch (const qx::db::DbError&) {
        // A failed correction reads as two empty sets: nothing to show.
        rejestry.clear();
        zapisy.clear();
    }
    const auto linie = LinieKorektyKsiegi(AktualnaFirma.NazwaPelna, rejestry, zapisy);
    if (!linie.isEmpty())
        UslugiPowiadomien.PokazWyniki.wywolajLubPomin(QStringLiteral("UWAGA ! "), linie);
    return linie;
}

} // namespace qx
