// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/record_operations.h"
#include "record_keys.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/object_registry.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/object_nouns.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_services.h"
#include "framework/browser/record_steps.h"
#include "framework/forms/modal_result.h"
#include "framework/object_type_traits.h"
#include "platform/db/error.h"
#include "platform/db/row_lock.h"
#include <QObject>
#include <memory>
#include <optional>

namespace qx {

namespace {

// The command of one pass: the caller's, or a private one with a connection
// of its own that lives exactly as long as the pass.
struct PoleceniePrzebiegu {
    // With prywatne set, a new command is made even when the caller gave one, so the pass does not
    // share the caller's transaction.
    PoleceniePrzebiegu(TDataM& dm, TCommand* dany, bool prywatne)
    {
        if (dany && !prywatne) {
            k = dany;
        } else {
            wlasne = dm.CreateCommand(1);
            k = wlasne.get();
        }
    }
    qx::db::Connection& polaczenie() { return k->Connection->Physical(); }

    // Points either at the caller's command, which is not owned here, or at the one held by
    // wlasne.
    TCommand* k = nullptr;
    // Empty while the caller's command is in use. The loops declare this object inside their body,
    // so a private command is gone before the next pass makes its own.
    std::unique_ptr<TCommand> wlasne;
};

// Rolls back whatever the pass left open above the depth it started at.
void wycofajDo(qx::db::Connection& c, int glebokosc) noexcept
{
    // If the caller had one transaction open, the pass started at depth 1; should an error strike
    // at depth 3, the loop rolls back until the depth is 1 again and leaves the caller's
    // transaction alone. At the starting depth it does nothing. A failing rollback is swallowed,
    // so that the catch blocks calling this can rethrow the first error.
    try {
        while (c.transactionDepth() > glebokosc)
            c.rollback();
    } catch (...) {
    }
}

// A snapshot of the two context globals, taken as the object is created. OpenBrowser and
// SelectFromBrowser overwrite KontekstOkna, so a list opened during one pass would otherwise hand
// its context to the next.
struct KontekstOkien {
    int id = KontekstOkna;
    QString tekst = KontekstOknaTekst;
    void przywroc() const
    {
        KontekstOkna = id;
        KontekstOknaTekst = tekst;
    }
};

using rekordy::kolumnaKlucza;
using rekordy::wartoscKlucza;

// Focus matters less than the save it follows: an exception from here would land in the pass's
// catch block and turn a committed record into a reported failure. A null list is accepted.
void ustawFokus(ListaRekordow* lista)
{
    try {
        if (lista)
            lista->UstawFokus();
    } catch (...) {
    }
}

// Leaves ActiveRecord on the row with this key, or at Eof when there is none, which the caller has
// to check. The table and column names come from the registry and are joined into the text; the
// key itself is bound, "12" as a number and "A1" as text.
void czytajWiersz(TDataM& dm, qx::db::Connection& c, const bInfo& info, const QString& id)
{
    dm.ActiveRecord.Close();
    dm.ActiveRecord.Attach(c.exec(QStringLiteral("select * from ") + NazwaTabeli(info)
                                      + QStringLiteral(" where ") + kolumnaKlucza(info)
                                      + QStringLiteral(" = :id"),
                                  QVariantMap{{QStringLiteral("id"), wartoscKlucza(id)}}));
}

// The family-wide semaphore of cards shared with the sibling products; it
// raises an error when the card may not be touched now.
void sprawdzSemafor(TCommand& k, const bInfo& info, const QString& id, int uzytkownik)
{
    // Never skipped: without the procedure the engine's error stops the
    // operation rather than a shared card being changed unasked.
    const QString procedura = NazwaProcedury(QStringLiteral("ZQV_KartotekaSemaforSprawdz"));
    // No result is read: an exception is the only refusal, and returning normally means the card
    // may be touched.
    k.Connection->Physical().exec(QStringLiteral("exec ") + procedura + QStringLiteral(" :tabela, :klucz, :uzytkownik"),
                                  QVariantMap{{QStringLiteral("tabela"), NazwaTabeli(info)},
                                              {QStringLiteral("klucz"), wartoscKlucza(id)},
                                              {QStringLiteral("uzytkownik"), uzytkownik}});
}

// The numbers 4 and 7 give " (4,7) ", with the blanks that let it follow "in" directly. An empty
// list would give "()", so DeleteRecord makes sure of at least one identifier first.
QString listaSQL(const QList<qint64>& id)
{
    QStringList teksty;
    for (qint64 i : id)
        teksty << QString::number(i);
    return QStringLiteral(" (") + teksty.join(u',') + QStringLiteral(") ");
}

// The passes of an add: a form saved with its context button opens the
// next empty one. Each pass checks the right again, gets the window context
// of the first one back and has a command of its own; the pass does the rest
// and answers false to stop at once.
template <typename Przebieg>
void przebiegiDodawania(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie,
                        Przebieg przebieg)
{
    // Both numbers live outside the loop and are passed to the form by reference, so a pass starts
    // with what the previous form left in them.
    int kontekst = lista ? 0 : -1;
    int nawigacja = 0;
    const KontekstOkien zapamietany;
    for (bool pierwszy = true;; pierwszy = false) {
        // Checked before the command exists, so a refusal leaves no connection or transaction of
        // this pass behind. A refusal in a later pass throws too, and the caller then does not
        // learn the identifier saved earlier.
        SprawdzUprawnienieFormatki(typ, QStringLiteral(".Dod"), -1);
        if (!pierwszy)
            zapamietany.przywroc();
        PoleceniePrzebiegu k(dm, polecenie, false);
        if (!przebieg(k, kontekst, nawigacja))
            return;
        // A type without a form cannot loop here, because the dispatcher sets the context to 0
        // after its message.
        if (kontekst < 1)
            break;
    }
}

// The form's answer in an add: a saved record is committed and shown on the
// list, a cancelled one rolled back.
void zakonczDodawanie(qx::db::Connection& c, bool wTransakcji, ListaRekordow* lista,
                      const QString& tekst)
{
    // A non-empty text is the only sign of a save. The commit comes before the refresh, so that a
    // list reading over another connection can find the new row.
    if (!tekst.isEmpty()) {
        if (wTransakcji)
            c.commit();
        if (lista) {
            lista->OdswiezNaId(tekst.toLongLong());
            ustawFokus(lista);
        }
    } else if (wTransakcji) {
        // Only a transaction begun by the pass is rolled back; without one, this call would hit a
        // transaction of the caller.
        c.rollback();
    }
}

} // namespace

// The result is overwritten in every pass. If record 51 is saved with the context button and the
// next form is cancelled, the answer here is empty, while AddRecordSimple would still give "51".
QString AddRecord(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie,
                  bool transakcja, bool przygotuj)
{
    QString wynik;
    przebiegiDodawania(dm, typ, lista, polecenie, [&](PoleceniePrzebiegu& k, int& kontekst, int& nawigacja) {
        auto& c = k.polaczenie();
        // Taken before begin, so that wycofajDo also removes the pass's own transaction.
        const int glebokosc = c.transactionDepth();
        if (transakcja)
            c.begin();
        QString tekst;
        try {
            const bool kopiuj = OpcjeIni.DodanieKopiuje;
            // Shift reverses the option: with DodanieKopiuje on, a plain add (Tag 1) copies the
            // current row; with it off, an add with Shift (Tag 0) does. The other two combinations
            // open an empty form.
            if (lista && CzyTypDodajeNaWzor(typ)
                && ((lista->Tag() == 1 && kopiuj) || (lista->Tag() == 0 && !kopiuj))) {
                const bInfo* info = ZnajdzBInfo(typ, true);
                if (!info)
                    throw std::runtime_error("unregistered type");
                // A list without a row does not stop the add: the read then asks for key 0.
                const auto id = lista->BiezacyId();
                czytajWiersz(dm, c, *info, QString::number(id.value_or(0)));
            } else {
                // The form is handed ActiveRecord in any case, so a row left from an earlier
                // operation would otherwise serve as its template.
                dm.ActiveRecord.Close();
            }
            tekst = OtworzFormatkeObiektu(WlascicielOkienList, typ, TrybDodawania, k.k, przygotuj,
                                          kontekst, nawigacja);
            // Inside the try block, so a failing commit is rolled back like any other error of the
            // pass.
            zakonczDodawanie(c, transakcja, lista, tekst);
        } catch (...) {
            wycofajDo(c, glebokosc);
            dm.ActiveRecord.Close();
            throw;
        }
        // Runs after a cancelled form too, with an empty identifier. When the pass has its own
        // transaction, the record is already committed, so an error in this step cannot undo it.
        PrzepnijPKDDoAdresu(typ, !tekst.isEmpty(), *k.k, tekst);
        if (transakcja)
            wycofajDo(c, glebokosc);
        wynik = tekst;
        return true;
    });
    return wynik;
}

QString AddRecordSimple(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie,
                        bool przygotuj, int idFirmy, bool transakcja)
{
    QString ostatni;
    przebiegiDodawania(dm, typ, lista, polecenie, [&](PoleceniePrzebiegu& k, int& kontekst, int& nawigacja) {
        auto& c = k.polaczenie();
        const int glebokosc = c.transactionDepth();
        // A document created and committed before its form opens: the form
        // then only updates it.
        const bool wTransakcji = transakcja && !DodanieBezTransakcji(typ);
        try {
            // The row is created inside this transaction, so cancelling the form removes it again.
            // For a type with DodanieBezTransakcji, zakonczDodawanie undoes nothing on a cancel.
            if (wTransakcji)
                c.begin();
            if (!UtworzNowyRekordProcedura(dm, typ, idFirmy, *k.k, lista)) {
                wycofajDo(c, glebokosc);
                dm.ActiveRecord.Close();
                // The answer is empty, whatever an earlier pass saved.
                ostatni.clear();
                return false;
            }
            const QString tekst = OtworzFormatkeObiektu(WlascicielOkienList, typ, TrybDodawania, k.k,
                                                        przygotuj, kontekst, nawigacja);
            zakonczDodawanie(c, wTransakcji, lista, tekst);
            // A cancelled pass keeps the identifier of the one before it.
            if (!tekst.isEmpty())
                ostatni = tekst;
        } catch (...) {
            wycofajDo(c, glebokosc);
            dm.ActiveRecord.Close();
            throw;
        }
        // Not tied to wTransakcji: a transaction left open above the starting depth goes even for
        // a type that adds without one.
        wycofajDo(c, glebokosc);
        dm.ActiveRecord.Close();
        return true;
    });
    return ostatni;
}

// The identifier is taken by value because with a list each pass replaces it with the current
// row's. An early return gives the result of the pass before, or false in the first one.
bool EditRecord(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie, bool transakcja,
                QString id, bool przygotuj, bool prywatne)
{
    int kontekst = lista ? 0 : -1;
    int nawigacja = 0;
    // Asked once, before the loop: the right belongs to the type and not to the row, so moving to
    // the next or previous record does not ask again.
    SprawdzUprawnienieFormatki(typ, QStringLiteral(".Edy"), -1);
    const KontekstOkien zapamietany;
    bool zapisano = false;
    for (bool pierwszy = true;; pierwszy = false) {
        if (!pierwszy)
            zapamietany.przywroc();
        PoleceniePrzebiegu k(dm, polecenie, prywatne);
        if (lista) {
            const auto biezacy = lista->BiezacyId();
            if (!biezacy)
                return zapisano;
            id = QString::number(*biezacy);
        }
        const bInfo* info = ZnajdzBInfo(typ, true);
        if (!info || id.trimmed().isEmpty())
            return zapisano;
        // Comes before the transaction and the row lock, so a refusal throws while the pass has
        // nothing open to undo.
        if (CzyTypZSemaforem(typ))
            sprawdzSemafor(*k.k, *info, id, AktualnyUzytkownik.Id);

        auto& c = k.polaczenie();
        const int glebokosc = c.transactionDepth();
        if (transakcja)
            c.begin();
        try {
            dm.ActiveRecord.Close();
            // A lock needs the pass's transaction to hold it.
            const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
            // A type without registered steps counts as not refusing. With the flag set, the lock
            // is tried with a wait of 0 seconds instead of RowLockWaitSeconds.
            const bool odmowa = kroki && kroki->OdmowaGdyWEdycji;
            if (CzyTypBezBlokady(typ) || !transakcja) {
                czytajWiersz(dm, c, *info, id);
            } else {
                // Held by the pass's transaction until commit or rollback; a
                // row another user holds fails after a moment with the lock
                // message, never after the command's timeout.
                try {
                    dm.ActiveRecord.Attach(c.lockRow(NazwaTabeli(*info), kolumnaKlucza(*info), wartoscKlucza(id),
                                                     odmowa ? 0 : qx::db::RowLockWaitSeconds));
                } catch (const qx::db::DbError& e) {
                    // Only a lock timeout of a refusing type becomes a message; any other error
                    // goes on to the outer catch.
                    if (!odmowa || e.kind() != qx::db::ErrorKind::LockTimeout)
                        throw;
                    // The return below does not pass through the outer catch, so the transaction
                    // has to be closed here.
                    wycofajDo(c, glebokosc);
                    PokazKomunikat(QStringLiteral("Rekord jest w trakcie edycji !"), QStringLiteral("Uwaga"),
                                   MB_ICONWARNING | MB_OK);
                    return zapisano;
                }
            }
            QString tekst;
            if (dm.ActiveRecord.Eof()) {
                // Gone since the list was read: another user deleted it.
                dm.ActiveRecord.Close();
                PokazKomunikat(QStringLiteral("Ten rekord został skasowany !"),
                               QStringLiteral("Ostrzeżenie"), MB_ICONWARNING | MB_OK);
                if (lista)
                    lista->Odswiez();
                // The number still holds the last form's answer. If "next" (1) led to this deleted
                // row, leaving it at 1 would move the list on once more after the message.
                nawigacja = 0;
            } else {
                tekst = OtworzFormatkeObiektu(WlascicielOkienList, typ, TrybEdycji, k.k, przygotuj,
                                              kontekst, nawigacja);
            }
            // The text is also empty when the row was gone, so that case takes the rollback branch
            // and ends its transaction there.
            if (!tekst.isEmpty()) {
                // Ends the row lock as well, before the list reads the saved values.
                if (transakcja)
                    c.commit();
                if (lista) {
                    lista->Odswiez();
                    ustawFokus(lista);
                }
                zapisano = true;
            } else {
                if (transakcja)
                    c.rollback();
                // Reset on purpose: saving one row, moving on and cancelling the next gives false.
                zapisano = false;
            }
        } catch (...) {
            wycofajDo(c, glebokosc);
            dm.ActiveRecord.Close();
            throw;
        }
        if (transakcja)
            wycofajDo(c, glebokosc);
        dm.ActiveRecord.Close();
        // Without a list there is no neighbouring row to go to, and any number other than 1 or 2
        // ends the editing.
        if (!lista || (nawigacja != 1 && nawigacja != 2))
            break;
        // The cursor moves here and the next pass reads the new identifier through BiezacyId;
        // nothing else carries the row over.
        if (nawigacja == 1)
            lista->WierszNizej();
        else
            lista->WierszWyzej();
    }
    return zapisano;
}

// Only the loop over the rows is here. EdytujRekordZRezerwacja does the work of a pass,
// transaction included, and hands the form's navigation back by reference.
bool EditRecordSimple(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie, QString id,
                      bool transakcja)
{
    int kontekst = lista ? 0 : -1;
    int nawigacja = 0;
    bool zapisano = false;
    const KontekstOkien zapamietany;
    for (bool pierwszy = true;; pierwszy = false) {
        if (!pierwszy)
            zapamietany.przywroc();
        PoleceniePrzebiegu k(dm, polecenie, false);
        auto& c = k.polaczenie();
        const int glebokosc = c.transactionDepth();
        if (lista) {
            const auto biezacy = lista->BiezacyId();
            if (!biezacy)
                return zapisano;
            id = QString::number(*biezacy);
        }
        if (id.trimmed().isEmpty())
            return zapisano;
        try {
            zapisano = EdytujRekordZRezerwacja(dm, typ, id, nawigacja, kontekst, transakcja, lista, *k.k);
        } catch (...) {
            wycofajDo(c, glebokosc);
            throw;
        }
        // Runs whether or not the pass saved; when the step has closed its own transaction, the
        // depth is already right and nothing happens.
        wycofajDo(c, glebokosc);
        if (!lista || (nawigacja != 1 && nawigacja != 2))
            break;
        if (nawigacja == 1)
            lista->WierszNizej();
        else
            lista->WierszWyzej();
    }
    return zapisano;
}

// Type 3 with nothing marked asks about "wybranej firmy", with three rows marked about "(3)
// ZAZNACZONYCH firm"; type 4 with one marked row asks about "ZAZNACZONEGO kontrahenta".
QString PytanieOUsuniecie(int typ, int zaznaczonych)
{
    // The blank survives for a type without a noun and so selects the masculine adjective, which
    // fits "rekordu".
    QChar rodzaj = u' ';
    const QString rzeczownik = NazwaObiektu(typ, u'D', zaznaczonych > 1, rodzaj);
    // Two adjective forms are enough, since masculine and neuter share the genitive ending "-ego"
    // and the plural has one form for every gender.
    const bool zenski = rodzaj == QChar(u'Ż');
    QString fraza;
    if (zaznaczonych == 0)
        fraza = (zenski ? QStringLiteral("wybranej ") : QStringLiteral("wybranego ")) + rzeczownik;
    else if (zaznaczonych == 1)
        fraza = (zenski ? QStringLiteral("ZAZNACZONEJ ") : QStringLiteral("ZAZNACZONEGO ")) + rzeczownik;
    else
        fraza = u'(' + QString::number(zaznaczonych) + QStringLiteral(") ZAZNACZONYCH ") + rzeczownik;
    return QStringLiteral("Czy potwierdzasz usunięcie ") + fraza + QStringLiteral(" ?");
}

// False means that the delete was not run: no list, no confirmation, no row, an unregistered type
// or a veto of the type's check. Refused rights, a refused semaphore and database errors throw
// instead.
bool DeleteRecord(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie)
{
    SprawdzUprawnienieFormatki(typ, QStringLiteral(".Usu"), -1);
    if (!lista)
        return false;
    PoleceniePrzebiegu k(dm, polecenie, false);
    // Read before the question, so the number the user confirms is the number of rows deleted.
    const QList<qint64> zaznaczone = lista->Zaznaczone();
    if (PokazKomunikat(PytanieOUsuniecie(typ, static_cast<int>(zaznaczone.size())),
                       QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
        != IDYES)
        return false;

    QList<qint64> doUsuniecia = zaznaczone;
    if (doUsuniecia.isEmpty()) {
        const auto biezacy = lista->BiezacyId();
        if (!biezacy)
            return false;
        doUsuniecia << *biezacy;
    }
    const bInfo* info = ZnajdzBInfo(typ, true);
    if (!info)
        return false;
    auto& c = k.polaczenie();
    QString zamiast;
    const int krok = SprawdzPrzedUsunieciem(typ, *k.k, doUsuniecia, zamiast);
    if (krok < 0)
        return false;
    // The type's own statement replaces the whole ordinary path, so neither the semaphore nor the
    // work registered before a delete runs with it.
    if (krok == 2) {
        c.exec(zamiast, {}, 60);
    } else {
        // Every card is asked for before the first row goes, so one refusal stops the whole
        // delete. The user number is shifted here: user 7 is passed as 20007, while an edit passes
        // 7.
        if (CzyTypZSemaforem(typ))
            for (qint64 id : doUsuniecia)
                sprawdzSemafor(*k.k, *info, QString::number(id), AktualnyUzytkownik.Id + 20000);
        // What the type's delete brings with it goes or stays with the rows.
        std::optional<qx::db::Transaction> razem;
        // The transaction is opened only when there is work to tie to the rows; otherwise the
        // delete is a single statement. An exception leaves it uncommitted, and both the work and
        // the delete are undone.
        if (JestPracaPrzedUsunieciem(typ)) {
            razem.emplace(c);
            WykonajPrzedUsunieciem(typ, c, doUsuniecia);
        }
        // The identifiers are numbers of the grid, so the list is only values.
        c.exec(QStringLiteral("delete from ") + NazwaTabeli(*info) + QStringLiteral(" where ")
                   + kolumnaKlucza(*info) + QStringLiteral(" in") + listaSQL(doUsuniecia),
               {}, 60);
        if (razem)
            razem->commit();
    }

    // The marks name rows that no longer exist; left in place, they would be counted in the next
    // delete question.
    lista->OdznaczWszystko();
    TZbiorTypow typy;
    // Called for every type, whatever its name says: it removes the linked documents and fills the
    // set that the next line refreshes.
    UsunFirme(typ, *k.k, typy, doUsuniecia);
    RefreshBrowsers(typy, false);
    // When the current row itself was deleted, the cursor leaves it before the refresh. Marked
    // rows may lie elsewhere, so then it stays.
    if (zaznaczone.isEmpty())
        lista->WierszWyzej();
    lista->Odswiez();
    ustawFokus(lista);
    return true;
}

void RefreshBrowsers(const TZbiorTypow& typy, bool teraz)
{
    // A copy, not a reference: a refresh that opens or closes a window changes the shared list,
    // and the loop must not walk it meanwhile.
    const QList<OknoListy*> okna = ListaOkien();
    for (OknoListy* okno : okna) {
        if (!typy.Zawiera(okno->TypObiektuOkna()))
            continue;
        if (teraz)
            okno->OdswiezTeraz();
        else
            okno->OznaczDoOdswiezenia();
        okno->PoOdswiezeniu(false);
    }
}

OknoListy* FindOpenBrowser(int typ, int kontekst, int obrazek)
{
    if (!OpcjeIni.JednoOknoWatku)
        return nullptr;
    for (OknoListy* okno : ListaOkien()) {
        // The three values must match together, so the same type opened in another context counts
        // as a different window. With several matches, the one opened first wins, as the newest
        // stand last.
        if (okno->TypObiektuOkna() == typ && okno->IdKontekstuOkna() == kontekst
            && okno->IndeksObrazkaOkna() == obrazek) {
            okno->PokazOkno();
            return okno;
        }
    }
    return nullptr;
}

OknoListy* OpenBrowser(int typ, int kontekst, const QStringList* zaznacz, int obrazek)
{
    // Checked before the search, so a window that is already open is not brought forward without
    // the right either.
    SprawdzUprawnienieFormatki(typ, QString(), kontekst);
    if (OknoListy* otwarte = FindOpenBrowser(typ, kontekst, obrazek)) {
        if (zaznacz)
            otwarte->ZaznaczRekordy(*zaznacz, true);
        return otwarte;
    }
    // Set before the window is made, so that its construction can read the context. Returning an
    // already open window leaves the global as it was.
    KontekstOkna = kontekst;
    OknoListy* okno = UtworzBrowserObiektu(WlascicielOkienList, typ);
    if (!okno)
        return nullptr;
    okno->OtworzJakoOkno(zaznacz);
    // FindOpenBrowser compares these two values, so the window can be found again by its context
    // and image only from here on.
    okno->UstawIdentyfikacje(kontekst, obrazek);
    okno->PoOtwarciu();
    return okno;
}

QString SelectFromBrowser(int typ, const QString& biezacyId, TCommand* polecenie,
                          bool transakcja, int kontekst, QStringList* zaznaczone)
{
    // Not put back afterwards: the picker's context stays in the global, and the add and edit
    // loops restore their own before another pass.
    KontekstOkna = kontekst;
    SprawdzUprawnienieFormatki(typ, QString(), -1);
    OknoListy* okno = UtworzBrowserObiektu(WlascicielOkienList, typ);
    if (!okno)
        return QStringLiteral("0");
    okno->UstawTytulWyboru();
    const QString wynik = okno->PokazDoWyboru(biezacyId, polecenie, transakcja, zaznaczone);
    // Without an owner nothing would ever free the picker.
    if (!WlascicielOkienList)
        if (auto* obiekt = dynamic_cast<QObject*>(okno))
            obiekt->deleteLater();
    return wynik;
}

} // namespace qx
