// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/record_edit.h"

#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/errors/exception.h"
#include "core/errors/sql_error_translation.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "platform/db/sqltext.h"

namespace qx {

void UstawTekstPolecenia(TCommand& polecenie, const QString& tekst)
{
    polecenie.CommandText = tekst;
    polecenie.Parameters.clear();
    for (const QString& nazwa : qx::db::sql::namedPlaceholders(tekst))
        polecenie.AddParameter(nazwa);
}

RecordEdit::RecordEdit()
{
    UstawIdObiektu(-1);
}

RecordEdit::~RecordEdit() = default;

void RecordEdit::DodajPole(const QString& kolumna, QChar rodzaj, FieldControl* kontrolka,
                           FieldControl* pomocnicza)
{
    pola_.push_back({.Kolumna = kolumna, .Rodzaj = rodzaj.toLower(), .Kontrolka = kontrolka,
                     .KontrolkaPomocnicza = pomocnicza});
}

void RecordEdit::DodajPole(const QString& kolumna, double* zmienna)
{
    pola_.push_back({.Kolumna = kolumna, .Rodzaj = u'g', .Zmienna = zmienna});
}

void RecordEdit::DodajPole(const QString& kolumna, int* zmienna)
{
    pola_.push_back({.Kolumna = kolumna, .Rodzaj = u'i', .ZmiennaInt = zmienna});
}

void RecordEdit::DodajPole(const QString& kolumna, QString* zmienna)
{
    pola_.push_back({.Kolumna = kolumna, .Rodzaj = u's', .ZmiennaTekst = zmienna});
}

void RecordEdit::WczytajPola(const TDataSet* fields) const
{
    qx::WczytajPola(pola_, fields);
}

void RecordEdit::ZapiszPola(TCommand& parametry) const
{
    qx::ZapiszPola(pola_, parametry);
}

void RecordEdit::UstawIdObiektu(int id)
{
    if (id == idObiektu_)
        return;
    idObiektu_ = id;
    PokazIdObiektu(id);
}

void RecordEdit::PokazBlad(const std::exception& e)
{
    PokazKomunikat(PrzetlumaczBladSQL(e), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
}

QString RecordEdit::Execute(int tryb, TDataSet* rekord, TCommand* polecenie, bool flaga,
                            int& kontekst, int& nawigacja)
{
    WykonajPolecenie = true;
    Rekord = rekord;
    Polecenie = polecenie;
    ustawTrybEdycji(tryb);

    UstawPrzyciskiKontekstu(kontekst);
    if (kontekst > 0)
        ustawNumerFormatki(kontekst);

    PrepareForm(flaga);
    if (nawigacja != 0)
        PrzywrocZakladki();

    if (Rekord)
        Rekord->Close();
    kontekst = 0;
    nawigacja = 0;

    const int wynik = PokazModalnie();
    if (wynik == mrOk) {
        ZapiszZmiany();
        // A failed save given up leaves no identifier: nothing to link to,
        // and an add given up so is a cancel.
        if (DokumentyPowiazaneWidoczne()) {
            if (PobierzIdObiektu() > 0)
                PrzypiszDokumentyPowiazane();
            else if (tryb == TrybDodawania && Wynik.isEmpty())
                UsunDokumentyDodawania();
        }
        if (ZwolnijPoUzyciu)
            Zwolnij();
        if (PrzywolajPoDodaniu())
            kontekst = numerFormatki();
        if (Wynik.isEmpty() && PobierzIdObiektu() >= 0)
            return QString::number(PobierzIdObiektu());
        if (!Wynik.isEmpty() && PobierzIdObiektu() == -1)
            return Wynik;
        kontekst = 0;
        return {};
    }

    if (tryb == TrybDodawania && DokumentyPowiazaneWidoczne())
        UsunDokumentyDodawania();
    if (wynik == mrYes || wynik == mrNo) {
        kontekst = numerFormatki();
        nawigacja = wynik == mrYes ? 1 : 2;
        ZapamietajZakladki();
    }
    if (ZwolnijPoUzyciu)
        Zwolnij();
    return {};
}

void RecordEdit::ZapiszZmiany()
{
    struct Kursor {
        RecordEdit& f;
        explicit Kursor(RecordEdit& form) : f(form) { f.KursorOczekiwania(true); }
        ~Kursor() { f.KursorOczekiwania(false); }
    } kursor(*this);

    const int tryb = trybEdycji();
    if (tryb != TrybEdycji && tryb != TrybDodawania)
        return;

    // With IdZZapytania the insert runs as a query of its own on the same
    // connection; Polecenie keeps its text and parameters.
    std::unique_ptr<TCommand> zapytanie;
    TCommand* cel = Polecenie;
    if (tryb == TrybDodawania && IdZZapytania) {
        zapytanie = std::make_unique<TCommand>(Polecenie->Connection, Polecenie->CommandTimeout);
        cel = zapytanie.get();
    }
    UstawTekstPolecenia(*cel, tryb == TrybEdycji ? UpdateCommand : InsertCommand);
    ApplyChanges(*cel);

    try {
        const qx::db::StatementsMayFail mayFail;
        if (WykonajPolecenie) {
            if (zapytanie) {
                qx::db::Result r = zapytanie->Execute();
                if (!r.eof())
                    UstawIdObiektu(r.value(0).toInt());
            } else {
                Polecenie->Execute();
            }
        }
    } catch (const std::exception& e) {
        zapytanie.reset();
        // No hourglass over the message and the form shown again.
        KursorOczekiwania(false);
        PokazBlad(e);
        const int ponownie = PokazModalnie();
        KursorOczekiwania(true);
        if (ponownie == mrOk) {
            ZapiszZmiany();
        } else {
            Wynik.clear();
            UstawIdObiektu(-1);
        }
    }
    PoZapisie();
}

void RecordEdit::UsunDokumentyDodawania()
{
    // Inside the opener's transaction its rollback takes them.
    TConnection* c = Polecenie ? Polecenie->Connection : nullptr;
    if (!c || c->Physical().inTransaction())
        return;
    try {
        c->Execute(QStringLiteral("delete from RV_DOKUMENT_POWIAZANY where IDTabeli = :typ and IDZapisu = :tymczasowy"),
                   QVariantMap{{QStringLiteral("typ"), RodzajDokumentu},
                               {QStringLiteral("tymczasowy"), -AktualnyUzytkownik.Id}});
    } catch (const std::exception& e) {
        PokazBlad(e);
    }
}

void RecordEdit::PrzypiszDokumentyPowiazane()
{
    using qx::db::sql::isIdentifier;
    TConnection* c = Polecenie ? Polecenie->Connection : nullptr;
    if (!c)
        return;
    qx::db::Result typ = c->Execute(
        QStringLiteral("select Tabela, KolumnaDokumentu, KolumnaID, KolumnaDaty "
                       "from RV_FORMS_BROWS where ID = :id"),
        QVariantMap{{QStringLiteral("id"), RodzajDokumentu}});
    if (typ.eof())
        return;
    const QString tabela = typ.value(0).toString().trimmed();
    const QString kolumnaDokumentu = typ.value(1).toString().trimmed();
    const QString kolumnaId = typ.value(2).toString().trimmed();
    const QVariant kolumnaDaty = typ.value(3);
    const bool zData = !kolumnaDaty.isNull() && !kolumnaDaty.toString().trimmed().isEmpty();
    const QString daty = kolumnaDaty.toString().trimmed();
    if (!isIdentifier(tabela) || !isIdentifier(kolumnaDokumentu) || !isIdentifier(kolumnaId)
        || (zData && !isIdentifier(daty)))
        throw Exception(QStringLiteral("Niepoprawny opis typu dokumentu ")
                        + QString::number(RodzajDokumentu));

    QString sql = QStringLiteral("select ") + kolumnaDokumentu;
    if (zData)
        sql += QStringLiteral(", ") + daty;
    sql += QStringLiteral(" from ") + tabela + QStringLiteral(" where ") + kolumnaId
           + QStringLiteral(" = :id");
    QVariant numer, data;
    {
        qx::db::Result r = c->Execute(sql, QVariantMap{{QStringLiteral("id"), PobierzIdObiektu()}});
        if (!r.eof()) {
            numer = r.value(0);
            if (zData)
                data = r.value(1);
        }
    }

    QString update = QStringLiteral("update RV_DOKUMENT_POWIAZANY set IDZapisu = :id, "
                                    "CechaDokumentu = :cecha");
    QVariantMap params{{QStringLiteral("id"), PobierzIdObiektu()},
                       {QStringLiteral("cecha"), numer.toString()},
                       {QStringLiteral("typ"), RodzajDokumentu},
                       {QStringLiteral("tymczasowy"), -AktualnyUzytkownik.Id}};
    if (zData) {
        update += QStringLiteral(", DataWprowadzenia = :data");
        params.insert(QStringLiteral("data"), data);
    }
    update += QStringLiteral(" where IDTabeli = :typ and (IDZapisu = :tymczasowy or IDZapisu = :id)");
    c->Execute(update, params);
}

} // namespace qx
