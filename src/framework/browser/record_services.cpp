// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/record_services.h"
#include "record_keys.h"
#include "core/data/data_module.h"
#include "core/errors/sql_error_translation.h"
#include "core/messages/messages.h"
#include "core/session/object_registry.h"
#include "core/session/session_records.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_steps.h"
#include "framework/forms/modal_result.h"
#include "platform/db/row_lock.h"

namespace qx {

TNoweRekordy NoweRekordy;

namespace {

void pokazBlad(const std::exception& e)
{
    PokazKomunikat(PrzetlumaczBladSQL(e), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
}

qx::db::Connection& polaczenie(TCommand& k)
{
    return k.Connection->Physical();
}

using rekordy::kolumnaKlucza;
using rekordy::wartoscKlucza;

int pierwszaLiczba(qx::db::Result r)
{
    return r.eof() ? 0 : r.value(0).toInt();
}

void zwolnijRezerwacje(const KrokiRekordu* kroki, qx::db::Connection& c, const QString& id) noexcept
{
    if (!kroki || kroki->TabelaRezerwacji.isEmpty())
        return;
    try {
        c.exec(QStringLiteral("update ") + kroki->TabelaRezerwacji
                   + QStringLiteral(" set ID_Uzytkownika = 0, flaga = 0 where id = :id"),
               QVariantMap{{QStringLiteral("id"), wartoscKlucza(id)}});
    } catch (const std::exception& e) {
        pokazBlad(e);
    }
}

void wycofajUslugiDo(qx::db::Connection& c, int glebokosc) noexcept
{
    try {
        while (c.transactionDepth() > glebokosc)
            c.rollback();
    } catch (...) {
    }
}

} // namespace

bool UtworzNowyRekordProcedura(TDataM& dm, int typ, int idFirmy, TCommand& polecenie,
                               ListaRekordow* lista)
{
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    if (!kroki || !kroki->NowyRekord)
        return true;
    const QVariantMap argumenty{{QStringLiteral("firma"), idFirmy != 0 ? idFirmy : AktualnaFirma.Id},
                                {QStringLiteral("uzytkownik"), AktualnyUzytkownik.Id}};
    try {
        kroki->NowyRekord(dm, polaczenie(polecenie), argumenty, lista);
    } catch (const std::exception& e) {
        dm.ActiveRecord.Close();
        pokazBlad(e);
        return false;
    }
    return true;
}

bool DodanieBezTransakcji(int typ)
{
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    return kroki && kroki->DodanieBezTransakcji;
}

bool EdytujRekordZRezerwacja(TDataM& dm, int typ, QString id, int& nawigacja, int& kontekst,
                             bool transakcja, ListaRekordow* lista, TCommand& polecenie)
{
    auto& c = polaczenie(polecenie);
    const QVariantMap rezerwacja{{QStringLiteral("id"), wartoscKlucza(id)},
                                 {QStringLiteral("uzytkownik"), AktualnyUzytkownik.Id}};
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    bool zarezerwowany = true;
    if (kroki && !kroki->ProceduraRezerwacji.isEmpty())
        zarezerwowany = pierwszaLiczba(c.exec(QStringLiteral("exec ") + kroki->ProceduraRezerwacji
                                                  + QStringLiteral(" :id, :uzytkownik"),
                                              rezerwacja))
                        == 1;
    if (!zarezerwowany) {
        PokazKomunikat(QStringLiteral("Rekord jest w trakcie edycji !"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING | MB_OK);
        return false;
    }

    const int glebokosc = c.transactionDepth();
    bool zapisano = false;
    try {
        if (transakcja)
            c.begin();
        if (lista)
            if (const auto biezacy = lista->BiezacyId())
                id = QString::number(*biezacy);
        const bInfo* info = ZnajdzBInfo(typ, true);
        if (!info)
            throw std::runtime_error("unregistered type");
        const QString tabela = NazwaTabeli(*info);
        dm.ActiveRecord.Close();
        // A lock needs the transaction to hold it.
        if (kroki && kroki->BlokadaPrzyEdycji && transakcja)
            dm.ActiveRecord.Attach(c.lockRow(tabela, kolumnaKlucza(*info), wartoscKlucza(id),
                                             qx::db::RowLockWaitSeconds));
        else
            dm.ActiveRecord.Attach(c.exec(QStringLiteral("select * from ") + tabela
                                              + QStringLiteral(" where ") + kolumnaKlucza(*info)
                                              + QStringLiteral(" = :id"),
                                          QVariantMap{{QStringLiteral("id"), wartoscKlucza(id)}}));
        QString tekst;
        if (dm.ActiveRecord.Eof()) {
            dm.ActiveRecord.Close();
            PokazKomunikat(QStringLiteral("Ten rekord został skasowany !"), QStringLiteral("Ostrzeżenie"),
                           MB_ICONWARNING | MB_OK);
            if (lista)
                lista->Odswiez();
            nawigacja = 0;
            kontekst = 0;
        } else {
            tekst = OtworzFormatkeObiektu(WlascicielOkienList, typ, TrybEdycji, &polecenie, false,
                                          kontekst, nawigacja);
        }
        if (!tekst.isEmpty()) {
            if (transakcja)
                c.commit();
            if (lista)
                lista->Odswiez();
            zapisano = true;
        } else {
            if (transakcja)
                c.rollback();
            zwolnijRezerwacje(kroki, c, id);
        }
    } catch (const std::exception& e) {
        wycofajUslugiDo(c, glebokosc);
        dm.ActiveRecord.Close();
        // A reservation left behind would keep everyone else out of the
        // record for good.
        zwolnijRezerwacje(kroki, c, id);
        pokazBlad(e);
        nawigacja = 0;
        return false;
    }
    dm.ActiveRecord.Close();
    return zapisano;
}

int SprawdzPrzedUsunieciem(int typ, TCommand& polecenie, const QList<qint64>& id, QString& zamiast)
{
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    if (!kroki)
        return 1;
    if (kroki->MoznaUsunac && !kroki->MoznaUsunac(polecenie, id))
        return -1;
    if (kroki->ZamiastUsuniecia) {
        zamiast = kroki->ZamiastUsuniecia(id);
        return 2;
    }
    return 1;
}

void UsunPowiazaniaDokumentow(int typ, const QList<qint64>& id, TCommand& polecenie)
{
    if (id.isEmpty())
        return;
    try {
        const qx::db::StatementsMayFail mayFail;
        polaczenie(polecenie).exec(
            QStringLiteral("delete from RV_DOKUMENT_POWIAZANY where IDTabeli = :typ and IDZapisu in ")
                + ListaIdSQL(id),
            QVariantMap{{QStringLiteral("typ"), typ}});
    } catch (...) {
        // The records are gone either way; a link left behind only shows
        // in the linked-documents list.
    }
}

void UsunFirme(int typ, TCommand& polecenie, TZbiorTypow& typy, const QList<qint64>& id)
{
    UsunPowiazaniaDokumentow(typ, id, polecenie);
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    if (!kroki)
        return;
    if (kroki->PoUsunieciu && !id.isEmpty())
        kroki->PoUsunieciu(polecenie, id);
    for (int t : kroki->OdswiezanePoUsunieciu)
        typy.Dodaj(t);
}

void PrzepnijPKDDoAdresu(int typ, bool zapisano, TCommand& polecenie, const QString& id)
{
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    if (kroki && kroki->PoDodaniu)
        kroki->PoDodaniu(zapisano, polecenie, id);
}

} // namespace qx
