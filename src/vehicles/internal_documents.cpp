// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/internal_documents.h"
#include "core/common/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/id_set.h"

namespace qx::vehicles {

using qx::db::Params;

TKontekstPozycjiDW KontekstPozycjiDW;

namespace {

QVariant tekstLubNull(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

} // namespace

QDate DataZParametru24d(const QVariant& numerDnia)
{
    const qint64 n = numerDnia.toLongLong();
    return n > 0 ? QDate(1900, 1, 1).addDays(n) : QDate();
}

int TypZrodla(qx::db::Connection& c, int idZrodla)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(Typ, 0) FROM RV_ZRODLO_DW WHERE ID = ?"),
                    Params(QVariantList{idZrodla}));
    return r.eof() ? 1 : r.value(0).toInt();
}

int StatusWgZrodla(qx::db::Connection& c, int idZrodla)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(Typ, 0) FROM RV_ZRODLO_DW WHERE ID = ?"),
                    Params(QVariantList{idZrodla}));
    const int typ = r.eof() ? 0 : r.value(0).toInt();
    return typ == 3 ? 4 : typ == 10 || typ == 11 ? 2 : 0;
}

QString TekstNaglowkaZrodla(qx::db::Connection& c, int idZrodla)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(EKSTRAOPIS, '') FROM RV_ZRODLO_DW WHERE ID = ?"),
                    Params(QVariantList{idZrodla}));
    return r.eof() ? QStringLiteral("Dowód wewnętrzny") : r.value(0).toString();
}

Currency WartoscPozycji(const PozycjaDowodu& p, int rodzaj)
{
    if (rodzaj != IloscCena)
        return p.Kwota;
    return Currency::multiply(p.Ilosc, p.Kwota, Currency::fromGrosze(1));
}

int DodajPozycje(qx::db::Connection& c, int idDowodu, const PozycjaDowodu& p)
{
    auto n = c.exec(QStringLiteral("SELECT COALESCE(MAX(NR_POZYCJI), 0) + 1 FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                                   "WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
                    Params(QVariantList{idDowodu}));
    const int numer = n.eof() ? 1 : n.value(0).toInt();
    auto r = c.exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, NR_POZYCJI, "
                                   "TEKST, JEDNOSTKA_MIARY, ILOSC, KWOTA, ID_ZAPISU, ID_SRODKA) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                                   "RETURNING ID"),
                    Params(QVariantList{idDowodu, numer, UtnijTekst(p.Tekst, 100),
                                        tekstLubNull(UtnijTekst(p.JednostkaMiary, 10)), qlonglong(p.Ilosc.raw()),
                                        qlonglong(p.Kwota.raw()), p.IdZapisu, p.IdSrodka}));
    return r.eof() ? 0 : r.value(0).toInt();
}

void ZmienPozycje(qx::db::Connection& c, const PozycjaDowodu& p)
{
    c.exec(QStringLiteral("UPDATE RV_POZYCJA_DOWODU_WEWNETRZNEGO SET TEKST = ?, JEDNOSTKA_MIARY = ?, ILOSC = ?, "
                          "KWOTA = ? WHERE ID = ?"),
           Params(QVariantList{UtnijTekst(p.Tekst, 100), tekstLubNull(UtnijTekst(p.JednostkaMiary, 10)),
                               qlonglong(p.Ilosc.raw()), qlonglong(p.Kwota.raw()), p.Id}));
}

