// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_config.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"

namespace qx::declarations {

namespace {

using qx::db::Params;

// Types that are filled by the program itself or by the employer's forms.
const QString BezAutora = QStringLiteral("8, 16, 17, 18, 19");

qx::db::Connection& polaczenie()
{
    return DataM->EditConnection.Physical();
}

void przypisano(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
}

QString komu(bool firma)
{
    return QStringLiteral("Przypisano ") + (firma ? QStringLiteral("firmie") : QStringLiteral("udziałowcowi"));
}

void wstawAutora(qx::db::Connection& c, int naglowek, const TAutorDeklaracji& a)
{
    c.exec(QStringLiteral("INSERT INTO RV_AUTOR_DEKLARACJI (ID_NAGLOWKA, ID_TYPU_DEKLARACJI, NAZWISKO, IMIE, TELEFON) "
                          "VALUES (?, ?, ?, ?, ?)"),
           Params(QVariantList{naglowek, a.Typ, a.Nazwisko, a.Imie, a.Telefon}));
}

} // namespace

int NaglowekKonfiguracji()
{
    return KontekstJestFirma() ? AktualnaFirma.Id : AktualnyUdzialowiec.Id;
}

QList<TAutorDeklaracji> AutorzyDeklaracji(bool firma, int naglowek)
{
    QList<TAutorDeklaracji> lista;
    Tex q(QStringLiteral("SELECT T.TYP, T.NAZWA, A.ID_TYPU_DEKLARACJI, A.NAZWISKO, A.IMIE, A.TELEFON "
                         "FROM RV_TYP_DEKLARACJI T LEFT OUTER JOIN RV_AUTOR_DEKLARACJI A "
                         "ON A.ID_TYPU_DEKLARACJI = T.TYP AND A.ID_NAGLOWKA = ? "
                         "WHERE T.OBSLUGIWANA = 1 AND T.TYP NOT IN (")
              + BezAutora + QStringLiteral(") AND T.DOTYCZY IN (?, ?) ORDER BY T.NAZWA"),
          Params(QVariantList{naglowek, firma ? 2 : 1, firma ? 3 : 1}));
    for (; !q.Eof(); q.Next())
        lista.append({q.Field(0).AsInteger(), q.Field(1).AsString(), q.Field(2).IsNull(), q.Field(3).AsString(),
                      q.Field(4).AsString(), q.Field(5).AsString()});
    return lista;
}

QList<TUrzadDeklaracji> UrzedyDeklaracji(bool firma, int naglowek)
{
    QList<TUrzadDeklaracji> lista;
    Tex q(QStringLiteral("SELECT T.TYP, T.NAZWA, R.ID_URZEDU, U.NAZWA FROM RV_TYP_DEKLARACJI T "
                         "LEFT OUTER JOIN RV_URZAD_DEKLARACJI R ON R.ID_TYPU_DEKLARACJI = T.TYP AND R.ID_NAGLOWKA = ? "
                         "LEFT OUTER JOIN URZEDY U ON U.ID_URZEDU = R.ID_URZEDU "
                         "WHERE T.GLOWNA = 1 AND T.OBSLUGIWANA = 1 AND T.DOTYCZY = ? ORDER BY T.NAZWA"),
          Params(QVariantList{naglowek, firma ? 2 : 1}));
    for (; !q.Eof(); q.Next())
        lista.append({q.Field(0).AsInteger(), q.Field(1).AsString(), q.Field(2).AsInteger(), q.Field(3).AsString()});
    return lista;
}

void PrzypiszAutora(bool firma, int naglowek, const TAutorDeklaracji& autor)
{
    SprawdzUprawnienie(QStringLiteral("RV.Konf.KonfDekl.Przyp"));
    {
        qx::db::Connection& c = polaczenie();
        qx::db::Transaction t(c);
        c.exec(QStringLiteral("DELETE FROM RV_AUTOR_DEKLARACJI WHERE ID_TYPU_DEKLARACJI = ? AND ID_NAGLOWKA = ?"),
               Params(QVariantList{autor.Typ, naglowek}));
        if (!autor.Zalogowany)
            wstawAutora(c, naglowek, autor);
    }
    przypisano(komu(firma));
}

void PrzypiszAutoraWszystkim(bool firma, const TAutorDeklaracji& autor)
{
    SprawdzUprawnienie(QStringLiteral("RV.Konf.KonfDekl.PrzypWszystkim"));
    if (!ZadajPytanie(QStringLiteral("Czy na pewno chcesz przypisać tę konfigurację do wszystkich firm ?")))
        return;
    {
        qx::db::Connection& c = polaczenie();
        qx::db::Transaction t(c);
        c.exec(QStringLiteral("DELETE FROM RV_AUTOR_DEKLARACJI WHERE ID_TYPU_DEKLARACJI = ?"),
               Params(QVariantList{autor.Typ}));
        if (!autor.Zalogowany) {
            QList<int> naglowki;
            auto r = c.exec(firma ? QStringLiteral("SELECT ID_FIRMY FROM FIRMA WHERE PELTO = 1 ORDER BY ID_FIRMY")
                                  : QStringLiteral("SELECT ID FROM RV_UDZIALOWIEC ORDER BY ID"));
            for (; !r.eof(); r.next())
                naglowki << r.value(0).toInt();
            for (int n : std::as_const(naglowki))
                wstawAutora(c, n, autor);
        }
    }
    przypisano(QStringLiteral("Przypisano do wszystkich ")
               + (firma ? QStringLiteral("firm") : QStringLiteral("udziałowców")));
}

void PrzypiszUrzad(bool firma, int naglowek, int typ, bool domyslny, int idUrzedu)
{
    SprawdzUprawnienie(QStringLiteral("RV.Konf.KonfDekl.PrzypUS"));
    if (idUrzedu == 0 && !domyslny) {
        PokazUwage(QStringLiteral("Proszę wybrać urząd skarbowy !"));
        return;
    }
    {
        qx::db::Connection& c = polaczenie();
        qx::db::Transaction t(c);
        c.exec(QStringLiteral("DELETE FROM RV_URZAD_DEKLARACJI WHERE ID_TYPU_DEKLARACJI = ? AND ID_NAGLOWKA = ?"),
               Params(QVariantList{typ, naglowek}));
        if (!domyslny)
            c.exec(QStringLiteral("INSERT INTO RV_URZAD_DEKLARACJI (ID_NAGLOWKA, ID_TYPU_DEKLARACJI, ID_URZEDU) "
                                  "VALUES (?, ?, ?)"),
                   Params(QVariantList{naglowek, typ, idUrzedu}));
    }
    przypisano(komu(firma));
}

} // namespace qx::declarations
