// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/contractor_card.h"
#include "core/common/validators.h"
#include "core/data/connection.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries/offices.h"
#include "framework/filters/typed_conditions.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <QHash>
#include <QSet>
#include <map>

namespace qx::dictionaries {

TOstatniKontrahent OstatniKontrahent;

QString ZapisKontrahenta()
{
    return QStringLiteral(
        "update KONTRAHENT set ID_RACHUNKU = :parID_RACHUNKU, NAZWA = :parNazwa, NAZWA_PELNA = :parNazwa_Pelna, "
        "NIP = :parNip, PESEL = :parPESEL, REGON = :parREGON, UWAGI = :parUwagi, NIPL = :parNIPL, "
        "SYM_KRAJU = :parSYM_KRAJU, KOD_POCZTOWY = :parKod_Pocztowy, MIEJSCOWOSC = :parMIEJSCOWOSC, "
        "ULICA_LOKAL = :parUlica_Lokal, WOJEWODZTWO = :Wojewodztwo, KONTRAHENTUE = :KontrahentUE, "
        "ODBIORCA = :parODBIORCA, DOSTAWCA = :parDOSTAWCA, PLATNIK_VAT = :parPLATNIK_VAT, "
        "RV_PLATNIK_VAT = :parRV_PLATNIK_VAT, VAT_CZYNNY = :parVAT_CZYNNY, ADRES_WWW = :parADRES_WWW, "
        "ADRES_EMAIL = :parAdres_Email, SYM_KRAJU_KOR = :parSYM_KRAJU_Kor, "
        "KOD_POCZTOWY_KOR = :parKod_Pocztowy_KOR, MIEJSCOWOSC_KOR = :parMIEJSCOWOSC_KOR, "
        "ULICA_LOKAL_KOR = :parUlica_Lokal_KOR, WOJEWODZTWO_KOR = :Wojewodztwo_Kor, "
        "RV_ID_ZDARZENIA = :rv_id_zdarzenia, INCYDENTALNY = :incydentalny, WYROZNIK = :wyroznik, "
        "TELEFON_FIRMOWY = :parTelefon_firmowy, DOSTEPNY_W_B2B = :DOSTEPNY_W_B2B, "
        "RV_DATAWERYFUE = :RV_DataWeryfUE\n"
        "where ID_Kontrahenta = :ParID");
}

QString NipBezKresek(const QString& nip)
{
    QString n = nip;
    n.remove(u'-');
    return n;
}

QString CyfryNip(const QString& nip)
{
    return TylkoCyfry(nip);
}

QString NazwaPelnaDoZapisu(const QString& nazwa)
{
    return NazwaUrzeduDoZapisu(nazwa); // line breaks become spaces, as in an office's name
}

QString NipZRodzajem(bool podlegaNip, const QString& numer)
{
    if (numer.trimmed().isEmpty())
        return {};
    return (podlegaNip ? QStringLiteral("N:") : QStringLiteral("P:")) + numer.trimmed();
}

QString AdresJednymWierszem(const QString& kod, const QString& miejscowosc, const QString& ulica)
{
    return kod.trimmed() + u' ' + miejscowosc.trimmed() + QStringLiteral(", ") + ulica.trimmed();
}

QString KomunikatDublowaniaNazw()
{
    return QStringLiteral("Operacja nie może być wykonana ze względu na możliwość zdublowania nazwy kontrahenta "
                          "w obrębie niektórych firmy. Kliknij OK, żeby zobaczyć listę tych firm i kontrahentów.");
}

QString PytanieNiepoprawnyNip()
{
    return QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?");
}

std::optional<NiezgodnoscKontrahenta> SprawdzKontrahenta(const KontrahentDoSprawdzenia& k,
                                                         const std::function<bool()>& dublowanieOk,
                                                         const std::function<bool(const QString&)>& zapisacMimoNip)
{
    using Z = ZakladkaKontrahenta;
    // Emptiness is the text as typed: a name of blanks passes.
    if (k.NazwaKrotka.isEmpty())
        return NiezgodnoscKontrahenta{1, Z::Dane, QStringLiteral("ENazwaKrotka"),
                                      QStringLiteral("Proszę wpisać nazwę skróconą !")};
    if (!k.Email.isEmpty() && !SprawdzEmail(k.Email))
        return NiezgodnoscKontrahenta{2, Z::DaneAdres, QStringLiteral("EEMail"),
                                      QStringLiteral("Niepoprawny adres e-mail!")};
    if (k.OknoZmianOtwarte && dublowanieOk && !dublowanieOk())
        return NiezgodnoscKontrahenta{3, Z::Brak, QString(), QString()};
    if (k.NazwaPelna.isEmpty())
        return NiezgodnoscKontrahenta{4, Z::Dane, QStringLiteral("ENazwaPelna"),
                                      QStringLiteral("Proszę wpisać nazwę pełną !")};
    if (k.PodlegaNip && k.Nip.isEmpty())
        return NiezgodnoscKontrahenta{5, Z::Dane, QStringLiteral("ENip"), QStringLiteral("Proszę wpisać numer NIP !")};
    if (!k.Odbiorca && !k.Dostawca)
        return NiezgodnoscKontrahenta{6, Z::Dane, QStringLiteral("COdbiorca"),
                                      QStringLiteral("Kontrahent musi być odbiorcą lub dostawcą !")};
    // An active VAT payer's invoices carry its NIP, so it is checked even when
    // the contractor is identified by PESEL.
    if ((k.PodlegaNip || k.CzynnyPodatnikVat) && !SprawdzNIP(k.Nip) && k.Kraj.compare(QStringLiteral("Polska"), Qt::CaseInsensitive) == 0
        && !(zapisacMimoNip && zapisacMimoNip(PytanieNiepoprawnyNip())))
        return NiezgodnoscKontrahenta{7, Z::Dane, QStringLiteral("ENip"), QString()};
    return std::nullopt;
}

QString WartoscZnacznika(const QString& odpowiedz, const QString& znacznik)
{
    const QString otwarcie = u'<' + znacznik + u'>';
    const QString zamkniecie = QStringLiteral("</") + znacznik + u'>';
    const qsizetype p = odpowiedz.indexOf(otwarcie, 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    const qsizetype poczatek = p + otwarcie.size();
    const qsizetype k = odpowiedz.indexOf(zamkniecie, poczatek, Qt::CaseInsensitive);
    if (k < 0)
        return {};
    return odpowiedz.mid(poczatek, k - poczatek);
}

std::optional<DaneZRejestru> DaneOdpowiedziRejestru(const QString& odpowiedz)
{
    if (!odpowiedz.contains(QStringLiteral("<REGON>"), Qt::CaseInsensitive))
        return std::nullopt;
    DaneZRejestru d;
    d.Regon = WartoscZnacznika(odpowiedz, QStringLiteral("REGON"));
    d.Nip = WartoscZnacznika(odpowiedz, QStringLiteral("NIP"));
    d.Nazwa = WartoscZnacznika(odpowiedz, QStringLiteral("NAZWA"));
    d.Wojewodztwo = WartoscZnacznika(odpowiedz, QStringLiteral("WOJEWODZTWO"));
    d.Miasto = WartoscZnacznika(odpowiedz, QStringLiteral("MIASTO"));
    d.Ulica = WartoscZnacznika(odpowiedz, QStringLiteral("ULICA"));
    d.KodPocztowy = WartoscZnacznika(odpowiedz, QStringLiteral("KOD_POCZTOWY"));
    return d;
}

QString KomunikatOdpowiedziRejestru(const QString& odpowiedz)
{
    const QString m = WartoscZnacznika(odpowiedz, QStringLiteral("KOMUNIKAT"));
    return m.compare(QStringLiteral("EXIT"), Qt::CaseInsensitive) == 0 ? QString() : m;
}

const std::vector<PoleZmianyGrupowej>& PolaZmianyGrupowej()
{
    static const std::vector<PoleZmianyGrupowej> pola{
        {QStringLiteral("cbNazwaPelna"), QStringLiteral("Nazwa pełna"), {QStringLiteral("NAZWA_PELNA")}},
        {QStringLiteral("cbNazwa"), QStringLiteral("Nazwa skrócona"), {QStringLiteral("NAZWA")}},
        {QStringLiteral("cbNIP"), QStringLiteral("NIP"), {QStringLiteral("NIP"), QStringLiteral("NIPL")}},
        {QStringLiteral("cbREGON"), QStringLiteral("REGON"), {QStringLiteral("REGON")}},
        {QStringLiteral("cbPESEL"), QStringLiteral("PESEL"), {QStringLiteral("PESEL")}},
        {QStringLiteral("cbUwagi"), QStringLiteral("Uwagi"), {QStringLiteral("UWAGI")}},
        {QStringLiteral("cbKraj"), QStringLiteral("Symbol kraju"), {QStringLiteral("SYM_KRAJU")}},
        {QStringLiteral("cbKod"), QStringLiteral("Kod pocztowy"), {QStringLiteral("KOD_POCZTOWY")}},
        {QStringLiteral("cbWojewodztwo"), QStringLiteral("Województwo"), {QStringLiteral("WOJEWODZTWO")}},
        {QStringLiteral("cbMiejscowosc"), QStringLiteral("Miejscowość"), {QStringLiteral("MIEJSCOWOSC")}},
        {QStringLiteral("cbUlicaLokal"), QStringLiteral("Ulica i lokal"), {QStringLiteral("ULICA_LOKAL")}},
        {QStringLiteral("cbKrajKor"), QStringLiteral("Symbol kraju"), {QStringLiteral("SYM_KRAJU_KOR")}},
        {QStringLiteral("cbKodKor"), QStringLiteral("Kod pocztowy"), {QStringLiteral("KOD_POCZTOWY_KOR")}},
        {QStringLiteral("cbWojewodztwoKor"), QStringLiteral("Województwo"), {QStringLiteral("WOJEWODZTWO_KOR")}},
        {QStringLiteral("cbMiejscowoscKor"), QStringLiteral("Miejscowość"), {QStringLiteral("MIEJSCOWOSC_KOR")}},
        {QStringLiteral("cbUlicaLokalKor"), QStringLiteral("Ulica i lokal"), {QStringLiteral("ULICA_LOKAL_KOR")}},
        {QStringLiteral("cbOdbiorca"), QStringLiteral("Odbiorca "), {QStringLiteral("ODBIORCA")}, true},
        {QStringLiteral("cbDostawca"), QStringLiteral("Dostawca"), {QStringLiteral("DOSTAWCA")}, true},
        {QStringLiteral("cbIncydentalny"), QStringLiteral("Incydentalny"), {QStringLiteral("INCYDENTALNY")}, true},
        {QStringLiteral("cbPlatnikVAT"), QStringLiteral("Podlega ew. NIP"), {QStringLiteral("PLATNIK_VAT")}, true},
        {QStringLiteral("cbKontrahentUE"), QStringLiteral("Kontrahent UE"), {QStringLiteral("KONTRAHENTUE")}, true},
        {QStringLiteral("cbWWW"), QStringLiteral("Adres www"), {QStringLiteral("ADRES_WWW")}},
        {QStringLiteral("cMail"), QStringLiteral("Adres e-mail"), {QStringLiteral("ADRES_EMAIL")}},
        {QStringLiteral("cbWyroznik"), QStringLiteral("Wyróżnik"), {QStringLiteral("WYROZNIK")}},
    };
    return pola;
}

ZmianaWInnychFirmach PrzygotujZmianeGrupowa(const QStringList& zaznaczonePola, const QVariantMap& wartosci,
                                            const QList<int>& idKontrahentow, int idWlasny)
{
    ZmianaWInnychFirmach z;
    QStringList przypisania;
    for (const PoleZmianyGrupowej& p : PolaZmianyGrupowej()) {
        if (!zaznaczonePola.contains(p.Nazwa))
            continue;
        for (const QString& k : p.Kolumny) {
            przypisania << k + QStringLiteral(" = :z_") + k;
            QVariant v = wartosci.value(k);
            if (k == QLatin1String("NIPL"))
                v = CyfryNip(wartosci.value(QStringLiteral("NIP")).toString());
            else if (p.Flaga)
                v = v.toBool() ? 1 : 0;
            z.Parametry.insert(QStringLiteral("z_") + k, v);
        }
    }
    if (przypisania.isEmpty())
        return z;
    QStringList id{QStringLiteral("-1")};
    for (int k : idKontrahentow)
        id << QString::number(k);
    z.Sql = QStringLiteral("update KONTRAHENT set ") + przypisania.join(QStringLiteral(", "))
            + QStringLiteral(" where ID_KONTRAHENTA in (") + id.join(u',')
            + QStringLiteral(") and ID_KONTRAHENTA <> :z_wlasny");
    z.Parametry.insert(QStringLiteral("z_wlasny"), idWlasny);
    return z;
}

const QStringList& KolumnyWersji()
{
    static const QStringList k{
        QStringLiteral("NAZWA"),           QStringLiteral("REGON"),           QStringLiteral("PESEL"),
        QStringLiteral("SYM_KRAJU"),       QStringLiteral("WOJEWODZTWO"),     QStringLiteral("KOD_POCZTOWY"),
        QStringLiteral("MIEJSCOWOSC"),     QStringLiteral("ULICA_LOKAL"),     QStringLiteral("SYM_KRAJU_KOR"),
        QStringLiteral("WOJEWODZTWO_KOR"), QStringLiteral("KOD_POCZTOWY_KOR"), QStringLiteral("MIEJSCOWOSC_KOR"),
        QStringLiteral("ULICA_LOKAL_KOR"), QStringLiteral("KONTRAHENTUE"),    QStringLiteral("ODBIORCA"),
        QStringLiteral("DOSTAWCA"),        QStringLiteral("PLATNIK_VAT"),     QStringLiteral("ADRES_WWW"),
        QStringLiteral("ADRES_EMAIL")};
    return k;
}

namespace {

using qx::db::Connection;
using qx::db::DbError;
using qx::db::ErrorKind;
using qx::db::Result;

constexpr int PierwszaFlaga = 13;   // KONTRAHENTUE in KolumnyWersji
constexpr int OstatniaFlaga = 16;   // PLATNIK_VAT

// A LIKE pattern that holds every NIP whose digits are these (the digits
// decide afterwards): "%1%2%3...%".
QString WzorCyfr(const QString& cyfry)
{
    QString w = QStringLiteral("%");
    for (QChar c : cyfry)
        w += c + QStringLiteral("%");
    return w;
}

QString tekst(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

QString argumentTekstu(const QVariantList& a, int i)
{
    return i < a.size() ? tekst(a[i]) : QString();
}

qlonglong argumentLiczby(const QString& procedura, const QVariantList& a, int i)
{
    bool ok = false;
    const qlonglong n = i < a.size() ? a[i].toString().trimmed().toLongLong(&ok) : 0;
    if (!ok)
        throw DbError(ErrorKind::Syntax, QStringLiteral("Procedura ") + procedura
                                             + QStringLiteral(": argument nie jest liczbą całkowitą."));
    return n;
}

Result listaKontrahentow(Connection& c, const QVariantList& a)
{
    const QString cyfry = CyfryNip(argumentTekstu(a, 0)).left(20);
    QStringList kolumny{QStringLiteral("TYP"), QStringLiteral("ID_FIRMY"), QStringLiteral("ID_KONTRAHENTA"),
                        QStringLiteral("NAZWA_PELNA")};
    kolumny += KolumnyWersji();
    if (cyfry.isEmpty())
        return Result::fromRows(kolumny, {});
    QStringList pola;
    for (const QString& k : KolumnyWersji())
        pola << QStringLiteral("k.") + k;
    Result r = c.exec(QStringLiteral("select k.ID_FIRMY, k.ID_KONTRAHENTA, k.NIPL, k.NAZWA_PELNA, f.NAZWA, ")
                          + pola.join(QStringLiteral(", "))
                          + QStringLiteral(" from KONTRAHENT k left join FIRMA f on f.ID_FIRMY = k.ID_FIRMY"
                                           " where k.NIPL like :wzor"),
                      QVariantMap{{QStringLiteral("wzor"), WzorCyfr(cyfry)}});
    struct Wystapienie {
        QString firma;
        QVariantList wiersz;
    };
    // Versions by their shown values, in the order of the full name.
    std::map<QStringList, std::vector<Wystapienie>> wersje;
    for (; !r.eof(); r.next()) {
        if (CyfryNip(tekst(r.value(2))) != cyfry)
            continue;
        QStringList klucz{tekst(r.value(3))};
        for (int i = 0; i < KolumnyWersji().size(); ++i) {
            const QVariant v = r.value(5 + i);
            klucz << (i >= PierwszaFlaga && i <= OstatniaFlaga
                          ? (!v.isNull() && v.toInt() != 0 ? QStringLiteral("TAK") : QStringLiteral("NIE"))
                          : tekst(v));
        }
        QVariantList wiersz{1, r.value(0).toInt(), r.value(1).toInt(), tekst(r.value(4))};
        for (int i = 1; i < 14; ++i)
            wiersz << klucz[i];
        while (wiersz.size() < kolumny.size())
            wiersz << QVariant();
        wersje[klucz].push_back({tekst(r.value(4)), wiersz});
    }
    std::vector<QVariantList> wynik;
    for (auto& [klucz, wystapienia] : wersje) {
        QVariantList w{0, QVariant(), QVariant()};
        for (const QString& t : klucz)
            w << t;
        wynik.push_back(w);
        std::stable_sort(wystapienia.begin(), wystapienia.end(),
                         [](const Wystapienie& x, const Wystapienie& y) { return x.firma < y.firma; });
        for (const Wystapienie& o : wystapienia)
            wynik.push_back(o.wiersz);
    }
    return Result::fromRows(kolumny, std::move(wynik));
}

// The contractors' next number, above every number in the table, as the
// placeholder rows take theirs.
qlonglong nowyIdKontrahenta(Connection& c)
{
    return qx::schema::nextNumberAboveTable(c, TypKontrahenta, QStringLiteral("KONTRAHENT"),
                                            QStringLiteral("ID_KONTRAHENTA"));
}

// The columns an imported contractor takes from its source; its accounts,
// contacts and default event belong to the source firm.
const QStringList& KolumnyImportu()
{
    static const QStringList k{
        QStringLiteral("NAZWA"), QStringLiteral("NAZWA_PELNA"), QStringLiteral("NIP"), QStringLiteral("NIPL"),
        QStringLiteral("PESEL"), QStringLiteral("REGON"), QStringLiteral("UWAGI"), QStringLiteral("SYM_KRAJU"),
        QStringLiteral("KOD_POCZTOWY"), QStringLiteral("MIEJSCOWOSC"), QStringLiteral("ULICA_LOKAL"),
        QStringLiteral("WOJEWODZTWO"), QStringLiteral("SYM_KRAJU_KOR"), QStringLiteral("KOD_POCZTOWY_KOR"),
        QStringLiteral("MIEJSCOWOSC_KOR"), QStringLiteral("ULICA_LOKAL_KOR"), QStringLiteral("WOJEWODZTWO_KOR"),
        QStringLiteral("ODBIORCA"), QStringLiteral("DOSTAWCA"), QStringLiteral("PLATNIK_VAT"),
        QStringLiteral("RV_PLATNIK_VAT"), QStringLiteral("VAT_CZYNNY"), QStringLiteral("KONTRAHENTUE"),
        QStringLiteral("RV_DATAWERYFUE"), QStringLiteral("INCYDENTALNY"), QStringLiteral("WYROZNIK"),
        QStringLiteral("TELEFON_FIRMOWY"), QStringLiteral("ADRES_WWW"), QStringLiteral("ADRES_EMAIL"),
        QStringLiteral("DOSTEPNY_W_B2B")};
    return k;
}

// (database, contractor, target firm) -> one row: the contractor of the
// target firm and 1 when it was made now, 0 when it existed.
Result resolveImport(Connection& c, const QVariantList& a)
{
    const QString nazwa = QStringLiteral("RV_ResolveImportKontrahent");
    const qlonglong zrodlo = argumentLiczby(nazwa, a, 1);
    const qlonglong firma = argumentLiczby(nazwa, a, 2);
    const QStringList kolumny{QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("NOWY")};
    Result r = c.exec(QStringLiteral("select ") + KolumnyImportu().join(QStringLiteral(", "))
                          + QStringLiteral(" from KONTRAHENT where ID_KONTRAHENTA = :id"),
                      QVariantMap{{QStringLiteral("id"), zrodlo}});
    if (r.eof())
        return Result::fromRows(kolumny, {});
    QVariantMap wartosci;
    for (int i = 0; i < KolumnyImportu().size(); ++i)
        wartosci.insert(KolumnyImportu()[i], r.value(i));
    r = Result();
    const auto [id, nowy] = RozwiazKontrahentaImportu(c, wartosci, firma);
    return Result::fromRows(kolumny, {{id, nowy ? 1 : 0}});
}

} // namespace

std::pair<qlonglong, bool> RozwiazKontrahentaImportu(Connection& c, const QVariantMap& wartosci, qlonglong firma)
{
    const QString cyfry = CyfryNip(tekst(wartosci.value(QStringLiteral("NIPL"))));
    if (!cyfry.isEmpty()) {
        Result t = c.exec(QStringLiteral("select ID_KONTRAHENTA, NIPL from KONTRAHENT where ID_FIRMY = :f"
                                         " and NIPL like :wzor order by ID_KONTRAHENTA"),
                          QVariantMap{{QStringLiteral("f"), firma}, {QStringLiteral("wzor"), WzorCyfr(cyfry)}});
        for (; !t.eof(); t.next())
            if (CyfryNip(tekst(t.value(1))) == cyfry)
                return {t.value(0).toLongLong(), false};
    } else {
        Result t = c.exec(QStringLiteral("select ID_KONTRAHENTA from KONTRAHENT where ID_FIRMY = :f and NAZWA = :n"
                                         " order by ID_KONTRAHENTA"),
                          QVariantMap{{QStringLiteral("f"), firma}, {QStringLiteral("n"), wartosci.value(QStringLiteral("NAZWA"))}});
        if (!t.eof())
            return {t.value(0).toLongLong(), false};
    }
    const qlonglong id = nowyIdKontrahenta(c);
    // Columns not given keep their defaults.
    QStringList kolumny, miejsca;
    QVariantMap p{{QStringLiteral("qid"), id}, {QStringLiteral("qfirma"), firma}};
    for (const QString& k : KolumnyImportu())
        if (wartosci.contains(k)) {
            kolumny << k;
            miejsca << u':' + k;
            p.insert(k, wartosci.value(k));
        }
    c.exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY") + (kolumny.isEmpty() ? QString() : QStringLiteral(", "))
               + kolumny.join(QStringLiteral(", ")) + QStringLiteral(") values (:qid, :qfirma")
               + (miejsca.isEmpty() ? QString() : QStringLiteral(", ")) + miejsca.join(QStringLiteral(", ")) + u')',
           p);
    return {id, true};
}

void registerContractorProcedures()
{
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_ListaKontrahentow"), listaKontrahentow);
    r.add(QStringLiteral("RV_ResolveImportKontrahent"), resolveImport);
}

QList<int> ListaWybranychKontrahentow(const std::vector<WystapienieKontrahenta>& wystapienia, int idAktualnejFirmy)
{
    QList<int> id{-1};
    for (const WystapienieKontrahenta& w : wystapienia)
        if (w.Zaznaczone && w.IdFirmy != idAktualnejFirmy)
            id << w.IdKontrahenta;
    return id;
}

QString SprawdzDublowanieNazw(qx::db::Connection& c, const QList<int>& wybrani, const QString& nipKarty, int idWlasny)
{
    const QString cyfry = CyfryNip(nipKarty);
    QSet<int> id(wybrani.begin(), wybrani.end());
    id.remove(-1);
    id.remove(idWlasny);
    if (id.isEmpty() || cyfry.isEmpty())
        return {};
    QStringList lista;
    for (int k : id)
        lista << QString::number(k);
    Result r = c.exec(QStringLiteral("select f.NAZWA, k.NAZWA, k.NIP, k.NIPL, k.ID_FIRMY from KONTRAHENT k"
                                     " left join FIRMA f on f.ID_FIRMY = k.ID_FIRMY where k.ID_KONTRAHENTA in (")
                      + lista.join(u',') + QStringLiteral(") order by f.NAZWA, k.NAZWA, k.ID_KONTRAHENTA"));
    struct W {
        QString firma, nazwa;
        int idFirmy;
    };
    std::vector<W> wiersze;
    QHash<int, int> wFirmie;
    for (; !r.eof(); r.next()) {
        if (CyfryNip(tekst(r.value(3))) != cyfry)
            continue;
        wiersze.push_back({tekst(r.value(0)), tekst(r.value(1)), r.value(4).toInt()});
        ++wFirmie[r.value(4).toInt()];
    }
    QStringList linie{QStringLiteral("Lista firm, w których zmiana nazwy nie jest możliwa do przeprowadzenia "),
                      QStringLiteral("ze względu na możliwość zdublowania nazwy kontrahenta w obrębie firmy: "),
                      QString(72, u'=')};
    bool jest = false;
    QString poprzednia;
    int numer = 0;
    for (const W& w : wiersze) {
        if (wFirmie.value(w.idFirmy) < 2)
            continue;
        if (!jest || w.firma != poprzednia) {
            linie << QString() << QStringLiteral("Firma ") + w.firma;
            poprzednia = w.firma;
            numer = 0;
        }
        jest = true;
        linie << QString::number(++numer) + QStringLiteral(". ") + w.nazwa;
    }
    return jest ? linie.join(u'\n') : QString();
}

QString KomunikatImportu(int wybranych, int zaimportowanych)
{
    if (zaimportowanych >= wybranych)
        return {};
    if (zaimportowanych > 0)
        return QStringLiteral("Liczba kontrahentów zaimportowanych : ") + QString::number(zaimportowanych)
               + QStringLiteral("\nReszta nie została zaimportowana, bo już istnieją w tej firmie");
    if (wybranych == 1)
        return QStringLiteral("Ten kontrahent już istnieje w tej firmie !");
    return QStringLiteral("Wszyscy wybrani kontrahenci już istnieją w tej firmie !");
}

QString DodanieKontaktu()
{
    return QStringLiteral("insert into KONTAKT (ID_KONTRAHENTA, NAZWISKO, IMIE, TYTUL, STANOWISKO, TEL, TEL_KOM, FAX, "
                          "E_MAIL, UWAGI, DOMYSLNY) values (:ID_KONTRAHENTA, :Nazwisko, :Imie, :Tytul, :Stanowisko, "
                          ":Tel, :Tel_kom, :Fax, :E_Mail, :Uwagi, :DOMYSLNY) returning ID_KONTAKTU");
}

QString ZmianaKontaktu()
{
    return QStringLiteral("update KONTAKT set NAZWISKO = :Nazwisko, IMIE = :Imie, TYTUL = :Tytul, "
                          "STANOWISKO = :Stanowisko, TEL = :Tel, TEL_KOM = :Tel_kom, FAX = :Fax, E_MAIL = :E_Mail, "
                          "UWAGI = :Uwagi where ID_KONTAKTU = :id_kontaktu");
}

bool CzyPierwszyDomyslny(qx::db::Connection& c, int idKontrahenta)
{
    return c.exec(QStringLiteral("select ID_KONTAKTU from KONTAKT where ID_KONTRAHENTA = :k and DOMYSLNY = 1 limit 1"),
                  QVariantMap{{QStringLiteral("k"), idKontrahenta}})
        .eof();
}

void UstawDomyslnyKontakt(qx::db::Connection& c, int idKontrahenta, int idKontaktu)
{
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("update KONTAKT set DOMYSLNY = 0 where DOMYSLNY = 1 and ID_KONTRAHENTA = :k"),
           QVariantMap{{QStringLiteral("k"), idKontrahenta}});
    c.exec(QStringLiteral("update KONTAKT set DOMYSLNY = 1 where ID_KONTAKTU = :id"),
           QVariantMap{{QStringLiteral("id"), idKontaktu}});
}

} // namespace qx::dictionaries

