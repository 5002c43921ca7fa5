// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/declaration_run.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "declarations/declaration_periods.h"
#include "declarations/declaration_read.h"
#include "declarations/declaration_save.h"
#include "declarations/declaration_services.h"
#include "declarations/form_modules.h"
#include "declarations/forms_engine.h"
#include "declarations/predicates.h"
#include "declarations/templates.h"
#include "declarations_ui/date_question.h"
#include "declarations_ui/declaration_choice.h"
#include "declarations_ui/declaration_open.h"
#include "declarations_ui/forms_callback.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/row_lock.h"
#include <QFile>
#include <optional>

namespace qx::declarations_ui {

namespace {

using namespace qx::declarations;
using qx::db::Params;

bool jedenZ(int typ, std::initializer_list<int> typy)
{
    return std::find(typy.begin(), typy.end(), typ) != typy.end();
}

void odswiezListy()
{
    TZbiorTypow listy;
    for (int t : {30, 89, 90, 91, 92, 98, 99})
        listy.Dodaj(t);
    RefreshBrowsers(listy, true);
}

TPytaniaOkresu pytaniaOkresu()
{
    TPytaniaOkresu p;
    p.ZakresPracownika = [](int idPracownika) -> std::optional<std::pair<QDate, QDate>> {
        TFDateQuestion d;
        d.Przygotuj(idPracownika, 0, 0, AktualnaFirma.Id);
        if (d.exec() != 1)
            return std::nullopt;
        return std::make_pair(d.wfdtDataOd->date(), d.wfdtDataDo->date());
    };
    p.DatyZgloszenia = [](int idDodatkowy, int typ, int idUdzialowca,
                          int idFirmy) -> std::optional<std::pair<QDate, QDate>> {
        TFDateQuestion d;
        d.Przygotuj(idDodatkowy, typ, idUdzialowca, idFirmy);
        if (d.exec() != 1)
            return std::nullopt;
        return std::make_pair(d.wfdtPoprzednia->date(), d.wfdtNaDzien->date());
    };
    p.PrzedKoncemKwartalu = [] {
        return PokazKomunikat(QStringLiteral("Usiłujesz utworzyć deklarację przed końcem kwartału. Czy na pewno "
                                             "kontynuować?"),
                              QStringLiteral("Ostrzeżenie"), MB_YESNO | MB_ICONWARNING)
               == IDYES;
    };
    return p;
}

// The firms of the owner whose art. 24 entries wait: true to go on.
bool firmyArt24(qx::db::Connection& c, const QDate& od)
{
    TDaneMarkup dane;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_ListaFirm24DUdzialowca"))
                            + QStringLiteral(" ?, ?"),
                        Params(QVariantList{AktualnyUdzialowiec.Id, od.toString(QStringLiteral("yyyyMMdd"))}));
        for (int i = 0; i < r.columnCount(); ++i)
            dane.Pola.append({r.columnName(i), TypPolaMarkup::Tekst});
        for (; !r.eof(); r.next())
            dane.Rekordy.append({r.value(0), r.value(1)});
    } catch (const qx::db::DbError&) {
        return true;
    }
    if (dane.Rekordy.isEmpty())
        return true;
    const QString tresc = QStringLiteral("W firmach, których udziałowiec jest współwłaścicielem, nie przeprowadzono "
                                         "operacji wyksięgowywania zapisów związanych z art. 24 PDOF. \n"
                                         "Niewykonanie tej operacji może spowodować, że kwoty zaliczek na podatek lub "
                                         "podatku będą nieprawidłowo naliczone.\n\nCzy kontynuować przygotowanie "
                                         "deklaracji ?");
    return PokazTaskDialogGlowny(MB_ICONQUESTION, TD_TAK | TD_NIE, tresc, QStringLiteral("Uwaga"),
                                 QStringLiteral("Nie wykonano niezbędnych operacji w firmach!"),
                                 QStringLiteral("Pokaż firmy wraz z miesiącami."), UtworzTabeleMarkupZDanych(dane))
           != IDNO;
}

