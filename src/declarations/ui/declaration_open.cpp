// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/declaration_open.h"
#include "core/common/calendar.h"
#include "core/common/tax_periods.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "declarations/period_libraries.h"
#include "declarations/templates.h"
#include "declarations_ui/declaration_run.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "owners_ui/deduction_registers_window.h"
#include "reports/print_report.h"
#include "vat_ui/registers/register_windows.h"
#include <array>

namespace qx::declarations_ui {

namespace {

using namespace qx::declarations;
using qx::db::Params;

// Variants 1 to 3 need registers of kinds 1 and 2, or one of kind 3.
bool rejestryVATPoprawne()
{
    Tex q(QStringLiteral("SELECT WARIANT_VAT7, RODZAJ_DOKUMENTU FROM RV_REJESTR_VAT WHERE ID_FIRMY = ?"),
          Params(QVariantList{AktualnaFirma.Id}));
    if (q.Eof()) {
        PokazKomunikat(QStringLiteral("Brak zdefiniowanych rejestrów VAT"), QStringLiteral("Uwaga !"),
                       MB_OK | MB_ICONWARNING);
        return false;
    }
    std::array<std::array<bool, 4>, 6> jest{};
    for (; !q.Eof(); q.Next()) {
        const int wariant = q.Field(0).AsInteger();
        const int rodzaj = q.Field(1).AsInteger();
        if (wariant >= 1 && wariant <= 5 && rodzaj >= 1 && rodzaj <= 3)
            jest[wariant][rodzaj] = true;
    }
    for (int w = 1; w <= 3; ++w) {
        if ((jest[w][1] && jest[w][2]) || jest[w][3])
            continue;
        if (PokazKomunikat(QStringLiteral("Wykryto błędną konfigurację rejestrów VAT !\r\nWykonanie deklaracji VAT nie "
                                          "jest możliwe\r\nCzy chcesz obejrzeć drzewo rejestrów ?"),
                           QStringLiteral("Uwaga !"), MB_YESNO | MB_ICONWARNING)
            == IDYES)
            vat_ui::PokazDrzewoRejestrow();
        return false;
    }
    return true;
}

// The periods of the firm's VAT-7 declarations in the working quarter.
QString okresyKwartalu()
{
    Tex q(QStringLiteral("SELECT D.MIESIAC_ROK FROM RV_DEKLARACJA D JOIN RV_WZORZEC_DEKLARACJI W ON W.ID = D.ID_WZORCA "
                         "WHERE W.TYP = 3 AND D.ID_UDZIALOWCA = ? AND D.MIESIAC_ROK >= ? AND D.MIESIAC_ROK < ? "
                         "ORDER BY D.MIESIAC_ROK"),
          Params(QVariantList{AktualnaFirma.Id, PoczatekOkresuKwartalnego(AktualnyRok, AktualnyMiesiacNr),
                              KoniecKwartalu(AktualnyRok, AktualnyMiesiacNr, false)}));
    QStringList okresy;
    for (; !q.Eof(); q.Next())
        okresy << q.Field(0).AsDate().toString(QStringLiteral("yyyy/MM"));
    return okresy.join(QStringLiteral(", "));
}

void odswiezListeDeklaracji()
{
    TZbiorTypow listy;
    listy.Dodaj(30);
    RefreshBrowsers(listy, true);
}

} // namespace

int OtworzDeklaracje(int typ, int idDeklaracji, int idWzorca, int idDodatkowy, bool przezBiblioteke)
{
    if (!przezBiblioteke && ((AktualnyMiesiac >= QDate(2006, 10, 1) && idDeklaracji == -1) || idWzorca >= 49))
        return UruchomFormularzDeklaracji(typ, idDeklaracji, idWzorca, idDodatkowy, false, false, {}, 0, {});
    if (typ == 3 && !rejestryVATPoprawne())
        return 0;
    if (typ == 1 || typ == 9)
        typ = TypZaliczkiUdzialowca(typ);

    const bool kwartalnyVAT = AktualnaFirma.KwartalnyVAT != 0;
    const bool podano = idDeklaracji == -1 && idWzorca == -1;
    int rok = AktualnyRok;
    int miesiac = AktualnyMiesiacNr;
    if (kwartalnyVAT && (typ == 3 || typ == 10 || typ == 13))
        miesiac = PoczatekOkresuKwartalnego(rok, miesiac).month();
    enum class Kolizja { Brak, Miesieczna, Kwartalna } kolizja = Kolizja::Brak;
    if (idDeklaracji < 0 && typ == 3) {
        Tex q(QStringLiteral("SELECT D.ID, D.ID_WZORCA, D.DATA_DO FROM RV_DEKLARACJA D JOIN RV_WZORZEC_DEKLARACJI W "
                             "ON D.ID_WZORCA = W.ID WHERE W.TYP = ? AND D.MIESIAC_ROK = ? AND D.ID_UDZIALOWCA = ?"),
              Params(QVariantList{typ, QDate(rok, miesiac, 1), AktualnaFirma.Id}));
        if (!q.Eof()) {
            idDeklaracji = q.Field(0).AsInteger();
            idWzorca = q.Field(1).AsInteger();
            kolizja = q.Field(2).AsDate().isValid() ? Kolizja::Kwartalna : Kolizja::Miesieczna;
        }
    } else if (idDeklaracji >= 0) {
        Tex q(QStringLiteral("SELECT MIESIAC_ROK FROM RV_DEKLARACJA WHERE ID = ?"), Params(QVariantList{idDeklaracji}));
        if (!q.Eof() && q.Field(0).AsDate().isValid()) {
            rok = q.Field(0).AsDate().year();
            miesiac = q.Field(0).AsDate().month();
        }
    }

    // Types 1 and 9 go by the declaration's own period, the rest by the
    // working one.
    int kandydat = typ == 1 || typ == 9 ? WzorzecBibliotekiOkresu(typ, rok, miesiac, kwartalnyVAT, idWzorca)
                                        : WzorzecBibliotekiOkresu(typ, AktualnyRok, AktualnyMiesiacNr, kwartalnyVAT,
                                                                  idWzorca);
    if (typ == 3) {
        if (kolizja == Kolizja::Miesieczna && kwartalnyVAT) {
            PokazKomunikat(QStringLiteral("Aktualna firma rozlicza podatek VAT kwartalnie,\n podczas gdy w systemie za "
                                          "aktualny okres istnieją deklaracje miesięczne.\r\nProszę je usunąć w celu "
                                          "zachowania poprawności rozliczenia podatku VAT\nOkresy za które zostały "
                                          "wystawione deklaracje powodujące kolizje : ")
                               + okresyKwartalu(),
                           QStringLiteral("Uwaga !"), MB_OK | MB_ICONWARNING);
            return 0;
        }
        if (kolizja == Kolizja::Kwartalna && !kwartalnyVAT) {
            PokazKomunikat(QStringLiteral("Aktualna firma rozlicza podatek VAT miesięcznie,\r podczas gdy w systemie za "
                                          "aktualny okres istnieje deklaracja kwartalna.\r\nProszę ją usunąć w celu "
                                          "zachowania poprawności rozliczenia podatku VAT"),
                           QStringLiteral("Uwaga !"), MB_OK | MB_ICONWARNING);
            return 0;
        }
    }
    kandydat = std::max(kandydat, idWzorca);
    if (idWzorca == kandydat || idDeklaracji < 0) {
        idWzorca = kandydat;
        if (podano && idDeklaracji >= 0)
            PokazKomunikat(QStringLiteral("Deklaracja VAT-7 za aktualny ")
                               + (kwartalnyVAT ? QStringLiteral("kwartał") : QStringLiteral("miesiąc"))
                               + QStringLiteral(" została już utworzona\nDane zostaną pobrane z poprzedniego zapisu"),
                           QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
    } else if (PokazKomunikat(QStringLiteral("Ta deklaracja została zapisana w starym wzorcu.\r\nCzy chcesz ją na nowo "
                                             "utworzyć w nowym wzorcu ?"),
                              QStringLiteral("Uwaga!"), MB_YESNO | MB_ICONQUESTION)
               == IDYES) {
        idDeklaracji = -1;
        idWzorca = kandydat;
    }

    const QString nazwa = NazwaBibliotekiDeklaracji(idWzorca);
    if (nazwa.isEmpty()) {
        PokazKomunikat(QStringLiteral("Brak biblioteki z właściwą dla danego okresu deklaracją."),
                       QStringLiteral("Informacja"), MB_OK | MB_ICONWARNING);
        return 0;
    }
    int wynik = -1;
    const ModulOkresu modul = ZnajdzModulOkresu(nazwa);
    if (!modul) {
        PokazKomunikat(QStringLiteral("Brak modułu deklaracji ") + nazwa + u'.',
                       QStringLiteral("Błąd podczas ładowania deklaracji"), MB_OK | MB_ICONWARNING);
    } else {
        TDeklaracjaData dane = UtworzDaneDeklaracji(typ, miesiac, rok, idDodatkowy);
        dane.WywolajEwidencjeOdliczen = owners_ui::WywolajEwidencjeOdliczen;
        TADOTimeout czas(DataM ? &DataM->EditCommand : nullptr, 40);
        TZmienUzytkownika autor(typ);
        wynik = modul(idDeklaracji, dane);
    }
    odswiezListeDeklaracji();
    if (wynik == 0)
        return 0;
    if (wynik < 0)
        return -1;
    QVariantList parametry(37);
    parametry[0] = wynik;
    PrintReport(nazwa, 1, parametry, false);
    return wynik;
}

void DrukujDeklaracjeDoPliku(int idDeklaracji, const QString& sciezka)
{
    Tex q(QStringLiteral("SELECT W.TYP, D.ID_WZORCA FROM RV_DEKLARACJA D JOIN RV_WZORZEC_DEKLARACJI W "
                         "ON D.ID_WZORCA = W.ID WHERE D.ID = ?"),
          Params(QVariantList{idDeklaracji}));
    UruchomFormularzDeklaracji(q.Field(0).AsInteger(), idDeklaracji, q.Field(1).AsInteger(), 0, true, true, {}, 7,
                               sciezka);
}

} // namespace qx::declarations_ui