namespace qx::dictionaries {

std::optional<qlonglong> ImportujKontrahenta(qx::db::Connection& c, const QString& baza, qlonglong idKontrahenta,
                                             int idFirmy)
{
    qx::db::Result r = c.exec(QStringLiteral("exec RV_ResolveImportKontrahent :baza, :id, :firma"),
                              QVariantMap{{QStringLiteral("baza"), baza},
                                          {QStringLiteral("id"), idKontrahenta},
                                          {QStringLiteral("firma"), idFirmy}});
    if (r.eof() || r.value(1).toInt() == 0)
        return std::nullopt;
    return r.value(0).toLongLong();
}

QString ListaLiczb(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (!t.startsWith(u'(') || !t.endsWith(u')'))
        return {};
    QStringList liczby;
    for (const QString& s : t.mid(1, t.size() - 2).split(u',')) {
        bool ok = false;
        const qlonglong n = s.trimmed().toLongLong(&ok);
        if (!ok)
            return {};
        liczby << QString::number(n);
    }
    return u'(' + liczby.join(u',') + u')';
}

} // namespace qx::dictionaries

namespace qx::dictionaries {

QString ZrodloListyKontrahentow()
{
    return QStringLiteral(
        "select id_kontrahenta, nazwa, nazwa_pelna, miejscowosc, ulica_lokal, case coalesce(RV_NIPL, '') when '' then '' "
        "else case coalesce(PLATNIK_VAT, 0) when 0 then 'P' else 'N' end end Typ, RV_NIPL, ADRES_EMAIL, WYROZNIK, NIP "
        "from RV_V_KONTRAHENT");
}

QString ZrodloSzybkiegoWyboru()
{
    return QStringLiteral(
        "select id_kontrahenta, RV_NIPL, nazwa_pelna, kod_pocztowy, miejscowosc, ulica_lokal, rv_id_zdarzenia, "
        "kontrahentUE, case PLATNIK_VAT when 1 then 'N:' else 'P:' end TypNrIP from RV_V_KONTRAHENT");
}

bool JestKontrahentNaPoczatek(TConnection& c, int idFirmy, bool poNip, const QString& klucz)
{
    // Compared as the list locates, without regard to case: a half-open
    // range that the firm's prefix indexes serve (NOCASE on SQLite,
    // lower(col) with the pattern operators on PostgreSQL).
    const QString kolumna = poNip ? QStringLiteral("RV_NIPL") : QStringLiteral("NAZWA_PELNA");
    qx::db::Params p(QVariantMap{{QStringLiteral("firma"), idFirmy},
                                 {QStringLiteral("od"), klucz},
                                 {QStringLiteral("do"), klucz + QString::fromUcs4(U"\U0010FFFF")}});
    p.bounded = true;
    const QString zakres =
        c.Physical().engine() == qx::db::Engine::PostgreSQL
            ? QStringLiteral("lower(cast(%1 as text)) ~>=~ lower(:od) and lower(cast(%1 as text)) ~<~ lower(:do)")
            : QStringLiteral("%1 collate nocase >= :od and %1 collate nocase < :do");
    return !c.Execute(QStringLiteral("select 1 from RV_V_KONTRAHENT where ID_FIRMY = :firma and ") + zakres.arg(kolumna)
                          + QStringLiteral(" limit 1"),
                      p)
                .eof();
}

} // namespace qx::dictionaries