QList<PozycjaDowodu> PozycjeDowodu(qx::db::Connection& c, int idDowodu)
{
    auto r = c.exec(QStringLiteral("SELECT ID, COALESCE(TEKST, ''), COALESCE(JEDNOSTKA_MIARY, ''), ILOSC, KWOTA, "
                                   "COALESCE(ID_ZAPISU, 0) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                                   "WHERE ID_DOWODU_WEWNETRZNEGO = ? ORDER BY ID"),
                    Params(QVariantList{idDowodu}));
    QList<PozycjaDowodu> wynik;
    for (; !r.eof(); r.next())
        wynik << PozycjaDowodu{r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(),
                               Currency::fromStored(r.value(3)), Currency::fromStored(r.value(4)), r.value(5).toInt()};
    return wynik;
}

Currency ZapiszPozycjeZKontekstu(qx::db::Connection& c, int idDowodu, TKontekstNowegoDW& kontekst)
{
    qx::db::Transaction t(c);
    // The items numbered on from the document's highest, as DodajPozycje
    // numbers one, written many to a statement (the depreciation's document
    // has one per asset).
    const QList<TPozycjeOpis>& lista = kontekst.MyCreator.ListaOpisow;
    if (!lista.isEmpty()) {
        auto n = c.exec(QStringLiteral("SELECT COALESCE(MAX(NR_POZYCJI), 0) + 1 FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                                       "WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
                        Params(QVariantList{idDowodu}));
        const int pierwszy = n.eof() ? 1 : n.value(0).toInt();
        constexpr int Paczka = 200;
        for (qsizetype i = 0; i < lista.size(); i += Paczka) {
            const qsizetype ile = qMin<qsizetype>(Paczka, lista.size() - i);
            QStringList krotki;
            QVariantList v;
            for (qsizetype j = i; j < i + ile; ++j) {
                const TPozycjeOpis& p = lista[j];
                krotki << QStringLiteral("(?, ?, ?, NULL, 0, ?, ?, ?)");
                v << idDowodu << pierwszy + int(j) << UtnijTekst(UtnijTekst(p.Opis, 99), 100)
                  << qlonglong(p.Kwota.raw()) << p.IdZapisu << p.IdSrodka;
            }
            c.exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, NR_POZYCJI, "
                                  "TEKST, JEDNOSTKA_MIARY, ILOSC, KWOTA, ID_ZAPISU, ID_SRODKA) VALUES ")
                       + krotki.join(u','),
                   Params(v));
        }
    }
    kontekst.MyCreator.ListaOpisow.clear();
    const Currency kwota = PrzeliczKwoteDowodu(c, idDowodu, OpisPozycji);
    t.commit();
    return kwota;
}

void KopiujPozycjeWzoru(qx::db::Connection& c, int idWzoru, int idDowodu)
{
    for (PozycjaDowodu p : PozycjeDowodu(c, idWzoru)) {
        p.IdZapisu = 0;
        DodajPozycje(c, idDowodu, p);
    }
}

Currency PrzeliczKwoteDowodu(qx::db::Connection& c, int idDowodu, int rodzaj)
{
    Currency suma;
    for (const PozycjaDowodu& p : PozycjeDowodu(c, idDowodu))
        suma += WartoscPozycji(p, rodzaj);
    c.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET KWOTA = ? WHERE ID = ?"),
           Params(QVariantList{qlonglong(suma.raw()), idDowodu}));
    return suma;
}

QStringList PozycjeBezZapisow(qx::db::Connection& c, int idDowodu)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(p.TEKST, '') FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO p "
                                   "WHERE p.ID_DOWODU_WEWNETRZNEGO = ? AND COALESCE(p.ID_ZAPISU, 0) <> 0 "
                                   "AND NOT EXISTS (SELECT 1 FROM RV_ZAPIS z WHERE z.ID = p.ID_ZAPISU) ORDER BY p.ID"),
                    Params(QVariantList{idDowodu}));
    QStringList wynik;
    for (; !r.eof(); r.next())
        wynik << r.value(0).toString();
    return wynik;
}

void ZapiszNaglowekDowodu(qx::db::Connection& c, const NaglowekDowodu& n)
{
    const TKontrahentDowodu& k = n.Kontrahent;
    c.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET NUMER = ?, NAZWA = ?, DATA = ?, ID_KONTRAHENTA = ?, "
                          "TYP_KONTRAHENTA = ?, KONTRAHENT_NIP = ?, KONTRAHENT_NAZWA = ?, KONTRAHENT_ADRES = ?, "
                          "RODZAJ = ?, KWOTA_SLOWNIE = ?, OPIS1 = ?, OPIS2 = ?, ID_ZDARZENIA = ?, FLAGA = 0, "
                          "ID_UZYTKOWNIKA = 0, ID_ZRODLA = ?, STATUS = ? WHERE ID = ?"),
           Params(QVariantList{n.Numer.trimmed(), UtnijTekst(n.Nazwa.trimmed(), 20),
                               n.Data.isValid() ? QVariant(n.Data) : QVariant(),
                               k.Id != 0 ? QVariant(k.Id) : QVariant(),
                               k.Rodzaj.isEmpty() ? QStringLiteral("K") : k.Rodzaj.left(1), k.NIP, k.Nazwa,
                               k.Adres.left(60), n.Rodzaj == IloscCena ? 1 : 2, n.KwotaSlownie ? 1 : 0,
                               UtnijTekst(n.Opis1, 120), UtnijTekst(n.Opis2, 180), n.IdZdarzenia, n.IdZrodla,
                               StatusWgZrodla(c, n.IdZrodla) | n.Status, n.Id}));
    PrzeliczKwoteDowodu(c, n.Id, n.Rodzaj);
}

