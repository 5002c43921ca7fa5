// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/user_card.h"
#include "firms/users_groups.h"
#include "core/messages/emess_out.h"
#include "core/login/password_hash.h"
#include "core/login/user_accounts.h"

namespace qx::firms {

using qx::db::Params;

const QString KomunikatNoweHaslaRozne = QStringLiteral("Wprowadzone nowe hasła nie są identyczne.");
const QString KomunikatDotychczasoweBledne =
    QStringLiteral("Wprowadzone dotychczasowe hasło użytkownika jest nieprawidłowe.");

DaneUzytkownika WczytajUzytkownika(qx::db::Connection& c, int id)
{
    DaneUzytkownika d;
    auto r = c.exec(QStringLiteral("SELECT ID, NAZWA, NAZWISKO, IMIE, STANOWISKO, TELEFON, NIP, PESEL, TYP_EWIDENCJI, "
                                   "KRAJ_KOD, KOD_POCZTOWY, POCZTA, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, ULICA, "
                                   "NR_DOMU, NR_LOKALU, FAX, E_MAIL FROM RV_UZYTKOWNIK WHERE ID = ?"),
                    Params(QVariantList{id}));
    if (r.eof())
        return d;
    auto s = [&](int i) { return r.value(i).toString(); };
    d.Id = r.value(0).toInt();
    d.Nazwa = s(1).trimmed();
    d.Nazwisko = s(2).trimmed();
    d.Imie = s(3).trimmed();
    d.Stanowisko = s(4).trimmed();
    d.Telefon = s(5);
    d.Nip = s(6).trimmed();
    d.Pesel = s(7).trimmed();
    d.TypEwidencji = r.value(8).toInt();
    d.KrajKod = s(9).trimmed();
    d.KodPocztowy = s(10);
    d.Poczta = s(11);
    d.Wojewodztwo = s(12);
    d.Powiat = s(13);
    d.Gmina = s(14);
    d.Miejscowosc = s(15);
    d.Ulica = s(16);
    d.NrDomu = s(17);
    d.NrLokalu = s(18);
    d.Fax = s(19);
    d.EMail = s(20);
    return d;
}

void SprawdzUzytkownika(qx::db::Connection& c, const DaneUzytkownika& d, bool dodawanie,
                        const QString& nazwaWczytana, const QString& haslo, const QString& haslo2)
{
    if (d.Nazwa.isEmpty())
        throw EMessOut(QStringLiteral("Podaj nazwę nowego użytkownika"));
    if (haslo != haslo2)
        throw EMessOut(QStringLiteral("Wprowadzone hasła nie są identyczne"));
    if (dodawanie || d.Nazwa != nazwaWczytana) {
        auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_UZYTKOWNIK WHERE NAZWA = ? AND ID <> ?"),
                        Params(QVariantList{d.Nazwa, dodawanie ? 0 : d.Id}));
        if (r.value(0).toInt() > 0)
            throw EMessOut(QStringLiteral("Podana nazwa użytkownika już istnieje w systemie"));
    }
}

int ZapiszUzytkownika(qx::db::Connection& c, const DaneUzytkownika& d, bool zmienHaslo, const QString& haslo)
{
    const QVariantList wartosci{d.Nazwa,        d.Nazwisko, d.Imie,       d.Telefon,     d.Stanowisko, d.Nip,
                                d.Pesel,        d.KrajKod,  d.KodPocztowy, d.Poczta,     d.Wojewodztwo, d.Powiat,
                                d.Gmina,        d.Miejscowosc, d.Ulica,   d.NrDomu,      d.NrLokalu,   d.Fax,
                                d.EMail,        d.TypEwidencji};
    qx::db::Transaction t(c);
    int id = d.Id;
    if (id == 0) {
        PrzygotujIdentyfikator(c, QStringLiteral("RV_UZYTKOWNIK"));
        auto r = c.exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (NAZWA, NAZWISKO, IMIE, TELEFON, STANOWISKO, NIP, "
                                       "PESEL, KRAJ_KOD, KOD_POCZTOWY, POCZTA, WOJEWODZTWO, POWIAT, GMINA, "
                                       "MIEJSCOWOSC, ULICA, NR_DOMU, NR_LOKALU, FAX, E_MAIL, TYP_EWIDENCJI, AKTYWNY, "
                                       "HOSTPROCESS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, 1, '0') RETURNING ID"),
                        Params(wartosci));
        id = r.value(0).toInt();
    } else {
        QVariantList p = wartosci;
        p.append(id);
        c.exec(QStringLiteral("UPDATE RV_UZYTKOWNIK SET NAZWA = ?, NAZWISKO = ?, IMIE = ?, TELEFON = ?, "
                              "STANOWISKO = ?, NIP = ?, PESEL = ?, KRAJ_KOD = ?, KOD_POCZTOWY = ?, POCZTA = ?, "
                              "WOJEWODZTWO = ?, POWIAT = ?, GMINA = ?, MIEJSCOWOSC = ?, ULICA = ?, NR_DOMU = ?, "
                              "NR_LOKALU = ?, FAX = ?, E_MAIL = ?, TYP_EWIDENCJI = ?, AKTYWNY = 1 WHERE ID = ?"),
               Params(p));
    }
    if (zmienHaslo)
        qx::StorePassword(c, id, haslo);
    t.commit();
    return id;
}

WynikZmianyHasla ZmienWlasneHaslo(qx::db::Connection& c, int idUzytkownika, const QString& dotychczasowe,
                                  const QString& nowe, const QString& nowe2)
{
    // Both tested before either answer, as the dialog reports a mismatch
    // even with a wrong old password.
    const bool stareDobre = qx::IsCorrectPWD(dotychczasowe, qx::ReadStoredPassword(c, idUzytkownika), idUzytkownika);
    if (nowe != nowe2)
        return WynikZmianyHasla::NoweRozne;
    if (!stareDobre)
        return WynikZmianyHasla::DotychczasoweBledne;
    qx::db::Transaction t(c);
    qx::StorePassword(c, idUzytkownika, nowe);
    t.commit();
    return WynikZmianyHasla::Zmienione;
}

} // namespace qx::firms