// The checks before a run; false stops it with 0.
bool sprawdzenia(qx::db::Connection& c, int typ, bool nowa)
{
    if (jedenZ(typ, {1, 9, 4}) && CzySaStareDeklaracjePIT(c, typ)) {
        PokazKomunikat(QStringLiteral("Znaleziono w bazie danych deklaracje PIT, które nie obowiązują od stycznia "
                                      "2007.\nAby obliczyć poprawnie kwotę podatku do zapłaty należy usunąć te "
                                      "deklaracje a w ich miejsce dokonać obliczenia należnego podatku przy pomocy "
                                      "formularzy obliczeniowych zaliczek na podatek dochodowy od początku roku aż do "
                                      "bieżącego okresu"),
                       QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!jedenZ(typ, {3, 10, 13}))
        return true;
    const QString nadrzedna = PobierzNazweFirmyNadrzednej(c);
    if (nadrzedna.isEmpty())
        return true;
    if (nowa) {
        PokazKomunikat(QStringLiteral("Zgodnie z aktualną konfiguracją dane nowo tworzonych deklaracji VAT z tej "
                                      "działalności\nbędą zawierane na deklaracji z działalności \"")
                           + nadrzedna
                           + QStringLiteral("\".\nAby rozliczyć podatek VAT przejdź do tej firmy i uruchom "
                                            "generowanie deklaracji VAT"),
                       QStringLiteral("Błąd"), MB_OK | MB_ICONERROR);
        return false;
    }
    PokazKomunikat(QStringLiteral("Zgodnie z aktualną konfiguracją dane nowo tworzonych deklaracji VAT z tej "
                                  "działalności\nsą zawierane na deklaracji z działalności \"")
                       + nadrzedna
                       + QStringLiteral("\"\nBieżąca deklaracja powinna zostać usunięta celem uniknięcia błędów w "
                                        "rozliczeniach podatku VAT!"),
                   QStringLiteral("Ostrzeżenie"), MB_OK | MB_ICONWARNING);
    return true;
}

// The template of a new declaration loaded into the engine: its id, or 0
// after the message when there is none or its module is not here.
int zaladujWzorzec(qx::db::Connection& c, ISilnikFormularzy& s, int typ, const TOkresDeklaracji& o)
{
    QDate okres = o.Od;
    QString wariant;
    if (jedenZ(typ, {7, 15, 16, 17, 18, 19, 20, 40, 41})) {
        okres = o.Do;
    } else if (typ == 3 && CzyVATKwartalny(c, o.Od) != 0) {
        okres = o.Do;
        wariant = QStringLiteral("VAT7K");
    }
    int idWzorca = -1;
    QString modul, procedura;
    WybierzWzorzecDeklaracji(c, typ, okres, wariant, idWzorca, modul, procedura);
    if (idWzorca == -1) {
        PokazKomunikat(QStringLiteral("Brak wzorca deklaracji obowiązującego w tym okresie."),
                       QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    if (!JestModulFormularza(modul)) {
        PokazNiedostepnaFunkcje();
        return 0;
    }
    s.formsAddModule(modul.toUtf8());
    return idWzorca;
}

} // namespace

int UruchomFormularzDeklaracji(int typ, int idDeklaracji, int idWzorca, int idDodatkowy, bool drukuj, bool zUPO,
                               const QString& listaDeklaracji, int trybWydruku, const QString& opisWydruku)
{
    auto& c = DataM->EditConnection.Physical();
    const QString opis = opisWydruku.isEmpty() ? OpisDeklaracji(idDeklaracji) : opisWydruku;
    QFile::remove(DataM->TempDir() + QStringLiteral("xmlToValidate.xml"));
    if (drukuj)
        SprawdzPrawoDrukowania(c, typ);
    const bool nowa = idDeklaracji < 0;
    if (!sprawdzenia(c, typ, nowa))
        return 0;

    bool kwartalnyPIT = false;
    int idKorygowanej = 0;
    if (nowa) {
        kwartalnyPIT = jedenZ(typ, {1, 9}) && CzyPITKwartalny(c, AktualnyMiesiac) != 0;
        if (typ == 13) {
            idKorygowanej = PobierzDeklaracjeDoVATUEK(c, 0, QDate());
            if (idKorygowanej == 0 || idKorygowanej == -1)
                return 0;
        }
    }
    TOkresDeklaracji okres;
    if (nowa) {
        int wynik = 0;
        const auto o = OkresNowejDeklaracji(c, typ, kwartalnyPIT, idDodatkowy, pytaniaOkresu(), wynik);
        if (!o)
            return wynik;
        okres = *o;
        if (typ != 7) {
            const int wybrana = WybierzIstniejacaDeklaracje(typ, okres.IdPodatnika, okres.IdDodatkowy, okres.Od, okres.Do);
            if (wybrana == 0)
                return 0;
            idDeklaracji = wybrana;
        }
    } else {
        okres = OkresOtwartejDeklaracji(c, typ, idDeklaracji, drukuj, idKorygowanej);
    }
    if (jedenZ(typ, {1, 9, 23, 24}) && !firmyArt24(c, okres.Od))
        return 0;
    if (idDeklaracji >= 0) {
        const int wzorzec = PobierzIdWzorcaDeklaracji(c, idDeklaracji);
        if (wzorzec < 49)
            return OtworzDeklaracje(typ, idDeklaracji, wzorzec, idDodatkowy, true);
    }
    // A stored declaration is held for the whole run, as every card holds
    // its row: a second editor is refused after a moment with the lock
    // message instead of overwriting this one's save.
    std::optional<qx::db::Transaction> blokada;
    if (idDeklaracji >= 0 && !drukuj) {
        blokada.emplace(c);
        if (c.lockRow(QStringLiteral("RV_DEKLARACJA"), QStringLiteral("ID"), idDeklaracji, qx::db::RowLockWaitSeconds)
                .eof()) {
            PokazKomunikat(QStringLiteral("Ten rekord został skasowany !"), QStringLiteral("Ostrzeżenie"),
                           MB_ICONWARNING | MB_OK);
            return 0;
        }
    }

    InicjujSilnikFormularzy(0);
    ISilnikFormularzy* s = AktywnySilnikFormularzy();
    if (!s) {
        PokazNiedostepnaFunkcje();
        return 0;
    }
    if (const auto k = KontekstSilnikaDeklaracji(c, typ, okres, idKorygowanej))
        s->formsSetContext(okres.IdPodatnika, AktualnyUzytkownik.Id, k->Dodatkowy, DzienSilnika(k->Data1),
                           DzienSilnika(k->Data2), DzienSilnika(k->Data3));
    s->formsInit(0, 0);
    if (idDeklaracji >= 0)
        idWzorca = OdczytajDeklaracje(c, *s, idDeklaracji, zUPO, drukuj, listaDeklaracji);
    else if ((idWzorca = zaladujWzorzec(c, *s, typ, okres)) == 0)
        return 0;

    int wynik = -1;
    if (drukuj) {
        s->formsRunPrint(trybWydruku, opis.toUtf8());
    } else {
        const int odpowiedz = s->formsRunForms();
        if (odpowiedz == 6 || odpowiedz == 7 || odpowiedz == 9 || odpowiedz == 10) {
            const int id = odpowiedz == 7 || odpowiedz == 9 ? -1 : idDeklaracji;
            wynik = ZapiszDeklaracje(c, *s,
                                     {typ, okres.IdPodatnika, id, okres.Od, idWzorca, okres.IdDodatkowy, okres.Do,
                                      kwartalnyPIT});
            if (odpowiedz == 9 || odpowiedz == 10)
                s->formsRunPrint(trybWydruku, opis.toUtf8());
        }
    }
    // Committed before the lists read it again.
    if (blokada)
        blokada->commit();
    odswiezListy();
    return wynik;
}

} // namespace qx::declarations_ui