void UsunDowod(qx::db::Connection& c, int idDowodu)
{
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
           Params(QVariantList{idDowodu}));
    c.exec(QStringLiteral("DELETE FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), Params(QVariantList{idDowodu}));
    t.commit();
}

QList<int> ZapisyDowodu(qx::db::Connection& c, int idDowodu)
{
    auto r = c.exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDDWROZLICZAJACEGO = ? ORDER BY ID"),
                    Params(QVariantList{idDowodu}));
    QList<int> wynik;
    for (; !r.eof(); r.next())
        wynik << r.value(0).toInt();
    return wynik;
}

} // namespace qx::vehicles

namespace qx::vehicles {

namespace {

QList<qint64> liczby(qx::db::Result r)
{
    QList<qint64> wynik;
    for (; !r.eof(); r.next())
        wynik << r.value(0).toLongLong();
    return wynik;
}

} // namespace

QString NumerZapisuDowodu(qx::db::Connection& c, int idDowodu)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(NR_DOKUMENTU, '') FROM RV_ZAPIS WHERE IDDWROZLICZAJACEGO = ? "
                                   "ORDER BY ID"),
                    Params(QVariantList{idDowodu}));
    return r.eof() ? QString() : r.value(0).toString().trimmed();
}

QStringList NumeryZapisowDowodow(qx::db::Connection& c, const QList<qint64>& ids)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(NR_DOKUMENTU, '') FROM RV_ZAPIS WHERE IDDWROZLICZAJACEGO IN ")
                        + qx::db::ZbiorIdentyfikatorow(c.engine()) + QStringLiteral(" ORDER BY ID"),
                    Params(QVariantList{qx::db::WartoscZbioru(c.engine(), ids)}));
    QStringList wynik;
    for (; !r.eof(); r.next())
        wynik << r.value(0).toString().trimmed();
    return wynik;
}

bool JestDowodAmortyzacji(qx::db::Connection& c, const QList<qint64>& ids)
{
    return !c.exec(QStringLiteral("SELECT 1 FROM RV_DOWOD_WEWNETRZNY WHERE (STATUS / 4) % 2 = 1 AND ID IN ")
                       + qx::db::ZbiorIdentyfikatorow(c.engine()),
                   Params(QVariantList{qx::db::WartoscZbioru(c.engine(), ids)}))
                .eof();
}

QList<qint64> ZapisyKsiegujaceDowodow(qx::db::Connection& c, const QList<qint64>& ids)
{
    const QString zbior = qx::db::ZbiorIdentyfikatorow(c.engine());
    const QVariant wartosc = qx::db::WartoscZbioru(c.engine(), ids);
    return liczby(c.exec(
        QStringLiteral("SELECT z.ID FROM RV_ZAPIS z JOIN RV_DOWOD_WEWNETRZNY d ON COALESCE(d.ID_KONTRAHENTA, 0) = "
                       "COALESCE(z.ID_KONTRAHENTA, 0) AND d.TYP_KONTRAHENTA = z.TYP_KONTRAHENTA AND z.NR_DOKUMENTU = "
                       "d.NUMER AND d.ZAKSIEGOWANY = 1 WHERE d.ID IN ")
            + zbior
            + QStringLiteral(" AND TRIM(z.NR_DOKUMENTU) <> '' UNION ALL SELECT ID FROM RV_ZAPIS WHERE "
                             "IDDWROZLICZAJACEGO IN ")
            + zbior,
        Params(QVariantList{wartosc, wartosc})));
}

QString ZrodloListyDowodow()
{
    return QStringLiteral(
        "select rv_dowod_wewnetrzny.id, data, RV_DOWOD_WEWNETRZNY.nazwa NazwaDowodu, numer, kontrahent_nazwa, kwota, "
        "zaksiegowany, RV_zrodlo_DW.nazwa ZrDW, OPIS1, OPIS2 from rv_dowod_wewnetrzny");
}

QString ZlaczenieListyDowodow()
{
    return QStringLiteral("left outer join RV_zrodlo_DW on RV_zrodlo_DW.ID = RV_DOWOD_WEWNETRZNY.ID_ZRODLA");
}

QString FiltrListyDowodow()
{
    return QStringLiteral("RV_DOWOD_WEWNETRZNY.id_firmy = :firmaDowodow");
}

Currency SumaDowodow(qx::db::Connection& c, const QString& warunek, const QVariantMap& parametry,
                     const QString& join)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT COALESCE(SUM(RV_DOWOD_WEWNETRZNY.KWOTA), 0) FROM RV_DOWOD_WEWNETRZNY ")
                            + ZlaczenieListyDowodow() + u' ' + join + u' ' + (warunek.isEmpty() ? QString() : QStringLiteral("WHERE ") + warunek),
                        parametry);
        return r.eof() ? Currency() : Currency::fromStored(r.value(0));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace qx::vehicles
